#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// The SQL of the works rules that a presentation applies before it is generated (ReglasObras): the
// production period, the works chosen for the technical capacity, and the monthly certifications of
// the production works rebuilt from their invoices. Every value bound; writes run in the connection's
// write transaction.
namespace ReglasObrasRepo {

// The start of the company's production period (first row), when it has one with month and year.
struct InicioPeriodo
{
    int mes = 0;
    int anio = 0;
};
std::optional<InicioPeriodo> InicioPeriodoProduccion(Conexion& conexion, qint64 empresa);

struct ObraElegida
{
    QString id;
    QString designacion;
};
// The company's works chosen for the technical capacity that ended before `limite` (a work whose end
// date is not recorded is not among them).
QList<ObraElegida> ObrasTecnicasFinalizadasAntes(Conexion& conexion, qint64 empresa, const QDate& limite);
// The company's works chosen for the technical capacity whose end date is not recorded.
QList<ObraElegida> ObrasTecnicasSinFinalizacion(Conexion& conexion, qint64 empresa);
// Takes a work out of the technical-capacity selection.
void QuitarObraTecnica(Conexion& conexion, const QString& obra);
// Names of the specialities in which more than four of the company's chosen works fall; a work with
// several specialities counts in each. In alphabetical order.
QStringList EspecialidadesExcedidas(Conexion& conexion, qint64 empresa);

// The company's production works, in ascending order of their id.
struct ObraProduccion
{
    QString id;
    QString tipo; // TIPOOBRA
    QString designacion;
};
QList<ObraProduccion> ObrasProduccion(Conexion& conexion, qint64 empresa);

// A work's invoices summed by calendar month; an invoice without a date gives a month and year of
// nothing. Each amount is read as a stored figure and the sums added exactly; a sum that no certified
// month can hold throws ErrorBaseDatos (CifraInvalida) saying so, before anything is written.
struct MontoMensual
{
    std::optional<int> anio;
    std::optional<int> mes;
    Decimal monto; // the month's invoices in whole cents, summed exactly
};
QList<MontoMensual> FacturasPorMes(Conexion& conexion, const ObraProduccion& obra);

// Deletes the work's certified amount of that month, when it has one.
void BorrarCertificacion(Conexion& conexion, const QString& obra, std::optional<int> anio,
                         std::optional<int> mes);
// Throws ErrorBaseDatos when the row cannot be stored (a month or year of nothing among others).
void InsertarCertificacion(Conexion& conexion, const QString& obra, std::optional<int> anio,
                           std::optional<int> mes, const Decimal& monto);

} // namespace ReglasObrasRepo

#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// The rules of the presentation window that need no database: its heading, the date on which the
// capacity applied for expires, and the speciality ticks that "Guardar" turns into rows. Pure functions:
//
//     const auto v = ReglasPresentacion::Vencimiento(inscripcion, mesCierre, cierreBalance);
//     QDate fin = v.fecha;                                  // last day of the month reached
//     if (sociedad) fin = ReglasPresentacion::TopeSociedad(fin, vencSociedad, prorroga);
namespace ReglasPresentacion {

// "Datos referentes a la Solicitud de ... de la Empresa:" by the kind of presentation.
QString Encabezado(const QString& tipoTramite, const QString& tipoAct);

// The last day of a month.
QDate UltimoDia(int anio, int mes);

struct ResultadoVencimiento
{
    QDate fecha;                   // the capacity's expiry date, before the society's term
    bool estadoResultados = false; // the balance closes after the inscription and within the first
                                   // fiscal year plus 180 days
};

// R inscription in the Registro Público de Comercio, M0 closing month (1 to 12), B the closing date of
// the balance presented. A balance that closes on the company's regular day lasts until eighteen
// months after its closing month; an irregular one until six months after the first closing when it
// falls within the first fiscal year plus 180 days, else until the first closing.
ResultadoVencimiento Vencimiento(const QDate& inscripcion, int mesCierre, const QDate& balance);

// A society's term caps the date: its end when there is no extension, else its end plus 365 days per
// year of extension (2,5 years: 912 days).
QDate TopeSociedad(const QDate& fecha, const QDate& vencimientoSociedad, const Decimal& prorrogaAnios);

// The speciality ticks of the window against the rows stored: speciality → presentation date.
using Especialidades = QMap<int, QDate>; // an invalid date: none stored
struct CambiosEspecialidades
{
    QList<int> borrar;      // rows to delete
    Especialidades agregar; // rows to add (a speciality unticked and ticked again is both)
};
CambiosEspecialidades Cambios(const Especialidades& guardadas, const Especialidades& actuales);

} // namespace ReglasPresentacion

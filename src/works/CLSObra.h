#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

using namespace Qt::StringLiterals;

class QSqlRecord;

// A work as the work editor receives it from its caller (names of its country, province and locality)
// and as it hands it to ObrasRepo::ActualizarObra (their codes as text, "-1" for none). -1 in
// IdDirTecnico and Comitente means none; an unset date is invalid. A stored figure that is no number
// within its column's range throws ErrorBaseDatos (CifraGuardada). Use:
//
//     CLSObra obra;
//     obra.CargarDatos(ObrasRepo::LeerObra(conexion, id));   // the row with NOMBREPAIS, NOMBREPROV...
class CLSObra
{
public:
    QString Identificador;
    QString Nombre;
    QDate FechaLic;
    QDate FechaCont;
    QString TipoObras; // 'P' public, 'R' private, 'S' subcontracted, 'C' own account
    QString plazo;     // months, with the decimal comma
    QString Monto;     // with the decimal comma
    QDate fechainicio;
    QDate fechafin;
    qint32 especialidad = 0;
    qint32 IdDirTecnico = -1;
    qint32 Comitente = -1;
    QString Provincia;
    QString Localidad;
    QString Ubicacion;
    std::optional<Decimal> calificacion; // none when not graded
    QString FechaMonto;                  // "mm/yyyy"
    QString Pais = u"ARGENTINA"_s;

    // Fills the record from a row of OBRA with the aliases NOMBREPAIS, NOMBREPROV and NOMBRELOC.
    void CargarDatos(const QSqlRecord& fila);
};

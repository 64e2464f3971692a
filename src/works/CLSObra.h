#pragma once

#include "common/base/Conexion.h"
#include "common/base/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

using namespace Qt::StringLiterals;

class QSqlRecord;

// A work as the work editor receives it from its caller (names and codes of its country, province and
// locality) and as it hands it to ObrasRepo::ActualizarObra (their codes as text, "-1" for none). -1 in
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
    QString TipoObras;            // 'P' public, 'R' private, 'S' subcontracted, 'C' own account
    std::optional<Decimal> plazo; // months; nothing for Null or a stored value refused
    std::optional<Decimal> Monto; // nothing for Null or a stored value refused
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
    // Read: the codes stored (PAIS, PROVINCIA, LOCALIDAD; nothing for NULL), by which the editor shows the
    // places, whatever their names, and PAIS exactly as stored.
    std::optional<qint64> CodigoPais;
    std::optional<qint64> CodigoProvincia;
    std::optional<qint64> CodigoLocalidad;
    QVariant PaisLeido;
    // Written in place of Pais when set: PAIS as it was stored (the country left as shown).
    std::optional<QVariant> PaisGuardado;
    // The date columns as stored (FECHALICITACION...), by name: a date box the user did not edit writes
    // its column back as it was, whatever its text ('2022-03-01T00:00:00.000' stays so).
    QVariantMap FechasGuardadas;

    // A term or amount stored that is no number within its column's range: why it is refused (the
    // message naming the figure and the work) and the stored text, which the editor shows in its box and
    // refuses until a number is typed.
    struct Rechazo
    {
        ErrorBaseDatos error;
        QString texto;
    };
    std::optional<Rechazo> plazoRechazado;
    std::optional<Rechazo> montoRechazado;

    // Fills the record from a row of OBRA with the aliases NOMBREPAIS, NOMBREPROV and NOMBRELOC.
    void CargarDatos(const QSqlRecord& fila);
};

/*
 * Reads, adds, changes and deletes the contract extensions of a work. The kind of an extension
 * decides which columns are written, through conPlazo and conMonto, both when adding and when
 * changing one. Modificar issues two or three statements and opens no transaction, so it relies on
 * the caller's to keep them together.
 */
#include "works/AmpliacionesRepo.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace AmpliacionesRepo {

namespace {

// Gives the date in ISO form, so that 10/02/2022 is stored as 2022-02-10; a text that is no valid
// date is stored as it was typed.
QVariant fecha(const QString& texto)
{
    const QDate d = Formato::LeerFecha(texto);
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(texto);
}

// Each test excludes only the opposite kind, so "A" passes both this one and conMonto.
bool conPlazo(const QString& tipo)
{
    return tipo != u"M";
}

bool conMonto(const QString& tipo)
{
    return tipo != u"P";
}

} // namespace

QList<Fila> DeLaObra(Conexion& conexion, const QString& obra, CifraGuardada::Lectura lectura)
{
    QSqlQuery q = conexion.Consulta(u"SELECT * FROM AMPLIACION WHERE OBRA = ? ORDER BY IDAMPL"_s, {obra});
    QList<Fila> filas;
    while (q.next()) {
        Fila f;
        f.id = q.value(u"IDAMPL"_s).toInt();
        f.ampliacion.CargarDatos(q.record(), lectura);
        filas.append(f);
    }
    // next() returns false at the end of the rows and on a read error alike; this check keeps a
    // broken read from passing for a short list.
    Conexion::ComprobarLectura(q);
    return filas;
}

qint32 Insertar(Conexion& conexion, const QString& obra, const CLSAmpliacion& a)
{
    const auto id = qint32(conexion.SiguienteClave(u"AMPLIACION"_s, u"IDAMPL"_s));
    // A Null that still carries the column's type, bound for the figure that the kind does not
    // have.
    const QVariant nulo(QMetaType::fromType<double>());
    conexion.Ejecutar(u"INSERT INTO AMPLIACION (IDAMPL, OBRA, TIPOAMPL, FECHAAMPL, PLAZOAMPL, MONTOAMPL, "
                      "FECHAMONTO) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      {id, obra, a.Tipo, fecha(a.Fecha),
                       conPlazo(a.Tipo) ? QVariant(a.plazo.ADouble()) : nulo,
                       conMonto(a.Tipo) ? QVariant(a.Monto.ADouble()) : nulo,
                       conMonto(a.Tipo) ? QVariant(a.FechaBase) : QVariant(QMetaType::fromType<QString>())});
    return id;
}

void Modificar(Conexion& conexion, qint32 id, const CLSAmpliacion& a)
{
    // The stored form of the date wins when there is one, so an unedited date keeps its exact
    // text, time included.
    conexion.Ejecutar(u"UPDATE AMPLIACION SET FECHAAMPL = ?, TIPOAMPL = ? WHERE IDAMPL = ?"_s,
                      {a.FechaGuardada.isNull() ? fecha(a.Fecha) : a.FechaGuardada, a.Tipo, id});
    // Changing an extension from "A" to "P" updates the term here and leaves MONTOAMPL and
    // FECHAMONTO untouched.
    if (conPlazo(a.Tipo))
        conexion.Ejecutar(u"UPDATE AMPLIACION SET PLAZOAMPL = ? WHERE IDAMPL = ?"_s, {a.plazo.ADouble(), id});
    if (conMonto(a.Tipo))
        conexion.Ejecutar(u"UPDATE AMPLIACION SET MONTOAMPL = ?, FECHAMONTO = ? WHERE IDAMPL = ?"_s,
                          {a.Monto.ADouble(), a.FechaBase, id});
}

void Eliminar(Conexion& conexion, qint32 id)
{
    conexion.Ejecutar(u"DELETE FROM AMPLIACION WHERE IDAMPL = ?"_s, {id});
}

} // namespace AmpliacionesRepo

/*
 * Looks up stored names by key, through two separate paths. The public methods of Busquedas pass
 * their SQL, slot and keys to primera, directly or through nombre, and primera keeps one prepared
 * statement per slot for the next row. NombreDe instead picks its SQL by kind of record and
 * prepares a new query on each call. Both throw a translated error when a statement can't be
 * prepared or run.
 */
#include "presentation/NombresRepo.h"

#include "common/base/Conexion.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

using namespace Qt::StringLiterals;

namespace NombresRepo {

Busquedas::Busquedas(Conexion& conexion) : conexion_(conexion) {}

std::optional<QSqlRecord> Busquedas::primera(Consulta cual, const QString& sql, const QVariantList& claves)
{
    // The slot is found by cual alone and sql is prepared only while it is empty, so a given cual
    // must keep the same text.
    std::optional<QSqlQuery>& q = consultas_[cual];
    if (!q) {
        q.emplace(conexion_.db());
        q->setForwardOnly(true);
        if (!q->prepare(sql)) {
            // Translated before the reset, which destroys the query that holds the error; the
            // emptied slot makes the next call prepare again.
            const ErrorBaseDatos error = Conexion::Traducir(q->lastError(), sql);
            q.reset();
            throw error;
        }
    }
    for (int i = 0; i < claves.size(); ++i)
        q->bindValue(i, claves.at(i));
    if (!q->exec())
        throw Conexion::Traducir(q->lastError(), sql);
    // next() is false both for no row and for a failed read, and only lastError() tells them
    // apart. The row is copied because finish() closes the cursor.
    std::optional<QSqlRecord> fila;
    if (q->next())
        fila = q->record();
    else if (q->lastError().isValid())
        throw Conexion::Traducir(q->lastError(), sql);
    q->finish(); // read and closed at once
    return fila;
}

std::optional<QVariant> Busquedas::nombre(Consulta cual, const QString& sql, const QVariantList& claves)
{
    const std::optional<QSqlRecord> fila = primera(cual, sql, claves);
    if (!fila)
        return std::nullopt;
    return fila->value(0);
}

std::optional<QVariant> Busquedas::Localidad(const QVariant& codigo, const QVariant& provincia)
{
    return nombre(kLocalidad, u"SELECT NOMBRE FROM LOCALIDAD WHERE CODIGOLOC = ? AND PROVINCIA = ?"_s,
                  {codigo, provincia});
}

std::optional<QVariant> Busquedas::Provincia(const QVariant& codigo)
{
    return nombre(kProvincia, u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = ?"_s, {codigo});
}

std::optional<QVariant> Busquedas::Pais(const QVariant& id)
{
    return nombre(kPais, u"SELECT NOMBRE FROM PAIS WHERE IDPAIS = ?"_s, {id});
}

std::optional<QVariant> Busquedas::EmpresaUte(const QVariant& id)
{
    return nombre(kEmpresaUte, u"SELECT RAZONSOCIAL FROM EMPRESAUTE WHERE ID = ?"_s, {id});
}

std::optional<QSqlRecord> Busquedas::Comitente(const QVariant& id)
{
    return primera(kComitente, u"SELECT * FROM COMITENTE WHERE ID = ?"_s, {id});
}

std::optional<QSqlRecord> Busquedas::Domicilio(const QVariant& id)
{
    return primera(kDomicilio, u"SELECT DIRECCION, TIPO FROM DOMICILIO WHERE ID = ?"_s, {id});
}

QString NombreDe(const QSqlQuery& enLaBase, NombresCifrasArchivo::Nombrado que, const QStringList& clave)
{
    using enum NombresCifrasArchivo::Nombrado;
    QString sql;
    switch (que) {
    case Obra:
        sql = u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s;
        break;
    case Equipo:
        sql = u"SELECT TE.DESIGNACION FROM TIPOEQUIPOEMP TEE INNER JOIN TIPOEQUIPO TE ON TEE.CLASEEQUIPO = "
              u"TE.ID "
              u"WHERE TEE.ID = ?"_s;
        break;
    case Inmueble:
        sql = u"SELECT NOMENCLATURA FROM BIENESRAICES WHERE ID = ?"_s;
        break;
    case Cuenta:
        sql = u"SELECT NOMBRE FROM CUENTA WHERE ID = ?"_s;
        break;
    case Empresa:
        sql = u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s;
        break;
    case Especialidad:
        sql = u"SELECT NOMBRE FROM ESPECIALIDAD WHERE ID = ?"_s;
        break;
    // As the windows name them: the members' list, the representatives' window, the joint-venture
    // dialog, the works editor's extensions.
    case Integrante:
        // In SQL, || with Null gives Null, so a member with neither surname nor name yields no
        // text at all, rather than a bare " (DNI 20111222)".
        sql = u"SELECT NULLIF(TRIM(COALESCE(APELLIDO, '') || ' ' || COALESCE(NOMBRE, '')), '') || ' (' || "
              u"TIPODOC || ' ' || NUMERODOC || ')' FROM PERSONA WHERE TIPODOC = ? AND NUMERODOC = ?"_s;
        break;
    case RepTecnico:
        sql = u"SELECT TRIM(COALESCE(NOMBRE, '') || ' ' || COALESCE(APELLIDO, '')) FROM DIRTECNICO "
              u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s;
        break;
    case EmpresaUte:
        sql = u"SELECT RAZONSOCIAL FROM EMPRESAUTE WHERE ID = ?"_s;
        break;
    case Ampliacion:
        // A Null date makes the whole text Null, so "del " never stands alone; 2022-03-05 gives
        // "del 05/03/2022".
        sql = u"SELECT 'del ' || strftime('%d/%m/%Y', FECHAAMPL) FROM AMPLIACION WHERE IDAMPL = ?"_s;
        break;
    }
    // A new result from the same driver shares the caller's connection and leaves its own query
    // where it was.
    QSqlQuery q(enLaBase.driver()->createResult());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw Conexion::Traducir(q.lastError(), sql);
    // Bound in the order of the list: for a person, TIPODOC first and then NUMERODOC.
    for (const QString& valor : clave)
        q.addBindValue(valor);
    if (!q.exec())
        throw Conexion::Traducir(q.lastError(), sql);
    const QString nombre = q.next() ? q.value(0).toString() : QString();
    Conexion::ComprobarLectura(q);
    return nombre;
}

} // namespace NombresRepo

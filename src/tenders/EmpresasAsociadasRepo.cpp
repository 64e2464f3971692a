/*
 * Keeps each associated company as a pair of rows under one code: EMPRESAS holds the code and its
 * type, EMPRESAIND the name and person kind. Crear writes both rows, while Leer and Modificar work
 * on EMPRESAIND alone and do not check the type.
 */
#include "tenders/EmpresasAsociadasRepo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace EmpresasAsociadasRepo {

namespace {

QString sociedad(const Datos& d)
{
    return d.juridica ? u"S"_s : u"N"_s;
}

void insertar(Conexion& conexion, qint64 codigo, const Datos& datos)
{
    conexion.Ejecutar(u"INSERT INTO EMPRESAS(CODIGO, TIPO) VALUES(?, 'U')"_s, {codigo});
    conexion.Ejecutar(
        u"INSERT INTO EMPRESAIND(CODIGO, RAZONSOCIAL, SOCIEDAD, TIPOLOC) VALUES(?, ?, ?, 'S')"_s,
        {codigo, datos.razonSocial, sociedad(datos)});
}

} // namespace

qint64 Crear(Conexion& conexion, const Datos& datos)
{
    Paso paso(conexion);
    // The key is taken inside the step, together with both inserts, so that no EMPRESAS row is
    // left without its EMPRESAIND row.
    const qint64 codigo = conexion.SiguienteClave(u"EMPRESAS"_s, u"CODIGO"_s);
    insertar(conexion, codigo, datos);
    paso.Confirmar();
    return codigo;
}

std::optional<Datos> Leer(Conexion& conexion, qint64 codigo)
{
    QSqlQuery q =
        conexion.Consulta(u"SELECT RAZONSOCIAL, SOCIEDAD FROM EMPRESAIND WHERE CODIGO = ?"_s, {codigo});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // Any SOCIEDAD other than 'S', Null included, is read as a natural person.
    return Datos{q.value(u"RAZONSOCIAL"_s).toString(), q.value(u"SOCIEDAD"_s).toString() == u"S"_s};
}

void Modificar(Conexion& conexion, qint64 codigo, const Datos& datos)
{
    conexion.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ?, SOCIEDAD = ? WHERE CODIGO = ?"_s,
                      {datos.razonSocial, sociedad(datos), codigo});
}

} // namespace EmpresasAsociadasRepo

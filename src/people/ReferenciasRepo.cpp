/*
 * Keeps references in two tables: REFERENCIAS holds the data and REFERENCIASEMP the links to
 * companies. Agregar writes both, Lista reads through the link, and Eliminar removes the link
 * before deciding about the data.
 */
#include "people/ReferenciasRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ReferenciasRepo {

// The left joins keep a reference whose province or locality has no row. A locality is matched
// together with its province. R.TIPO in the ordering is the stored letter, so 'B' comes before
// 'C'.
Consulta Lista(qint64 empresa)
{
    // DISTINCT: a reference linked twice to the company is listed once.
    return {u"SELECT DISTINCT R.ID AS ID, CASE R.TIPO WHEN 'B' THEN 'BANCARIA' ELSE 'COMERCIAL' END AS TIPO, "
            "R.NOMBRE AS NOMBRE, R.DOMICILIO AS DOMICILIO, L.NOMBRE AS LOCALIDAD, "
            "R.PROVINCIA AS CODIGOPROV, R.CODPOSTAL AS CODPOSTAL, R.LOCALIDAD AS CODIGOLOC, "
            "P.NOMBRE AS PROVINCIA, R.EMAIL AS EMAIL, R.TELEFONO AS TELEFONO "
            "FROM REFERENCIAS R INNER JOIN REFERENCIASEMP RE ON R.ID = RE.IDREFERENCIA "
            "LEFT JOIN PROVINCIA P ON R.PROVINCIA = P.CODIGOPROV "
            "LEFT JOIN LOCALIDAD L ON R.LOCALIDAD = L.CODIGOLOC AND R.PROVINCIA = L.PROVINCIA "
            "WHERE RE.EMPRESA = ? AND R.TIPO IN ('B', 'C') "
            "ORDER BY R.TIPO, ESPANOL(R.NOMBRE)"_s,
            {empresa}};
}

qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSReferencia& referencia)
{
    // The write begins before the maximum is read, so the id is drawn and used within the same
    // write.
    conexion.IniciarEscritura();
    const QVariant maximo = conexion.Valor(u"SELECT MAX(ID) FROM REFERENCIAS"_s);
    // MAX over an empty table returns a Null, which gives 0; a highest id of 7 gives 8.
    const qint64 id = maximo.isNull() ? 0 : maximo.toLongLong() + 1;
    conexion.Ejecutar(
        u"INSERT INTO REFERENCIAS(ID, TIPO, NOMBRE, DOMICILIO, LOCALIDAD, PROVINCIA, CODPOSTAL, "
        "TELEFONO, EMAIL) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {id, referencia.Tipo, referencia.Nombre, referencia.Domicilio, referencia.Localidad,
         referencia.Provincia, referencia.CodigoPostal, referencia.Telefono, referencia.Email});
    // Without this row the inner join in Lista would never show the reference.
    conexion.Ejecutar(u"INSERT INTO REFERENCIASEMP(IDREFERENCIA, EMPRESA) VALUES(?, ?)"_s, {id, empresa});
    return id;
}

void Modificar(Conexion& conexion, qint64 id, const CLSReferencia& referencia)
{
    // The values follow this statement's column order, which differs from the insert's: address
    // before name, province before locality. A change shows in every company linked to the
    // reference.
    conexion.Ejecutar(
        u"UPDATE REFERENCIAS SET TIPO = ?, DOMICILIO = ?, NOMBRE = ?, PROVINCIA = ?, LOCALIDAD = ?, "
        "CODPOSTAL = ?, TELEFONO = ?, EMAIL = ? WHERE ID = ?"_s,
        {referencia.Tipo, referencia.Domicilio, referencia.Nombre, referencia.Provincia, referencia.Localidad,
         referencia.CodigoPostal, referencia.Telefono, referencia.Email, id});
}

void Eliminar(Conexion& conexion, qint64 empresa, qint64 id)
{
    // The link goes first, so the query below sees only the remaining ones. With links to
    // companies 1 and 2, removing 1 still finds 2 and keeps the reference; removing 2 then finds
    // no row, the value is invalid and the reference is deleted.
    conexion.Ejecutar(u"DELETE FROM REFERENCIASEMP WHERE IDREFERENCIA = ? AND EMPRESA = ?"_s, {id, empresa});
    if (!conexion.Valor(u"SELECT 1 FROM REFERENCIASEMP WHERE IDREFERENCIA = ? LIMIT 1"_s, {id}).isValid())
        conexion.Ejecutar(u"DELETE FROM REFERENCIAS WHERE ID = ?"_s, {id});
}

} // namespace ReferenciasRepo

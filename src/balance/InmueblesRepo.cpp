#include "balance/InmueblesRepo.h"

#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/ventanas/ListaCombo.h"

using namespace Qt::StringLiterals;

namespace InmueblesRepo {

namespace {

QVariant numero(const QString& texto)
{
    return ReglasBienes::ValorNumerico(texto);
}

QVariant importe(const QString& texto)
{
    return ReglasBienes::ValorImporte(texto);
}

QVariant anio(int valor)
{
    return valor == 0 ? QVariant() : QVariant(valor);
}

} // namespace

Consulta Lista(qint64 empresa)
{
    return {u"SELECT B.*, BE.*, P.NOMBRE AS NOMBREPROVINCIA "
            "FROM (BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN) "
            "LEFT OUTER JOIN PROVINCIA P ON B.PROVINCIA = P.CODIGOPROV "
            "WHERE BE.EMPRESA = ? ORDER BY B.ID"_s,
            {empresa}};
}

Totales SumarTotales(Conexion& conexion, qint64 empresa)
{
    const QString desde =
        u" FROM BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN WHERE BE.EMPRESA = ?"_s;
    return {
        ReglasBienes::Suma(conexion.Valor(u"SELECT SUM(CENTAVOS(B.VALORCOSTO))"_s + desde, {empresa})),
        ReglasBienes::Suma(conexion.Valor(u"SELECT SUM(CENTAVOS(BE.VALORNETOAMORT))"_s + desde, {empresa}))};
}

CLSList Provincias(Conexion& conexion)
{
    return ListaDesdeConsulta(conexion, CLSList::Provincias,
                              u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE)"_s);
}

qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSBienes& bien)
{
    const qint64 id = conexion.SiguienteClave(u"BIENESRAICES"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO BIENESRAICES(ID, PROVINCIA, VALORCOSTO, AFECTADOACT, DESTINO, "
                      "NUMEROINSCREGPROP, NOMENCLATURA, ANIOADQ, ANIOCONST, SUPERFICIE, SUPCUBIERTA) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {id, bien.Provincia, importe(bien.ValorCosto), bien.Afectado, bien.Destino,
                       bien.nroInsc, bien.Nomenclatura, anio(bien.AnioAdq), anio(bien.AnioConst),
                       numero(bien.Superficie), numero(bien.SuperCub)});
    conexion.Ejecutar(
        u"INSERT INTO BIENESRAICESEMP(IDBIEN, OBSERVACIONES, VALORNETOAMORT, EMPRESA, PRENDADO) "
        "VALUES(?, ?, ?, ?, ?)"_s,
        {id, bien.observacion, importe(bien.ValorAmort), empresa, bien.Gravamen});
    return id;
}

void Modificar(Conexion& conexion, qint64 empresa, qint64 id, const CLSBienes& bien)
{
    conexion.Ejecutar(
        u"UPDATE BIENESRAICES SET PROVINCIA = ?, DESTINO = ?, AFECTADOACT = ?, NUMEROINSCREGPROP = ?, "
        "NOMENCLATURA = ?, VALORCOSTO = ?, ANIOADQ = ?, ANIOCONST = ?, SUPERFICIE = ?, "
        "SUPCUBIERTA = ? WHERE ID = ?"_s,
        {bien.Provincia, bien.Destino, bien.Afectado, bien.nroInsc, bien.Nomenclatura,
         importe(bien.ValorCosto), anio(bien.AnioAdq), anio(bien.AnioConst), numero(bien.Superficie),
         numero(bien.SuperCub), id});
    conexion.Ejecutar(u"UPDATE BIENESRAICESEMP SET OBSERVACIONES = ?, VALORNETOAMORT = ?, PRENDADO = ? "
                      "WHERE IDBIEN = ? AND EMPRESA = ?"_s,
                      {bien.observacion, importe(bien.ValorAmort), bien.Gravamen, id, empresa});
}

void Eliminar(Conexion& conexion, qint64 empresa, qint64 id)
{
    conexion.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE IDBIEN = ? AND EMPRESA = ?"_s, {id, empresa});
    if (conexion.Valor(u"SELECT COUNT(*) FROM BIENESRAICESEMP WHERE IDBIEN = ?"_s, {id}).toLongLong() == 0)
        conexion.Ejecutar(u"DELETE FROM BIENESRAICES WHERE ID = ?"_s, {id});
}

Consulta ValoresNetos(qint64 empresa)
{
    return {u"SELECT BE.IDBIEN AS IDBIEN, B.NOMENCLATURA AS NOMENCLATURA, P.NOMBRE AS NOMBREPROV, "
            "B.VALORCOSTO AS VALORCOSTO, BE.VALORNETOAMORT AS VALORNETOAMORT "
            "FROM (BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN) "
            "INNER JOIN PROVINCIA P ON B.PROVINCIA = P.CODIGOPROV WHERE BE.EMPRESA = ? ORDER BY B.ID"_s,
            {empresa}};
}

void ActualizarValorNeto(Conexion& conexion, qint64 empresa, qint64 bien, double valor)
{
    conexion.Ejecutar(u"UPDATE BIENESRAICESEMP SET VALORNETOAMORT = ? WHERE IDBIEN = ? AND EMPRESA = ?"_s,
                      {valor, bien, empresa});
}

} // namespace InmueblesRepo

/*
 * Reads and writes the properties of a company, which are split between two tables: BIENESRAICES
 * holds the property itself and BIENESRAICESEMP its link to a company, with remarks, net value and
 * pledge. Lista and ValoresNetos only return a query with its values for the caller to run, while
 * the other functions work at once on the connection given. One property may be linked to several
 * companies, and that decides how changes and deletions behave.
 */
#include "balance/InmueblesRepo.h"

#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"
#include "common/ventanas/ListaCombo.h"

using namespace Qt::StringLiterals;

namespace InmueblesRepo {

namespace {

// Gives NULL both for a missing year and for 0, so 1998 is stored as a figure while 0 leaves the
// column without a value.
QVariant anio(const std::optional<Decimal>& valor)
{
    // A year typed as 0 is none.
    return valor && valor->Signo() != 0 ? ReglasBienes::Valor(valor) : QVariant();
}

} // namespace

// The outer join keeps a property whose province code is not in PROVINCIA; its NOMBREPROVINCIA is
// then NULL.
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
    // Shared tail of both sums, each of which puts its own column in front as CIFRA. IFNULL is
    // needed because joining a text with NULL gives NULL, and REGISTRO would then lose its words
    // too.
    const QString desde = u" AS CIFRA, 'el inmueble ' || IFNULL(B.NOMENCLATURA, '') AS REGISTRO "
                          "FROM BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN "
                          "WHERE BE.EMPRESA = ?"_s;
    return {SumaGuardada::TotalDeLista(conexion, {u"SELECT B.VALORCOSTO"_s + desde, {empresa}},
                                       u"el valor de costo"_s, RangosColumnas::kCostoInmueble.rango),
            SumaGuardada::TotalDeLista(conexion, {u"SELECT BE.VALORNETOAMORT"_s + desde, {empresa}},
                                       u"el valor neto de amortización"_s,
                                       RangosColumnas::kNetoInmueble.rango)};
}

// The order relies on the SQL function ESPANOL, which the connection has to offer.
CLSList Provincias(Conexion& conexion)
{
    return ListaDesdeConsulta(conexion, CLSList::Provincias,
                              u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE)"_s);
}

qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSBienes& bien)
{
    // The key is obtained first because both rows carry it: as ID in the property and as IDBIEN in
    // the link.
    const qint64 id = conexion.SiguienteClave(u"BIENESRAICES"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO BIENESRAICES(ID, PROVINCIA, VALORCOSTO, AFECTADOACT, DESTINO, "
                      "NUMEROINSCREGPROP, NOMENCLATURA, ANIOADQ, ANIOCONST, SUPERFICIE, SUPCUBIERTA) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {id, bien.Provincia, ReglasBienes::Valor(bien.ValorCosto), bien.Afectado, bien.Destino,
                       bien.nroInsc, bien.Nomenclatura, anio(bien.AnioAdq), anio(bien.AnioConst),
                       ReglasBienes::Valor(bien.Superficie), ReglasBienes::Valor(bien.SuperCub)});
    conexion.Ejecutar(
        u"INSERT INTO BIENESRAICESEMP(IDBIEN, OBSERVACIONES, VALORNETOAMORT, EMPRESA, PRENDADO) "
        "VALUES(?, ?, ?, ?, ?)"_s,
        {id, bien.observacion, ReglasBienes::Valor(bien.ValorAmort), empresa, bien.Gravamen});
    return id;
}

// Each column goes through bien.Valor under its name, together with the value from the form, so
// that a column still in Guardados can stay as stored. The first update is by ID alone, so its
// changes are seen by every company linked to the property; the second touches only the link of
// this company.
void Modificar(Conexion& conexion, qint64 empresa, qint64 id, const CLSBienes& bien)
{
    conexion.Ejecutar(
        u"UPDATE BIENESRAICES SET PROVINCIA = ?, DESTINO = ?, AFECTADOACT = ?, NUMEROINSCREGPROP = ?, "
        "NOMENCLATURA = ?, VALORCOSTO = ?, ANIOADQ = ?, ANIOCONST = ?, SUPERFICIE = ?, "
        "SUPCUBIERTA = ? WHERE ID = ?"_s,
        {bien.Valor(u"PROVINCIA"_s, bien.Provincia), bien.Valor(u"DESTINO"_s, bien.Destino),
         bien.Valor(u"AFECTADOACT"_s, bien.Afectado), bien.Valor(u"NUMEROINSCREGPROP"_s, bien.nroInsc),
         bien.Valor(u"NOMENCLATURA"_s, bien.Nomenclatura),
         bien.Valor(u"VALORCOSTO"_s, ReglasBienes::Valor(bien.ValorCosto)),
         bien.Valor(u"ANIOADQ"_s, anio(bien.AnioAdq)), bien.Valor(u"ANIOCONST"_s, anio(bien.AnioConst)),
         bien.Valor(u"SUPERFICIE"_s, ReglasBienes::Valor(bien.Superficie)),
         bien.Valor(u"SUPCUBIERTA"_s, ReglasBienes::Valor(bien.SuperCub)), id});
    conexion.Ejecutar(u"UPDATE BIENESRAICESEMP SET OBSERVACIONES = ?, VALORNETOAMORT = ?, PRENDADO = ? "
                      "WHERE IDBIEN = ? AND EMPRESA = ?"_s,
                      {bien.Valor(u"OBSERVACIONES"_s, bien.observacion),
                       bien.Valor(u"VALORNETOAMORT"_s, ReglasBienes::Valor(bien.ValorAmort)),
                       bien.Valor(u"PRENDADO"_s, bien.Gravamen), id, empresa});
}

// Removes the link first and then counts those left, since counting earlier would include the one
// being removed. If companies 1 and 2 share property 7, deleting it for 1 leaves a count of 1 and
// the property stays; deleting it for 2 brings the count to 0 and the property goes as well.
void Eliminar(Conexion& conexion, qint64 empresa, qint64 id)
{
    conexion.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE IDBIEN = ? AND EMPRESA = ?"_s, {id, empresa});
    if (conexion.Valor(u"SELECT COUNT(*) FROM BIENESRAICESEMP WHERE IDBIEN = ?"_s, {id}).toLongLong() == 0)
        conexion.Ejecutar(u"DELETE FROM BIENESRAICES WHERE ID = ?"_s, {id});
}

// The aliases are the names by which FRMValorNetoAmortInmuebles::LeerFilas reads the columns.
// Unlike Lista, the inner join with PROVINCIA drops a property whose province is unknown.
Consulta ValoresNetos(qint64 empresa)
{
    return {u"SELECT BE.IDBIEN AS IDBIEN, B.NOMENCLATURA AS NOMENCLATURA, P.NOMBRE AS NOMBREPROV, "
            "B.VALORCOSTO AS VALORCOSTO, BE.VALORNETOAMORT AS VALORNETOAMORT "
            "FROM (BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN) "
            "INNER JOIN PROVINCIA P ON B.PROVINCIA = P.CODIGOPROV WHERE BE.EMPRESA = ? ORDER BY B.ID"_s,
            {empresa}};
}

// Writes to the link and not to the property, so another company sharing it keeps its own net
// value.
void ActualizarValorNeto(Conexion& conexion, qint64 empresa, qint64 bien, const Decimal& valor)
{
    conexion.Ejecutar(u"UPDATE BIENESRAICESEMP SET VALORNETOAMORT = ? WHERE IDBIEN = ? AND EMPRESA = ?"_s,
                      {valor.ADouble(), bien, empresa});
}

} // namespace InmueblesRepo

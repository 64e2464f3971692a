/*
 * Holds the SQL for a company's equipment, which is spread over a catalogue of designations, the
 * items, and the links that carry each company's balance values. Lista and ValoresNetos only build
 * queries for a grid to run, while the others run theirs on the connection they are given. Writing
 * touches several tables in a fixed order and begins no transaction here, so the caller must
 * provide one for the steps to succeed or fail together. Values are bound by position, so a column
 * list and its values must change together.
 */
#include "balance/EquiposRepo.h"

#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace EquiposRepo {

namespace {

// Gives a null QVariant, stored as NULL, both for an empty year and for 0, while 2015 is passed on
// as typed. Modificar reaches it only through CLSEquipos::Valor, so a stored year of 0 that was
// not edited stays 0.
QVariant anio(const std::optional<Decimal>& valor)
{
    // A year typed as 0 is none.
    return valor && valor->Signo() != 0 ? ReglasBienes::Valor(valor) : QVariant();
}

} // namespace

bool EsquemaValido(Conexion& conexion)
{
    // SQLite returns one row per column here and none when the table doesn't exist, so a missing
    // table also gives false.
    QSqlQuery q = conexion.Consulta(u"PRAGMA table_info(EQUIPOEMP)"_s);
    int columnas = 0;
    bool conCodigo = false;
    while (q.next()) {
        ++columnas;
        conCodigo = conCodigo || q.value(u"name"_s).toString() == u"CODIGO"_s;
    }
    // next() returns false both at the end of the rows and on an error, so the query must be
    // checked before the count is relied on.
    Conexion::ComprobarLectura(q);
    return columnas == 8 && conCodigo;
}

Consulta Lista(qint64 empresa, const QString& enBalance)
{
    // ESPANOL is not built into SQLite: the connection must have it registered before this query
    // runs.
    return {u"SELECT TE.ID AS ID, TE.DESIGNACION AS DESIGNACION, E.EMPRESA AS EMPRESA, E.EQUIPO AS EQUIPO, "
            "E.ENBALANCE AS ENBALANCE, E.CODIGO AS CODIGO, E.VALORNETOAMORT AS VALORNETOAMORT, "
            "E.PRENDADO AS PRENDADO, E.CANTIDAD AS CANTIDAD, E.FECHACIERREBAL AS FECHACIERREBAL, "
            "TEE.MARCA AS MARCA, TEE.MODELO AS MODELO, TEE.ANIOADQUISICION AS ANIOADQUISICION, "
            "TEE.COSTOADQUISICION AS COSTOADQUISICION, TEE.AFECTADOACT AS AFECTADOACT, "
            "TEE.UBICACION AS UBICACION, TEE.TIPO AS TIPO, TEE.ESTADOUSO AS ESTADOUSO, "
            "TEE.ID AS IDENTIFICADOR, TEE.POTENCIA AS POTENCIA, TEE.CAPACIDAD AS CAPACIDAD "
            "FROM EQUIPOEMP E, TIPOEQUIPO TE, TIPOEQUIPOEMP TEE "
            "WHERE E.EMPRESA = ? AND E.EQUIPO = TEE.ID AND TEE.CLASEEQUIPO = TE.ID AND E.ENBALANCE = ? "
            "ORDER BY ESPANOL(TE.DESIGNACION)"_s,
            {empresa, enBalance}};
}

Totales SumarTotales(Conexion& conexion, qint64 empresa, const QString& enBalance)
{
    // The common tail of both queries, which differ only in the column read as CIFRA. REGISTRO
    // names the item for a message; joining text with NULL gives NULL in SQL, so IFNULL keeps that
    // name when the LEFT JOIN finds no designation. The cost is taken as stored, not multiplied by
    // CANTIDAD.
    const QString desde = u" AS CIFRA, 'el equipo ' || IFNULL(TE.DESIGNACION, '') AS REGISTRO "
                          "FROM EQUIPOEMP E INNER JOIN TIPOEQUIPOEMP TEE ON E.EQUIPO = TEE.ID "
                          "LEFT JOIN TIPOEQUIPO TE ON TEE.CLASEEQUIPO = TE.ID "
                          "WHERE E.EMPRESA = ? AND E.ENBALANCE = ?"_s;
    const QVariantList valores{empresa, enBalance};
    return {SumaGuardada::TotalDeLista(conexion, {u"SELECT TEE.COSTOADQUISICION"_s + desde, valores},
                                       u"el costo de adquisición"_s, RangosColumnas::kCostoEquipo.rango),
            SumaGuardada::TotalDeLista(conexion, {u"SELECT E.VALORNETOAMORT"_s + desde, valores},
                                       u"el valor neto de amortización"_s,
                                       RangosColumnas::kNetoEquipo.rango)};
}

QList<Designacion> Designaciones(Conexion& conexion)
{
    QSqlQuery q = conexion.Consulta(u"SELECT ID, DESIGNACION FROM TIPOEQUIPO ORDER BY ID"_s);
    QList<Designacion> lista;
    while (q.next())
        lista.append({q.value(u"ID"_s).toLongLong(), q.value(u"DESIGNACION"_s).toString()});
    Conexion::ComprobarLectura(q);
    return lista;
}

qint64 IngresarTipoEquipo(Conexion& conexion, const QString& designacion)
{
    // The key is drawn in one statement and used in the next, so both belong in the same
    // transaction: with a highest id of 41, two writers could otherwise both draw 42.
    const qint64 id = conexion.SiguienteClave(u"TIPOEQUIPO"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO TIPOEQUIPO(ID, DESIGNACION) VALUES(?, ?)"_s, {id, designacion});
    return id;
}

qint64 Agregar(Conexion& conexion, qint64 empresa, CLSEquipos& equipo)
{
    // The designation comes first because the item stores its id in CLASEEQUIPO. The new id is
    // also left in the caller's record, which is why it is not const.
    if (equipo.Nuevo)
        equipo.IDTipoequipo = IngresarTipoEquipo(conexion, equipo.Designacion);
    const qint64 id = conexion.SiguienteClave(u"TIPOEQUIPOEMP"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO TIPOEQUIPOEMP(ID, MARCA, AFECTADOACT, COSTOADQUISICION, UBICACION, "
                      "CLASEEQUIPO, TIPO, ESTADOUSO, POTENCIA, CAPACIDAD, ANIOADQUISICION, MODELO) "
                      "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {id, equipo.Marca, equipo.Afectado, ReglasBienes::Valor(equipo.CostoBal),
                       equipo.Ubicacion, equipo.IDTipoequipo, equipo.Tipo, equipo.Estadouso,
                       equipo.PotenciaHP, equipo.capacidad, anio(equipo.AnioAdq),
                       ReglasBienes::Valor(equipo.Modelo)});
    // The link needs the item's id, so it is written last. FECHACIERREBAL is not listed and takes
    // the column's default.
    conexion.Ejecutar(u"INSERT INTO EQUIPOEMP(EMPRESA, EQUIPO, ENBALANCE, CODIGO, VALORNETOAMORT, PRENDADO, "
                      "CANTIDAD) VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
                      {empresa, id, equipo.EnBalance, equipo.codigo, ReglasBienes::Valor(equipo.Valorneto),
                       equipo.Prendado, ReglasBienes::Valor(equipo.Cantidad)});
    return id;
}

// Setting a field is not enough to change its column: while Guardados holds the column, the stored
// value wins. With a stored MARCA of "A" and Marca set to "B", "A" is written until the key is
// removed. IDTipoequipo has no such entry and is written directly. The item is updated by its id
// alone, so the change shows for each company linked to it; the link's values change for this
// company only.
void Modificar(Conexion& conexion, qint64 empresa, qint64 id, const CLSEquipos& equipo)
{
    conexion.Ejecutar(
        u"UPDATE TIPOEQUIPOEMP SET MARCA = ?, AFECTADOACT = ?, COSTOADQUISICION = ?, "
        "UBICACION = ?, TIPO = ?, CLASEEQUIPO = ?, ESTADOUSO = ?, MODELO = ?, ANIOADQUISICION = ?, "
        "CAPACIDAD = ?, POTENCIA = ? WHERE ID = ?"_s,
        {equipo.Valor(u"MARCA"_s, equipo.Marca), equipo.Valor(u"AFECTADOACT"_s, equipo.Afectado),
         equipo.Valor(u"COSTOADQUISICION"_s, ReglasBienes::Valor(equipo.CostoBal)),
         equipo.Valor(u"UBICACION"_s, equipo.Ubicacion), equipo.Valor(u"TIPO"_s, equipo.Tipo),
         equipo.IDTipoequipo, equipo.Valor(u"ESTADOUSO"_s, equipo.Estadouso),
         equipo.Valor(u"MODELO"_s, ReglasBienes::Valor(equipo.Modelo)),
         equipo.Valor(u"ANIOADQUISICION"_s, anio(equipo.AnioAdq)),
         equipo.Valor(u"CAPACIDAD"_s, equipo.capacidad), equipo.Valor(u"POTENCIA"_s, equipo.PotenciaHP), id});
    // The company's own code is no box of the dialog: an edit leaves it as stored, NULL included.
    conexion.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ?, PRENDADO = ?, ENBALANCE = ?, "
                      "CANTIDAD = ? WHERE EMPRESA = ? AND EQUIPO = ?"_s,
                      {equipo.Valor(u"VALORNETOAMORT"_s, ReglasBienes::Valor(equipo.Valorneto)),
                       equipo.Valor(u"PRENDADO"_s, equipo.Prendado),
                       equipo.Valor(u"ENBALANCE"_s, equipo.EnBalance),
                       equipo.Valor(u"CANTIDAD"_s, ReglasBienes::Valor(equipo.Cantidad)), empresa, id});
}

void Eliminar(Conexion& conexion, qint64 empresa, qint64 id)
{
    conexion.Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ? AND EQUIPO = ?"_s, {empresa, id});
    // Counted after the link is deleted, or the company's own link would always keep the item.
    // With two companies linked, the first deletion counts 1 and keeps the item, and the second
    // counts 0 and removes it.
    if (conexion.Valor(u"SELECT COUNT(*) FROM EQUIPOEMP WHERE EQUIPO = ?"_s, {id}).toLongLong() == 0)
        conexion.Ejecutar(u"DELETE FROM TIPOEQUIPOEMP WHERE ID = ?"_s, {id});
}

Consulta ValoresNetos(qint64 empresa)
{
    return {u"SELECT E.EQUIPO AS EQUIPO, TEE.COSTOADQUISICION AS COSTOADQUISICION, E.CANTIDAD AS CANTIDAD, "
            "E.VALORNETOAMORT AS VALORNETOAMORT, TE.DESIGNACION AS DESIGNACION "
            "FROM EQUIPOEMP E, TIPOEQUIPO TE, TIPOEQUIPOEMP TEE "
            "WHERE E.EMPRESA = ? AND E.EQUIPO = TEE.ID AND TEE.CLASEEQUIPO = TE.ID "
            "ORDER BY ESPANOL(TE.DESIGNACION)"_s,
            {empresa}};
}

void ActualizarValorNeto(Conexion& conexion, qint64 empresa, qint64 equipo, const Decimal& valor)
{
    // The item comes before the company here, unlike in the other statements. Both are qint64, so
    // the compiler would not notice them swapped.
    conexion.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ? WHERE EQUIPO = ? AND EMPRESA = ?"_s,
                      {valor.ADouble(), equipo, empresa});
}

} // namespace EquiposRepo

/*
 * Turns the ticked groups into an ordered list of blocks and hands them, with the header records
 * and bound parameters, to the shared generator that writes the file. A block pairs a name with a
 * query and, where needed, a writer of its own, a check, a rule that rows must exist or a position
 * in the file. The blocks of works are built from a few shared SQL pieces, so a change to one of
 * these reaches several blocks at once. The order of appending is the order of the file. The same
 * list can be asked for without writing, as the corrections road does to check stored figures
 * first.
 */
#include "requests/ArchivoCorrecciones.h"

#include "presentation/ArchivoPresentacionRepo.h"
#include "presentation/ComprobacionesArchivo.h"
#include "presentation/MDLGenArchivoPres.h"

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;
namespace M = MDLGenArchivoPres;

namespace ArchivoCorrecciones {
namespace {

// The rows of a table of works (`alias`.`obra` the work's id) for the company's works that `grupo`
// selects (joined on OE.IDOBRA), each followed by the company's registry code.
QString deObras(const QString& grupo, const QString& tabla, const QString& alias, const QString& obra)
{
    // The four texts go in by a single multi-argument arg() call, so a percent sign inside one of
    // them is not expanded again. For OBRA, O, ID and the technical group it yields "SELECT O.*,
    // EI.CODIGOQERN FROM ((OBRA O INNER JOIN OBRAEMP OE ON O.ID = OE.IDOBRA) INNER JOIN
    // OBRATECNICA OT ON OE.IDOBRA = OT.IDOBRA) INNER JOIN EMPRESAIND EI ...". An alias passed in
    // must differ from OE, EI and the group's own alias.
    return u"SELECT %2.*, EI.CODIGOQERN FROM ((%1 %2 INNER JOIN OBRAEMP OE ON %2.%3 = OE.IDOBRA) "
           u"INNER JOIN %4) INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO "
           u"WHERE OE.EMPRESA = :empresa"_s.arg(tabla, alias, obra, grupo);
}

// The works of each group: with a row in OBRAEJECUCION, of the production period, chosen for the
// technical capacity. Not made distinct, as the registry reads them.
const QString kEnEjecucion = u"OBRAEJECUCION OJ ON OJ.OBRA = OE.IDOBRA"_s;
// Joined on company as well as work, because the period rows carry their own company. A work with
// three such rows for the company brings each of its OBRA rows three times.
const QString kProduccion = u"OBRAPERPRODUCCION OP ON OE.IDOBRA = OP.OBRA AND OE.EMPRESA = OP.EMPRESA"_s;
const QString kTecnica = u"OBRATECNICA OT ON OE.IDOBRA = OT.IDOBRA"_s;

// Gives four blocks with `ampliaciones`, three without. The column holding the work's id differs
// by table: ID in OBRA, OBRA in AMPLIACION and ESPECOBRA, IDOBRA in OBRAUTE.
QList<Bloque> obrasDelGrupo(const QString& grupo, bool ampliaciones)
{
    QList<Bloque> bloques{{.nombre = u"OBRA"_s,
                           .consulta = deObras(grupo, u"OBRA"_s, u"O"_s, u"ID"_s),
                           .escritor = M::GrabarObras}};
    if (ampliaciones)
        bloques.append(
            {.nombre = u"AMPLIACION"_s, .consulta = deObras(grupo, u"AMPLIACION"_s, u"A"_s, u"OBRA"_s)});
    bloques.append({.nombre = u"ESPECOBRA"_s, .consulta = deObras(grupo, u"ESPECOBRA"_s, u"E"_s, u"OBRA"_s)});
    bloques.append({.nombre = u"OBRAUTE"_s,
                    .consulta = deObras(grupo, u"OBRAUTE"_s, u"E"_s, u"IDOBRA"_s),
                    .escritor = M::GrabarObrasUte});
    return bloques;
}

} // namespace

// With every group ticked the list has 22 blocks: 1 for real estate, 3 for the balance, 5 for
// works in execution, 7 for production, 5 for technical capacity and 1 for equipment. At 10 steps
// each this is the bar's 220, so adding or removing a block changes that total too.
QList<Bloque> Bloques(const SeleccionCorrecciones& s)
{
    QList<Bloque> bloques;
    if (s.inmuebles)
        bloques.append(
            {.nombre = u"BIENESRAICES"_s,
             .consulta =
                 u"SELECT B.*, BE.* FROM BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN "
                 u"WHERE BE.EMPRESA = :empresa"_s,
             .escritor = EscribirBienesRaices});
    if (s.Balance()) {
        // Its "<START>" two records on: the record before it is never written.
        bloques.append({.nombre = u"BALANCEEMP"_s,
                        .consulta = u"SELECT * FROM BALANCEEMP WHERE EMPRESA = :empresa "
                                    u"AND substr(FECHACIERREEJER, 1, 10) = :balance"_s,
                        .regla = Regla::Requerida,
                        .falta = u"Imposible generar el archivo. Falta cargar el balance a presentar."_s,
                        .ubicacion = {2, 0}});
        // The closing date is in FECHAFINEJER here, not in FECHACIERREEJER as in BALANCEEMP.
        // Comparing the first ten characters lets a stored value match even when a time follows
        // the date; a null date matches nothing, which counts as a missing statement.
        bloques.append({.nombre = u"ESTPATRIMONIAL"_s,
                        .consulta = u"SELECT * FROM ESTPATRIMONIAL WHERE EMPRESA = :empresa "
                                    u"AND substr(FECHAFINEJER, 1, 10) = :balance"_s,
                        .regla = Regla::Requerida,
                        .falta = TextoFalta(u"Falta cargar el Estado Patrimonial de la empresa."_s)});
        bloques.append({.nombre = u"ESTRESULTADO"_s,
                        .consulta = u"SELECT * FROM ESTRESULTADO WHERE EMPRESA = :empresa "
                                    u"AND substr(FECHAFINEJER, 1, 10) = :balance"_s,
                        .regla = Regla::Requerida,
                        .falta = TextoFalta(u"Falta cargar el Estado de Resultado de la empresa."_s)});
    }
    if (s.obrasEjecucion) {
        bloques += obrasDelGrupo(kEnEjecucion, true);
        // OBRA is joined just to test the designation; none of its columns are selected. Works
        // without a designation are left out here, though the group's blocks above do not filter
        // them. The check attached to this block can stop the whole file.
        bloques.append({.nombre = u"OBRAEJECUCION"_s,
                        .consulta =
                            u"SELECT E.*, EI.CODIGOQERN FROM ((OBRAEJECUCION E INNER JOIN OBRAEMP OE "
                            u"ON E.OBRA = OE.IDOBRA) INNER JOIN OBRA O ON OE.IDOBRA = O.ID) "
                            u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa "
                            u"AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> ''"_s,
                        .comprobar = ComprobacionesArchivo::ObrasEnEjecucion});
    }
    if (s.produccion) {
        bloques += obrasDelGrupo(kProduccion, false);
        bloques.append({.nombre = u"FACTURASOBRA"_s,
                        .consulta = deObras(kProduccion, u"FACTURASOBRA"_s, u"F"_s, u"OBRA"_s)});
        bloques.append({.nombre = u"CERTIFICACIONOBRA"_s,
                        .consulta = deObras(kProduccion, u"CERTIFICACIONOBRA"_s, u"C"_s, u"OBRA"_s)});
        bloques.append({.nombre = u"PERIODOPRODUCCION"_s,
                        .consulta = u"SELECT P.* FROM PERIODOPRODUCCION P WHERE P.EMPRESA = :empresa"_s});
        // Read straight from the table by its own company column, without going through OBRAEMP,
        // so rows are not multiplied as in the group's blocks.
        bloques.append(
            {.nombre = u"OBRAPERPRODUCCION"_s,
             .consulta =
                 u"SELECT OP.*, EI.CODIGOQERN FROM OBRAPERPRODUCCION OP "
                 u"INNER JOIN EMPRESAIND EI ON OP.EMPRESA = EI.CODIGO WHERE OP.EMPRESA = :empresa"_s});
    }
    if (s.capacidadTecnica) {
        bloques += obrasDelGrupo(kTecnica, true);
        // The company is tested on OBRAEMP, which ties the work to it; the join to EMPRESAIND adds
        // the registry code.
        bloques.append({.nombre = u"OBRATECNICA"_s,
                        .consulta =
                            u"SELECT E.*, EI.CODIGOQERN FROM (OBRATECNICA E INNER JOIN OBRAEMP OE "
                            u"ON E.IDOBRA = OE.IDOBRA) INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO "
                            u"WHERE OE.EMPRESA = :empresa"_s});
    }
    // The type's ID is renamed IDTIPOEQUIPO because TE.* brings an ID column of its own. Inner
    // joins mean that equipment whose class or type row is absent does not appear.
    if (s.equipos)
        bloques.append({.nombre = u"EQUIPOEMP"_s,
                        .consulta =
                            u"SELECT T.ID AS IDTIPOEQUIPO, T.DESIGNACION, TE.*, EE.* "
                            u"FROM (TIPOEQUIPO AS T INNER JOIN TIPOEQUIPOEMP AS TE ON T.ID = TE.CLASEEQUIPO) "
                            u"INNER JOIN EQUIPOEMP AS EE ON TE.ID = EE.EQUIPO WHERE EE.EMPRESA = :empresa"_s,
                        .escritor = EscribirEquipos});
    return bloques;
}

// `avanzar` may be empty, hence the test before it is called here: calling an empty std::function
// throws. With just the equipment ticked the bar gets 10 for the real-estate slot and 10 for the
// block, 20 in total.
bool EscribirArchivo(Conexion& conexion, const DatosArchivoCorrecciones& datos, const QString& ruta,
                     const std::function<void(int)>& avanzar)
{
    Archivo archivo;
    // These become the header records in this order, so the order is part of the file's format.
    archivo.encabezados = {datos.codigoControl, datos.codigoQern, datos.razonSocial, datos.cuit};
    // The names must match the placeholders in the queries of Bloques. The balance date is looked
    // up even when no balance block is ticked.
    archivo.parametros = {{u":empresa"_s, datos.empresa},
                          {u":balance"_s, ArchivoPresentacionRepo::FechaBalance(conexion, datos.empresa)}};
    archivo.bloques = Bloques(datos.seleccion);
    // The real-estate slot advances the bar even when it is not ticked.
    if (!datos.seleccion.inmuebles && avanzar)
        avanzar(10);
    return Generar(conexion, archivo, ruta, avanzar);
}

} // namespace ArchivoCorrecciones

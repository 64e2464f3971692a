/*
 * Describes the statement's file as data, without running a query or writing anything: header
 * texts, one shared parameter and an ordered list of blocks. Six of the seven blocks take their
 * query from one template; OBRAEJECUCION has its own and also carries a check, which the generator
 * calls with the query's result and which can stop the file.
 */
#include "capacities/ArchivoDeclaracionObras.h"

#include "common/base/Dialogos.h"
#include "presentation/MDLGenArchivoPres.h"
#include "works/ObrasEjecucionRepo.h"

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;

namespace ArchivoDeclaracionObras {
namespace {

// Must match the placeholder written inside the queries; the check below also reads the company
// back under this name.
const QString kEmpresa = u":empresa"_s;

// A table of the company's works (`alias`.`obra` the work's id), each row followed by the company's
// registry code.
QString deObras(const QString& tabla, const QString& alias, const QString& obra)
{
    // For AMPLIACION, A, OBRA the join reads "AMPLIACION A INNER JOIN OBRAEMP OE ON A.OBRA =
    // OE.IDOBRA". The alias must not be OE or EI, which the template already uses.
    return u"SELECT %2.*, EI.CODIGOQERN FROM (%1 %2 INNER JOIN OBRAEMP OE ON %2.%3 = OE.IDOBRA) "
           u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa"_s.arg(
               tabla, alias, obra);
}

bool obrasEnEjecucion(Generacion& generacion, QSqlQuery& consulta)
{
    const qint64 empresa = generacion.Parametro(kEmpresa).toLongLong();
    // True only while the query is positioned on a row, so the check relies on being called with
    // the query on its first row, if there is one.
    const bool hayFilas = consulta.isValid();
    // Once one work has its total certification, every unfinished one needs it, started or not.
    const bool incompletas =
        hayFilas ? ObrasEjecucionRepo::HayObrasSinCertificacion(generacion.conexion(), empresa)
                 : ObrasEjecucionRepo::HayObrasIniciadas(generacion.conexion(), empresa);
    if (incompletas) {
        Falta(u"Falta cargar la certificación total de algunas obras que están en ejecución."_s);
        return false;
    }
    if (hayFilas)
        return true;
    return dialogos().Mostrar({u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione "
                               u"el botón Cancel"_s,
                               Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                               Dialogos::Botones::AceptarCancelar}) == Dialogos::Respuesta::Aceptar;
}

} // namespace

// A statement calls this twice, first with an empty code to check and build the blocks, then with
// the real one for the header. No block may therefore depend on the code.
Archivo Definicion(qint64 empresa, const QString& codigo, const QString& codigoQern,
                   const QString& razonSocial)
{
    Archivo archivo;
    archivo.encabezados = {codigo, codigoQern, razonSocial};
    archivo.encabezadoEnBloque = true;
    archivo.parametros = {{kEmpresa, empresa}};
    // OBRAEJECUCION also joins OBRA to leave out works with a null or empty DESIGNACION; a company
    // with only such works therefore reaches the check without rows.
    archivo.bloques = {
        {.nombre = u"OBRA"_s,
         .consulta = deObras(u"OBRA"_s, u"O"_s, u"ID"_s),
         .escritor = MDLGenArchivoPres::GrabarObras},
        {.nombre = u"AMPLIACION"_s, .consulta = deObras(u"AMPLIACION"_s, u"A"_s, u"OBRA"_s)},
        {.nombre = u"FACTURASOBRA"_s, .consulta = deObras(u"FACTURASOBRA"_s, u"F"_s, u"OBRA"_s)},
        {.nombre = u"CERTIFICACIONOBRA"_s, .consulta = deObras(u"CERTIFICACIONOBRA"_s, u"C"_s, u"OBRA"_s)},
        {.nombre = u"ESPECOBRA"_s, .consulta = deObras(u"ESPECOBRA"_s, u"E"_s, u"OBRA"_s)},
        {.nombre = u"OBRAEJECUCION"_s,
         .consulta = u"SELECT E.*, EI.CODIGOQERN FROM ((OBRAEJECUCION E INNER JOIN OBRAEMP OE "
                     u"ON E.OBRA = OE.IDOBRA) INNER JOIN OBRA O ON OE.IDOBRA = O.ID) "
                     u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa "
                     u"AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> ''"_s,
         .comprobar = obrasEnEjecucion},
        {.nombre = u"OBRAUTE"_s,
         .consulta = deObras(u"OBRAUTE"_s, u"E"_s, u"IDOBRA"_s),
         .escritor = MDLGenArchivoPres::GrabarObrasUte},
    };
    return archivo;
}

} // namespace ArchivoDeclaracionObras

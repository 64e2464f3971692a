// The blocks of the registration and update file, in the registry's order. The queries bind the company
// code (":empresa") and the closing date of the balance presented (":balance", the date part of the
// presentation row's FECHACIERREEJER).

#include "presentation/ArchivoOrdinario.h"
#include "presentation/ComprobacionesArchivo.h"
#include "presentation/MDLGenArchivoPres.h"

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;
namespace C = ComprobacionesArchivo;
namespace M = MDLGenArchivoPres;

namespace {

// A works block: the rows of a table of works (`alias`.`obra` the work's id) for the company's works,
// each followed by the company's registry code.
QString deObras(const QString& tabla, const QString& alias, const QString& obra)
{
    // The three-argument arg fills the markers in one pass, so %2 takes the alias everywhere it
    // stands. deObras(AMPLIACION, A, OBRA) gives "SELECT A.*, EI.CODIGOQERN FROM (AMPLIACION A
    // INNER JOIN OBRAEMP OE ON A.OBRA = OE.IDOBRA) ...". The alias must differ from OE and EI,
    // which the joins use. The text has to end inside its WHERE clause, without ORDER BY or GROUP
    // BY, because BloquesExtraordinarios appends " AND ..." conditions to it, and those name the
    // aliases passed here (O.ID, A.OBRA, F.OBRA, C.OBRA, E.IDOBRA). Both joins are inner: a work
    // with no OBRAEMP row for the company, or a company with no EMPRESAIND row, yields nothing.
    return u"SELECT %2.*, EI.CODIGOQERN FROM (%1 %2 INNER JOIN OBRAEMP OE ON %2.%3 = OE.IDOBRA) "
           u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa"_s.arg(
               tabla, alias, obra);
}

} // namespace

// Builds a new list on each call, so a caller may change its copy of a block, as
// BloquesExtraordinarios does with queries and steps. That function also finds blocks by name and
// takes the first match: renaming or removing one it asks for makes its Tomar throw
// std::logic_error when the extraordinary file is built, not when the program is compiled.
// BALANCEEMP stands here twice on purpose, with different messages and places, so a name is no
// unique key. resultadosOpcionales changes a single block: ESTRESULTADO goes from Regla::Requerida
// to Regla::SiHayFilas.
QList<Bloque> BloquesOrdinarios(bool resultadosOpcionales)
{
    // Designated initializers must keep the order in which Bloque declares its fields, so a field
    // added to an entry goes in that order; those left out take their defaults. The balance
    // queries compare just the first ten characters of the stored date with :balance, so a time
    // after the date does not prevent a match. In DATOSEMP, TIPOTRAMITE <> 'L' also drops rows
    // where it is NULL, as SQL comparisons do. EQUIPOEMP renames T.ID to IDTIPOEQUIPO because TE.*
    // brings an ID of its own. INTEGRANTEEMP's avanzaSiNoCorre is also the mark by which
    // BloquesExtraordinarios cuts its two steps to one.
    return {
        // 1 to 8: the company, its people and the balance presented.
        {.nombre = u"EMPRESAS"_s,
         .consulta = u"SELECT * FROM EMPRESAS WHERE CODIGO = :empresa"_s,
         .regla = Regla::Siempre,
         .ubicacion = {1, 1}},
        {.nombre = u"EMPRESAIND"_s,
         .consulta = u"SELECT * FROM EMPRESAIND WHERE CODIGO = :empresa"_s,
         .regla = Regla::Siempre,
         .comprobar = C::DatosEmpresa,
         .ubicacion = {2, 1}},
        // Every person of the database, as the registry reads it.
        {.nombre = u"PERSONA"_s,
         .consulta = u"SELECT * FROM PERSONA"_s,
         .regla = Regla::Siempre,
         .ubicacion = {2, 0}},
        {.nombre = u"EMPUNIPERSONAL"_s,
         .consulta = u"SELECT * FROM EMPUNIPERSONAL WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = u"Imposible generar el archivo. Faltan completar los datos de la empresa unipersonal."_s,
         .cuando = Cuando::Unipersonal,
         .comprobar = C::Conyuge,
         .ubicacion = {1, 1}},
        {.nombre = u"BALANCEEMP"_s,
         .consulta = u"SELECT * FROM BALANCEEMP WHERE EMPRESA = :empresa "
                     u"AND substr(FECHACIERREEJER, 1, 10) = :balance"_s,
         .regla = Regla::Requerida,
         .falta = u"Imposible generar el archivo. Falta cargar el balance a presentar."_s,
         .ubicacion = {2, 0}},
        {.nombre = u"APODERADOS"_s,
         .consulta = u"SELECT * FROM APODERADOS WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Siempre,
         .ubicacion = {2, 0}},
        {.nombre = u"CONTADORESEMP"_s,
         .consulta = u"SELECT * FROM CONTADORESEMP WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = u"Imposible generar el archivo. Falta cargar los datos referidos a los contadores de la "
                  u"empresa."_s},
        {.nombre = u"DATOSEMP"_s,
         .consulta = u"SELECT * FROM DATOSEMP WHERE EMPRESA = :empresa AND TIPOTRAMITE <> 'L'"_s,
         .regla = Regla::Siempre,
         .comprobar = C::FechaBalance},

        // 9 to 25: activities, assets, contacts, technical representatives, addresses, registrations and
        // the balance's statements.
        {.nombre = u"ACTIVIDADESEMP"_s,
         .consulta = u"SELECT * FROM ACTIVIDADESEMP WHERE EMPRESA = :empresa"_s},
        {.nombre = u"BIENESRAICES"_s,
         .consulta =
             u"SELECT B.*, BE.* FROM BIENESRAICES B INNER JOIN BIENESRAICESEMP BE ON B.ID = BE.IDBIEN "
             u"WHERE BE.EMPRESA = :empresa"_s,
         .escritor = EscribirBienesRaices},
        {.nombre = u"CORREO"_s, .consulta = u"SELECT * FROM CORREO WHERE CODEMP = :empresa"_s},
        {.nombre = u"CUENTABANCARIA"_s,
         .consulta = u"SELECT C.* FROM CUENTABANCARIA C INNER JOIN EMPRESAIND E ON C.ID = E.IDCUENTA "
                     u"WHERE E.CODIGO = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta completar la información de la cuenta bancaria."_s)},
        {.nombre = u"DIRTECNICO"_s,
         .consulta = u"SELECT D.* FROM DIRTECNICO D INNER JOIN DIRTECNICOEMP DE ON D.TIPODOC = DE.TIPODOC "
                     u"AND D.NUMERODOC = DE.NUMERODOC WHERE DE.EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el/los representantes técnicos de la empresa."_s)},
        {.nombre = u"DIRTECNICOEMP"_s, .consulta = u"SELECT * FROM DIRTECNICOEMP WHERE EMPRESA = :empresa"_s},
        {.nombre = u"DOMICILIOREPTEC"_s,
         .consulta = u"SELECT DISTINCT D.*, DR.TELEFONO, DE.TIPODOC, DE.NUMERODOC "
                     u"FROM (DOMICILIOREPTEC DR INNER JOIN DIRTECNICOEMP DE ON "
                     u"DR.TIPODOC = DE.TIPODOC AND DR.NUMERODOC = DE.NUMERODOC) "
                     u"INNER JOIN DOMICILIO D ON DR.IDDOMICILIO = D.ID WHERE DE.EMPRESA = :empresa"_s,
         .escritor = M::GrabarDomiciliosRepTec},
        {.nombre = u"DIRTECNICOEMPESPEC"_s,
         .consulta = u"SELECT * FROM DIRTECNICOEMPESPEC WHERE EMPRESA = :empresa"_s},
        {.nombre = u"DOMICILIO"_s,
         .consulta = u"SELECT D.* FROM DOMICILIO D INNER JOIN DOMICILIOSEMP DE ON D.ID = DE.IDDOMICILIO "
                     u"WHERE DE.EMPRESA = :empresa"_s,
         .escritor = M::GrabarDomicilios,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el domicilio de la empresa."_s),
         .comprobar = C::Domicilios},
        {.nombre = u"ESPECEMPRESA"_s, .consulta = u"SELECT * FROM ESPECEMPRESA WHERE EMPRESA = :empresa"_s},
        {.nombre = u"ESPECHABILITADASEMP"_s,
         .consulta = u"SELECT * FROM ESPECHABILITADASEMP WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta =
             TextoFalta(u"Falta cargar las especialidades en las que el Consejo Profesional habilita a la "
                        u"empresa."_s)},
        {.nombre = u"BALANCEEMP"_s,
         .consulta = u"SELECT * FROM BALANCEEMP WHERE EMPRESA = :empresa "
                     u"AND substr(FECHACIERREEJER, 1, 10) = :balance"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el Balance de la empresa."_s)},
        {.nombre = u"ESTPATRIMONIAL"_s,
         .consulta = u"SELECT * FROM ESTPATRIMONIAL WHERE EMPRESA = :empresa "
                     u"AND substr(FECHAFINEJER, 1, 10) = :balance"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el Estado Patrimonial de la empresa."_s)},
        {.nombre = u"ESTRESULTADO"_s,
         .consulta = u"SELECT * FROM ESTRESULTADO WHERE EMPRESA = :empresa "
                     u"AND substr(FECHAFINEJER, 1, 10) = :balance"_s,
         .regla = resultadosOpcionales ? Regla::SiHayFilas : Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el Estado de Resultado de la empresa."_s)},
        {.nombre = u"INSC_AFIP"_s,
         .consulta = u"SELECT * FROM INSC_AFIP WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar los impuestos registrados en la AFIP."_s)},
        {.nombre = u"INSCREMP"_s, .consulta = u"SELECT * FROM INSCREMP WHERE EMPRESA = :empresa"_s},
        {.nombre = u"MODIFREGPUBCOM"_s,
         .consulta = u"SELECT * FROM MODIFREGPUBCOM WHERE EMPRESA = :empresa"_s},

        // 26 to 35: works, their capacity inputs and joint ventures.
        {.nombre = u"OBRA"_s, .consulta = deObras(u"OBRA"_s, u"O"_s, u"ID"_s), .escritor = M::GrabarObras},
        {.nombre = u"AMPLIACION"_s, .consulta = deObras(u"AMPLIACION"_s, u"A"_s, u"OBRA"_s)},
        {.nombre = u"FACTURASOBRA"_s, .consulta = deObras(u"FACTURASOBRA"_s, u"F"_s, u"OBRA"_s)},
        {.nombre = u"CERTIFICACIONOBRA"_s, .consulta = deObras(u"CERTIFICACIONOBRA"_s, u"C"_s, u"OBRA"_s)},
        {.nombre = u"ESPECOBRA"_s, .consulta = deObras(u"ESPECOBRA"_s, u"E"_s, u"OBRA"_s)},
        {.nombre = u"OBRAEJECUCION"_s,
         .consulta = u"SELECT E.*, EI.CODIGOQERN FROM ((OBRAEJECUCION E INNER JOIN OBRAEMP OE "
                     u"ON E.OBRA = OE.IDOBRA) INNER JOIN OBRA O ON OE.IDOBRA = O.ID) "
                     u"INNER JOIN EMPRESAIND EI ON OE.EMPRESA = EI.CODIGO WHERE OE.EMPRESA = :empresa "
                     u"AND O.DESIGNACION IS NOT NULL AND O.DESIGNACION <> ''"_s,
         .comprobar = C::ObrasEnEjecucion},
        {.nombre = u"PERIODOPRODUCCION"_s,
         .consulta = u"SELECT P.* FROM PERIODOPRODUCCION AS P WHERE P.EMPRESA = :empresa"_s},
        {.nombre = u"OBRAPERPRODUCCION"_s,
         .consulta = u"SELECT OP.*, EI.CODIGOQERN FROM OBRAPERPRODUCCION AS OP "
                     u"INNER JOIN EMPRESAIND EI ON OP.EMPRESA = EI.CODIGO WHERE OP.EMPRESA = :empresa"_s},
        {.nombre = u"OBRATECNICA"_s, .consulta = deObras(u"OBRATECNICA"_s, u"E"_s, u"IDOBRA"_s)},
        {.nombre = u"OBRAUTE"_s,
         .consulta = deObras(u"OBRAUTE"_s, u"E"_s, u"IDOBRA"_s),
         .escritor = M::GrabarObrasUte},

        // 36 to 44: members, references, legal representatives, phones, equipment, account holders and
        // the company's groups. The members' step counts twice, whether the company is a society or not.
        {.nombre = u"INTEGRANTEEMP"_s,
         .consulta = u"SELECT * FROM INTEGRANTEEMP WHERE EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta los integrantes de la sociedad."_s),
         .cuando = Cuando::Sociedad,
         .comprobar = C::Integrantes,
         .avances = 2,
         .avanzaSiNoCorre = true},
        {.nombre = u"REFERENCIAS"_s,
         .consulta = u"SELECT R.* FROM REFERENCIAS R INNER JOIN REFERENCIASEMP RE ON R.ID = RE.IDREFERENCIA "
                     u"WHERE RE.EMPRESA = :empresa"_s,
         .escritor = M::GrabarReferencias,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar las referencias de la empresa."_s)},
        {.nombre = u"REPLEGAL"_s,
         .consulta = u"SELECT R.* FROM REPLEGAL R INNER JOIN REPLEGALEMP RE ON R.TIPODOC = RE.TIPODOC AND "
                     u"R.NUMERODOC = RE.NUMERODOC WHERE RE.EMPRESA = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el/los representantes legales de la empresa."_s)},
        {.nombre = u"TELEFONODOMICILIO"_s,
         .consulta = u"SELECT T.* FROM TELEFONODOMICILIO T INNER JOIN DOMICILIOSEMP DE "
                     u"ON T.DOMICILIO = DE.IDDOMICILIO WHERE DE.EMPRESA = :empresa"_s,
         .escritor = M::GrabarTelefonosDomicilio},
        {.nombre = u"EQUIPOEMP"_s,
         .consulta = u"SELECT T.ID AS IDTIPOEQUIPO, T.DESIGNACION, TE.*, EE.* "
                     u"FROM (TIPOEQUIPO AS T INNER JOIN TIPOEQUIPOEMP AS TE ON T.ID = TE.CLASEEQUIPO) "
                     u"INNER JOIN EQUIPOEMP AS EE ON TE.ID = EE.EQUIPO WHERE EE.EMPRESA = :empresa"_s,
         .escritor = EscribirEquipos},
        {.nombre = u"TITULAR"_s,
         .consulta = u"SELECT T.* FROM (TITULAR AS T INNER JOIN CUENTABANCARIA AS C ON T.IDCUENTA = C.ID) "
                     u"INNER JOIN EMPRESAIND AS E ON C.ID = E.IDCUENTA WHERE E.CODIGO = :empresa"_s,
         .regla = Regla::Requerida,
         .falta = TextoFalta(u"Falta cargar el titular de la cuenta bancaria de la empresa."_s)},
        {.nombre = u"DATOSEMPHOLDING"_s,
         .consulta = u"SELECT E.CODIGOQERN, DEH.* FROM (DATOSEMPHOLDING AS DEH INNER JOIN EMPRESASHOLDING EH "
                     u"ON DEH.ID = EH.EMPRESA) INNER JOIN EMPRESAS AS E ON DEH.ID = E.CODIGO "
                     u"WHERE EH.HOLDING IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = :empresa)"_s,
         .escritor = M::GrabarEmpresasGrupo},
        {.nombre = u"HOLDING"_s,
         .consulta = u"SELECT DISTINCT H.NOMBRE, DEH.RAZONSOCIAL FROM HOLDING AS H LEFT OUTER JOIN "
                     u"DATOSEMPHOLDING AS DEH ON H.EMPCONTROLANTE = DEH.ID "
                     u"WHERE H.ID IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = :empresa)"_s},
        {.nombre = u"EMPRESASHOLDING"_s,
         .consulta = u"SELECT DISTINCT H.NOMBRE, DEH.RAZONSOCIAL, EH.PARTICIPACION, EH.CAPITAL "
                     u"FROM (EMPRESASHOLDING AS EH INNER JOIN HOLDING H ON EH.HOLDING = H.ID) "
                     u"INNER JOIN DATOSEMPHOLDING AS DEH ON EH.EMPRESA = DEH.ID "
                     u"WHERE H.ID IN (SELECT HOLDING FROM EMPRESASHOLDING WHERE EMPRESA = :empresa)"_s},
    };
}

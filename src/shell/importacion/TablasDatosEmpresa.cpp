/*
 * Holds, as constant data, which tables a company data file may fill and how the rows of each are
 * picked out, matched and tied to the company. Tables with a dedicated importer need only a name
 * and that importer; those written by the general row importer also carry the SQL condition, key
 * and links it works with. Callers either look up one entry by block name or take the whole list,
 * and both roads lead to the same entries.
 */
#include "shell/importacion/TablasDatosEmpresa.h"

#include <QList>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Rows of tables without a company column belong to the company through its link rows.
#define OBRAS_EMPRESA "(SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = ?)"
// A macro, not a constant, because adjacent string literals are joined at compile time: "ID IN "
// DOMICILIOS_EMPRESA ""_L1 becomes one Latin-1 view, the suffix on the last empty piece applying
// to the whole. Each use adds one "?" to the condition.
#define DOMICILIOS_EMPRESA "(SELECT IDDOMICILIO FROM DOMICILIOSEMP WHERE EMPRESA = ?)"

// Fields are positional, so a skipped one needs {} to keep the later ones in place. Each link
// target is itself an entry and stands above the rows that point at it. In OBRAUTE the column
// EMPRESA holds an EMPRESAUTE id, not the company code, so it appears as a link and the company
// column stays empty. The size must match the rows: a larger one would add entries with an empty
// name, which an empty block name would match.
const std::array<TablaDatosEmpresa, 44> kTablas = {{
    {"EMPRESAS"_L1, Importador::Empresas},
    {"EMPRESAIND"_L1, Importador::EmpresaInd},
    {"EMPUNIPERSONAL"_L1, Importador::EmpUnipersonal},
    {"BALANCEEMP"_L1, Importador::Balance},
    {"ESTPATRIMONIAL"_L1, Importador::EstPatrimonial},
    {"ESTRESULTADO"_L1, Importador::EstResultado},
    {"APODERADOS"_L1, Importador::Apoderados},
    {"ACTIVIDADESEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,ACTIVIDAD"_L1},
    {"BIENESRAICES"_L1, Importador::BienesRaices},
    {"CORREO"_L1, Importador::Filas, "CODEMP = ?"_L1, "CODEMP"_L1, "ID"_L1},
    {"CUENTABANCARIA"_L1, Importador::CuentaBancaria},
    {"DIRTECNICO"_L1,
     Importador::Filas,
     "EXISTS (SELECT 1 FROM DIRTECNICOEMP E WHERE E.TIPODOC = DIRTECNICO.TIPODOC "
     "AND E.NUMERODOC = DIRTECNICO.NUMERODOC AND E.EMPRESA = ?)"_L1,
     {},
     "TIPODOC,NUMERODOC"_L1,
     {},
     true,
     "EXISTS (SELECT 1 FROM DIRTECNICOEMP E WHERE E.TIPODOC = DIRTECNICO.TIPODOC "
     "AND E.NUMERODOC = DIRTECNICO.NUMERODOC AND E.EMPRESA <> ?)"_L1},
    {"DIRTECNICOEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "TIPODOC,NUMERODOC,EMPRESA"_L1},
    {"DIRTECNICOEMPESPEC"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1,
     "EMPRESA,TIPODOC,NUMERODOC,ESPECIALIDAD"_L1},
    {"DOMICILIO"_L1, Importador::Filas, "ID IN " DOMICILIOS_EMPRESA ""_L1, {}, "ID"_L1},
    {"DOMICILIOSEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,IDDOMICILIO"_L1,
     "IDDOMICILIO>DOMICILIO"_L1},
    {"ESPECEMPRESA"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,ESPECIALIDAD"_L1},
    {"ESPECHABILITADASEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,ESPECIALIDAD"_L1},
    {"INSC_AFIP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,CODIGOAFIP"_L1},
    {"INSCREMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, {}},
    {"MODIFREGPUBCOM"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, {}},
    {"OBRA"_L1, Importador::Filas, "ID IN " OBRAS_EMPRESA ""_L1, {}, "ID"_L1},
    {"OBRAEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,IDOBRA"_L1, "IDOBRA>OBRA"_L1},
    {"AMPLIACION"_L1, Importador::Filas, "OBRA IN " OBRAS_EMPRESA ""_L1, {}, "IDAMPL"_L1, "OBRA>OBRA"_L1},
    {"CERTIFICACIONOBRA"_L1,
     Importador::Filas,
     "OBRA IN " OBRAS_EMPRESA ""_L1,
     {},
     "OBRA,ANIO,MES"_L1,
     "OBRA>OBRA"_L1},
    {"ESPECOBRA"_L1,
     Importador::Filas,
     "OBRA IN " OBRAS_EMPRESA ""_L1,
     {},
     "OBRA,ESPECIALIDAD"_L1,
     "OBRA>OBRA"_L1},
    {"OBRAEJECUCION"_L1, Importador::Filas, "OBRA IN " OBRAS_EMPRESA ""_L1, {}, "OBRA,ID"_L1, "OBRA>OBRA"_L1},
    {"OBRAEMPGRUPO"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,IDOBRA"_L1,
     "IDOBRA>OBRA"_L1},
    {"OBRAEMPGRMENS"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,IDOBRA,ANIO,MES"_L1,
     "IDOBRA>OBRA"_L1},
    {"OBRATECNICA"_L1,
     Importador::Filas,
     "IDOBRA IN " OBRAS_EMPRESA ""_L1,
     {},
     "IDOBRA,CALCULO"_L1,
     "IDOBRA>OBRA"_L1},
    {"EMPRESAUTE"_L1,
     Importador::Filas,
     "ID IN (SELECT EMPRESA FROM OBRAUTE WHERE IDOBRA IN " OBRAS_EMPRESA ")"_L1,
     {},
     "ID"_L1},
    {"OBRAUTE"_L1,
     Importador::Filas,
     "IDOBRA IN " OBRAS_EMPRESA ""_L1,
     {},
     "IDOBRA,EMPRESA"_L1,
     "IDOBRA>OBRA,EMPRESA>EMPRESAUTE"_L1},
    {"PERSONA"_L1, Importador::Personas},
    {"INTEGRANTEEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "TIPODOC,NUMERODOC,EMPRESA"_L1},
    {"CARGOPUBL"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, {}},
    {"REFERENCIAS"_L1,
     Importador::Filas,
     "ID IN (SELECT IDREFERENCIA FROM REFERENCIASEMP WHERE EMPRESA = ?)"_L1,
     {},
     "ID"_L1},
    {"REFERENCIASEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,IDREFERENCIA"_L1,
     "IDREFERENCIA>REFERENCIAS"_L1},
    {"REPLEGAL"_L1,
     Importador::Filas,
     "EXISTS (SELECT 1 FROM REPLEGALEMP E WHERE E.TIPODOC = REPLEGAL.TIPODOC "
     "AND E.NUMERODOC = REPLEGAL.NUMERODOC AND E.EMPRESA = ?)"_L1,
     {},
     "TIPODOC,NUMERODOC"_L1,
     {},
     true,
     "EXISTS (SELECT 1 FROM REPLEGALEMP E WHERE E.TIPODOC = REPLEGAL.TIPODOC "
     "AND E.NUMERODOC = REPLEGAL.NUMERODOC AND E.EMPRESA <> ?)"_L1},
    {"REPLEGALEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "TIPODOC,NUMERODOC,EMPRESA"_L1},
    {"TELEFONODOMICILIO"_L1,
     Importador::Filas,
     "DOMICILIO IN " DOMICILIOS_EMPRESA ""_L1,
     {},
     "DOMICILIO,IDTEL"_L1,
     "DOMICILIO>DOMICILIO"_L1},
    {"TIPOEQUIPO"_L1, Importador::Catalogo, {}, {}, "ID"_L1},
    {"TIPOEQUIPOEMP"_L1,
     Importador::Filas,
     "ID IN (SELECT EQUIPO FROM EQUIPOEMP WHERE EMPRESA = ?)"_L1,
     {},
     "ID"_L1},
    {"EQUIPOEMP"_L1, Importador::Filas, "EMPRESA = ?"_L1, "EMPRESA"_L1, "EMPRESA,EQUIPO"_L1,
     "EQUIPO>TIPOEQUIPOEMP"_L1},
    {"TITULAR"_L1, Importador::Titulares},
}};

#undef OBRAS_EMPRESA
#undef DOMICILIOS_EMPRESA

} // namespace

// Scans the array from the top and returns the address of the entry itself, which the caller must
// not delete and which stays valid while the program runs.
const TablaDatosEmpresa* BuscarTablaDatosEmpresa(const QString& nombre)
{
    // By reference: with a copy, the address returned below would point at a loop variable that is
    // gone after the return.
    for (const auto& t : kTablas) {
        // The whole name must match, so "OBRAEMP" does not stop at OBRA, and "obra" finds nothing.
        if (nombre == t.nombre)
            return &t;
    }
    return nullptr;
}

// Builds a new list on each call, but its pointers lead to the same entries that
// BuscarTablaDatosEmpresa returns, so an entry can be recognised by its address. The order is that
// of the array, from EMPRESAS to TITULAR.
QList<const TablaDatosEmpresa*> TablasDatosEmpresa()
{
    QList<const TablaDatosEmpresa*> r;
    for (const auto& t : kTablas)
        r.append(&t);
    return r;
}

/*
 * Builds a sworn statement from the content a derived design supplies. One query joins the company
 * to its people; the page header and the group header take their data from the company's columns,
 * while the detail section prints one signer per row. The static helpers supply ready-made pieces
 * of that content for the derived designs.
 */
#include "reports/designs/DeclaracionDePersonas.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace PiezasDeclaracion;

DeclaracionDePersonas::DeclaracionDePersonas(QString nombre, const ContenidoDeclaracion& contenido)
    : Formulario(std::move(nombre), TipoMarco::Declaracion)
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    EnVistaPrevia({.noMostrarFechaPres = false});
    // Declared after Empresa so that Empresa keeps position 1 and the extra ones follow from 2.
    for (const QString& p : contenido.parametros)
        Parametro(p, TipoParametro::Texto);
    // The left join keeps the company's row when X has no people, leaving the X columns NULL. The
    // document type and number settle the order between people of the same name.
    Consulta(u"SELECT E.CODIGO AS CODIGOEMPRESA, E.RAZONSOCIAL, E.CUIT, X.* FROM EMPRESAIND E LEFT JOIN ("_s +
             contenido.personas +
             u") X ON X.EMPRESA = E.CODIGO WHERE E.CODIGO = :Empresa "
             "ORDER BY X.APELLIDO, X.NOMBRE, X.TIPODOC, X.NUMERODOC"_s);
    const double ancho = AnchoUtil();

    auto& cabecera = EncabezadoPagina(86);
    AgregarEncabezadoAutoridad(cabecera);
    Titulo(cabecera, 24, ancho, contenido.titulo);
    cabecera.Texto(u"EmpresaRotulo"_s, {0, 62, 50, 12}, u"Empresa:"_s, EstiloRotulo());
    cabecera.Campo(u"Empresa"_s, {50, 60, ancho - 200, 13}, u"RAZONSOCIAL"_s, EstiloDato().Negrita()).Crece();
    cabecera.Texto(u"CuitRotulo"_s, {ancho - 140, 62, 30, 12}, u"CUIT:"_s, EstiloRotulo());
    cabecera.Formula(
        u"Cuit"_s, {ancho - 110, 60, 110, 13}, [](const Fila& f) { return Piezas::Cuit(f.Valor(u"CUIT"_s)); },
        EstiloDato().Negrita());
    cabecera.Linea(u"LineaEmpresa"_s, {0, 78}, {ancho, 78}, 0.5);

    // The declaration, once, above the first signer.
    auto& empresa = AgregarGrupo(u"CODIGOEMPRESA"_s, 40, 56);
    empresa.encabezado->Formula(u"Apertura"_s, {0, 6, ancho, 13}, contenido.apertura, EstiloParrafo())
        .Crece();
    const double alto = Clausulas(*empresa.encabezado, u"Clausula"_s, 28, ancho, contenido.clausulas);
    // The height of 40 given above is provisional. Clauses start at 28 and leave 8 below: if they
    // take 120, the header becomes 156 tall.
    empresa.encabezado->alto = 28 + alto + 8;
    LugarYFecha(*empresa.pie, 26, ancho);

    auto& detalle = Detalle(0);
    detalle.alto = Firmante(detalle, 4, ancho, contenido.firmante) + 8;
    detalle.AlFormatear(this, &DeclaracionDePersonas::DetailSection1_Format);
}

void DeclaracionDePersonas::DetailSection1_Format()
{
    // Set on each row in both directions, so a hidden section shows again when a row has a person.
    SeccionPorNombre(u"DetailSection1"_s).Ocultar(Valor(u"TIPODOC"_s).isNull());
}

QString DeclaracionDePersonas::EmpresaYCuit(const Fila& fila)
{
    const QString cuit = Piezas::Cuit(fila.Valor(u"CUIT"_s));
    const QString empresa = fila.Texto(u"RAZONSOCIAL"_s).trimmed();
    return cuit.isEmpty() ? empresa : QString(empresa + u", CUIT "_s + cuit);
}

QString DeclaracionDePersonas::RepresentantesTecnicos(const QString& condicion)
{
    // TIPODOC comes from DE, not from D, so a representative without a DIRTECNICO record still
    // gets a signer's block, with the name left NULL.
    return u"SELECT DE.EMPRESA, DE.TIPODOC, DE.NUMERODOC, D.APELLIDO, D.NOMBRE, D.TITULO, D.NUMEROMATRICULA "
           "FROM DIRTECNICOEMP DE LEFT JOIN DIRTECNICO D ON D.TIPODOC = DE.TIPODOC AND D.NUMERODOC = "
           "DE.NUMERODOC "
           "WHERE "_s +
           condicion;
}

QList<DatoFirmante> DeclaracionDePersonas::FirmanteRepresentanteTecnico()
{
    // The last two entries read columns that RepresentantesTecnicos selects, so this block needs
    // that query or one with the same columns.
    return {{u"Firmante"_s, u"Apellido y Nombre"_s, ApellidoYNombre},
            {u"Documento"_s, u"Documento"_s, DocumentoPersona},
            {u"TituloProfesional"_s, u"Título"_s, [](const Fila& f) { return f.Valor(u"TITULO"_s); }},
            {u"Matricula"_s, u"Matrícula Nº"_s, [](const Fila& f) { return f.Valor(u"NUMEROMATRICULA"_s); }}};
}

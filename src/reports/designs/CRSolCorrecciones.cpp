/*
 * Prints the letter in which a company asks to correct its presentation: header, three addresses,
 * the request text, the parts to correct and the signature. The constructor builds a section for
 * each address and each correctable part from lists, whatever is going to be corrected. The choice
 * is made at print time, when the handler of each part hides its section if the matching switch
 * member is off. The switches must therefore be set before the report is formatted.
 */
#include "reports/designs/CRSolCorrecciones.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/DomiciliosEmpresa.h"
#include "reports/designs/PiezasFormulario.h"

#include <tuple>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

CRSolCorrecciones::CRSolCorrecciones() : Formulario(u"CRSolCorrecciones"_s, TipoMarco::Completo)
{
    numero = 1;
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    EnVistaPrevia({true, false, false});
    Consulta(
        u"SELECT E.CODIGO, E.RAZONSOCIAL, E.CUIT, E.CODIGOQERN FROM EMPRESAIND E WHERE E.CODIGO = :Empresa"_s);
    const double ancho = AnchoUtil();
    const double h = kAltoCelda;

    auto& cabecera = EncabezadoInforme(126);
    CabeceraFormulario(cabecera, {}, u"Solicitud de Corrección de la Presentación"_s);
    CeldasEmpresa(cabecera, 68, ancho);
    FilaCeldas(cabecera, 0, 68 + h, ancho, h,
               {{u"EmpresaCodigoQern"_s, u"Código QERN"_s, 0.3, u"CODIGOQERN"_s}});
    // The date fills what the code cell leaves free, with a gap of 8: at a width of 500 it starts
    // at 158 and is 342 wide, ending at 500.
    FechaPresentacion(cabecera, *this, {ancho * 0.3 + 8, 68 + h + 10, ancho * 0.7 - 8, 12});
    cabecera.AlFormatear(this, &CRSolCorrecciones::ReportHeaderSection1_Format);

    // The company's addresses, each the first recorded of its kind.
    const QList<std::pair<QString, QString>> domicilios{{u"DirLegal"_s, u"DOMICILIO LEGAL"_s},
                                                        {u"DirReal"_s, u"DOMICILIO REAL"_s},
                                                        {u"DirVLD"_s, u"DOMICILIO EN LA PROVINCIA"_s}};
    // Runs parallel to the list above: the loop pairs both by index, so an address added or moved
    // in one must be added or moved in the other.
    const QStringList tipos{QString::fromUtf16(DomiciliosEmpresa::kLegal),
                            QString::fromUtf16(DomiciliosEmpresa::kReal),
                            QString::fromUtf16(DomiciliosEmpresa::kProvincia)};
    for (int i = 0; i < domicilios.size(); ++i) {
        // The name is the base for the others in the section: DirLegal also gives BandaDirLegal
        // and DirLegalSinDomicilio.
        const auto& [nombre, titulo] = domicilios[i];
        auto& seccion = Detalle(kAltoBanda + 4 + 3);
        Banda(seccion, u"Banda"_s + nombre, 0, ancho, titulo);
        Informe& sub = seccion.Subinforme(nombre, {0, kAltoBanda + 2, ancho, 1});
        DomiciliosEmpresa::ConsultaDomicilio(sub, tipos[i]);
        DomiciliosEmpresa::CeldasDomicilio(sub.Detalle(h + 2), nombre, 0, ancho);
        // A company with no address of this kind still gets the band, with this note under it.
        NotaSinFilas(sub.PieInforme(0), nombre + u"SinDomicilio"_s, {3, 2, ancho - 6, 0}, u"No declara."_s);
    }

    auto& texto = Detalle(40);
    // The text may need more than its 24 of height, so it is allowed to grow.
    texto
        .Texto(u"Solicitud"_s, {0, 10, ancho, 24},
               u"La empresa solicita la corrección de los datos de su presentación en los rubros que se "
               "indican a continuación, cuyos formularios corregidos se acompañan:"_s,
               EstiloNota())
        .Crece();

    // One section per part that can be corrected, in the order of the presentation.
    const QList<std::tuple<QString, QString, QString, void (CRSolCorrecciones::*)()>> partes{
        {u"DSSituacionPatrimonial"_s, u"Estado de Situación Patrimonial"_s, u"Formulario Nº 4A"_s,
         &CRSolCorrecciones::DSSituacionPatrimonial_Format},
        {u"DsResultados"_s, u"Estado de Resultados"_s, u"Formulario Nº 4B"_s,
         &CRSolCorrecciones::DsResultados_Format},
        {u"DSEquipos"_s, u"Equipos afectados y no afectados a la actividad"_s, u"Formulario Nº 5"_s,
         &CRSolCorrecciones::DSEquipos_Format},
        {u"DSInmuebles"_s, u"Inmuebles afectados y no afectados a la actividad"_s, u"Formulario Nº 6"_s,
         &CRSolCorrecciones::DSInmuebles_Format},
        {u"DSCapTecnica"_s, u"Datos para determinar la capacidad técnica"_s, u"Formulario Nº 7"_s,
         &CRSolCorrecciones::DSCapTecnica_Format},
        {u"DTSProduccion"_s, u"Antecedentes de Producción"_s, u"Formularios Nº 8A y 8B"_s,
         &CRSolCorrecciones::DTSProduccion_Format},
        {u"DTSObrasEjec"_s, u"Declaración de Obras en Ejecución"_s, u"Formulario Nº 9"_s,
         &CRSolCorrecciones::DTSObrasEjec_Format}};
    // The first item names the section, and its handler looks the section up by that same name;
    // the two must change together.
    for (const auto& [nombre, parte, formulario, manejador] : partes) {
        auto& seccion = Detalle(20, nombre);
        seccion.Caja(nombre + u"Caja"_s, {12, 5, 9, 9}, 0.8);
        // The X is fixed text with the same left edge and width as the box, so it sits centred in
        // it. A part not being corrected loses its whole section, not just the mark.
        seccion.Texto(nombre + u"Marca"_s, {12, 4.5, 9, 10}, u"X"_s, Estilo{}.Puntos(8).Negrita().Centrado());
        seccion.Texto(nombre + u"Parte"_s, {28, 4, ancho * 0.65 - 28, 12}, parte, EstiloValor().Negrita());
        // The form number starts at 0.65 of the width, where the part's name ends, and takes the
        // remaining 0.35.
        seccion.Texto(nombre + u"Formulario"_s, {ancho * 0.65, 4, ancho * 0.35, 12}, formulario,
                      EstiloValor());
        seccion.AlFormatear(this, manejador);
    }

    auto& firma = Detalle(100);
    BloqueFirma(firma, 16, ancho, u"Representante"_s, u"Firma del representante"_s);
}

void CRSolCorrecciones::ReportHeaderSection1_Format()
{
    // Written while formatting, so the heading carries the text in force when the report is
    // printed.
    Texto(QString::fromUtf16(ObjetosMarco::kEncabezadoAutoridad)).EstablecerTexto(TextoEncabezadoAutoridad());
}

// Each part's section prints only when its switch is on.
void CRSolCorrecciones::DSSituacionPatrimonial_Format()
{
    // Ocultar receives the negated switch, so the same call also shows the section again when the
    // switch is on.
    SeccionPorNombre(u"DSSituacionPatrimonial"_s).Ocultar(!situacionPatrimonial_);
}

void CRSolCorrecciones::DsResultados_Format()
{
    SeccionPorNombre(u"DsResultados"_s).Ocultar(!resultados_);
}

void CRSolCorrecciones::DSEquipos_Format()
{
    SeccionPorNombre(u"DSEquipos"_s).Ocultar(!equipos_);
}

void CRSolCorrecciones::DSInmuebles_Format()
{
    SeccionPorNombre(u"DSInmuebles"_s).Ocultar(!inmuebles_);
}

void CRSolCorrecciones::DSCapTecnica_Format()
{
    SeccionPorNombre(u"DSCapTecnica"_s).Ocultar(!capTecnica_);
}

void CRSolCorrecciones::DTSProduccion_Format()
{
    // One switch covers forms 8A and 8B, which share a single line in the letter.
    SeccionPorNombre(u"DTSProduccion"_s).Ocultar(!produccion_);
}

void CRSolCorrecciones::DTSObrasEjec_Format()
{
    SeccionPorNombre(u"DTSObrasEjec"_s).Ocultar(!obrasEjec_);
}

// Registered by name alone, without the key, title and subreport names the numbered forms pass.
REGISTRAR_DISENO(CRSolCorrecciones, u"CRSolCorrecciones"_s);

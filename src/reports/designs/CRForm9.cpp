/*
 * Completes the shared form 9 with the company's share in each work and a closing tender line. The
 * constructor attaches the handlers; at print time the report header stores the company name, then
 * the handler of each work reads the extension figures through ObrasFormRepo and has
 * ReglasFormObras turn them into text. The mode decides both the font of the control code and
 * whether the tender line prints.
 */
#include "reports/designs/CRForm9.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/ObrasFormRepo.h"
#include "reports/designs/PiezasFormulario.h"
#include "reports/designs/ReglasFormObras.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// The position matters: the constructor and the footer handler both reach the reference, type,
// number and client by index 0 to 3.
const QStringList kTextosLicitacion{u"LicitacionReferencia"_s, u"LicitacionTipo"_s, u"LicitacionNumero"_s,
                                    u"LicitacionComitente"_s};

} // namespace

CRForm9::CRForm9() : Formulario9(u"CRForm9"_s, true)
{
    Recibe(Dato::Modo);
    const double ancho = AnchoUtil();
    // Outside the tender modes the code prints as plain text.
    Texto(QString::fromUtf16(ObjetosMarco::kCodigoControl)).EstablecerFuente(u"Arial"_s);

    // The holder of the company's name for the rows' share.
    EncabezadoInforme(0).AlFormatear(this, &CRForm9::ReportHeaderSection1_Format);

    Informe& obras = ObrasEjec();
    obras.SeccionPorNombre(u"ObrasEjec_DetailSection1"_s)
        .AlFormatear(this, &CRForm9::ObrasEjec_DetailSection1_Format);

    auto& licitacion = PieInforme(34, u"RFooterLicitacion"_s);
    const Estilo estilo = EstiloValor().Negrita();
    licitacion.Texto(kTextosLicitacion[0], {0, 12, 150, 14}, {}, estilo);
    licitacion.Texto(kTextosLicitacion[1], {150, 12, 60, 14}, {}, estilo);
    licitacion.Texto(kTextosLicitacion[2], {210, 12, 80, 14}, {}, estilo);
    licitacion.Texto(kTextosLicitacion[3], {290, 12, ancho - 290, 14}, {}, estilo);
    licitacion.AlFormatear(this, &CRForm9::RFooterLicitacion_Format);

    AgregarFirma();
}

bool CRForm9::ModoLicitacion() const
{
    return modo == u"Licitacion"_s || modo == u"SoloDecObra"_s;
}

void CRForm9::PageFooterSection1_Format()
{
    EscribirFolio();
    // The font is switched here and not in the constructor, since the mode is known only once the
    // report has been given its data.
    if (ModoLicitacion())
        Texto(QString::fromUtf16(ObjetosMarco::kCodigoControl))
            .EstablecerFuente(QString::fromUtf16(kFuenteCode39));
    EscribirCodigo();
    EscribirVersion();
}

void CRForm9::ReportHeaderSection1_Format()
{
    // Kept in a member because the works handler needs it to find the company's share; it has to
    // be filled before the first work is formatted.
    razonSocial_ = TextoDe(u"RAZONSOCIAL"_s);
}

void CRForm9::ObrasEjec_DetailSection1_Format()
{
    Informe& obras = ObrasEjec();
    const QString obra = obras.TextoDe(u"ID"_s);
    const bool sinObra = obra.isEmpty();
    // All three visibilities are written for each row, in both directions, so no row depends on
    // what the one before it left hidden.
    obras.Texto(u"SinObrasEjec"_s).Ocultar(!sinObra);
    // The row of a company without works shows only the notice below.
    obras.SeccionPorNombre(u"ObrasEjec_DetailSection1"_s).Ocultar(sinObra);
    obras.SeccionPorNombre(u"ObrasEjec_DetailSection2"_s).Ocultar(!sinObra);
    // Without a work there is no ID to look up, so the extension and share queries are skipped.
    if (sinObra)
        return;
    Conexion& c = conexion();
    const auto textos =
        ReglasFormObras::ObraEjecucion(PlazoContractual(), ObrasFormRepo::PlazoAmpliaciones(c, obra),
                                       ObrasFormRepo::MontoAmpliaciones(c, obra));
    obras.Texto(u"ObraPlazoAmpl"_s).EstablecerTexto(textos.plazoAmpliaciones);
    obras.Texto(u"ObraPlazoTotal"_s).EstablecerTexto(textos.plazoTotal);
    obras.Texto(u"ObraMontoAmpl"_s).EstablecerTexto(textos.montoAmpliaciones);
    obras.Texto(u"ObraParticipacion"_s)
        .EstablecerTexto(
            ReglasFormObras::ParticipacionForm9(ObrasFormRepo::PorcentajeUte(c, obra, razonSocial_)));
}

void CRForm9::RFooterLicitacion_Format()
{
    if (!ModoLicitacion()) {
        // Hidden and also emptied, so no tender text from an earlier formatting stays in the
        // fields.
        for (const QString& n : kTextosLicitacion) {
            Texto(n).Ocultar();
            Texto(n).EstablecerTexto({});
        }
        return;
    }
    const CLSLicitacion& lic = DatosLicitacion();
    Texto(kTextosLicitacion[0]).EstablecerTexto(u"Referente a la Licitación"_s);
    // The rule may give no text for a type; the field is then left as it was.
    if (const auto tipo = ReglasFormObras::TipoLicitacion(lic.TipoLic))
        Texto(kTextosLicitacion[1]).EstablecerTexto(*tipo);
    // Number and year are joined with a slash: 12 and 2020 print as 12/2020.
    Texto(kTextosLicitacion[2])
        .EstablecerTexto(QString::number(lic.NroLic) + u'/' + QString::number(lic.AnioLic));
    Texto(kTextosLicitacion[3]).EstablecerTexto(lic.NombreComitente);
    // Undoes the hiding done when the same report was formatted in another mode.
    for (const QString& n : kTextosLicitacion)
        Texto(n).Mostrar();
}

REGISTRAR_DISENO(CRForm9, u"CRForm9"_s,
                 {u"9"_s, u"Declaración Jurada de Obras en Ejecución..."_s, {u"ObrasEjec"_s}});

/*
 * Completes the shared form 9 for a correction by filling in the extension texts of each work and
 * adding the signature. The handler follows the same path as in CRForm9, from ObrasFormRepo to the
 * rules and then to the fields, but uses its own wording rule.
 */
#include "reports/designs/CRForm9Reimp.h"

#include "reports/designs/Catalogo.h"
#include "reports/designs/ObrasFormRepo.h"
#include "reports/designs/ReglasFormObras.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

CRForm9Reimp::CRForm9Reimp() : Formulario9(u"CRForm9Reimp"_s, false)
{
    ObrasEjec()
        .SeccionPorNombre(u"ObrasEjec_DetailSection1"_s)
        .AlFormatear(this, &CRForm9Reimp::ObrasEjec_DetailSection1_Format);
    AgregarFirma();
}

void CRForm9Reimp::PageFooterSection1_Format()
{
    EscribirCodigo();
    EscribirVersion();
    EscribirFolio();
}

void CRForm9Reimp::ObrasEjec_DetailSection1_Format()
{
    Informe& obras = ObrasEjec();
    const QString obra = obras.TextoDe(u"ID"_s);
    // Contract term, summed term extensions and summed amount extensions go in together, because
    // the total term depends on the first two.
    const auto textos = ReglasFormObras::ObraEjecucionReimp(
        PlazoContractual(), ObrasFormRepo::PlazoAmpliaciones(conexion(), obra),
        ObrasFormRepo::MontoAmpliaciones(conexion(), obra));
    obras.Texto(u"ObraPlazoAmpl"_s).EstablecerTexto(textos.plazoAmpliaciones);
    obras.Texto(u"ObraPlazoTotal"_s).EstablecerTexto(textos.plazoTotal);
    obras.Texto(u"ObraMontoAmpl"_s).EstablecerTexto(textos.montoAmpliaciones);
}

REGISTRAR_DISENO(CRForm9Reimp, u"CRForm9Reimp"_s,
                 {u"9Reimp"_s, u"Declaración Jurada de Obras en Ejecución..."_s, {u"ObrasEjec"_s}});

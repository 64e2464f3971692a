/*
 * Builds form 10 on the shared base layout and hooks one handler to the group header of
 * CantidadEmpresas, which decides at print time whether the share mention appears.
 */
#include "reports/designs/CRForm10.h"

#include "common/base/RangosColumnas.h"
#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm10::CRForm10() : Formulario10(u"CRForm10"_s, OfertaForm10::Individual)
{
    AbrirSubinforme(u"CantidadEmpresas"_s)
        .SeccionPorNombre(u"CantidadEmpresas_GroupHeaderSection1"_s)
        .AlFormatear(this, &CRForm10::CantidadEmpresas_GroupHeaderSection1_Format);
}

void CRForm10::CantidadEmpresas_GroupHeaderSection1_Format()
{
    Reporte::Informe& oferente = AbrirSubinforme(u"CantidadEmpresas"_s);
    // Set both ways at each group header from the current percentage, so a mention hidden for one
    // group can reappear for the next.
    oferente.Texto(QString::fromUtf16(kMencionParticipacion))
        .Ocultar(EsElTotal(oferente.Campo(QString::fromUtf16(kPorcentajeEmpresa)).Valor(),
                           {u"la participación"_s, u"la empresa oferente"_s},
                           RangosColumnas::kPorcentajeEmpresaLic.rango));
}

REGISTRAR_DISENO(CRForm10, u"CRForm10"_s,
                 {u"10"_s, u"Pedido de Certificado para licitar..."_s, SubinformesForm10()});

/*
 * Selects the UteValdorina variant of the shared form 10 layout and registers it, with no handlers
 * of its own.
 */
#include "reports/designs/CRForm10UteVLD.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm10UteVLD::CRForm10UteVLD() : Formulario10(u"CRForm10UteVLD"_s, OfertaForm10::UteValdorina) {}

REGISTRAR_DISENO(CRForm10UteVLD, u"CRForm10UteVLD"_s,
                 {u"10UteVLD"_s, u"Pedido de Certificado para licitar..."_s, SubinformesForm10()});

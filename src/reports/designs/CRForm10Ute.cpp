/*
 * Selects the joint venture variant of the shared form 10 layout and registers it, adding no
 * handlers.
 */
#include "reports/designs/CRForm10Ute.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;

CRForm10Ute::CRForm10Ute() : Formulario10(u"CRForm10Ute"_s, OfertaForm10::Ute) {}

REGISTRAR_DISENO(CRForm10Ute, u"CRForm10Ute"_s,
                 {u"10Ute"_s, u"Pedido de Certificado para licitar..."_s, SubinformesForm10()});

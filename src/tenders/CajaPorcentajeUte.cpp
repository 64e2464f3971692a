#include "tenders/CajaPorcentajeUte.h"

#include "common/base/Dialogos.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/ComprobacionSalida.h"

using namespace Qt::StringLiterals;

namespace {

void noEsNumero()
{
    dialogos().Mostrar({.texto = u"El porcentaje ingresado no es un número válido."_s,
                        .titulo = Dialogos::TituloAplicacion()});
}

} // namespace

CajaPorcentajeUte::CajaPorcentajeUte(QWidget* padre) : CajaDecimal(padre)
{
    setObjectName(u"TXTPorcentaje"_s);
    EstablecerRango(RangosColumnas::kPorcentajeEmpresaLic.rango);
    ComprobarAlSalir(this, [this] {
        if (Admite())
            return true;
        noEsNumero();
        return false;
    });
}

std::optional<Decimal> CajaPorcentajeUte::PorcentajeValido() const
{
    const auto p = Cifra();
    if (!p)
        noEsNumero();
    return p;
}

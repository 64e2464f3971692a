#include "tenders/CajaPorcentajeUte.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "tenders/ReglasLicitacion.h"

using namespace Qt::StringLiterals;

CajaPorcentajeUte::CajaPorcentajeUte(QWidget* padre) : CajaDecimal(padre)
{
    setObjectName(u"TXTPorcentaje"_s);
    EstablecerRango(Formato::kPorcentaje);
    ComprobarAlSalir(this, [this] {
        if (Admite())
            return true;
        dialogos().Mostrar({.texto = u"El porcentaje ingresado no es un número válido."_s,
                            .titulo = Dialogos::TituloAplicacion()});
        return false;
    });
}

std::optional<Decimal> CajaPorcentajeUte::PorcentajeValido() const
{
    const auto p = ReglasLicitacion::LeerPorcentajeUte(text());
    if (!p.valor)
        dialogos().Mostrar({.texto = p.error, .titulo = Dialogos::TituloAplicacion()});
    return p.valor;
}

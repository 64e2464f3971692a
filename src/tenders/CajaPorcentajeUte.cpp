/*
 * Accepts a share only as a number within the column's range, both when the focus leaves the box
 * and when a dialog asks for it. Both paths check a refused stored figure first, so the user gets
 * a single message.
 */
#include "tenders/CajaPorcentajeUte.h"

#include "common/base/Dialogos.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"

using namespace Qt::StringLiterals;

namespace {

void noEsNumero(const CajaDecimal& caja)
{
    dialogos().Mostrar({.texto = Formato::MensajeCifra(u"El porcentaje ingresado no es un número válido."_s,
                                                       caja.text(), caja.Rango()),
                        .titulo = Dialogos::TituloAplicacion()});
}

} // namespace

CajaPorcentajeUte::CajaPorcentajeUte(QWidget* padre) : CajaDecimal(padre)
{
    setObjectName(u"TXTPorcentaje"_s);
    EstablecerRango(RangosColumnas::kPorcentajeEmpresaLic.rango);
    ComprobarAlSalir(this, [this] {
        // A false result from here keeps the focus in the box; Comprobar comes before Admite
        // because it has its own message for a refused stored figure.
        if (!CifraRechazada::Comprobar(this))
            return false;
        if (Admite())
            return true;
        noEsNumero(*this);
        return false;
    });
}

std::optional<Decimal> CajaPorcentajeUte::PorcentajeValido()
{
    // A stored share shown as it was, which is no figure, is refused until one is typed.
    if (!CifraRechazada::Comprobar(this))
        return std::nullopt;
    const auto p = Cifra();
    if (!p)
        noEsNumero(*this);
    return p;
}

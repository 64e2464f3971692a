#include "balance/NumeroAlSalir.h"

#include "balance/CajasCargadas.h"
#include "common/base/Dialogos.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QLineEdit>

void ComprobarNumeroAlSalir(QLineEdit* cuadro, const QString& mensaje, const Formato::Rango& rango,
                            std::optional<int> decimales, const CajasCargadas* cargadas)
{
    ComprobarAlSalir(cuadro, [cuadro, mensaje, rango, decimales, cargadas] {
        if (const QString rechazo = cargadas ? cargadas->Rechazo(cuadro) : QString(); !rechazo.isEmpty()) {
            dialogos().Mostrar({rechazo, Dialogos::TituloAplicacion()});
            return false;
        }
        if (cuadro->text().isEmpty() || Formato::LeerCifra(cuadro->text(), rango, decimales))
            return true;
        dialogos().Mostrar(
            {Formato::MensajeCifra(mensaje, cuadro->text(), rango, decimales), Dialogos::TituloAplicacion()});
        return false;
    });
}

/*
 * Attaches to a number box a check that shows the caller's message and returns false when the text
 * cannot be read.
 */
#include "balance/NumeroAlSalir.h"

#include "common/base/Dialogos.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QLineEdit>

void ComprobarNumeroAlSalir(QLineEdit* cuadro, const QString& mensaje, const Formato::Rango& rango,
                            std::optional<int> decimales)
{
    // Everything is captured by value, because the check outlives this call and its reference
    // parameters.
    ComprobarAlSalir(cuadro, [cuadro, mensaje, rango, decimales] {
        if (!CifraRechazada::Comprobar(cuadro))
            return false;
        if (cuadro->text().isEmpty() || Formato::LeerCifra(cuadro->text(), rango, decimales))
            return true;
        dialogos().Mostrar(
            {Formato::MensajeCifra(mensaje, cuadro->text(), rango, decimales), Dialogos::TituloAplicacion()});
        return false;
    });
}

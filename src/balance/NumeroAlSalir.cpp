#include "balance/NumeroAlSalir.h"

#include "common/base/Dialogos.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QLineEdit>

void ComprobarNumeroAlSalir(QLineEdit* cuadro, const QString& mensaje, const Formato::Rango& rango,
                            std::optional<int> decimales)
{
    ComprobarAlSalir(cuadro, [cuadro, mensaje, rango, decimales] {
        if (cuadro->text().isEmpty() || Formato::LeerCifra(cuadro->text(), rango, decimales))
            return true;
        dialogos().Mostrar({mensaje, Dialogos::TituloAplicacion()});
        return false;
    });
}

#include "balance/NumeroAlSalir.h"

#include "balance/ReglasBienes.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QLineEdit>

void ComprobarNumeroAlSalir(QLineEdit* cuadro, const QString& mensaje, Formato::Rango rango)
{
    ComprobarAlSalir(cuadro, [cuadro, mensaje, rango] {
        if (cuadro->text().isEmpty() || ReglasBienes::LeerNumero(cuadro->text(), rango))
            return true;
        dialogos().Mostrar({mensaje, Dialogos::TituloAplicacion()});
        return false;
    });
}

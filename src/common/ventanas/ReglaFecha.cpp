/*
 * Classifies a date box's text by a chain of early returns, so the order of the tests decides
 * which fault is told when there are several.
 */
#include "common/ventanas/ReglaFecha.h"

#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"

namespace ReglaFecha {

bool EsVacia(const QString& texto)
{
    return texto.isEmpty() || texto == QStringView(kMascara);
}

Comprobacion Comprobar(const QString& texto, const Opciones& opciones)
{
    const bool vacia = opciones.mascaraVacia ? EsVacia(texto) : texto.isEmpty();
    if (vacia && opciones.vaciaPermitida)
        return {Resultado::Vacia, texto};
    const QString limpio = opciones.limpiar ? MDLTipos::LimpiarFecha(texto) : texto;
    // Tested before validity, or bare separators would be told as an invalid date.
    if (opciones.soloBarrasVacia && limpio == u"//")
        return {Resultado::Vacia, QString()};
    const bool valida = Formato::LeerFecha(limpio).isValid();
    bool largo = limpio.size() == 10;
    // "01/05/20" gives 3 and 6 and passes; "1/5/2020" gives 2 and 4 and fails; without a "/" both
    // are 0.
    if (opciones.forma == Forma::DiaYMesDeDosCifras) {
        // Positions counted from 1, as the user reads them.
        largo = limpio.indexOf(u'/') + 1 >= 3 && limpio.lastIndexOf(u'/') + 1 >= 6;
    }
    if (opciones.orden == Orden::LongitudPrimero && !largo)
        return {Resultado::Formato, limpio};
    if (!valida)
        return {Resultado::NoValida, limpio};
    if (!largo)
        return {Resultado::Formato, limpio};
    return {Resultado::Valida, limpio};
}

} // namespace ReglaFecha

/*
 * Classifies a bank account by how many of its four texts are empty, then by its type.
 */
#include "people/CuentaBancaria.h"

using namespace Qt::StringLiterals;

EstadoCuenta EvaluarCuenta(const CuentaBancaria& cuenta)
{
    const bool textos[] = {cuenta.sucursal.isEmpty(), cuenta.denominacion.isEmpty(), cuenta.cbu.isEmpty(),
                           cuenta.numero.isEmpty()};
    bool algunoVacio = false;
    bool todosVacios = true;
    for (bool vacio : textos) {
        algunoVacio = algunoVacio || vacio;
        todosVacios = todosVacios && vacio;
    }
    if (!algunoVacio && !cuenta.tipo.isEmpty())
        return EstadoCuenta::Completa;
    // Type "A" with no texts counts as untouched; type "C" with no texts falls through to
    // Incompleta.
    if (todosVacios && cuenta.tipo == u"A"_s)
        return EstadoCuenta::SinDatos;
    return EstadoCuenta::Incompleta;
}

/*
 * Turns the ticked groups of corrected data into the settings that RecorrerCamino follows.
 * ComprobarSeleccion goes first, because Variante does not test for an empty selection: it would
 * return a run that prints Form 1 alone.
 */
#include "presentation/CaminoExtraordinario.h"

#include "common/base/Dialogos.h"

using namespace Qt::StringLiterals;

namespace CaminoExtraordinario {

bool ComprobarSeleccion(const DatosCorregidos& corregidos)
{
    if (corregidos.Alguno())
        return true;
    dialogos().Informar(u"Debe seleccionar el dato que va a imprimir"_s, Dialogos::TituloAplicacion(),
                        Dialogos::Icono::Ninguno);
    return false;
}

VarianteCamino Variante(const DatosCorregidos& c)
{
    using enum CorridaPresentacion::Formulario;
    VarianteCamino v;
    v.tipoArchivo = u"AE"_s;
    v.tiposReemplazados = {u"AE"_s};
    // With false, the road skips VerificarBienesDeUso and its total stays 0, which the
    // extraordinary control total does not read.
    v.bienesDeUso = false;
    // An empty optional makes the road skip ValidarObras altogether.
    v.obras = c.Obras() ? std::optional(PasosObras::Extraordinaria(c.produccion, c.capacidadTecnica))
                        : std::nullopt;
    v.comprobaciones = VarianteCamino::Comprobaciones::Extraordinarias;
    // Form 8's turn moves the bar three times, the representatives' statement's five.
    v.corrida = {
        {Formulario1, true, 10},
        {Formulario2, c.datosSociales, 10},
        {EquipoNoBalance, c.equipos, c.equipos ? 20 : 10},
        {Formulario7, c.capacidadTecnica, 10},
        {Formulario8, c.produccion, 30},
        {DecJuradaRepTec, c.decJuradaRepTec, 50},
        {CaratulasObrasTecnica, c.capacidadTecnica, 10},
        {CaratulasObras, c.produccion, 10},
    };
    // Above the sum of the steps: 10+10+10+10+30+50+10+10 is 140, so the bar does not fill.
    v.maximoCorrida = 190;
    return v;
}

} // namespace CaminoExtraordinario

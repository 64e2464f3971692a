/*
 * Lays out a two-column list of code and designation over rows that the caller supplies, with no
 * query of its own. The constructor starts with an empty row set, and columna() builds cell
 * formulas that tolerate a missing column.
 */
#include "reports/designs/CREquipoEspec.h"

#include "reports/designs/Catalogo.h"

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// The rows come from the caller: a column it did not hand prints empty.
ObjetoCampo::Formula columna(const QString& nombre)
{
    // The name is captured by value because the formula runs long after columna() has returned.
    // Testing for the column first means a row set with only DESIGNACION still prints, with the
    // code blank.
    return [nombre](const Fila& f) { return f.TieneColumna(nombre) ? f.Valor(nombre) : QVariant(); };
}

} // namespace

CREquipoEspec::CREquipoEspec() : Formulario(u"CREquipoEspec"_s, TipoMarco::Ninguno)
{
    // Until the caller hands its rows the form lists none.
    EstablecerOrigenDatos(Filas({u"ID"_s, u"DESIGNACION"_s}));
    Recibe(Dato::Equipo);
    EnVistaPrevia({.noMostrarFolio = false, .noMostrarFechaPres = false});
    const double ancho = AnchoUtil();

    auto& cabecera = EncabezadoPagina(76);
    AgregarEncabezadoAutoridad(cabecera);
    cabecera.Texto(u"Titulo"_s, {0, 22, ancho, 20},
                   u"Equipo Faltante para la Inscripción en la Especialidad"_s,
                   Estilo{}.Puntos(14).Negrita().Centrado());
    const Estilo rotulo = Estilo{}.Puntos(9).Negrita();
    cabecera.Texto(u"RotuloCodigo"_s, {0, 56, 60, 12}, u"Código"_s, rotulo);
    cabecera.Texto(u"RotuloDesignacion"_s, {70, 56, ancho - 70, 12}, u"Designación"_s, rotulo);
    cabecera.Linea(u"LineaRotulos"_s, {0, 70}, {ancho, 70}, 0.8);

    auto& detalle = Detalle(14);
    detalle.Formula(u"Codigo"_s, {0, 1, 60, 12}, columna(u"ID"_s), Estilo{}.Puntos(10));
    // The cell grows so that a long designation wraps instead of being cut at 12 units.
    detalle.Formula(u"Designacion"_s, {70, 1, ancho - 70, 12}, columna(u"DESIGNACION"_s), Estilo{}.Puntos(10))
        .Crece();
}

REGISTRAR_DISENO(CREquipoEspec, u"CREquipoEspec"_s,
                 {u"EquipoFaltante"_s, u"Equipo Faltante para la Inscripción en la Especialidad..."_s});

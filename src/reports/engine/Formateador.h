#pragma once

#include "reports/engine/Informe.h"
#include "reports/engine/Medidor.h"
#include "reports/engine/Pagina.h"

#include <QList>
#include <functional>
#include <optional>
#include <utility>

// Inner parts of the engine: formatting one section instance into a block, and the walk of a report.
namespace Reporte {

// One formatted section instance: its primitives (x from the section's left edge, y from its top), its
// height and the heights at which it may be split (between the bands of its subreports).
struct Bloque
{
    Pagina contenido;
    double alto = 0.0;
    QList<double> cortes;
    bool mantenerConSiguiente = false;
    bool nuevaPaginaAntes = false;
    bool nuevaPaginaDespues = false;
};

// Splits a block at height corte: what starts above it, and the rest moved up to the top.
std::pair<Bloque, Bloque> PartirBloque(const Bloque& bloque, double corte);

class Formateador
{
public:
    Formateador(Documento& documento, Medidor& medidor) : documento_(documento), medidor_(medidor) {}

    // Runs the section's handler once, then lays out its visible objects; nothing when it is hidden.
    std::optional<Bloque> FormatearSeccion(Seccion& seccion);
    // Runs a subreport whole and returns its formatted bands in order.
    QList<Bloque> EjecutarSubinforme(Informe& subinforme);
    int IdEstilo(const Estilo& estilo);

private:
    struct Ubicado
    {
        double alto = 0.0;
        double crecimiento = 0.0;
    };
    Ubicado texto(ObjetoTexto& objeto, double dy, Bloque& bloque);

    Documento& documento_;
    Medidor& medidor_;
};

// Walks a report's body in printing order and sets its current row: report headers; for each row the
// group footers and headers where the group keys change, then the detail sections; at the end the
// remaining group footers and the report footers. Footers see the last row of their group.
void RecorrerInforme(Informe& informe, const std::function<void(Seccion&)>& porSeccion,
                     const std::function<void()>& alTerminarEncabezados = {});

} // namespace Reporte

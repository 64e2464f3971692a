#pragma once

#include "reports/engine/Informe.h"
#include "reports/engine/Medidor.h"
#include "reports/engine/Pagina.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Inner parts of the engine: formatting one section instance into a block, and the walk of a report.
namespace Reporte {

// What a table that continues on a new page prints again at the top of it: the band and the column
// titles in force where it was split, stacked, x from the section's left edge and y from their top.
struct Repeticion
{
    Pagina contenido;
    double alto = 0.0;
};

// A height at which a block may be split, and what the continuation repeats (none: nothing). A cut in
// reserve lies inside a part kept together (a subreport's band, a section kept whole): it serves only
// where that part is taller than a page's body, so that nothing runs into the footer; such a part is
// split where it stands rather than moved first to a page of its own.
struct PuntoCorte
{
    double y = 0.0;
    std::shared_ptr<const Repeticion> repetir;
    bool reserva = false;
    // Of a cut in reserve: the height of its part kept together, with the titles a page begun at that
    // part repeats above it.
    double parte = 0.0;

    // Whether a page whose body is cuerpo high may be split here: anywhere but inside a part it holds.
    bool Sirve(double cuerpo) const { return !reserva || parte > cuerpo + 0.001; }
};

// One formatted section instance: its primitives (x from the section's left edge, y from its top), its
// height and the heights at which it may be split (between the bands of its subreports).
struct Bloque
{
    Pagina contenido;
    double alto = 0.0;
    QList<PuntoCorte> cortes;
    bool mantenerConSiguiente = false;
    bool mantenerConAnterior = false;
    bool nuevaPaginaAntes = false;
    bool nuevaPaginaDespues = false;
};

// A block placed a page at a time: each piece is taken from the top of what remains by moving an index
// over its primitives sorted by height, so that placing a block of n primitives over many pages costs
// n log n, not n times the pages. A rule or box crossing a cut is split in two.
class BloqueEnPartes
{
public:
    explicit BloqueEnPartes(Bloque bloque);

    // The height not placed yet.
    double AltoRestante() const;
    // The lowest cut at most disponible below the current top (heights from that top); with reservas
    // false, the lowest of those that serve a page whose body is cuerpo high (PuntoCorte::Sirve).
    std::optional<PuntoCorte> Corte(double disponible, double cuerpo, bool reservas) const;
    // What starts above corte (from the current top), moved to the top; the current top moves down.
    Bloque Tomar(double corte);
    // Everything that remains, with its cuts, as one block.
    Bloque Resto();

private:
    Bloque tomarHasta(double hasta, bool todo);

    Bloque bloque_;
    double desde_ = 0.0;
    bool primera_ = true;
    std::vector<qsizetype> textos_, codigos_, lineas_, cajas_; // indices, by top
    std::size_t iTextos_ = 0, iCodigos_ = 0, iLineas_ = 0, iCajas_ = 0;
    // The lower pieces of rules and boxes cut already, with the index of the primitive they come from.
    QList<std::pair<qsizetype, LineaPagina>> lineasPendientes_;
    QList<std::pair<qsizetype, CajaPagina>> cajasPendientes_;
    qsizetype iCorte_ = 0;
};

class Formateador
{
public:
    Formateador(Documento& documento, Medidor& medidor) : documento_(documento), medidor_(medidor) {}

    // Runs the section's handler once, then lays out its visible objects; nothing when it is hidden.
    std::optional<Bloque> FormatearSeccion(Seccion& seccion);
    // A subreport's formatted band, with the titles in force when it begins (its section's own
    // repeated headers are in force for what follows it, not for the band itself).
    struct Banda
    {
        Bloque bloque;
        std::shared_ptr<const Repeticion> vigente;
    };
    // Runs a subreport whole and returns its formatted bands in order.
    QList<Banda> EjecutarSubinforme(Informe& subinforme);
    int IdEstilo(const Estilo& estilo);

private:
    struct Ubicado
    {
        double alto = 0.0;
        double crecimiento = 0.0;
        qsizetype renglones = 0; // of a text that grew
        double renglon = 0.0;    // their height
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

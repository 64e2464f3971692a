/*
 * Lays out section instances as blocks: texts, rules, boxes and barcodes placed from the section's
 * top, with the cuts where a page may end. RecorrerInforme walks the rows and calls back for each
 * section due. FormatearSeccion runs the handler, places the objects from top to bottom and, for a
 * subreport, calls EjecutarSubinforme, which formats its sections in turn and returns them as
 * bands to stack. BloqueEnPartes hands a finished block out in pieces from the top down. Heights
 * are in points and grow downwards.
 */
#include "reports/engine/Formateador.h"

#include "reports/engine/CodigoBarras.h"
#include "reports/engine/Salida.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Reporte {
namespace {

// Heights are sums of many doubles, so edges closer than this count as touching.
constexpr double kEps = 0.001;
constexpr double kPuntosMinimos = 6.0;
constexpr qsizetype kRenglonesDivisibles = 4; // a growing text of this many lines may be split

// The height that one object, or one part of it, covers in the block; a cut strictly inside it is
// dropped.
struct Intervalo
{
    double arriba;
    double abajo;
};

LineaPagina desplazada(LineaPagina l, double dy)
{
    l.linea.translate(0, dy);
    return l;
}

// The primitives that p gained since the counts were taken.
Pagina agregadosDesde(const Pagina& p, qsizetype textos, qsizetype lineas, qsizetype cajas, qsizetype codigos)
{
    // Layout only appends to these lists, so the earlier counts are the positions where the new
    // primitives start.
    Pagina nuevos;
    nuevos.textos = p.textos.mid(textos);
    nuevos.lineas = p.lineas.mid(lineas);
    nuevos.cajas = p.cajas.mid(cajas);
    nuevos.codigos = p.codigos.mid(codigos);
    return nuevos;
}

// What a split repeats: arriba (in the section's coordinates) over abajo (a subreport's, dx to the right).
std::shared_ptr<const Repeticion> apilar(const std::shared_ptr<const Repeticion>& arriba,
                                         const std::shared_ptr<const Repeticion>& abajo, double dx)
{
    // A lone part that needs no shift is shared as it is. Otherwise a new one is built: 20 points
    // of arriba over 12 of abajo put abajo at 20 and make 32.
    if (!abajo)
        return arriba;
    if (!arriba && std::abs(dx) < kEps)
        return abajo;
    auto r = std::make_shared<Repeticion>();
    if (arriba) {
        r->contenido = arriba->contenido;
        r->alto = arriba->alto;
    }
    r->contenido.Anexar(abajo->contenido, dx, r->alto);
    r->alto += abajo->alto;
    return r;
}

// Each cut in reserve learns the height of its part kept together: from the cut before it that is not in
// reserve (with the titles that cut repeats) or the block's top, to the next such cut or the block's foot.
void anotarPartes(Bloque& bloque)
{
    QList<PuntoCorte>& cortes = bloque.cortes;
    qsizetype primero = 0; // the part's first cut
    double arriba = 0.0;
    double titulos = 0.0;
    // The cuts must be in height order; the extra turn at the end closes the last part. In a block
    // of 100 with cuts at 30 (reserve), 50 (not reserve, repeating 10 of titles) and 70 (reserve),
    // the first learns 50 and the last 10 + 100 - 50 = 60.
    for (qsizetype k = 0; k <= cortes.size(); ++k) {
        if (k < cortes.size() && cortes[k].reserva)
            continue;
        const double abajo = k < cortes.size() ? cortes[k].y : bloque.alto;
        for (qsizetype j = primero; j < k; ++j)
            cortes[j].parte = titulos + abajo - arriba;
        if (k < cortes.size()) {
            arriba = cortes[k].y;
            titulos = cortes[k].repetir ? cortes[k].repetir->alto : 0.0;
            primero = k + 1;
        }
    }
}

} // namespace

namespace {

template <typename T, typename Arriba>
std::vector<qsizetype> ordenPorArriba(const QList<T>& lista, Arriba arriba)
{
    // Indices are sorted, not the items, so the list itself keeps the order in which things were
    // placed.
    std::vector<qsizetype> orden(static_cast<std::size_t>(lista.size()));
    for (qsizetype k = 0; k < lista.size(); ++k)
        orden[static_cast<std::size_t>(k)] = k;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](qsizetype x, qsizetype y) { return arriba(lista[x]) < arriba(lista[y]); });
    return orden;
}

// A rule may be drawn upwards, so its top is the smaller of its two heights.
double arribaLinea(const LineaPagina& l)
{
    return std::min(l.linea.y1(), l.linea.y2());
}

double abajoLinea(const LineaPagina& l)
{
    return std::max(l.linea.y1(), l.linea.y2());
}

// The indices taken from orden, from i on, of the primitives whose top is above hasta.
template <typename T, typename Arriba>
std::vector<qsizetype> tomarIndices(const QList<T>& lista, const std::vector<qsizetype>& orden,
                                    std::size_t& i, double hasta, bool todo, Arriba arriba)
{
    std::vector<qsizetype> tomados;
    // i moves forward and is kept between calls, so each primitive is taken once. With tops 30, 5
    // and 12 and hasta at 20, the second and third are taken and the first waits. What starts at
    // the cut itself belongs to the next piece.
    while (i < orden.size() && (todo || arriba(lista[orden[i]]) < hasta - kEps))
        tomados.push_back(orden[i++]);
    std::sort(tomados.begin(), tomados.end()); // placing order
    return tomados;
}

} // namespace

// Everything is ordered by height once here, so that handing out the pieces only moves the indices
// forward.
BloqueEnPartes::BloqueEnPartes(Bloque bloque) : bloque_(std::move(bloque))
{
    const Pagina& c = bloque_.contenido;
    textos_ = ordenPorArriba(c.textos, [](const TextoPagina& t) { return t.caja.top(); });
    codigos_ = ordenPorArriba(c.codigos, [](const CodigoPagina& k) { return k.caja.top(); });
    lineas_ = ordenPorArriba(c.lineas, arribaLinea);
    cajas_ = ordenPorArriba(c.cajas, [](const CajaPagina& k) { return k.caja.top(); });
    std::stable_sort(bloque_.cortes.begin(), bloque_.cortes.end(),
                     [](const PuntoCorte& x, const PuntoCorte& y) { return x.y < y.y; });
}

double BloqueEnPartes::AltoRestante() const
{
    return std::max(0.0, bloque_.alto - desde_);
}

// The last cut that fits the room, measured from what has been handed out. With 100 points gone,
// cuts at 130, 180 and 260 stand at 30, 80 and 160; a room of 90 gives 80, the height Tomar
// expects. A cut at the current top is passed over, as it would yield an empty piece. Unless
// reservas is set, each cut must also pass Sirve.
std::optional<PuntoCorte> BloqueEnPartes::Corte(double disponible, double cuerpo, bool reservas) const
{
    std::optional<PuntoCorte> mejor;
    for (qsizetype k = iCorte_; k < bloque_.cortes.size(); ++k) {
        const PuntoCorte& corte = bloque_.cortes[k];
        const double c = corte.y - desde_;
        if (c > disponible + kEps)
            break;
        if (c > kEps && (reservas || corte.Sirve(cuerpo))) {
            mejor = corte;
            mejor->y = c;
        }
    }
    return mejor;
}

Bloque BloqueEnPartes::Tomar(double corte)
{
    return tomarHasta(desde_ + corte, false);
}

Bloque BloqueEnPartes::Resto()
{
    return tomarHasta(bloque_.alto, true);
}

Bloque BloqueEnPartes::tomarHasta(double hasta, bool todo)
{
    const Pagina& c = bloque_.contenido;
    Bloque a;
    a.alto = todo ? AltoRestante() : hasta - desde_;
    // A page break before, or keeping with the previous block, concerns the first piece; the two
    // flags about what follows concern the last.
    a.nuevaPaginaAntes = primera_ && bloque_.nuevaPaginaAntes;
    a.mantenerConAnterior = primera_ && bloque_.mantenerConAnterior;
    primera_ = false;
    if (todo) {
        a.nuevaPaginaDespues = bloque_.nuevaPaginaDespues;
        a.mantenerConSiguiente = bloque_.mantenerConSiguiente;
    }
    const double dy = -desde_;

    // Texts and barcodes are not divided: each goes whole to the piece in which its top lies.
    // Rules and boxes, further down, are divided at the cut.
    for (qsizetype k : tomarIndices(c.textos, textos_, iTextos_, hasta, todo,
                                    [](const TextoPagina& t) { return t.caja.top(); })) {
        TextoPagina t = c.textos[k];
        t.caja.translate(0, dy);
        a.contenido.textos.append(t);
    }
    for (qsizetype k : tomarIndices(c.codigos, codigos_, iCodigos_, hasta, todo,
                                    [](const CodigoPagina& t) { return t.caja.top(); })) {
        CodigoPagina t = c.codigos[k];
        t.caja.translate(0, dy);
        a.contenido.codigos.append(t);
    }

    // Rules: the pending lower pieces and the new ones starting above the cut, in placing order.
    QList<std::pair<qsizetype, LineaPagina>> lineas;
    QList<std::pair<qsizetype, LineaPagina>> siguenLineas;
    for (auto& p : lineasPendientes_)
        (todo || arribaLinea(p.second) < hasta - kEps ? lineas : siguenLineas).append(p);
    for (qsizetype k : tomarIndices(c.lineas, lineas_, iLineas_, hasta, todo, arribaLinea))
        lineas.append({k, c.lineas[k]});
    // A waiting piece keeps the index of the rule it came from, so sorting returns it to its place
    // among the new ones.
    std::sort(lineas.begin(), lineas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [k, l] : lineas) {
        if (todo || abajoLinea(l) <= hasta + kEps) {
            a.contenido.lineas.append(desplazada(l, dy));
            continue;
        }
        // A rule crossing the cut: the piece above is placed, the piece below waits.
        const double y1 = l.linea.y1();
        const double y2 = l.linea.y2();
        // The heights differ here, since the rule starts above the cut and ends below it, so the
        // division holds. A rule from 10 to 110 cut at 60 is divided at 0.5 of its length, and a
        // slanted one keeps its slope.
        const QPointF medio = l.linea.pointAt((hasta - y1) / (y2 - y1));
        LineaPagina p1 = l;
        LineaPagina p2 = l;
        p1.linea = QLineF(y1 < y2 ? l.linea.p1() : l.linea.p2(), medio);
        p2.linea = QLineF(medio, y1 < y2 ? l.linea.p2() : l.linea.p1());
        a.contenido.lineas.append(desplazada(p1, dy));
        siguenLineas.append({k, p2});
    }
    lineasPendientes_ = std::move(siguenLineas);

    QList<std::pair<qsizetype, CajaPagina>> cajas;
    QList<std::pair<qsizetype, CajaPagina>> siguenCajas;
    for (auto& p : cajasPendientes_)
        (todo || p.second.caja.top() < hasta - kEps ? cajas : siguenCajas).append(p);
    for (qsizetype k : tomarIndices(c.cajas, cajas_, iCajas_, hasta, todo,
                                    [](const CajaPagina& t) { return t.caja.top(); }))
        cajas.append({k, c.cajas[k]});
    std::sort(cajas.begin(), cajas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [k, caja] : cajas) {
        CajaPagina p1 = caja;
        // Both parts are whole rectangles that meet at the cut. The lower one waits in block
        // coordinates and may be divided again by the next cut.
        if (!todo && caja.caja.bottom() > hasta + kEps) {
            CajaPagina p2 = caja;
            p1.caja.setBottom(hasta);
            p2.caja.setTop(hasta);
            siguenCajas.append({k, p2});
        }
        p1.caja.translate(0, dy);
        a.contenido.cajas.append(p1);
    }
    cajasPendientes_ = std::move(siguenCajas);

    while (iCorte_ < bloque_.cortes.size() && (todo || bloque_.cortes[iCorte_].y <= hasta + kEps)) {
        const PuntoCorte& corte = bloque_.cortes[iCorte_];
        // Only the rest carries cuts, measured from its own top, so that it can be divided again;
        // a piece from Tomar carries none.
        if (todo && corte.y > desde_ + kEps)
            a.cortes.append({corte.y - desde_, corte.repetir, corte.reserva, corte.parte});
        ++iCorte_;
    }
    desde_ = todo ? bloque_.alto : hasta;
    return a;
}

// The id is the style's position in the document's list, and the measurer learns it at the same
// moment. Both must stay in step, because the lines are measured and the texts stored under that
// number.
int Formateador::IdEstilo(const Estilo& estilo)
{
    const qsizetype i = documento_.estilos.indexOf(estilo);
    if (i >= 0)
        return static_cast<int>(i);
    documento_.estilos.append(estilo);
    const int id = static_cast<int>(documento_.estilos.size() - 1);
    medidor_.Registrar(id, estilo);
    return id;
}

// Places the object's text shifted by dy and returns the height taken and the growth beyond the
// box, with line count and line height when it overflows. An empty text still takes the height of
// its box.
Formateador::Ubicado Formateador::texto(ObjetoTexto& objeto, double dy, Bloque& bloque)
{
    const QRectF caja = objeto.caja.normalized().translated(0, dy);
    const int idBase = IdEstilo(objeto.estilo());
    const QString contenido = objeto.Texto();
    // The bars encode the value without asterisks, while the readable text keeps them. With
    // nothing left to encode, no code is added and the box stays blank.
    if (objeto.EsCodigoBarras()) {
        const QString valor = ValorDeCodigoControl(contenido);
        if (!valor.isEmpty()) {
            // A form whose barcode cannot be drawn is not put out at all.
            if (const QString falta = FaltaBibliotecaCodigos(); !falta.isEmpty())
                throw ErrorSalida(falta);
            bloque.contenido.codigos.append(
                {caja, SimbologiaPara(valor), valor, contenido.trimmed(), idBase, objeto.Nombre()});
        }
        return {caja.height(), 0.0};
    }
    if (contenido.isEmpty())
        return {caja.height(), 0.0};

    // No value is cut: a text that breaks inside a word or a number, or that has more lines than its box
    // holds when the box does not grow, is set smaller, down to 6 points; what still does not fit at 6
    // points prints whole below its box.
    const auto caben = [&](int estilo) {
        const double a = medidor_.AltoLinea(estilo);
        // A quarter of a line may stick out: with lines of 11, a box of 31 holds (31 + 2.75) / 11,
        // so three, and a box of 30 holds two. Even the lowest box counts as one line.
        return std::max<qsizetype>(1, static_cast<qsizetype>(std::floor((caja.height() + 0.25 * a) / a)));
    };
    const auto ajusta = [&](int estilo, const QList<Medidor::Linea>& ls) {
        for (const Medidor::Linea& l : ls) {
            if (l.partePalabra)
                return false;
        }
        return objeto.crece() || ls.size() <= caben(estilo);
    };
    int id = idBase;
    QList<Medidor::Linea> lineas = medidor_.Partir(id, contenido, caja.width());
    if (!ajusta(id, lineas)) {
        const Estilo& base = objeto.estilo();
        // Sizes fall by half a point, 9 to 8.5 and so on, and lines are broken anew for each. The
        // last step that is not under 6 is taken even if the text still does not fit. A style that
        // starts at 6 or less keeps its size.
        for (double p = base.puntos - 0.5; p >= kPuntosMinimos - kEps; p -= 0.5) {
            const int menor = IdEstilo(base.Puntos(p));
            QList<Medidor::Linea> ls = medidor_.Partir(menor, contenido, caja.width());
            const bool bien = ajusta(menor, ls);
            if (bien || p - 0.5 < kPuntosMinimos - kEps) {
                id = menor;
                lineas = std::move(ls);
                break;
            }
        }
    }
    const double alto = medidor_.AltoLinea(id);
    const qsizetype n = lineas.size();
    const Alineacion alineacion = objeto.estilo().alineacion;
    for (qsizetype i = 0; i < n; ++i) {
        const Medidor::Linea& l = lineas[i];
        // An empty line places nothing, but i still counts it, so the gap between paragraphs
        // remains.
        if (l.texto.isEmpty())
            continue;
        TextoPagina t;
        t.texto = l.texto;
        t.estilo = id;
        t.objeto = objeto.Nombre();
        double x = caja.x();
        double ancho = l.ancho;
        if (alineacion == Alineacion::Centro) {
            x += (caja.width() - l.ancho) / 2;
        } else if (alineacion == Alineacion::Derecha) {
            x += caja.width() - l.ancho;
        } else if (alineacion == Alineacion::Justificada && !l.ultimaDelParrafo) {
            const auto blancos = l.texto.count(u' ');
            if (blancos > 0 && l.ancho < caja.width()) {
                // A line of 188 in a box of 200 with four blanks gets 3 more points at each. The
                // last line of a paragraph is left as it is, or a few words would be spread over
                // the full width.
                t.espacioPalabras = (caja.width() - l.ancho) / static_cast<double>(blancos);
                ancho = caja.width();
            }
        }
        t.caja = QRectF(x, caja.y() + static_cast<double>(i) * alto, ancho, alto);
        bloque.contenido.textos.append(std::move(t));
    }
    const double usado = static_cast<double>(n) * alto;
    // A text that overflows even at its smallest size reports growth although its box does not
    // grow, so that what stands below moves out of its way.
    if (usado > caja.height() + 0.25 * alto && (objeto.crece() || n > caben(id)))
        return {usado, usado - caja.height(), n, alto};
    // A growing box also counts an overflow of less than a quarter line: three lines of 11 in a
    // box of 31 grow it by 2.
    if (objeto.crece() && usado > caja.height())
        return {usado, usado - caja.height(), n, alto};
    return {caja.height(), 0.0};
}

std::optional<Bloque> Formateador::FormatearSeccion(Seccion& seccion)
{
    // The handler goes first: it may hide the section or its objects and rewrite texts, and all
    // that follows reads that state.
    seccion.EjecutarManejador();
    if (seccion.Oculta())
        return std::nullopt;

    Bloque bloque;
    // A header that repeats also keeps with what follows, so that titles are not parted from their
    // first row.
    bloque.mantenerConSiguiente = seccion.mantenerConSiguiente || seccion.repetirAlContinuar;
    bloque.mantenerConAnterior = seccion.mantenerConAnterior;
    bloque.nuevaPaginaAntes = seccion.nuevaPaginaAntes;
    bloque.nuevaPaginaDespues = seccion.nuevaPaginaDespues;

    std::vector<Objeto*> objetos;
    for (const auto& o : seccion.Objetos()) {
        if (!o->Oculto())
            objetos.push_back(o.get());
    }
    // An object's shift depends on the growth of those above it, so they must be placed before it.
    // Equal tops keep their order in the section.
    std::stable_sort(objetos.begin(), objetos.end(), [](const Objeto* a, const Objeto* b) {
        return a->caja.normalized().top() < b->caja.normalized().top();
    });

    // A grown object: its columns, its foot as designed, and how far what stands below it must
    // move, its own shift included.
    struct Creciente
    {
        double izquierda;
        double derecha;
        double abajoDiseno;
        double desplazamiento;
    };
    QList<Creciente> crecientes;
    QList<Intervalo> intervalos;
    QList<std::pair<ObjetoGrafico*, double>> extensibles;
    double crecimiento = 0.0;
    double abajoReal = seccion.alto;
    // The objects that repeat above a subreport of this section when it continues on a new page.
    Pagina repetidos;
    // Negative while no marked object has been placed.
    double arribaRepetidos = -1.0;
    double abajoRepetidos = -1.0;

    // What each placed object took beyond its design place (dy + growth), for the boxes of rows.
    struct Ubicacion
    {
        double arriba;
        double abajo;
        double alcance;
    };
    QList<Ubicacion> ubicados;
    // Boxes that grow with their row wait until everything within their height is placed.
    struct FilaPendiente
    {
        ObjetoGrafico* grafico;
        QRectF caja;
        double dy;
    };
    QList<FilaPendiente> filas;
    const auto registrarCrecimiento = [&](const QRectF& caja, double dy, double crece) {
        // Objects that did not grow are entered too, since a shift alone can make the box of their
        // row taller.
        ubicados.append({caja.top(), caja.bottom(), dy + crece});
        if (crece > 0.0) {
            // A text designed to end at 22, shifted by 5 and grown by 11, enters 16: an object
            // designed at 30 below it goes to 46.
            crecientes.append({caja.left(), caja.right(), caja.bottom(), dy + crece});
            crecimiento = std::max(crecimiento, dy + crece);
        }
        abajoReal = std::max(abajoReal, caja.bottom() + dy + crece);
    };
    // Places the pending row boxes that end above hasta, inner ones first.
    const auto cerrarFilas = [&](double hasta) {
        for (;;) {
            qsizetype elegida = -1;
            for (qsizetype i = 0; i < filas.size(); ++i) {
                const QRectF& c = filas[i].caja;
                if (c.bottom() > hasta + kEps)
                    continue;
                // The highest foot goes first and, at equal feet, the lowest top. An inner box has
                // thus entered its own growth before the box around it is measured.
                if (elegida < 0 || c.bottom() < filas[elegida].caja.bottom() - kEps ||
                    (std::abs(c.bottom() - filas[elegida].caja.bottom()) <= kEps &&
                     c.top() > filas[elegida].caja.top()))
                    elegida = i;
            }
            if (elegida < 0)
                return;
            const FilaPendiente f = filas.takeAt(elegida);
            double crece = 0.0;
            for (const Ubicacion& u : std::as_const(ubicados)) {
                // Only what lies within the box's designed height counts, whatever its columns. If
                // the box moved by 5 and a text inside moved by 5 and grew by 11, the box grows by
                // 16 - 5 = 11.
                if (u.arriba >= f.caja.top() - kEps && u.abajo <= f.caja.bottom() + kEps)
                    crece = std::max(crece, u.alcance - f.dy);
            }
            const QRectF puesta = f.caja.translated(0, f.dy).adjusted(0, 0, 0, crece);
            if (f.grafico->forma() == ObjetoGrafico::Forma::Linea)
                bloque.contenido.lineas.append({QLineF(puesta.topLeft(), puesta.bottomRight()),
                                                f.grafico->grosor(), f.grafico->Nombre()});
            else
                bloque.contenido.cajas.append({puesta, f.grafico->grosor(), f.grafico->Nombre()});
            registrarCrecimiento(f.caja, f.dy, crece);
        }
    };

    for (Objeto* o : objetos) {
        const QRectF caja = o->caja.normalized();
        // Row boxes that end above this object are placed first, because their growth may push it
        // down.
        cerrarFilas(caja.top());
        double dy = 0.0;
        // The largest shift is taken, not the sum: each one already includes the shift of the
        // object that grew. Positions are compared as designed, before any shift.
        for (const Creciente& c : crecientes) {
            // Only what stands below a grown object, in its columns, moves down.
            if (c.abajoDiseno <= caja.top() + kEps && c.izquierda < caja.right() - kEps &&
                c.derecha > caja.left() + kEps)
                dy = std::max(dy, c.desplazamiento);
        }
        double crece = 0.0;
        const Pagina& c0 = bloque.contenido;
        // These counts mark where the object's own primitives begin, in case it repeats on a
        // continuation page.
        const qsizetype t0 = c0.textos.size(), l0 = c0.lineas.size(), k0 = c0.cajas.size(),
                        b0 = c0.codigos.size();
        if (auto* t = dynamic_cast<ObjetoTexto*>(o)) {
            const Ubicado u = texto(*t, dy, bloque);
            crece = u.crecimiento;
            const double arriba = caja.top() + dy;
            if (t->crece() && u.renglones >= kRenglonesDivisibles) {
                // A long text continues on the next page between two of its lines, leaving at least two
                // on each page.
                for (qsizetype k = 0; k < u.renglones; ++k)
                    intervalos.append({arriba + static_cast<double>(k) * u.renglon,
                                       arriba + static_cast<double>(k + 1) * u.renglon});
                // Six lines get cuts after the second, third and fourth; four lines get one, after
                // the second. Each line has its own interval above, since a single one for the
                // whole text would rule these cuts out.
                for (qsizetype k = 2; k <= u.renglones - 2; ++k)
                    bloque.cortes.append({arriba + static_cast<double>(k) * u.renglon, nullptr});
            } else {
                intervalos.append({arriba, arriba + u.alto});
            }
        } else if (auto* g = dynamic_cast<ObjetoGrafico*>(o)) {
            // Its foot depends on the final height of the block, so it waits until all else is
            // placed. Like the row boxes, it adds no interval: a cut may cross it, and
            // BloqueEnPartes then divides it.
            if (g->hastaElFinal()) {
                extensibles.append({g, dy});
                continue;
            }
            if (g->creceConFila() && !o->RepiteAlContinuar()) {
                filas.append({g, caja, dy});
                continue;
            }
            // The rule takes the box as designed, not the normalized one, or a rule drawn upwards
            // would change its slant.
            if (g->forma() == ObjetoGrafico::Forma::Linea) {
                bloque.contenido.lineas.append(
                    {QLineF(o->caja.topLeft(), o->caja.bottomRight()).translated(0, dy), g->grosor(),
                     o->Nombre()});
            } else {
                bloque.contenido.cajas.append({caja.translated(0, dy), g->grosor(), o->Nombre()});
            }
            // A fixed rule or box does add an interval, so no cut goes through it.
            intervalos.append({caja.top() + dy, caja.bottom() + dy});
        } else if (auto* s = dynamic_cast<ObjetoSubinforme*>(o)) {
            // The subreport is formatted whole at this point, with its handlers, because its
            // height decides where the objects below go.
            const QList<Banda> bandas = EjecutarSubinforme(s->subinforme());
            const double arriba = caja.top() + dy;
            std::shared_ptr<const Repeticion> propios;
            if (arribaRepetidos >= 0.0 && arribaRepetidos < arriba) {
                // The marked objects and the gap below them, up to the table, at most.
                constexpr double kSeparacion = 4.0;
                auto r = std::make_shared<Repeticion>();
                r->contenido.Anexar(repetidos, 0, -arribaRepetidos);
                // Marked objects from 10 to 24 with the table at 26 repeat 16 points, up to the
                // table; with the table at 40 they repeat 18, the 4 of gap included.
                r->alto = std::min(arriba, abajoRepetidos + kSeparacion) - arribaRepetidos;
                propios = r;
            }
            // Bands share what they repeat: one stacked copy for each pair of titles in force.
            std::map<std::pair<const Repeticion*, const Repeticion*>, std::shared_ptr<const Repeticion>>
                pilas;
            const auto pila = [&](const std::shared_ptr<const Repeticion>& arribaR,
                                  const std::shared_ptr<const Repeticion>& abajoR) {
                auto& r = pilas[{arribaR.get(), abajoR.get()}];
                if (!r)
                    r = apilar(arribaR, abajoR, caja.x());
                return r;
            };
            double y = arriba;
            for (qsizetype i = 0; i < bandas.size(); ++i) {
                const Bloque& b = bandas[i].bloque;
                const auto vigente = pila(propios, bandas[i].vigente);
                // No cut between a band and one that keeps with it.
                const bool unida =
                    b.mantenerConAnterior || (i > 0 && bandas[i - 1].bloque.mantenerConSiguiente);
                // Above the first band nothing of the table has been printed yet, so that cut
                // repeats nothing; later ones repeat the titles in force.
                if (!unida)
                    bloque.cortes.append({y, i == 0 ? nullptr : vigente});
                bloque.contenido.Anexar(b.contenido, caja.x(), y);
                // A band is kept together: its own cuts (between two lines of a long text, between the
                // bands of its subreports) stay in reserve, and what lies between two of them is whole.
                double arribaTramo = y;
                for (const PuntoCorte& c : b.cortes) {
                    // c.repetir is measured within the band, so it goes under the titles in force
                    // with the same shift to the right as the band itself.
                    bloque.cortes.append({y + c.y, pila(vigente, c.repetir), true});
                    intervalos.append({arribaTramo, y + c.y});
                    arribaTramo = y + c.y;
                }
                intervalos.append({arribaTramo, y + b.alto});
                y += b.alto;
            }
            // After the last band the table is over, and a page that starts there needs no titles.
            if (bandas.isEmpty() || !bandas.last().bloque.mantenerConSiguiente)
                bloque.cortes.append({y, nullptr});
            const double alto = y - arriba;
            // A subreport shorter than its box leaves the designed height as it is.
            crece = std::max(0.0, alto - caja.height());
        }
        if (o->RepiteAlContinuar()) {
            repetidos.Anexar(agregadosDesde(bloque.contenido, t0, l0, k0, b0), 0, 0);
            const double arribaObjeto = caja.top() + dy;
            arribaRepetidos = arribaRepetidos < 0.0 ? arribaObjeto : std::min(arribaRepetidos, arribaObjeto);
            abajoRepetidos = std::max(abajoRepetidos, caja.bottom() + dy + crece);
        }
        registrarCrecimiento(caja, dy, crece);
    }
    // No object is left to wait for, so all the remaining row boxes are placed.
    cerrarFilas(std::numeric_limits<double>::infinity());
    // The space designed under a grown object is kept: a section of 40 whose text grows by 11
    // takes 51. abajoReal covers objects that reach below the section's foot.
    bloque.alto = std::max(seccion.alto + crecimiento, abajoReal);

    const double estirado = bloque.alto - seccion.alto;
    for (const auto& [g, dy] : extensibles) {
        QRectF caja = g->caja.normalized().translated(0, dy);
        // The top moves with what stands above, while the foot follows the whole block: in a
        // section of 16 that became 27, a rule designed from 0 to 16 ends at 27.
        caja.setBottom(g->caja.normalized().bottom() + estirado);
        if (g->forma() == ObjetoGrafico::Forma::Linea)
            bloque.contenido.lineas.append(
                {QLineF(caja.topLeft(), caja.bottomRight()), g->grosor(), g->Nombre()});
        else
            bloque.contenido.cajas.append({caja, g->grosor(), g->Nombre()});
    }

    // The cuts are put in reserve, not removed, so that a section taller than a page can still be
    // divided.
    if (seccion.mantenerEntera) {
        for (PuntoCorte& c : bloque.cortes)
            c.reserva = true;
    }
    // Only the cuts that no object straddles remain: one sweep over both, in height order, so that a
    // subreport of many bands costs n log n.
    std::stable_sort(bloque.cortes.begin(), bloque.cortes.end(),
                     [](const PuntoCorte& x, const PuntoCorte& y) { return x.y < y.y; });
    std::sort(intervalos.begin(), intervalos.end(),
              [](const Intervalo& x, const Intervalo& y) { return x.arriba < y.arriba; });
    QList<PuntoCorte> cortes;
    qsizetype i = 0;
    double abajoMaximo = -1.0; // of the objects that start above the cut
    for (const PuntoCorte& c : std::as_const(bloque.cortes)) {
        // A cut at the very top or foot would leave an empty piece.
        if (c.y <= kEps || c.y >= bloque.alto - kEps)
            continue;
        // Of two cuts at one height (around a band of no height), the later one says what is in force;
        // the cut is in reserve only when both are.
        if (!cortes.isEmpty() && std::abs(cortes.last().y - c.y) <= kEps) {
            const bool reserva = cortes.last().reserva && c.reserva;
            cortes.last() = c;
            cortes.last().reserva = reserva;
            continue;
        }
        // With intervals 0 to 20 and 12 to 30, a cut at 12 falls inside the first and one at 20
        // inside the second; one at 30 stays. Both lists are in height order, so i does not go
        // back.
        while (i < intervalos.size() && intervalos[i].arriba < c.y - kEps)
            abajoMaximo = std::max(abajoMaximo, intervalos[i++].abajo);
        if (abajoMaximo <= c.y + kEps)
            cortes.append(c);
    }
    bloque.cortes = cortes;
    // This comes after the filter, because a dropped cut must not bound a part.
    anotarPartes(bloque);
    return bloque;
}

QList<Formateador::Banda> Formateador::EjecutarSubinforme(Informe& subinforme)
{
    // The repeated headers in force, outermost first: the report header's (level -1), then each group's.
    struct Vigente
    {
        int nivel;
        std::shared_ptr<const Repeticion> bloque;
    };
    std::vector<Vigente> vigentes;
    std::shared_ptr<const Repeticion> actual;
    // The stack is built anew instead of altered, since earlier bands still share the old one.
    const auto rehacer = [&] {
        actual.reset();
        for (const Vigente& v : vigentes)
            actual = apilar(actual, v.bloque, 0);
    };
    const auto cerrarDesde = [&](int nivel) {
        const auto n = vigentes.size();
        // Closing a level also closes those within it: at level 1, the titles of the report and of
        // group 0 stay.
        std::erase_if(vigentes, [nivel](const Vigente& v) { return v.nivel >= nivel; });
        if (vigentes.size() != n)
            rehacer();
    };
    const auto& grupos = subinforme.Grupos();
    const auto nivelDe = [&grupos](const Seccion& s) {
        for (std::size_t k = 0; k < grupos.size(); ++k) {
            if (grupos[k]->encabezado == &s || grupos[k]->pie == &s)
                return static_cast<int>(k);
        }
        return -1;
    };

    QList<Banda> bandas;
    RecorrerInforme(subinforme, [&](Seccion& s) {
        std::optional<Bloque> b = FormatearSeccion(s);
        // Done before the band is added, so that a report footer falling on a new page does not
        // get the table's titles above it.
        if (s.Tipo() == TipoSeccion::PieInforme)
            cerrarDesde(-1);
        if (b)
            bandas.append({*b, actual});
        switch (s.Tipo()) {
        case TipoSeccion::EncabezadoInforme:
        case TipoSeccion::EncabezadoGrupo: {
            const int nivel = s.Tipo() == TipoSeccion::EncabezadoInforme ? -1 : nivelDe(s);
            // A group header ends the previous one of its level and those inside it, even when
            // this one is hidden. Report headers do not end each other: several may repeat, one
            // under another.
            if (nivel >= 0)
                cerrarDesde(nivel);
            if (b && s.repetirAlContinuar) {
                auto r = std::make_shared<Repeticion>();
                r->contenido = b->contenido;
                r->alto = b->alto;
                vigentes.push_back({nivel, std::move(r)});
                rehacer();
            }
            break;
        }
        case TipoSeccion::PieGrupo:
            // Closed after the footer's band was added, so a footer that moves to a new page still
            // has its group's titles above it.
            cerrarDesde(nivelDe(s));
            break;
        default:
            break;
        }
    });
    return bandas;
}

// Calls porSeccion once for each section instance in printing order, with the current row already
// set. The callback formats the section, so this order is also the order in which handlers run.
void RecorrerInforme(Informe& informe, const std::function<void(Seccion&)>& porSeccion,
                     const std::function<void()>& alTerminarEncabezados)
{
    informe.CargarFilas();
    for (Seccion* s : informe.EncabezadosInforme())
        porSeccion(*s);
    if (alTerminarEncabezados)
        alTerminarEncabezados();

    const auto& grupos = informe.Grupos();
    const int n = informe.CantidadFilas();
    QVariantList anteriores;
    for (int i = 0; i < n; ++i) {
        informe.IrAFila(i);
        QVariantList claves;
        for (const auto& g : grupos)
            claves.append(g->clave(informe.FilaActual()));
        // The outermost group whose key changed; it and all those inside it close and open again.
        // From (A, X) to (A, Y) only the inner one does; from (A, X) to (B, X) both do, though the
        // inner key is equal. The first row opens them all.
        size_t cambio = 0;
        if (i > 0) {
            cambio = grupos.size();
            for (size_t k = 0; k < grupos.size(); ++k) {
                if (claves[static_cast<qsizetype>(k)] != anteriores[static_cast<qsizetype>(k)]) {
                    cambio = k;
                    break;
                }
            }
            if (cambio < grupos.size()) {
                // Footers belong to the rows just ended, so they read the last of them; the new
                // row is set again before its headers.
                informe.IrAFila(i - 1);
                // Inner groups close before outer ones. The test decrements k, which is unsigned,
                // so the loop also ends properly when cambio is 0.
                for (size_t k = grupos.size(); k-- > cambio;)
                    porSeccion(*grupos[k]->pie);
                informe.IrAFila(i);
            }
        }
        for (size_t k = cambio; k < grupos.size(); ++k)
            porSeccion(*grupos[k]->encabezado);
        for (Seccion* s : informe.Detalles())
            porSeccion(*s);
        anteriores = claves;
    }
    // Without rows no group was opened, so none is closed.
    if (n > 0) {
        informe.IrAFila(n - 1);
        for (size_t k = grupos.size(); k-- > 0;)
            porSeccion(*grupos[k]->pie);
    }
    for (Seccion* s : informe.PiesInforme())
        porSeccion(*s);
}

} // namespace Reporte

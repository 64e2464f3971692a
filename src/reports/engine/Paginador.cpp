#include "reports/engine/Paginador.h"

#include <algorithm>

namespace Reporte {
namespace {

constexpr double kEps = 0.001;

} // namespace

Paginador::Paginador(Diseno& diseno, Documento& documento, Formateador& formateador)
    : diseno_(diseno), documento_(documento), formateador_(formateador), papel_(diseno.TamanoPapel())
{
}

void Paginador::Ejecutar()
{
    RecorrerInforme(
        diseno_,
        [this](Seccion& s) {
            if (auto b = formateador_.FormatearSeccion(s))
                colocar(std::move(*b));
        },
        [this] {
            if (!abierta_)
                iniciarPagina();
            if (!encabezado_)
                colocarEncabezado();
        });
    if (!abierta_)
        iniciarPagina();
    terminarPagina();
}

void Paginador::iniciarPagina()
{
    pagina_ = Pagina();
    y_ = diseno_.margenes.top();
    abierta_ = true;
    encabezado_ = false;
    colocados_.clear();
    const Seccion* pie = diseno_.piePagina();
    const double reserva = pie && !pie->Oculta() ? pie->alto : 0.0;
    limite_ = papel_.height() - diseno_.margenes.bottom() - reserva;
    // The first page's header goes below the report headers; the other pages begin with it.
    if (!documento_.paginas.isEmpty())
        colocarEncabezado();
}

void Paginador::colocarEncabezado()
{
    encabezado_ = true;
    Seccion* encabezado = diseno_.encabezadoPagina();
    if (!encabezado || (documento_.paginas.isEmpty() && diseno_.EncabezadoSoloContinuacion()))
        return;
    if (auto b = formateador_.FormatearSeccion(*encabezado)) {
        pagina_.Anexar(b->contenido, diseno_.margenes.left(), y_);
        y_ += b->alto;
        pagina_.altoEncabezado = b->alto;
    }
}

void Paginador::terminarPagina()
{
    if (!encabezado_)
        colocarEncabezado();
    if (Seccion* pie = diseno_.piePagina()) {
        if (auto b = formateador_.FormatearSeccion(*pie)) {
            const double arriba = papel_.height() - diseno_.margenes.bottom() - b->alto;
            pagina_.Anexar(b->contenido, diseno_.margenes.left(), arriba);
            pagina_.altoPie = b->alto;
        }
    }
    documento_.paginas.append(std::move(pagina_));
    pagina_ = Pagina();
    abierta_ = false;
    colocados_.clear();
}

void Paginador::poner(const Bloque& bloque)
{
    colocados_.append({bloque, y_, pagina_.textos.size(), pagina_.lineas.size(), pagina_.cajas.size(),
                       pagina_.codigos.size()});
    pagina_.Anexar(bloque.contenido, diseno_.margenes.left(), y_);
    y_ += bloque.alto;
}

void Paginador::quitarDesde(qsizetype indice)
{
    const Colocado& c = colocados_[indice];
    pagina_.textos.resize(c.textos);
    pagina_.lineas.resize(c.lineas);
    pagina_.cajas.resize(c.cajas);
    pagina_.codigos.resize(c.codigos);
    y_ = c.y;
    colocados_.resize(indice);
}

QList<Bloque> Paginador::retirarMantenidos()
{
    QList<Bloque> retirados;
    while (colocados_.size() > 1 && colocados_.last().bloque.mantenerConSiguiente) {
        retirados.prepend(colocados_.last().bloque);
        quitarDesde(colocados_.size() - 1);
    }
    return retirados;
}

void Paginador::continuar(const PuntoCorte& corte)
{
    terminarPagina();
    iniciarPagina();
    if (corte.repetir) {
        Bloque titulos;
        titulos.contenido = corte.repetir->contenido;
        titulos.alto = corte.repetir->alto;
        titulos.mantenerConSiguiente = true;
        poner(titulos);
    }
}

// Makes room for a block that keeps with what precedes it: the last band of the page's last block (its
// last cut), or else that whole block with what keeps with it, goes to a new page. False when nothing
// can go without leaving the page empty.
bool Paginador::arrastrarAnterior()
{
    if (colocados_.isEmpty())
        return false;
    const Colocado ultimo = colocados_.last();
    // The last cut with some text below it: a cut above an empty footer moves nothing worth keeping.
    double ultimoTexto = -1.0;
    for (const TextoPagina& t : ultimo.bloque.contenido.textos)
        ultimoTexto = std::max(ultimoTexto, t.caja.top());
    std::optional<PuntoCorte> corte;
    for (const PuntoCorte& c : ultimo.bloque.cortes) {
        if (!c.reserva && c.y > kEps && c.y <= ultimoTexto + kEps && (!corte || c.y > corte->y))
            corte = c;
    }
    if (corte) {
        quitarDesde(colocados_.size() - 1);
        BloqueEnPartes partes(ultimo.bloque);
        poner(partes.Tomar(corte->y));
        continuar(*corte);
        poner(partes.Resto());
        return true;
    }
    qsizetype desde = colocados_.size() - 1;
    while (desde > 0 && colocados_[desde - 1].bloque.mantenerConSiguiente)
        --desde;
    if (desde == 0)
        return false;
    QList<Bloque> movidos;
    for (qsizetype k = desde; k < colocados_.size(); ++k)
        movidos.append(colocados_[k].bloque);
    quitarDesde(desde);
    terminarPagina();
    iniciarPagina();
    for (const Bloque& b : movidos)
        poner(b);
    return true;
}

// Whether the page's body holds nothing but what keeps with the next block (a group's band, the titles
// of a table that continues) and sections of no height: what does not fit below them fits on no page.
bool Paginador::soloAcompanantes() const
{
    return std::ranges::all_of(
        colocados_, [](const Colocado& c) { return c.bloque.mantenerConSiguiente || c.bloque.alto <= kEps; });
}

// The body a page begun now offers: from below its page header (as high as the current page's, or as
// designed while the first page has none of its own) to the footer's reserved height.
double Paginador::cuerpoNuevo() const
{
    const Seccion* encabezado = diseno_.encabezadoPagina();
    double alto = 0.0;
    if (encabezado && !encabezado->Oculta())
        alto = documento_.paginas.isEmpty() && (!encabezado_ || diseno_.EncabezadoSoloContinuacion())
                   ? encabezado->alto
                   : pagina_.altoEncabezado;
    return limite_ - diseno_.margenes.top() - alto;
}

// The lowest cut that leaves a piece of at most disponible; one inside a part kept together only when that
// part is taller than a page's body, or when no other serves and the block stands at the top of the page.
std::optional<PuntoCorte> Paginador::mejorCorte(const Bloque& bloque, double disponible) const
{
    const double cuerpo = cuerpoNuevo();
    const auto buscar = [&](bool reservas) {
        std::optional<PuntoCorte> mejor;
        for (const PuntoCorte& c : bloque.cortes) {
            if ((reservas || c.Sirve(cuerpo)) && c.y <= disponible + kEps && c.y > kEps &&
                (!mejor || c.y > mejor->y))
                mejor = c;
        }
        return mejor;
    };
    if (auto corte = buscar(false))
        return corte;
    return soloAcompanantes() ? buscar(true) : std::nullopt;
}

void Paginador::colocar(Bloque bloque)
{
    if (!abierta_)
        iniciarPagina();
    if (saltoPendiente_) {
        saltoPendiente_ = false;
        if (!colocados_.isEmpty()) {
            terminarPagina();
            iniciarPagina();
        }
    }
    if (bloque.nuevaPaginaAntes && !colocados_.isEmpty()) {
        terminarPagina();
        iniciarPagina();
    }
    const bool despues = bloque.nuevaPaginaDespues;
    bool yaRetirados = false;
    bool arrastrado = false;
    for (;;) {
        const double disponible = limite_ - y_;
        if (bloque.alto <= disponible + kEps) {
            poner(bloque);
            break;
        }
        // The first page's header stands below the report headers that fit, above the one that does not.
        if (!encabezado_) {
            colocarEncabezado();
            continue;
        }
        if (auto corte = mejorCorte(bloque, disponible)) {
            // Page after page, a piece from the top of what remains, until the rest fits or has no cut;
            // each new page begins with the titles in force at the cut.
            BloqueEnPartes partes(std::move(bloque));
            do {
                poner(partes.Tomar(corte->y));
                continuar(*corte);
                if (partes.AltoRestante() <= limite_ - y_ + kEps)
                    break;
                corte = partes.Corte(limite_ - y_, cuerpoNuevo(), false);
                if (!corte)
                    corte = partes.Corte(limite_ - y_, 0.0, true); // the page holds only the titles
            } while (corte);
            bloque = partes.Resto();
            continue;
        }
        if (bloque.mantenerConAnterior && !arrastrado) {
            arrastrado = true;
            if (arrastrarAnterior())
                continue;
        }
        if (!colocados_.isEmpty()) {
            const QList<Bloque> retirados = yaRetirados ? QList<Bloque>() : retirarMantenidos();
            yaRetirados = true;
            terminarPagina();
            iniciarPagina();
            for (const Bloque& r : retirados)
                poner(r);
            continue;
        }
        // Taller than an empty page and with no place to split: it runs past the footer.
        poner(bloque);
        break;
    }
    if (despues)
        saltoPendiente_ = true;
}

} // namespace Reporte

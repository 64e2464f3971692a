// Pagination of a 2,000-row form with the full frame (page footer and barcode), then its PDF output; and
// pagination of a form whose rows all come in one subreport, at 60 and 600 pages: it must grow linearly.
#include "reports/designs/Formulario.h"
#include "reports/engine/Salida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

constexpr int kFilas = 2000;

// A flat list with groups, to weigh the ordinary path: page header, group header and a detail of
// five fields and a rule for each row.
class ListadoLargo : public Formulario
{
public:
    ListadoLargo() : Formulario(u"ListadoLargo"_s, TipoMarco::Completo)
    {
        Filas filas({u"ID"_s, u"DESIGNACION"_s, u"MARCA"_s, u"ANIO"_s, u"VALOR"_s, u"GRUPO"_s});
        for (int i = 0; i < kFilas; ++i) {
            // The values follow the order of the columns named above. i / 50 gives 50 consecutive
            // rows the same group, so 2000 rows make 40 groups, numbered 0 to 39.
            filas.Agregar({i + 1, u"EQUIPO VIAL NÚMERO %1 CON DESCRIPCIÓN"_s.arg(i + 1),
                           u"MARCA %1"_s.arg(i % 37), 1990 + i % 30, 1000.0 + i * 17.25, i / 50});
        }
        EstablecerOrigenDatos(filas);
        const double ancho = AnchoUtil();
        auto& cabecera = EncabezadoPagina(50);
        AgregarEncabezadoAutoridad(cabecera);
        cabecera.Texto(u"Titulo"_s, {0, 20, ancho, 18}, u"Equipos de la Empresa"_s,
                       Estilo{}.Puntos(13).Negrita().Centrado());
        // The rows already come sorted by GRUPO, so each value forms one unbroken run of 50 rows.
        auto& grupo = AgregarGrupo(u"GRUPO"_s, 18, 6);
        grupo.encabezado->Formula(
            u"Grupo"_s, {0, 4, 200, 12},
            [](const Fila& f) { return QString(u"Grupo "_s + f.Texto(u"GRUPO"_s)); }, Estilo{}.Negrita());
        // The fields are placed by hand from left to right, and Valor takes what is left from 436
        // to the usable width. The boxes are 12 high and the rule lies at 12.5, inside the
        // section's 13.
        auto& d = Detalle(13);
        d.Campo(u"Id"_s, {0, 0, 40, 12}, u"ID"_s).EstablecerEstilo(Estilo{}.ADerecha());
        d.Campo(u"Designacion"_s, {48, 0, 250, 12}, u"DESIGNACION"_s);
        d.Campo(u"Marca"_s, {300, 0, 90, 12}, u"MARCA"_s);
        d.Campo(u"Anio"_s, {392, 0, 40, 12}, u"ANIO"_s);
        d.Campo(u"Valor"_s, {436, 0, ancho - 436, 12}, u"VALOR"_s, Estilo{}.ADerecha())
            .ConFormato([](const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); });
        d.Linea(u"Regla"_s, {0, 12.5}, {ancho, 12.5}, 0.2);
    }
};

// One detail section holding a subreport of n rows: the subreport comes back as one block that the
// pagination splits page after page.
class SubinformeLargo : public Formulario
{
public:
    explicit SubinformeLargo(int n) : Formulario(u"SubinformeLargo"_s, TipoMarco::Completo)
    {
        const double ancho = AnchoUtil();
        auto& cabecera = EncabezadoPagina(40);
        AgregarEncabezadoAutoridad(cabecera);
        // The section and the subreport are declared only 4 high, while the rows inside take 14
        // each: 3100 rows need 43400, far beyond one page. That forces the split this form is
        // meant to measure.
        Informe& sub = Detalle(4).Subinforme(u"Filas"_s, {0, 0, ancho, 4});
        Filas filas({u"ID"_s, u"TEXTO"_s});
        for (int i = 0; i < n; ++i)
            filas.Agregar({i + 1, u"REFERENCIA COMERCIAL NÚMERO %1"_s.arg(i + 1)});
        sub.EstablecerOrigenDatos(filas);
        auto& d = sub.Detalle(14);
        d.Campo(u"Id"_s, {0, 0, 40, 12}, u"ID"_s);
        d.Campo(u"Texto"_s, {48, 0, 300, 12}, u"TEXTO"_s);
        d.Linea(u"Regla"_s, {0, 13}, {ancho, 13}, 0.2);
    }
};

// Milliseconds to paginate a subreport of n rows, and its pages.
std::pair<double, int> paginarSubinforme(int n)
{
    // Built before the clock starts, so that filling the n rows is not counted; a new design each
    // call keeps one measurement from reusing another's pages.
    SubinformeLargo diseno(n);
    QElapsedTimer reloj;
    reloj.start();
    const int paginas = diseno.Paginar().CantidadPaginas();
    return {reloj.nsecsElapsed() / 1e6, paginas};
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QElapsedTimer reloj;

    // The design, its number and its code are all ready before the clock starts, which leaves only
    // the pagination in the first figure.
    ListadoLargo diseno;
    diseno.numero = 1;
    diseno.EstablecerCodigo(u"*QERN2026-000123*"_s);
    reloj.start();
    const Documento& doc = diseno.Paginar();
    const double ms = reloj.nsecsElapsed() / 1e6;
    const int paginas = doc.CantidadPaginas();
    // ms / 1000 turns the time into seconds: 50 pages in 100 ms would print 500 pages/s.
    std::printf("paginación: %d filas, %d páginas en %.1f ms (%.0f páginas/s; objetivo < 200 ms)\n", kFilas,
                paginas, ms, paginas / (ms / 1000.0));

    QTemporaryDir carpeta;
    // Restarted after the temporary folder exists, so the second figure holds neither the
    // pagination nor the folder's creation.
    reloj.restart();
    EscribirPdf(doc, carpeta.filePath(u"listado.pdf"_s));
    const double s = reloj.nsecsElapsed() / 1e9;
    std::printf("PDF: %d páginas en %.2f s (%.0f páginas/s; objetivo > 50)\n", paginas, s, paginas / s);

    // About 52 rows a page: 60 and 600 pages.
    const auto [ms1, paginas1] = paginarSubinforme(3100);
    // Ten times the rows of the call before. Linear growth gives a ratio near 10, and the aim of
    // 12 leaves a fifth of slack; quadratic growth would come out near 100.
    const auto [ms10, paginas10] = paginarSubinforme(31000);
    std::printf("subinforme: %d páginas en %.1f ms, %d páginas en %.1f ms; 10x datos = %.1fx tiempo "
                "(objetivo <= 12x)\n",
                paginas1, ms1, paginas10, ms10, ms10 / ms1);
    // The aims are only printed: a slow run still ends with 0.
    return 0;
}

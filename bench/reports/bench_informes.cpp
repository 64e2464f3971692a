// Pagination of a 2,000-row form with the full frame (page footer and barcode), then its PDF output.
#include "reports/designs/Formulario.h"
#include "reports/engine/Salida.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

constexpr int kFilas = 2000;

class ListadoLargo : public Formulario
{
public:
    ListadoLargo() : Formulario(u"ListadoLargo"_s, TipoMarco::Completo)
    {
        Filas filas({u"ID"_s, u"DESIGNACION"_s, u"MARCA"_s, u"ANIO"_s, u"VALOR"_s, u"GRUPO"_s});
        for (int i = 0; i < kFilas; ++i) {
            filas.Agregar({i + 1, u"EQUIPO VIAL NÚMERO %1 CON DESCRIPCIÓN"_s.arg(i + 1),
                           u"MARCA %1"_s.arg(i % 37), 1990 + i % 30, 1000.0 + i * 17.25, i / 50});
        }
        EstablecerOrigenDatos(filas);
        const double ancho = AnchoUtil();
        auto& cabecera = EncabezadoPagina(50);
        AgregarEncabezadoAutoridad(cabecera);
        cabecera.Texto(u"Titulo"_s, {0, 20, ancho, 18}, u"Equipos de la Empresa"_s,
                       Estilo{}.Puntos(13).Negrita().Centrado());
        cabecera.AlFormatear([this] { EscribirEncabezadoAutoridad(); });
        auto& grupo = AgregarGrupo(u"GRUPO"_s, 18, 6);
        grupo.encabezado->Formula(
            u"Grupo"_s, {0, 4, 200, 12},
            [](const Fila& f) { return QString(u"Grupo "_s + f.Texto(u"GRUPO"_s)); }, Estilo{}.Negrita());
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

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QElapsedTimer reloj;

    ListadoLargo diseno;
    diseno.numero = 1;
    diseno.EstablecerCodigo(u"*QERN2026-000123*"_s);
    reloj.start();
    const Documento& doc = diseno.Paginar();
    const double ms = reloj.nsecsElapsed() / 1e6;
    const int paginas = doc.CantidadPaginas();
    std::printf("paginación: %d filas, %d páginas en %.1f ms (%.0f páginas/s; objetivo < 200 ms)\n", kFilas,
                paginas, ms, paginas / (ms / 1000.0));

    QTemporaryDir carpeta;
    reloj.restart();
    EscribirPdf(doc, carpeta.filePath(u"listado.pdf"_s));
    const double s = reloj.nsecsElapsed() / 1e9;
    std::printf("PDF: %d páginas en %.2f s (%.0f páginas/s; objetivo > 50)\n", paginas, s, paginas / s);
    return 0;
}

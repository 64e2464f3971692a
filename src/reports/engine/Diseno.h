#pragma once

// The report engine of the printed forms.
//
// WRITING A DESIGN
// A design is a class named as the form (CRForm3...) in src/reports/designs/<Name>.h/.cpp, deriving from
// Formulario (the frame: folio, control code, version, draft mark; reports/designs/Formulario.h) with a
// public default constructor, registered by one line at the end of its .cpp (Catalogo.h) with its form key.
// The constructor declares the layout and what the design reads of a preview request (Recibe); handlers
// hold the form's logic.
//
//     CRForm3::CRForm3() : Formulario(u"CRForm3"_s, TipoMarco::Completo)
//     {
//         Parametro(u"Empresa"_s, TipoParametro::Numero);                       // parameter field 1
//         Recibe(Dato::Empresa);                                               // the preview fills it
//         Consulta(u"SELECT NOMBRE, CUIT FROM EMPRESAS WHERE CODIGO = :Empresa"_s); // bound by name
//         const double ancho = AnchoUtil();                                      // paper less margins
//
//         auto& cabecera = EncabezadoPagina(60);                                 // PageHeaderSection1
//         AgregarEncabezadoAutoridad(cabecera);                                  // frame helper
//         cabecera.Texto(u"Titulo"_s, {0, 20, ancho, 18}, u"Referencias de la Empresa"_s,
//                        Estilo{}.Puntos(13).Negrita().Centrado());
//         cabecera.Texto(QString::fromUtf16(ObjetosMarco::kFechaPresentacion), {ancho - 90, 44, 90, 12}, {});
//         cabecera.AlFormatear(this, &CRForm3::PageHeaderSection1_Format);
//
//         auto& fila = Detalle(16);                                              // DetailSection1
//         fila.Campo(u"Nombre"_s, {0, 2, 300, 12}, u"NOMBRE"_s).Crece();       // grows downwards
//         fila.Formula(u"Cuit"_s, {310, 2, 90, 12},
//                      [](const Fila& f) { return QString(f.Texto(u"CUIT"_s).left(2) + u'-' ...); });
//         fila.Linea(u"Regla"_s, {0, 0}, {0, 16}).HastaElFinal();               // follows the row's growth
//
//         Informe& refs = Detalle(20).Subinforme(u"Referencias"_s, {0, 0, ancho, 20});
//         refs.Parametro(u"Empresa"_s, TipoParametro::Numero); // no value of its own: the main report's
//         refs.Consulta(u"SELECT NOMBRE FROM REFERENCIAS ... WHERE EMPRESA = :Empresa"_s);
//         refs.Detalle(12).Campo(u"Ref"_s, {0, 0, 200, 12}, u"NOMBRE"_s);    // Referencias_DetailSection1
//     }
//     void CRForm3::PageHeaderSection1_Format() { EscribirEncabezadoAutoridad(); }
//     REGISTRAR_DISENO(CRForm3, u"CRForm3"_s, {u"3"_s, u"Referencias de la Empresa..."_s,
//     {u"Referencias"_s}});
//
// Layout: sections print in this order: report headers (first page only, above the page header), page
// header, for each row its group headers (AgregarGrupo, on a column or a key function), detail sections
// and group footers, then report footers; the page footer (built by the frame) closes every page. Section
// names are the kind and its count ("DetailSection2", "GroupFooterSection1") unless given; a subreport's
// sections carry its name first. Positions are points from the section's top-left corner (mm()
// converts millimetres); object names are unique within their report.
//
// Objects: Texto (fixed, the design may rewrite it), Campo (a column of the current row), Formula (a
// function of the row; it must return a QString, not a QStringBuilder), Linea and Caja (graphics),
// Subinforme. Campo(...).ConFormato(f) turns values into text (use Formato for numbers and dates); null
// prints as the empty text. A text keeps to its box (extra lines are dropped) unless it Crece(); what
// stands below a grown object, in its columns, moves down with it. Estilo picks Liberation Serif or Sans,
// size, weight, alignment (Justificado for statements). A text whose font is kFuenteCode39 prints its
// value as a Code 39 barcode (the frame's control code does).
//
// Data: Consulta(sql) reads the design's own read-only connection (conexion(), on the database of the
// logon, EstablecerBaseDatos); ":Name" placeholders take the parameter fields of that name (a subreport
// parameter without a value of its own takes its main report's); Consulta(sql, values) binds '?' in
// order; EstablecerOrigenDatos(Filas) hands rows instead. A report without data prints its details once.
//
// Handlers (AlFormatear, one per section, named by the form as "<Section>_Format") run exactly once per
// formatted section instance, in page order, before the instance is laid out; the engine never runs
// one again to measure. They read the current row (Valor, TextoDe, Campo(n).Valor()), write texts
// (Texto(n).EstablecerTexto), hide and show sections and objects (SeccionPorNombre(n).Ocultar(),
// Texto(n).Ocultar(), Grafico(n).Ocultar(); the state lasts until changed) and may query conexion(). A
// section hidden by its own handler drops that instance. An instance that moves to the next page has
// been formatted before the footer of the page it left. AlCargarFilas(f) runs once a report's rows are
// loaded, before any of its sections is formatted: f sees every row and may move and resize objects
// (caja), so that a layout follows what it prints.
//
// Output: Paginar() formats the whole form once into a Documento, the page model (Pagina.h): plain data
// that tests read (Pagina::TextosDe, Muestra, dump() for golden texts) and that Documento::paintPage
// paints for the preview (VisorInforme), printers and PDF files (Salida.h: Imprimir, EscribirPdf, with a
// RangoPaginas). Page headers are formatted when their page begins; the page footer's height is kept free
// on every page whose footer is not hidden when the page begins, and the footer is formatted when its
// page is full. A section instance is split only between the bands of its subreports and between two
// lines of a long growing text. A band of a subreport, and a section kept whole (mantenerEntera), moves
// to the next page whole; one taller than a page's body is split all the same, in those places within
// it and starting where it stands, so that nothing is lost, nothing runs into the footer and no page is
// left blank for it. A group header is never left alone at the foot of a page.
//
// Continuation pages: a subreport that continues on a new page prints there again its headers marked
// repetirAlContinuar (the table's column titles, the group's band), below the objects of its section
// marked RepetirAlContinuar() (the band above the table); Piezas::TituloTabla and Piezas::Banda mark
// them. A section with mantenerConAnterior (Piezas::BloqueFirma) never starts a page alone: the last
// band before it moves along. EncabezadoContinuacion is a page header for the pages after the first.

#include "reports/engine/Informe.h"
#include "reports/engine/Pagina.h"

#include <QMarginsF>
#include <memory>
#include <optional>

namespace Reporte {

class Diseno : public Informe
{
public:
    explicit Diseno(QString nombre);
    ~Diseno() override;

    // The page header and the page footer: one of each (PageHeaderSection1, PageFooterSection1).
    Seccion& EncabezadoPagina(double alto);
    Seccion& PiePagina(double alto);
    // A page header for the pages after the first, whose report header already says the same (the
    // form's title and the company): the first page goes without it.
    Seccion& EncabezadoContinuacion(double alto);
    bool EncabezadoSoloContinuacion() const { return soloContinuacion_; }
    Seccion* encabezadoPagina() const { return encabezadoPagina_; }
    Seccion* piePagina() const { return piePagina_; }

    // Paper (PaperSize) and orientation (PaperOrientation). Margins in points.
    void EstablecerPapel(QPageSize::PageSizeId papel) { papel_ = papel; }
    void EstablecerOrientacion(QPageLayout::Orientation orientacion) { orientacion_ = orientacion; }
    QPageSize::PageSizeId Papel() const { return papel_; }
    QPageLayout::Orientation Orientacion() const { return orientacion_; }
    QMarginsF margenes{mm(12), mm(10), mm(12), mm(10)};
    QSizeF TamanoPapel() const; // points, in the current orientation
    double AnchoUtil() const;   // paper width less the side margins

    // The logon: the database every report of the design reads (default Rutas::RutaBaseDatos()). There is
    // no password: the database file has none.
    void EstablecerBaseDatos(const QString& ruta) { rutaBaseDatos_ = ruta; }
    const QString& BaseDatos() const { return rutaBaseDatos_; }
    Conexion& conexionDiseno();

    // Formats the whole form once, running the handlers; later calls return the same pages.
    const Documento& Paginar();
    bool Paginado() const { return documento_.has_value(); }

private:
    Seccion* encabezadoPagina_ = nullptr;
    Seccion* piePagina_ = nullptr;
    bool soloContinuacion_ = false;
    QPageSize::PageSizeId papel_ = QPageSize::A4;
    QPageLayout::Orientation orientacion_ = QPageLayout::Portrait;
    QString rutaBaseDatos_;
    std::unique_ptr<Conexion> conexion_;
    std::optional<Documento> documento_;
};

} // namespace Reporte

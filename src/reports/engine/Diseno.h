#pragma once

// The report engine of the printed forms.
//
// A design is a class that derives from Diseno (through Formulario, the frame every form shares) and
// declares its layout in its constructor: sections in printing order, the named objects of each section,
// its data and parameter fields, its subreports, and a Format handler per section where the form has
// logic. Positions are points from the section's top-left corner (mm() converts millimetres); the usable
// width is AnchoUtil().
//
//     CRForm3::CRForm3() : Formulario(u"CRForm3"_s, TipoMarco::Completo)
//     {
//         Parametro(u"Empresa"_s, Reporte::TipoParametro::Numero);
//         Consulta(u"SELECT NOMBRE, CUIT FROM EMPRESAS WHERE CODIGO = :Empresa"_s);
//
//         auto& cabecera = EncabezadoPagina(60);
//         AgregarEncabezadoAutoridad(cabecera);           // frame: the authority heading
//         cabecera.Texto(u"Titulo"_s, {0, 24, AnchoUtil(), 16}, u"Referencias de la Empresa"_s,
//                        Estilo{}.Puntos(12).Negrita().Centrado());
//         cabecera.AlFormatear(this, &CRForm3::PageHeaderSection1_Format);
//
//         auto& d = Detalle(14);                            // DetailSection1
//         d.Campo(u"Nombre"_s, {0, 0, 300, 12}, u"NOMBRE"_s);
//         d.Campo(u"Cuit"_s, {310, 0, 100, 12}, u"CUIT"_s).ConFormato(...);
//
//         auto& refs = Detalle(20).Subinforme(u"Referencias"_s, {0, 0, AnchoUtil(), 20});
//         refs.Parametro(u"Empresa"_s, Reporte::TipoParametro::Numero);  // takes the main report's value
//         refs.Consulta(u"SELECT ... WHERE EMPRESA = :Empresa"_s);
//         refs.Detalle(12).Campo(u"Ref"_s, {0, 0, 200, 12}, u"NOMBRE"_s);  // "Referencias_DetailSection1"
//     }
//
// Handlers read the current row (Valor, TextoDe, Campo(n).Valor()), write texts (Texto(n).EstablecerTexto),
// hide sections and objects (SeccionPorNombre(n).Ocultar(), Texto(n).Ocultar(), Grafico(n).Ocultar()) and
// may query conexion(), the design's own read-only connection. A handler runs exactly once per formatted
// section instance, in page order: the engine lays each instance out once and never re-runs a handler to
// measure. Note that an instance that moves to the next page has been formatted before the footer of the
// page it left.
//
// Paginar() formats the whole form once into a Documento (the page model); printing, PDF files and the
// preview then paint a range of its pages (Salida.h, VisorInforme.h). Page headers are formatted when
// their page begins; the page footer's height is kept free on every page whose footer is not hidden when
// the page begins, and the footer is formatted when its page is full, so it sees the page's whole body.
// A section instance is never split, except between the bands of its subreports; keep sections shorter
// than a page (long texts: one row or section per paragraph).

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
    QPageSize::PageSizeId papel_ = QPageSize::A4;
    QPageLayout::Orientation orientacion_ = QPageLayout::Portrait;
    QString rutaBaseDatos_;
    std::unique_ptr<Conexion> conexion_;
    std::optional<Documento> documento_;
};

} // namespace Reporte

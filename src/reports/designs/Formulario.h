#pragma once

#include "common/registros/CLSLicitacion.h"
#include "reports/engine/Diseno.h"

#include <QString>

// The frame every printed form shares: the running page number (folio) that the page footer prints and
// hands from form to form, the presentation's control code as a Code 39 barcode, the version text, the
// draft mark, and the switches with which the preview hides what only a printed presentation carries.
//
// A design derives from Formulario, names its frame kind, and lays out its own sections (Diseno.h). The
// frame builds the page footer (PageFooterSection1) with its objects; a design may add objects to it
// (PieDelMarco()) and may override PageFooterSection1_Format to order the footer's steps its own way.

// The frame's objects, by role.
namespace ObjetosMarco {
inline constexpr char16_t kNumeroPagina[] = u"NumeroPagina";
inline constexpr char16_t kEtiquetaFolio[] = u"EtiquetaFolio";
inline constexpr char16_t kGraficoFolio[] = u"GraficoFolio";
inline constexpr char16_t kMarcaBorrador[] = u"MarcaBorrador";
inline constexpr char16_t kCodigoControl[] = u"CodigoControl";
inline constexpr char16_t kVersion[] = u"Version";
// Placed by the designs that print it; NoMostrarFechaPres hides it.
inline constexpr char16_t kFechaPresentacion[] = u"FechaPresentacion";
inline constexpr char16_t kEncabezadoAutoridad[] = u"EncabezadoAutoridad";
} // namespace ObjetosMarco

enum class TipoMarco
{
    Completo,            // folio, code, version, draft mark; the full page footer
    Form10,              // the code is written at once; the footer writes version and folio
    Declaracion,         // folio only in the footer; NoMostrarFolio hides it and shows the draft mark
    DeclaracionSinMarca, // as Declaracion, but NoMostrarFolio only hides the folio
    SoloBorrador,        // draft mark and date switch; no folio, no code
    Ninguno              // no frame
};

class Formulario : public Reporte::Diseno
{
public:
    Formulario(QString nombre, TipoMarco marco, QPageLayout::Orientation orientacion = QPageLayout::Portrait);

    TipoMarco Marco() const { return marco_; }

    // The page number that the next page footer prints. After a print-out: the page after the last.
    int numero = 0;

    // Keeps the presentation's control code (with its "*" start and stop characters) for the footer.
    virtual void EstablecerCodigo(const QString& codigo);
    const QString& CodigoControl() const { return codigo_; }

    // The preview's switches.
    virtual void NoMostrarFolio();
    virtual void NoMostrarFechaPres();
    virtual void NoMostrarCodigo();
    virtual void NoMostrarBorradorYFolio();

    // Form 8A sets it while it formats each row: true when a row lists a work. The preview reads it to
    // decide whether Form 8B follows.
    bool ExistenObras = false;

    // Form 9: the mode of its footer ("Licitacion" prints the tender footer) and the tender it prints.
    // The preview sets both when Form 9 follows a Form 10; the design reads these members (it does not
    // declare its own).
    QString modo;
    virtual void EstablecerDatosLicitacion(const CLSLicitacion& licitacion) { licitacion_ = licitacion; }
    const CLSLicitacion& DatosLicitacion() const { return licitacion_; }

    // The page footer's Format handler: the footer algorithm of the frame kind.
    virtual void PageFooterSection1_Format();

    // The text of the authority heading.
    static QString TextoEncabezadoAutoridad();

protected:
    // The frame's page footer, where a design may add objects of its own; null for the kind Ninguno.
    Reporte::Seccion* PieDelMarco() { return piePagina(); }

    // Steps of the footer algorithm, for designs that order them their own way.
    void EscribirFolio();   // writes numero into the page-number text, then adds 1
    void EscribirCodigo();  // writes the stored control code into the control-code text
    void EscribirVersion(); // writes "Versión 1.0.0.10" into the version text

    // Adds the authority heading to a section (by default across the top) and writes it in handlers.
    Reporte::ObjetoTexto& AgregarEncabezadoAutoridad(Reporte::Seccion& seccion, const QRectF& caja = {});
    void EscribirEncabezadoAutoridad();

    void OcultarFolio();
    void MostrarBorrador();

private:
    void construirPie();

    CLSLicitacion licitacion_;

    TipoMarco marco_;
    QString codigo_;
};

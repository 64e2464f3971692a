#pragma once

#include "common/registros/CLSLicitacion.h"
#include "reports/engine/Diseno.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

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

// What a design reads of a preview request, by kind. The preview hands each declared kind to the
// parameter fields the design names (Formulario::Recibe).
enum class Dato
{
    Empresa,      // the company's code, a whole number; parameter "Empresa"
    Fecha,        // the presentation date, a date; parameter "FECHAPRES" (none when not given)
    Persona,      // document type and number, texts; parameters "TipoDoc", "NroDoc"
    Obra,         // a work id, text; parameter "IDObra"
    Licitacion,   // the tender's number, year, client (a whole number) and kind; "NroLic", "AnioLic",
                  // "Comitente", "TipoLic"
    FechaBalance, // the balance's closing date, a date; parameter "FechaBalance"
    Modo,         // the tender mode of a form shown after a tender form (modo, DatosLicitacion)
    Equipo        // rows handed by the caller: the design's data instead of the database
};

// A parameter field that receives a value: in the main report or in a subreport, by name or by its
// 1-based position.
struct CampoDestino
{
    QString subinforme;
    QString nombre;
    int posicion = 0;
};

// The preview's draft switches that a design takes (NoMostrarFolio, NoMostrarBorradorYFolio,
// NoMostrarFechaPres), called by the preview in that order.
struct InterruptoresVista
{
    bool noMostrarFolio = true;
    bool noMostrarBorradorYFolio = false;
    bool noMostrarFechaPres = true;
};

// The form that follows a design on paper: the preview shows it when its window is closed.
struct FormularioSiguiente
{
    QString diseno;
    bool licitacion = false;   // shown in its tender mode (Dato::Modo)
    bool soloConObras = false; // only when the form shown listed works (ExistenObras)
};

// What a reprint prints of the presentation made (its kind and date), in place of the presentation row's,
// which a window may have saved since while it prepares the next presentation.
struct PresentacionHecha
{
    QString tipoTramite; // "I" registration, "A" update
    QString tipoAct;     // "O" ordinary, "E" extraordinary
    QDate fecha;
};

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

    // A reprint's presentation made. Without it the design prints the presentation row's kind and date.
    void EstablecerPresentacionHecha(const PresentacionHecha& hecha) { hecha_ = hecha; }
    const std::optional<PresentacionHecha>& Hecha() const { return hecha_; }
    // The presentation date to print: the presentation made's when it has one, else the stored value.
    QVariant FechaAImprimir(const QVariant& guardada) const;
    // The kind to print (column TIPOTRAMITE or TIPOACT): the presentation made's when there is one, else
    // the row's.
    QString TramiteAImprimir(const Reporte::Fila& fila, const QString& columna) const;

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

    // What the design reads of a preview request: each declared kind with the fields it fills, in order
    // of the kind's values (Dato). Declared by the constructor.
    struct Recibido
    {
        Dato dato;
        QList<CampoDestino> campos;
    };
    const QList<Recibido>& Recibidos() const { return recibidos_; }
    bool Lee(Dato dato) const;
    const InterruptoresVista& Interruptores() const { return interruptores_; }
    // The form that follows this one when the preview closes; none by default.
    virtual std::optional<FormularioSiguiente> Siguiente() const { return siguiente_; }

    // The page footer's Format handler: the footer algorithm of the frame kind.
    virtual void PageFooterSection1_Format();

    // The text of the authority heading.
    static QString TextoEncabezadoAutoridad();

protected:
    // Declares a kind the design reads; without fields, the kind's usual parameters of the main report.
    void Recibe(Dato dato, QList<CampoDestino> campos = {});
    void EnVistaPrevia(InterruptoresVista interruptores) { interruptores_ = interruptores; }
    void Sigue(FormularioSiguiente siguiente) { siguiente_ = std::move(siguiente); }

    // The frame's page footer, where a design may add objects of its own; null for the kind Ninguno.
    Reporte::Seccion* PieDelMarco() { return piePagina(); }

    // Steps of the footer algorithm, for designs that order them their own way.
    void EscribirFolio();   // writes numero into the page-number text, then adds 1
    void EscribirCodigo();  // writes the stored control code into the control-code text
    void EscribirVersion(); // writes "Versión 1.0.0.10" into the version text

    // Adds the authority heading, written, to a section (by default across the top).
    Reporte::ObjetoTexto& AgregarEncabezadoAutoridad(Reporte::Seccion& seccion, const QRectF& caja = {},
                                                     const QString& prefijo = {});
    // The heading of a numbered form at the top of a section: the authority heading, then the form's
    // number in a box at the right ("FORMULARIO Nº 3"; none when empty) and its title centred below.
    // Returns the height used.
    static constexpr double kAltoEncabezadoAutoridad = 18;
    double CabeceraFormulario(Reporte::Seccion& seccion, const QString& numeroFormulario,
                              const QString& titulo);
    // The heading of the pages after the first, for a form whose first page has its heading in the
    // report header: the same authority heading, number and title, and the company's name and CUIT
    // (Piezas::CeldasEmpresa, from the main report's RAZONSOCIAL and CUIT). Objects as the heading's,
    // after "Continuacion".
    Reporte::Seccion& CabeceraContinuacion(const QString& numeroFormulario, const QString& titulo);

    void OcultarFolio();
    void MostrarBorrador();

private:
    void construirPie();

    CLSLicitacion licitacion_;
    QList<Recibido> recibidos_;
    InterruptoresVista interruptores_;
    std::optional<FormularioSiguiente> siguiente_;

    TipoMarco marco_;
    QString codigo_;
    std::optional<PresentacionHecha> hecha_;
};

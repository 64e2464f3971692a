#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

// Every message box, question, input box, file dialog and printer choice of the program goes through
// this service, so that tests can answer them from a script and read the exact texts shown.
class Dialogos
{
public:
    enum class Icono
    {
        Ninguno,
        Informacion,
        Critico,
        Exclamacion,
        Pregunta
    };
    enum class Botones
    {
        Aceptar,
        AceptarCancelar,
        SiNo,
        ReintentarCancelar
    };
    enum class Respuesta
    {
        Aceptar,
        Cancelar,
        Si,
        No,
        Reintentar
    };

    // A message box. titulo: the caption as given ("" for an empty title); use TituloAplicacion() for a
    // message "with no title of its own". predeterminada: the default button (nothing: the first).
    struct Mensaje
    {
        QString texto;
        QString titulo;
        Icono icono = Icono::Ninguno;
        Botones botones = Botones::Aceptar;
        std::optional<Respuesta> predeterminada;
    };

    // A file dialog: caption, folder, proposed name, filter such as "Base de datos (*.db)".
    struct Archivo
    {
        QString titulo;
        QString carpeta;
        QString nombre;
        QString filtro;
    };

    virtual ~Dialogos() = default;

    virtual Respuesta Mostrar(const Mensaje& mensaje) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                           const QString& inicial = {}) = 0;
    // An input box for a figure: a typed "." becomes the decimal comma, as in every box that takes a
    // figure (ComaDecimalTecleada); a pasted text keeps its dots. The answer is the box's text.
    virtual std::optional<QString> EntradaCifra(const QString& texto, const QString& titulo,
                                                const QString& inicial = {})
    {
        return Entrada(texto, titulo, inicial);
    }
    virtual std::optional<QString> AbrirArchivo(const Archivo& archivo) = 0;
    virtual std::optional<QString> GuardarArchivo(const Archivo& archivo) = 0;
    // A folder dialog (caption and starting folder of archivo); nothing when cancelled.
    virtual std::optional<QString> ElegirCarpeta(const Archivo& archivo) = 0;
    // What the printer dialog offers besides the printer: everything; the printer and copies only (no
    // printing to a file, no selection, no page range); or the printers and a PDF file as one more choice
    // among them, still without selection or page range (the print runs, which choose their own pages).
    // Without a page range no choice of pages is offered at all, not even one that the print system
    // would make by itself.
    enum class OpcionesImpresora
    {
        Todas,
        SoloImpresora,
        ImpresoraOPdf
    };
    // Lets the user choose and set up the printer; false when cancelled. archivoPdf: the file that the
    // dialog's PDF choice proposes (empty: the dialog's own proposal).
    virtual bool ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones = OpcionesImpresora::Todas,
                                 const QString& archivoPdf = {}) = 0;

    // Shortcuts for the common shapes.
    Respuesta Informar(const QString& texto, const QString& titulo, Icono icono = Icono::Informacion);
    Respuesta Error(const QString& texto, const QString& titulo)
    {
        return Informar(texto, titulo, Icono::Critico);
    }
    bool Preguntar(const QString& texto, const QString& titulo, Icono icono = Icono::Pregunta,
                   Respuesta predeterminada = Respuesta::Si);

    static QString TituloAplicacion();
};

// The service in force: the Qt one by default; tests install a scripted one.
Dialogos& dialogos();
// Installs a service (not owned); nullptr goes back to the Qt one. Returns the previous one.
Dialogos* EstablecerDialogos(Dialogos* servicio);

// Parent for the Qt dialogs: the active modal window, else the active window.
QWidget* VentanaActiva();

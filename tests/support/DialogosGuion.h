#pragma once

#include "common/base/Dialogos.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

// The scripted Dialogos of the tests. While it lives it is the service in force; every message, input
// box, file dialog and printer choice must be the next step of its script, which gives the answer.
// A message that differs from the script (text, title, icon, buttons, default button), one that comes
// when the script expects something else or nothing, and steps left unused when it is destroyed fail the
// running test. A test program linked with this file never shows a real dialog: outside a script any
// message fails the test and is answered with the button that changes nothing. Like a real dialog it takes
// the mouse: a key held down when it comes lets go without acting (a click's press that showed a message is
// no click). Use:
//
//     DialogosGuion guion;
//     guion.Mensaje({u"¿Confirma la eliminación del integrante seleccionado?"_s, u"Advertencia!"_s,
//                    Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo}, Dialogos::Respuesta::Si)
//          .Mensaje({u"El integrante ya fue cargado."_s, Dialogos::TituloAplicacion()});
//     ... drive the window ...
//     QCOMPARE(guion.Pendientes(), 0);
class DialogosGuion : public Dialogos
{
public:
    DialogosGuion();
    ~DialogosGuion() override;
    DialogosGuion(const DialogosGuion&) = delete;
    DialogosGuion& operator=(const DialogosGuion&) = delete;

    // The script, in the order the program will ask.
    DialogosGuion& Mensaje(const Dialogos::Mensaje& esperado, Respuesta respuesta = Respuesta::Aceptar);
    // An input box and its answer (nothing: cancelled).
    DialogosGuion& Ingreso(const QString& texto, const QString& titulo, std::optional<QString> respuesta);
    // An input box answered from the text it shows (what the user does there, then OK or Cancel).
    using Responder = std::function<std::optional<QString>(const QString& inicial)>;
    DialogosGuion& Ingreso(const QString& texto, const QString& titulo, Responder responder);
    DialogosGuion& Abrir(std::optional<QString> ruta);   // an open-file dialog and its answer
    DialogosGuion& Guardar(std::optional<QString> ruta); // a save-file dialog and its answer
    DialogosGuion& Carpeta(std::optional<QString> ruta); // a folder dialog and its answer
    // A printer choice; accepted with a PDF file given, the printer prints into that file (a dialog that
    // offers no file fails the test); accepted without one, there is no printer to print on.
    DialogosGuion& Impresora(bool aceptar, const QString& archivoPdf = {});

    // What the program showed, in order.
    const QList<Dialogos::Mensaje>& Mostrados() const { return mostrados_; }
    QStringList Textos() const;
    const QList<Archivo>& Archivos() const { return archivos_; }
    // What the last printer dialog offered, and the file its PDF choice proposed.
    OpcionesImpresora opcionesImpresora = OpcionesImpresora::Todas;
    QString pdfPropuesto;
    int Pendientes() const { return int(pasos_.size()); }
    const QStringList& Fallas() const { return fallas_; }

    // How a failure is reported: QTest::qFail by default. Tests of this class catch them instead.
    void EstablecerAlFallar(std::function<void(const QString&)> alFallar) { alFallar_ = std::move(alFallar); }

    static QString Describir(const Dialogos::Mensaje& mensaje);

    // The Dialogos interface.
    Respuesta Mostrar(const Dialogos::Mensaje& mensaje) override;
    std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                   const QString& inicial) override;
    std::optional<QString> AbrirArchivo(const Archivo& archivo) override;
    std::optional<QString> GuardarArchivo(const Archivo& archivo) override;
    std::optional<QString> ElegirCarpeta(const Archivo& archivo) override;
    bool ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones, const QString& archivoPdf) override;

private:
    struct PasoMensaje
    {
        Dialogos::Mensaje esperado;
        Respuesta respuesta;
    };
    struct PasoEntrada
    {
        QString texto;
        QString titulo;
        Responder responder;
    };
    enum class TipoArchivo
    {
        Abrir,
        Guardar,
        Carpeta
    };
    struct PasoArchivo
    {
        TipoArchivo tipo;
        std::optional<QString> ruta;
    };
    struct PasoImpresora
    {
        bool aceptar;
        QString archivoPdf;
    };
    using Paso = std::variant<PasoMensaje, PasoEntrada, PasoArchivo, PasoImpresora>;

    template <class T> std::optional<T> siguiente(const QString& que);
    static void soltarTeclas();
    std::optional<QString> elegido(const Archivo& archivo, TipoArchivo tipo);
    void fallar(const QString& falla);

    QList<Paso> pasos_;
    QList<Dialogos::Mensaje> mostrados_;
    QList<Archivo> archivos_;
    QStringList fallas_;
    std::function<void(const QString&)> alFallar_;
    Dialogos* anterior_;
};

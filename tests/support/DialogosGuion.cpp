/*
 * Plays the part of the user in front of the program's dialogs. A test queues steps; each dialog
 * the program asks for takes the first one, if it is of the right kind, and is answered from it
 * after its details are checked. A mismatch is reported through a single failure path, which
 * returns normally, so each dialog method still hands back a harmless answer: the last button, a
 * cancelled box or no printer. Scripts nest, each putting back on destruction the service it
 * replaced.
 */
#include "support/DialogosGuion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPrinter>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const char* nombre(Dialogos::Icono i)
{
    switch (i) {
    case Dialogos::Icono::Ninguno:
        return "sin icono";
    case Dialogos::Icono::Informacion:
        return "información";
    case Dialogos::Icono::Critico:
        return "crítico";
    case Dialogos::Icono::Exclamacion:
        return "exclamación";
    case Dialogos::Icono::Pregunta:
        return "pregunta";
    }
    return "?";
}

const char* nombre(Dialogos::Botones b)
{
    switch (b) {
    case Dialogos::Botones::Aceptar:
        return "Aceptar";
    case Dialogos::Botones::AceptarCancelar:
        return "Aceptar/Cancelar";
    case Dialogos::Botones::SiNo:
        return "Sí/No";
    case Dialogos::Botones::ReintentarCancelar:
        return "Reintentar/Cancelar";
    }
    return "?";
}

const char* nombre(Dialogos::Respuesta r)
{
    switch (r) {
    case Dialogos::Respuesta::Aceptar:
        return "Aceptar";
    case Dialogos::Respuesta::Cancelar:
        return "Cancelar";
    case Dialogos::Respuesta::Si:
        return "Sí";
    case Dialogos::Respuesta::No:
        return "No";
    case Dialogos::Respuesta::Reintentar:
        return "Reintentar";
    }
    return "?";
}

// The order matters: the first answer is the default button when a message names none, and the
// last is the one given when the script fails. For SiNo that makes Si the default and No the
// fallback; with Aceptar alone both are the same. A new set of buttons needs its case here, as the
// callers take an element without checking for an empty list.
QList<Dialogos::Respuesta> respuestas(Dialogos::Botones b)
{
    switch (b) {
    case Dialogos::Botones::Aceptar:
        return {Dialogos::Respuesta::Aceptar};
    case Dialogos::Botones::AceptarCancelar:
        return {Dialogos::Respuesta::Aceptar, Dialogos::Respuesta::Cancelar};
    case Dialogos::Botones::SiNo:
        return {Dialogos::Respuesta::Si, Dialogos::Respuesta::No};
    case Dialogos::Botones::ReintentarCancelar:
        return {Dialogos::Respuesta::Reintentar, Dialogos::Respuesta::Cancelar};
    }
    return {};
}

// The default button: the one given, else the first.
Dialogos::Respuesta predeterminada(const Dialogos::Mensaje& m)
{
    return m.predeterminada.value_or(respuestas(m.botones).constFirst());
}

// What an unexpected message is answered: the button that changes nothing.
Dialogos::Respuesta prudente(Dialogos::Botones b)
{
    return respuestas(b).constLast();
}

// No test may wait on a real message box: a script with no steps is in force from the start.
void sinDialogosReales()
{
    static DialogosGuion vacio;
}

} // namespace

// Qt runs this when the application object is created, before a test can build its own script. The
// empty script is a function static, so it lives until the program ends and is what the outermost
// script puts back.
Q_COREAPP_STARTUP_FUNCTION(sinDialogosReales)

DialogosGuion::DialogosGuion() : anterior_(EstablecerDialogos(this)) {}

// The previous service is put back before the leftover steps are reported. Nested scripts must
// therefore be destroyed in the reverse order of their creation, as local variables are.
DialogosGuion::~DialogosGuion()
{
    EstablecerDialogos(anterior_);
    if (!pasos_.isEmpty())
        fallar(u"Pasos del guion sin usar: %1"_s.arg(pasos_.size()));
}

DialogosGuion& DialogosGuion::Mensaje(const Dialogos::Mensaje& esperado, Respuesta respuesta)
{
    pasos_.append(PasoMensaje{esperado, respuesta});
    return *this;
}

DialogosGuion& DialogosGuion::Ingreso(const QString& texto, const QString& titulo,
                                      std::optional<QString> respuesta)
{
    // A fixed answer becomes a function that ignores the text shown, so Entrada() has one kind of
    // step to deal with.
    return Ingreso(texto, titulo, [respuesta = std::move(respuesta)](const QString&) { return respuesta; });
}

DialogosGuion& DialogosGuion::Ingreso(const QString& texto, const QString& titulo, Responder responder)
{
    pasos_.append(PasoEntrada{texto, titulo, std::move(responder)});
    return *this;
}

DialogosGuion& DialogosGuion::Abrir(std::optional<QString> ruta)
{
    pasos_.append(PasoArchivo{TipoArchivo::Abrir, std::move(ruta)});
    return *this;
}

DialogosGuion& DialogosGuion::Guardar(std::optional<QString> ruta)
{
    pasos_.append(PasoArchivo{TipoArchivo::Guardar, std::move(ruta)});
    return *this;
}

DialogosGuion& DialogosGuion::Carpeta(std::optional<QString> ruta)
{
    pasos_.append(PasoArchivo{TipoArchivo::Carpeta, std::move(ruta)});
    return *this;
}

DialogosGuion& DialogosGuion::Impresora(bool aceptar, const QString& archivoPdf)
{
    // archivoPdf counts only when aceptar is true; a refused dialog returns before looking at it.
    pasos_.append(PasoImpresora{aceptar, archivoPdf});
    return *this;
}

QStringList DialogosGuion::Textos() const
{
    QStringList r;
    // Messages the script did not expect are here too, since Mostrar() records them before
    // checking.
    for (const Dialogos::Mensaje& m : mostrados_)
        r.append(m.texto);
    return r;
}

QString DialogosGuion::Describir(const Dialogos::Mensaje& m)
{
    // Shows the default button as resolved, so a message that names none and one that names its
    // first button read the same.
    return u"\"%1\" [título \"%2\", %3, %4, predeterminado %5]"_s.arg(
        m.texto, m.titulo, QString::fromUtf8(nombre(m.icono)), QString::fromUtf8(nombre(m.botones)),
        QString::fromUtf8(nombre(predeterminada(m))));
}

// A dialog on the screen takes the mouse and the focus: a key held down lets go without acting, as under a
// message shown between the press of a click and its release.
void DialogosGuion::soltarTeclas()
{
    // Goes through the widgets of every window, as the key held down may be outside the one that
    // asks. setDown(false) emits no click, and the release that comes later finds the button
    // already up.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* tecla = qobject_cast<QAbstractButton*>(w); tecla && tecla->isDown())
            tecla->setDown(false);
}

// Keeps the failure for Fallas() and then reports it, to the test's own function if one was set.
// qFail() marks the test as failed but does not leave the caller, which must still return an
// answer.
void DialogosGuion::fallar(const QString& falla)
{
    fallas_.append(falla);
    if (alFallar_)
        alFallar_(falla);
    else
        QTest::qFail(falla.toUtf8().constData(), __FILE__, __LINE__);
}

// Takes the next step if it is of kind T. A step of another kind stays in the queue: with a
// message and then an input box scripted, an input box that comes first fails and is cancelled,
// and the message is still the next step. A step of the right kind is used up even if the caller
// then finds its details different.
template <class T> std::optional<T> DialogosGuion::siguiente(const QString& que)
{
    soltarTeclas();
    if (pasos_.isEmpty()) {
        fallar(u"Inesperado: %1"_s.arg(que));
        return std::nullopt;
    }
    if (!std::holds_alternative<T>(pasos_.constFirst())) {
        fallar(u"El guion esperaba otro paso y se mostró: %1"_s.arg(que));
        return std::nullopt;
    }
    return std::get<T>(pasos_.takeFirst());
}

Dialogos::Respuesta DialogosGuion::Mostrar(const Dialogos::Mensaje& m)
{
    mostrados_.append(m);
    const auto paso = siguiente<PasoMensaje>(u"mensaje "_s + Describir(m));
    if (!paso)
        return prudente(m.botones);
    const Dialogos::Mensaje& e = paso->esperado;
    // Default buttons are compared as resolved: for SiNo, an expected message without one matches
    // a shown message that names Si.
    if (e.texto != m.texto || e.titulo != m.titulo || e.icono != m.icono || e.botones != m.botones ||
        predeterminada(e) != predeterminada(m)) {
        fallar(u"Mensaje distinto.\n  esperado: %1\n  mostrado: %2"_s.arg(Describir(e), Describir(m)));
        return prudente(m.botones);
    }
    // Catches a mistake in the script itself, such as leaving the answer at its default, Aceptar,
    // for a message with Sí and No.
    if (!respuestas(m.botones).contains(paso->respuesta)) {
        fallar(u"El guion responde %1 a un mensaje sin ese botón: %2"_s.arg(
            QString::fromUtf8(nombre(paso->respuesta)), Describir(m)));
        return prudente(m.botones);
    }
    return paso->respuesta;
}

std::optional<QString> DialogosGuion::Entrada(const QString& texto, const QString& titulo,
                                              const QString& inicial)
{
    const auto paso = siguiente<PasoEntrada>(
        u"cuadro de entrada \"%1\" [título \"%2\", inicial \"%3\"]"_s.arg(texto, titulo, inicial));
    if (!paso)
        return std::nullopt;
    // The initial text is not compared; it goes to the step's function, which can check or change
    // it.
    if (paso->texto != texto || paso->titulo != titulo) {
        fallar(u"Cuadro de entrada distinto: esperado \"%1\" [\"%2\"], mostrado \"%3\" [\"%4\"]"_s.arg(
            paso->texto, paso->titulo, texto, titulo));
        return std::nullopt;
    }
    return paso->responder(inicial);
}

std::optional<QString> DialogosGuion::AbrirArchivo(const Archivo& archivo)
{
    return elegido(archivo, TipoArchivo::Abrir);
}

std::optional<QString> DialogosGuion::GuardarArchivo(const Archivo& archivo)
{
    return elegido(archivo, TipoArchivo::Guardar);
}

std::optional<QString> DialogosGuion::ElegirCarpeta(const Archivo& archivo)
{
    return elegido(archivo, TipoArchivo::Carpeta);
}

std::optional<QString> DialogosGuion::elegido(const Archivo& archivo, TipoArchivo tipo)
{
    static const auto nombre = [](TipoArchivo t) {
        switch (t) {
        case TipoArchivo::Abrir:
            return u"abrir archivo"_s;
        case TipoArchivo::Guardar:
            return u"guardar archivo"_s;
        case TipoArchivo::Carpeta:
            return u"elegir carpeta"_s;
        }
        return QString();
    };
    // Recorded before the script is consulted, so Archivos() also lists requests that fail.
    archivos_.append(archivo);
    const auto paso = siguiente<PasoArchivo>(u"%1 \"%2\""_s.arg(nombre(tipo), archivo.titulo));
    if (!paso)
        return std::nullopt;
    // The three file dialogs share one kind of step, so siguiente() cannot tell them apart: an
    // open answered by a scripted save is caught here, with the step already used up.
    if (paso->tipo != tipo) {
        fallar(u"El guion esperaba %1 y se pidió %2 \"%3\""_s.arg(nombre(paso->tipo), nombre(tipo),
                                                                  archivo.titulo));
        return std::nullopt;
    }
    return paso->ruta;
}

bool DialogosGuion::ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones,
                                    const QString& archivoPdf)
{
    // What the dialog offered is kept even if the choice is then refused or was not scripted.
    opcionesImpresora = opciones;
    pdfPropuesto = archivoPdf;
    const auto paso = siguiente<PasoImpresora>(u"elección de impresora"_s);
    if (!paso || !paso->aceptar)
        return false;
    // A PDF path in the script needs a dialog that offers files; one limited to printers could not
    // have given that answer.
    if (!paso->archivoPdf.isEmpty() && opciones == OpcionesImpresora::SoloImpresora) {
        fallar(u"El guion elige un archivo PDF y el diálogo de impresora no lo ofrece"_s);
        return false;
    }
    // Accepted without a file, the dialog stands for a machine without printers: the printer is left with
    // neither a device nor a file, whatever the test machine has installed.
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(paso->archivoPdf);
    return true;
}

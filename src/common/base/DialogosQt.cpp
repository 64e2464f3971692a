#include "common/base/DialogosQt.h"

#include "common/base/Teclado.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QMessageBox::StandardButton boton(Dialogos::Respuesta r)
{
    switch (r) {
    case Dialogos::Respuesta::Aceptar:
        return QMessageBox::Ok;
    case Dialogos::Respuesta::Cancelar:
        return QMessageBox::Cancel;
    case Dialogos::Respuesta::Si:
        return QMessageBox::Yes;
    case Dialogos::Respuesta::No:
        return QMessageBox::No;
    case Dialogos::Respuesta::Reintentar:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

Dialogos::Respuesta respuesta(int b)
{
    switch (b) {
    case QMessageBox::Cancel:
        return Dialogos::Respuesta::Cancelar;
    case QMessageBox::Yes:
        return Dialogos::Respuesta::Si;
    case QMessageBox::No:
        return Dialogos::Respuesta::No;
    case QMessageBox::Retry:
        return Dialogos::Respuesta::Reintentar;
    default:
        return Dialogos::Respuesta::Aceptar;
    }
}

QMessageBox::Icon icono(Dialogos::Icono i)
{
    switch (i) {
    case Dialogos::Icono::Informacion:
        return QMessageBox::Information;
    case Dialogos::Icono::Critico:
        return QMessageBox::Critical;
    case Dialogos::Icono::Exclamacion:
        return QMessageBox::Warning;
    case Dialogos::Icono::Pregunta:
        return QMessageBox::Question;
    case Dialogos::Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

// A date or a date's pattern ("dd/mm/yyyy") is one word on screen: a word joiner after each of its
// slashes keeps a message's line from breaking there. The joiner is not drawn. A path still breaks.
QString fechasEnteras(QString texto)
{
    static const QRegularExpression fecha(u"\\b(\\d{1,2}|dd)/(\\d{1,2}|mm)/(\\d{2,4}|yyyy|aaaa)\\b"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    return texto.replace(fecha, u"\\1/\u2060\\2/\u2060\\3"_s);
}

// Wide enough for a title bar that shows the caption whole, and for a name or an address in the box.
int anchoEntrada(const QString& titulo)
{
    QFont negrita = QApplication::font();
    negrita.setBold(true);
    // The window's picture and its close button beside the caption.
    const int barra = QFontMetrics(negrita).horizontalAdvance(titulo) + 140;
    return std::max(barra, 420);
}

// On a system with a print server, Qt's printer dialog shows its page range and its page set (odd or even
// pages) even when it is told to offer no range, and then has the server select the pages. Hidden each
// time the dialog shows, after the dialog has set its widgets up.
class SinEleccionDePaginas : public QObject
{
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            for (const QString& nombre : {u"gbPrintRange"_s, u"pageSetLabel"_s, u"pageSetCombo"_s}) {
                if (auto* control = objeto->findChild<QWidget*>(nombre))
                    control->hide();
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

std::optional<QString> entrada(const QString& texto, const QString& titulo, const QString& inicial,
                               bool cifra)
{
    QInputDialog dialogo(VentanaActiva());
    dialogo.setWindowTitle(titulo);
    dialogo.setLabelText(texto);
    dialogo.setInputMode(QInputDialog::TextInput);
    dialogo.setTextValue(inicial);
    if (auto* cuadro = dialogo.findChild<QLineEdit*>()) {
        // The box sets the width: the dialog's layout keeps the dialog at its contents' size.
        cuadro->setMinimumWidth(anchoEntrada(titulo));
        if (cifra)
            TecladoDecimal(cuadro);
    }
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

} // namespace

Dialogos::Respuesta DialogosQt::Mostrar(const Mensaje& m)
{
    QMessageBox caja(icono(m.icono), m.titulo, fechasEnteras(m.texto), QMessageBox::NoButton,
                     VentanaActiva());
    QList<QMessageBox::StandardButton> botones;
    switch (m.botones) {
    case Botones::Aceptar:
        botones = {QMessageBox::Ok};
        break;
    case Botones::AceptarCancelar:
        botones = {QMessageBox::Ok, QMessageBox::Cancel};
        break;
    case Botones::SiNo:
        botones = {QMessageBox::Yes, QMessageBox::No};
        break;
    case Botones::ReintentarCancelar:
        botones = {QMessageBox::Retry, QMessageBox::Cancel};
        break;
    }
    for (auto b : botones) {
        QAbstractButton* boton_ = caja.addButton(b);
        switch (b) {
        case QMessageBox::Ok:
            boton_->setText(u"Aceptar"_s);
            break;
        case QMessageBox::Cancel:
            boton_->setText(u"Cancelar"_s);
            break;
        case QMessageBox::Yes:
            boton_->setText(u"Sí"_s);
            break;
        case QMessageBox::No:
            boton_->setText(u"No"_s);
            break;
        case QMessageBox::Retry:
            boton_->setText(u"Reintentar"_s);
            break;
        default:
            break;
        }
    }
    caja.setDefaultButton(m.predeterminada ? boton(*m.predeterminada) : botones.front());
    if (botones.size() > 1 && botones.contains(QMessageBox::Cancel))
        caja.setEscapeButton(QMessageBox::Cancel);
    else if (botones.contains(QMessageBox::No))
        caja.setEscapeButton(QMessageBox::No);
    // An empty caption must stay empty: Qt would otherwise show the application's name.
    caja.setWindowTitle(m.titulo.isEmpty() ? u" "_s : m.titulo);
    caja.exec();
    return respuesta(caja.standardButton(caja.clickedButton()));
}

std::optional<QString> DialogosQt::Entrada(const QString& texto, const QString& titulo,
                                           const QString& inicial)
{
    return entrada(texto, titulo, inicial, false);
}

std::optional<QString> DialogosQt::EntradaCifra(const QString& texto, const QString& titulo,
                                                const QString& inicial)
{
    return entrada(texto, titulo, inicial, true);
}

std::optional<QString> DialogosQt::AbrirArchivo(const Archivo& a)
{
    const QString ruta =
        QFileDialog::getOpenFileName(VentanaActiva(), a.titulo, QDir(a.carpeta).filePath(a.nombre), a.filtro);
    if (ruta.isEmpty())
        return std::nullopt;
    return ruta;
}

std::optional<QString> DialogosQt::GuardarArchivo(const Archivo& a)
{
    const QString ruta =
        QFileDialog::getSaveFileName(VentanaActiva(), a.titulo, QDir(a.carpeta).filePath(a.nombre), a.filtro);
    if (ruta.isEmpty())
        return std::nullopt;
    return ruta;
}

std::optional<QString> DialogosQt::ElegirCarpeta(const Archivo& a)
{
    const QString ruta = QFileDialog::getExistingDirectory(VentanaActiva(), a.titulo, a.carpeta);
    if (ruta.isEmpty())
        return std::nullopt;
    return ruta;
}

bool DialogosQt::ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones, const QString& archivoPdf)
{
    QPrintDialog dialogo(&impresora, VentanaActiva());
    SinEleccionDePaginas sinPaginas;
    if (opciones != OpcionesImpresora::Todas) {
        // Printing to a file is the PDF entry of the printer list: kept where a run may go to a PDF.
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, opciones == OpcionesImpresora::ImpresoraOPdf);
        dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogo.installEventFilter(&sinPaginas);
    }
    // The PDF entry's file; the entry chosen at the start stays the dialog's own.
    if (auto* archivo = dialogo.findChild<QLineEdit*>(u"filename"_s); archivo && !archivoPdf.isEmpty())
        archivo->setText(QDir::toNativeSeparators(archivoPdf));
    return dialogo.exec() == QDialog::Accepted;
}

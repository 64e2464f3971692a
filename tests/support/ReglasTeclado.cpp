#include "support/ReglasTeclado.h"

#include "common/ventanas/DialogoRegistro.h"
#include "common/ventanas/TeclasVentana.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QString nombre(const QWidget* w)
{
    if (!w)
        return u"ninguno"_s;
    const QString clase = QString::fromUtf8(w->metaObject()->className());
    return w->objectName().isEmpty() ? clase : w->objectName() + u" ("_s + clase + u')';
}

// The messages a step shows, each answered with the button that changes nothing.
QStringList mensajesDe(const std::function<void()>& paso)
{
    DialogosGuion guion;
    guion.EstablecerAlFallar([](const QString&) {});
    paso();
    QCoreApplication::processEvents();
    return guion.Fallas();
}

} // namespace

QWidget* PrimerCuadroDeEscritura(const QWidget& ventana)
{
    for (QWidget* w = ventana.nextInFocusChain(); w && w != &ventana; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&ventana) && w->isEnabled() &&
            !w->focusProxy() && CuadroDeEscritura(w))
            return w;
    return nullptr;
}

QString FaltasDeRegistro(QDialog& dialogo, QAbstractButton* aceptar)
{
    QWidget* primero = PrimerCuadroDeEscritura(dialogo);
    if (!primero)
        return {};
    QStringList faltas;
    if (QApplication::focusWidget() != primero)
        faltas << u"abre con el foco en %1, no en su primer cuadro %2"_s.arg(
            nombre(QApplication::focusWidget()), nombre(primero));
    primero->setFocus(Qt::TabFocusReason);
    const QStringList porEnter = mensajesDe([&] { QTest::keyClick(primero, Qt::Key_Return); });
    if (!dialogo.isVisible()) {
        const auto* registro = dynamic_cast<const DialogoRegistro*>(&dialogo);
        if (registro && registro->ModalResult() != -1)
            faltas << u"Enter en %1 cerró el diálogo sin aceptarlo"_s.arg(nombre(primero));
        return faltas.join(u'\n');
    }
    const QStringList porClic = mensajesDe([&] { Pulsar(aceptar); });
    if (porClic != porEnter || !dialogo.isVisible())
        faltas << u"Enter en %1: «%2»; «%3»: «%4»%5"_s.arg(nombre(primero), porEnter.join(u" / "_s),
                                                           aceptar->text(), porClic.join(u" / "_s),
                                                           dialogo.isVisible() ? QString() : u", cerrado"_s);
    return faltas.join(u'\n');
}

QString FaltaDeEnterEnTecla(QDialog& ventana)
{
    QPushButton* salir = nullptr;
    QList<QPushButton*> teclas;
    for (QPushButton* b : ventana.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&ventana) || !b->isEnabled())
            continue;
        teclas << b;
        const QString texto = b->text().remove(u'&');
        if (!salir && (texto == u"Salir"_s || texto == u"Cancelar"_s))
            salir = b;
    }
    if (!salir && teclas.size() == 1)
        salir = teclas.front();
    if (!salir) {
        // A window without keys (the preview's toolbar) closes by its close box and Esc alone.
        ventana.done(QDialog::Rejected);
        return teclas.isEmpty() ? QString() : u"sin tecla que la cierre"_s;
    }
    salir->setFocus(Qt::TabFocusReason);
    const QStringList mensajes = mensajesDe([&] { QTest::keyClick(salir, Qt::Key_Return); });
    if (!ventana.isVisible())
        return {};
    ventana.done(QDialog::Rejected);
    return u"Enter en «%1» no la cerró%2"_s.arg(
        salir->text(), mensajes.isEmpty() ? QString() : u" ("_s + mensajes.join(u" / "_s) + u')');
}

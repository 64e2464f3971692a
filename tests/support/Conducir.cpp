/*
 * Sends a window the mouse and key events of a user and lets the event loop run after them, so
 * that what they set off is done before the test looks at the result. Focus is moved with the Tab
 * reason, as if the user had tabbed into the control. The last two functions read the focus back
 * as names a test can compare.
 */
#include "support/Conducir.h"

#include "support/Teclear.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

void Escribir(QLineEdit* cuadro, const QString& texto)
{
    cuadro->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    cuadro->selectAll();
    // Deleting first means that an empty texto still leaves the box cleared.
    QTest::keyClick(cuadro, Qt::Key_Delete);
    Teclear(cuadro, texto);
}

void PasarA(QWidget* destino)
{
    destino->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void Pulsar(QAbstractButton* boton)
{
    // Press and release come with no turn of the event loop between them; Clic() is the one that
    // gives it.
    QTest::mouseClick(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void Clic(QAbstractButton* boton)
{
    QTest::mousePress(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void ClicAbandonado(QAbstractButton* boton)
{
    QTest::mousePress(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The release falls 20 pixels beyond the button's lower right corner, where Qt does not count
    // it as a click.
    QTest::mouseRelease(boton, Qt::LeftButton, {}, QPoint(boton->width() + 20, boton->height() + 20));
    QCoreApplication::processEvents();
}

void ClicEnFila(QAbstractItemView* vista, const QString& texto)
{
    const QAbstractItemModel* m = vista->model();
    for (int fila = 0; fila < m->rowCount(); ++fila) {
        const QModelIndex celda = m->index(fila, 0);
        if (m->data(celda).toString() == texto) {
            // A row out of view has no place in the viewport to click, so it is scrolled in before
            // its rectangle is asked for. With repeated texts the first row wins.
            vista->scrollTo(celda);
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(celda).center());
            QCOMPARE(vista->currentIndex().row(), fila);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row shows ") + texto));
}

void ElegirConRaton(QComboBox* lista, const QString& entrada)
{
    QTest::mouseClick(lista, Qt::LeftButton);
    QCoreApplication::processEvents();
    QAbstractItemView* vista = lista->view();
    // entrada must be in the list: findText() gives -1 otherwise, and there is no entry to click.
    const QModelIndex indice = lista->model()->index(lista->findText(entrada), lista->modelColumn());
    const QPoint punto = vista->visualRect(indice).center();
    // A release right after the list opened is taken for the end of the opening click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseMove(vista->viewport(), punto);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QCoreApplication::processEvents();
}

QString Foco()
{
    const QWidget* w = QApplication::focusWidget();
    if (!w)
        return QString();
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto* boton = qobject_cast<const QAbstractButton*>(w))
        return boton->text();
    return QString::fromLatin1(w->metaObject()->className());
}

QStringList RecorridoTab(int veces)
{
    QStringList recorrido;
    for (int i = 0; i < veces; ++i) {
        // The focus is read anew on each turn, so some control must hold it from the start. The
        // starting control is not in the result.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        recorrido << Foco();
    }
    return recorrido;
}

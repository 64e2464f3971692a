/*
 * Sends each character as a press and a release carrying its text.
 */
#include "support/Teclear.h"

#include <QTest>

void Teclear(QWidget* widget, const QString& texto)
{
    for (const QChar c : texto) {
        const QChar mayuscula = c.toUpper();
        Qt::Key tecla = Qt::Key_unknown;
        // Qt key codes below 0x100 follow Latin-1 capitals: "ñ" gives 0xD1, Key_Ntilde. Other
        // characters travel as text with Key_unknown.
        if (mayuscula.unicode() < 0x100)
            tecla = Qt::Key(mayuscula.unicode());
        const Qt::KeyboardModifiers mod = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, widget, tecla, QString(c), mod);
        QTest::sendKeyEvent(QTest::Release, widget, tecla, QString(c), mod);
    }
}

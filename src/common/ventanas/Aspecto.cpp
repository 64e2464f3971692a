/*
 * Styles widgets through their own palettes and fonts, without style sheets. PintarFondo and
 * FondoDe write and read the same Base role, so the colour painted on a box is the one read back
 * from it. The other functions set up whole windows, total boxes and dialog buttons.
 */
#include "common/ventanas/Aspecto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace Aspecto {

void Aplicar(QWidget* ventana)
{
    QPalette p = ventana->palette();
    p.setColor(QPalette::Window, kFondo);
    p.setColor(QPalette::WindowText, kEtiqueta);
    p.setColor(QPalette::Text, kTextoCuadro);
    ventana->setPalette(p);
    // A widget that is not top-level fills itself with its Window colour only when this is on.
    ventana->setAutoFillBackground(true);
}

void PintarFondo(QWidget* cuadro, const QColor& color)
{
    QPalette p = cuadro->palette();
    p.setColor(QPalette::Base, color);
    // A closed drop-down list paints with the button colour in most styles.
    if (qobject_cast<QComboBox*>(cuadro))
        p.setColor(QPalette::Button, color);
    cuadro->setPalette(p);
    // An editable combo box types into a line edit of its own, so that one is painted too. The
    // recursion stops there, because a line edit is no combo box.
    if (auto* combo = qobject_cast<QComboBox*>(cuadro); combo && combo->isEditable())
        PintarFondo(combo->lineEdit(), color);
}

QColor FondoDe(const QWidget* cuadro)
{
    return cuadro->palette().color(QPalette::Base);
}

void CajaTotal(QLineEdit* caja)
{
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight);
    // The text, the box's frame and its text margins.
    caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(u"-999.999.999.999.999,99"_s) + 16);
}

void BotonDialogo(QPushButton* boton, bool aceptar)
{
    QFont f = boton->font();
    f.setBold(true);
    boton->setFont(f);
    boton->setIcon(QApplication::style()->standardIcon(aceptar ? QStyle::SP_DialogOkButton
                                                               : QStyle::SP_DialogCancelButton));
}

} // namespace Aspecto

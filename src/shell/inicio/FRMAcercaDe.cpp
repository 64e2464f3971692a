/*
 * Builds the whole About box in its constructor: the labels and the button are made first, then
 * placed in nested layouts, and the size is fixed last. There is no other behaviour than closing,
 * which QDialog supplies.
 */
#include "shell/inicio/FRMAcercaDe.h"

#include "common/base/Aplicacion.h"
#include "common/ventanas/Aspecto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FRMAcercaDe::FRMAcercaDe(QWidget* padre)
    : QDialog(padre,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QString titulo = QString::fromUtf16(kTituloAplicacion);
    setWindowTitle(u"Acerca de "_s + titulo);

    auto* imagen = new QLabel(this);
    imagen->setObjectName(u"Imagen"_s);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));

    LBLTitulo_ = new QLabel(titulo, this);
    LBLTitulo_->setObjectName(u"LBLTitulo"_s);
    // The size is taken from the label's own font, so the title follows the user's default: 9
    // points become 15.
    QFont grande = LBLTitulo_->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    LBLTitulo_->setFont(grande);

    LBLVersion_ = new QLabel(u"Versión "_s + QString::fromUtf16(kVersion), this);
    LBLVersion_->setObjectName(u"LBLVersion"_s);

    // Default (Enter) and, through reject(), the answer to Esc as well.
    auto* aceptar = new QPushButton(u"Aceptar"_s, this);
    aceptar->setObjectName(u"CMDAceptar"_s);
    aceptar->setDefault(true);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* textos = new QVBoxLayout;
    textos->addWidget(LBLTitulo_);
    textos->addWidget(LBLVersion_);
    textos->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(imagen, 0, Qt::AlignTop);
    arriba->addLayout(textos, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addWidget(aceptar);
    // Passing the dialog makes this its main layout; the nested ones are owned through it once
    // added.
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(abajo);
    Aspecto::Aplicar(this);
    // Measured after the style is applied, since that may change the fonts and so the size hint.
    // 340 by 150 is a lower bound for each side: a hint of 300 by 170 gives 340 by 170.
    setFixedSize(sizeHint().expandedTo(QSize(340, 150)));
}

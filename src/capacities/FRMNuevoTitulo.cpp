/*
 * Asks for one title and closes with a yes or no that the caller reads through ModalResult. A
 * title is accepted only if it passes the degree rule and fits the titles file; otherwise the
 * dialog stays open with the text selected. Nothing is written here: the caller takes the text
 * from the box. Closing by any way other than an accepted title goes through reject, which leaves
 * the result false.
 */
#include "capacities/FRMNuevoTitulo.h"

#include "capacities/ArchivoTitulos.h"
#include "capacities/ReglasCapacidades.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/LargoTecleado.h"
#include "common/ventanas/TeclasVentana.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

FRMNuevoTitulo::FRMNuevoTitulo(QWidget* padre)
    : QDialog(padre), TXTTitulo(new CajaMayusculas(this)),
      ABTNGuardar(new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton),
                                  u"Guardar"_s, this)),
      BTNSalir(new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton), u"Salir"_s,
                               this))
{
    setWindowTitle(u"Nuevo Título..."_s);
    // setWindowFlags replaces the whole set, so the title bar and the close button have to be
    // asked for explicitly.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Aspecto::Aplicar(this);
    TXTTitulo->setObjectName(u"TXTTitulo"_s);
    TXTTitulo->setMinimumWidth(380);
    // A record of the titles file holds no more.
    LimitarTecleo(TXTTitulo, ArchivoTitulos::kMaximoTexto);
    ABTNGuardar->setObjectName(u"ABTNGuardar"_s);
    BTNSalir->setObjectName(u"BTNSalir"_s);
    // Qt would otherwise let Enter press one of these buttons by itself; the keys are set up by
    // TeclasRegistro below.
    for (QPushButton* b : {ABTNGuardar, BTNSalir})
        b->setAutoDefault(false);
    SinComprobarSalida(BTNSalir);

    auto* aviso = new QLabel(u"Se requiere un título de grado expedido por una Universidad"_s, this);
    // A changed copy of the label's own palette, so only its text colour differs.
    QPalette rojo = aviso->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    aviso->setPalette(rojo);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Título:"_s, this), 0, 0);
    g->addWidget(TXTTitulo, 0, 1);
    g->addWidget(aviso, 1, 0, 1, 2);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNGuardar);
    botones->addWidget(BTNSalir);
    g->addLayout(botones, 2, 0, 1, 2);

    connect(ABTNGuardar, &QPushButton::clicked, this, &FRMNuevoTitulo::guardar);
    connect(BTNSalir, &QPushButton::clicked, this, &FRMNuevoTitulo::reject);
    TeclasRegistro(this, ABTNGuardar);
}

void FRMNuevoTitulo::guardar()
{
    const QString titulo = TXTTitulo->text();
    if (titulo.isEmpty()) {
        reject();
        return;
    }
    // The degree rule is looked at first when choosing the message, so a title that fails both
    // tests is told about the degree.
    if (ReglasCapacidades::TituloNoEsDeGrado(titulo) || !ArchivoTitulos::Cabe(titulo)) {
        dialogos().Informar(ReglasCapacidades::TituloNoEsDeGrado(titulo)
                                ? u"El título debe ser de grado, expedido por Universidad"_s
                                : u"El título contiene caracteres que no pueden guardarse."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        TXTTitulo->selectAll();
        TXTTitulo->setFocus();
        return;
    }
    // Set before accept, which ends the modal loop and returns control to the caller.
    modalResult_ = true;
    accept();
}

// Qt also brings Escape and the window's close button here, so the result is reset for them as
// well.
void FRMNuevoTitulo::reject()
{
    modalResult_ = false;
    QDialog::reject();
}

#include "common/ventanas/DialogoRegistro.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/TeclasVentana.h"
#include "common/ventanas/ValorIntacto.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DialogoRegistro::DialogoRegistro(const QString& tituloNuevo, const QString& tituloEdicion, QWidget* padre)
    : QDialog(padre), tituloNuevo_(tituloNuevo), tituloEdicion_(tituloEdicion), contenido_(new QWidget(this)),
      aceptar_(new QPushButton(u"Aceptar"_s, this)), cancelar_(new QPushButton(u"Cancelar"_s, this))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tituloNuevo_);
    Aspecto::Aplicar(this);
    Aspecto::BotonDialogo(aceptar_, true);
    Aspecto::BotonDialogo(cancelar_, false);
    aceptar_->setAutoDefault(false);
    cancelar_->setAutoDefault(false);
    SinComprobarSalida(cancelar_);

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->setSizeConstraint(QLayout::SetFixedSize);
    cuerpo->addWidget(contenido_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    cuerpo->addLayout(botones);

    connect(aceptar_, &QPushButton::clicked, this, &DialogoRegistro::Aceptar);
    connect(cancelar_, &QPushButton::clicked, this, &DialogoRegistro::reject);
    TeclasRegistro(this, aceptar_);
}

DialogoRegistro::~DialogoRegistro() = default;

void DialogoRegistro::EstablecerModo(int modo)
{
    modo_ = modo;
    setWindowTitle(modo == 0 ? tituloNuevo_ : tituloEdicion_);
}

Conexion& DialogoRegistro::conexion()
{
    if (conexionLlamador_)
        return *conexionLlamador_;
    if (!propia_)
        propia_ = std::make_unique<Conexion>();
    return *propia_;
}

void DialogoRegistro::Aceptar()
{
    if (perdida_ || !ComprobarSalidaPendiente())
        return;
    // What the boxes give to this write becomes what they stand for only once it is kept.
    ValorIntacto::Descartar(this);
    try {
        if (!Validar())
            return;
        Aceptado();
        if (!escritura_.Escribir(this))
            return;
        cerrarConexionPropia(true);
    } catch (const ErrorBaseDatos& e) {
        if (const Conexion* enUso = conexionLlamador_ ? conexionLlamador_ : propia_.get())
            AvisarFalla(this, *enUso, e);
        else
            AvisarError(e);
        return;
    }
    ValorIntacto::Confirmar(this);
    modalResult_ = -1;
    accept();
}

void DialogoRegistro::EstablecerEscritura(Conexion& conexion, std::function<void()> escribir,
                                          const QString& mensajeFallo, const QString& mensajeDuplicado)
{
    escritura_.Establecer(conexion, std::move(escribir), mensajeFallo, mensajeDuplicado);
}

PerdidaTransaccion::Relacion DialogoRegistro::relacionCon(const Conexion& conexion) const
{
    // The connection its caller writes the record on is lent to it as well.
    if (&conexion == conexionLlamador_ || escritura_.EscribeEn(conexion))
        return PerdidaTransaccion::Relacion::Prestada;
    return &conexion == propia_.get() ? PerdidaTransaccion::Relacion::Propia
                                      : PerdidaTransaccion::Relacion::Ajena;
}

void DialogoRegistro::cerrarTrasPerdida()
{
    // Whatever the dialog still holds goes with it: its own connection rolls back when it is destroyed.
    perdida_ = true;
    modalResult_ = 0;
    done(QDialog::Rejected);
}

void DialogoRegistro::reject()
{
    modalResult_ = 0;
    cerrarConexionPropia(false);
    QDialog::reject();
}

void DialogoRegistro::cerrarConexionPropia(bool confirmar)
{
    if (!propia_)
        return;
    if (confirmar) {
        propia_->Confirmar();
    } else {
        propia_->DeshacerLoQueQuede();
    }
    propia_.reset();
}

void DialogoRegistro::showEvent(QShowEvent* evento)
{
    // What the caller loaded is shown now; a dialog shown again after a refusal keeps its first note.
    if (!cargado_) {
        ValorIntacto::Tomar(this);
        cargado_ = true;
    }
    ordenarTabulacion();
    QDialog::showEvent(evento);
}

// The subclass's boxes were built after the two buttons, which would put the buttons first in the Tab
// chain: they go to its end.
void DialogoRegistro::ordenarTabulacion()
{
    QWidget* ultimo = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (contenido_->isAncestorOf(w))
            ultimo = w;
    if (ultimo) {
        QWidget::setTabOrder(ultimo, aceptar_);
        QWidget::setTabOrder(aceptar_, cancelar_);
    }
}

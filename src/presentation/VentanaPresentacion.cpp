/*
 * Builds the common part of the presentation windows from two child widgets, the heading and the
 * presenter's group, and exposes their boxes as members of the window. A derived constructor makes
 * its own buttons and then calls Disponer, which stacks everything. On saving, the date checks set
 * sinFecha_, which SalirTrasGuardadoRechazado reports after a refused save.
 */
#include "presentation/VentanaPresentacion.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/MarcoPresentador.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VentanaPresentacion::VentanaPresentacion(const QString& encabezado, QWidget* padre)
    : VentanaDatos(padre), encabezado_(new EncabezadoPresentacion(encabezado, this)),
      marco_(new MarcoPresentador(this))
{
    // These point to the very widgets that the heading and the group hold, which the initialiser
    // list has already built.
    LBLEncabezado = encabezado_->LBLEncabezado;
    LBLNombreEmpresa = encabezado_->LBLNombreEmpresa;
    TXTFechaPres = encabezado_->TXTFechaPres;
    CMDSeleccionar = marco_->CMDSeleccionar;
    TXTTipoDoc = marco_->TXTTipoDoc;
    TXTDNIInsc = marco_->TXTDNIInsc;
    TXTCaracterInsc = marco_->TXTCaracterInsc;
    TXTApellidoInsc = marco_->TXTApellidoInsc;
    TXTNombreInsc = marco_->TXTNombreInsc;
    ABTNGuardar = BotonGuardar();
    BTNSalir = BotonSalir();
    MarcarAlEditar({TXTFechaPres, TXTApellidoInsc, TXTNombreInsc, TXTCaracterInsc});
}

VentanaPresentacion::~VentanaPresentacion() = default;

QPushButton* VentanaPresentacion::Boton(const QString& texto, QStyle::StandardPixmap imagen)
{
    auto* b = new QPushButton(QApplication::style()->standardIcon(imagen), texto, this);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    b->setAutoDefault(false);
    return b;
}

void VentanaPresentacion::Disponer(const QList<QPushButton*>& propios,
                                   const std::function<void(QVBoxLayout&)>& medio)
{
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNGuardar);
    for (QPushButton* b : propios)
        botones->addWidget(b);
    botones->addWidget(BTNSalir);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(encabezado_);
    principal->addWidget(marco_);
    // Calling an empty std::function throws, and medio is empty when the window adds nothing in
    // the middle.
    if (medio)
        medio(*principal);
    principal->addLayout(botones);
    setMinimumWidth(690);
    // The layout holds the window at its size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void VentanaPresentacion::RequerirPresentador(CuadrosRequeridos& requeridos)
{
    // The casts give the braced list a single element type, which the range for needs to deduce
    // it.
    for (QLineEdit* c : {TXTTipoDoc, TXTDNIInsc, static_cast<QLineEdit*>(TXTCaracterInsc),
                         static_cast<QLineEdit*>(TXTApellidoInsc), static_cast<QLineEdit*>(TXTNombreInsc)})
        requeridos.Agregar(c);
    requeridos.Agregar(TXTFechaPres, [this] { return !TXTFechaPres->text().isEmpty(); });
}

bool VentanaPresentacion::FechaIngresada()
{
    // Set again at each attempt, so a date typed after a refusal clears the earlier state.
    sinFecha_ = TXTFechaPres->Vacia();
    if (sinFecha_)
        AvisarSinFecha();
    return !sinFecha_;
}

QDate VentanaPresentacion::FechaValida()
{
    if (!FechaIngresada())
        return {};
    const QDate fecha = TXTFechaPres->Fecha();
    // Here the box has text that forms no date. sinFecha_ is already false, so this refusal does
    // not count as the empty-date one.
    if (!fecha.isValid()) {
        TXTFechaPres->Comprobar();
        TXTFechaPres->setFocus();
    }
    return fecha;
}

void VentanaPresentacion::AvisarSinFecha()
{
    dialogos().Informar(u"Debe ingresar la fecha de presentación de datos."_s, Dialogos::TituloAplicacion(),
                        Dialogos::Icono::Ninguno);
}

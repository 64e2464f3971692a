/*
 * Creates or edits one associated company through a connection the dialog opens on first use and
 * drops on closing. The caller sets the mode and options first; the first show copies them into
 * the boxes, and Guardar checks the boxes before registrar writes and commits. When the caller has
 * given its own connection, the write runs inside that connection's CederEscritura. After a first
 * successful creation the dialog holds the new code and is in edit mode, so later saves update
 * that same company.
 */
#include "tenders/FRMNuevaEmpresa.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/TeclasVentana.h"
#include "tenders/CajaPorcentajeUte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void mensaje(const QString& texto)
{
    dialogos().Mostrar({.texto = texto, .titulo = Dialogos::TituloAplicacion()});
}

} // namespace

FRMNuevaEmpresa::FRMNuevaEmpresa(QWidget* padre)
    : QDialog(padre), TXTRazonSocial(new CajaMayusculas), OPFisica(new QRadioButton(u"Física"_s)),
      OPJuridica(new QRadioButton(u"Jurídica"_s)),
      LBLPorcentaje(new QLabel(u"Porcentaje que aporta a la UTE:"_s)), TXTPorcentaje(new CajaPorcentajeUte),
      CHKAportaTecnica(new QCheckBox(u"Aporta Capacidad Técnica"_s)),
      ABTNGuardar(
          new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), u"Guardar"_s)),
      BTNSalir(new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton), u"Salir"_s))
{
    setWindowTitle(u"Registro..."_s);
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
    // have to be asked for explicitly.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Aspecto::Aplicar(this);
    TXTRazonSocial->setObjectName(u"TXTRazonSocial"_s);
    OPFisica->setObjectName(u"OPFisica"_s);
    OPJuridica->setObjectName(u"OPJuridica"_s);
    CHKAportaTecnica->setObjectName(u"CHKAportaTecnica"_s);
    ABTNGuardar->setObjectName(u"ABTNGuardar"_s);
    BTNSalir->setObjectName(u"BTNSalir"_s);
    // Push buttons inside a QDialog are auto-default, so Enter in a box could click one by itself.
    // Enter is left to the handler given to TeclasRegistro below.
    ABTNGuardar->setAutoDefault(false);
    BTNSalir->setAutoDefault(false);
    SinComprobarSalida(BTNSalir);
    TXTRazonSocial->setMinimumWidth(380);
    TXTPorcentaje->setMaximumWidth(100);
    CHKAportaTecnica->hide();
    // Neither kind is chosen until the user picks one.
    auto* personas = new QButtonGroup(this);
    personas->addButton(OPFisica);
    personas->addButton(OPJuridica);

    auto* datos = new QGroupBox(u" Datos Empresa "_s);
    datos->setObjectName(u"FRMDatos"_s);
    auto* f = new QFormLayout(datos);
    f->addRow(u"Razón Social:"_s, TXTRazonSocial);
    auto* persona = new QHBoxLayout;
    persona->addWidget(OPFisica);
    persona->addWidget(OPJuridica);
    persona->addStretch();
    f->addRow(u"Persona:"_s, persona);
    f->addRow(LBLPorcentaje, TXTPorcentaje);
    f->addRow(QString(), CHKAportaTecnica);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ABTNGuardar);
    botones->addWidget(BTNSalir);
    auto* v = new QVBoxLayout(this);
    // The dialog keeps to the size its layout asks for, so it grows by itself when cargar shows
    // the capacity tick hidden above.
    v->setSizeConstraint(QLayout::SetFixedSize);
    v->addWidget(datos);
    v->addLayout(botones);
    connect(ABTNGuardar, &QPushButton::clicked, this, &FRMNuevaEmpresa::Guardar);
    connect(BTNSalir, &QPushButton::clicked, this, &FRMNuevaEmpresa::Salir);
    TeclasRegistro(this, ABTNGuardar, [this] {
        if (Guardar())
            Salir();
    });
}

// Defined here because the header only forward-declares Conexion, and the unique_ptr needs the
// complete type to delete it.
FRMNuevaEmpresa::~FRMNuevaEmpresa() = default;

void FRMNuevaEmpresa::EstablecerModoNueva()
{
    modo_ = 0;
}

// Only stores the values; cargar puts them in the boxes on the first show, so this has to be
// called before the dialog is shown.
void FRMNuevaEmpresa::EditarDatosEmpresa(const QString& codigo, const CifraGuardada::ParaEditar& porcentaje,
                                         bool aportaCapTec)
{
    IDEmpresa = codigo;
    modo_ = 1;
    porcentaje_ = porcentaje;
    aportaCapTec_ = aportaCapTec;
}

void FRMNuevaEmpresa::EstablecerUteValdorina(bool valdorina)
{
    valdorina_ = valdorina;
}

void FRMNuevaEmpresa::PedirAporteUte(bool Pedir)
{
    pedirAporte_ = Pedir;
}

// The boxes, the mode and IDEmpresa stay as they were, and cargado_ stays true, so nothing is
// reloaded over what the user typed and the next save updates the company already stored.
void FRMNuevaEmpresa::VolverAMostrar()
{
    ModalResult = false;
}

// Opens the connection on demand, and again after registrar or Salir has dropped it.
Conexion& FRMNuevaEmpresa::conexion()
{
    if (!propia_)
        propia_ = std::make_unique<Conexion>();
    return *propia_;
}

void FRMNuevaEmpresa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Show events come again each time the dialog is reopened; loading only on the first keeps the
    // user's entries.
    if (cargado_)
        return;
    cargado_ = true;
    cargar();
}

void FRMNuevaEmpresa::cargar()
{
    CHKAportaTecnica->setVisible(valdorina_);
    if (pedirAporte_) {
        LBLPorcentaje->show();
        TXTPorcentaje->show();
    }
    ModalResult = false;
    if (modo_ != 1)
        return;
    try {
        // If the row is not found or the read fails, the name stays empty and no kind is chosen,
        // so Guardar refuses until the user fills both in. The share still shows, because it comes
        // from the caller and not from this row.
        if (const auto datos = EmpresasAsociadasRepo::Leer(conexion(), IDEmpresa.toLongLong())) {
            TXTRazonSocial->setText(datos->razonSocial);
            (datos->juridica ? OPJuridica : OPFisica)->setChecked(true);
        }
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
    CifraRechazada::Mostrar(TXTPorcentaje, porcentaje_);
    // Outside such a venture the hidden tick is cleared whatever value the caller passed, so
    // reading it gives false.
    CHKAportaTecnica->setChecked(valdorina_ && aportaCapTec_);
}

bool FRMNuevaEmpresa::Guardar()
{
    if (!ComprobarSalidaPendiente())
        return false;
    CuadrosRequeridos requeridos;
    requeridos.Agregar(TXTRazonSocial);
    requeridos.Agregar(TXTPorcentaje);
    // The boxes are checked before the person kind, so incomplete ones are already marked when the
    // message about the kind appears.
    const bool completos = requeridos.Pintar();
    if (!OPFisica->isChecked() && !OPJuridica->isChecked()) {
        mensaje(u"Debe seleccionar el tipo de persona."_s);
        return false;
    }
    if (!completos) {
        mensaje(u"Para guardar los datos debe completar todos los cuadros en amarillo."_s);
        return false;
    }
    if (!TXTPorcentaje->PorcentajeValido())
        return false;
    const EmpresasAsociadasRepo::Datos datos{TXTRazonSocial->text(), OPJuridica->isChecked()};
    // Tells a failure of the save itself from one raised by CederEscritura after registrar had
    // already committed; the two need opposite messages.
    bool registrada = false;
    try {
        if (ventana_)
            ventana_->CederEscritura([&] {
                registrar(datos);
                registrada = true;
            });
        else
            registrar(datos);
    } catch (const ErrorBaseDatos& e) {
        // The company may be stored with only the window's work failing to come back: the user must not
        // save it again. A database another program holds is told in the error's own words, as every save
        // tells it: the user can free it and save again.
        QString mensaje;
        if (registrada)
            mensaje = PerdidaTransaccion::GuardadoSinLaVentana(u"Los datos de la empresa se guardaron"_s, e);
        else if (!e.Ocupada())
            mensaje = u"No se pudo guardar los datos de la empresa."_s;
        // The window's unsaved work that could not be written back is lost: it closes, and this dialog with
        // it.
        if (ventana_ && PerdidaTransaccion::Terminar(this, *ventana_, &e, mensaje))
            ModalResult = false; // closed for good: the callers stop
        else
            AvisarError(e, mensaje);
        return false;
    }
    ModalResult = true;
    return true;
}

// IDEmpresa and modo_ change only after Confirmar succeeds, so a failed creation is retried as a
// creation. For example, if Crear returns 57, IDEmpresa becomes "57" and modo_ 1, and a second
// Guardar calls Modificar on 57 instead of adding another company.
void FRMNuevaEmpresa::registrar(const EmpresasAsociadasRepo::Datos& datos)
{
    Conexion& c = conexion();
    try {
        if (modo_ == 1) {
            EmpresasAsociadasRepo::Modificar(c, IDEmpresa.toLongLong(), datos);
            c.Confirmar();
        } else {
            const qint64 codigo = EmpresasAsociadasRepo::Crear(c, datos);
            c.Confirmar();
            IDEmpresa = QString::number(codigo);
            modo_ = 1;
        }
    } catch (const ErrorBaseDatos&) {
        // Nothing of this save stays; the dialog's connection is ready for the next one.
        try {
            c.Deshacer();
        } catch (const ErrorBaseDatos&) {
            // A connection that cannot even roll back is discarded, and conexion() opens a fresh
            // one for the next save. The throw below still passes on the original error, not the
            // one from the rollback.
            propia_.reset();
        }
        throw;
    }
}

// Releases the connection before closing, undoing whatever is left on it; committed saves are not
// affected. The dialog's result code follows ModalResult, so leaving after a successful save
// counts as accepted.
void FRMNuevaEmpresa::Salir()
{
    if (propia_) {
        propia_->DeshacerLoQueQuede();
        propia_.reset();
    }
    done(ModalResult ? QDialog::Accepted : QDialog::Rejected);
}

// Escape and the title bar's close button arrive here through QDialog. Going through Salir
// releases the connection and keeps the accepted result of a company already saved.
void FRMNuevaEmpresa::reject()
{
    Salir();
}

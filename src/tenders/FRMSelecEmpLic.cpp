/*
 * Picks a joint venture partner and its share, either from the recorded companies or by recording
 * a new one. Both ways end in codigo, TXTPorcentaje and CHKAportaTecnica: Validar takes the code
 * from the grid, while aceptarRegistrada copies all three from the registration dialog.
 * registrada_ tells Validar which way was taken. The setters have to be called before
 * MostrarFormulario, since the registration dialogs opened from there depend on their values.
 */
#include "tenders/FRMSelecEmpLic.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/GrillaConsulta.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/EmpresasLicRepo.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/ReglasLicitacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void mensaje(const QString& texto)
{
    dialogos().Mostrar({.texto = texto, .titulo = Dialogos::TituloAplicacion()});
}

} // namespace

FRMSelecEmpLic::FRMSelecEmpLic(QWidget* padre)
    : DialogoRegistro(u"Datos de la Empresa..."_s, u"Datos de la Empresa..."_s, padre),
      DGRDEmpresas(new GrillaConsulta), TXTPorcentaje(new CajaPorcentajeUte),
      CHKAportaTecnica(new QCheckBox(u"Aporta Capacidad Técnica"_s)),
      CMDNuevaEmpresa(new QPushButton(u"Nueva Empresa"_s))
{
    DGRDEmpresas->setObjectName(u"DGRDEmpresas"_s);
    CHKAportaTecnica->setObjectName(u"CHKAportaTecnica"_s);
    CMDNuevaEmpresa->setObjectName(u"CMDNuevaEmpresa"_s);
    // Qt makes push buttons in a dialog auto-default, so without this Enter could open the
    // registration.
    CMDNuevaEmpresa->setAutoDefault(false);
    DGRDEmpresas->EstablecerColumnas({{u"RAZONSOCIAL"_s, u"Razón Social"_s, 5190},
                                      {u"CUIT"_s, u"CUIT"_s, 1515},
                                      {u"CODIGOQERN"_s, u"Código QERN"_s, 1500}});
    // The original widths, the code wider for its heading; the name takes what is left.
    DGRDEmpresas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DGRDEmpresas->setMinimumSize(GrillaConsulta::TwipsAPixeles(5190 + 1515 + 1500) + 40, 220);
    TXTPorcentaje->setMaximumWidth(100);
    CHKAportaTecnica->hide();
    auto* caption = new QLabel(u"Listado de Empresas Registradas"_s);
    caption->setAlignment(Qt::AlignCenter);
    auto* g = new QGridLayout(Contenido());
    g->addWidget(new QLabel(u"Seleccione la empresa:"_s), 0, 0, 1, 4);
    g->addWidget(caption, 1, 0, 1, 4);
    g->addWidget(DGRDEmpresas, 2, 0, 1, 4);
    g->addWidget(new QLabel(u"Porcentaje:"_s), 3, 0);
    g->addWidget(TXTPorcentaje, 3, 1);
    g->addWidget(CHKAportaTecnica, 3, 2);
    g->addWidget(CMDNuevaEmpresa, 3, 3, Qt::AlignRight);
    g->setColumnStretch(2, 1);
    connect(CMDNuevaEmpresa, &QPushButton::clicked, this, &FRMSelecEmpLic::nuevaEmpresa);
}

void FRMSelecEmpLic::EstablecerTipoUte(bool valdorina)
{
    valdorina_ = valdorina;
    CHKAportaTecnica->setVisible(valdorina);
}

void FRMSelecEmpLic::MostrarFormulario()
{
    // The dialog may be shown again; a flag left from an earlier round would let Validar accept
    // without looking at the grid.
    registrada_ = false;
    try {
        DGRDEmpresas->Consultar(conexion(), EmpresasLicRepo::EmpresasRegistradas());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return;
    }
    if (DGRDEmpresas->CantidadFilas() == 1) {
        FRMNuevaEmpresa registro(this);
        registro.EstablecerModoNueva();
        registro.EstablecerUteValdorina(valdorina_);
        registro.PedirAporteUte(true);
        registro.EstablecerConexionVentana(ventana_);
        EjecutarModal(registro);
        // Accepts without the picker ever being shown. If the registration is cancelled, control
        // falls through to the normal picker.
        if (registro.ModalResult) {
            aceptarRegistrada(registro);
            return;
        }
    }
    EjecutarModal(*this);
}

void FRMSelecEmpLic::aceptarRegistrada(const FRMNuevaEmpresa& registro)
{
    codigo = registro.IDEmpresa.toInt();
    TXTPorcentaje->setText(registro.TXTPorcentaje->text());
    // The capacity mark is taken over only in a venture flagged by EstablecerTipoUte, and is
    // cleared otherwise.
    CHKAportaTecnica->setChecked(valdorina_ && registro.CHKAportaTecnica->isChecked());
    // Has to be set before Aceptar, because the new company is not the grid's current row and
    // Validar would otherwise check that row.
    registrada_ = true;
    Aceptar();
}

// Repeats the registration until the share fits in what remains. With 30 remaining, a share of 40
// brings the message and the dialog again, and 25 ends the loop.
void FRMSelecEmpLic::nuevaEmpresa()
{
    FRMNuevaEmpresa registro(this);
    registro.EstablecerModoNueva();
    registro.EstablecerUteValdorina(valdorina_);
    registro.EstablecerConexionVentana(ventana_);
    for (;;) {
        EjecutarModal(registro);
        if (!registro.ModalResult)
            return; // a company saved in an earlier pass stays recorded
        // "Registro..." saves only a share that is a number.
        const Decimal p = registro.TXTPorcentaje->Cifra().value_or(Decimal(0));
        // A share that cannot be read counts as 0 in this comparison.
        if (!ReglasLicitacion::SuperaRestante(p, restante_))
            break;
        mensaje(u"El porcentaje ingresado supera al que resta."_s);
        // The company is already saved at this point, so the next pass edits that same record
        // instead of adding a second one.
        registro.EditarDatosEmpresa(registro.IDEmpresa, {.cifra = p}, valdorina_);
        registro.VolverAMostrar();
    }
    aceptarRegistrada(registro);
}

bool FRMSelecEmpLic::Validar()
{
    // The code and share came from the registration dialog, so the grid and the box are not
    // consulted.
    if (registrada_)
        return true;
    if (!DGRDEmpresas->HayFilas() || DGRDEmpresas->FilaActual() < 0) {
        mensaje(u"Seleccione una de las empresas existentes."_s);
        return false;
    }
    // CODIGO is not among the displayed columns; it is read by name from the current row. It is
    // stored before the share is checked, so codigo counts only after acceptance.
    codigo = DGRDEmpresas->Valor(u"CODIGO"_s).toInt();
    if (TXTPorcentaje->text().isEmpty()) {
        mensaje(u"Indique el porcentaje en que participa la empresa"_s);
        return false;
    }
    return TXTPorcentaje->PorcentajeValido().has_value();
}

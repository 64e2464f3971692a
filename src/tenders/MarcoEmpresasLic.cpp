/*
 * Lets the user choose how the company bids and edits the companies of a joint venture, each
 * change going straight to the database on the window's connection. The way of bidding is not kept
 * here: it is asked of the window through Entradas, and the window is told once a new one is
 * stored. After a change the companies are loaded again, which recomputes restante_ and rechazo_,
 * the two values that decide whether and how much can be added. The handlers ask, write, tell a
 * refusal and then show what is stored.
 */
#include "tenders/MarcoEmpresasLic.h"

#include "common/base/AvisoError.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/base/RangoNumerico.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"
#include "tenders/CajaPorcentajeUte.h"
#include "tenders/EmpresasLicRepo.h"
#include "tenders/FRMNuevaEmpUte.h"
#include "tenders/FRMNuevaEmpresa.h"
#include "tenders/FRMSelecEmpLic.h"
#include "tenders/LicitacionesRepo.h"
#include "tenders/ReglasLicitacion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The codes of the way of bidding as the tender row holds them. An empty text is a fourth state,
// with no way chosen yet.
const QString kIndividual = u"I"_s;
const QString kUte = u"U"_s;
const QString kUteValdorina = u"N"_s;

void mensaje(const QString& texto)
{
    dialogos().Mostrar({.texto = texto, .titulo = Dialogos::TituloAplicacion()});
}

// A duplicate key means the company already has a row in this tender, which deserves its own
// words. Other failures are told with the caller's message.
void avisarRechazo(const ErrorBaseDatos& e, const QString& mensajeFallo)
{
    if (e.ClaveDuplicada())
        dialogos().Error(u"La empresa que está intentando agregar ya forma parte de la ute."_s,
                         Dialogos::TituloAplicacion());
    else
        AvisarError(e, mensajeFallo);
}

} // namespace

MarcoEmpresasLic::MarcoEmpresasLic(Entradas entradas, QWidget* padre)
    : QWidget(padre), OpIndividual(new QRadioButton(u"Individual"_s)), OpUte(new QRadioButton(u"En UTE"_s)),
      OPUteVLD(new QRadioButton(u"En UTE Valdorina"_s)),
      FRMUte(new QGroupBox(u" Empresas que conforman la UTE "_s)), DGRDEmpUte(new GrillaConsulta),
      CMDNuevaEmp(new QPushButton(u"Nueva"_s)), CMDModificar(new QPushButton(u"Modificar"_s)),
      CMDEliminarEmp(new QPushButton(u"Eliminar"_s)), entradas_(std::move(entradas)),
      formas_(new QButtonGroup(this))
{
    OpIndividual->setObjectName(u"OpIndividual"_s);
    OpUte->setObjectName(u"OpUte"_s);
    OPUteVLD->setObjectName(u"OPUteVLD"_s);
    FRMUte->setObjectName(u"FRMUte"_s);
    DGRDEmpUte->setObjectName(u"DGRDEmpUte"_s);
    for (QRadioButton* o : {OpIndividual, OpUte, OPUteVLD})
        formas_->addButton(o);
    DGRDEmpUte->EstablecerColumnas({{u"RAZONSOCIAL"_s, u"RAZON SOCIAL"_s, 5390},
                                    {u"PORCENTAJE"_s, u"PORCENTAJE"_s, 1515},
                                    {u"APORTACAPTEC"_s, u"APORTA CAP. TEC."_s, 1920}});
    // The name takes what the share and the capacity leave, so that they always show whole.
    DGRDEmpUte->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The capacity column matters only in the Valdorina way, and cargarEmpresas shows it then.
    DGRDEmpUte->setColumnHidden(2, true);
    DGRDEmpUte->setMinimumHeight(90);
    // The frame stays disabled until cargarEmpresas finds a joint venture to show.
    FRMUte->setEnabled(false);

    auto* opciones = new QHBoxLayout;
    opciones->addWidget(new QLabel(u"La empresa se presenta en forma:"_s));
    for (QRadioButton* o : {OpIndividual, OpUte, OPUteVLD})
        opciones->addWidget(o);
    opciones->addStretch();
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevaEmp, CMDModificar, CMDEliminarEmp}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    auto* ute = new QHBoxLayout(FRMUte);
    ute->addWidget(DGRDEmpUte, 1);
    ute->addLayout(botones);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(opciones);
    v->addWidget(FRMUte, 1);

    // clicked comes from the user only: selecting the stored way while loading runs none of these.
    connect(OpIndividual, &QRadioButton::clicked, this, &MarcoEmpresasLic::individual);
    connect(OpUte, &QRadioButton::clicked, this, [this] { enUte(kUte); });
    connect(OPUteVLD, &QRadioButton::clicked, this, [this] { enUte(kUteValdorina); });
    connect(CMDNuevaEmp, &QPushButton::clicked, this, &MarcoEmpresasLic::nueva);
    connect(CMDModificar, &QPushButton::clicked, this, &MarcoEmpresasLic::modificar);
    connect(CMDEliminarEmp, &QPushButton::clicked, this, &MarcoEmpresasLic::eliminar);
}

bool MarcoEmpresasLic::valdorina() const
{
    return OPUteVLD->isChecked();
}

void MarcoEmpresasLic::Cargar()
{
    mostrar(entradas_.tipoPresEmp());
}

void MarcoEmpresasLic::mostrar(const QString& tipo)
{
    // No way chosen yet: no option selected.
    formas_->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so the three are set while
    // it is not exclusive. With an empty `tipo` all three end up unchecked.
    OpIndividual->setChecked(tipo == kIndividual);
    OpUte->setChecked(tipo == kUte);
    OPUteVLD->setChecked(tipo == kUteValdorina);
    formas_->setExclusive(true);
    if (tipo == kUte || tipo == kUteValdorina)
        cargarEmpresas();
    else
        vaciarEmpresas();
}

void MarcoEmpresasLic::cargarEmpresas()
{
    // The grid is filled before the sum is asked for, because the fallback below adds up the
    // shares from its rows.
    DGRDEmpUte->Consultar(conexion(), EmpresasLicRepo::Lista(licitacion()));
    // The way comes from the window, not from mostrar's argument, so a new way has to be reported
    // to the window before the companies are loaded.
    const bool aporta = entradas_.tipoPresEmp() == kUteValdorina;
    DGRDEmpUte->setColumnHidden(2, !aporta);
    FRMUte->setEnabled(true);
    try {
        // With shares of 60 and 25 this leaves 15.
        restante_ = Decimal(100) - EmpresasLicRepo::SumaPorcentajes(conexion(), licitacion());
        rechazo_.clear();
    } catch (const ErrorBaseDatos& e) {
        // Only a stored share that is no figure is dealt with here. Any other failure goes on to
        // the caller.
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        // The list opens with the share as stored; what the others leave counts the shares read.
        rechazo_ = e.Mensaje();
        restante_ = Decimal(100);
        // A share that cannot be read counts as 0: with 60, 25 and a bad one, 15 is left. The
        // figure is provisional, and nueva refuses to work while rechazo_ holds a message.
        for (int fila = 0; fila < DGRDEmpUte->CantidadFilas(); ++fila)
            restante_ -= CifraGuardada::LeerParaEditar(DGRDEmpUte->Modelo()->Valor(fila, u"PORCENTAJE"_s), {},
                                                       RangosColumnas::kPorcentajeEmpresaLic.rango)
                             .cifra.value_or(Decimal(0));
    }
}

// Undoes all that a load sets, rechazo_ included, so that the message of a former list does not
// block a later one.
void MarcoEmpresasLic::vaciarEmpresas()
{
    DGRDEmpUte->Vaciar();
    DGRDEmpUte->setColumnHidden(2, true);
    FRMUte->setEnabled(false);
    restante_ = 0;
    rechazo_.clear();
}

// The button handlers use this instead of mostrar, since an exception must not leave a Qt slot.
void MarcoEmpresasLic::mostrarOAvisar(const QString& tipo)
{
    try {
        mostrar(tipo);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

bool MarcoEmpresasLic::cambiarForma(const QString& tipo, const Decimal& porcentaje, bool aporta)
{
    // Taken before anything is written: it decides which rows go, and which way is shown again
    // after a refusal.
    const QString anterior = entradas_.tipoPresEmp();
    try {
        // The deletions, the new row and the new way stand or fall together. Confirmar is reached
        // only when all have worked, and an exception on the way leaves the step unconfirmed.
        Paso paso(conexion());
        // An individual bid has just the company's own row to remove, a joint venture the rows of
        // all its companies, and a tender with no way chosen has none to remove.
        if (anterior == kIndividual)
            EmpresasLicRepo::Eliminar(conexion(), licitacion(), entradas_.empresa());
        else if (!anterior.isEmpty())
            for (qint64 empresa : EmpresasLicRepo::Codigos(conexion(), licitacion()))
                EmpresasLicRepo::Eliminar(conexion(), licitacion(), empresa);
        // The own row must be gone by now: from one kind of joint venture to the other the company
        // already had one, and adding it again would repeat the key.
        EmpresasLicRepo::Agregar(conexion(), licitacion(), {entradas_.empresa(), porcentaje, aporta});
        LicitacionesRepo::GuardarTipoPresEmp(conexion(), licitacion(), tipo);
        paso.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        avisarRechazo(e, u"No se pudo cambiar la forma en que se presenta la empresa."_s);
        // The click has already moved the selection, so the options are put back to the way still
        // stored.
        mostrarOAvisar(anterior);
        return false;
    }
    // Reported only after the step is confirmed, and before the caller shows the new way, because
    // cargarEmpresas asks the window for it.
    entradas_.tipoPresEmpGuardado(tipo);
    return true;
}

void MarcoEmpresasLic::individual()
{
    // A click on the option already selected still emits clicked. Without this check it would
    // write the same row again.
    if (entradas_.tipoPresEmp() == kIndividual)
        return;
    // A refusal has been told and the display restored inside cambiarForma, so nothing is left to
    // do on false.
    if (cambiarForma(kIndividual, 100, false))
        mostrarOAvisar(kIndividual);
}

void MarcoEmpresasLic::enUte(const QString& tipo)
{
    // A share the database did not take is asked again as typed; the form shown stays the stored one
    // meanwhile.
    std::optional<bool> aporta;
    const auto escrita = EntradaEscrita::Preguntar(
        this,
        {.texto = u"Porcentaje en que participa: "_s + entradas_.razonSocial(),
         .titulo = u"Porcentaje:"_s,
         .cifra = true},
        [&](const QString& respuesta) {
            // An empty answer is taken as giving up: nothing is written, and the end of the method
            // selects the stored way again.
            if (respuesta.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            const auto porcentaje =
                ReglasLicitacion::LeerPorcentaje(respuesta, RangosColumnas::kPorcentajeEmpresaLic.rango);
            if (!porcentaje) {
                mensaje(Formato::MensajeCifra(u"El porcentaje ingresado no es un número válido."_s, respuesta,
                                              RangosColumnas::kPorcentajeEmpresaLic.rango));
                return EntradaEscrita::Resultado::Descartada;
            }
            // Asked at most once: the answer outlives the retries, so a refused write repeats only
            // the question about the share. In the plain joint venture the question is skipped and
            // the answer is false.
            if (!aporta)
                aporta = tipo == kUteValdorina &&
                         dialogos().Mostrar({.texto = u"¿Aporta capacidad técnica la empresa?"_s,
                                             .titulo = u"Información!"_s,
                                             .botones = Dialogos::Botones::SiNo}) == Dialogos::Respuesta::Si;
            return EntradaEscrita::Segun(cambiarForma(tipo, *porcentaje, *aporta));
        });
    // The question runs its own event loop, in which the window may be closed. After that the
    // widgets must not be touched.
    if (VentanaCerrada(this))
        return;
    mostrarOAvisar(escrita ? tipo : entradas_.tipoPresEmp());
}

void MarcoEmpresasLic::nueva()
{
    // While a stored share is no figure the remainder is not reliable, so no company is added
    // until that share is corrected through modificar.
    if (!rechazo_.isEmpty()) {
        mensaje(rechazo_);
        return;
    }
    // Shares that already add up to 100 leave nothing for another company.
    if (ReglasLicitacion::SinRestante(restante_)) {
        dialogos().Error(u"Con las empresas indicadas se cubre el 100%"_s, QString());
        return;
    }
    entradas_.guardar(); // the picker opens whatever the save's outcome, unless it closed the window
    if (VentanaCerrada(this))
        return;
    FRMSelecEmpLic picker(this);
    picker.EstablecerConexion(&conexion());
    // After a refused save the window may still hold writes: they make way for a company recorded now.
    picker.EstablecerConexionVentana(&conexion());
    picker.EstablecerTipoUte(valdorina());
    picker.EstablecerRestoPorcentaje(restante_);
    // Tells how the picker opens on each turn. The first time, and after a share that is too
    // large, it goes through MostrarFormulario. After a refused insert the same picker is just run
    // again.
    bool leerLista = true;
    for (;;) {
        if (leerLista)
            picker.MostrarFormulario();
        else
            EjecutarModal(picker);
        if (!picker.ModalResult())
            return;
        // The picker accepts a share only when it is a number.
        const Decimal p = picker.TXTPorcentaje->Cifra().value_or(Decimal(0));
        // With 85 already taken, restante_ is 15 and a share of 20 is sent back to the picker.
        if (ReglasLicitacion::SuperaRestante(p, restante_)) {
            mensaje(u"El porcentaje ingresado para la nueva empresa supera al que resta."_s);
            leerLista = true;
            continue;
        }
        // The box counts only in the Valdorina way. In the plain one the row is stored as not
        // contributing, whatever the box holds.
        const bool aporta = valdorina() && picker.CHKAportaTecnica->isChecked();
        try {
            EmpresasLicRepo::Agregar(conexion(), licitacion(), {picker.codigo, p, aporta});
        } catch (const ErrorBaseDatos& e) {
            avisarRechazo(e, u"No se pudo agregar la empresa a la ute."_s);
            leerLista = false;
            continue;
        }
        break;
    }
    // Loads the list again, so that the new row shows and restante_ goes down by its share.
    mostrarOAvisar(entradas_.tipoPresEmp());
}

void MarcoEmpresasLic::modificar()
{
    const int fila = DGRDEmpUte->FilaActual();
    if (fila < 0)
        return;
    const qint64 empresa = DGRDEmpUte->Valor(u"CODIGO"_s).toLongLong();
    // A share that is no figure shows as stored, and its dialog refuses it until a figure is typed.
    const auto leido = CifraGuardada::LeerParaEditar(
        DGRDEmpUte->Valor(u"PORCENTAJE"_s),
        {u"la participación"_s,
         u"la empresa %1 en la licitación %2/%3"_s.arg(DGRDEmpUte->Valor(u"RAZONSOCIAL"_s).toString())
             .arg(licitacion().NroLic)
             .arg(licitacion().AnioLic)},
        RangosColumnas::kPorcentajeEmpresaLic.rango);
    // The share being edited is given back to the remainder: with 60 and 25 stored, 15 is left and
    // the 25 may grow to 40. An unreadable share is 0 here and was 0 in restante_ too, so the
    // limit still agrees.
    const Decimal guardado = leido.cifra.value_or(Decimal(0));
    const bool aportaba = DGRDEmpUte->Valor(u"APORTACAPTEC"_s).toString() == u"S"_s;
    // What the other companies leave, and this one's own share: exact, so that exactly what is left fits.
    const Decimal limite = restante_ + guardado;
    // The company itself takes its share in FRMNuevaEmpUte; a partner in the associated company dialog,
    // which also edits its name and kind.
    FRMNuevaEmpUte propia(this);
    FRMNuevaEmpresa asociada(this);
    const bool esPropia = empresa == entradas_.empresa();
    // These three point into whichever dialog applies, so that one loop serves both.
    QDialog* dialogo = nullptr;
    CajaDecimal* porcentaje = nullptr;
    QCheckBox* aporta = nullptr;
    if (esPropia) {
        propia.EstablecerDatosEdicion(valdorina());
        propia.CargarDatos(QString::number(empresa), leido, entradas_.razonSocial(), aportaba);
        dialogo = &propia;
        porcentaje = propia.TXTPorcentaje;
        aporta = propia.CHKAportaTecnica;
    } else {
        asociada.EstablecerUteValdorina(valdorina());
        asociada.EditarDatosEmpresa(QString::number(empresa), leido, aportaba);
        asociada.EstablecerConexionVentana(&conexion());
        dialogo = &asociada;
        porcentaje = asociada.TXTPorcentaje;
        aporta = asociada.CHKAportaTecnica;
    }
    // The dialog lives outside the loop, so a share that is too large or a refused write brings
    // back the same one, until it is stored or the user gives up.
    for (;;) {
        EjecutarModal(*dialogo);
        // The result is a method in one dialog and a field in the other, hence the two forms.
        if (VentanaCerrada(this) || (esPropia ? !propia.ModalResult() : !asociada.ModalResult))
            return;
        // Both dialogs accept a share only when it is a number.
        const Decimal p = porcentaje->Cifra().value_or(Decimal(0));
        if (ReglasLicitacion::SuperaRestante(p, limite)) {
            mensaje(u"El porcentaje ingresado supera al restante."_s);
            asociada.VolverAMostrar();
            continue;
        }
        try {
            EmpresasLicRepo::Modificar(conexion(), licitacion(), {empresa, p, aporta->isChecked()});
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e, u"No se pudo cargar los datos de conformación de la ute. Verifíquelos"_s);
            asociada.VolverAMostrar();
            continue;
        }
        break;
    }
    // The new load also recomputes rechazo_, so correcting the last bad share lets nueva work
    // again.
    mostrarOAvisar(entradas_.tipoPresEmp());
}

void MarcoEmpresasLic::eliminar()
{
    if (DGRDEmpUte->FilaActual() < 0)
        return;
    // The code is taken before the question, so the answer applies to the row that was current
    // when the button was pressed.
    const qint64 empresa = DGRDEmpUte->Valor(u"CODIGO"_s).toLongLong();
    // Cancel is the default answer, so Enter alone does not delete.
    const auto respuesta =
        dialogos().Mostrar({.texto = u"¿Está seguro de la eliminación de la empresa seleccionada?"_s,
                            .titulo = u"Advertencia!"_s,
                            .botones = Dialogos::Botones::AceptarCancelar,
                            .predeterminada = Dialogos::Respuesta::Cancelar});
    if (respuesta != Dialogos::Respuesta::Aceptar)
        return;
    try {
        EmpresasLicRepo::Eliminar(conexion(), licitacion(), empresa);
        // The way of bidding has not changed, so the list is loaded directly and the options are
        // left alone.
        cargarEmpresas();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, u"No se pudo eliminar la empresa de la ute."_s);
    }
}

/*
 * Edits what a work has certified, as monthly amounts for type "C" or as invoices for other types,
 * on a connection that exists only while the window is shown. MostrarDatos has the caller's
 * connection give way, mostrar() opens the window's own and cargar() fills the grid that applies.
 * Deletions are written as the user makes them and the rest when "Aceptar" is pressed, each write
 * in a small step, but nothing lasts until aceptar() commits. Failed writes go through fallo(),
 * which keeps the window open unless the transaction itself was lost.
 */
#include "works/FRMCertificaciones.h"

#include "common/base/AvisoError.h"
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaEditable.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/Preguntas.h"
#include "works/CertificacionesRepo.h"
#include "works/GrillaFacturas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Columns of both grids.
constexpr int kMes = 0, kAnio = 1, kMonto = 2;
constexpr int kNumero = GrillaFacturas::kNumero, kFecha = GrillaFacturas::kFecha;

QString numero(const Decimal& valor)
{
    return Formato::NumeroPlano(valor);
}

// The reading is given the range of the certified amount column, so the text is measured against
// what that column admits. Empty text is for the caller to settle first: in both grids it means
// that the row has no amount.
bool esNumero(const QString& texto)
{
    return Formato::LeerCifra(texto, RangosColumnas::kMontoCertificacion.rango).has_value();
}

void simple(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// A stored figure that is no number is told in its own words, which name it and its record.
QString segunError(const ErrorBaseDatos& error, const QString& mensaje)
{
    return error.tipo() == ErrorBaseDatos::Tipo::CifraInvalida ? QString() : mensaje;
}

void numeroNoValido()
{
    dialogos().Error(u"El valor ingresado no es un número válido"_s, u"Advertencia!"_s);
}

// A grid is left as Enter leaves its cell: not with an amount that is not a number in the current cell. A
// stored amount refused and untouched is told by "Aceptar".
bool montoActualValido(const GrillaEditable* g)
{
    if (g->currentRow() < 0 || g->currentColumn() != kMonto || g->TextoActual().isEmpty() ||
        esNumero(g->TextoActual()) || !g->Rechazo(g->currentRow(), kMonto).isEmpty())
        return true;
    numeroNoValido();
    return false;
}

} // namespace

// Builds both frames, the months and the invoices; cargar() later shows the one that suits the
// type of work. The checks attached here look at single cells while the user moves about, and
// "Aceptar" goes over the rows again before they are stored.
FRMCertificaciones::FRMCertificaciones(QWidget* padre) : QDialog(padre)
{
    setWindowTitle(u"Certificaciones Mensuales..."_s);
    TXTDesignacion = new QLineEdit(this);
    TXTDesignacion->setReadOnly(true);
    marcoMeses_ = new QGroupBox(u" Montos Certificados Mensuales de la Obra "_s, this);
    FG2 = new GrillaEditable({u"Mes"_s, u"Año"_s, u"Monto Cert. "_s}, marcoMeses_);
    FG2->setObjectName(u"FG2"_s);
    FG2->EstablecerColumnaEditable(kMonto);
    FG2->EstablecerDecimales(kMonto, Centavos::kDecimales);
    FG2->EstablecerMayusculas(true);
    FG2->ReemplazarAlEscribir();
    FG2->AvanzarConEnter(GrillaEditable::Avance::EnColumna);
    FG2->EstablecerComprobacionCelda([this](int fila, int columna) { return montoValido(fila, columna); });
    FG2->EstablecerAlSalir([this] { return montoActualValido(FG2); });
    (new QVBoxLayout(marcoMeses_))->addWidget(FG2);
    marcoFacturas_ = new QGroupBox(u" Facturas emitidas para la obra "_s, this);
    MSHFacturas = new GrillaFacturas(true, marcoFacturas_);
    // The amount is looked at first and the date only if the amount passes, so the user gets one
    // message at a time.
    MSHFacturas->EstablecerAlSalir([this] { return montoActualValido(MSHFacturas) && fechaCorrecta(); });
    CMDNuevaFactura = new QPushButton(u"Nueva Factura"_s, marcoFacturas_);
    CMDEliminarFactura = new QPushButton(u"Eliminar Factura"_s, marcoFacturas_);
    auto* botonesFactura = new QHBoxLayout;
    botonesFactura->addWidget(CMDNuevaFactura);
    botonesFactura->addWidget(CMDEliminarFactura);
    botonesFactura->addStretch();
    auto* f = new QVBoxLayout(marcoFacturas_);
    f->addWidget(MSHFacturas);
    f->addLayout(botonesFactura);
    for (GrillaEditable* g : {FG2, static_cast<GrillaEditable*>(MSHFacturas)}) {
        g->setColumnWidth(0, 110);
        g->setColumnWidth(1, 90);
        g->setColumnWidth(2, 140);
        g->setMinimumSize(380, 240);
    }

    CMDAceptar = new QPushButton(u"Aceptar"_s, this);
    CMDCancelar = new QPushButton(u"Cancelar"_s, this);
    // Cancelling has to be possible with a wrong figure still in the cell, so this button is left
    // out of the check made on leaving a grid.
    SinComprobarSalida(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* obra = new QHBoxLayout;
    obra->addWidget(new QLabel(u"Obra:"_s, this));
    obra->addWidget(TXTDesignacion);
    auto* v = new QVBoxLayout(this);
    v->addLayout(obra);
    v->addWidget(marcoMeses_);
    v->addWidget(marcoFacturas_);
    v->addLayout(botones);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCertificaciones::aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMCertificaciones::reject);
    connect(CMDNuevaFactura, &QPushButton::clicked, this, &FRMCertificaciones::nuevaFactura);
    connect(CMDEliminarFactura, &QPushButton::clicked, this, &FRMCertificaciones::eliminarFactura);
    connect(FG2, &GrillaEditable::TeclaSoltada, this, &FRMCertificaciones::teclaMeses);
}

FRMCertificaciones::~FRMCertificaciones() = default;

// Returns once the window has closed. The results of an earlier showing are cleared before
// anything can fail, so a showing that never opens reads as cancelled.
void FRMCertificaciones::MostrarDatos(Conexion& conexion, const QString& designacion, const QString& obra,
                                      const QString& tipo, const ReglasCertificacion::Periodo& periodo)
{
    obra_ = obra;
    tipo_ = tipo;
    periodo_ = periodo;
    TXTDesignacion->setText(designacion);
    tieneCert_ = false;
    modalResult_ = 0;
    try {
        conexion.CederEscritura([this] { mostrar(); });
    } catch (const ErrorBaseDatos& e) {
        // Only the caller's work fails here: refused before the window opened, or lost on its way back
        // (the caller's windows close), also after this window committed.
        AvisarFalla(this, conexion, e,
                    modalResult_ ? PerdidaTransaccion::GuardadoSinLaVentana(
                                       u"Las certificaciones de la obra se guardaron"_s, e)
                                 : QString());
    }
}

void FRMCertificaciones::mostrar()
{
    try {
        conexion_ = std::make_unique<Conexion>();
        cargar();
    } catch (const ErrorBaseDatos& e) {
        // The window has not been shown yet: the connection is dropped, modalResult_ is still 0,
        // and the caller gets its own connection back as after a cancel.
        conexion_.reset();
        AvisarError(e, segunError(e, u"No se pudo leer las certificaciones de la obra."_s));
        return;
    }
    EjecutarModal(*this);
    conexion_.reset(); // closed from the title bar: nothing kept
}

// Tells a failed write and decides whether the window can go on. With the transaction still alive
// just the failed step is gone, so the user may correct the entry and try again. With the
// transaction lost, the earlier changes went too and the window closes as cancelled.
void FRMCertificaciones::fallo(const ErrorBaseDatos& error, const QString& mensaje)
{
    if (!conexion_->TransaccionPerdida()) {
        AvisarError(error, segunError(error, mensaje));
        return;
    }
    // Every change made in the window went with its transaction: nothing is left to accept.
    AvisarError(error, PerdidaTransaccion::Texto(&error, mensaje));
    MarcarVentanaCerrada(*this);
    // Set here because done() does not pass through reject(), where a cancel clears it.
    modalResult_ = 0;
    done(QDialog::Rejected);
}

// Fills the grid for the type of work. Type "C" gets one row for each month of the period, with
// the stored amounts placed by matching month and year, so a month with nothing stored stays as an
// empty cell ready to be typed in. Any other type gets its invoices of the period, one to a row.
void FRMCertificaciones::cargar()
{
    const bool propia = tipo_ == u"C";
    marcoMeses_->setVisible(propia);
    marcoFacturas_->setVisible(!propia);
    if (propia) {
        FG2->Vaciar();
        for (const auto& [mes, anio] : periodo_.Meses())
            FG2->AgregarFila({QString::number(mes), QString::number(anio), QString()});
        // An amount refused shows as stored, refused until typed over; a month or year refused is no row's
        // (the works editor corrects it).
        for (const CertificacionesRepo::Mes& m : CertificacionesRepo::Certificaciones(
                 *conexion_, obra_, periodo_, CifraGuardada::Lectura::ParaEditar))
            for (int fila = 0; fila < FG2->CantidadFilas(); ++fila)
                if (FG2->Texto(fila, kMes).toInt() == m.mes && FG2->Texto(fila, kAnio).toInt() == m.anio) {
                    FG2->EstablecerTexto(fila, kMonto,
                                         m.montoLeido.Rechazado() ? m.montoLeido.guardado : numero(m.monto));
                    FG2->EstablecerRechazo(fila, kMonto, m.montoLeido.mensaje);
                }
        FG2->IrACelda(0, kMonto);
        return;
    }
    MSHFacturas->Vaciar();
    const auto facturas = CertificacionesRepo::Facturas(*conexion_, obra_, periodo_);
    for (const CertificacionesRepo::Factura& fa : facturas)
        MSHFacturas->AgregarFactura(fa);
    if (facturas.isEmpty())
        MSHFacturas->AgregarVacia();
    // The blank row put in for a work without invoices is nothing to delete, so the button stays
    // off until nuevaFactura() turns it on.
    CMDEliminarFactura->setEnabled(!facturas.isEmpty());
    MSHFacturas->IrACelda(0, kNumero);
}

// Empty passes because guardarMeses() skips empty amounts. A stored amount already marked as
// refused passes too, so the user can move through the grid and is told about it on "Aceptar".
bool FRMCertificaciones::montoValido(int fila, int columna)
{
    const QString texto = FG2->Texto(fila, columna);
    if (columna != kMonto || texto.isEmpty() || esNumero(texto) || !FG2->Rechazo(fila, columna).isEmpty())
        return true;
    numeroNoValido();
    return false;
}

// The invoice grid is not left with a date that is not one in the current cell.
bool FRMCertificaciones::fechaCorrecta()
{
    const int fila = MSHFacturas->currentRow();
    if (fila < 0 || MSHFacturas->currentColumn() != kFecha || MSHFacturas->TextoActual().isEmpty() ||
        MSHFacturas->Fecha(fila).isValid())
        return true;
    simple(u"La fecha ingresada no es correcta."_s);
    return false;
}

// Delete on an amount removes the stored month at once, inside the window's transaction. It cannot
// wait for "Aceptar": guardarMeses() skips empty cells, so a cell merely cleared would leave the
// old amount stored. Until the commit, "Cancelar" brings the month back.
void FRMCertificaciones::teclaMeses(int tecla)
{
    if (tecla != Qt::Key_Delete || FG2->currentColumn() != kMonto)
        return;
    const int fila = FG2->currentRow();
    FG2->EstablecerTexto(fila, kMonto, QString());
    try {
        CertificacionesRepo::EliminarMes(*conexion_, obra_, FG2->Texto(fila, kMes).toInt(),
                                         FG2->Texto(fila, kAnio).toInt());
    } catch (const ErrorBaseDatos& e) {
        fallo(e, u"No se pudo eliminar el monto mensual."_s);
    }
}

// Writes one month as a step of its own and returns false once fallo() has told the user.
// tieneCert_ rises only when the repository reports true and the month lies in the period. A later
// cancel does not lower it, so it means something only together with a ModalResult other than 0.
bool FRMCertificaciones::guardarMes(int mes, int anio, const Decimal& monto)
{
    try {
        Paso paso(*conexion_);
        if (CertificacionesRepo::GuardarMes(*conexion_, obra_, {mes, anio, monto}) &&
            periodo_.Contiene(mes, anio))
            tieneCert_ = true;
        paso.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        fallo(e, u"No se pudo cargar el monto mensual correspondiente a "_s + QString::number(mes) + u"/"_s +
                     QString::number(anio));
        return false;
    }
    return true;
}

// Takes the rows in order, checking and writing each one before it looks at the next. If the fifth
// row is refused, edits in the first four are already written but not committed: the window stays
// open, and a later "Aceptar" or "Cancelar" settles them.
bool FRMCertificaciones::guardarMeses()
{
    for (int fila = 0; fila < FG2->CantidadFilas(); ++fila) {
        const QString monto = FG2->Texto(fila, kMonto);
        if (monto.isEmpty())
            continue;
        const QString rechazo = FG2->Rechazo(fila, kMonto);
        // Comes before the test for a modified cell on purpose: a stored amount that was refused
        // blocks "Aceptar" even if nobody touched it.
        if (!rechazo.isEmpty() || !esNumero(monto)) {
            FG2->IrACelda(fila, kMonto);
            FG2->setFocus(Qt::OtherFocusReason);
            if (rechazo.isEmpty())
                numeroNoValido();
            else
                dialogos().Mostrar({rechazo, Dialogos::TituloAplicacion()});
            return false;
        }
        // A month not typed in stays as stored.
        if (!FG2->CeldaModificada(fila, kMonto))
            continue;
        // The row's month and year read as every month and year is, refused as the works editor's grid
        // refuses them.
        const QString mes = FG2->Texto(fila, kMes), anio = FG2->Texto(fila, kAnio);
        if (const auto error = ReglasCertificacion::ComprobarCertificacion(anio, mes, monto, QDate())) {
            FG2->IrACelda(fila, kMonto);
            FG2->setFocus(Qt::OtherFocusReason);
            dialogos().Mostrar(*error);
            return false;
        }
        // Both optionals are dereferenced without a test, which relies on ComprobarCertificacion
        // having refused any month or year that cannot be read. Keep that check ahead of this
        // call.
        if (!guardarMes(*ReglasCertificacion::MesTecleado(mes), *ReglasCertificacion::AnioTecleado(anio),
                        MontoDeCelda(*FG2, fila, kMonto)))
            return false;
    }
    return true;
}

// Every row with an amount, then the monthly amounts they give with the work's other invoices; nothing is
// written. The cursor goes to a refused cell.
bool FRMCertificaciones::comprobarFacturas()
{
    for (int fila = 0; fila < MSHFacturas->CantidadFilas(); ++fila) {
        const QString monto = MSHFacturas->Texto(fila, kMonto);
        if (monto.isEmpty())
            continue;
        const QDate d = MSHFacturas->Fecha(fila);
        if (!d.isValid() || !esNumero(monto)) {
            // The date has priority: a row with both a bad date and a bad amount sends the cursor
            // to the date, and to the amount on the next try.
            MSHFacturas->IrACelda(fila, d.isValid() ? kMonto : kFecha);
            MSHFacturas->setFocus(Qt::OtherFocusReason);
            if (d.isValid())
                numeroNoValido();
            else
                dialogos().Error(u"La fecha ingresada no es válida."_s, QString());
            return false;
        }
    }
    // The stored invoices are asked for without the period, unlike in cargar(), because a month's
    // sum must take in the work's invoices that the grid does not show.
    const auto despues = ReglasCertificacion::TrasGuardar(CertificacionesRepo::Facturas(*conexion_, obra_),
                                                          MSHFacturas->Facturas());
    return sumasAdmitidas(ReglasCertificacion::SumasMensuales(despues));
}

// Used before the invoices are written and again on what was stored, so both passes apply the same
// rule. It shows the message itself; callers just stop on false.
bool FRMCertificaciones::sumasAdmitidas(const QList<CertificacionesRepo::Mes>& meses)
{
    const auto error = ReglasCertificacion::ComprobarSumas(meses, TXTDesignacion->text(), QDate());
    if (error)
        dialogos().Mostrar(*error);
    return !error;
}

// Stores the rows one step at a time. An id above 0 marks an invoice already stored, written again
// only if its row was modified; a new row is written whenever it has an amount. Rows with an empty
// amount are passed over, so blanking the amount does not delete an invoice: that is the work of
// eliminarFactura().
bool FRMCertificaciones::guardarFacturas()
{
    for (int fila = 0; fila < MSHFacturas->CantidadFilas(); ++fila) {
        const QString monto = MSHFacturas->Texto(fila, kMonto);
        // An invoice row the user did not touch stays as stored.
        if (monto.isEmpty() || (MSHFacturas->Id(fila) > 0 && !MSHFacturas->FilaModificada(fila)))
            continue;
        const QString numeroFactura = MSHFacturas->Texto(fila, kNumero);
        const QString fecha = MSHFacturas->Texto(fila, kFecha);
        try {
            Paso paso(*conexion_);
            // The row takes its invoice's id, so a later "Aceptar" updates it instead of adding it again.
            const qint32 guardada =
                CertificacionesRepo::GuardarFactura(*conexion_, obra_, MSHFacturas->Id(fila),
                                                    {.id = 0,
                                                     .numero = numeroFactura,
                                                     .fecha = MSHFacturas->Fecha(fila),
                                                     .monto = MontoDeCelda(*MSHFacturas, fila, kMonto)});
            paso.Confirmar();
            // Done after the step is confirmed: if the insert fails, the row keeps its old id and
            // still counts as new.
            MSHFacturas->PonerId(fila, guardada);
        } catch (const ErrorBaseDatos& e) {
            fallo(e, u"No se pudo cargar la factura Nº "_s + numeroFactura + u" con fecha "_s + fecha);
            return false;
        }
    }
    return true;
}

// Each month the work's invoices fall in, in the period or not, becomes their sum, exactly as the invoices
// are stored (a month whose sum is what it holds is left as it is); any other month stays.
bool FRMCertificaciones::reconstruir()
{
    // Read back through the same connection, so the sums include the rows just written and the
    // deletions made earlier, though none of it is committed yet.
    const auto sumas = ReglasCertificacion::SumasMensuales(CertificacionesRepo::Facturas(*conexion_, obra_));
    if (!sumasAdmitidas(sumas))
        return false;
    Paso paso(*conexion_);
    CertificacionesRepo::RehacerMeses(*conexion_, obra_, sumas);
    paso.Confirmar();
    // An invoice month inside the period is enough to raise the flag, whether or not its amount
    // changed. The flag is only ever raised here, never lowered.
    for (const CertificacionesRepo::Mes& m : sumas)
        tieneCert_ = tieneCert_ || periodo_.Contiene(m.mes, m.anio);
    return true;
}

// Stores everything and closes, or leaves the window open at the first refusal. A cell still being
// typed in is settled first, and without a connection there is nothing to store.
void FRMCertificaciones::aceptar()
{
    if (!ComprobarSalidaPendiente() || !conexion_)
        return;
    try {
        if (tipo_ == u"C") {
            if (!guardarMeses())
                return;
        } else {
            // The order matters: check while nothing from the grid has been written, then write
            // the invoices, then rebuild the months from what is stored. Each part runs only if
            // the one before returned true.
            if (!comprobarFacturas() || !guardarFacturas() || !reconstruir())
                return;
        }
        // The one commit of the window. Steps confirmed earlier, deletions included, belong to
        // this transaction and would go with it.
        conexion_->Confirmar();
    } catch (const ErrorBaseDatos& e) {
        fallo(e, u"No se pudo guardar las certificaciones de la obra."_s);
        return;
    }
    // Any value other than 0 tells the caller that the window was accepted.
    modalResult_ = -1;
    accept();
}

// Escape and the title bar's close button arrive here as well, through QDialog. The connection
// goes before the dialog ends, so the rollback is done by the time the caller gets its own
// connection back.
void FRMCertificaciones::reject()
{
    conexion_.reset(); // rolls back what the window wrote
    modalResult_ = 0;
    QDialog::reject();
}

// Adds a row to the grid alone; the database learns of it on "Aceptar", and only if an amount was
// typed.
void FRMCertificaciones::nuevaFactura()
{
    const int fila = MSHFacturas->AgregarVacia();
    // currentColumn() is -1 when no cell is current, and the cursor then goes to column 0.
    MSHFacturas->IrACelda(fila, std::max(0, MSHFacturas->currentColumn()));
    CMDEliminarFactura->setEnabled(true);
    MSHFacturas->setFocus(Qt::OtherFocusReason); // the new row is typed at once
}

// Asks first, then deletes a stored invoice at once within the window's transaction; a row with no
// id just leaves the grid. The month it belonged to is put right when "Aceptar" rebuilds the sums.
void FRMCertificaciones::eliminarFactura()
{
    const int fila = MSHFacturas->currentRow();
    if (fila < 0)
        return;
    const QString numeroFactura = MSHFacturas->Texto(fila, kNumero);
    const QString fecha = MSHFacturas->Texto(fila, kFecha);
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(u"¿Confirma la eliminación de la factura Nº "_s +
                                                          numeroFactura + u" con fecha "_s + fecha + u"?"_s,
                                                      Preguntas::Forma::Advertencia)))
        return;
    const qint32 id = MSHFacturas->Id(fila);
    try {
        if (id > 0) {
            Paso paso(*conexion_);
            CertificacionesRepo::EliminarFactura(*conexion_, obra_, id);
            paso.Confirmar();
        }
    } catch (const ErrorBaseDatos& e) {
        fallo(e, u"No se pudo eliminar la factura."_s);
        return;
    }
    // The first row is emptied instead of removed, so the grid keeps a row to type in. With its
    // amount empty it is passed over on saving.
    if (fila > 0) {
        MSHFacturas->removeRow(fila);
        return;
    }
    for (int c : {kNumero, kFecha, kMonto})
        MSHFacturas->EstablecerTexto(0, c, QString());
}

/*
 * Manages the partners of a joint venture and their shares, which must add up to the whole work
 * before the dialog can be validated. EstablecerCodigo comes first, then Mostrar, which loads the
 * list through Refrescar; that load may itself write the company's own share or copy shares from
 * another work. Each edit is written and followed by a new Refrescar, so filas_, asignado_ and
 * rechazo_ reflect the last successful reading. On closing, Mostrar decides whether the opening
 * writes stay.
 */
#include "works/FRMEmpUTE.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "works/FRMUte.h"
#include "works/ReglasUte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMEmpUTE::FRMEmpUTE(QWidget* padre)
    : DialogoRegistro(u"Unión de Empresa..."_s, u"Unión de Empresa..."_s, padre)
{
    auto* marco = new QGroupBox(u"Empresas de Trabajo en conjunto"_s, Contenido());
    DGRDUte = new QTableWidget(0, 2, marco);
    DGRDUte->setObjectName(u"DGRDUte"_s);
    DGRDUte->setHorizontalHeaderLabels({u"RAZON SOCIAL"_s, u"PORCENTAJE"_s});
    // Shares change only through the FRMUte dialog, where the check against the total runs before
    // the write.
    DGRDUte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGRDUte->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGRDUte->setSelectionMode(QAbstractItemView::SingleSelection);
    DGRDUte->verticalHeader()->hide();
    DGRDUte->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DGRDUte->setMinimumSize(460, 160);
    CBAgregar = new QPushButton(u"Agregar"_s, marco);
    CMDModificar = new QPushButton(u"Modificar"_s, marco);
    CBEliminar = new QPushButton(u"Eliminar"_s, marco);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {CBAgregar, CMDModificar, CBEliminar})
        botones->addWidget(b);
    botones->addStretch();
    auto* h = new QHBoxLayout(marco);
    h->addWidget(DGRDUte);
    h->addLayout(botones);
    (new QVBoxLayout(Contenido()))->addWidget(marco);

    connect(CBAgregar, &QPushButton::clicked, this, &FRMEmpUTE::agregar);
    connect(CMDModificar, &QPushButton::clicked, this, &FRMEmpUTE::modificar);
    connect(CBEliminar, &QPushButton::clicked, this, &FRMEmpUTE::eliminar);
}

// Must be called before Mostrar. An empty copiarDe copies nothing; porcentaje is the share the
// company itself gets if the work holds none for it yet.
void FRMEmpUTE::EstablecerCodigo(qint64 empresa, const QString& obra, const QString& copiarDe,
                                 const Decimal& porcentaje)
{
    empresa_ = empresa;
    obra_ = obra;
    copiarDe_ = copiarDe;
    porcentaje_ = porcentaje;
}

int FRMEmpUTE::Mostrar()
{
    asignado_ = 0;
    copiado_ = false;
    // What the opening writes (the company's own share and partner row, the shares copied) is one step,
    // undone when the showing ends unaccepted with the shares as they opened: the user asked for no joint
    // venture, and the caller's "Aceptar" must not make the work one.
    const bool enCurso = conexion().EnTransaccion() || conexion().TransaccionPerdida();
    // Empty until Refrescar first needs to write. A work that already has its shares opens without
    // starting a step, and there is then nothing to undo.
    std::optional<Paso> apertura;
    aperturaEscribe_ = false;
    try {
        Refrescar(&apertura);
    } catch (const ErrorBaseDatos& e) {
        if (apertura)
            cerrarApertura(apertura, false, enCurso);
        // A failure once the opening began to write (the database held by another program) is a write's.
        AvisarFalla(this, conexion(), e,
                    aperturaEscribe_ ? u"No se pudo guardar las empresas de la UTE."_s
                                     : u"No se pudo leer las empresas de la UTE."_s);
        return 0;
    }
    // Taken after the opening writes, so the rows those added do not count as changes made by the
    // user.
    const QList<UteRepo::Participacion> abiertas = filas_;
    if (!ReglasUte::Completo(asignado_))
        avisar(u"Ingrese las empresas que participan en la ute."_s);
    const int resultado = EjecutarModal(*this);
    // Partners are written as they are edited, so closing without accepting can still leave
    // changes to keep. Example: the dialog opens with the company's own 60, the user adds a
    // partner with 40 and cancels; the rows differ and both stay. If the partner is deleted again
    // before cancelling, the rows match and the opening is undone.
    const bool cambio = resultado || cambiadas(abiertas);
    if (apertura)
        cerrarApertura(apertura, cambio, enCurso);
    if (!resultado && cambio)
        quitarPropiaSinSocios();
    return resultado;
}

void FRMEmpUTE::quitarPropiaSinSocios()
{
    // The company alone is no joint venture: its own share, which the dialog adds on opening, goes once
    // the user has left the work with no other partner.
    Conexion& c = conexion();
    // Nothing can be read or deleted on a lost transaction.
    if (c.TransaccionPerdida())
        return;
    try {
        const QList<UteRepo::Participacion> filas = UteRepo::Participaciones(c, obra_);
        if (filas.size() == 1 && filas.front().razonSocial == propia_)
            UteRepo::EliminarPorcentaje(c, obra_, filas.front().empresa);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, c, e, u"No se pudo eliminar el porcentaje."_s);
    }
}

bool FRMEmpUTE::cambiadas(const QList<UteRepo::Participacion>& abiertas)
{
    try {
        const QList<UteRepo::Participacion> ahora = UteRepo::Participaciones(conexion(), obra_);
        // This form of std::equal compares the lengths too, so a row added or removed counts as a
        // change.
        return !std::equal(ahora.begin(), ahora.end(), abiertas.begin(), abiertas.end(),
                           [](const UteRepo::Participacion& a, const UteRepo::Participacion& b) {
                               // The stored text is compared as well as the number, since a
                               // refused share is known by its text and not by its figure.
                               return a.empresa == b.empresa && a.razonSocial == b.razonSocial &&
                                      a.porcentaje == b.porcentaje && a.guardado == b.guardado;
                           });
    } catch (const ErrorBaseDatos&) {
        return true; // unread: what the user may have changed is kept
    }
}

// Settles the step begun on opening. Partner edits made meanwhile lie inside that step, so undoing
// it would take them too; that is why any change by the user keeps it whole.
void FRMEmpUTE::cerrarApertura(std::optional<Paso>& apertura, bool conservar, bool enCurso)
{
    if (conservar) {
        try {
            apertura->Confirmar();
        } catch (const ErrorBaseDatos&) {
            // The step went with a lost transaction, which the caller's next write reports.
        }
        return;
    }
    // Destroying the step without confirming it undoes its writes.
    apertura.reset();
    // A transaction the step began holds nothing else: ended, the caller takes the database at its own
    // first write, as before the dialog opened.
    if (!enCurso && !conexion().TransaccionPerdida())
        conexion().DeshacerLoQueQuede();
}

// Makes sure the company has its share, then reloads the grid and the totals. Mostrar passes a
// step to hold the writes; later calls pass none, and their writes belong to whatever is already
// open.
void FRMEmpUTE::Refrescar(std::optional<Paso>* apertura)
{
    Conexion& c = conexion();
    // Called ahead of each write: the first call opens the step and marks that writing has begun,
    // later ones do nothing.
    const auto escribir = [&] {
        if (apertura && !*apertura) {
            aperturaEscribe_ = true;
            apertura->emplace(c);
        }
    };
    propia_ = UteRepo::RazonSocialEmpresa(c, empresa_);
    const QString& propia = propia_;
    if (!copiarDe_.isEmpty() && !copiado_) {
        // Once per showing: a copied share the user deletes stays deleted.
        escribir();
        UteRepo::CopiarParticipaciones(c, obra_, copiarDe_);
        copiado_ = true;
        CMDModificar->setEnabled(false);
    }
    // Runs on each reload, so if the user deletes the company's own share it comes back with
    // porcentaje_.
    if (!UteRepo::TieneParticipacion(c, obra_, propia)) {
        escribir();
        // A company already known by that name is reused, and a new row is added only when the
        // search gives 0.
        qint32 id = UteRepo::BuscarEmpresaUte(c, propia);
        if (id == 0)
            id = UteRepo::InsertarEmpresaUte(c, propia);
        UteRepo::InsertarPorcentaje(c, obra_, id, porcentaje_);
    }
    filas_ = UteRepo::Participaciones(c, obra_);
    DGRDUte->setRowCount(int(filas_.size()));
    for (int i = 0; i < filas_.size(); ++i) {
        DGRDUte->setItem(i, 0, new QTableWidgetItem(filas_[i].razonSocial));
        auto* p = new QTableWidgetItem(
            filas_[i].rechazo.isEmpty() ? Formato::NumeroPlano(filas_[i].porcentaje) : filas_[i].guardado);
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DGRDUte->setItem(i, 1, p);
    }
    if (!filas_.isEmpty())
        DGRDUte->setCurrentCell(0, 0);
    CMDModificar->setEnabled(!filas_.isEmpty());
    CBEliminar->setEnabled(!filas_.isEmpty());
    // A share refused counts for nothing until a figure is typed for it; the shares are not complete.
    rechazo_.clear();
    Decimal leidos = 0;
    for (const UteRepo::Participacion& f : std::as_const(filas_)) {
        if (rechazo_.isEmpty())
            rechazo_ = f.rechazo;
        leidos += f.porcentaje;
    }
    // With a refused figure among the shares, the total comes from the rows just read: 60 and one
    // refused share make 60.
    asignado_ = rechazo_.isEmpty() ? UteRepo::Asignado(c, obra_) : leidos;
}

int FRMEmpUTE::filaActual() const
{
    const int fila = DGRDUte->currentRow();
    return fila >= 0 && fila < filas_.size() ? fila : -1;
}

// A refused share is told before anything else, because asignado_ is then a partial total and what
// remains cannot be worked out from it.
void FRMEmpUTE::agregar()
{
    if (!rechazo_.isEmpty()) {
        avisar(rechazo_);
        return;
    }
    if (const auto mensaje = ReglasUte::SinRestante(asignado_)) {
        dialogos().Mostrar(*mensaje);
        return;
    }
    FRMUte d(this);
    // With 70 assigned, 30 remains, and a new share of 40 is told as too much and not stored.
    editarSocio(
        d, [this](const CLSUte& socio) { return ReglasUte::SuperaRestante(socio.Porcentaje, asignado_); },
        u"El porcentaje ingresado supera al que resta."_s,
        [this](const CLSUte& socio) {
            qint32 id = UteRepo::BuscarEmpresaUte(conexion(), socio.Nombre);
            if (id == 0)
                id = UteRepo::InsertarEmpresaUte(conexion(), socio.Nombre);
            UteRepo::InsertarPorcentaje(conexion(), obra_, id, socio.Porcentaje);
        },
        u"No se pudo agregar la empresa."_s);
}

// Common path for adding and modifying: supera judges the typed share, escribir stores it, and a
// successful edit reloads the list. The function given to the dialog holds references to locals
// and parameters of this call, so the dialog must not be run again after it returns.
void FRMEmpUTE::editarSocio(FRMUte& d, const std::function<bool(const CLSUte&)>& supera,
                            const QString& excede, const std::function<void(const CLSUte&)>& escribir,
                            const QString& mensajeFallo)
{
    // A share past what remains closes the dialog all the same, and is told with nothing stored.
    bool excedida = false;
    d.EstablecerEscritura(
        conexion(),
        [&] {
            const CLSUte socio = d.devolverdatosUte();
            excedida = supera(socio);
            if (!excedida)
                escribir(socio);
        },
        mensajeFallo);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    if (excedida) {
        avisar(excede);
        return;
    }
    try {
        Refrescar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e); // the partner is written: only the list failed to read
    }
}

void FRMEmpUTE::modificar()
{
    const int fila = filaActual();
    if (fila < 0)
        return;
    // A copy, because Refrescar replaces filas_ and the functions below go on using the row as it
    // was when the dialog opened.
    const UteRepo::Participacion actual = filas_[fila];
    FRMUte d(this);
    d.CargarDatos({.Nombre = actual.razonSocial,
                   .Porcentaje = actual.porcentaje,
                   .Guardado = actual.guardado,
                   .Rechazo = actual.rechazo});
    editarSocio(
        d,
        [&](const CLSUte& socio) {
            // The old share is passed along because asignado_ already includes it: with 100
            // assigned, going from 40 to 30 leaves 90, not 130.
            return ReglasUte::SuperaAlModificar(socio.Porcentaje, actual.porcentaje, asignado_);
        },
        u"El porcentaje ingresado hará que el total supere el 100%"_s,
        [&](const CLSUte& socio) {
            UteRepo::ModificarPorcentaje(conexion(), obra_, actual.empresa, socio.Porcentaje);
            // The share is tied to the company's id, so a new name changes the company row and
            // leaves the share where it is.
            if (socio.Nombre != actual.razonSocial)
                UteRepo::RenombrarEmpresaUte(conexion(), actual.empresa, socio.Nombre);
        },
        u"No se pudo modificar la empresa."_s);
}

// Deletes the selected share after a question whose default answer is to cancel, then reloads so
// that the total and the buttons follow.
void FRMEmpUTE::eliminar()
{
    const int fila = filaActual();
    if (fila < 0)
        return;
    const Dialogos::Mensaje pregunta{u"¿Está seguro de eliminar el porcentaje seleccionado?"_s,
                                     u"Advertencia!"_s, Dialogos::Icono::Ninguno,
                                     Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
    if (dialogos().Mostrar(pregunta) != Dialogos::Respuesta::Aceptar)
        return;
    try {
        UteRepo::EliminarPorcentaje(conexion(), obra_, filas_[fila].empresa);
        Refrescar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e, u"No se pudo eliminar el porcentaje."_s);
    }
}

// The refused share goes first: the total is then partial, and telling the user that it falls
// short of 100% would hide the real cause.
bool FRMEmpUTE::Validar()
{
    if (!rechazo_.isEmpty()) {
        avisar(rechazo_);
        return false;
    }
    if (ReglasUte::Completo(asignado_))
        return true;
    avisar(u"Los porcentajes ingresados no cubren el 100% de la obra."_s);
    return false;
}

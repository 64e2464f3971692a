/*
 * Lays out the AFIP frame and handles its buttons, which do nothing until Cargar has supplied a
 * connection. A handler asks the user, writes through the repository, and touches the screen only
 * once the write has succeeded. The two lists are then refreshed differently: the activity list is
 * patched item by item and modificado is emitted, while the tax grid is read again from the
 * database. Adding a tax takes its own path, since the window is saved before the picker opens.
 */
#include "company/MarcoAfip.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Modal.h"
#include "common/ventanas/BotonesFila.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/Preguntas.h"
#include "company/AccionesMarco.h"
#include "company/AfipEmpresaRepo.h"
#include "company/FRMInscrImpuestoAfip.h"
#include "company/ReglasInscripciones.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Shared by adding and changing an activity, the two writes that can repeat a code; deleting
// passes no such text.
const QString kDuplicadaActividad = u"La actividad ingresada ya existe."_s;

} // namespace

// The child widgets have the frame as parent, so Qt deletes them with it. The callback must hold a
// function that stays valid as long as the frame: nuevoImpuesto calls it without testing it, and
// an empty std::function throws.
MarcoAfip::MarcoAfip(std::function<bool()> guardarVentana, QWidget* padre)
    : QGroupBox(u" Datos de Inscripciones en la AFIP "_s, padre), TXTAgenciaAfip(new CajaMayusculas(this)),
      TXTNroInscAFIP(new QLineEdit(this)), TXTCodActPcpalAfip(new QLineEdit(this)),
      LSTCodActSecunAfip(new QListWidget(this)),
      CMDNuevoActSec(BotonMarco(u"CMDNuevoActSec"_s, u"Nueva Actividad"_s, this)),
      CMDElimActSec(BotonMarco(u"CMDElimActSec"_s, u"Eliminar Actividad"_s, this)),
      CMDModifActSec(BotonMarco(u"CMDModifActSec"_s, u"Modificar Actividad"_s, this)),
      DGRDAfip(new GrillaConsulta(this)),
      CMDNuevoAfip(BotonMarco(u"CMDNuevoAfip"_s, u"Nueva Inscripción"_s, this)),
      CMDEliminarAfip(BotonMarco(u"CMDEliminarAfip"_s, u"Eliminar Inscripción"_s, this)),
      CMDModifFechaAfip(BotonMarco(u"CMDModifFechaAfip"_s, u"Modificar Fecha Inscripción"_s, this)),
      guardarVentana_(std::move(guardarVentana))
{
    setObjectName(u"FRMAfip"_s);
    TXTAgenciaAfip->setObjectName(u"TXTAgenciaAfip"_s);
    TXTNroInscAFIP->setObjectName(u"TXTNroInscAFIP"_s);
    TXTCodActPcpalAfip->setObjectName(u"TXTCodActPcpalAfip"_s);
    LSTCodActSecunAfip->setObjectName(u"LSTCodActSecunAfip"_s);
    DGRDAfip->setObjectName(u"DGRDAfip"_s);
    // Only these two columns are shown, but the handlers also read CODIGOAFIP from the grid, so
    // the query behind it must keep returning that field.
    DGRDAfip->EstablecerColumnas(
        {{u"IMPUESTO"_s, u"Impuesto"_s, 4035}, {u"FECHAINSC"_s, u"Fecha Inscr."_s, 1515}});
    // Room for both columns plus 30 pixels. The widths add up to 5550 twips; at 1440 twips to the
    // inch and 96 pixels to the inch that is 370 pixels, hence a minimum of 400.
    DGRDAfip->setMinimumWidth(GrillaConsulta::TwipsAPixeles(4035 + 1515) + 30);
    LSTCodActSecunAfip->setMaximumWidth(120);
    // Measured with the frame's font rather than fixed in pixels, so a name of this length still
    // fits when the font changes.
    TXTAgenciaAfip->setMinimumWidth(fontMetrics().horizontalAdvance(u"AGENCIA SEDE VALDORA NORTE"_s) + 16);
    // These two buttons are tied to the grid's model, which is why no handler sets them after a
    // reload. The activity buttons have no such tie and depend on habilitarActividades.
    HabilitarConFilas(DGRDAfip->Modelo(), {CMDEliminarAfip, CMDModifFechaAfip});
    habilitarActividades();

    auto* g = new QGridLayout(this);
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, this); };
    g->addWidget(etiqueta(u"Agencia:"_s), 0, 0);
    g->addWidget(TXTAgenciaAfip, 0, 1);
    g->addWidget(etiqueta(u"Nº CUIT:"_s), 1, 0);
    g->addWidget(TXTNroInscAFIP, 1, 1);
    g->addWidget(etiqueta(u"Código Act. Pcpal:"_s), 2, 0);
    g->addWidget(TXTCodActPcpalAfip, 2, 1);
    g->addWidget(etiqueta(u"Código Act. Secun.:"_s), 3, 0, Qt::AlignTop);
    g->addWidget(LSTCodActSecunAfip, 3, 1);
    auto* actividades = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevoActSec, CMDModifActSec, CMDElimActSec})
        actividades->addWidget(b);
    actividades->addStretch();
    g->addLayout(actividades, 3, 2);
    // Spans the four rows of boxes beside it; its column is the one that takes the spare width.
    g->addWidget(DGRDAfip, 0, 3, 4, 1);
    auto* impuestos = new QVBoxLayout;
    for (QPushButton* b : {CMDNuevoAfip, CMDModifFechaAfip, CMDEliminarAfip})
        impuestos->addWidget(b);
    impuestos->addStretch();
    g->addLayout(impuestos, 0, 4, 4, 1);
    g->setColumnStretch(3, 1);
    // Each column of buttons down from the top.
    OrdenTabulacion({CMDNuevoActSec, CMDModifActSec, CMDElimActSec});
    OrdenTabulacion({CMDNuevoAfip, CMDModifFechaAfip, CMDEliminarAfip});

    connect(CMDNuevoActSec, &QPushButton::clicked, this, &MarcoAfip::nuevaActividad);
    connect(CMDModifActSec, &QPushButton::clicked, this, &MarcoAfip::modificarActividad);
    connect(CMDElimActSec, &QPushButton::clicked, this, &MarcoAfip::eliminarActividad);
    connect(CMDNuevoAfip, &QPushButton::clicked, this, &MarcoAfip::nuevoImpuesto);
    connect(CMDEliminarAfip, &QPushButton::clicked, this, &MarcoAfip::eliminarImpuesto);
    connect(CMDModifFechaAfip, &QPushButton::clicked, this, &MarcoAfip::cambiarFechaImpuesto);
}

// The connection is kept as a plain pointer and not owned, so it must outlive the frame's use.
// Clearing the list first lets a second call replace the activities instead of adding to them.
void MarcoAfip::Cargar(Conexion& conexion, qint64 empresa)
{
    conexion_ = &conexion;
    empresa_ = empresa;
    DGRDAfip->Consultar(conexion, AfipEmpresaRepo::Impuestos(empresa));
    LSTCodActSecunAfip->clear();
    LSTCodActSecunAfip->addItems(AfipEmpresaRepo::Actividades(conexion, empresa));
    habilitarActividades();
}

// To be called after whatever changes the number of activities: loading, adding, deleting.
// Changing a code leaves the count alone and does not need it.
void MarcoAfip::habilitarActividades()
{
    const bool hay = LSTCodActSecunAfip->count() > 0;
    CMDElimActSec->setEnabled(hay);
    CMDModifActSec->setEnabled(hay);
}

// Runs inside button slots after the write has been made, and an exception must not escape from a
// slot into Qt's event loop. The failure is therefore shown here, whereas Cargar lets it reach its
// caller.
void MarcoAfip::recargarImpuestos()
{
    try {
        DGRDAfip->Recargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

void MarcoAfip::nuevaActividad()
{
    if (!conexion_ || !ComprobarSalidaPendiente())
        return;
    const auto codigo = EntradaEscrita::Preguntar(
        this, {u"Código:"_s, u"Código de la actividad secundaria..."_s, QString()}, [&](const QString& c) {
            // Trimming serves only this test: a code of blanks is discarded, but any other is
            // written with its spaces as typed.
            if (c.trimmed().isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(EscribirEnMarco(
                this, *conexion_, [&] { AfipEmpresaRepo::AgregarActividad(*conexion_, empresa_, c); },
                u"No pudo agregarse la actividad secundaria."_s, kDuplicadaActividad));
        });
    if (!codigo)
        return;
    // Added at the end without reading the list again; the next Cargar puts it where the query
    // orders it.
    LSTCodActSecunAfip->addItem(*codigo);
    habilitarActividades();
    emit modificado();
}

void MarcoAfip::modificarActividad()
{
    QListWidgetItem* elegida = LSTCodActSecunAfip->currentItem();
    // A list can have a current item that is not selected, so both are required; otherwise the
    // change would fall on an entry the user does not see highlighted.
    if (!conexion_ || !elegida || !elegida->isSelected() || !ComprobarSalidaPendiente())
        return;
    // The old code is what the repository uses to find the row, so it is copied before the
    // question.
    const QString anterior = elegida->text();
    const auto codigo = EntradaEscrita::Preguntar(
        this, {u"Código:"_s, u"Código de la Actividad Secundaria: "_s, anterior}, [&](const QString& c) {
            // An unchanged code is dropped here, so it neither reaches the database nor emits
            // modificado.
            if (c.isEmpty() || c == anterior)
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(EscribirEnMarco(
                this, *conexion_,
                [&] { AfipEmpresaRepo::ModificarActividad(*conexion_, empresa_, anterior, c); },
                u"No pudo modificarse la actividad secundaria."_s, kDuplicadaActividad));
        });
    if (!codigo)
        return;
    elegida->setText(*codigo);
    emit modificado();
}

void MarcoAfip::eliminarActividad()
{
    QListWidgetItem* elegida = LSTCodActSecunAfip->currentItem();
    if (!conexion_ || !elegida || !elegida->isSelected() || !ComprobarSalidaPendiente())
        return;
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(
            u"¿Confirma la eliminación de la actividad seleccionada?"_s, Preguntas::Forma::Advertencia)))
        return;
    const QString codigo = elegida->text();
    if (!EscribirEnMarco(
            this, *conexion_, [&] { AfipEmpresaRepo::EliminarActividad(*conexion_, empresa_, codigo); },
            u"No pudo eliminarse la actividad secundaria."_s))
        return;
    // Deleting a QListWidgetItem also takes it out of its list. It has to come before
    // habilitarActividades, which counts what is left, and after the code has been copied and the
    // row deleted.
    delete elegida;
    habilitarActividades();
    emit modificado();
}

void MarcoAfip::nuevoImpuesto()
{
    if (!conexion_)
        return;
    // The picker may add taxes: it writes only once the window's pending work is committed. Its
    // failure has been told; the picker opens all the same, unless it closed the window.
    guardarVentana_();
    // Saving can close the window, so this comes before the frame is used as the picker's parent.
    if (VentanaCerrada(this))
        return;
    FRMInscrImpuestoAfip d(this);
    // A save that failed leaves the window's writes pending: then the picker writes among them.
    if (conexion_->EnTransaccion())
        d.EstablecerConexion(conexion_);
    // Written on the picker's "Aceptar": a failure keeps it open with the tax and the date chosen.
    d.EstablecerEscritura(
        *conexion_,
        [&] { AfipEmpresaRepo::AgregarImpuesto(*conexion_, empresa_, d.codigo, d.TXTFechaInsc->text()); },
        u"No pudo cargarse la inscripción al impuesto en la AFIP."_s,
        u"El impuesto seleccionado ya existe."_s);
    // The write set above refers to the local picker and reads its tax and date when it runs, so
    // it is valid only while this dialog exists.
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    recargarImpuestos();
    // The new row can be found only after the reload; the cursor then lands on the tax just added.
    DGRDAfip->IrA(u"CODIGOAFIP"_s, d.codigo);
}

void MarcoAfip::eliminarImpuesto()
{
    if (!conexion_ || DGRDAfip->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    if (!ConfirmarEliminacionDato())
        return;
    // The code is taken before the write and the reload, while the grid still stands on the chosen
    // row.
    const QString codigo = DGRDAfip->Valor(u"CODIGOAFIP"_s).toString();
    if (!EscribirEnMarco(
            this, *conexion_, [&] { AfipEmpresaRepo::EliminarImpuesto(*conexion_, empresa_, codigo); },
            u"No pudo eliminarse la inscripción al impuesto en la AFIP."_s))
        return;
    recargarImpuestos();
}

void MarcoAfip::cambiarFechaImpuesto()
{
    if (!conexion_ || DGRDAfip->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    const QString codigo = DGRDAfip->Valor(u"CODIGOAFIP"_s).toString();
    const auto fecha = EntradaEscrita::Preguntar(
        this, {u"Ingrese la nueva fecha:"_s, u"Fecha de Inscripción..."_s, QString()}, [&](const QString& f) {
            if (f.isEmpty())
                return EntradaEscrita::Resultado::Descartada;
            // Checked before anything is written: a rejected date is reported and the entry
            // discarded, leaving the stored one as it was.
            if (!ReglasInscripciones::FechaImpuestoAceptable(f)) {
                dialogos().Informar(u"La fecha ingresada no es válida."_s, QString(),
                                    Dialogos::Icono::Informacion);
                return EntradaEscrita::Resultado::Descartada;
            }
            // No text for duplicates is passed, because the date changes and the tax code that
            // identifies the registration does not.
            return EntradaEscrita::Segun(EscribirEnMarco(
                this, *conexion_,
                [&] { AfipEmpresaRepo::CambiarFechaImpuesto(*conexion_, empresa_, codigo, f); },
                u"No pudo cambiarse la fecha de inscripción al impuesto."_s));
        });
    if (!fecha)
        return;
    recargarImpuestos();
    DGRDAfip->IrA(u"CODIGOAFIP"_s, codigo);
}

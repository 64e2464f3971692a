/*
 * Keeps one company's modifications in filas_ and lists their dates in a combo box, where each
 * entry carries the row id by which actual() finds its element. Choosing a date runs mostrar,
 * which fills the read-only boxes. Cargar has to come first, since the slots of the buttons do
 * nothing without a connection. Adding, changing and deleting write to the database before they
 * touch filas_ and the combo box, so a cancelled or failed write leaves both as they were;
 * modificado is emitted at the end.
 */
#include "company/MarcoModificaciones.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/Preguntas.h"
#include "company/AccionesMarco.h"
#include "company/FRMModifRegPubCom.h"
#include "company/LugaresRepo.h"
#include "company/ReglasInscripciones.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

MarcoModificaciones::MarcoModificaciones(QWidget* padre)
    : QGroupBox(u" Datos de otras inscripciones en el Registro Público de Comercio "_s, padre),
      CBFechasRegPub(new QComboBox(this)), CMDNuevaModif(new QPushButton(u"Nueva"_s, this)),
      CMDModificarRegPub(new QPushButton(u"Modificar"_s, this)),
      CMDEliminarModif(new QPushButton(u"Eliminar"_s, this)), TXTProvRegistro(new QLineEdit(this)),
      TXTMotivo(new QLineEdit(this)), TXTNroInscREgistro(new QLineEdit(this)), TXTFolio(new QLineEdit(this)),
      TXTLibro(new QLineEdit(this))
{
    setObjectName(u"FRMModificaciones"_s);
    CBFechasRegPub->setObjectName(u"CBFechasRegPub"_s);
    CMDNuevaModif->setObjectName(u"CMDNuevaModif"_s);
    CMDModificarRegPub->setObjectName(u"CMDModificarRegPub"_s);
    CMDEliminarModif->setObjectName(u"CMDEliminarModif"_s);
    CMDNuevaModif->setToolTip(u"Nueva"_s);
    CMDModificarRegPub->setToolTip(u"Modificar"_s);
    CMDEliminarModif->setToolTip(u"Eliminar"_s);
    const QList<QPair<QLineEdit*, QString>> cajas{{TXTProvRegistro, u"TXTProvRegistro"_s},
                                                  {TXTMotivo, u"TXTMotivo"_s},
                                                  {TXTNroInscREgistro, u"TXTNroInscREgistro"_s},
                                                  {TXTFolio, u"TXTFolio"_s},
                                                  {TXTLibro, u"TXTLibro"_s}};
    for (const auto& [caja, nombre] : cajas) {
        caja->setObjectName(nombre);
        caja->setReadOnly(true);
        // The boxes change with the modification shown: each change counts as one of the window.
        connect(caja, &QLineEdit::textChanged, this, &MarcoModificaciones::modificado);
    }
    // In a dialog Qt makes push buttons auto-default, and Enter in a box could then press one of
    // these.
    for (QPushButton* b : {CMDNuevaModif, CMDModificarRegPub, CMDEliminarModif})
        b->setAutoDefault(false);
    habilitar(false);

    auto* g = new QGridLayout(this);
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, this); };
    g->addWidget(etiqueta(u"Fecha Insc.:"_s), 0, 0);
    g->addWidget(CBFechasRegPub, 0, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDNuevaModif);
    botones->addWidget(CMDModificarRegPub);
    botones->addWidget(CMDEliminarModif);
    g->addLayout(botones, 0, 2, 1, 2);
    g->addWidget(etiqueta(u"Provincia: "_s), 1, 0);
    g->addWidget(TXTProvRegistro, 1, 1, 1, 3);
    g->addWidget(etiqueta(u"Motivo:"_s), 2, 0);
    g->addWidget(TXTMotivo, 2, 1, 1, 3);
    g->addWidget(etiqueta(u"Nº Insc.:"_s), 3, 0);
    g->addWidget(TXTNroInscREgistro, 3, 1);
    g->addWidget(etiqueta(u"Folio:"_s), 3, 2);
    g->addWidget(TXTFolio, 3, 3);
    g->addWidget(etiqueta(u"Libro:"_s), 4, 2);
    g->addWidget(TXTLibro, 4, 3);

    // Also fires when code changes the index, not only on the user's choice. Cargar blocks it,
    // while nueva relies on it to show the added entry.
    connect(CBFechasRegPub, &QComboBox::currentIndexChanged, this, &MarcoModificaciones::mostrar);
    connect(CMDNuevaModif, &QPushButton::clicked, this, &MarcoModificaciones::nueva);
    connect(CMDModificarRegPub, &QPushButton::clicked, this, &MarcoModificaciones::modificar);
    connect(CMDEliminarModif, &QPushButton::clicked, this, &MarcoModificaciones::eliminar);
}

void MarcoModificaciones::Cargar(Conexion& conexion, qint64 empresa, const QString& constitucion)
{
    conexion_ = &conexion;
    empresa_ = empresa;
    constitucion_ = constitucion;
    // Read before the combo box is cleared: if the query throws, filas_ and the entries still
    // correspond.
    filas_ = InscripcionesRepo::Modificaciones(conexion, empresa);
    // Without the blocker, clearing, adding the first entry and setting the index could each run
    // mostrar with its province query. One call at the end does the work for all of them.
    const QSignalBlocker bloqueo(CBFechasRegPub);
    CBFechasRegPub->clear();
    for (const auto& m : filas_)
        CBFechasRegPub->addItem(Formato::FechaCorta(m.datos.FechaInsc), m.fila);
    CBFechasRegPub->setCurrentIndex(filas_.isEmpty() ? -1 : 0);
    habilitar(!filas_.isEmpty());
    mostrar();
}

// The pointer leads into filas_ and holds only until an element is added or removed. It is not
// const because modificar stores the edited data through it.
InscripcionesRepo::Modificacion* MarcoModificaciones::actual()
{
    // With no entry chosen (index -1) currentData is an invalid QVariant, which stands for
    // "nothing shown".
    const QVariant fila = CBFechasRegPub->currentData();
    if (!fila.isValid())
        return nullptr;
    for (auto& m : filas_) {
        if (m.fila == fila.toLongLong())
            return &m;
    }
    return nullptr;
}

void MarcoModificaciones::mostrar()
{
    const auto* m = actual();
    if (!m || !conexion_) {
        vaciar();
        return;
    }
    // Registro is text and is converted to the province's number; text that is no number becomes
    // 0. A province not found leaves its box empty, like a failed query.
    QString provincia;
    try {
        provincia = LugaresRepo::NombreProvincia(*conexion_, m->datos.Registro.toInt()).value_or(QString());
    } catch (const ErrorBaseDatos&) {
        // The name is only shown: the rest of the modification is shown all the same.
    }
    TXTProvRegistro->setText(provincia);
    TXTMotivo->setText(m->datos.Motivo);
    TXTNroInscREgistro->setText(m->datos.NroInscr);
    TXTFolio->setText(m->datos.Folio);
    TXTLibro->setText(m->datos.Libro);
}

void MarcoModificaciones::vaciar()
{
    for (QLineEdit* c : {TXTProvRegistro, TXTMotivo, TXTNroInscREgistro, TXTFolio, TXTLibro})
        c->clear();
}

// "Nueva" is left out on purpose: it has to stay available while the list is empty, or the first
// modification could not be entered.
void MarcoModificaciones::habilitar(bool hay)
{
    for (QWidget* w : std::initializer_list<QWidget*>{CBFechasRegPub, CMDModificarRegPub, CMDEliminarModif})
        w->setEnabled(hay);
}

void MarcoModificaciones::nueva()
{
    if (!conexion_ || !ComprobarSalidaPendiente())
        return;
    // Created outside the loop so that the same dialog, with what the user typed, opens again
    // after a refused date.
    FRMModifRegPubCom d(this);
    d.EstablecerEstado(0);
    CLSModifReg datos;
    qint64 fila = 0;
    bool antes = false;
    // Written on the dialog's "Aceptar", unless the date is before the constitution: then nothing is
    // written and the dialog comes back, as the user left it.
    d.EstablecerEscritura(
        *conexion_,
        [&] {
            datos = d.Devolverdatos();
            antes = ReglasInscripciones::AntesDeConstitucion(constitucion_, datos.FechaInsc);
            if (!antes)
                fila = InscripcionesRepo::AgregarModificacion(*conexion_, empresa_, datos);
        },
        u"No pudo agregarse la modificación en el Registro Público de Comercio."_s);
    // The write function sets antes afresh on each "Aceptar". With a constitution of 10/03/2005,
    // accepting 01/02/2005 leaves antes true and writes nothing, so the message appears and the
    // dialog returns; accepting 15/04/2005 then makes it false, fila receives the new row and the
    // loop ends. Cancelling at any turn leaves the list untouched.
    for (;;) {
        EjecutarModal(d);
        if (!d.ModalResult())
            return;
        if (!antes)
            break;
        dialogos().Informar(QString::fromUtf16(ReglasInscripciones::kAntesDeConstitucion), QString(),
                            Dialogos::Icono::Informacion);
    }
    // At the end of the list, not in date order, until the window opens again.
    filas_.append({fila, datos});
    // filas_ must already hold the new element: added to an empty combo box, the entry becomes
    // current at once and mostrar looks its row up there.
    CBFechasRegPub->addItem(Formato::FechaCorta(datos.FechaInsc), fila);
    habilitar(true);
    // With three entries before, count() is now 4 and index 3 is the new one. The change of index
    // runs mostrar; for a first entry the index is already 0 and addItem has shown it.
    CBFechasRegPub->setCurrentIndex(CBFechasRegPub->count() - 1);
    // Emitted even if the boxes have done so already: a new modification with the same texts as
    // the one shown before changes none of them.
    emit modificado();
}

void MarcoModificaciones::modificar()
{
    auto* m = actual();
    if (!conexion_ || !m || !ComprobarSalidaPendiente())
        return;
    FRMModifRegPubCom d(this);
    d.EstablecerEstado(1);
    d.CargarDatos(m->datos);
    // The write goes by row id, so it does not depend on the position in the list or on the date,
    // which the user may change in the dialog.
    const qint64 fila = m->fila;
    CLSModifReg datos;
    // The constitution date does not bind a modification edited.
    d.EstablecerEscritura(
        *conexion_,
        [&] {
            datos = d.Devolverdatos();
            InscripcionesRepo::ModificarModificacion(*conexion_, fila, datos);
        },
        u"No pudo modificarse la modificación en el Registro Público de Comercio."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    // m is still valid, as this method neither adds nor removes elements of filas_. The copy in
    // memory changes only once the dialog has been accepted.
    m->datos = datos;
    CBFechasRegPub->setItemText(CBFechasRegPub->currentIndex(), Formato::FechaCorta(datos.FechaInsc));
    // setItemText leaves the index alone, so currentIndexChanged does not fire and the boxes must
    // be refreshed by hand.
    mostrar();
    // Needed for a change of the date alone, which alters none of the text boxes and so emits
    // nothing through them.
    emit modificado();
}

void MarcoModificaciones::eliminar()
{
    const auto* m = actual();
    if (!conexion_ || !m || !ComprobarSalidaPendiente())
        return;
    if (!ConfirmarEliminacionDato())
        return;
    // Copied out of the element because removeIf destroys what m points to, and the id is needed
    // until then.
    const qint64 fila = m->fila;
    if (!EscribirEnMarco(
            this, *conexion_, [&] { InscripcionesRepo::EliminarModificacion(*conexion_, fila); },
            u"No pudo eliminarse la modificación en el Registro Público de Comercio."_s))
        return;
    // Removed here before the combo box, whose removeItem moves the index and runs mostrar: that
    // call must already find filas_ without the deleted row.
    filas_.removeIf([fila](const auto& f) { return f.fila == fila; });
    CBFechasRegPub->removeItem(CBFechasRegPub->currentIndex());
    if (CBFechasRegPub->count() > 0) {
        // The index may already be 0, and then setCurrentIndex emits nothing; the explicit mostrar
        // makes sure that the boxes show the first remaining entry.
        CBFechasRegPub->setCurrentIndex(0);
        mostrar();
    } else {
        CBFechasRegPub->setCurrentIndex(-1);
        habilitar(false);
        vaciar();
    }
    emit modificado();
}

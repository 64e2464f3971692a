/*
 * Keeps a combo of clients in step with the list of rows read from the database, and shows the
 * address and phone of the entry chosen. Adding or editing a client runs a modal dialog that is
 * handed the write as a callback; once it is accepted, the list is read again and that client
 * chosen by id. The connection must be set before loading or opening the dialog, and the list
 * loaded before a client is chosen.
 */
#include "works/MarcoComitente.h"

#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "works/ComitentesRepo.h"
#include "works/FRMNuevoComitente.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

MarcoComitente::MarcoComitente(QWidget* padre)
    : QGroupBox(u"Comitente"_s, padre), DCComitente(new QComboBox(this)),
      CMDNuevoCom(new QPushButton(u"Nuevo"_s, this)), CMDModificarCom(new QPushButton(u"Modificar"_s, this)),
      TXTDomCom(new QLineEdit(this)), TXTTelefono(new QLineEdit(this))
{
    DCComitente->setObjectName(u"DCComitente"_s);
    CMDNuevoCom->setObjectName(u"CMDNuevoCom"_s);
    CMDModificarCom->setObjectName(u"CMDModificarCom"_s);
    CMDNuevoCom->setToolTip(u"Nuevo Comitente"_s);
    CMDModificarCom->setToolTip(u"Modificar Datos Comitente "_s);
    DCComitente->setMinimumWidth(300);
    // Inside a dialog a push button is auto-default, so Enter in a field could press one of these
    // and open the client dialog.
    for (QPushButton* b : {CMDNuevoCom, CMDModificarCom})
        b->setAutoDefault(false);
    // The chosen client's address and phone, for reading only.
    TXTDomCom->setReadOnly(true);
    TXTTelefono->setReadOnly(true);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Nombre:"_s, this), 0, 0);
    g->addWidget(DCComitente, 0, 1, 1, 3);
    g->addWidget(CMDNuevoCom, 0, 4);
    g->addWidget(CMDModificarCom, 0, 5);
    g->addWidget(new QLabel(u"Domicilio:"_s, this), 1, 0);
    g->addWidget(TXTDomCom, 1, 1);
    g->addWidget(new QLabel(u"Teléfono:"_s, this), 1, 2);
    g->addWidget(TXTTelefono, 1, 3, 1, 3);
    g->setColumnStretch(1, 1);

    // By the entry chosen, not its name: two clients of one name are two choices.
    connect(DCComitente, &QComboBox::currentIndexChanged, this, &MarcoComitente::mostrarElegido);
    connect(CMDNuevoCom, &QPushButton::clicked, this, &MarcoComitente::nuevo);
    connect(CMDModificarCom, &QPushButton::clicked, this, &MarcoComitente::modificar);
}

void MarcoComitente::EstablecerConexion(Conexion* conexion)
{
    conexion_ = conexion;
}

// Reads the rows first and derives the combo's entries from them, so each id in the combo can be
// found again in comitentes_.
void MarcoComitente::Cargar()
{
    comitentes_ = ComitentesRepo::Todos(*conexion_);
    lista_ = ComitentesRepo::Lista(comitentes_);
    LlenarCombo(DCComitente, lista_);
    // Called directly so that the address and phone follow the new rows even if refilling the
    // combo leaves its index unchanged.
    mostrarElegido();
}

void MarcoComitente::ElegirPorId(qint32 id)
{
    SeleccionarPorId(DCComitente, id);
}

std::optional<qint32> MarcoComitente::IdElegido() const
{
    const auto id = IdSeleccionado(DCComitente);
    if (!id)
        return std::nullopt;
    return qint32(*id);
}

// Returns a copy of the row, so modificar can go on using it after a reload has replaced
// comitentes_.
std::optional<CLSComitente> MarcoComitente::elegido() const
{
    const auto id = IdElegido();
    if (!id)
        return std::nullopt;
    for (const CLSComitente& c : comitentes_)
        if (c.id == *id)
            return c;
    return std::nullopt;
}

void MarcoComitente::mostrarElegido()
{
    const auto c = elegido();
    TXTDomCom->setText(c ? c->Domicilio : QString());
    TXTTelefono->setText(c ? c->Telefono : QString());
}

void MarcoComitente::nuevo()
{
    FRMNuevoComitente d(this);
    d.EstablecerModo(0);
    d.EstablecerConexion(conexion_);
    // Filled by reference when the dialog runs the write, and read only after it was accepted,
    // when it holds the new row's id.
    qint32 id = 0;
    d.EstablecerEscritura(
        *conexion_, [&] { id = ComitentesRepo::Insertar(*conexion_, d.Devolverdatos()); },
        u"No se pudo cargar el nuevo comitente."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    recargarEligiendo(id);
}

void MarcoComitente::modificar()
{
    const auto actual = elegido();
    if (!actual)
        return;
    FRMNuevoComitente d(this);
    d.EstablecerModo(1);
    d.EstablecerConexion(conexion_);
    d.CargarDatos(*actual);
    // The id comes from the client chosen before the dialog opened, while the new data are taken
    // from the dialog at the moment of writing.
    d.EstablecerEscritura(
        *conexion_, [&] { ComitentesRepo::Actualizar(*conexion_, actual->id, d.Devolverdatos()); },
        u"No se pudo modificar los datos del comitente."_s);
    EjecutarModal(d);
    if (!d.ModalResult())
        return;
    recargarEligiendo(actual->id);
}

// A failed reload is told here and ends before the choice, since the combo may not hold the
// client; the row written through the dialog is not touched.
void MarcoComitente::recargarEligiendo(qint32 id)
{
    try {
        Cargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e);
        return;
    }
    ElegirPorId(id);
}

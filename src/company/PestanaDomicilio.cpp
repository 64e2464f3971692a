/*
 * Shows one kind of company address for editing and carries it between DomiciliosRepo and the
 * window's save. After construction the connection comes first, then the provinces, then the
 * stored address, since choosing a province queries its localities and the stored one is looked up
 * in the filled combo. The place combos show names, while their change handlers keep the matching
 * codes that Datos hands over. The phone combo is itself the working list: an item carries its
 * stored key, or -1 until it has one. After a save MostrarGuardado brings in the stored keys, so
 * later edits and deletes address the right rows.
 */
#include "company/PestanaDomicilio.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Teclado.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/NuevaLocalidad.h"
#include "common/ventanas/Preguntas.h"
#include "common/ventanas/ValorIntacto.h"
#include "company/LugaresRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The names and texts that differ between the three tabs.
struct Textos
{
    QString sufijo;    // of the control names
    QString sufijoCP;  // the in-province postal code is "TXTCPVld"
    QString telefonos; // the phone list's name
    QString nuevoTel;  // captions of the phone buttons
    QString modificarTel;
    QString eliminarTel;
    QString pregunta; // before deleting the address
};

// A tipo other than 'L' and 'R' falls through to the in-province texts, while tieneLugar tests for
// 'N' itself; a fourth kind of tab would need its own branch here.
Textos textosDe(QChar tipo)
{
    if (tipo == u'L')
        return {u"Legal"_s,
                u"Legal"_s,
                u"CBTelefonosLegal"_s,
                u"Nuevo Tel."_s,
                u"Modificar Tel."_s,
                u"Eliminar Tel."_s,
                u"¿Está seguro de la eliminación del domicilio legal?"_s};
    if (tipo == u'R')
        return {u"Real"_s,
                u"Real"_s,
                u"CBTelREal"_s,
                u"Nuevo Tel."_s,
                u"Modificar Tel."_s,
                u"Eliminar Tel."_s,
                u"¿Está seguro de la eliminación del domicilio regal?"_s};
    return {u"VLD"_s,
            u"Vld"_s,
            u"CBTelVLD"_s,
            u"Nuevo TE."_s,
            u"Modificar TE."_s,
            u"Eliminar Te."_s,
            u"¿Está seguro de la eliminación del domicilio en Valdora?"_s};
}

// Push buttons inside a QDialog are auto-default, so Enter in a text box could press one of them;
// turning that off keeps Enter from starting a delete or opening a prompt.
QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

// Passed to AvisarError when a phone or address delete fails; the failed loads in this class pass
// the exception alone.
const QString kFallo = u"No se pudo modificar los datos cargados."_s;

} // namespace

PestanaDomicilio::PestanaDomicilio(QChar tipo, QWidget* padre) : QWidget(padre), tipo_(tipo)
{
    construir();
}

void PestanaDomicilio::construir()
{
    const Textos t = textosDe(tipo_);
    auto* grilla = new QGridLayout(this);

    direccion_ = new QLineEdit(this);
    direccion_->setObjectName(u"TXTDir"_s + t.sufijo);
    cp_ = new QLineEdit(this);
    cp_->setObjectName(u"TXTCP"_s + t.sufijoCP);
    TecladoMayusculas(direccion_);
    TecladoMayusculas(cp_);
    // Columns: label, province, label, locality, "Nueva", C.P. label, C.P. The address takes what the
    // postal code leaves, on every tab alike.
    const int anchoLetra = fontMetrics().horizontalAdvance(u'W');
    cp_->setFixedWidth(anchoLetra * 10);
    grilla->setColumnStretch(1, 1);
    grilla->setColumnStretch(3, 1);
    grilla->addWidget(new QLabel(u"Dirección:"_s, this), 0, 0);
    grilla->addWidget(direccion_, 0, 1, 1, 4);
    grilla->addWidget(new QLabel(u"C.P.:"_s, this), 0, 5);
    grilla->addWidget(cp_, 0, 6);
    connect(direccion_, &QLineEdit::textChanged, this, &PestanaDomicilio::modificado);
    connect(cp_, &QLineEdit::textChanged, this, &PestanaDomicilio::modificado);

    // Next free grid row. With a place row the phones land on row 2, the delete button on row 3
    // and the stretch on row 4; on the 'N' tab each of them sits one row higher.
    int fila = 1;
    // On the 'N' tab these three controls are not created and their pointers stay null, so code
    // that both kinds of tab run has to ask tieneLugar before touching them.
    if (tieneLugar()) {
        const bool legal = tipo_ == u'L';
        comboProvincia_ = new QComboBox(this);
        comboProvincia_->setObjectName(legal ? u"DCProvincia"_s : u"DCProvinciaReal"_s);
        comboLocalidad_ = new QComboBox(this);
        comboLocalidad_->setObjectName(legal ? u"DCLocalidad"_s : u"DCLocalidadReal"_s);
        nuevaLocalidad_ = boton(legal ? u"CMDNuevaLoc0"_s : u"CMDNuevaLoc1"_s, u"Nueva"_s, this);
        nuevaLocalidad_->setToolTip(u"Nueva Localidad"_s);
        // Wide enough for the long names ("CORONEL D'ORBIGNY", "SANTIAGO DEL ESTERO").
        for (QComboBox* combo : {comboProvincia_, comboLocalidad_}) {
            // With this policy the width follows the minimum length and not the items, so
            // refilling the localities after a change of province does not make the layout jump.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(22);
            combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        grilla->addWidget(new QLabel(u"Provincia:"_s, this), fila, 0);
        grilla->addWidget(comboProvincia_, fila, 1);
        grilla->addWidget(new QLabel(u"Localidad:"_s, this), fila, 2);
        grilla->addWidget(comboLocalidad_, fila, 3);
        grilla->addWidget(nuevaLocalidad_, fila, 4);
        ++fila;
        // The casts give the braced list a single element type; a QLineEdit pointer beside
        // QComboBox pointers would not compile.
        for (QWidget* requerido : {static_cast<QWidget*>(direccion_), static_cast<QWidget*>(comboProvincia_),
                                   static_cast<QWidget*>(comboLocalidad_)})
            Aspecto::PintarFondo(requerido, Aspecto::kRequerido);
        connect(comboProvincia_, &QComboBox::currentIndexChanged, this, &PestanaDomicilio::cambioProvincia);
        connect(comboLocalidad_, &QComboBox::currentIndexChanged, this, &PestanaDomicilio::cambioLocalidad);
        connect(nuevaLocalidad_, &QPushButton::clicked, this, &PestanaDomicilio::nuevaLocalidad);
    }

    telefonos_ = new QComboBox(this);
    telefonos_->setObjectName(t.telefonos);
    nuevoTel_ = boton(u"CMDNuevoTel"_s + (tipo_ == u'N' ? u"VLD"_s : t.sufijo), t.nuevoTel, this);
    modificarTel_ = boton(u"CMDModificarTel"_s + (tipo_ == u'N' ? u"VLD"_s : t.sufijo), t.modificarTel, this);
    eliminarTel_ = boton(u"CMDEliminarTel"_s + (tipo_ == u'N' ? u"VLD"_s : t.sufijo), t.eliminarTel, this);
    eliminarDom_ = boton(u"CMDEliminarDom"_s + t.sufijo, u"Eliminar Domicilio"_s, this);
    auto* telefonos = new QHBoxLayout;
    telefonos->addWidget(telefonos_, 1);
    telefonos->addWidget(nuevoTel_);
    telefonos->addWidget(modificarTel_);
    telefonos->addWidget(eliminarTel_);
    grilla->addWidget(new QLabel(u"Teléfono:"_s, this), fila, 0);
    grilla->addLayout(telefonos, fila, 1, 1, 6);
    ++fila;
    auto* eliminar = new QHBoxLayout;
    eliminar->addStretch();
    eliminar->addWidget(eliminarDom_);
    grilla->addLayout(eliminar, fila, 0, 1, 7);
    grilla->setRowStretch(fila + 1, 1); // the rows keep together at the top of the tab

    // With nothing loaded there is no phone to change and no address to delete. "Nuevo" stays
    // enabled, because a phone may be added before the address is stored.
    telefonos_->setEnabled(false);
    modificarTel_->setEnabled(false);
    eliminarTel_->setEnabled(false);
    eliminarDom_->setEnabled(false);
    connect(telefonos_, &QComboBox::currentIndexChanged, this,
            [this] { telefonos_->setToolTip(telefonos_->currentText()); });
    connect(nuevoTel_, &QPushButton::clicked, this, &PestanaDomicilio::nuevoTelefono);
    connect(modificarTel_, &QPushButton::clicked, this, &PestanaDomicilio::modificarTelefono);
    connect(eliminarTel_, &QPushButton::clicked, this, &PestanaDomicilio::eliminarTelefono);
    connect(eliminarDom_, &QPushButton::clicked, this, &PestanaDomicilio::eliminarDomicilio);
}

void PestanaDomicilio::EstablecerConexion(Conexion* conexion, qint64 empresa)
{
    conexion_ = conexion;
    empresa_ = empresa;
}

void PestanaDomicilio::CargarProvincias(const CLSList& provincias)
{
    if (!tieneLugar())
        return;
    // Just the address of the list is kept, so the list must outlive the tab. It is set before the
    // combo is filled because cambioProvincia reads it as soon as the current index changes.
    provincias_ = &provincias;
    LlenarCombo(comboProvincia_, provincias);
}

// Setting the boxes and combos emits modificado just as typing does, so a receiver that marks
// unsaved changes must allow for loads. Without a stored address the boxes keep what they show;
// eliminarDomicilio therefore clears them before calling this.
void PestanaDomicilio::CargarDomicilio()
{
    const auto guardado = DomiciliosRepo::Cargar(*conexion_, empresa_, tipo_);
    if (!guardado) {
        guardado_ = false;
        cpCargado_.reset();
        eliminarDom_->setEnabled(false);
        return;
    }
    eliminarDom_->setEnabled(true);
    direccion_->setText(guardado->direccion);
    cp_->setText(guardado->cp);
    cpCargado_ = guardado->cp;
    // Taken after setText, so that the loaded postcode is the value Datos later compares the box
    // with through Editado.
    ValorIntacto::Tomar(cp_);
    id_ = guardado->id;
    mostrarTelefonos(guardado->telefonos);
    if (tieneLugar())
        mostrarLugar(guardado->provincia, guardado->localidad);
    guardado_ = true;
}

// Gathers the tab without writing anything. Phones go in list order, each with the key held in its
// item data, which is how the save can tell a new phone (-1) from a stored one.
Domicilio PestanaDomicilio::Datos() const
{
    Domicilio d;
    d.tipo = tipo_;
    d.guardado = guardado_;
    d.id = id_;
    d.direccion = direccion_->text();
    // A stored postcode and phones shown as stored go back as stored, NULL included.
    d.cpComoGuardado = guardado_ && cpCargado_ && !ValorIntacto::Editado(cp_);
    d.cp = d.cpComoGuardado ? *cpCargado_ : cp_->text();
    if (tieneLugar()) {
        // provincia_ and localidad_ keep the last codes chosen even after the combos are emptied,
        // so this flag tells whether a place is really selected.
        d.lugarElegido =
            !comboProvincia_->currentText().isEmpty() && !comboLocalidad_->currentText().isEmpty();
        d.provincia = provincia_;
        d.localidad = localidad_;
    }
    for (int i = 0; i < telefonos_->count(); ++i) {
        const qint64 idtel = telefonos_->itemData(i).toLongLong();
        const auto guardado = telefonosGuardados_.constFind(idtel);
        // A null QString compares equal to an empty one. A phone stored as null under key 7 shows
        // as blank, matches here and goes back null; taking the item's text would turn it into an
        // empty string. Once the user types a number the comparison fails and the new text goes
        // out under key 7.
        const bool intacto =
            idtel >= 0 && guardado != telefonosGuardados_.cend() && telefonos_->itemText(i) == *guardado;
        d.telefonos.append({intacto ? *guardado : telefonos_->itemText(i), idtel});
    }
    return d;
}

void PestanaDomicilio::MostrarGuardado(const Domicilio& guardado)
{
    guardado_ = guardado.guardado;
    id_ = guardado.id;
    eliminarDom_->setEnabled(guardado_);
    // The list is rebuilt to replace the -1 keys, which would lose the user's selection, so it is
    // restored by position. If the stored list came back shorter, the first phone stays selected.
    const int elegido = telefonos_->currentIndex();
    mostrarTelefonos(guardado.telefonos);
    if (elegido >= 0 && elegido < telefonos_->count())
        telefonos_->setCurrentIndex(elegido);
}

// Runs on a change of the combo and also by direct call from nuevaLocalidad. An emptied province
// empties the locality too; a name that is not in the shared list changes nothing.
void PestanaDomicilio::cambioProvincia()
{
    if (comboProvincia_->currentText().isEmpty()) {
        comboLocalidad_->setCurrentIndex(-1);
        return;
    }
    const auto provincia = provincias_->EncontrarDato<ClsInfoprov>(comboProvincia_->currentText());
    if (!provincia)
        return;
    provincia_ = static_cast<int>(provincia->id);
    // The legal tab lists its localities by name, the real tab by code.
    const auto orden = tipo_ == u'L' ? LugaresRepo::Orden::PorNombre : LugaresRepo::Orden::PorCodigo;
    try {
        localidades_ = LugaresRepo::Localidades(*conexion_, provincia_, orden);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return;
    }
    LlenarCombo(comboLocalidad_, localidades_);
    emit modificado();
}

// Turns the chosen name into its code. Clearing the combo returns early, leaving the previous code
// in place and emitting nothing.
void PestanaDomicilio::cambioLocalidad()
{
    const QString nombre = comboLocalidad_->currentText();
    if (nombre.isEmpty())
        return;
    // Names may repeat within a province: the first entry of the list wins.
    if (const auto localidad = localidades_.EncontrarDato<ClsInfoLoc>(nombre))
        localidad_ = static_cast<int>(localidad->id);
    emit modificado();
}

// The order matters: choosing the province fires cambioProvincia, which fills the locality combo
// that the second lookup searches. A code without a name, or a name missing from the combo, leaves
// that combo unselected.
void PestanaDomicilio::mostrarLugar(int provincia, int localidad)
{
    const auto nombreProvincia = LugaresRepo::NombreProvincia(*conexion_, provincia);
    comboProvincia_->setCurrentIndex(nombreProvincia ? comboProvincia_->findText(*nombreProvincia) : -1);
    const auto nombreLocalidad = LugaresRepo::NombreLocalidad(*conexion_, provincia, localidad);
    comboLocalidad_->setCurrentIndex(nombreLocalidad ? comboLocalidad_->findText(*nombreLocalidad) : -1);
}

void PestanaDomicilio::nuevaLocalidad()
{
    // The new locality is for everyone at once: it is committed on its own, the window's edits stay
    // unsaved.
    const auto nombre =
        NuevaLocalidad(this, *conexion_,
                       {comboProvincia_->currentText(), true,
                        [&](const QString& n) { LugaresRepo::AgregarLocalidad(*conexion_, provincia_, n); },
                        ConfirmacionLugar::Siempre, u"No se pudo agregar la localidad."_s});
    if (!nombre)
        return;
    // The province has not changed, so no signal would refresh the localities; the direct call
    // reads them again with the new one included. Selecting it by name afterwards lets
    // cambioLocalidad pick up its code.
    cambioProvincia();
    comboLocalidad_->setCurrentIndex(comboLocalidad_->findText(*nombre));
}

void PestanaDomicilio::mostrarTelefonos(const QList<TelefonoDomicilio>& telefonos)
{
    // Without the blocker each rebuild would fire the index signal on half-filled contents. The
    // tooltip normally follows that signal, so it is set by hand below.
    const QSignalBlocker bloqueo(telefonos_);
    telefonos_->clear();
    telefonosGuardados_.clear();
    for (const TelefonoDomicilio& t : telefonos) {
        telefonos_->addItem(t.telefono, t.idtel);
        if (t.idtel >= 0)
            telefonosGuardados_.insert(t.idtel, t.telefono);
    }
    telefonos_->setCurrentIndex(telefonos.isEmpty() ? -1 : 0);
    telefonos_->setToolTip(telefonos_->currentText());
    habilitarTelefonos();
}

void PestanaDomicilio::habilitarTelefonos()
{
    const bool hay = telefonos_->count() > 0;
    telefonos_->setEnabled(hay);
    modificarTel_->setEnabled(hay);
    eliminarTel_->setEnabled(hay);
}

void PestanaDomicilio::nuevoTelefono()
{
    const auto numero = dialogos().Entrada(u"Número"_s, u"Número de teléfono..."_s);
    if (!numero || numero->isEmpty())
        return;
    // The key -1 marks a phone the database does not know yet: Datos sends it as new, and
    // eliminarTelefono drops it without a query.
    telefonos_->addItem(*numero, qint64(-1));
    telefonos_->setCurrentIndex(telefonos_->count() - 1);
    habilitarTelefonos();
    emit modificado();
}

void PestanaDomicilio::modificarTelefono()
{
    const int i = telefonos_->currentIndex();
    if (i < 0)
        return;
    const QString actual = telefonos_->itemText(i);
    const auto numero = dialogos().Entrada(u"Número:"_s, u"Número de Teléfono..."_s, actual);
    if (!numero || numero->isEmpty() || *numero == actual)
        return;
    // Changing the text leaves the item's key alone, so a stored phone is updated and not added
    // again. The index does not change either, hence the explicit tooltip.
    telefonos_->setItemText(i, *numero);
    telefonos_->setToolTip(*numero);
    emit modificado();
}

void PestanaDomicilio::eliminarTelefono()
{
    const int i = telefonos_->currentIndex();
    if (i < 0)
        return;
    const qint64 idtel = telefonos_->itemData(i).toLongLong();
    // A stored phone is deleted in the database first; if that fails the item stays, so list and
    // table still agree. Its entry in telefonosGuardados_ can remain, because Datos looks up just
    // the keys still in the list.
    if (idtel >= 0) {
        try {
            DomiciliosRepo::EliminarTelefono(*conexion_, id_, idtel);
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e, kFallo);
            return;
        }
    }
    telefonos_->removeItem(i);
    if (telefonos_->count() > 0)
        telefonos_->setCurrentIndex(0);
    habilitarTelefonos();
    emit modificado();
}

void PestanaDomicilio::eliminarDomicilio()
{
    const Textos t = textosDe(tipo_);
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(t.pregunta, Preguntas::Forma::Confirmacion)))
        return;
    if (guardado_) {
        try {
            DomiciliosRepo::EliminarDomicilio(*conexion_, id_);
        } catch (const ErrorBaseDatos& e) {
            AvisarError(e, kFallo);
            return;
        }
        // Cleared as soon as the delete succeeds, so that Datos does not report the address as
        // stored even if the reload below fails.
        guardado_ = false;
    }
    direccion_->clear();
    cp_->clear();
    mostrarTelefonos({});
    // Emptying the province is enough: cambioProvincia reacts by emptying the locality.
    if (tieneLugar())
        comboProvincia_->setCurrentIndex(-1);
    emit modificado();
    try {
        // Reading again finds no address in the usual case, which forgets the loaded postcode and
        // disables the delete button. Should the query still return one of this kind, it is shown.
        CargarDomicilio();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
    }
}

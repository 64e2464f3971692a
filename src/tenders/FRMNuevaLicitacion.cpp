/*
 * Collects the key of a tender and decides, on acceptance, whether it can be used as it stands,
 * has to be created or is refused. The client list is filled on the first show and again after a
 * client is added, while the kind is kept in TipoLic as the user picks it. Validar checks the
 * boxes, builds the record with Licitacion() and looks it up on the dialog's connection. In mode 0
 * a tender not found there becomes a pending write for the base dialog, so nothing is inserted
 * during validation itself.
 */
#include "tenders/FRMNuevaLicitacion.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "tenders/LicitacionesRepo.h"
#include "tenders/ReglasLicitacion.h"
#include "works/ComitentesRepo.h"
#include "works/FRMNuevoComitente.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kNumeroInvalido = u"El número de licitación no es válido."_s;
const QString kAnioInvalido = u"El año ingresado no es un número válido."_s;

} // namespace

FRMNuevaLicitacion::FRMNuevaLicitacion(QWidget* padre)
    : DialogoRegistro(u"Datos de la Licitación..."_s, u"Datos de la Licitación..."_s, padre),
      CBComitentes(new QComboBox), TXTNroLic(new QLineEdit), TXTAnioLic(new QLineEdit),
      CBTipoObra(new QComboBox), CMDAgregarComitente(new QPushButton(u"Agregar Comitente"_s))
{
    CBComitentes->setObjectName(u"CBComitentes"_s);
    TXTNroLic->setObjectName(u"TXTNroLic"_s);
    TXTAnioLic->setObjectName(u"TXTAnioLic"_s);
    CBTipoObra->setObjectName(u"CBTipoObra"_s);
    CMDAgregarComitente->setObjectName(u"CMDAgregarComitente"_s);
    CBComitentes->setMinimumWidth(320);
    CBTipoObra->addItems(ReglasLicitacion::EtiquetasOfrecidas());
    // No kind is preselected: TipoLic starts empty, and Validar refuses the tender until the user
    // picks an entry.
    CBTipoObra->setCurrentIndex(-1);

    auto* marco = new QGroupBox(u" Datos de la Licitación "_s, Contenido());
    auto* f = new QFormLayout(marco);
    f->addRow(u"Comitente:"_s, CBComitentes);
    f->addRow(u"Número:"_s, TXTNroLic);
    f->addRow(u"Año:"_s, TXTAnioLic);
    f->addRow(u"Tipo Lic.:"_s, CBTipoObra);
    f->addRow(CMDAgregarComitente);
    auto* v = new QVBoxLayout(Contenido());
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(marco);

    // activated fires for a choice made by the user, not for setCurrentIndex, so code that moves
    // this combo must also set TipoLic.
    connect(CBTipoObra, &QComboBox::activated, this,
            [this](int i) { TipoLic = ReglasLicitacion::CodigoTipo(CBTipoObra->itemText(i)); });
    // Warnings only: the focus moves on and the text stays until "Aceptar".
    AdvertirAlSalir(TXTNroLic, [this] { return avisarSiNoEsNumero(TXTNroLic, kNumeroInvalido); });
    AdvertirAlSalir(TXTAnioLic, [this] { return avisarSiNoEsNumero(TXTAnioLic, kAnioInvalido); });
    connect(CMDAgregarComitente, &QPushButton::clicked, this, &FRMNuevaLicitacion::agregarComitente);
}

void FRMNuevaLicitacion::showEvent(QShowEvent* evento)
{
    CMDAgregarComitente->setVisible(Modo() == 0);
    // Show events can repeat. The flag limits the load to the first one, so a later show does not
    // clear the client already picked.
    if (!cargado_) {
        cargado_ = true;
        cargarComitentes(0);
    }
    DialogoRegistro::showEvent(evento);
}

// Refills the combo with each client's name as text and id as data, then selects the given id. It
// clears first, so after a failed read nothing is selected and Validar asks for a client.
void FRMNuevaLicitacion::cargarComitentes(int seleccionar)
{
    CBComitentes->clear();
    QList<CLSComitente> comitentes;
    try {
        comitentes = ComitentesRepo::Todos(conexion());
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return;
    }
    if (comitentes.isEmpty()) {
        dialogos().Informar(u"Aún no se han registrado comitentes en el sistema"_s, QString());
        CBComitentes->setEnabled(false);
        return;
    }
    // The position is taken before the matching row is added. With ids 4, 9, 12 and seleccionar 9,
    // the count is 1 when 9 comes up, so index 1 is selected. An id that is not found leaves the
    // first client selected.
    int posicion = 0;
    for (const CLSComitente& c : comitentes) {
        if (c.id == seleccionar)
            posicion = CBComitentes->count();
        CBComitentes->addItem(c.Nombre, c.id);
    }
    CBComitentes->setCurrentIndex(posicion);
}

void FRMNuevaLicitacion::agregarComitente()
{
    FRMNuevoComitente d(this);
    // Its new localities go on this dialog's connection, which may already hold a new client.
    d.EstablecerConexion(&conexion());
    // Filled by the write below through a reference, so it has to outlive the modal loop. It then
    // tells cargarComitentes which client to select.
    qint32 id = 0;
    d.EstablecerEscritura(
        conexion(),
        [&] {
            CLSComitente c = d.Devolverdatos();
            // The picker records the client's name, address and place only.
            c.Telefono.clear();
            c.Email.clear();
            id = ComitentesRepo::Insertar(conexion(), c);
        },
        u"No se pudo cargar el nuevo comitente."_s);
    EjecutarModal(d);
    if (d.ModalResult())
        cargarComitentes(id);
}

// An empty box passes in silence, since only Validar demands a value. The test here is LeerCifra
// while Validar applies ClaveValida, so passing here does not settle the acceptance.
bool FRMNuevaLicitacion::avisarSiNoEsNumero(QLineEdit* caja, const QString& mensaje)
{
    if (caja->text().isEmpty() || Formato::LeerCifra(caja->text()))
        return false;
    dialogos().Informar(mensaje, QString());
    return true;
}

// Can be called at any time: a number or year that ClaveValida refuses becomes 0, and with no
// client selected the client key is empty. The client's id travels as text, so id 12 becomes "12".
CLSLicitacion FRMNuevaLicitacion::Licitacion() const
{
    CLSLicitacion l;
    l.Comitente = CBComitentes->currentData().toString();
    l.NombreComitente = CBComitentes->currentText();
    l.AnioLic = ReglasLicitacion::ClaveValida(TXTAnioLic->text()).value_or(0);
    l.NroLic = ReglasLicitacion::ClaveValida(TXTNroLic->text()).value_or(0);
    l.TipoLic = TipoLic;
    return l;
}

bool FRMNuevaLicitacion::Validar()
{
    // Returns false every time, so each check below can show its message and refuse in one
    // statement.
    const auto aviso = [](const QString& texto) {
        dialogos().Informar(texto, QString());
        return false;
    };
    if (CBComitentes->currentIndex() < 0)
        return aviso(u"Debe seleccionar un comitente."_s);
    if (TXTNroLic->text().isEmpty())
        return aviso(u"Debe ingresar el número de la licitación."_s);
    if (TXTAnioLic->text().isEmpty())
        return aviso(u"Debe ingresar el año de la licitación."_s);
    if (TipoLic.isEmpty())
        return aviso(u"Debe ingresar el tipo de licitacion."_s);
    // The tender record carries year and number as small whole numbers.
    if (!ReglasLicitacion::ClaveValida(TXTNroLic->text()))
        return aviso(kNumeroInvalido);
    if (!ReglasLicitacion::ClaveValida(TXTAnioLic->text()))
        return aviso(kAnioInvalido);

    // Built only after both ClaveValida checks, so a refused text cannot enter the lookup or the
    // insert as 0.
    const CLSLicitacion l = Licitacion();
    // A tender refused on an earlier "Aceptar" is not written again unless it is still to be created.
    EstablecerEscritura(conexion(), nullptr, QString());
    // A recorded tender is accepted in either mode, with no write pending.
    if (LicitacionesRepo::Existe(conexion(), l))
        return true;
    if (Modo() != 0)
        return aviso(u"No existe una licitación con los datos ingresados."_s);
    const auto respuesta =
        dialogos().Mostrar({.texto = u"Se realizará la carga de la nueva licitación. ¿Continúa?"_s,
                            .titulo = u"Confirmación!"_s,
                            .botones = Dialogos::Botones::AceptarCancelar});
    // Declining closes the whole dialog as cancelled instead of returning to the boxes; the false
    // stops the acceptance already under way.
    if (respuesta != Dialogos::Respuesta::Aceptar) {
        reject();
        return false;
    }
    // Written by "Aceptar": a failure (the database busy with another program) keeps the typed tender.
    EstablecerEscritura(
        conexion(), [this, l] { LicitacionesRepo::InsertarClave(conexion(), l); },
        u"No se pudo cargar la nueva licitación."_s);
    // Acceptance goes on with the insert still pending. The lambda holds its own copy of l, so it
    // does not depend on this function's local.
    return true;
}

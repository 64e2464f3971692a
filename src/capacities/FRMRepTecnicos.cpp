/*
 * Edits a company's technical representatives on a fixed set of tabs. Cargar first checks the
 * company data and, if something is missing, leaves a message in parada_ that MostrarFormulario
 * shows instead of the window; otherwise it computes the validity end and fills the tabs. Each tab
 * carries the documents its contents came from (guardado for the stored key, documentoBuscado,
 * documentoTecnico and documentoDomicilio for what is shown), and the look-up methods compare them
 * to decide whether to reload, keep or empty boxes. Speciality ticks on a stored tab are written
 * as they happen, while the other boxes wait for GuardarDatos. The flags cargando_ and enCodigo_
 * keep changes made by code from being handled as the user's.
 */
#include "capacities/FRMRepTecnicos.h"

#include "capacities/ActaRepTecnico.h"
#include "capacities/GuardadoRepTecnico.h"
#include "capacities/PestanaRepTecnico.h"
#include "capacities/ReglasCapacidades.h"
#include "capacities/RepTecnicosRepo.h"
#include "capacities/TitulosPestana.h"
#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/MesCierre.h"
#include "common/base/RangoNumerico.h"
#include "common/base/Reloj.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/Preguntas.h"
#include "common/ventanas/ValorIntacto.h"
#include "works/SelectorLugar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using Mensaje = Dialogos::Mensaje;

namespace {

// The messages with no title of their own and only the OK button.
void avisar(const QString& texto)
{
    dialogos().Mostrar(Mensaje{texto, Dialogos::TituloAplicacion()});
}

// "On entering" the registration box: not when the focus only comes back from a message or a list.
class EntradaMatricula : public QObject
{
public:
    using QObject::QObject;

protected:
    // The event is only observed: the base class returns false, so the box still receives its
    // focus after the message.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            auto* caja = qobject_cast<QLineEdit*>(objeto);
            // OtherFocusReason is what a plain setFocus() call carries, so focus given by code
            // does not bring up the hint; a click or the Tab key does, as long as the box is
            // empty.
            if (caja && caja->text().isEmpty() && razon != Qt::ActiveWindowFocusReason &&
                razon != Qt::PopupFocusReason && razon != Qt::OtherFocusReason)
                avisar(u"Si el profesional aún no está inscripto coloque E/T en el Número de Matrícula"_s);
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

FRMRepTecnicos::FRMRepTecnicos(QWidget* padre) : VentanaDatos(padre), SSTab1(new QTabWidget(this))
{
    setWindowTitle(u"Representantes Técnicos..."_s);
    SSTab1->setObjectName(u"SSTab1"_s);
    ABTNEliminar = new QPushButton(u"Eliminar Rep. Tec."_s, this);
    ABTNEliminar->setObjectName(u"ABTNEliminar"_s);
    // In a dialog an auto-default button can be pressed by Enter typed in a box; without this line
    // that key could start a deletion.
    ABTNEliminar->setAutoDefault(false);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"BTNSalir"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);

    // Tabs are numbered from 1 for the user but kept from 0 in pestanas_, in the same order as in
    // SSTab1: "Rep. Técnico 3" is pestanas_.at(2). The methods that go from a tab index to its
    // page depend on both orders matching.
    for (int n = 1; n <= kPestanas; ++n) {
        auto* p = new PestanaRepTecnico(n, SSTab1);
        pestanas_.append(p);
        SSTab1->addTab(p, u"Rep. Técnico %1"_s.arg(n));
        conectar(*p);
    }

    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab1);
    QBoxLayout* botones = BotonesVentana();
    botones->insertWidget(1, ABTNEliminar);
    v->addLayout(botones);

    // Connected after the tabs are added, because adding the first tab to a QTabWidget already
    // changes the current index and would call cambioPestana during construction.
    connect(SSTab1, &QTabWidget::currentChanged, this, &FRMRepTecnicos::cambioPestana);
    connect(ABTNEliminar, &QPushButton::clicked, this, &FRMRepTecnicos::eliminar);
    resize(820, 680);
}

FRMRepTecnicos::~FRMRepTecnicos() = default;

// The lambdas keep a reference to the page itself, not to the list entry. That holds because the
// pages are created once in the constructor, as children of the tab widget, and are reused for
// every load.
void FRMRepTecnicos::conectar(PestanaRepTecnico& p)
{
    const auto marcar = [this] { MarcarModificado(); };
    // The casts give the list a single element type: the two name boxes are of a class derived
    // from QLineEdit, and a braced list of mixed pointer types would not compile.
    for (QLineEdit* c : {static_cast<QLineEdit*>(p.TXTApellido), static_cast<QLineEdit*>(p.TXTNombre),
                         p.TXTMatricula, p.TXTNroDocumento})
        connect(c, &QLineEdit::textChanged, this, marcar);
    connect(p.lugar->DCProvincia, &QComboBox::currentTextChanged, this, marcar);
    connect(p.lugar->DCLocalidad, &QComboBox::currentTextChanged, this, marcar);
    for (QLineEdit* c : {static_cast<QLineEdit*>(p.TXTApellido), static_cast<QLineEdit*>(p.TXTNombre)})
        ComprobarAlSalir(c, [&p] {
            // The check returns true whatever was typed; it serves only to lock or unlock the
            // speciality list once the user leaves a name box.
            p.LSTEspecialidades->setEnabled(p.ConNombres());
            return true;
        });
    // The box is the filter's parent, so both are destroyed together.
    p.TXTMatricula->installEventFilter(new EntradaMatricula(p.TXTMatricula));

    // A function is handed over rather than a connection, so conexion() is asked for when a
    // look-up needs it and not here, where the window has not been opened yet.
    p.documento->EstablecerConexion([this]() -> Conexion& { return conexion(); });
    p.documento->EstablecerNombres(p.TXTNombre, p.TXTApellido, DocumentoPersona::SinPersona::Conservar);
    p.documento->AlTerminar([this, &p](const std::optional<PersonasRepo::Persona>& persona) {
        documentoBuscado(p, persona.has_value());
    });
    // The place selector has no connection until Cargar gives it the window's; it must not be
    // loaded before that.
    p.lugar->EstablecerConexion(nullptr);

    // empresaActa_ still has no values at this point; Cargar fills it once the company's data have
    // passed the checks.
    new ActaRepTecnico(p, empresaActa_);

    // itemChanged also fires when code sets a check, which is why the filling methods block the
    // list's signals and especialidadMarcada tests enCodigo_.
    connect(p.LSTEspecialidades, &QListWidget::itemChanged, this,
            [this, &p](QListWidgetItem* item) { especialidadMarcada(p, item); });
    connect(p.CMDNuevoTitulo, &QPushButton::clicked, this,
            [this, &p] { TitulosPestana::AgregarTitulo(p, this); });
}

void FRMRepTecnicos::MostrarFormulario(const QString& codigo)
{
    if (!Abrir(codigo))
        return;
    // Cargar cannot refuse the opening by itself, so it leaves its reason in parada_. The message
    // is shown here and the window is left without ever becoming modal.
    if (!parada_.isEmpty()) {
        dialogos().Mostrar(mensajeParada_);
        Salir();
        return;
    }
    MostrarModal();
}

// Every check comes before the tabs are touched, and the first one that fails ends the load, so
// the user gets one message at a time. parada_ is cleared first, or a reason from an earlier
// opening would stop this one too.
void FRMRepTecnicos::Cargar()
{
    parada_.clear();
    const RepTecnicosRepo::DatosEmpresa datos =
        RepTecnicosRepo::LeerDatosEmpresa(conexion(), CodigoEmpresa());
    const auto parar = [this](const QString& texto, const QString& titulo, Dialogos::Icono icono) {
        parada_ = texto;
        mensajeParada_ = Mensaje{texto, titulo, icono};
    };
    const QString sinTitulo = Dialogos::TituloAplicacion();
    if (!datos.hayFila)
        parar(u"Aún no se ha ingresado la fecha de cierre del presente ejercicio económico."_s, sinTitulo,
              Dialogos::Icono::Ninguno);
    else if (datos.cierre.isNull())
        parar(u"Aún no ha ingresado la fecha de cierre del presente ejercicio económico."_s, sinTitulo,
              Dialogos::Icono::Ninguno);
    else if (datos.inscripcion.isNull())
        parar(u"Aún no ha ingresado la fecha de inscripción en el Registro Público de Comercio."_s, sinTitulo,
              Dialogos::Icono::Ninguno);
    if (!parada_.isEmpty())
        return;

    // The closing month as every window reads it: a whole month, never taken for another month.
    std::optional<int> mesCierre;
    // An unreadable closing month arrives as an exception and a missing one as an empty optional.
    // Both stop the opening, the first with the exception's own message.
    try {
        mesCierre = MesCierre::Guardado(datos.mesCierre, datos.empresa);
    } catch (const ErrorBaseDatos& e) {
        parar(e.Mensaje(), sinTitulo, Dialogos::Icono::Ninguno);
        return;
    }
    if (!mesCierre) {
        parar(u"Aún no ha ingresado el mes de cierre de ejercicio."_s, sinTitulo, Dialogos::Icono::Ninguno);
        return;
    }
    const int mes = *mesCierre;
    QDate finValidez =
        ReglasCapacidades::FinValidez(datos.cierre.toDate(), datos.inscripcion.toDate(), mes, Reloj::Hoy());
    const QString& sociedad = datos.sociedad;
    // The expiry date is required only when sociedad is "S"; for other companies it may be null
    // and is not looked at.
    if (sociedad == u"S"_s) {
        if (datos.vencimiento.isNull()) {
            parar(u"Debe cargar la fecha de vencimiento de la sociedad."_s, QString(),
                  Dialogos::Icono::Informacion);
            return;
        }
        finValidez = ReglasCapacidades::TopeSociedad(finValidez, datos.vencimiento.toDate(), datos.prorroga);
    }
    // Must be set before CargarRepresentantes, which reads sociedad from it to decide whether each
    // agreement is enabled.
    empresaActa_ = {CodigoEmpresa(), sociedad, finValidez};

    // Forgets which person each tab stood for in an earlier load. A document left over here would
    // make the look-up methods take another person's data for the tab's own.
    for (PestanaRepTecnico* p : std::as_const(pestanas_)) {
        p->guardado = {};
        p->cargado.reset();
        p->tecnico.reset();
        p->documentoTecnico = {};
        p->documentoBuscado = {};
        p->domicilioCargado.reset();
        p->documentoDomicilio = {};
        p->dueno.clear();
        p->marcaEspecialidad = false;
        p->lugar->EstablecerConexion(&conexion());
    }
    // The first tab needs its lists even when the company has no representative. The others get
    // theirs when a representative is loaded into them or when the user switches to them.
    CargarEspecialidades(*pestanas_.first());
    CargarProvincias(*pestanas_.first());
    CargarRepresentantes();
}

void FRMRepTecnicos::CargarRepresentantes()
{
    QList<RepTecnicosRepo::Representante> representantes =
        RepTecnicosRepo::Representantes(conexion(), CodigoEmpresa());
    if (representantes.size() > kPestanas) {
        // The message takes the count before the list is cut: with 7 stored, it says 7 and the
        // tabs get the first 5. The other 2 are not touched by "Guardar", which only goes through
        // the tabs.
        avisar(u"La empresa tiene %1 representantes técnicos y la ventana muestra cinco: se cargan los cinco "
               u"primeros por apellido y nombre."_s.arg(representantes.size()));
        representantes.resize(kPestanas);
    }
    for (qsizetype k = 0; k < representantes.size(); ++k) {
        const RepTecnicosRepo::Representante& r = representantes.at(k);
        PestanaRepTecnico& p = *pestanas_.at(k);
        p.TXTApellido->setText(r.apellido);
        p.TXTNombre->setText(r.nombre);
        mostrarTitulo(p, r.titulo);
        p.TXTMatricula->setText(r.matricula);
        if (!r.universidad.isNull())
            p.TXTUniversidad->setText(r.universidad);

        const RepTecnicosRepo::Documento sinPuntos{r.documento.tipo,
                                                   MDLTipos::QuitarPuntosDocumento(r.documento.numero)};
        p.documento->Mostrar(sinPuntos);
        // guardado is the key for every later read and write of this representative, so it has to
        // match the number held in the tables.
        p.guardado = sinPuntos;
        if (sinPuntos != r.documento) {
            // Stored with dots: the person is re-keyed everywhere at once, and kept.
            try {
                RepTecnicosRepo::CambiarDocumento(conexion(), r.documento, sinPuntos);
                // Committed at once, so the new key stays even if the user then leaves with
                // "Salir".
                conexion().Confirmar();
            } catch (const ErrorBaseDatos& e) {
                AvisarError(e);
                // The change failed, so the tab goes on using the dotted key; with the undotted
                // one its specialities and address would not be found.
                p.guardado = r.documento;
            }
        }
        p.CHKRepresenta->setChecked(r.representa == u"S"_s);
        if (!r.fechaInicio.isNull())
            p.TXTFechaInicioActa->EstablecerFecha(r.fechaInicio.toDate());
        CifraRechazada::Mostrar(p.TXTPlazoActa, r.plazo);
        p.cargado = r;
        p.tecnico = RepTecnicosRepo::Tecnico{r.nombre, r.apellido, r.titulo, r.matricula, r.universidad};
        p.documentoTecnico = p.guardado;
        // Follows the number in the box rather than guardado, so that looking up the same number
        // again does not count as a change of person.
        p.documentoBuscado = sinPuntos;

        p.dueno = r.dueno.toString();
        // With sociedad "S" the agreement is always enabled. Otherwise the owner mark decides: "S"
        // disables it, another value enables it, and null leaves it as it was.
        if (empresaActa_.sociedad == u"S"_s)
            p.HabilitarActa(true);
        else if (!r.dueno.isNull())
            p.HabilitarActa(p.dueno != u"S"_s);

        // The order matters: the speciality items must exist before the detail ticks them, and the
        // place lists must be reloaded before the detail shows the stored province and locality.
        CargarEspecialidades(p);
        CargarProvincias(p);
        CargarDetalleRepresentante(p);
    }
    // QTabWidget emits currentChanged only when the index really changes, so on the first tab the
    // switch has to be called by hand.
    if (SSTab1->currentIndex() != 0)
        SSTab1->setCurrentIndex(0); // runs the tab switch
    else
        cambioPestana(0);
}

void FRMRepTecnicos::cambioPestana(int indice)
{
    // The index is -1 when a tab widget has no current tab.
    if (indice < 0 || !Abierta())
        return;
    PestanaRepTecnico& p = *pestanas_.at(indice);
    Intentar([&] {
        CargarEspecialidades(p);
        CargarProvincias(p);
        if (p.Guardada())
            CargarDetalleRepresentante(p);
        else
            TitulosPestana::CargarTitulos(p, QString());
    });
    p.LSTEspecialidades->setEnabled(!p.TXTApellido->text().isEmpty() || !p.TXTNombre->text().isEmpty());
}

void FRMRepTecnicos::CargarDetalleRepresentante(PestanaRepTecnico& p)
{
    cargando_ = true;
    MarcarEspecialidades(p);
    CargarDomicilio(p);
    cargando_ = false;
}

void FRMRepTecnicos::CargarEspecialidades(PestanaRepTecnico& p)
{
    // Filled once per tab; a later call returns here and keeps the ticks already made.
    if (p.LSTEspecialidades->count() > 0)
        return;
    // Each item is already in the list when its data, flags and check are set, so without the
    // blocker every one of those calls would reach especialidadMarcada.
    const QSignalBlocker bloqueo(p.LSTEspecialidades);
    for (const auto& [id, nombre] : RepTecnicosRepo::EspecialidadesVigentes(conexion())) {
        auto* item = new QListWidgetItem(nombre, p.LSTEspecialidades);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void FRMRepTecnicos::MarcarEspecialidades(PestanaRepTecnico& p)
{
    cargando_ = true;
    const QSignalBlocker bloqueo(p.LSTEspecialidades);
    for (int i = 0; i < p.LSTEspecialidades->count(); ++i)
        p.LSTEspecialidades->item(i)->setCheckState(Qt::Unchecked);
    const QList<qint64> filas = RepTecnicosRepo::Especialidades(conexion(), CodigoEmpresa(), p.guardado);
    // Taken from the stored rows and not from the ticks: if 3 and 8 are stored and the list only
    // offers 3, one item is ticked, and with 8 alone none is, yet the mark is true in both cases.
    p.marcaEspecialidad = !filas.isEmpty();
    for (qint64 e : filas)
        for (int i = 0; i < p.LSTEspecialidades->count(); ++i)
            if (p.LSTEspecialidades->item(i)->data(Qt::UserRole).toLongLong() == e) {
                p.LSTEspecialidades->item(i)->setCheckState(Qt::Checked);
                break;
            }
    cargando_ = false;
}

void FRMRepTecnicos::CargarDomicilio(PestanaRepTecnico& p)
{
    // The address of the document the tab will be saved under: a looked-up person's own row (none for a
    // person stored without one), else the stored representative's, which a corrected document takes
    // along when saved, as it does the specialities.
    const RepTecnicosRepo::Documento doc = p.DocumentoMostrado();
    // Suppose A is stored and the box shows B. If B has an address, it is shown. If not, and the
    // tab shows C's address, it is emptied; if no address is noted, what was typed stays. If the
    // tab still shows A's, the code goes on below and reads A's again.
    if (doc != p.guardado && doc.Completo()) {
        if (mostrarDomicilio(p, doc))
            return;
        if (p.documentoDomicilio != p.guardado) {
            if (p.documentoDomicilio.Completo())
                vaciarDomicilio(p);
            return;
        }
    }
    if (mostrarDomicilio(p, p.guardado))
        return;
    if (p.documentoDomicilio.Completo()) // another person's, shown by a look-up
        vaciarDomicilio(p);
}

bool FRMRepTecnicos::mostrarDomicilio(PestanaRepTecnico& p, const RepTecnicosRepo::Documento& documento)
{
    const auto domicilio = RepTecnicosRepo::DomicilioDe(conexion(), documento);
    // With no stored address the tab is left exactly as it was; callers rely on this to choose
    // between emptying the boxes and keeping them.
    if (!domicilio)
        return false;
    p.domicilioCargado = domicilio;
    p.documentoDomicilio = documento;
    p.TXTDireccion->setText(domicilio->direccion);
    p.TXTTelefono->setText(domicilio->telefono);
    // The address shown again is the one loaded now: "Guardar" writes it back as stored while left so.
    ValorIntacto::Tomar(p.TXTDireccion);
    ValorIntacto::Tomar(p.TXTTelefono);
    p.lugar->MostrarNombres({}, domicilio->provincia, domicilio->localidad);
    return true;
}

void FRMRepTecnicos::vaciarDomicilio(PestanaRepTecnico& p)
{
    p.domicilioCargado.reset();
    // An empty document tells later calls that the boxes hold nobody's stored address, so they do
    // not wipe what the user types next.
    p.documentoDomicilio = {};
    p.TXTDireccion->clear();
    p.TXTTelefono->clear();
    p.lugar->MostrarNombres({}, {}, {});
}

void FRMRepTecnicos::domicilioBuscado(PestanaRepTecnico& p, const RepTecnicosRepo::Documento& doc,
                                      bool persona)
{
    // A person has one address row, whichever company it serves, and the save writes the tab's address
    // into it: the tab shows it whole, so that a box left as shown keeps what is stored and the user sees
    // what other companies share. A person stored without one shows none. A document no one has gives the
    // tab back its own: the stored representative's, or none on a new tab; never the address of a person
    // looked up before.
    if (doc.Completo() && mostrarDomicilio(p, doc))
        return;
    if (persona) {
        vaciarDomicilio(p);
        return;
    }
    // If the tab already shows its own address the second test is skipped, so nothing is read
    // again and edits in the boxes survive.
    if (p.Guardada() && (p.documentoDomicilio == p.guardado || mostrarDomicilio(p, p.guardado)))
        return;
    // Only an address brought by a look-up is emptied; one typed by hand has no document noted and
    // stays.
    if (p.documentoDomicilio.Completo())
        vaciarDomicilio(p);
}

void FRMRepTecnicos::mostrarTitulo(PestanaRepTecnico& p, const QString& titulo)
{
    const QString reducido = MDLTipos::ExtraerMayusculas(titulo);
    TitulosPestana::CargarTitulos(p, reducido);
    // A similar title is tried only when the list has no selection for the stored one; if none is
    // similar either, the list stays unselected.
    if (p.CBTitulos->currentIndex() < 0 && !reducido.isEmpty()) {
        QStringList lista;
        for (int i = 0; i < p.CBTitulos->count(); ++i)
            lista.append(p.CBTitulos->itemText(i));
        const int parecido = ReglasCapacidades::TituloParecido(lista, reducido);
        if (parecido >= 0)
            p.CBTitulos->setCurrentIndex(parecido);
    }
    // Noted last, so that it is the text the user really sees, which after the similar match can
    // differ from the stored title.
    p.tituloMostrado = p.CBTitulos->currentText();
}

void FRMRepTecnicos::mostrarTecnico(PestanaRepTecnico& p, const RepTecnicosRepo::Documento& documento,
                                    const RepTecnicosRepo::Tecnico& t, bool nombres)
{
    // The boxes shown are noted as loaded, each standing for the stored value it shows.
    RepTecnicosRepo::Tecnico mostrado = t;
    if (nombres) {
        p.TXTApellido->setText(t.apellido);
        p.TXTNombre->setText(t.nombre);
        ValorIntacto::Tomar(p.TXTApellido);
        ValorIntacto::Tomar(p.TXTNombre);
        p.LSTEspecialidades->setEnabled(p.ConNombres());
    } else {
        // Typed, or another person's shown by the look-up: left so, they write what they show.
        mostrado.nombre = p.TXTNombre->text();
        mostrado.apellido = p.TXTApellido->text();
        ValorIntacto::Tomar(p.TXTApellido);
        ValorIntacto::Tomar(p.TXTNombre);
    }
    mostrarTitulo(p, t.titulo);
    p.TXTMatricula->setText(t.matricula);
    p.TXTUniversidad->setText(t.universidad);
    ValorIntacto::Tomar(p.TXTMatricula);
    ValorIntacto::Tomar(p.TXTUniversidad);
    // Without nombres this mixes two sources: the names now in the boxes, and the title,
    // registration and university of the row. With an empty row, only the names remain.
    p.tecnico = mostrado;
    p.documentoTecnico = documento;
}

void FRMRepTecnicos::tecnicoBuscado(PestanaRepTecnico& p, const RepTecnicosRepo::Documento& doc,
                                    const std::optional<RepTecnicosRepo::Tecnico>& tecnico, bool persona)
{
    // A person has one DIRTECNICO row, whichever company it serves, and the save writes the tab's names,
    // title, registration and university into it: a document that has one shows it, as loading shows a
    // stored representative (the tab's own document shows the stored representative again). A person
    // stored without one shows none of those values. A document no one has gives the tab back its own
    // title, registration and university (the stored representative's, or none on a new tab); the names
    // stay as shown.
    if (tecnico) {
        mostrarTecnico(p, doc, *tecnico, true);
        return;
    }
    if (persona) {
        mostrarTecnico(p, {}, {}, false);
        return;
    }
    // A stored tab's own document is guardado, a new tab's is the empty one. On a new tab, looking
    // up X, who has a row, notes X; an unknown Y then differs, so X's values are cleared and the
    // empty document is noted; a further unknown Z matches it and what was typed meanwhile is
    // kept.
    if (p.documentoTecnico == (p.Guardada() ? p.guardado : RepTecnicosRepo::Documento{}))
        return; // the tab shows its own
    if (p.Guardada()) {
        if (const auto propio = RepTecnicosRepo::TecnicoDe(conexion(), p.guardado)) {
            mostrarTecnico(p, p.guardado, *propio, false);
            return;
        }
    }
    // Reached by a new tab, and by a stored one whose own row is not found.
    mostrarTecnico(p, {}, {}, false);
}

void FRMRepTecnicos::CargarProvincias(PestanaRepTecnico& p)
{
    // A place picked on a new representative's tab survives the reload.
    const QString provincia = p.lugar->DCProvincia->currentText();
    const QString localidad = p.lugar->DCLocalidad->currentText();
    p.lugar->Cargar();
    if (!p.Guardada())
        p.lugar->MostrarNombres({}, provincia, localidad);
}

void FRMRepTecnicos::especialidadMarcada(PestanaRepTecnico& p, QListWidgetItem* item)
{
    // setCheckState emits itemChanged before it returns, so without enCodigo_ taking back a tick
    // would run this method again from inside itself.
    if (enCodigo_ || (p.Guardada() && cargando_))
        return;
    const qint64 especialidad = item->data(Qt::UserRole).toLongLong();
    const auto cambiarSinAviso = [&](Qt::CheckState estado) {
        enCodigo_ = true;
        item->setCheckState(estado);
        enCodigo_ = false;
    };
    if (item->checkState() == Qt::Checked) {
        bool habilitada = false;
        // A failed query counts as not enabled: the tick is taken back rather than accepted
        // unverified.
        if (!Intentar(
                [&] { habilitada = RepTecnicosRepo::Habilitada(conexion(), CodigoEmpresa(), especialidad); }))
            habilitada = false;
        if (!habilitada) {
            cambiarSinAviso(Qt::Unchecked);
            dialogos().Informar(u"La empresa no se encuentra habilitada por el Consejo Profesional en la "
                                u"especialidad seleccionada."_s,
                                Dialogos::TituloAplicacion());
            return;
        }
        // On a tab not yet stored nothing is written, and only the mark records the tick. On a
        // stored one a failed write takes the tick back, so the list keeps showing what is stored.
        if (p.Guardada() && !Escribir([&] {
                RepTecnicosRepo::AgregarEspecialidad(conexion(), CodigoEmpresa(), p.guardado, especialidad);
            })) {
            cambiarSinAviso(Qt::Unchecked);
            return;
        }
        p.marcaEspecialidad = true;
        return;
    }
    if (p.Guardada()) {
        bool quedan = true;
        if (!Escribir([&] {
                RepTecnicosRepo::QuitarEspecialidad(conexion(), CodigoEmpresa(), p.guardado, especialidad);
                // Asks the table and not the list, because a stored speciality that the list does
                // not offer still counts as remaining.
                quedan = !RepTecnicosRepo::Especialidades(conexion(), CodigoEmpresa(), p.guardado).isEmpty();
            })) {
            cambiarSinAviso(Qt::Checked);
            return;
        }
        if (!quedan)
            p.marcaEspecialidad = false;
        return;
    }
    // With no stored rows to ask, the ticks themselves say whether the representative has any
    // speciality.
    bool alguna = false;
    for (int i = 0; i < p.LSTEspecialidades->count(); ++i)
        alguna = alguna || p.LSTEspecialidades->item(i)->checkState() == Qt::Checked;
    p.marcaEspecialidad = alguna;
}

void FRMRepTecnicos::documentoBuscado(PestanaRepTecnico& p, bool encontrada)
{
    // Another document than the one the tab shows: the boxes show what is stored under it, found as a
    // person or not (it may be a representative's, with its address). The same one again keeps them,
    // edits included.
    const RepTecnicosRepo::Documento buscado = p.DocumentoMostrado();
    // documentoBuscado is updated only if everything was read; after a failure the next look-up of
    // the same number tries again.
    if (buscado != p.documentoBuscado && Intentar([&] {
            // An incomplete document is not queried and is handled as belonging to no one.
            const auto tecnico =
                buscado.Completo() ? RepTecnicosRepo::TecnicoDe(conexion(), buscado) : std::nullopt;
            tecnicoBuscado(p, buscado, tecnico, encontrada);
            // Someone with a technician row but not found as a person still counts as stored here,
            // so a missing address empties the boxes instead of bringing back the tab's own.
            domicilioBuscado(p, buscado, encontrada || tecnico);
        }))
        p.documentoBuscado = buscado;
    if (!encontrada) {
        p.dueno = u"N"_s;
        p.HabilitarActa(true);
        return;
    }
    p.LSTEspecialidades->setEnabled(true);
    const RepTecnicosRepo::Documento doc = p.DocumentoMostrado();
    bool dueno = false;
    bool integrante = false;
    // Membership is only queried for someone who is not an owner. If either query fails, the mark
    // and the agreement stay as they were.
    if (!Intentar([&] {
            dueno = RepTecnicosRepo::EsDueno(conexion(), CodigoEmpresa(), doc);
            integrante = !dueno && RepTecnicosRepo::EsIntegrante(conexion(), CodigoEmpresa(), doc);
        }))
        return;
    // An owner gets "S" and a disabled agreement, a member gets "S" but keeps it enabled, and
    // anyone else gets "N" with it enabled.
    p.dueno = dueno || integrante ? u"S"_s : u"N"_s;
    p.HabilitarActa(!dueno);
}

void FRMRepTecnicos::eliminar()
{
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(
            u"¿Está seguro de la eliminación del representante técnico seleccionado?"_s,
            Preguntas::Forma::Confirmacion)))
        return;
    PestanaRepTecnico& p = *pestanas_.at(SSTab1->currentIndex());
    // The stored rows go first: if that fails the tab keeps its contents, still matching the
    // tables. A tab never stored is simply emptied.
    if (p.Guardada() &&
        !Escribir([&] { RepTecnicosRepo::Eliminar(conexion(), CodigoEmpresa(), p.guardado); }))
        return;
    p.Vaciar();
    CargarProvincias(p);
}

bool FRMRepTecnicos::GuardarDatos()
{
    // All the tabs are checked before the first one is written, so a mistake on the last tab does
    // not leave the earlier ones half saved. Empty tabs are skipped when writing.
    if (!GuardadoRepTecnico::Comprobar(pestanas_))
        return false;
    for (PestanaRepTecnico* p : std::as_const(pestanas_))
        if (p->Llena())
            GuardadoRepTecnico::Guardar(conexion(), CodigoEmpresa(), *p);
    return true;
}

/*
 * Builds the presentation window, fills it from the database and supplies the steps that save and
 * file a presentation. Loading sets fila_, presentador_ and comunicacion_ from the stored rows,
 * and guardadas_ and actuales_ from the stored specialities; ticks and the choice of a person then
 * change these members, not the database. escribirDatos turns them into writes without committing
 * and returns the state the window would have afterwards. tomarGuardado takes that state over once
 * the commit has succeeded, either from GuardarDatos or, for a presentation, from GuardadoCamino.
 * TipoTramite and TipoAct must be set before Mostrar_Formulario, because loading may already store
 * them.
 */
#include "presentation/FRMPresentacion.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/MarcaPresentacion.h"
#include "common/base/MesCierre.h"
#include "common/base/Modal.h"
#include "common/base/ProrrogaSociedad.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ReglaFecha.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/EncabezadoPresentacion.h"
#include "presentation/FRMDocumentacion.h"
#include "presentation/MarcoPresentador.h"
#include "presentation/PanelMensaje.h"
#include "presentation/ReglasEspecialidad.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using FilaPresentador = PresentacionRepo::Presentador;

namespace {

// A message of this window: OK, no icon, the application's title.
void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// Times New Roman 12, bold italic ("Liberation Serif" is its metric twin).
QFont fuenteTitulo()
{
    QFont f(QStringList{u"Liberation Serif"_s, u"Times New Roman"_s}, 12);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// The most rows the list grows to; with more specialities than this it scrolls.
constexpr int kFilasEspecialidades = 16;

} // namespace

FRMPresentacion::FRMPresentacion(QWidget* padre) : VentanaPresentacion(QString(), padre)
{
    setWindowTitle(u"Presentación..."_s);
    construir();
}

FRMPresentacion::~FRMPresentacion() = default;

void FRMPresentacion::construir()
{
    Encabezado()->DestacarNombre();
    LBLEncabezado->setFont(fuenteTitulo());
    QPalette negro = LBLEncabezado->palette();
    negro.setColor(QPalette::WindowText, Qt::black);
    LBLEncabezado->setPalette(negro);
    LBLNombreEmpresa->setFont(fuenteTitulo());
    // Only the placeholder is selected on entering (eventFilter).
    TXTFechaPres->SeleccionarAlEntrar(false);
    TXTFechaPres->installEventFilter(this);
    Frame3 = Marco(); // the person who files the presentation

    auto* marcoEspecialidades = new QGroupBox(u" Especialidades en las que desea ejecutar obras "_s, this);
    LSTEspecialidades = new QListWidget(marcoEspecialidades);
    LSTEspecialidades->setObjectName(u"LSTEspecialidades"_s);
    // A starting height only: CargarEspecialidades sets the final one from the number of rows.
    LSTEspecialidades->setFixedHeight(70);
    (new QVBoxLayout(marcoEspecialidades))->addWidget(LSTEspecialidades);

    TXTFechaVencCap = new QLineEdit(this);
    TXTFechaVencCap->setReadOnly(true);
    TXTFechaVencCap->setFixedWidth(100);
    QFont negrita = TXTFechaVencCap->font();
    negrita.setBold(true);
    TXTFechaVencCap->setFont(negrita);
    auto* vencimiento = new QHBoxLayout;
    vencimiento->addWidget(new QLabel(u"Fecha en que vencerá la capacidad solicitada:"_s, this));
    vencimiento->addWidget(TXTFechaVencCap);
    vencimiento->addStretch();

    ABTNImprimir = Boton(u"Presentación"_s, QStyle::SP_DialogApplyButton);
    ABTNImprimir->setToolTip(u"Generar Presentación"_s);
    ABTArmarIndice = Boton(u"Armar Índice"_s, QStyle::SP_FileDialogDetailedView);
    // The function refers to local variables of construir, so Disponer has to run it before
    // returning.
    Disponer({ABTNImprimir, ABTArmarIndice}, [&](QVBoxLayout& principal) {
        principal.addWidget(marcoEspecialidades);
        principal.addLayout(vencimiento);
    });

    PNLMensaje = new PanelMensaje(this);

    RequerirPresentador(requeridos_); // the road checks the date itself
    // The list counts as filled when actuales_ has an entry, not when a box is ticked: a stored
    // speciality that is out of force fills it too, although no item shows it.
    requeridos_.Agregar(LSTEspecialidades, [this] { return !actuales_.isEmpty(); });

    connect(CMDSeleccionar, &QPushButton::clicked, this, &FRMPresentacion::Seleccionar);
    connect(ABTArmarIndice, &QPushButton::clicked, this, &FRMPresentacion::ArmarIndice);
    connect(ABTNImprimir, &QPushButton::clicked, this, &FRMPresentacion::Presentar);
    // itemChanged comes for ticks set by code as well as by the user; cargando_ tells the two
    // apart.
    connect(LSTEspecialidades, &QListWidget::itemChanged, this, &FRMPresentacion::marcarEspecialidad);
}

// Keeps the caller's texts before opening, because loading already reads razonSocial_ and
// fechaInsRPCom_. The heading is set once loading has succeeded, just before the modal run.
void FRMPresentacion::Mostrar_Formulario(const QString& codigo, const QString& RazonSocial,
                                         const QString& FECHAINSRPCOM, const QString& CodigoQERN,
                                         const QString& Cuit)
{
    razonSocial_ = RazonSocial;
    fechaInsRPCom_ = FECHAINSRPCOM;
    codigoQern_ = CodigoQERN;
    cuit_ = Cuit;
    rechazada_ = false;
    // Cargar returns nothing, so it reports a refusal through rechazada_, which is cleared just
    // above in case the same window is opened again.
    if (!Abrir(codigo) || rechazada_)
        return;
    LBLEncabezado->setText(ReglasPresentacion::Encabezado(TipoTramite, TipoAct));
    MostrarModal();
}

// The order of the calls matters. The list must have its items before CargarDatosEmp ticks them,
// and fila_ must be read before the expiry date is worked out, which uses its closing date and its
// row number.
void FRMPresentacion::Cargar()
{
    // Checked before anything else, so that a refused company gets no presentation row from
    // CargarDatosEmp.
    if (!PresentacionRepo::TieneEquipo(conexion(), CodigoEmpresa())) {
        dialogos().Informar(u"Primero debe cargar el equipo que posee la empresa."_s, QString());
        rechazada_ = true;
        return;
    }
    CargarEspecialidades();
    LBLNombreEmpresa->setText(razonSocial_);
    CargarDatosEmp();
    CalcularVencimientoCapacidad();
}

void FRMPresentacion::CargarEspecialidades()
{
    LSTEspecialidades->clear();
    for (const auto& e : PresentacionRepo::EspecialidadesVigentes(conexion())) {
        auto* item = new QListWidgetItem(e.nombre);
        // The id kept here is the key that links an item to guardadas_ and actuales_; the position
        // in the list means nothing.
        item->setData(Qt::UserRole, e.id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Added after its state is set: an item that belongs to no list yet emits no itemChanged,
        // so marcarEspecialidad does not run for it.
        LSTEspecialidades->addItem(item);
    }
    // The specialities in force are few: all of them in view at once, as far as the screen allows.
    const int filas = std::clamp(int(LSTEspecialidades->count()), 5, kFilasEspecialidades);
    const int alto = LSTEspecialidades->count() ? LSTEspecialidades->sizeHintForRow(0)
                                                : LSTEspecialidades->fontMetrics().height() + 2;
    // Between 5 and 16 rows are shown: 3 specialities give 5 rows, 12 give 12 and 20 give 16. With
    // rows of 18 pixels and a frame of 1, 12 rows make 12 * 18 + 2 = 218. An empty list has no row
    // to measure (sizeHintForRow gives -1), hence the font's height above.
    LSTEspecialidades->setFixedHeight(filas * alto + 2 * LSTEspecialidades->frameWidth());
}

// Reads the company's presentation row, or creates it, and then the person and the communication
// that go with it. The person is looked up only when the row has both a document type and a
// number; otherwise presentador_ stays empty.
void FRMPresentacion::CargarDatosEmp()
{
    Conexion& cx = conexion();
    const auto fila = PresentacionRepo::LeerFila(cx, CodigoEmpresa());
    presentador_.reset();
    if (!fila) {
        // Stored at once: the row exists whatever the user does next.
        fila_ = PresentacionRepo::CrearFila(cx, CodigoEmpresa(), TipoTramite, TipoAct);
        cx.Confirmar();
        mostrarPresentador(std::nullopt);
    } else {
        fila_ = *fila;
        if (fila_.fechaPres.isValid())
            TXTFechaPres->EstablecerFecha(fila_.fechaPres);
        if (!fila_.tipoDoc.isNull() && !fila_.numeroDoc.isNull())
            presentador_ =
                PresentacionRepo::LeerPresentador(cx, CodigoEmpresa(), fila_.tipoDoc.toString(),
                                                  fila_.numeroDoc.toString(), fila_.caracter.toString());
        mostrarPresentador(presentador_);
        comunicacion_ = PresentacionRepo::ComunicacionCuenta(cx, CodigoEmpresa());
    }
    // Done for a newly created row too, since the specialities are read by company and not by
    // presentation row.
    CargarEspecialidadesEmpresa();
}

// Sets the two sides that a save compares: guardadas_ is what the database holds, actuales_ what
// the window holds.
void FRMPresentacion::CargarEspecialidadesEmpresa()
{
    guardadas_ = PresentacionRepo::EspecialidadesEmpresa(conexion(), CodigoEmpresa());
    // Must come before the copy below: what is taken out here is then absent from both sides, and
    // the next save sees no change in it.
    DepurarEspecialidades(guardadas_);
    actuales_ = guardadas_;
    // A stored speciality no longer in force ticks nothing and stays stored.
    cargando_ = true;
    // With cargando_ set, marcarEspecialidad ignores these ticks. Without it, each would go
    // through the user's checks and replace the stored date with the one in the date box.
    for (int i = 0; i < LSTEspecialidades->count(); ++i) {
        QListWidgetItem* item = LSTEspecialidades->item(i);
        if (guardadas_.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
    cargando_ = false;
}

// Works out the expiry date from the registration date, the closing month and the balance date,
// then adjusts it to the company's own term if it has one. Each input that is missing or not valid
// ends the calculation early and leaves the box as it was.
void FRMPresentacion::CalcularVencimientoCapacidad()
{
    // Cleared first, so that an early return does not leave the answer of an earlier calculation,
    // which would change the blocks of the file.
    estadoResultados_ = false;
    Conexion& cx = conexion();
    const PresentacionRepo::DatosVencimiento datos =
        PresentacionRepo::LeerDatosVencimiento(cx, CodigoEmpresa());
    // The closing date already in the presentation row comes first; the latest balance is looked
    // up only when the row has none.
    QDate balance = fila_.fechaCierreEjer;
    if (!balance.isValid()) {
        balance = PresentacionRepo::UltimoBalance(cx, CodigoEmpresa());
        if (!balance.isValid()) {
            avisar(u"No es posible continuar. Aún no ha cargado el balance a presentar."_s);
            return;
        }
        // Stored at once, like a new presentation row.
        PresentacionRepo::GuardarCierreEjercicio(cx, fila_.fila, balance);
        cx.Confirmar();
        fila_.fechaCierreEjer = balance;
    }
    const QDate inscripcion = Formato::LeerFecha(fechaInsRPCom_);
    // A stored text that is no month is one not entered: the user mends it in the company's data.
    const std::optional<int> mesCierre = MesCierre::Leer(datos.cierreEjer.toString());
    if (!mesCierre) {
        avisar(
            u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales de la "
            "empresa."_s);
        return;
    }
    if (!inscripcion.isValid())
        return;
    const auto r = ReglasPresentacion::Vencimiento(inscripcion, *mesCierre, balance);
    // Set before the checks of the company's term: the blocks of the file depend on it even when
    // one of those checks ends the calculation without a date.
    estadoResultados_ = r.estadoResultados;
    QDate fin = r.fecha;
    // The term and its extension count only for a company flagged as sociedad; for others the date
    // found above goes to the box unchanged.
    if (datos.sociedad) {
        if (!datos.vencimientoSociedad.isValid()) {
            dialogos().Informar(u"Debe cargar la fecha de vencimiento de la sociedad."_s, QString());
            return;
        }
        // A stored extension is refused as the company window refuses a typed one.
        if (!ProrrogaSociedad::Admitida(datos.vencimientoSociedad, datos.prorroga)) {
            dialogos().Informar(u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s,
                                QString());
            return;
        }
        fin = ReglasPresentacion::TopeSociedad(fin, datos.vencimientoSociedad, datos.prorroga);
    }
    TXTFechaVencCap->setText(Formato::FechaCorta(fin));
}

// Passes the row's own document and capacity along with the person, who may be empty when the row
// names nobody or was just created.
void FRMPresentacion::mostrarPresentador(const std::optional<FilaPresentador>& presentador)
{
    Frame3->MostrarDeFila(presentador, fila_.tipoDoc, fila_.numeroDoc, fila_.caracter);
}

// Brings actuales_ into line with a box the user has clicked. Unticking takes effect at once; a
// tick must pass the checks below in turn, and the first that fails takes it back. Nothing is
// written here: the save compares actuales_ with guardadas_.
void FRMPresentacion::marcarEspecialidad(QListWidgetItem* item)
{
    if (cargando_)
        return;
    const int especialidad = item->data(Qt::UserRole).toInt();
    if (item->checkState() != Qt::Checked) {
        // Only an entry that was really there counts as a modification.
        if (actuales_.remove(especialidad) > 0)
            MarcarModificado();
        return;
    }
    // Taking the tick back emits itemChanged again; cargando_ makes that nested call return at
    // once, so it neither touches actuales_ nor marks the window as modified.
    const auto rechazar = [this, item] {
        cargando_ = true;
        item->setCheckState(Qt::Unchecked);
        cargando_ = false;
    };
    if (!ComprobarSalidaPendiente())
        return rechazar();
    // The date is needed before the tick because it is stored with the speciality below.
    if (TXTFechaPres->Vacia() || !TXTFechaPres->Fecha().isValid()) {
        avisar(u"Debe ingresar la fecha de la presentación de los datos."_s);
        return rechazar();
    }
    if (!TieneHabilitacion(conexion(), CodigoEmpresa(), especialidad)) {
        dialogos().Error(u"Falta cargar la habilitación de la empresa en la especialidad seleccionada por el "
                         "Consejo Profesional."_s,
                         u"Error..."_s);
        return rechazar();
    }
    if (!TieneRepTecnico(conexion(), CodigoEmpresa(), especialidad)) {
        dialogos().Error(u"La empresa no posee un representante técnico en la especialidad seleccionada."_s,
                         u"Error..."_s);
        return rechazar();
    }
    // The speciality takes the date the box shows now; changing the box later does not alter
    // entries already made. A speciality stored with 01/03/2020, then unticked and ticked again
    // while the box says 10/05/2021, holds 10/05/2021 here and 01/03/2020 in guardadas_.
    actuales_.insert(especialidad, TXTFechaPres->Fecha());
    MarcarModificado();
}

void FRMPresentacion::Seleccionar()
{
    std::optional<FilaPresentador> elegido;
    // When the choice fails or is cancelled, the previous person stays in the row and in the
    // frame.
    if (!Intentar([&] { elegido = Frame3->Elegir(conexion(), Empresa()); }) || !elegido)
        return;
    // The choice goes to the row in memory and to presentador_ together, since saving takes the
    // document from the boxes and the table from presentador_.
    fila_.tipoDoc = elegido->tipoDoc;
    fila_.numeroDoc = elegido->numeroDoc;
    fila_.caracter = elegido->caracter;
    presentador_ = elegido;
    mostrarPresentador(presentador_);
    MarcarModificado();
}

// Gathers the window's data in a copy and writes it as one step. The members stay untouched, so a
// failure halfway leaves the window as the user sees it. The date is checked before the first
// write.
std::optional<FRMPresentacion::Guardado> FRMPresentacion::escribirDatos()
{
    const QDate fecha = FechaValida();
    if (!fecha.isValid())
        return std::nullopt;

    // A copy of the stored state, changed below and handed back; fila_ and comunicacion_ take it
    // over in tomarGuardado.
    Guardado g{fila_, comunicacion_};
    g.fila.tipoTramite = TipoTramite;
    g.fila.tipoAct = TipoAct;
    g.fila.fechaPres = fecha;
    if (presentador_)
        g.fila.caracter = TXTCaracterInsc->text();
    const PresentacionRepo::Comunicacion comunicacion{fecha, TXTTipoDoc->text(), TXTDNIInsc->text(),
                                                      TXTCaracterInsc->text()};
    // Without both parts of the document, neither the communication nor the person can be
    // identified, and both writes are skipped.
    const bool conDocumento = !comunicacion.tipoDoc.isEmpty() && !comunicacion.numeroDoc.isEmpty();
    const qint64 empresa = CodigoEmpresa();

    Conexion& cx = conexion();
    Paso paso(cx);
    if (Modificado())
        MarcarDatosModificados(cx, Empresa());
    // With no communication yet, one is inserted if the company has a current account and the
    // presenter's document is filled in, and its id is read back so that the next save updates it.
    // If either is lacking, it stays empty and the next save tries again. An existing one is
    // updated only when there is a document.
    if (!g.comunicacion) {
        const QVariant cuenta = PresentacionRepo::CuentaActual(cx, empresa);
        if (!cuenta.isNull() && conDocumento) {
            PresentacionRepo::InsertarComunicacion(cx, cuenta.toLongLong(), empresa, comunicacion);
            g.comunicacion = PresentacionRepo::ComunicacionCuenta(cx, empresa);
        }
    } else if (conDocumento) {
        PresentacionRepo::ActualizarComunicacion(cx, *g.comunicacion, comunicacion);
    }
    // Names corrected in the boxes go back to the person's record; the table is the one the person
    // was chosen from, or an empty text when nobody is loaded.
    if (conDocumento)
        PresentacionRepo::ActualizarPresentador(cx, presentador_ ? presentador_->tabla : QString(),
                                                comunicacion.tipoDoc, comunicacion.numeroDoc,
                                                TXTNombreInsc->text(), TXTApellidoInsc->text());
    PresentacionRepo::GuardarFila(cx, g.fila);
    // Compares the stored specialities with the window's: with 3 and 7 stored and 3 and 9 held
    // now, they differ in 7 and 9.
    PresentacionRepo::AplicarCambios(cx, empresa, ReglasPresentacion::Cambios(guardadas_, actuales_));
    // Closes this step only; committing the connection is left to the caller.
    paso.Confirmar();
    return g;
}

// To be called only after the commit: guardadas_ becomes the base of the next comparison, and
// changes that were not stored would be lost from it. Guardado does not carry the specialities, so
// actuales_ must not have changed since escribirDatos.
void FRMPresentacion::tomarGuardado(const Guardado& guardado)
{
    fila_ = guardado.fila;
    comunicacion_ = guardado.comunicacion;
    guardadas_ = actuales_;
}

bool FRMPresentacion::GuardarDatos()
{
    // One transaction for everything the window holds, committed here so that the window's state
    // follows only a stored save.
    Conexion& cx = conexion();
    try {
        const std::optional<Guardado> guardado = escribirDatos();
        if (!guardado)
            return false;
        cx.Confirmar();
        tomarGuardado(*guardado);
    } catch (const ErrorBaseDatos&) {
        // Undoes the writes before passing the error on, so that no half-finished save stays open
        // in the connection.
        cx.DeshacerLoQueQuede();
        throw;
    }
    return true;
}

bool FRMPresentacion::GuardarCamino()
{
    // Emptied first, so that a refused or failed attempt cannot leave the result of an earlier one
    // for GuardadoCamino.
    pendiente_.reset();
    if (!ComprobarSalidaPendiente())
        return false;
    pendiente_ = escribirDatos();
    return pendiente_.has_value();
}

// The second half of GuardarCamino, for when its writes have been committed: the window takes over
// the pending state and is no longer modified.
void FRMPresentacion::GuardadoCamino()
{
    if (pendiente_)
        tomarGuardado(*pendiente_);
    pendiente_.reset();
    // As "Guardar" leaves the window once it has committed.
    MarcarModificado(false);
    EstablecerModalResult(-1);
}

bool FRMPresentacion::DatosCompletos()
{
    return requeridos_.Pintar();
}

void FRMPresentacion::Presentar()
{
    // The window is passed as a VentanaCamino, so the steps come back through the overrides below
    // for its texts, saving and file.
    RecorrerCamino(*this, VarianteCamino::Ordinaria(TipoTramite, TipoAct));
}

QString FRMPresentacion::TextoFechaPres() const
{
    return TXTFechaPres->text();
}

QString FRMPresentacion::TipoDocCamino() const
{
    return TXTTipoDoc->text();
}

QString FRMPresentacion::NumeroDocCamino() const
{
    return TXTDNIInsc->text();
}

DatosArchivoPresentacion FRMPresentacion::datosArchivo(const QString& codigoControl) const
{
    // The presenter as the boxes show it, with the table it was chosen from.
    const Presentador presentador{TXTTipoDoc->text(), TXTDNIInsc->text(),
                                  presentador_ ? presentador_->tabla : QString(), TXTApellidoInsc->text(),
                                  TXTNombreInsc->text()};
    // The registry code is the one set by EstablecerCodigoQern, not the codigoQern_ the window was
    // opened with, which ArmarIndice uses.
    return {CodigoEmpresa(), razonSocial_, codigoQernArchivo_, cuit_,
            codigoControl,   presentador,  EstadoResultados()};
}

std::optional<GeneradorArchivo::Construido>
FRMPresentacion::ConstruirArchivoCamino(const GeneradorArchivo::Comprobado& comprobado,
                                        const std::function<void(int)>& avanzar)
{
    // The content is built with an empty control code; the code comes in GenerarArchivoCamino,
    // together with the content built here.
    return ConstruirArchivo(conexion(), datosArchivo(QString()), BloquesArchivo(), comprobado, avanzar);
}

bool FRMPresentacion::GenerarArchivoCamino(const QString& ruta, const QString& codigoControl,
                                           const GeneradorArchivo::Construido& construido)
{
    return GenerarArchivo(conexion(), datosArchivo(codigoControl), BloquesArchivo(), construido, ruta);
}

void FRMPresentacion::ComprobarCifrasCamino()
{
    // The forms print the company's data that its file holds: the file's blocks hold every figure read.
    ComprobarCifrasArchivo(conexion(), CodigoEmpresa(), BloquesArchivo());
}

std::optional<GeneradorArchivo::Comprobado> FRMPresentacion::ComprobarArchivoCamino()
{
    return ComprobarArchivo(conexion(), datosArchivo(QString()), BloquesArchivo());
}

// Asked anew by the checks, the build and the writing of the file, so the answer must stay the
// same throughout a run. Here it depends on estadoResultados_, which changes only while loading.
QList<GeneradorArchivo::Bloque> FRMPresentacion::BloquesArchivo() const
{
    return BloquesOrdinarios(EstadoResultados());
}

void FRMPresentacion::ArmarIndice()
{
    FRMDocumentacion documentacion(this);
    documentacion.CargarDatos(codigoQern_, cuit_);
    EjecutarModal(documentacion);
}

bool FRMPresentacion::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering the date box while it shows the placeholder selects it, so that typing replaces it.
    if (objeto == TXTFechaPres && evento->type() == QEvent::FocusIn &&
        TXTFechaPres->text() == QStringView(ReglaFecha::kMascara))
        QTimer::singleShot(0, TXTFechaPres, [this] {
            // Selecting waits for the event loop because this filter runs before the box handles
            // the focus event, and that handling or the mouse click could drop the selection. By
            // then the focus may have moved on, hence the test.
            if (TXTFechaPres->hasFocus())
                TXTFechaPres->selectAll();
        });
    // The event is passed on in any case, so the box still receives its focus.
    return VentanaPresentacion::eventFilter(objeto, evento);
}

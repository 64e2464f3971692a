/*
 * Builds the main window, keeps the database connection and turns clicks into commands. Menu
 * items, bar items and buttons are bound to Ejecutar by an origin and a key; Ejecutar looks up the
 * entry, applies the company guard, copies the selected company and calls ejecutarAccion, which
 * opens a window through ventanas_ or runs a method of this class. Iniciar opens the connection
 * and loads the list, and later commands reach it through ConexionPrincipal. The selected company
 * is kept in the grid alone, so commands that change company data reload the list to see them.
 */
#include "shell/inicio/FRMInicio.h"

#include "common/base/Aplicacion.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/Modal.h"
#include "common/base/Rutas.h"
#include "common/registros/CLSLicitacion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/EtiquetaRecortada.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/Preguntas.h"
#include "presentation/ReglasCamino.h"
#include "presentation/RestosEntrega.h"
#include "printing/PresentacionHechaRepo.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/EmpresasRegistradas.h"
#include "shell/inicio/FRMAcercaDe.h"
#include "shell/inicio/InstanciaUnica.h"
#include "shell/inicio/Instructivo.h"
#include "shell/inicio/MDLConfiguracionReg.h"
#include "shell/inicio/MenusInicio.h"
#include "shell/inicio/PurgaObras.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;
using ChequeosEntradas::Camino;
using ChequeosEntradas::Tramite;

// CustomizeWindowHint with just these hints leaves the title bar without minimize and maximize
// buttons. ventanas_ has to be set before construir runs, because each item asks it there whether
// its action is available.
FRMInicio::FRMInicio(VentanasRegistradas ventanas, QWidget* padre)
    : QMainWindow(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ventanas_(std::move(ventanas))
{
    setObjectName(u"FRMInicio"_s);
    setWindowTitle(Dialogos::TituloAplicacion());
    construir();
}

FRMInicio::~FRMInicio() = default;

// Creates the widgets from top to bottom. The database is not touched here, so the grid stays
// empty until Iniciar loads it.
void FRMInicio::construir()
{
    ConstruirMenus(menuBar(), [this](QAction* a, Origen o, const QString& c) { conectarItem(a, o, c); });

    auto* central = new QWidget(this);
    auto* todo = new QVBoxLayout(central);

    LBLRazonSocial_ = new EtiquetaRecortada(central);
    LBLRazonSocial_->setObjectName(u"LBLRazonSocial"_s);
    LBLVersion_ = new QLabel(central);
    LBLVersion_->setObjectName(u"LBLVersion"_s);
    auto* banda = new QHBoxLayout;
    banda->addWidget(LBLRazonSocial_, 1);
    banda->addWidget(LBLVersion_, 0, Qt::AlignRight);
    todo->addLayout(banda);

    todo->addWidget(construirBotonesVistas());
    todo->addWidget(construirEmpresas(), 1);

    auto* aviso =
        new QLabel(u"Antes de continuar, consulte en la página web del QERN cuál es la versión vigente "
                   "del programa y, si no es la que está usando, actualice el sistema."_s,
                   central);
    aviso->setObjectName(u"LBLAviso"_s);
    aviso->setWordWrap(true);
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita); // navy like every label (Aspecto)
    todo->addWidget(aviso);

    setCentralWidget(central);
    // Needs the version label, the name label and the grid to exist already. It comes before the
    // measuring below because it sets texts, fonts and column widths that the size hints depend
    // on.
    AlActivar();
    Aspecto::Aplicar(this);
    // Fixed border: wide enough for the whole menu bar and the grid's three columns.
    const int ancho = std::max({sizeHint().width(), menuBar()->sizeHint().width() + 16,
                                GrillaConsulta::TwipsAPixeles(4800 + 1515 + 1515) + 260});
    setFixedSize(ancho, std::max(sizeHint().height(), 420));
}

QWidget* FRMInicio::construirBotonesVistas()
{
    auto* fila = new QWidget(this);
    auto* botones = new QHBoxLayout(fila);
    botones->setContentsMargins(0, 0, 0, 0);
    botones->addWidget(boton(u"CMDDocAPresentar"_s, u"Ver Documentación a Presentar"_s, Origen::Boton));
    botones->addWidget(boton(u"CMDVerCondicionesGrales"_s, u"Ver Condiciones Generales"_s, Origen::Boton));
    botones->addWidget(boton(u"CMDVerInstructivo"_s, u"Ver Instructivo Sistema"_s, Origen::Boton));
    botones->addWidget(
        boton(u"CMDVerEquipoMinimo"_s, u"Ver Equipo Mínimo por Especialidad"_s, Origen::Boton));
    return fila;
}

QWidget* FRMInicio::construirEmpresas()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"PNLEmpresas"_s);
    auto* columnas = new QVBoxLayout(panel);
    columnas->setContentsMargins(0, 0, 0, 0);

    auto* lista = new QVBoxLayout;
    auto* titulo = new QLabel(u"Empresa Registrada "_s, panel);
    titulo->setObjectName(u"LBLEmpresaRegistrada"_s);
    lista->addWidget(titulo);
    DGRDEmpresas_ = new GrillaConsulta(panel);
    DGRDEmpresas_->setObjectName(u"DGRDEmpresas"_s);
    // Widths in twips (1/1440 inch), set again at every activation.
    DGRDEmpresas_->EstablecerColumnas({{u"RAZONSOCIAL"_s, u"Razón Social"_s, 4800},
                                       {u"CUIT"_s, u"CUIT"_s, 1515},
                                       {u"CODIGOQERN"_s, u"Código QERN"_s, 1515}});
    DGRDEmpresas_->verticalHeader()->hide();
    // Keeps the company name above the grid in step with the row the user moves to.
    connect(DGRDEmpresas_, &GrillaConsulta::FilaCambiada, this, [this] { alCambiarFila(); });
    lista->addWidget(DGRDEmpresas_);

    auto* comandos = new QVBoxLayout;
    comandos->addWidget(boton(u"CMDNueva"_s, u"Alta"_s, Origen::Boton));
    comandos->addWidget(boton(u"CMDModificar"_s, u"Modificación"_s, Origen::Boton));
    comandos->addWidget(boton(u"CMDCargarCodigo"_s, u"Cargar Código QERN"_s, Origen::Boton));
    comandos->addWidget(boton(u"CMDBorrar"_s, u"Borrar"_s, Origen::Boton));
    comandos->addStretch();

    auto* arriba = new QHBoxLayout;
    arriba->addLayout(lista, 1);
    arriba->addLayout(comandos);
    columnas->addLayout(arriba, 1);

    // Both bars share this binder, which is the same one the menus get in construir.
    const auto conectar = [this](QAction* a, Origen o, const QString& c) { conectarItem(a, o, c); };
    BarraPres_ = ConstruirBarraPres(panel, conectar);
    BarraPres2_ = ConstruirBarraPres2(panel, conectar);
    columnas->addWidget(BarraPres_);
    columnas->addWidget(BarraPres2_);
    return panel;
}

// The name serves twice: as object name, by which Boton finds the button, and as key of its entry.
// Availability is read once, at creation. A name without an entry gives an enabled button whose
// click does nothing, because Ejecutar returns when it finds no entry. The lambda copies the name,
// since it outlives the argument.
QPushButton* FRMInicio::boton(const QString& nombre, const QString& titulo, Origen origen)
{
    auto* b = new QPushButton(titulo, this);
    b->setObjectName(nombre);
    if (const Entrada* e = BuscarEntrada(origen, nombre))
        b->setEnabled(ventanas_.Disponible(e->accion));
    connect(b, &QPushButton::clicked, this, [this, origen, nombre] { Ejecutar(origen, nombre); });
    return b;
}

// Does for menu and bar items what boton does for buttons, on an action that the menu or bar
// builder has already created.
void FRMInicio::conectarItem(QAction* accion, Origen origen, const QString& clave)
{
    if (const Entrada* e = BuscarEntrada(origen, clave))
        accion->setEnabled(ventanas_.Disponible(e->accion));
    connect(accion, &QAction::triggered, this, [this, origen, clave] { Ejecutar(origen, clave); });
}

// Prepares the regional settings, clears leftovers and opens the database, offering a restore if
// the file is refused. Returns false when the program has to close, after telling the user why.
bool FRMInicio::Iniciar()
{
    MDLConfiguracionReg::ConfigurarRegional();
    // What a killed backup or restore left beside the database goes first.
    CopiaSeguridad::LimpiarTemporales();
    // A hand-in stopped before its files took their names is settled against the database, by the only
    // copy of the program running.
    const bool sola = SolaCopiaEnEjecucion();
    // Runs at most twice. A second pass happens only after a successful restore, and restaurada
    // then blocks another offer, so a restored file that also fails ends in the closing message.
    for (bool restaurada = false;;) {
        const std::optional<ErrorBaseDatos> error = abrirBaseDatos();
        if (!error) {
            // Settling the leftovers needs the open connection, so it waits until abrirBaseDatos
            // has succeeded. With another copy running it is skipped, as the hand-in might be that
            // copy's work in progress.
            if (sola)
                if (const RestosEntrega::Resultado restos = RestosEntrega::Resolver(*conexion_);
                    !restos.aviso.isEmpty())
                    dialogos().Informar(restos.aviso, Dialogos::TituloAplicacion(),
                                        Dialogos::Icono::Informacion);
            AlActivar();
            return true;
        }
        if (!restaurada && Restaurable(Rutas::RutaBaseDatos(), *error)) {
            // The same checked restore as the tools menu's, offered there and then.
            const QString pregunta =
                u"No es posible abrir la base de datos del sistema.\n%1\n¿Desea restaurar ahora una copia "
                u"de seguridad?"_s.arg(error->Mensaje());
            if (dialogos().Preguntar(pregunta, u"Error!"_s, Dialogos::Icono::Critico,
                                     Dialogos::Respuesta::Si)) {
                // The refused file is not opened again after a failed restore: a connection that writes
                // would switch its journal and fold its log into it.
                restaurada = CopiaSeguridad::Restaurar({[this] { CerrarConexion(); }, {}, {}});
                // Back to the top to open the restored file. A refused offer or a failed restore
                // drops through to the error below.
                if (restaurada)
                    continue;
            }
        }
        dialogos().Error(
            u"No es posible abrir la base de datos del sistema.\n%1\nEl programa se cerrará."_s.arg(
                error->Mensaje()),
            u"Error!"_s);
        return false;
    }
}

// Opens the database and does the first reads and the purge of works, answering with the error
// instead of throwing it; nullopt means that everything worked. On failure no connection is left
// open.
std::optional<ErrorBaseDatos> FRMInicio::abrirBaseDatos()
{
    const QString ruta = Rutas::RutaBaseDatos();
    try {
        // The order matters: the file is seen to before it is opened, and the purge needs the
        // connection. cargarEmpresas is used rather than CargarEmpresas because the latter would
        // show its own message and swallow the error, and the opening would then pass for good.
        AsegurarBaseDatos();
        AbrirConexion();
        cargarEmpresas();
        EliminarObrasSinDesignacion(*conexion_);
        return std::nullopt;
    } catch (const std::exception& e) {
        // The connection goes first, so that this window does not hold the file while it is
        // verified or replaced by a restore.
        conexion_.reset();
        // A full or failing disk is told as such: the file is not damaged and nothing was changed.
        const auto porDisco = [&ruta](const ErrorBaseDatos& error) {
            return error.DelDisco() ? MotivoDisco(ruta, error) : error;
        };
        // A file that holds the tables but fails its first reads may be damaged: the whole check tells.
        const auto* bd = dynamic_cast<const ErrorBaseDatos*>(&e);
        // A busy database or an error of a specific kind already says what happened and is
        // returned without the full check. Errors of the General kind and exceptions of other
        // types go on to Verificar.
        if (bd && (bd->Ocupada() || bd->tipo() != ErrorBaseDatos::Tipo::General))
            return porDisco(*bd);
        // A file that does not exist has nothing to verify, and the first error is then the one to
        // tell.
        if (QFileInfo::exists(ruta)) {
            try {
                BaseDatos::Verificar(ruta);
            } catch (const ErrorBaseDatos& motivo) {
                return porDisco(motivo);
            }
        }
        // Reached when the check found nothing wrong or there was no file: the original error
        // stands, and an exception of another type is wrapped so that the caller deals with one
        // type.
        return bd ? *bd : ErrorBaseDatos(ErrorBaseDatos::Tipo::General, QString::fromLocal8Bit(e.what()));
    }
}

// The new connection is built before the old one, if there is one, is released. If the opening
// throws, conexion_ keeps what it had.
void FRMInicio::AbrirConexion()
{
    conexion_ = std::make_unique<Conexion>(Rutas::RutaBaseDatos());
}

// Undoes whatever is still uncommitted and then closes. Without a connection it does nothing, so
// it can be called twice. References obtained from ConexionPrincipal are dead afterwards.
void FRMInicio::CerrarConexion()
{
    if (!conexion_)
        return;
    conexion_->DeshacerLoQueQuede();
    conexion_.reset();
}

// Opens the connection on demand, so a command works again after CerrarConexion has closed it for
// a restore. The opening can throw, and callers must be ready for that.
Conexion& FRMInicio::ConexionPrincipal()
{
    if (!conexion_)
        AbrirConexion();
    return *conexion_;
}

// Throws on failure, unlike CargarEmpresas, so that abrirBaseDatos and guardarCodigoQern can let
// the error go to their own handlers.
void FRMInicio::cargarEmpresas()
{
    // The company selected stays selected while it is listed: every command reads it from the list.
    const std::optional<EmpresaLista> antes = EmpresaActual();
    DGRDEmpresas_->Consultar(ConexionPrincipal(), EmpresasRegistradas::ConsultaEmpresas());
    // The row is looked up by company code, because a reload may move it: a company at row 2 may
    // come back at row 0. If it is gone, the first row is taken, or -1 when the list is empty.
    // With no earlier selection the grid's own choice is left alone.
    if (antes && !DGRDEmpresas_->IrA(u"codigo"_s, antes->codigo))
        DGRDEmpresas_->EstablecerFilaActual(DGRDEmpresas_->HayFilas() ? 0 : -1);
    // Called directly because the row number may stay the same while the company in it, or its
    // name, has changed.
    alCambiarFila();
}

// The reporting form of cargarEmpresas, for callers with nothing to undo: the error is shown and
// goes no further.
void FRMInicio::CargarEmpresas()
{
    try {
        cargarEmpresas();
    } catch (const std::exception& e) {
        errorBaseDatos(u"No se pudo leer la lista de empresas."_s, e);
    }
}

int FRMInicio::CantidadEmpresas() const
{
    return DGRDEmpresas_->CantidadFilas();
}

// Reads the row from the model at each call and returns a copy, so the result survives a later
// reload but does not follow it. Nullopt when the grid has no current row.
std::optional<EmpresaLista> FRMInicio::EmpresaActual() const
{
    const int fila = DGRDEmpresas_->FilaActual();
    if (fila < 0)
        return std::nullopt;
    return EmpresasRegistradas::Fila(*DGRDEmpresas_->Modelo(), fila);
}

// Accepts -1 for no selection. The label is refreshed here as well, without depending on a signal
// from the grid.
void FRMInicio::EstablecerFilaActual(int fila)
{
    DGRDEmpresas_->EstablecerFilaActual(fila);
    alCambiarFila();
}

// With no current row the label is emptied, so the name of a deleted company does not linger.
void FRMInicio::alCambiarFila()
{
    const int fila = DGRDEmpresas_->FilaActual();
    LBLRazonSocial_->EstablecerTexto(
        fila < 0 ? QString() : DGRDEmpresas_->Modelo()->Valor(fila, u"RazonSocial"_s).toString());
}

// Sets the version text, the column widths and the name's font again. It runs at construction,
// after Iniciar has opened the database, after an executed entry and whenever the window becomes
// active, so it must bear repetition.
void FRMInicio::AlActivar()
{
    LBLVersion_->setText(u"Versión "_s + QString::fromUtf16(kVersion));
    DGRDEmpresas_->AplicarAnchos();
    // "Times New Roman" has a metric twin in Liberation Serif, asked for alone: a font given a list of
    // families has Fontconfig sort every installed font for its fallbacks when it is first loaded.
    QFont nombre(u"Liberation Serif"_s, 12);
    nombre.setBold(true);
    // QFontInfo tells the family really loaded, while the QFont keeps the one asked for. The two
    // differ when Liberation Serif is not installed, and Times New Roman is then requested.
    if (QFontInfo(nombre).family() != nombre.family())
        nombre.setFamily(u"Times New Roman"_s);
    LBLRazonSocial_->setFont(nombre);
}

// ActivationChange arrives both on gaining and on losing activation; isActiveWindow lets just the
// first through.
void FRMInicio::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        AlActivar();
    QMainWindow::changeEvent(evento);
}

// Translates the answer of Cerrar into the event: an ignored event keeps the window open. By the
// time it is accepted the connection is already closed.
void FRMInicio::closeEvent(QCloseEvent* evento)
{
    bool cancelar = false;
    Cerrar(cancelar);
    if (cancelar)
        evento->ignore();
    else
        evento->accept();
}

// Cancel is written only on refusal, so the caller must pass it in as false. An answer other than
// Si, a dismissed question included, keeps the program open, and the connection is closed only
// after a Si.
void FRMInicio::Cerrar(bool& Cancel)
{
    const auto respuesta =
        dialogos().Mostrar({u"Desea abandonar el programa"_s, Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Informacion, Dialogos::Botones::SiNo, Dialogos::Respuesta::No});
    if (respuesta != Dialogos::Respuesta::Si) {
        Cancel = true;
        return;
    }
    CerrarConexion();
}

void FRMInicio::informar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// A database error is told by its own Mensaje; another exception has just what(), read in the
// local 8-bit encoding. The context goes on the line above.
void FRMInicio::errorBaseDatos(const QString& contexto, const std::exception& error)
{
    const auto* bd = dynamic_cast<const ErrorBaseDatos*>(&error);
    dialogos().Error(contexto + u'\n' + (bd ? bd->Mensaje() : QString::fromLocal8Bit(error.what())),
                     u"Error!"_s);
}

// Looks under the menu bar alone, so a bar item with the same object name is not returned by
// mistake. Null when there is none.
QAction* FRMInicio::AccionMenu(const QString& nombre) const
{
    return menuBar()->findChild<QAction*>(nombre);
}

// BarraPres_ is searched first and wins if both bars hold the key; null if neither does.
QAction* FRMInicio::AccionBarra(const QString& clave) const
{
    if (auto* a = BarraPres_->findChild<QAction*>(clave))
        return a;
    return BarraPres2_->findChild<QAction*>(clave);
}

QPushButton* FRMInicio::Boton(const QString& nombre) const
{
    return findChild<QPushButton*>(nombre);
}

// The company commands of the main window: "Alta", "Modificación", "Borrar", "Cargar Código QERN" and
// the About box.

void FRMInicio::Alta()
{
    // At most one company may be listed, so the window for a new one does not open while the list
    // has rows.
    if (CantidadEmpresas() > 0) {
        informar(u"Solo se puede registrar una empresa."_s);
        return;
    }
    const ResultadoDatosSociales resultado = ventanas_.EmpresaNueva();
    // A result of 0 leaves the list as it is; another value has it read again.
    if (resultado.ModalResult == 0)
        return;
    CargarEmpresas();
    // The new company becomes current; without it the list stands past its last row.
    int fila = -1;
    // Stops at the first match. The codes are compared as text, since the window hands its code
    // back in IDEmpresa. If no row matches, fila stays -1 and nothing is selected.
    for (int i = 0; i < CantidadEmpresas() && fila < 0; ++i) {
        if (DGRDEmpresas_->Modelo()->Valor(i, u"codigo"_s).toString() == resultado.IDEmpresa)
            fila = i;
    }
    EstablecerFilaActual(fila);
}

void FRMInicio::Modificacion()
{
    const std::optional<EmpresaLista> actual = EmpresaActual();
    if (!actual) {
        informar(u"Debe seleccionar una empresa"_s);
        return;
    }
    // The reload keeps the edited company selected, because cargarEmpresas finds it again by its
    // code even if a new name has moved its row.
    const ResultadoDatosSociales resultado = ventanas_.EmpresaEditar(actual->Codigo());
    if (resultado.ModalResult != 0)
        CargarEmpresas();
}

void FRMInicio::Borrar()
{
    const std::optional<EmpresaLista> actual = EmpresaActual();
    if (!actual) {
        informar(u"Debe seleccionar una empresa."_s);
        return;
    }
    const auto respuesta = dialogos().Mostrar(Preguntas::Eliminacion(
        u"¿Confirma la eliminación del registro seleccionado?"_s, Preguntas::Forma::Advertencia));
    // Only an explicit Si deletes; closing the question counts as a refusal.
    if (respuesta != Dialogos::Respuesta::Si)
        return;
    try {
        // The code comes from the copy taken before the question, so the company deleted is the
        // one that was selected when the command began.
        EmpresasRegistradas::Borrar(ConexionPrincipal(), actual->codigo);
    } catch (const std::exception& e) {
        errorBaseDatos(u"No se pudo eliminar la empresa; sus datos quedan como estaban."_s, e);
        return;
    }
    // The deleted company leaves the list at once, so no command can reach it any more.
    CargarEmpresas();
}

void FRMInicio::CargarCodigoQern()
{
    if (!EmpresaActual()) {
        informar(u"Debe seleccionar una empresa."_s);
        return;
    }
    // The returned code is not needed here, because the question's callback has already stored it
    // and reloaded the grid.
    preguntarCodigoQern(u"Código:"_s, u"Código QERN..."_s);
}

// Asks for the code and stores it from within the question. An empty text is reported as
// Descartada without a write; for other texts the result of guardarCodigoQern, turned into a
// Resultado by Segun, tells the question how the write went.
std::optional<QString> FRMInicio::preguntarCodigoQern(const QString& texto, const QString& titulo)
{
    return EntradaEscrita::Preguntar(this, {texto, titulo, QString()}, [this](const QString& codigo) {
        if (codigo.isEmpty())
            return EntradaEscrita::Resultado::Descartada;
        return EntradaEscrita::Segun(guardarCodigoQern(codigo));
    });
}

// Stores the code for the current company and returns false after a failure already shown to the
// user. There must be a current row, since the optional is read without a test: CargarCodigoQern
// checks it, and certificadoLicitar runs only with a company selected.
bool FRMInicio::guardarCodigoQern(const QString& codigo)
{
    const qint64 empresa = EmpresaActual()->codigo;
    try {
        EmpresasRegistradas::GuardarCodigoQern(ConexionPrincipal(), empresa, codigo);
    } catch (const std::exception& e) {
        errorBaseDatos(u"No se pudo guardar el código QERN; los datos de la empresa quedan como estaban."_s,
                       e);
        return false;
    }
    // The grid shows the stored code on the same row.
    cargarEmpresas();
    // The reload stands outside the try block on purpose of meaning: if it throws, the code is
    // already stored, so the message that the data stay as they were would be false. That error
    // ends in Ejecutar's handler.
    return true;
}

void FRMInicio::AcercaDe()
{
    FRMAcercaDe caja(this);
    EjecutarModal(caja);
}

// The dispatch of the main window's menus, toolbars and buttons, and the entries that check and
// prepare a presentation or a request before its window opens.

namespace {

const QString kFormEquipoMinimo = u"EquipoMinimo"_s;
const QString kFormCondiciones = u"Condiciones"_s;
const QString kFormDocumentacion = u"Documentacion"_s;

// Ordinary use, as opposed to the correction of a presentation already made.
constexpr int kModoOrdinario = 1;
// The works-in-execution window: the plain list, or the sworn statement for a tender or on its own.
constexpr int kListaObras = 0;
constexpr int kDeclaracionLicitacion = 1;
constexpr int kDeclaracionSola = 2;

// Actions not named here count as menu ones, so a new bar action that goes through this function
// needs its own case or it would be checked in the menu's order.
Camino caminoDe(Accion accion)
{
    switch (accion) {
    case Accion::InscripcionBarra:
    case Accion::ActualizacionOrdinariaBarra:
    case Accion::ActualizacionExtraordinariaBarra:
        return Camino::Barra;
    default:
        return Camino::Menu;
    }
}

} // namespace

// The single way in for menus, bars and buttons. An unknown key is ignored without a message. The
// guard comes before the availability test, so a guarded entry without a company explains itself
// even if its window is not available.
void FRMInicio::Ejecutar(Origen origen, const QString& clave)
{
    const Entrada* entrada = BuscarEntrada(origen, clave);
    if (!entrada)
        return;
    if (entrada->guarda) {
        // Null means the guard passed. Entries without the guarda mark skip this, which lets Alta
        // run on an empty list.
        if (auto mensaje = ChequeosEntradas::Guarda(CantidadEmpresas(), EmpresaActual().has_value())) {
            informar(*mensaje);
            return;
        }
    }
    // Repeats the test that disabled the control at creation, because Ejecutar can be called
    // without a click on one.
    if (!ventanas_.Disponible(entrada->accion))
        return;
    // The selected company as the entry found it: a reload of the list does not change what a window got.
    const std::optional<EmpresaLista> empresa = EmpresaActual();
    try {
        ejecutarAccion(entrada->accion, empresa);
    } catch (const std::exception& e) {
        // A window that could not work with the database ends here instead of ending the program.
        errorBaseDatos(u"No se pudo completar la operación."_s, e);
    }
    // Reached after a failed action too, but not after the early returns above.
    AlActivar();
}

// Works in two stages: the first switch handles actions that take no company from here, and its
// default leads to the second, which hands the company's data to a window. A new action that needs
// the company belongs in the second switch.
void FRMInicio::ejecutarAccion(Accion accion, const std::optional<EmpresaLista>& empresa)
{
    // Entries that need no company come first; the guarded ones have one.
    switch (accion) {
    case Accion::Ninguna:
        return;
    case Accion::Alta:
        return Alta();
    case Accion::Modificacion:
        return Modificacion();
    case Accion::Borrar:
        return Borrar();
    case Accion::CargarCodigo:
        return CargarCodigoQern();
    case Accion::AcercaDe:
        return AcercaDe();
    case Accion::Importar:
        // These calls receive the main window itself, which gives them access to its public
        // operations, such as those on the connection and the list.
        return ventanas_.Importar(*this);
    case Accion::Backup:
        return ventanas_.Backup(*this);
    case Accion::RestaurarCopia:
        return ventanas_.RestaurarCopia(*this);
    case Accion::CopiarUltimo:
        return ventanas_.CopiarUltimo(*this);
    case Accion::VerEquipoMinimo:
        return ventanas_.VerEquipoMinimo(kFormEquipoMinimo);
    case Accion::VerCondiciones:
        return ventanas_.VerCondiciones(kFormCondiciones);
    case Accion::VerDocumentacion:
        return ventanas_.VerDocumentacion(kFormDocumentacion);
    case Accion::VerInstructivo:
        return Instructivo::Abrir();
    default:
        break;
    }
    // An entry not marked with guarda can arrive here without a company; it then ends silently
    // instead of dereferencing an empty optional.
    if (!empresa)
        return;
    const EmpresaLista& e = *empresa;
    switch (accion) {
    case Accion::Inmuebles:
        return ventanas_.Inmuebles(e.Codigo(), kModoOrdinario);
    case Accion::Equipos:
        return ventanas_.EquiposEmp(e.Codigo(), kModoOrdinario);
    case Accion::Balances:
        return ventanas_.BalancesExistentes(e.Codigo(), kModoOrdinario);
    case Accion::RepTecnicos:
        return ventanas_.RepTecnicos(e.Codigo());
    case Accion::Obras:
        return ventanas_.ObrasEmp(e.Codigo());
    case Accion::ObrasTecnica:
        return ventanas_.ObrasTecnica(e.Codigo(), e.RazonSocial, kModoOrdinario);
    case Accion::ObrasProduccion:
        return ventanas_.ObrasProduccion(e.Codigo(), e.RazonSocial, kModoOrdinario);
    case Accion::ObrasEjecucion:
        // The plain list gets empty texts where declaracionObras passes the CUIT and the QERN
        // code, so it needs no check of the CUIT.
        return ventanas_.ObrasEjecucion(e.Codigo(), e.RazonSocial, QString(), QString(), kListaObras,
                                        kModoOrdinario);
    case Accion::Capacidades:
        return ventanas_.Capacidades(e.Codigo());
    case Accion::InscripcionMenu:
    case Accion::InscripcionBarra:
        return abrirTramite(Tramite::Inscripcion, caminoDe(accion), e, false);
    case Accion::ActualizacionOrdinariaMenu:
    case Accion::ActualizacionOrdinariaBarra:
        return abrirTramite(Tramite::ActualizacionOrdinaria, caminoDe(accion), e, false);
    case Accion::ActualizacionExtraordinariaMenu:
        // The two extraordinary entries differ in more than the order of their checks: the menu's
        // opens Presentacion and the bar's opens PresentacionExtr.
        return abrirTramite(Tramite::ActualizacionExtraordinaria, Camino::Menu, e, false);
    case Accion::ActualizacionExtraordinariaBarra:
        return abrirTramite(Tramite::ActualizacionExtraordinaria, Camino::Barra, e, true);
    case Accion::Reimprimir:
        return reimprimir(e);
    case Accion::CertificadoLicitar:
        return certificadoLicitar(e);
    case Accion::DeclaracionObrasLicitacion:
        return declaracionObras(e, kDeclaracionLicitacion);
    case Accion::DeclaracionObrasSola:
        return declaracionObras(e, kDeclaracionSola);
    case Accion::Correcciones:
        if (auto mensaje = ChequeosEntradas::ChequearCuit(e))
            return informar(*mensaje);
        // The CUIT can be dereferenced because ChequearCuit has just found it present. The code
        // and the name stand in other positions than in PresentaNota below, so one call cannot
        // serve as a pattern for the other.
        return ventanas_.Correcciones(e.Codigo(), e.CodigoQernOVacio(), *e.Cuit, e.RazonSocial);
    case Accion::Notas:
        if (auto mensaje = ChequeosEntradas::ChequearCuit(e))
            return informar(*mensaje);
        return ventanas_.PresentaNota(e.Codigo(), e.RazonSocial, e.CodigoQernOVacio(), *e.Cuit);
    case Accion::CuentaBancaria:
        return ventanas_.PresentaCuenta(e.Codigo(), e.RazonSocial);
    default:
        return;
    }
}

// Common end of the three procedures: checks the data, derives the two type letters and calls the
// chosen window with the company's data.
void FRMInicio::abrirTramite(Tramite tramite, Camino camino, const EmpresaLista& e,
                             bool ventanaExtraordinaria)
{
    if (auto mensaje = ChequeosEntradas::ChequearTramite(tramite, camino, e))
        return informar(*mensaje);
    const QString tipoTramite = tramite == Tramite::Inscripcion ? u"I"_s : u"A"_s;
    const QString tipoAct = tramite == Tramite::ActualizacionExtraordinaria ? u"E"_s : u"O"_s;
    const auto& ventana = ventanaExtraordinaria ? ventanas_.PresentacionExtr : ventanas_.Presentacion;
    // The date and the CUIT are dereferenced without a test, since both are in each list that
    // ChequearTramite walks. The QERN code is not required for Inscripcion and may go as an empty
    // text.
    ventana(tipoTramite, tipoAct, e.Codigo(), e.RazonSocial, *e.FechaInsRPCom, e.CodigoQernOVacio(), *e.Cuit);
}

// Gathers the data of the presentation made from two sources, the DATOSEMP row and the record kept
// by PresentacionHechaRepo, and hands them to the reprint window.
void FRMInicio::reimprimir(const EmpresaLista& e)
{
    Conexion& conexion = ConexionPrincipal();
    QSqlQuery q = conexion.Consulta(u"SELECT FECHAPRES, CODIGOB, TIPODOC, NUMERODOC, TIPOTRAMITE, TIPOACT "
                                    "FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                                    {e.codigo});
    // Only the first row is used. The condition on TIPOTRAMITE leaves out rows of type L and, by
    // the rules of SQL, those where it is Null, so a company with nothing else has nothing to
    // reprint.
    if (!q.next()) {
        informar(
            u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s);
        return;
    }
    // The presentation reprinted is the one made, of its kind, on its date, with its code: the row holds
    // what a window saved since for the next one, and stands for it only in a company that made none
    // through the program, or for the date of one kept without it (from an older version). The control
    // code is stored scrambled; the forms print it plain.
    const std::optional<PresentacionHechaRepo::Fila> hecha = PresentacionHechaRepo::Leer(conexion, e.codigo);
    // A Null date passes through TextoFecha as nullopt and reaches LeerFecha as an empty text.
    const QDate fechaGuardada =
        Formato::LeerFecha(EmpresasRegistradas::TextoFecha(q.value(u"FECHAPRES"_s)).value_or(QString()));
    PresentacionHecha presentacion = hecha
                                         ? hecha->presentacion
                                         : PresentacionHecha{q.value(u"TIPOTRAMITE"_s).toString(),
                                                             q.value(u"TIPOACT"_s).toString(), fechaGuardada};
    // Done after the source has been chosen, so that a kept presentation and one taken from the
    // row have their date settled in the same way, with the row's date as the second argument.
    presentacion.fecha = PresentacionHechaRepo::Fecha(presentacion, fechaGuardada);
    // Only the code from the row is decoded; the kept one is used as it is, and decoding it as
    // well would garble it.
    const QString codigoControl =
        hecha ? hecha->codigo : MDLTipos::DecodificarTexto(q.value(u"CODIGOB"_s).toString());
    const QString fechaPres =
        presentacion.fecha.isValid() ? Formato::FechaCorta(presentacion.fecha) : QString();
    // The document's type and number come from the row in both cases.
    const QString tipoDoc = q.value(u"TIPODOC"_s).toString();
    const QString numeroDoc = q.value(u"NUMERODOC"_s).toString();
    // The file that presentation wrote, after which a PDF of its forms is named.
    const QString archivo =
        e.Cuit && presentacion.fecha.isValid()
            ? ReglasCamino::NombreArchivo(
                  *e.Cuit, presentacion.fecha,
                  ReglasCamino::TipoArchivo(presentacion.tipoTramite, presentacion.tipoAct))
            : QString();
    // Frees the query's result before the window works on the same connection. The values have all
    // been copied out by now; reading q after this would give nothing.
    q.finish();
    ventanas_.ReimpPresentacion(e.Codigo(), fechaPres, codigoControl, tipoDoc, numeroDoc, conexion, archivo);
}

// Leads from the QERN code through the choice of a tender to the window for its data. Giving up
// the code does not stop it, but giving up the tender does.
void FRMInicio::certificadoLicitar(const EmpresaLista& e)
{
    QString codigoQern = e.CodigoQernOVacio();
    // Asked only when the code is Null; a stored empty text counts as assigned and passes without
    // the question.
    if (!e.CodigoQERN) {
        const auto respuesta =
            dialogos().Mostrar({u"¿El QERN le ha asignado un código a la empresa?"_s, u"Información!"_s,
                                Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt});
        if (respuesta == Dialogos::Respuesta::Si) {
            // A code given up after a failure to store it has been reported; the tender goes on without it.
            if (const auto codigo = preguntarCodigoQern(u"Código QERN:"_s, QString()))
                codigoQern = *codigo;
        }
    }

    // An empty result ends the entry. A code typed just before has already been committed and
    // stays stored.
    const std::optional<LicitacionElegida> elegida = ventanas_.NuevaLicitacion();
    if (!elegida)
        return;
    bool anioValido = false;
    bool numeroValido = false;
    CLSLicitacion licitacion;
    licitacion.Comitente = elegida->Comitente;
    // toShort reports failure for text that is not a whole number and for values outside 16 bits:
    // " 2024 " gives 2024, while "40000" sets the flag to false and yields 0. The flags are
    // therefore tested before licitacion is handed on.
    licitacion.AnioLic = elegida->AnioLic.trimmed().toShort(&anioValido);
    licitacion.NroLic = elegida->NroLic.trimmed().toShort(&numeroValido);
    licitacion.TipoLic = elegida->TipoLic;
    if (!anioValido || !numeroValido) {
        informar(u"Imposible continuar. El año y el número de la licitación deben ser números enteros "
                 "no mayores que 32767."_s);
        return;
    }
    // codigoQern is passed instead of the field of e, because e was copied before the question and
    // does not show a code stored during it.
    ventanas_.DatosLicitacion(e.Codigo(), e.RazonSocial, codigoQern, licitacion);
    // Brings the list up to date with whatever that call may have changed in the company's row.
    CargarEmpresas();
}

// Serves both sworn statements, for a tender or on its own; tipoDeclaracion tells the window
// which. The CUIT is checked first because it is dereferenced in the call, while a missing QERN
// code goes as an empty text.
void FRMInicio::declaracionObras(const EmpresaLista& e, int tipoDeclaracion)
{
    if (auto mensaje = ChequeosEntradas::ChequearCuitDeclaracion(e))
        return informar(*mensaje);
    ventanas_.ObrasEjecucion(e.Codigo(), e.RazonSocial, *e.Cuit, e.CodigoQernOVacio(), tipoDeclaracion,
                             kModoOrdinario);
}

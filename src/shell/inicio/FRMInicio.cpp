#include "shell/inicio/FRMInicio.h"

#include "common/base/Aplicacion.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/GrillaConsulta.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/EmpresasRegistradas.h"
#include "shell/inicio/MDLConfiguracionReg.h"
#include "shell/inicio/MenusInicio.h"
#include "shell/inicio/PurgaObras.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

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

void FRMInicio::construir()
{
    ConstruirMenus(menuBar(), [this](QAction* a, Origen o, const QString& c) { conectarItem(a, o, c); });

    auto* central = new QWidget(this);
    auto* todo = new QVBoxLayout(central);

    LBLRazonSocial_ = new QLabel(central);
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

    const auto conectar = [this](QAction* a, Origen o, const QString& c) { conectarItem(a, o, c); };
    BarraPres_ = ConstruirBarraPres(panel, conectar);
    BarraPres2_ = ConstruirBarraPres2(panel, conectar);
    columnas->addWidget(BarraPres_);
    columnas->addWidget(BarraPres2_);
    return panel;
}

QPushButton* FRMInicio::boton(const QString& nombre, const QString& titulo, Origen origen)
{
    auto* b = new QPushButton(titulo, this);
    b->setObjectName(nombre);
    if (const Entrada* e = BuscarEntrada(origen, nombre))
        b->setEnabled(ventanas_.Disponible(e->accion));
    connect(b, &QPushButton::clicked, this, [this, origen, nombre] { Ejecutar(origen, nombre); });
    return b;
}

void FRMInicio::conectarItem(QAction* accion, Origen origen, const QString& clave)
{
    if (const Entrada* e = BuscarEntrada(origen, clave))
        accion->setEnabled(ventanas_.Disponible(e->accion));
    connect(accion, &QAction::triggered, this, [this, origen, clave] { Ejecutar(origen, clave); });
}

bool FRMInicio::Iniciar()
{
    MDLConfiguracionReg::ConfigurarRegional();
    // What a killed backup or restore left beside the database goes first.
    CopiaSeguridad::LimpiarTemporales();
    for (bool restaurada = false;;) {
        const std::optional<ErrorBaseDatos> error = abrirBaseDatos();
        if (!error) {
            AlActivar();
            return true;
        }
        if (error->tipo() == ErrorBaseDatos::Tipo::Danada && !restaurada) {
            // The same checked restore as the tools menu's, offered there and then.
            const QString pregunta =
                u"No es posible abrir la base de datos del sistema.\n%1\n¿Desea restaurar ahora una copia "
                u"de seguridad?"_s.arg(error->Mensaje());
            if (dialogos().Preguntar(pregunta, u"Error!"_s, Dialogos::Icono::Critico,
                                     Dialogos::Respuesta::Si)) {
                restaurada = CopiaSeguridad::Restaurar(
                    {[this] { CerrarConexion(); }, [this] { AbrirConexion(); }, {}});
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

std::optional<ErrorBaseDatos> FRMInicio::abrirBaseDatos()
{
    const QString ruta = Rutas::RutaBaseDatos();
    try {
        AsegurarBaseDatos();
        AbrirConexion();
        cargarEmpresas();
        EliminarObrasSinDesignacion(*conexion_);
        return std::nullopt;
    } catch (const std::exception& e) {
        conexion_.reset();
        // A file that holds the tables but fails its first reads may be damaged: the whole check tells.
        const auto* bd = dynamic_cast<const ErrorBaseDatos*>(&e);
        if (bd && (bd->Ocupada() || bd->tipo() != ErrorBaseDatos::Tipo::General))
            return *bd;
        if (QFileInfo::exists(ruta)) {
            try {
                BaseDatos::Verificar(ruta);
            } catch (const ErrorBaseDatos& motivo) {
                return motivo;
            }
        }
        return bd ? *bd : ErrorBaseDatos(ErrorBaseDatos::Tipo::General, QString::fromLocal8Bit(e.what()));
    }
}

void FRMInicio::AbrirConexion()
{
    conexion_ = std::make_unique<Conexion>(Rutas::RutaBaseDatos());
}

void FRMInicio::CerrarConexion()
{
    if (!conexion_)
        return;
    try {
        conexion_->Deshacer();
    } catch (const ErrorBaseDatos&) {
        // Closing discards whatever the transaction held.
    }
    conexion_.reset();
}

Conexion& FRMInicio::ConexionPrincipal()
{
    if (!conexion_)
        AbrirConexion();
    return *conexion_;
}

void FRMInicio::cargarEmpresas()
{
    DGRDEmpresas_->Consultar(ConexionPrincipal(), EmpresasRegistradas::ConsultaEmpresas());
    alCambiarFila();
}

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

std::optional<EmpresaLista> FRMInicio::EmpresaActual() const
{
    const int fila = DGRDEmpresas_->FilaActual();
    if (fila < 0)
        return std::nullopt;
    return EmpresasRegistradas::Fila(*DGRDEmpresas_->Modelo(), fila);
}

void FRMInicio::EstablecerFilaActual(int fila)
{
    DGRDEmpresas_->EstablecerFilaActual(fila);
    alCambiarFila();
}

void FRMInicio::alCambiarFila()
{
    const int fila = DGRDEmpresas_->FilaActual();
    LBLRazonSocial_->setText(fila < 0 ? QString()
                                      : DGRDEmpresas_->Modelo()->Valor(fila, u"RazonSocial"_s).toString());
}

void FRMInicio::AlActivar()
{
    LBLVersion_->setText(u"Versión "_s + QString::fromUtf16(kVersion));
    DGRDEmpresas_->AplicarAnchos();
    // "Times New Roman" has a metric twin in Liberation Serif.
    QFont nombre(QStringList{u"Liberation Serif"_s, u"Times New Roman"_s}, 12);
    nombre.setBold(true);
    LBLRazonSocial_->setFont(nombre);
}

void FRMInicio::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        AlActivar();
    QMainWindow::changeEvent(evento);
}

void FRMInicio::closeEvent(QCloseEvent* evento)
{
    bool cancelar = false;
    Cerrar(cancelar);
    if (cancelar)
        evento->ignore();
    else
        evento->accept();
}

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

void FRMInicio::errorBaseDatos(const QString& contexto, const std::exception& error)
{
    const auto* bd = dynamic_cast<const ErrorBaseDatos*>(&error);
    dialogos().Error(contexto + u'\n' + (bd ? bd->Mensaje() : QString::fromLocal8Bit(error.what())),
                     u"Error!"_s);
}

QAction* FRMInicio::AccionMenu(const QString& nombre) const
{
    return menuBar()->findChild<QAction*>(nombre);
}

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

/*
 * Builds the menu bar and two toolbars from constant tables, where the order of the rows is the
 * order on screen. The menu table is flat and its structure follows from which row comes next,
 * while a toolbar button refers to a separate table of drop-down entries. Each command is passed
 * to the caller's callback with its origin and key, so nothing here knows what a command does.
 * Hidden items are created and connected like the others, and can be found by name.
 */
#include "shell/inicio/MenusInicio.h"

#include "common/ventanas/OrdenTabulacion.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Marks separators in the menu table and in the drop-down entries; buttons placed directly on a
// toolbar use Tipo::Separador instead. It is compared by content, not by address.
constexpr char16_t kSeparador[] = u"-";

// The menu bar in order: an item on the bar itself opens the items that follow it.
struct ItemMenu
{
    // Serves both as the action's object name and as the key given to the callback. A toolbar may
    // use the same key, as with MNUObras, and the origin then tells the two apart.
    const char16_t* nombre;
    bool enBarra;
    const char16_t* titulo;
    bool visible;
};

// Adding, moving or removing a row on the bar changes what its neighbours are. Without the
// MNUObras row, for example, MNURepTec would be followed by MNUEditar, so it would become a menu
// holding the works items and would no longer be connected as a command. The first row must be on
// the bar, since an inner item needs a menu already open.
constexpr ItemMenu kMenus[] = {
    {u"MNUEmp", true, u"&Empresas", true},
    {u"MNUAlta", false, u"Alta", true},
    {u"MNUModif", false, u"Modificación", true},
    {u"MNUEliminar", false, u"Eliminar", false},
    {u"a", false, kSeparador, false},
    {u"MNUImportar", false, u"Importar Datos QERN", false},
    {u"MNUBsUso", true, u"&Bienes de Uso", true},
    {u"MNUInmuebles", false, u"&Inmuebles", true},
    {u"MNUEquipo", false, u"E&quipo", true},
    {u"MNUBalance", true, u"B&alance", true},
    {u"MNURepTec", true, u"&Rep. Técnico", true},
    {u"MNUObras", true, u"&Obras", true},
    {u"MNUEditar", false, u"Editar Obras", true},
    {u"MNUObrasTec", false, u"Obras Cap. Técnica", true},
    {u"MNUObrasProd", false, u"Obras Cap.Producción", true},
    {u"MNUObrasEjec", false, u"Obras en ejecución", true},
    {u"MNUSolicitudes", true, u"&Solicitudes", true},
    {u"MNUInscripcion", false, u"Inscripción", true},
    {u"MNUActOrd", false, u"Actualización Ordinaria", true},
    {u"MNUActExt", false, u"Actualización Extraordinaria", true},
    {u"MNULicitaciones", true, u"&Licitaciones", true},
    {u"MNUCertLicitar", false, u"Certificado para Licitar", true},
    {u"MNUDecObrasEjecucion", false, u"Declaración Jurada Obras en Ejecución", true},
    {u"MNUCapacidades", true, u"&Capacidades", false},
    {u"MNUEspec", true, u"Es&pecialidades", true},
    {u"MNUEquipoMin", false, u"Ver Equipo Mínimo", true},
    {u"MNUHerr", true, u"&Herramientas", true},
    {u"MNUBackup", false, u"Realizar copia de seguridad de la base de datos", true},
    {u"MNURestaurarCopia", false, u"Restaurar copia de seguridad", true},
    {u"MNUSep", false, kSeparador, true},
    {u"MNUCopiar", false, u"Copiar último archivo Inscripción/Actualización", true},
    {u"MNUAyuda", true, u"&Ayuda", true},
    {u"MNUInstructivo", false, u"Ver Instructivo", true},
    {u"MNUCondGenerales", false, u"Ver Condiciones Generales", true},
    {u"MNUDocAPresentar", false, u"Ver Documentación a presentar", true},
    {u"x", false, kSeparador, true},
    {u"MNUAcercaDE", false, u"Acerca de VORANE", true},
};

// A drop-down entry; a separator has the caption "-".
struct EntradaBarra
{
    const char16_t* titulo;
    const char16_t* clave;
    bool visible;
};

enum class Tipo
{
    Boton,
    Desplegable,
    Separador
};

struct BotonBarra
{
    Tipo tipo;
    const char16_t* titulo;
    const char16_t* clave;
    const char16_t* ayuda;
    bool visible;
    // Read only for Tipo::Desplegable. The span does not own its entries; it points to the
    // constant tables below, which last as long as the program.
    std::span<const EntradaBarra> entradas;
};

constexpr EntradaBarra kBienesDeUso[] = {
    {u"Inmuebles", u"MNUInmuebles", true},
    {u"Equipos", u"MNUEquipo", true},
};
constexpr EntradaBarra kObras[] = {
    {u"Cargar Obras", u"MNUObras", true},
    {u"Obras Cap. Técnica", u"MNUObrasTec", true},
    {u"Obras Cap. Producción", u"MNUObrasProd", true},
    {u"Obras en Ejecución", u"MNUObrasEjec", true},
};
// Keys are separate for each origin: the inscription is MNUInscr here and MNUInscripcion in the
// menu bar. The separator's empty key is not read.
constexpr EntradaBarra kSolicitudes[] = {
    {u"Inscripción", u"MNUInscr", true},
    {u"Actualización Ordinaria", u"MNUActOrd", true},
    {u"Actualización Extraordinaria", u"MNUActExt", true},
    {kSeparador, u"", false},
    {u"Reimprimir", u"MNUReimprimir", false},
};
constexpr EntradaBarra kLicitaciones[] = {
    {u"Solicitud Certificado para Licitar", u"MNUCertLic", true},
    {u"Declaración Jurada Obras en Ejecución", u"MNUObrasEjecucion", true},
};
// The last entry has the same caption as one in kLicitaciones but a different key, so the callback
// can tell them apart.
constexpr EntradaBarra kImpresiones[] = {
    {u"Condiciones Generales", u"MNUCondiciones", true},
    {u"Documentación a Presentar", u"MNUDocumentacion", true},
    {u"Declaración Cuenta Bancaria", u"MNUCuentaBancaria", true},
    {u"Declaración Jurada Obras en Ejecución", u"MNUDecObrasEjecucion", true},
};

constexpr BotonBarra kBarraPres[] = {
    {Tipo::Desplegable, u"Bienes de Uso", u"MNUInm", u"Bienes de Uso de la Empresa", true, kBienesDeUso},
    {Tipo::Boton, u"Balance", u"MNUBalance", u"Ultimo Balance de la Empresa", true, {}},
    {Tipo::Boton, u"Rep. Técnicos", u"MNURepTecnico", u"", true, {}},
    {Tipo::Desplegable, u"Obras", u"MNUObrasEmp", u"Obras de la Empresa", true, kObras},
    {Tipo::Separador, u"", u"", u"", true, {}},
    {Tipo::Desplegable, u"Solicitudes", u"MNUSolicitudes", u"", true, kSolicitudes},
    {Tipo::Separador, u"", u"", u"", true, {}},
    {Tipo::Boton, u"Correcciones", u"MNUCorreciones", u"", true, {}},
    {Tipo::Separador, u"", u"", u"", true, {}},
};

constexpr BotonBarra kBarraPres2[] = {
    {Tipo::Desplegable, u"Licitaciones", u"MNULicitaciones", u"", true, kLicitaciones},
    {Tipo::Separador, u"", u"", u"", true, {}},
    {Tipo::Desplegable, u"Impresiones", u"MNUOtrasImpr", u"", true, kImpresiones},
    {Tipo::Separador, u"", u"", u"", true, {}},
    {Tipo::Boton, u"Capacidades", u"MNUCapacidades", u"Capacidades Aprobadas a la empresa", false, {}},
    {Tipo::Boton, u"Actualizar Sistema", u"MNUActualiza", u"", true, {}},
    {Tipo::Boton, u"Notas", u"MNUNotas", u"", true, {}},
};

QString texto(const char16_t* t)
{
    return QString::fromUtf16(t);
}

// Creates one toolbar from its table. The bar is the parent of the button actions and drop-down
// menus made here, so they are destroyed with it.
QToolBar* construirBarra(const char* nombre, std::span<const BotonBarra> botones, QWidget* padre,
                         const ConectarItem& conectar)
{
    auto* barra = new QToolBar(padre);
    barra->setObjectName(QString::fromLatin1(nombre));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->setMovable(false);
    barra->setFloatable(false);
    for (const BotonBarra& b : botones) {
        if (b.tipo == Tipo::Separador) {
            barra->addSeparator();
            continue;
        }
        auto* boton = new QAction(texto(b.titulo), barra);
        boton->setObjectName(texto(b.clave));
        boton->setToolTip(texto(b.ayuda));
        if (b.tipo == Tipo::Desplegable) {
            auto* menu = new QMenu(barra);
            for (const EntradaBarra& e : b.entradas) {
                // Separators and commands both get their visibility from the table, but only
                // commands receive a name and a connection.
                QAction* entrada = texto(e.titulo) == QStringView(kSeparador)
                                       ? menu->addSeparator()
                                       : menu->addAction(texto(e.titulo));
                entrada->setVisible(e.visible);
                if (!entrada->isSeparator()) {
                    entrada->setObjectName(texto(e.clave));
                    conectar(entrada, Origen::BarraEntrada, texto(e.clave));
                }
            }
            boton->setMenu(menu);
        }
        barra->addAction(boton);
        // The tool button exists only after addAction, so this cannot move up. It takes the same
        // object name as its action, which lets either be found by key.
        if (auto* herramienta = qobject_cast<QToolButton*>(barra->widgetForAction(boton))) {
            herramienta->setObjectName(texto(b.clave));
            // With MenuButtonPopup the arrow opens the menu and the rest of the button triggers
            // its own action, which is why a drop-down button is connected below as well.
            if (b.tipo == Tipo::Desplegable)
                herramienta->setPopupMode(QToolButton::MenuButtonPopup);
        }
        boton->setVisible(b.visible);
        conectar(boton, Origen::BarraBoton, texto(b.clave));
    }
    // Called once the bar holds all its buttons.
    TeclasDeBarraEnTabulacion(barra);
    return barra;
}

} // namespace

// Walks the flat table once, keeping in menu the last one opened, to which inner items are added.
void ConstruirMenus(QMenuBar* barra, const ConectarItem& conectar)
{
    QMenu* menu = nullptr;
    for (std::size_t i = 0; i < std::size(kMenus); ++i) {
        const ItemMenu& item = kMenus[i];
        // A bar item becomes a menu only if the next row is an inner item: MNUBsUso is followed by
        // MNUInmuebles and opens a menu, while MNUBalance is followed by MNURepTec and is a direct
        // command. The index test keeps the last row from reading past the table.
        const bool abreItems = item.enBarra && i + 1 < std::size(kMenus) && !kMenus[i + 1].enBarra;
        QAction* accion = nullptr;
        if (item.enBarra && abreItems) {
            menu = barra->addMenu(texto(item.titulo));
            // A menu's title is not connected, as it only opens the menu. Its action still gets
            // the name and visibility below, so hiding it hides the whole menu.
            accion = menu->menuAction();
        } else if (item.enBarra) {
            menu = nullptr;
            accion = barra->addAction(texto(item.titulo));
            conectar(accion, Origen::Menu, texto(item.nombre));
        } else if (texto(item.titulo) == QStringView(kSeparador)) {
            accion = menu->addSeparator();
        } else {
            accion = menu->addAction(texto(item.titulo));
            conectar(accion, Origen::Menu, texto(item.nombre));
        }
        // Separators are named too, unlike those of the toolbars.
        accion->setObjectName(texto(item.nombre));
        accion->setVisible(item.visible);
    }
}

QToolBar* ConstruirBarraPres(QWidget* padre, const ConectarItem& conectar)
{
    return construirBarra("BarraPres", kBarraPres, padre, conectar);
}

QToolBar* ConstruirBarraPres2(QWidget* padre, const ConectarItem& conectar)
{
    return construirBarra("BarraPres2", kBarraPres2, padre, conectar);
}

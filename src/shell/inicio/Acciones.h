#pragma once

#include <QString>
#include <span>

// What an item of the main window does. The presentations and the sworn statement carry their road
// (menu or toolbar) because the roads check and open differently.
enum class Accion
{
    Ninguna, // the faces of the drop-down buttons: the company guard and nothing further
    Alta,
    Modificacion,
    Borrar,
    CargarCodigo,
    Importar,
    Inmuebles,
    Equipos,
    Balances,
    RepTecnicos,
    Obras,
    ObrasTecnica,
    ObrasProduccion,
    ObrasEjecucion,
    Capacidades,
    VerEquipoMinimo,
    VerCondiciones,
    VerDocumentacion,
    VerInstructivo,
    InscripcionMenu,
    InscripcionBarra,
    ActualizacionOrdinariaMenu,
    ActualizacionOrdinariaBarra,
    ActualizacionExtraordinariaMenu,
    ActualizacionExtraordinariaBarra,
    Reimprimir,
    CertificadoLicitar,
    DeclaracionObrasLicitacion, // sworn statement made for a tender (kind 1)
    DeclaracionObrasSola,       // stand-alone sworn statement (kind 2)
    Correcciones,
    Notas,
    CuentaBancaria,
    Backup,
    RestaurarCopia,
    CopiarUltimo,
    AcercaDe,
};

// Where a click comes from: a menu item (by its name), one of the window's buttons (by its name), a
// toolbar button or the face of a drop-down button (by its key), a drop-down entry (by its key).
enum class Origen
{
    Menu,
    Boton,
    BarraBoton,
    BarraEntrada
};

// One line of the dispatch table. guarda: the company guard runs first.
struct Entrada
{
    Origen origen;
    const char16_t* clave;
    Accion accion;
    bool guarda;
};

// The whole dispatch table of the main window.
std::span<const Entrada> EntradasInicio();

// The line of a name or key reached from an origin; nullptr when it has no action. Keys are compared
// exactly.
const Entrada* BuscarEntrada(Origen origen, const QString& clave);

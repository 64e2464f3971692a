#pragma once

#include <QString>
#include <functional>
#include <optional>

class Conexion;
class QWidget;

// Adding a country, province or locality from a window that picks places. A new place is for everyone at
// once, so it is committed as soon as it is stored; how that meets the window's own unsaved work is the
// window's choice (ConfirmacionLugar). The name dialog stores the place on its "Aceptar": a failure (the
// database busy with another program) is told there and the dialog stays open with the name typed. A
// commit of the place alone that fails leaves nothing of it, and the window's unsaved work as it was; when
// that work cannot be written again the user hears what was stored and that the window's changes are lost,
// and the window closes (PerdidaTransaccion).
//
//     const auto nombre = NuevaLocalidad(this, conexion(),
//         {DCProvincia->currentText(), true,
//          [&](const QString& n) { LugaresRepo::AgregarLocalidad(conexion(), provincia_, n); },
//          ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva localidad."_s});
//     if (nombre) { ...reload the localities and choose *nombre... }
//
//     qint64 id = 0;
//     if (NuevoLugar(this, conexion(), {u"Datos del País..."_s,
//             [&](const QString& n) { id = PaisesRepo::Agregar(conexion(), n); },
//             ConfirmacionLugar::SinPendientes, u"No se pudo cargar el nuevo país."_s})) ...

enum class ConfirmacionLugar
{
    Siempre,      // commit the place at once, alone: what the window wrote before stays unsaved
    SinPendientes // commit only when the window held nothing unsaved; else the place waits for its save
};

struct PedidoLugar
{
    QString titulo;                                     // the name dialog's caption
    std::function<void(const QString& nombre)> agregar; // inserts the place
    ConfirmacionLugar confirmacion = ConfirmacionLugar::SinPendientes;
    QString mensajeFallo;
    // With ConfirmacionLugar::Siempre: what was stored when only the window's work was lost after the
    // commit ("El país se agregó").
    QString mensajeGuardado;
};

// Asks the name in FRMNuevoLugar, whose "Aceptar" inserts the place (a whole step); once it closes the
// place is committed as told. Returns the name stored; nothing when the user cancelled or the commit
// failed (the user told, with mensajeFallo).
std::optional<QString> NuevoLugar(QWidget* padre, Conexion& conexion, const PedidoLugar& pedido);

struct PedidoNuevaLocalidad
{
    QString provincia;              // the province as chosen in the window; empty: none chosen
    bool avisarSinProvincia = true; // "Seleccione una provincia." when none is chosen
    std::function<void(const QString& nombre)> agregar; // inserts the locality into the province
    ConfirmacionLugar confirmacion = ConfirmacionLugar::SinPendientes;
    QString mensajeFallo;
};

// "Nueva Localidad": with a province chosen asks "Ingresa una nueva localidad para la provincia ...",
// then the name ("Datos de la Localidad..."), stores it and returns the name; nothing when the user
// stopped or the commit failed (the user told).
std::optional<QString> NuevaLocalidad(QWidget* padre, Conexion& conexion, const PedidoNuevaLocalidad& pedido);

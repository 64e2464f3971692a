#pragma once

#include <QString>
#include <functional>
#include <optional>

class Conexion;
class QWidget;

// Adding a country, province or locality from a window that picks places. A new place is for everyone at
// once, so it is committed as soon as it is stored; how that meets the window's own unsaved work is the
// window's choice (ConfirmacionLugar). The name dialog stores the place on its "Aceptar": a failure (the
// database busy with another program) is told there and the dialog stays open with the name typed.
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
    std::function<void()> confirmar; // when given, makes the place permanent in place of confirmacion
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
    std::function<void()> confirmar; // when given, makes the locality permanent in place of confirmacion
};

// "Nueva Localidad": with a province chosen asks "Ingresa una nueva localidad para la provincia ...",
// then the name ("Datos de la Localidad..."), stores it and returns the name; nothing when the user
// stopped or the commit failed (the user told).
std::optional<QString> NuevaLocalidad(QWidget* padre, Conexion& conexion, const PedidoNuevaLocalidad& pedido);

#pragma once

#include <QString>
#include <functional>
#include <optional>

class Conexion;
class QWidget;

// Adding a country, province or locality from a window that picks places. A new place is for everyone at
// once, so it is committed as soon as it is stored; how that meets the window's own unsaved work is the
// window's choice (ConfirmacionLugar).
//
//     const auto nombre = NuevaLocalidad(this, conexion(),
//         {DCProvincia->currentText(), true,
//          [&](const QString& n) { LugaresRepo::AgregarLocalidad(conexion(), provincia_, n); },
//          ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva localidad."_s});
//     if (nombre) { ...reload the localities and choose *nombre... }

enum class ConfirmacionLugar
{
    Siempre,      // commit the connection, with whatever the window had written before
    SinPendientes // commit only when the window held nothing unsaved; else the place waits for its save
};

// Runs the insert of a place (a whole step) and commits it as told. On a database failure writes
// nothing, tells the user with mensajeFallo (AvisarFalla, from ventana) and returns false.
bool AgregarLugar(QWidget* ventana, Conexion& conexion, ConfirmacionLugar confirmacion,
                  const std::function<void()>& insertar, const QString& mensajeFallo);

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
// stopped or the insert failed (the user told).
std::optional<QString> NuevaLocalidad(QWidget* padre, Conexion& conexion, const PedidoNuevaLocalidad& pedido);

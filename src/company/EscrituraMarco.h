#pragma once

#include <QString>
#include <functional>

class Conexion;

// A write of one of the registrations window's frames, run at once inside the window's transaction as a
// whole step: a database failure writes nothing of it and tells the user in the frame's words (the
// duplicate's own words when the database refused an equal key and the frame has them). Use:
//
//     if (EscribirEnMarco(*conexion_, [&] { AfipEmpresaRepo::AgregarActividad(...); },
//                         u"No pudo agregarse la actividad."_s, u"La actividad ingresada ya existe."_s))
//         ... show the new entry, emit modificado()
bool EscribirEnMarco(Conexion& conexion, const std::function<void()>& paso, const QString& fallo,
                     const QString& duplicado = {});

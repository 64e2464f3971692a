#pragma once

#include <functional>

class Conexion;

// The main window's commands that write commit at once. Runs the writes as one step and commits; on
// failure nothing of them remains, the connection holds no transaction (other windows can still write)
// and the ErrorBaseDatos is passed on.
void EscribirYConfirmar(Conexion& conexion, const std::function<void()>& escritura);

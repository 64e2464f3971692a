#pragma once

#include "common/registros/CLSList.h"
#include "works/CLSComitente.h"

#include <QList>

class Conexion;

// The clients (COMITENTE), shared by every work and tender. Written by the work editor inside its
// caller's transaction; a new client takes the table's highest id plus 1. No client is ever deleted.
namespace ComitentesRepo {

// Every client by name.
QList<CLSComitente> Todos(Conexion& conexion);
// The same as a list of CLSInfoCom for the client combo.
CLSList Lista(const QList<CLSComitente>& comitentes);

// Adds the client (Null province and locality when 0) and returns its id.
qint32 Insertar(Conexion& conexion, const CLSComitente& comitente);
// Rewrites name, phone, address and e-mail; province and locality only when chosen (not 0).
void Actualizar(Conexion& conexion, qint32 id, const CLSComitente& comitente);

} // namespace ComitentesRepo

#pragma once

#include "common/base/Consulta.h"
#include "people/CLSCorreo.h"

class Conexion;

// The company's e-mail addresses (table CORREO), inside the list window's transaction. Ids are unique
// over the whole table: a new address takes the table's highest id plus 1.
//
//     Grilla()->Consultar(conexion(), CorreosRepo::Lista(CodigoEmpresa()));
//     const qint64 id = CorreosRepo::Agregar(conexion(), CodigoEmpresa(), correo);
namespace CorreosRepo {

// Every address of the company, in the order the database keeps them: ID, EMAIL, NOMBRE...
Consulta Lista(qint64 empresa);

// Adds the address (NOTIFICADOVENC 'N') and returns its id.
qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSCorreo& correo);
void Modificar(Conexion& conexion, qint64 id, const CLSCorreo& correo);
void Eliminar(Conexion& conexion, qint64 id);

} // namespace CorreosRepo

#pragma once

#include <QString>

class Conexion;

// Marks that data carried by a presentation changed since the last one: MODIFICADO = 'S' on the
// company's presentation row of DATOSEMP (the row whose TIPOTRAMITE is not 'L'; the 'L' row is the
// certificate to bid). A company without such a row is simply not marked. Runs in the connection's
// write transaction.
void MarcarDatosModificados(Conexion& conexion, const QString& empresa);

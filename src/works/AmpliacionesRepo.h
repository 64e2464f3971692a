#pragma once

#include "works/CLSAmpliacion.h"

#include <QList>

class Conexion;

// The extensions of the works (AMPLIACION), written at once on the work editor's connection, inside its
// caller's transaction. An extension's id is unique over the whole table: the highest one plus 1.
namespace AmpliacionesRepo {

struct Fila
{
    qint32 id = 0;
    CLSAmpliacion ampliacion;
};

// The work's extensions in the order they were added; a figure refused throws, or, read for editing, is
// kept for the extension's dialog (CLSAmpliacion::CargarDatos).
QList<Fila> DeLaObra(Conexion& conexion, const QString& obra,
                     CifraGuardada::Lectura lectura = CifraGuardada::Lectura::Estricta);
// Adds the extension with only the columns of its kind filled; returns its id.
qint32 Insertar(Conexion& conexion, const QString& obra, const CLSAmpliacion& ampliacion);
// Writes the date, the kind and the columns of the new kind; the others keep what they held.
void Modificar(Conexion& conexion, qint32 id, const CLSAmpliacion& ampliacion);
void Eliminar(Conexion& conexion, qint32 id);

} // namespace AmpliacionesRepo

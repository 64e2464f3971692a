#pragma once

class Conexion;

// The work editor inserts a work with only its id and fills its designation when the work is saved;
// a work whose designation is still Null was never saved. Start-up deletes those works' OBRA rows and
// nothing else: rows of other tables that name such a work (its company link, extensions,
// certifications, ...) stay as they are. One statement, committed at once. Returns the number of works
// deleted.
int EliminarObrasSinDesignacion(Conexion& conexion);

#pragma once

class Conexion;

// The work editor inserts a work with only its id and fills its designation when the work is saved;
// a work whose designation is still Null was never saved. Start-up deletes those works together with
// every row that refers to them (company link, specialities, extensions, invoices, certifications,
// joint-venture shares, capacity choices, execution state), so that a later work that reuses the id
// does not inherit them. One step, committed at once. Returns the number of works deleted.
int EliminarObrasSinDesignacion(Conexion& conexion);

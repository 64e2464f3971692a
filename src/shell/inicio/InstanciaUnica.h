#pragma once

#include <QLockFile>
#include <memory>

// One running copy of the program per data root: a lock file there, held from start-up to the end.
// A second copy tells the user the program is already running and ends before it touches the database.
//
//     const auto bloqueo = TomarInstanciaUnica();
//     if (!bloqueo)
//         return 1;
//
// Null, after telling the user, when another copy holds the lock. A data root where no lock can be
// written (read-only media) gives a lock that holds nothing: start-up then says why the database
// cannot be used.
std::unique_ptr<QLockFile> TomarInstanciaUnica();

// The lock file's path: <data root>/vorane.lock.
QString RutaBloqueoInstancia();

// Whether this is the only copy of the program running on the data root: nobody holds the lock, or this
// process does. False when another copy holds it, or when no lock can be written there to tell: what the
// copies share (the presentations folder, the drives, the temporary folder) is then left alone.
bool SolaCopiaEnEjecucion();

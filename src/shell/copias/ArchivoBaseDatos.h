#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The database as a whole file: snapshots for backups and the replacement of the database file. Whether
// a file is a database of ours is BaseDatos::Verificar's to say. Work files are written beside their
// destination under the prefix of TemporalesHuerfanos, so that those a killed run leaves are found.
//
//     ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
//     const auto r = ArchivoBaseDatos::Restaurar(copia, Rutas::RutaBaseDatos(), resguardo);
namespace ArchivoBaseDatos {

// Writes a consistent snapshot of the database at origen (what is committed, its WAL included) to
// destino, replacing a file of that name. The snapshot is made with VACUUM INTO under a temporary name
// in destino's folder and renamed when complete. Throws ErrorBaseDatos.
void CopiarInstantanea(const QString& origen, const QString& destino);

struct Restauracion
{
    QString resguardo;   // where the replaced database was kept
    bool danada = false; // it could not be read whole: the safety copy is its raw file
};

// Puts a snapshot of origen in place of the database file destino in a single rename; a snapshot that is
// not a whole database (BaseDatos::Verificar) is refused. Whether origen has the program's schema is the
// caller's to check, before it asks the user (CopiaSeguridad::Restaurar); preparar, when given, brings the
// snapshot to it before it takes destino's place (it throws to stop the restore). origen is only read:
// nothing is left beside it. First it takes
// destino for itself: no other connection, of this program or another, may be open on it. Then it keeps
// destino at resguardo (a snapshot; when destino is too damaged for one, its raw file under the same
// name ending "_dañado.db"). Throws ErrorBaseDatos (Ocupada when another program holds the database);
// on failure destino is as it was.
Restauracion Restaurar(const QString& origen, const QString& destino, const QString& resguardo,
                       const std::function<void(const QString& instantanea)>& preparar = {});

// The name of the raw copy kept for a damaged database: "X_anterior.db" becomes "X_dañado.db".
QString NombreDanado(const QString& resguardo);

// When this process began.
QDateTime InicioProceso();

// Removes the work files of ours in carpeta older than antesDe (those of a run that was killed).
// Returns how many went.
int BorrarTemporalesHuerfanos(const QString& carpeta, const QDateTime& antesDe = InicioProceso());

// The prefix of those work files: ".vorane-tmp-".
QString PrefijoTemporal();

} // namespace ArchivoBaseDatos

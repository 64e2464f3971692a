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

// The same, unless a file of iguales already holds the very same snapshot (the same database, unchanged
// since): then nothing is written and that file is returned. Returns the file that holds the snapshot.
QString CopiarInstantaneaSalvoIgual(const QString& origen, const QString& destino,
                                    const QStringList& iguales);

struct Restauracion
{
    QString resguardo;   // where the replaced database was kept
    bool danada = false; // it could not be read whole: the safety copy is its raw file
};

// Puts a snapshot of origen in place of the database file destino in a single rename; a snapshot that is
// not a whole database (BaseDatos::Verificar) is refused. Whether origen has the program's schema is the
// caller's to check, before it asks the user (CopiaSeguridad::Restaurar); preparar, when given, brings the
// snapshot to it before it takes destino's place (it throws to stop the restore). origen is opened
// read-only, yet SQLite may leave its logs beside it when the run is killed: a file that must stay as it is
// comes through a CopiaDeLectura. First it takes
// destino for itself: no other connection, of this program or another, may be open on it. Then it keeps
// destino at resguardo (a snapshot, its log's transactions included; when destino is too damaged for one,
// its raw file and logs under the same name ending "_dañado.db"). Throws ErrorBaseDatos (Ocupada when
// another program holds the database, DiscoLleno when a disk has no room for a copy). destino is only read
// until it is replaced: on failure it and its logs are byte for byte as they were, even a database that the
// program refuses (a "-journal" that a writer killed half-way left is undone, as any opening does).
Restauracion Restaurar(const QString& origen, const QString& destino, const QString& resguardo,
                       const std::function<void(const QString& instantanea)>& preparar = {});

// A copy of a file that is only to be read (a backup that the user chose), together with the logs that
// SQLite would read with it (its "-wal" and "-journal", whose undo is then done on the copy), made in carpeta
// under the prefix of the work files.
// SQLite may open the copy as it likes (fold its log in, make its "-shm"): the file itself is only read, and
// nothing is ever written beside it, whether the run ends or is killed. The copy and its logs go with the
// object; those of a killed run go with BorrarTemporalesHuerfanos.
//
//     const ArchivoBaseDatos::CopiaDeLectura lectura(elegida, Rutas::CarpetaBaseDatos());
//     BaseDatos::Verificar(lectura.Ruta());
class CopiaDeLectura
{
public:
    // Throws ErrorBaseDatos: NoAbre, with the user's message, when the user may not read archivo or its log;
    // Tipo::Invalida when it cannot be read otherwise (not a regular file); DiscoLleno or FalloDisco when
    // the disk under carpeta has no room for the copy or fails.
    CopiaDeLectura(const QString& archivo, const QString& carpeta);
    ~CopiaDeLectura();
    CopiaDeLectura(const CopiaDeLectura&) = delete;
    CopiaDeLectura& operator=(const CopiaDeLectura&) = delete;

    const QString& Ruta() const { return ruta_; }

private:
    QString ruta_;
};

// The name of the raw copy kept for a damaged database: "X_anterior.db" becomes "X_dañado.db".
QString NombreDanado(const QString& resguardo);

// When this process began.
QDateTime InicioProceso();

// Removes the work files of ours in carpeta older than antesDe (those of a run that was killed): the names
// ".vorane-tmp-<name>.XXXXXX" and the logs that SQLite made beside them; any other file stays.
// Returns how many went.
int BorrarTemporalesHuerfanos(const QString& carpeta, const QDateTime& antesDe = InicioProceso());

// The prefix of those work files: ".vorane-tmp-".
QString PrefijoTemporal();

} // namespace ArchivoBaseDatos

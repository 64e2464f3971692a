#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class Conexion;

// The backup and restore commands of the main window's "Herramientas" menu. Both close the main
// window's connection around the work on the file, open it again and reload the company list,
// whatever the outcome: after a failure the main window is as usable as after a success. Only when the
// database can no longer be opened does the connection stay closed, and the user has been told why. At
// start-up the refused database is not opened at all: the restore is given no abrir, and the caller opens
// the database after its own checks.
namespace CopiaSeguridad {

// What the commands need of the main window.
struct Principal
{
    std::function<void()> cerrar;   // discards the connection's pending writes and closes it
    std::function<void()> abrir;    // opens it again; throws ErrorBaseDatos when it cannot
    std::function<void()> recargar; // reloads the company list
};

// The same for a window that holds its connection in conexion (null while closed).
Principal Sobre(std::unique_ptr<Conexion>& conexion, std::function<void()> recargar);

// The name proposed for a backup made on fecha: "Registro_2006_03_01.db".
QString NombrePropuesto(const QDate& fecha);

// The name under which the database is kept before a restore replaces it.
QString NombreResguardo(const QDateTime& momento);

// The file dialogs' filter: the database files first, every file second.
QString Filtro();

// "Realizar copia de seguridad de la base de datos". True when the copy was written.
bool Realizar(const Principal& principal);

// "Restaurar copia de seguridad". True when the database was replaced by the chosen copy. A copy of an
// earlier version of the schema is brought to the program's first (ActualizarCopia); when it cannot be,
// the database stays as it was and the user is told why, as when a disk has no room for the restore. The
// chosen file is only read, with the log beside it that SQLite would read with it: nothing is written in
// it or beside it, whatever the answer, and also when the program is killed.
bool Restaurar(const Principal& principal);

// Removes what a killed backup or restore left (work files of ours older than this process) in the
// database's folder, the backups folder, otraCarpeta and every other folder where a backup was being written
// by a process that is gone (CopiasEnCurso): a folder where another copy of the program is writing a backup
// or a restore, the program's own folders too, is left alone.
void LimpiarTemporales(const QString& otraCarpeta = {});

} // namespace CopiaSeguridad

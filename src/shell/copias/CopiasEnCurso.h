#pragma once

#include <QString>
#include <QStringList>

// The folders where a backup or a restore is being written, each with the process that writes it: another
// copy of the program leaves its work files alone while that process runs, and once it was killed a later
// start removes what it left. Kept in the data root ("copias-en-curso.txt", one "<process id>\t<folder>" a
// line) and changed under a lock beside it, so that another copy of the program on the same data root neither
// loses an entry nor takes one of a process that lives for that of a killed one.
//
//     CopiasEnCurso::Anotar(carpeta);
//     ... the backup ...
//     CopiasEnCurso::Quitar(carpeta);
namespace CopiasEnCurso {

// Records carpeta as written by this process. Not being able to record it (a data root that cannot be
// written) leaves the work unguarded, and the work file of a killed one where it is.
void Anotar(const QString& carpeta);

// Removes this process's entry for carpeta.
void Quitar(const QString& carpeta);

// Another process that runs now has recorded carpeta (the same folder by another path too).
bool EnCurso(const QString& carpeta);

// The folders of the entries whose process is gone (this process's own are of an earlier one of the same
// id), those that are there now: a folder not there now (a removable disk) waits for a later start.
QStringList Abandonadas();

// Removes the entries of carpetas whose process is gone, once their work files went.
void Olvidar(const QStringList& carpetas);

} // namespace CopiasEnCurso

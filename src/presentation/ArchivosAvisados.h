#pragma once

#include <QString>

// The presentation files that the user has been told of while a copy of them was left under a temporary
// name marked complete (".<name>.XXXXXX.completo"): by a road whose file could not take its name after the
// commit, which said where the file is, or by the start-up that settled one after a stop. The start-up
// then names such a copy without telling of a stop again. What was told of a name stands until a new file
// takes that name: a later hand-in refused, or one whose file was kept aside too, leaves it. Kept in the
// data root ("archivos-avisados.txt", one "<name>\t<control code>" a line, each copy told of), written
// whole and flushed, under a lock beside it. A folder that cannot take the record is no stop: the start-up
// then tells of the file as after a stop.
//
//     avisar(nombrado.aviso);
//     ArchivosAvisados::Anotar(nombre, codigo);   // after the user saw it
//     ...
//     if (ArchivosAvisados::Avisado(nombre, codigoDelTemporal)) ...   // the start-up
//     ...
//     ArchivosAvisados::Olvidar(nombre);          // a new file took the name; its copies went
namespace ArchivosAvisados {

// The control code a presentation file opens with (its first record, plain); empty when it cannot be
// read.
QString CodigoDelArchivo(const QString& ruta);

// The user has been told where the file `nombre` that carries `codigo` is.
void Anotar(const QString& nombre, const QString& codigo);
// A file took the name `nombre`, and the copies kept of earlier files of that name went: what was told of
// them no longer stands. What was told of the copy that carries `salvo`, when given, stays.
void Olvidar(const QString& nombre, const QString& salvo = QString());
// The user has been told of the file `nombre` that carries `codigo`.
bool Avisado(const QString& nombre, const QString& codigo);

} // namespace ArchivosAvisados

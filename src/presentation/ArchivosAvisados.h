#pragma once

#include <QString>

// The presentation files that the user has been told of while a copy of them was left under a temporary
// name marked complete (".<name>.XXXXXX.completo"): by a road whose file could not take its name after the
// commit, which said where the file is, or by the start-up that settled one after a stop. The start-up
// then names such a copy without telling of a stop again. Kept in the data root ("archivos-avisados.txt",
// one "<name>\t<control code>" a line, the last told of each name), written whole and flushed, under a lock
// beside it. A folder that cannot take the record is no stop: the start-up then tells of the file as
// after a stop.
//
//     avisar(nombrado.aviso);
//     ArchivosAvisados::Anotar(nombre, codigo);   // after the user saw it
//     ...
//     if (ArchivosAvisados::Avisado(nombre, codigoDelTemporal)) ...   // the start-up
namespace ArchivosAvisados {

// The control code a presentation file opens with (its first record, plain); empty when it cannot be
// read.
QString CodigoDelArchivo(const QString& ruta);

// The user has been told where the file `nombre` that carries `codigo` is.
void Anotar(const QString& nombre, const QString& codigo);
// A new hand-in of `nombre` starts: what was told of an earlier one no longer stands for its copies.
void Olvidar(const QString& nombre);
// The user has been told of the file `nombre` that carries `codigo`.
bool Avisado(const QString& nombre, const QString& codigo);

} // namespace ArchivosAvisados

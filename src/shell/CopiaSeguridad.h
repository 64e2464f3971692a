#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class Conexion;

// The backup and restore commands of the main window's "Herramientas" menu. Both close the main
// window's connection (principal) around the work on the file, open it again and reload the company
// list through recargar, whatever the outcome: after a failure the main window is as usable as after a
// success. Only when the database can no longer be opened does principal stay empty, and the user has
// been told why. A null principal on entry is simply opened at the end.
namespace CopiaSeguridad {

// The name proposed for a backup made on fecha: "Registro_2006_03_01.db".
QString NombrePropuesto(const QDate& fecha);

// The name under which the database is kept before a restore replaces it.
QString NombreResguardo(const QDateTime& momento);

// The file dialogs' filter: the database files first, every file second.
QString Filtro();

// "Realizar copia de seguridad de la base de datos". True when the copy was written.
bool Realizar(std::unique_ptr<Conexion>& principal, const std::function<void()>& recargar);

// "Restaurar copia de seguridad". True when the database was replaced by the chosen copy.
bool Restaurar(std::unique_ptr<Conexion>& principal, const std::function<void()>& recargar);

} // namespace CopiaSeguridad

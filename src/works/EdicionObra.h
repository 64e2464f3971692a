#pragma once

#include <QString>
#include <optional>

class Conexion;
class QWidget;

// The work editor as the works windows open it (the works list, the works for the technical capacity,
// the production period, the works in execution), on the window's own connection: an accepted editor
// commits whatever the window had pending, a cancelled one rolls back its own writes and leaves the
// window's pending; a place added inside commits alone.
//
//     if (const auto id = EdicionObra::Nueva(this, conexion(), CodigoEmpresa(), false)) recargar(*id);
//     if (EdicionObra::Modificar(this, conexion(), CodigoEmpresa(), id)) recargar(id);
namespace EdicionObra {

// A new work: its contract date and joint venture are asked first, and a contract that is not earlier
// than today is refused (told). The new work's id once the editor is accepted; nothing otherwise.
// obraEjecucion: a work in execution, for which the editor offers no end date.
std::optional<QString> Nueva(QWidget* padre, Conexion& conexion, qint64 empresa, bool obraEjecucion);

// The stored work in the editor; true once it is accepted. Throws ErrorBaseDatos when the work cannot be
// read (before the editor opens). The editor writes, with the work and with each extension, the remainder
// of the work's total certification (RestanteEjecucion.h); an "Aceptar" with nothing edited too.
bool Modificar(QWidget* padre, Conexion& conexion, qint64 empresa, const QString& id);

} // namespace EdicionObra

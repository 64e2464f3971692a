#pragma once

#include <QString>
#include <optional>

class Conexion;
class QWidget;

// A new work of the company, as every works list adds one: first its contract date and joint-venture
// share ("Datos nueva obra..."), which must be before today, then the work editor on the caller's
// connection. The new work's ID, or nothing when the user cancelled or the date was refused (the user
// has been told). Use:
//
//     if (const auto id = AltaObra(this, conexion(), CodigoEmpresa())) {
//         MarcarModificado();
//         Intentar([&] { CargarObras(*id); });
//     }
std::optional<QString> AltaObra(QWidget* padre, Conexion& conexion, qint64 empresa);

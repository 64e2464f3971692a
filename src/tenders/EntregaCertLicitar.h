#pragma once

#include "tenders/ArchivoLicitacion.h"

#include <QString>
#include <functional>

class Conexion;

// What the window shows while the request is handed in: a stage with its bar's maximum, the bar's steps,
// and the end of the run.
struct ProgresoEntrega
{
    std::function<void(const QString& texto, int maximo)> etapa;
    std::function<void(int pasos)> avanzar;
    std::function<void()> terminar;
};

// The hand-in of a request whose data are written on the connection, still pending: the control code
// (variant of the certificate to bid, never stored), the drive choice, the file (written whole under a
// temporary name, and copied to the diskette under a temporary name), `confirmar` (the commit of the
// request's data, false when it failed and was told), the file's name (on the diskette, or in the folder
// of the hard disk; a name that cannot be taken leaves the complete file where the user is told), the
// printer, Form 10 from page 1 and Form 9 after it. A request refused or stopped before `confirmar` (a
// check, the drive, a name already held by a folder, a text the file cannot hold, a failed write or copy)
// leaves no file and never reaches it. Every failure is told in the words of the step that failed; nothing
// else is written to the database. Returns true when the forms
// went to the printer. Use:
//
//     EntregarCertLicitar(conexion(), datos, {mostrar, avanzar, ocultar}, confirmar);
bool EntregarCertLicitar(Conexion& conexion, const DatosArchivoLicitacion& datos,
                         const ProgresoEntrega& progreso, const std::function<bool()>& confirmar);

#pragma once

#include "reports/designs/Formulario.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

class Conexion;

// The company's last registration or update made (PRESENTACIONHECHA): its kind, its date and its control
// code, as its file and first print carried them. The presentation row of DATOSEMP holds what the windows
// save while the next one is prepared; the reprint, its PDF's name and the corrections file's name read
// this one. The road of a presentation stores it with its control code, in the same transaction.
//
//     PresentacionHechaRepo::Guardar(cx, empresa, {{u"I"_s, u"O"_s, fecha}, codigo});
//     if (const auto hecha = PresentacionHechaRepo::Leer(cx, empresa))
//         diseno.EstablecerPresentacionHecha(hecha->presentacion);
namespace PresentacionHechaRepo {

struct Fila
{
    PresentacionHecha presentacion;
    QString codigo; // plain; stored scrambled, as DATOSEMP.CODIGOB
};

// Nothing for a company that has made none through the program.
std::optional<Fila> Leer(Conexion& conexion, qint64 empresa);
// Replaces the company's row, pending in the connection's write transaction.
void Guardar(Conexion& conexion, qint64 empresa, const Fila& fila);
// The company's row, when the company is deleted.
void Borrar(Conexion& conexion, qint64 empresa);

// The date of the presentation made, or the presentation row's for one kept without it (from an older
// version).
inline QDate Fecha(const PresentacionHecha& hecha, const QDate& guardada)
{
    return hecha.fecha.isValid() ? hecha.fecha : guardada;
}

} // namespace PresentacionHechaRepo

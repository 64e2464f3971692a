#pragma once

#include <QString>
#include <QtGlobal>

class Conexion;
class DestinoImpresion;

// Reprints of a presentation already printed: a whole form chosen by its id, or the folios that the user
// typed ("1,3,5-12,14"), each page with the folio of its first print. The forms' ranges come from their
// page records (PaginasRepo.h); a missing record or a folio that no record covers is told to the user
// and the rest goes on. The caller has chosen the destination and ends it with Terminar().
//
//     DatosReimpresion datos{codigoControl, empresa, u"14/03/2006"_s};
//     Reimpresion::PorPaginas(destino, conexion, datos, u"3,5-6"_s);
//     Reimpresion::PorFormulario(destino, conexion, datos, PaginasRepo::kForm3);
//     destino.Terminar();
struct DatosReimpresion
{
    QString codigo;  // the presentation's control code, for the page footers
    QString empresa; // the company code
    QString fecha;   // the presentation made's date "dd/mm/yyyy"
};

namespace Reimpresion {

// The id of the work covers in the forms list.
constexpr int kCaratulas = 20;

// Whether a typed list of folios holds only digits, commas, hyphens and blanks.
bool ListaValida(const QString& lista);

// Folios a to b (b -1: to the end) of the form id whose first folio is f. Form 1 and the general
// statement print whole through their first prints; an unknown id prints nothing.
void ReimprimirFormulario(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos,
                          int id, qint16 f, qint16 a, qint16 b);

// A whole form of the list by its id. For the covers: every cover when todasCaratulas, else those of the
// typed list obras.
void PorFormulario(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos, int id,
                   bool todasCaratulas = false, const QString& obras = {});

// Each item of the typed list of folios, in order; a range that runs past its form goes on with the
// forms that start inside it.
void PorPaginas(DestinoImpresion& destino, Conexion& conexion, const DatosReimpresion& datos, QString lista);

} // namespace Reimpresion

#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"
#include "reports/engine/Datos.h"
#include "reports/engine/Objetos.h"

#include <QString>
#include <functional>
#include <optional>

// The figures a form prints from its rows: each read once from the row into a Decimal through
// CifraGuardada and printed from it, rounded once. A stored value that is no finite number within its
// column's range stops the print-out with the message that names the figure and the record, so no form
// goes out with a figure taken for 0 or for a wrong number. Use:
//
//     const Cifra monto{u"MONTOCONTRACTUALORIGN"_s, u"el monto contractual"_s, Obra,
//                       RangosColumnas::kMontoObra.rango};
//     {u"ObraMonto"_s, u"Monto ($)"_s, ancho, {}, CifrasFormulario::ConDecimales(monto, 2)}
namespace CifrasFormulario {

// Whose figure the row holds, for the message: "la obra AUTOPISTA NORTE".
using Registro = std::function<QString(const Reporte::Fila&)>;

// A figure column of the rows: its column, what it is ("el monto contractual"), whose, and its range.
struct Cifra
{
    QString columna;
    QString nombre;
    Registro registro;
    Formato::Rango rango = Formato::kFinito;
};

// The record named by a prefix and a text column of the row ("la obra " + DESIGNACION); the alternativa
// column when that one is empty.
Registro Nombrado(const QString& prefijo, const QString& columna, const QString& alternativa = {});
// The work of the row, by its designation (or its id when it has none).
QString Obra(const Reporte::Fila& fila);

// The figures of a work that several forms print, from the columns of OBRA under their own names.
Cifra MontoObra(); // MONTOCONTRACTUALORIGN
Cifra PlazoObra(); // PLAZOSCONTRATO, months

// The figure of the row; nothing for a NULL. Throws ErrorBaseDatos (CifraInvalida) for anything else that
// is no figure within its range.
std::optional<Decimal> Leer(const Reporte::Fila& fila, const Cifra& cifra);

// The figure with the given decimals, thousands grouped ("1.234,50"); a NULL prints nothing.
Reporte::ObjetoCampo::Formula ConDecimales(Cifra cifra, int decimales);
// Two decimals when it has a fraction, none when whole (Formato::EnteroODosDecimales): "7", "7,46".
Reporte::ObjetoCampo::Formula EnteroODosDecimales(Cifra cifra);
// Its plain text (Formato::NumeroPlano): "1500", "2,5".
Reporte::ObjetoCampo::Formula Plano(Cifra cifra);
// Through a pattern of the forms (Formato::SegunPatron): "###,###0.00".
Reporte::ObjetoCampo::Formula SegunPatron(Cifra cifra, QString patron);

} // namespace CifrasFormulario

#pragma once

#include "common/base/Decimal.h"
#include "reports/designs/Formulario.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The plain rules of a presentation's way from the window to its file: how the fixed assets declared
// are summed and compared with account 9 of the balance, what a CUIT must be before it names a file,
// the file's name and which older files of the company a new one replaces.
//
//     const Decimal total = ReglasCamino::SumaCortada(equipos) + ReglasCamino::SumaCortada(inmuebles);
//     if (!ReglasCamino::BienesDeUsoCoinciden(cuenta9, total)) ...
//     const QString nombre = ReglasCamino::NombreArchivo(cuit, fecha, u"AO"_s); //
//     30712345671_10042025_AO.txt
namespace ReglasCamino {

// An exact sum of net values as the check counts it: 0 when there is none; otherwise cut after the
// third decimal, toward zero, not rounded (1000,12345 counts as 1000,123; -7,9999 as -7,999).
Decimal SumaCortada(const std::optional<Decimal>& suma);

// Whether account 9 agrees with the fixed-assets total: both rounded to 2 decimals, halves to the even
// neighbour, are equal; or account 9 has a fraction and the two differ by less than a ten-thousandth (a
// difference that the general number format writes with an exponent, "E-"). The corrections road applies
// this same rule.
bool BienesDeUsoCoinciden(const Decimal& cuentaBienesDeUso, const Decimal& total);

// A CUIT that may name a file: exactly 11 digits.
bool CuitValido(const QString& cuit);

// CUIT + "_" + ddmmyyyy + "_" + kind ("I", "AO", "AE") + ".txt".
QString NombreArchivo(const QString& cuit, const QDate& fecha, const QString& tipo);
// The kind of file of a procedure: "I" for a registration, "A" and the kind of update ("O", "E") for
// an update.
QString TipoArchivo(const QString& tipoTramite, const QString& tipoAct);
// The presentation made with a file of that kind on that date: "I" a registration (TIPOACT "O", as the
// main window opens one), "AO" and "AE" an ordinary and an extraordinary update.
PresentacionHecha Hecha(const QString& tipoArchivo, const QDate& fecha);

// Whether a file name is a presentation file of this CUIT of one of the kinds: CUIT_ddmmyyyy_<kind>.txt.
bool EsArchivoDeTipo(const QString& nombre, const QString& cuit, const QStringList& tipos);

} // namespace ReglasCamino

#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

class Decimal;
class QSqlDatabase;

using namespace Qt::StringLiterals;

// Amounts in whole cents. An amount is stored rounded half to even to its two decimals, and every total
// of amounts is the sum of those cents as integers, never of binary fractions: a total is exact to the
// cent at every size the sums reach (six amounts of -9.999.999.999.999,99 add up to
// -59.999.999.999.999,94), and is shown and printed from that sum, so a window and its form agree.
//
//     qint64 total = 0;
//     for (const Decimal& monto : montos)
//         total = Centavos::Sumar(total, Centavos::De(monto));
//     TXTTotal->setText(Centavos::Texto(total));                  // "1.234,50"
//     SELECT SUM(CENTAVOS(MONTO)) AS TOTAL FROM FACTURA ...       // the same sum in SQL
namespace Centavos {

inline constexpr int kDecimales = 2;

// The whole cents of an amount, rounded half to even. An invalid figure or one whose cents 64 bits do not
// hold throws ErrorBaseDatos: a figure is never taken for 0.
qint64 De(const Decimal& importe);

// a + b, throwing ErrorBaseDatos rather than wrapping when 64 bits do not hold the total.
qint64 Sumar(qint64 a, qint64 b);
// A value read from the database: a null counts 0, whole cents (from CENTAVOS) pass as they are.
qint64 DeSuma(const QVariant& suma);

// The nearest double to a number of cents: the value of an amount column, bound only where it is written.
double Importe(qint64 centavos);

// Two decimals with the decimal comma, and "." between thousands unless told: "1.234,50", "-0,50".
QString Texto(qint64 centavos, bool miles = true);
// The same with no digit before the comma when the whole part is zero: ",50", "-,50", ",00".
QString TextoSinCeroEntero(qint64 centavos);

// The SQL function CENTAVOS(x), on every connection of the program: the cents of an amount column as
// an integer (as De does); a null stays null, so SUM(CENTAVOS(x)) is null over no amount.
inline const QString kFuncionSql = u"CENTAVOS"_s;
bool RegistrarFuncion(QSqlDatabase& db);

} // namespace Centavos

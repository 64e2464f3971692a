#pragma once

#include <QString>

class QSqlDatabase;

using namespace Qt::StringLiterals;

// The SQL aggregate SUMADECIMAL(x), on every connection of the program: the sum of figures that keep
// their decimals (shares in percent, terms), each taken as the decimal it was typed as and added exactly,
// given as the double nearest to the exact sum. So shares of 33,33, 33,33 and 33,34 add up to 100 and
// terms of 0,1 and 0,2 to 0,3. Null over no figure, like SUM; a sum past 128 bits is an SQL error.
//
//     SELECT SUMADECIMAL(PORCENTAJE) FROM EMPLICITACION WHERE ...
namespace SumaDecimal {

inline const QString kFuncionSql = u"SUMADECIMAL"_s;
bool RegistrarFuncion(QSqlDatabase& db);

} // namespace SumaDecimal

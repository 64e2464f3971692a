/*
 * Reads the date from its fixed place in a control code.
 */
#include "common/base/FechaDelCodigo.h"

using namespace Qt::StringLiterals;

namespace CodigoControl {

QDate FechaDelCodigo(const QString& codigo)
{
    constexpr qsizetype kLargoPrefijo = 20; // "*", the 11 characters of the CUIT, ddmmyyyy
    constexpr qsizetype kLargoFecha = 8;
    if (codigo.size() < kLargoPrefijo + 2 || !codigo.startsWith(u'*'))
        return {};
    // Starts at index 20 - 8 = 12; an impossible date such as 31022024 gives an invalid QDate.
    return QDate::fromString(codigo.mid(kLargoPrefijo - kLargoFecha, kLargoFecha), u"ddMMyyyy"_s);
}

} // namespace CodigoControl

/*
 * Converts amounts to 64-bit cents, adds them with overflow detection and writes them as text.
 * Amounts enter through De or DeSuma, or in SQL through funcionCentavos once RegistrarFuncion has
 * attached it to a connection; the other functions work on the plain integers.
 */
#include "common/base/Centavos.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/ManejadorSqlite.h"
#include "common/base/RangoNumerico.h"

#include <QSqlDatabase>
#include <limits>
#include <sqlite3.h>

namespace Centavos {

namespace {

ErrorBaseDatos fueraDeAlcance(const QString& cifra)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                          u"La cifra %1 excede lo que el programa puede calcular."_s.arg(cifra));
}

} // namespace

qint64 De(const Decimal& importe)
{
    const auto centavos = importe.Centavos();
    if (!centavos)
        throw fueraDeAlcance(importe.TextoC());
    return *centavos;
}

qint64 Sumar(qint64 a, qint64 b)
{
    qint64 suma = 0;
    if (__builtin_add_overflow(a, b, &suma))
        throw fueraDeAlcance(Texto(a) + u" + "_s + Texto(b));
    return suma;
}

qint64 DeSuma(const QVariant& suma)
{
    if (suma.isNull())
        return 0;
    // The type decides the unit: an integer 1250 is already cents, while a real 12.5 is an amount
    // and becomes 1250 below.
    if (suma.typeId() == QMetaType::LongLong || suma.typeId() == QMetaType::Int)
        return suma.toLongLong();
    return De(CifraGuardada::LeerOCero(suma, {u"un importe"_s, u"una suma de importes"_s}));
}

double Importe(qint64 centavos)
{
    return double(centavos) / 100;
}

QString Texto(qint64 centavos, bool miles)
{
    // Negated as unsigned because the lowest qint64 has no positive counterpart.
    const quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    QString entero = QString::number(absoluto / 100);
    if (miles) {
        // Works from the right so that positions still to come stay valid: 1234567 becomes
        // 1234.567, then 1.234.567.
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
            entero.insert(i, Formato::kMiles);
    }
    const quint64 resto = absoluto % 100;
    // The sign is written separately because -50 cents has a whole part of 0, which would lose it.
    QString texto = centavos < 0 ? u"-"_s : QString();
    texto += entero;
    texto += Formato::kDecimal;
    texto += QChar(u'0' + char16_t(resto / 10));
    texto += QChar(u'0' + char16_t(resto % 10));
    return texto;
}

QString TextoSinCeroEntero(qint64 centavos)
{
    QString texto = Texto(centavos);
    const qsizetype cero = texto.startsWith(u'-') ? 1 : 0;
    // Matching the comma too spares numbers such as 0,50's neighbour 10,50, which keeps its zero.
    if (texto.mid(cero, 2) == u"0,"_s)
        texto.remove(cero, 1);
    return texto;
}

namespace {

void funcionCentavos(sqlite3_context* contexto, int, sqlite3_value** valores)
{
    const auto cifra = CifraGuardada::DeArgumento(contexto, valores[0]);
    if (!cifra) {
        sqlite3_result_null(contexto);
        return;
    }
    // DeArgumento has already set the call's error, so no result is given here.
    if (!cifra->Valido())
        return;
    const auto centavos = cifra->Centavos();
    if (!centavos) {
        CifraGuardada::FueraDeAlcance(contexto);
        return;
    }
    sqlite3_result_int64(contexto, *centavos);
}

} // namespace

bool RegistrarFuncion(QSqlDatabase& db)
{
    return RegistrarFuncionSql(db, {.nombre = kFuncionSql, .funcion = funcionCentavos});
}

} // namespace Centavos

#include "common/base/Centavos.h"

#include "common/base/Formato.h"
#include "common/base/ManejadorSqlite.h"
#include "common/base/RangoNumerico.h"

#include <QSqlDatabase>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace Centavos {

double Redondear(double importe)
{
    return Formato::RedondearPar(importe, kDecimales);
}

double Leer(const QString& texto)
{
    return Redondear(Formato::LeerNumero(texto));
}

qint64 De(double importe)
{
    // A rounded amount times 100 lies within a few units in the last place of its whole cents.
    return Formato::Entero(Redondear(importe) * 100, std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::max())
        .value_or(0);
}

qint64 DeSuma(const QVariant& suma)
{
    if (suma.isNull())
        return 0;
    if (suma.typeId() == QMetaType::LongLong || suma.typeId() == QMetaType::Int)
        return suma.toLongLong();
    return De(suma.toDouble());
}

double Importe(qint64 centavos)
{
    return double(centavos) / 100;
}

QString Texto(qint64 centavos, bool miles)
{
    const quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    QString entero = QString::number(absoluto / 100);
    if (miles) {
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
            entero.insert(i, Formato::kMiles);
    }
    const quint64 resto = absoluto % 100;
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
    if (texto.mid(cero, 2) == u"0,"_s)
        texto.remove(cero, 1);
    return texto;
}

namespace {

void funcionCentavos(sqlite3_context* contexto, int, sqlite3_value** valores)
{
    sqlite3_value* v = valores[0];
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(contexto);
        return;
    case SQLITE_INTEGER: {
        const sqlite3_int64 entero = sqlite3_value_int64(v);
        constexpr sqlite3_int64 kLimite = std::numeric_limits<sqlite3_int64>::max() / 100;
        if (entero > -kLimite && entero < kLimite) {
            sqlite3_result_int64(contexto, entero * 100);
            return;
        }
        break;
    }
    default:
        break;
    }
    sqlite3_result_int64(contexto, De(sqlite3_value_double(v)));
}

} // namespace

bool RegistrarFuncion(QSqlDatabase& db)
{
    sqlite3* sqlite = ManejadorSqlite(db);
    if (!sqlite)
        return false;
    const QByteArray nombre = kFuncionSql.toUtf8();
    return sqlite3_create_function_v2(sqlite, nombre.constData(), 1,
                                      SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                      funcionCentavos, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace Centavos

#include "common/base/Centavos.h"

#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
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
    const auto exacto = Decimal::Leer(texto);
    return exacto && exacto->Valido() ? exacto->Redondeado(kDecimales).ADouble() : 0.0;
}

namespace {

ErrorBaseDatos fueraDeAlcance(const QString& cifra)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                          u"La cifra %1 excede lo que el programa puede calcular."_s.arg(cifra));
}

} // namespace

qint64 De(double importe)
{
    const auto centavos = Decimal::DeDouble(importe).Centavos();
    if (!centavos)
        throw fueraDeAlcance(QString::number(importe, 'g', 17));
    return *centavos;
}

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
    if (suma.typeId() == QMetaType::LongLong || suma.typeId() == QMetaType::Int)
        return suma.toLongLong();
    return De(suma.toDouble());
}

qint64 Unidades(qint64 centavos)
{
    return *Decimal::DeCentavos(centavos).Unidades();
}

qint64 UnidadesDeSuma(const QVariant& suma)
{
    return Unidades(DeSuma(suma));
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
    const auto centavos = Decimal::DeDouble(sqlite3_value_double(v)).Centavos();
    if (!centavos) {
        sqlite3_result_error(contexto, "CENTAVOS: importe fuera de alcance", -1);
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

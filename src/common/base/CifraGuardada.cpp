#include "common/base/CifraGuardada.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"

#include <QByteArray>
#include <QLocale>
#include <sqlite3.h>

namespace CifraGuardada {

QString ComoSeGuardo(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QByteArray)
        return u"datos binarios"_s;
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest)
            .replace(u'.', Formato::kDecimal);
    return valor.toString();
}

QString EnCaja(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::Double)
        if (const Decimal cifra = Decimal::DeDouble(valor.toDouble()); cifra.Valido())
            return Formato::NumeroPlano(cifra);
    return ComoSeGuardo(valor);
}

QString De(const QString& cifra)
{
    static const QString kArticulo = u"el "_s;
    return cifra.startsWith(kArticulo) ? u"del "_s + cifra.sliced(kArticulo.size()) : u"de "_s + cifra;
}

QString Mensaje(const QVariant& valor, const Nombre& nombre)
{
    return u"El valor %1 guardado para %2 no es un número válido: «%3». Corríjalo antes de continuar."_s.arg(
        De(nombre.cifra), nombre.registro, ComoSeGuardo(valor));
}

std::optional<Decimal> Leer(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    if (valor.isNull())
        return std::nullopt;
    Decimal cifra = Decimal::Invalido();
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        cifra = Decimal(valor.toLongLong());
        break;
    case QMetaType::Double:
        cifra = Decimal::DeDouble(valor.toDouble());
        break;
    default:
        break;
    }
    if (!cifra.Valido() || !rango.Contiene(cifra))
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida, Mensaje(valor, nombre));
    return cifra;
}

Decimal LeerOCero(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    return Leer(valor, nombre, rango).value_or(Decimal(0));
}

std::optional<Decimal> DeArgumento(sqlite3_context* contexto, sqlite3_value* valor)
{
    Decimal cifra = Decimal::Invalido();
    switch (sqlite3_value_type(valor)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        cifra = Decimal(qint64(sqlite3_value_int64(valor)));
        break;
    case SQLITE_FLOAT:
        cifra = Decimal::DeDouble(sqlite3_value_double(valor));
        break;
    default:
        break;
    }
    if (!cifra.Valido()) {
        QVariant comoVariante;
        if (sqlite3_value_type(valor) == SQLITE_BLOB)
            comoVariante = QByteArray();
        else if (sqlite3_value_type(valor) == SQLITE_FLOAT)
            comoVariante = sqlite3_value_double(valor);
        else
            comoVariante = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(valor)));
        const QByteArray mensaje = u"Una cifra guardada en la base de datos no es un número válido: «%1»."_s
                                       .arg(ComoSeGuardo(comoVariante))
                                       .toUtf8();
        sqlite3_result_error(contexto, mensaje.constData(), int(mensaje.size()));
        sqlite3_result_error_code(contexto, SQLITE_MISMATCH);
    }
    return cifra;
}

void FueraDeAlcance(sqlite3_context* contexto)
{
    const QByteArray mensaje =
        u"Una suma de cifras guardadas excede lo que el programa puede calcular."_s.toUtf8();
    sqlite3_result_error(contexto, mensaje.constData(), int(mensaje.size()));
    sqlite3_result_error_code(contexto, SQLITE_MISMATCH);
}

} // namespace CifraGuardada

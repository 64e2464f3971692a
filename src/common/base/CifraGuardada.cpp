/*
 * Turns values read from SQLite into Decimals and words the messages for those it refuses. Leer is
 * the core: it sets nulls aside, converts through numero, checks the range and throws with the
 * text from Mensaje. LeerOCero, LeerParaEditar and LeerSegun wrap it and differ in what they make
 * of a null or a refusal. DeArgumento applies the same type rules to SQL function arguments but
 * reports through the SQLite context, because a C++ exception must not cross SQLite's C code.
 */
#include "common/base/CifraGuardada.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <sqlite3.h>

namespace CifraGuardada {

QString ComoSeGuardo(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QByteArray)
        return u"datos binarios"_s;
    if (valor.typeId() == QMetaType::Double) {
        // Every digit of a number the program can hold, as the boxes show numbers; an exponent past it.
        if (const Decimal cifra = Decimal::DeDouble(valor.toDouble()); cifra.Valido())
            return Formato::NumeroPlano(cifra);
        // Infinities, NaN and magnitudes that Decimal does not hold end here, in the shortest form
        // that reads back as the same double.
        return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest)
            .replace(u'.', Formato::kDecimal);
    }
    return valor.toString();
}

QString EnCaja(const QVariant& valor)
{
    return valor.isNull() ? QString() : ComoSeGuardo(valor);
}

QString De(const QString& cifra)
{
    static const QString kArticulo = u"el "_s;
    // The space inside the prefix keeps a word that merely begins with "el" from being contracted.
    return cifra.startsWith(kArticulo) ? u"del "_s + cifra.sliced(kArticulo.size()) : u"de "_s + cifra;
}

QString Empresa(const QVariant& razonSocial, qint64 codigo)
{
    // Trimmed first, so a name of blanks also falls back to the code.
    const QString nombre = razonSocial.toString().trimmed();
    return u"la empresa "_s + (nombre.isEmpty() ? QString::number(codigo) : nombre);
}

namespace {

// "El valor del monto contractual", and a figure that is itself a value by its own name: "El valor neto de
// amortización".
QString sujeto(const QString& cifra)
{
    if (cifra.startsWith(u"el valor "_s))
        return u"E"_s + cifra.sliced(1);
    return u"El valor "_s + De(cifra);
}

// The number a stored value holds, in or out of any range; invalid for a text, a blob or a value not finite.
Decimal numero(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return Decimal(valor.toLongLong());
    case QMetaType::Double:
        return Decimal::DeDouble(valor.toDouble());
    default:
        return Decimal::Invalido();
    }
}

} // namespace

QString Mensaje(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    // A double is judged by isfinite and not by Decimal, so 1e300 is reported as out of range
    // instead of as no number.
    const bool finito =
        valor.typeId() == QMetaType::Double ? std::isfinite(valor.toDouble()) : numero(valor).Valido();
    // A fraction where a whole number goes is said to be one, wherever it lies.
    const bool fraccion = finito && rango.entero && !numero(valor).EsEntero();
    const QString motivo =
        !finito    ? u"no es un número válido: «%1»."_s.arg(ComoSeGuardo(valor))
        : fraccion ? u"no es un número entero: «%1». %2."_s.arg(ComoSeGuardo(valor), Formato::DebeSer(rango))
                   : u"está fuera de rango: «%1». %2."_s.arg(ComoSeGuardo(valor), Formato::DebeSer(rango));
    // One arg call fills all three places, so a "%1" inside the quoted stored value is not taken
    // for a placeholder.
    return u"%1 guardado para %2 %3 Corríjalo antes de continuar."_s.arg(sujeto(nombre.cifra),
                                                                         nombre.registro, motivo);
}

QString ParaEditar::Texto(std::optional<int> decimales) const
{
    if (!cifra)
        return guardado;
    return decimales ? Formato::Numero(*cifra, *decimales, false) : Formato::NumeroPlano(*cifra);
}

ParaEditar LeerParaEditar(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    try {
        return {Leer(valor, nombre, rango), {}, {}};
    } catch (const ErrorBaseDatos& e) {
        if (e.tipo() != ErrorBaseDatos::Tipo::CifraInvalida)
            throw;
        // The non-empty message is what makes Rechazado true; a null returns through the try with
        // no message and so is not a refusal.
        return {std::nullopt, ComoSeGuardo(valor), e.Mensaje()};
    }
}

ParaEditar LeerSegun(Lectura lectura, const QVariant& valor, const Nombre& nombre,
                     const Formato::Rango& rango)
{
    // Here a refused value throws, so a result returned under Estricta has Rechazado false.
    if (lectura == Lectura::Estricta)
        return {Leer(valor, nombre, rango), {}, {}};
    return LeerParaEditar(valor, nombre, rango);
}

std::optional<Decimal> Leer(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    // Tested before converting: numero would turn a null of integer type into 0 and an untyped one
    // into an invalid figure.
    if (valor.isNull())
        return std::nullopt;
    const Decimal cifra = numero(valor);
    if (!cifra.Valido() || !rango.Contiene(cifra))
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::CifraInvalida, Mensaje(valor, nombre, rango));
    return cifra;
}

Decimal LeerOCero(const QVariant& valor, const Nombre& nombre, const Formato::Rango& rango)
{
    // The 0 standing in for a null is not checked against the range; a refused value has already
    // thrown.
    return Leer(valor, nombre, rango).value_or(Decimal(0));
}

std::optional<Decimal> DeArgumento(sqlite3_context* contexto, sqlite3_value* valor)
{
    // Starts invalid so that text and blobs, which no case converts, fall into the error below;
    // even the text "12" is refused.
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
        // An empty array is enough for a blob, since ComoSeGuardo looks at its type and not its
        // bytes.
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
        // Must follow sqlite3_result_error, which resets the code to SQLITE_ERROR.
        // Conexion::Traducir recognises SQLITE_MISMATCH and passes the message on as
        // CifraInvalida.
        sqlite3_result_error_code(contexto, SQLITE_MISMATCH);
    }
    return cifra;
}

// Shares the code DeArgumento uses, so Traducir reports an overflow as CifraInvalida too, with
// this text. funcionCentavos calls it when a valid figure has no 64-bit count of cents.
void FueraDeAlcance(sqlite3_context* contexto)
{
    const QByteArray mensaje =
        u"Una suma de cifras guardadas excede lo que el programa puede calcular."_s.toUtf8();
    sqlite3_result_error(contexto, mensaje.constData(), int(mensaje.size()));
    sqlite3_result_error_code(contexto, SQLITE_MISMATCH);
}

} // namespace CifraGuardada

/*
 * Turns stored values into the text of a container row, and joins and splits such rows.
 * AgregarValor picks the path by the variant's type: integers, fractions and dates each have a
 * helper that appends straight to the row, and TextoValor is the same path started on an empty
 * string. Fractions go through Decimal when it accepts them and otherwise through a digit-by-digit
 * writer. Unir passes its values through ComprobarDato before it joins them, which is what lets
 * Separar cut the row back into the same fields; AgregarValor makes no such check itself. No state
 * is kept between calls.
 */
#include "presentation/FilaContenedor.h"

#include "common/base/Formato.h"
#include "common/base/cp1252.h"
#include "presentation/ContenedorPresentacion.h"

#include <QDateTime>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace FilaContenedor {

namespace {

// agregarDoble has the same limit built into its precision argument and digit buffer, so the two
// change together.
constexpr int kCifrasArchivo = 15;

// Appends the 15 significant digits of a double that no figure stands for.
void agregarDoble(QString& fila, double valor)
{
    // Infinity and NaN come out of to_chars as words without an exponent, and the search for 'e'
    // below depends on finding one.
    if (!std::isfinite(valor)) {
        fila += QString::number(valor);
        return;
    }
    // Without this exit a negative zero would keep its sign and be written "-0".
    if (valor == 0) { // -0 too
        fila += u'0';
        return;
    }
    // d.dddddddddddddde±x: the 15 significant digits that a double holds for sure, and the exponent.
    char cientifico[32];
    // Precision 14 counts the digits after the point, so with the one before it there are 15.
    // to_chars writes no terminating null, so the view below takes its length from res.ptr.
    const auto res =
        std::to_chars(cientifico, cientifico + sizeof cientifico, valor, std::chars_format::scientific, 14);
    const std::string_view s(cientifico, std::size_t(res.ptr - cientifico));
    const bool negativo = s.front() == '-';
    const std::size_t e = s.find('e');
    char digitos[16];
    int n = 0;
    for (std::size_t i = negativo ? 1 : 0; i < e; ++i) {
        if (s[i] != '.')
            digitos[n++] = s[i];
    }
    int exponente = 0;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over: "e+03" is read
    // from "03" and gives 3, "e-05" from "-05" and gives -5.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponente);
    // Trailing zeros go, but one digit always stays. 1500.5 arrives as 150050000000000 with
    // exponent 3 and leaves here as 15005, n = 5.
    while (n > 1 && digitos[n - 1] == '0')
        --n;

    // The decimal point stands after digit number exponente + 1.
    const int punto = exponente + 1;
    // The longest text is a tiny negative value with all its digits: "-0,", 323 zeros and 15
    // digits, 341 characters in all.
    char texto[400]; // 1e308 has 309 digits; 1e-324 takes 326 characters
    int largo = 0;
    if (negativo)
        texto[largo++] = '-';
    // The value is below 1, so -punto zeros go between the comma and the first digit: 0.00025 has
    // digits 25 and punto -3, which gives "0,00025".
    if (punto <= 0) {
        texto[largo++] = '0';
        texto[largo++] = ',';
        for (int i = 0; i < -punto; ++i)
            texto[largo++] = '0';
        for (int i = 0; i < n; ++i)
            texto[largo++] = digitos[i];
    } else {
        // Running to the larger of n and punto covers both shapes. 1500 has digits 15 and punto 4,
        // so two zeros are filled in and no comma appears; 1500.5 has five digits and punto 4, so
        // the comma goes in before the fifth.
        for (int i = 0; i < std::max(n, punto); ++i) {
            if (i == punto)
                texto[largo++] = ',';
            texto[largo++] = i < n ? digitos[i] : '0';
        }
    }
    fila += QLatin1StringView(texto, largo);
}

// Both branches limit the text to 15 significant digits; agregarDoble only takes the values that
// Decimal reports as invalid.
void agregarNumero(QString& fila, double valor)
{
    const Decimal cifra = Decimal::DeDouble(valor);
    if (cifra.Valido())
        fila += TextoNumero(cifra);
    else
        agregarDoble(fila, valor);
}

// One template serves signed and unsigned values. The longest 64-bit texts, "-9223372036854775808"
// and "18446744073709551615", take 20 characters.
void agregarEntero(QString& fila, auto valor)
{
    char texto[24];
    const auto res = std::to_chars(texto, texto + sizeof texto, valor);
    fila += QLatin1StringView(texto, res.ptr);
}

} // namespace

QString TextoNumero(const Decimal& valor)
{
    // Rounding comes before the conversion to text, so the separator swap only touches finished
    // digits. agregarDoble writes its comma as a literal, so a different Formato::kDecimal would
    // make the two disagree.
    QString texto = valor.RedondeadoCifras(kCifrasArchivo).TextoC();
    texto.replace(u'.', Formato::kDecimal);
    return texto;
}

namespace {

// Dates are parsed and written by hand: every row of a works block carries several, and the general
// date parser and formatter of the library cost more than the rest of the row.
int digitos(QStringView s, qsizetype desde, int cuantos)
{
    // The caller makes sure that desde + cuantos lies within the text, since nothing is checked
    // here. Only ASCII digits count; anything else gives -1, which the callers' range checks then
    // refuse.
    int n = 0;
    for (int i = 0; i < cuantos; ++i) {
        const char16_t c = s[desde + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Only 0 to 99 fit: 7 gives "07".
void agregarDosDigitos(QString& s, int n)
{
    s += QChar(u'0' + n / 10);
    s += QChar(u'0' + n % 10);
}

void agregarFecha(QString& fila, int anio, int mes, int dia, int hora, int minuto, int segundo)
{
    agregarDosDigitos(fila, dia);
    fila += u'/';
    agregarDosDigitos(fila, mes);
    fila += u'/';
    // The year is written as two halves, so 2024 is "20" and "24" and early years keep four
    // digits. This holds up to 9999.
    agregarDosDigitos(fila, anio / 100);
    agregarDosDigitos(fila, anio % 100);
    if (hora != 0 || minuto != 0 || segundo != 0) {
        fila += u' ';
        agregarDosDigitos(fila, hora);
        fila += u':';
        agregarDosDigitos(fila, minuto);
        fila += u':';
        agregarDosDigitos(fila, segundo);
    }
}

// Appends the date of an ISO text (see TextoFecha); false, appending nothing, when it is not one.
bool agregarFechaIso(QString& fila, QStringView s)
{
    // yyyy-MM-dd, then optionally " HH:mm", ":ss" and a fraction of a second.
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return false;
    // The length test above is what makes these fixed positions readable.
    const int anio = digitos(s, 0, 4);
    const int mes = digitos(s, 5, 2);
    const int dia = digitos(s, 8, 2);
    // The test on the year catches both year 0000 and the -1 of a non-digit; QDate::isValid
    // refuses the same -1 in month or day, and dates such as 30 February.
    if (anio < 1 || !QDate::isValid(anio, mes, dia))
        return false;
    int hora = 0, minuto = 0, segundo = 0;
    if (s.size() > 10) {
        // A time needs at least hours and minutes: "2024-03-05 10" is refused whole, not cut down
        // to its date.
        if ((s[10] != u' ' && s[10] != u'T') || s.size() < 16 || s[13] != u':')
            return false;
        hora = digitos(s, 11, 2);
        minuto = digitos(s, 14, 2);
        qsizetype fin = 16;
        if (s.size() > 16) {
            if (s.size() < 19 || s[16] != u':')
                return false;
            segundo = digitos(s, 17, 2);
            fin = 19;
            // The fraction is skipped, not rounded. A bare point at the end leaves fin at 19 with
            // a size of 20, so the test below refuses it.
            if (s.size() > 20 && s[19] == u'.') {
                fin = 20;
                while (fin < s.size() && s[fin].isDigit())
                    ++fin;
            }
        }
        // fin marks how far the text was understood; anything left over, such as a zone suffix,
        // refuses the date.
        if (fin != s.size() || !QTime::isValid(hora, minuto, segundo))
            return false;
    }
    // The row is touched only after all the tests have passed. AgregarValor counts on this,
    // because after a refusal it appends the stored text to the same row.
    agregarFecha(fila, anio, mes, dia, hora, minuto, segundo);
    return true;
}

} // namespace

std::optional<QString> TextoFecha(const QString& iso)
{
    QString s;
    if (!agregarFechaIso(s, iso))
        return std::nullopt;
    return s;
}

void AgregarValor(QString& fila, const QVariant& valor, bool esFecha)
{
    // A null adds nothing, so its field stays empty between the separators.
    if (valor.isNull())
        return;
    switch (valor.typeId()) {
    case QMetaType::QString: {
        // Reading through constData avoids a copy, and is valid only because the type was matched
        // just before.
        const auto& texto = *static_cast<const QString*>(valor.constData());
        if (!esFecha || !agregarFechaIso(fila, texto))
            fila += texto;
        return;
    }
    // The database gives whole numbers as qlonglong and fractions as double: read them in place.
    case QMetaType::LongLong:
        agregarEntero(fila, *static_cast<const qlonglong*>(valor.constData()));
        return;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
        agregarEntero(fila, valor.toLongLong());
        return;
    // Unsigned types have their own branch because values above 9223372036854775807 do not fit in
    // a qlonglong.
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
        agregarEntero(fila, valor.toULongLong());
        return;
    case QMetaType::Double:
        agregarNumero(fila, *static_cast<const double*>(valor.constData()));
        return;
    case QMetaType::Float:
        agregarNumero(fila, valor.toDouble());
        return;
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        if (d.isValid())
            agregarFecha(fila, d.year(), d.month(), d.day(), 0, 0, 0);
        return;
    }
    case QMetaType::QDateTime: {
        // Date and time are taken as the value holds them, with no change of time zone;
        // milliseconds are dropped.
        const QDateTime m = valor.toDateTime();
        const QDate d = m.date();
        const QTime h = m.time();
        if (d.isValid())
            agregarFecha(fila, d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());
        return;
    }
    default:
        // A type that QVariant cannot convert to text gives an empty field.
        fila += valor.toString();
    }
}

QString TextoValor(const QVariant& valor, bool esFecha)
{
    QString texto;
    AgregarValor(texto, valor, esFecha);
    return texto;
}

void ComprobarDato(QStringView valor, const QString& dato)
{
    // One pass: every stored text of a presentation goes through here.
    // A value ending in "/*" would form "/*/" with the separator after it and split one place early.
    bool separador = valor.endsWith(u"/*");
    const char16_t* c = valor.utf16();
    const qsizetype n = valor.size();
    for (qsizetype i = 0; i < n && !separador; ++i) {
        const char16_t u = c[i];
        if (u == u'/') {
            separador = i + 2 < n && c[i + 1] == u'*' && c[i + 2] == u'/';
        } else if (((u >= 0x80 && u < 0xA0) || u > 0xFF) && !cp1252::byteOf(QChar(u))) { // Latin-1 elsewhere
            throw ErrorContenedor(
                u"El dato \"%1\" (%2) contiene el carácter \"%3\", que el archivo de "
                u"presentación no puede guardar. Corríjalo y vuelva a generar el archivo."_s.arg(
                    Contenedor::Abreviado(valor.toString()), dato, QString(QChar(u))));
        }
    }
    if (separador) {
        throw ErrorContenedor(u"El dato \"%1\" (%2) contiene \"/*/\" o termina en \"/*\", y en el archivo de "
                              u"presentación \"/*/\" separa los datos. Corríjalo y vuelva a generar el "
                              u"archivo."_s.arg(Contenedor::Abreviado(valor.toString()), dato));
    }
}

QString Unir(const QStringList& valores, const QStringList& datos)
{
    // The first pass checks all the values and adds up the length, so a bad value throws before
    // any joining and the row is allocated once.
    qsizetype largo = 0;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        // A value without a name is reported by its position counted from 1, so the third becomes
        // "campo 3".
        ComprobarDato(valores.at(i), i < datos.size() ? datos.at(i) : u"campo %1"_s.arg(i + 1));
        largo += valores.at(i).size() + Contenedor::kSeparador.size();
    }
    QString fila;
    fila.reserve(largo);
    for (qsizetype i = 0; i < valores.size(); ++i) {
        // The separator goes between values only; one at the end would give Separar an extra empty
        // field.
        if (i > 0)
            fila += Contenedor::kSeparador;
        fila += valores.at(i);
    }
    return fila;
}

QStringList Separar(const QString& fila)
{
    static const QString separador = Contenedor::kSeparador.toString();
    return fila.split(separador, Qt::KeepEmptyParts);
}

} // namespace FilaContenedor

/*
 * Writes dates and Decimal figures as the program's Argentine texts, and reads day-first dates
 * back into QDate. Figures share one route: Decimal::TextoC gives the digits with a point, already
 * rounded when a number of decimals is asked for, and the rest is text work on those digits, so
 * nothing is rounded twice. Numero prints a fixed count of decimals, while ConPatron and
 * SegunPatron split a pattern with LeerPatron and print it with PorPatron.
 */
#include "common/base/Formato.h"

#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace Formato {

QLocale Regional()
{
    static const QLocale locale(QLocale::Spanish, QLocale::Argentina);
    return locale;
}

void ImponerFormatos()
{
    // The options are set on a copy, so the locale that Regional() keeps stays as it is. QLocale
    // objects built without arguments from here on follow this one.
    QLocale regional = Regional();
    regional.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(regional);
}

QString FechaCorta(const QDate& fecha)
{
    return fecha.toString(u"dd/MM/yyyy"_s);
}

QString FechaLarga(const QDate& fecha)
{
    // The names come from Regional() and not from the process default, so they are Spanish even
    // before ImponerFormatos has run.
    return Regional().toString(fecha, u"dddd, d' de 'MMMM' de 'yyyy"_s);
}

QString Hora(const QTime& hora)
{
    return hora.toString(u"HH:mm:ss"_s);
}

QString FechaHora(const QDateTime& momento)
{
    return FechaCorta(momento.date()) + u' ' + Hora(momento.time());
}

QDate LeerFecha(const QString& texto)
{
    // Read by hand, without a pattern match or a text of its own: the import reads thousands of dates.
    // Blanks are those of the C locale: space, tab, line ends.
    const auto blanco = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto* p = reinterpret_cast<const char16_t*>(texto.constData());
    const char16_t* fin = p + texto.size();
    while (p < fin && blanco(*p))
        ++p;
    while (fin > p && blanco(*(fin - 1)))
        --fin;
    // Takes at most maximo digits from p and returns how many it took, which tells "no digits"
    // from a zero. A digit too many stays unread and fails the next check: in "123/4/2020" the "3"
    // stands where a separator must be.
    const auto numero = [&](int maximo, int& valor) {
        int cifras = 0;
        valor = 0;
        while (p < fin && cifras < maximo && *p >= u'0' && *p <= u'9') {
            valor = valor * 10 + (*p++ - u'0');
            ++cifras;
        }
        return cifras;
    };
    int dia = 0, mes = 0, anio = 0;
    if (numero(2, dia) == 0 || p == fin)
        return QDate();
    const char16_t separador = *p++;
    if (separador != u'/' && separador != u'.' && separador != u'-')
        return QDate();
    // The second separator must repeat the first: "5/3-2006" is refused.
    if (numero(2, mes) == 0 || p == fin || *p++ != separador)
        return QDate();
    const int cifrasAnio = numero(4, anio);
    // Anything left after the year, such as a time, makes the text no date; so does a year of one
    // or three digits.
    if (p != fin || (cifrasAnio != 2 && cifrasAnio != 4))
        return QDate();
    // The count of digits decides, not the value: "29" becomes 2029, but "0029" stays the year 29.
    if (cifrasAnio == 2)
        anio += anio < 30 ? 2000 : 1900; // two-digit years: 1930 to 2029
    if (anio < kPrimerAnio || anio > kUltimoAnio)
        return QDate();
    // QDate refuses impossible days and months itself: 31/02/2024 comes back invalid.
    return QDate(anio, mes, dia);
}

namespace {

// "1234567" → "1.234.567".
QString conMiles(QString entero)
{
    // Goes from right to left, so an inserted point never shifts the places still to come: in
    // "1234567" the points go in at 4 and then at 1. Expects digits only, without a sign.
    for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
        entero.insert(i, kMiles);
    return entero;
}

// A pattern of the forms split in its parts: the digits always printed and those printed when they
// count, before and after the decimal point, and whether thousands are grouped.
struct Patron
{
    int minimoEnteros = 0;
    int minimoDecimales = 0;
    int decimales = 0;
    bool miles = false;
    bool punto = false;
};

// Only the first point splits the pattern. "###,###0.00" gives one integer digit at least, two
// decimals both always printed, and grouped thousands.
Patron LeerPatron(QStringView patron)
{
    const qsizetype punto = patron.indexOf(u'.');
    const QStringView entera = punto < 0 ? patron : patron.left(punto);
    const QStringView decimal = punto < 0 ? QStringView() : patron.mid(punto + 1);
    const auto contar = [](QStringView parte, bool soloCeros) {
        qsizetype n = 0;
        for (QChar c : parte)
            n += c == u'0' || (!soloCeros && c == u'#');
        return static_cast<int>(n);
    };
    return {.minimoEnteros = contar(entera, true),
            .minimoDecimales = contar(decimal, true),
            .decimales = contar(decimal, false),
            .miles = entera.contains(u','),
            .punto = punto >= 0};
}

// The figure rounded once, half to even, to the pattern's decimals, written by its rules; with
// decimalesSiempre the decimal comma stands even when no decimal is printed.
QString PorPatron(const Decimal& valor, const Patron& p, bool decimalesSiempre)
{
    const QString digitos = valor.TextoC(p.decimales);
    // No digits means no text, not even the zeros the pattern would force.
    if (digitos.isEmpty())
        return {};
    const bool negativo = digitos.startsWith(u'-');
    const QString absoluto = negativo ? digitos.mid(1) : digitos;
    QString entero = absoluto.section(u'.', 0, 0);
    QString fraccion = p.decimales > 0 ? absoluto.section(u'.', 1, 1) : QString();
    // Zeros are dropped from the right only down to those the pattern forces: with "0.0##", 2.5
    // goes from "500" to "5".
    while (fraccion.size() > p.minimoDecimales && fraccion.endsWith(u'0'))
        fraccion.chop(1);
    // With no forced integer digit even a lone zero goes, which is how 0.5 becomes ",5". Grouping
    // comes after this trimming and padding, so that points are placed on the final digits.
    while (entero.size() > p.minimoEnteros && entero.startsWith(u'0'))
        entero.remove(0, 1);
    while (entero.size() < p.minimoEnteros)
        entero.prepend(u'0');
    if (p.miles)
        entero = conMiles(entero);
    // Looks at the rounded digits, not at the value: -0.001 to two decimals has no digit from 1 to
    // 9 left and loses its minus.
    const bool cero = !absoluto.contains(QRegularExpression(u"[1-9]"_s));
    QString texto = (negativo && !cero ? u"-"_s : QString()) + entero;
    // SegunPatron keeps the comma whenever the pattern has a point; ConPatron only when decimals
    // remain after the trimming.
    if (decimalesSiempre ? p.punto : !fraccion.isEmpty())
        texto += kDecimal + fraccion;
    return texto;
}

} // namespace

QString Numero(const Decimal& valor, int decimales, bool miles)
{
    const QString digitos = valor.TextoC(decimales);
    if (digitos.isEmpty())
        return {};
    const bool negativo = digitos.startsWith(u'-');
    const QString absoluto = negativo ? digitos.mid(1) : digitos;
    QString entero = absoluto.section(u'.', 0, 0);
    if (miles)
        entero = conMiles(entero);
    QString texto = (negativo ? u"-"_s : QString()) + entero;
    if (decimales > 0)
        texto += kDecimal + absoluto.section(u'.', 1, 1);
    return texto;
}

QString NumeroPlano(const Decimal& valor)
{
    return valor.TextoC().replace(u'.', kDecimal);
}

QString ConPatron(const Decimal& valor, QStringView patron)
{
    return PorPatron(valor, LeerPatron(patron), false);
}

QString SegunPatron(const Decimal& valor, QStringView patron)
{
    return PorPatron(valor, LeerPatron(patron), true);
}

QString EnteroODosDecimales(const Decimal& valor)
{
    // The choice looks at the value before rounding, so 7.001 prints as "7,00" and not as "7".
    return Numero(valor, valor.EsEntero() ? 0 : 2);
}

QString NumeroSinCeroEntero(const Decimal& valor)
{
    QString texto = Numero(valor, 2);
    // "0,50" → ",50"; "-0,50" → "-,50".
    const qsizetype cero = texto.startsWith(u'-') ? 1 : 0;
    // Matching the zero together with its comma leaves "10,50" alone.
    if (texto.mid(cero, 2) == u"0,"_s)
        texto.remove(cero, 1);
    return texto;
}

} // namespace Formato

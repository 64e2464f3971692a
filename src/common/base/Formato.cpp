#include "common/base/Formato.h"

#include "common/base/Decimal.h"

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
    if (numero(2, mes) == 0 || p == fin || *p++ != separador)
        return QDate();
    const int cifrasAnio = numero(4, anio);
    if (p != fin || (cifrasAnio != 2 && cifrasAnio != 4))
        return QDate();
    if (cifrasAnio == 2)
        anio += anio < 30 ? 2000 : 1900; // two-digit years: 1930 to 2029
    if (anio < kPrimerAnio || anio > kUltimoAnio)
        return QDate();
    return QDate(anio, mes, dia);
}

namespace {

// Half to even on the value's decimal digits, for a value that is exactly a decimal of 15 significant
// digits (as typed or stored): such a value is kept when it has no digit below the unit, and is a half
// only when its digits say so (400.000.000.000,013 is not one).
double RedondearEnCifras(const char* cifras, int exponente, double valor, int decimales, int kCifras)
{
    // The digits kept: those of the units of 10^-decimales and above.
    const int guardadas = exponente + 1 + decimales;
    if (guardadas >= kCifras)
        return valor;
    if (guardadas < 0)
        return std::copysign(0.0, valor);
    const char siguiente = cifras[guardadas];
    bool resto = false;
    for (int i = guardadas + 1; i < kCifras; ++i)
        resto = resto || cifras[i] != '0';
    const bool impar = guardadas > 0 && (cifras[guardadas - 1] - '0') % 2 == 1;
    const bool arriba = siguiente > '5' || (siguiente == '5' && (resto || impar));
    // The kept digits as a whole number of units, one more when rounded up, read back as a double.
    char numero[40];
    int n = 0;
    numero[n++] = '0';
    std::memcpy(numero + n, cifras, std::size_t(guardadas));
    n += guardadas;
    if (arriba) {
        int i = n - 1;
        while (numero[i] == '9')
            numero[i--] = '0';
        ++numero[i];
    }
    numero[n] = 'e';
    const char* fin = std::to_chars(numero + n + 1, numero + sizeof numero, -decimales).ptr;
    double redondeado = 0;
    std::from_chars(numero, fin, redondeado);
    return std::copysign(redondeado, valor);
}

// A value that is no decimal of 15 significant digits (a figure of 16 or 17, or one made in binary) goes to
// its nearest: its exact binary value decides, so no half is guessed back from noise.
double RedondearBinario(double valor, int decimales)
{
    char texto[400];
    const auto escrito =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, std::max(0, decimales));
    if (escrito.ec != std::errc())
        return valor;
    double redondeado = 0;
    std::from_chars(texto, escrito.ptr, redondeado);
    return redondeado;
}

} // namespace

double RedondearPar(double valor, int decimales)
{
    if (!std::isfinite(valor) || valor == 0.0)
        return valor;
    constexpr int kCifras = 15;
    char texto[32];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                       std::chars_format::scientific, kCifras - 1);
    double leido = 0;
    std::from_chars(texto, escrito.ptr, leido);
    if (leido != std::fabs(valor))
        return RedondearBinario(valor, decimales);
    // "d.dddddddddddddde±x": the digits, then the exponent of the first one.
    char cifras[kCifras];
    cifras[0] = texto[0];
    std::memcpy(cifras + 1, texto + 2, kCifras - 1);
    int exponente = 0;
    std::from_chars(texto + kCifras + 2 + (texto[kCifras + 2] == '+'), escrito.ptr, exponente);
    return RedondearEnCifras(cifras, exponente, valor, decimales, kCifras);
}

QString Numero(double valor, int decimales, bool miles)
{
    const double r = RedondearPar(valor, decimales);
    QString digitos = QString::number(std::fabs(r), 'f', decimales);
    QString entero = digitos.section(u'.', 0, 0);
    const QString fraccion = decimales > 0 ? digitos.section(u'.', 1, 1) : QString();
    if (miles) {
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
            entero.insert(i, kMiles);
    }
    QString texto = (r < 0 ? u"-"_s : QString()) + entero;
    if (decimales > 0)
        texto += kDecimal + fraccion;
    return texto;
}

QString NumeroPlano(double valor)
{
    if (valor == 0.0)
        return u"0"_s;
    QString texto = QString::number(valor, 'g', 15);
    if (texto.contains(u'e')) {
        // Beyond the reach of plain digits: as many decimals as 15 significant digits leave.
        const int enteros = static_cast<int>(std::floor(std::log10(std::fabs(valor)))) + 1;
        texto = QString::number(valor, 'f', std::max(0, 15 - enteros));
        if (texto.contains(u'.')) {
            while (texto.endsWith(u'0'))
                texto.chop(1);
            if (texto.endsWith(u'.'))
                texto.chop(1);
        }
    }
    texto.replace(u'.', kDecimal);
    return texto;
}

QString NumeroPlano(const Decimal& valor)
{
    return valor.TextoC().replace(u'.', kDecimal);
}

QString ConPatron(double valor, QStringView patron)
{
    const qsizetype punto = patron.indexOf(u'.');
    const QStringView entera = punto < 0 ? patron : patron.left(punto);
    const QStringView decimal = punto < 0 ? QStringView() : patron.mid(punto + 1);
    const bool miles = patron.contains(u',');
    const auto contar = [](QStringView parte, QChar c) { return static_cast<int>(parte.count(c)); };
    const int minimoEnteros = contar(entera, u'0');
    const int minimoDecimales = contar(decimal, u'0');
    const int maximoDecimales = minimoDecimales + contar(decimal, u'#');

    const QString digitos = QString::number(std::fabs(valor), 'f', maximoDecimales);
    QString parteEntera = digitos.section(u'.', 0, 0);
    QString fraccion = maximoDecimales > 0 ? digitos.section(u'.', 1, 1) : QString();
    while (fraccion.size() > minimoDecimales && fraccion.endsWith(u'0'))
        fraccion.chop(1);
    parteEntera.remove(QRegularExpression(u"^0+"_s));
    while (parteEntera.size() < minimoEnteros)
        parteEntera.prepend(u'0');
    if (miles) {
        for (qsizetype i = parteEntera.size() - 3; i > 0; i -= 3)
            parteEntera.insert(i, kMiles);
    }
    const bool cero = parteEntera.isEmpty() && !fraccion.contains(QRegularExpression(u"[1-9]"_s));
    QString texto = (valor < 0 && !cero ? u"-"_s : QString()) + parteEntera;
    if (!fraccion.isEmpty())
        texto += kDecimal + fraccion;
    return texto;
}

QString SegunPatron(double valor, QStringView patron)
{
    const qsizetype punto = patron.indexOf(u'.');
    const QStringView entera = punto < 0 ? patron : patron.left(punto);
    const QStringView decimal = punto < 0 ? QStringView() : patron.mid(punto + 1);
    const auto cifras = [](QStringView parte, bool soloCeros) {
        qsizetype n = 0;
        for (QChar c : parte)
            n += c == u'0' || (!soloCeros && c == u'#');
        return static_cast<int>(n);
    };
    const int minimoEntero = cifras(entera, true);
    const int minimoDecimal = cifras(decimal, true);
    const int decimales = cifras(decimal, false);

    const double r = RedondearPar(valor, decimales);
    const QString digitos = QString::number(std::fabs(r), 'f', decimales);
    QString entero = digitos.section(u'.', 0, 0);
    QString fraccion = decimales > 0 ? digitos.section(u'.', 1, 1) : QString();
    while (fraccion.size() > minimoDecimal && fraccion.endsWith(u'0'))
        fraccion.chop(1);
    if (entero == u"0" && minimoEntero == 0)
        entero.clear();
    while (entero.size() < minimoEntero)
        entero.prepend(u'0');
    if (entera.contains(u',')) {
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
            entero.insert(i, kMiles);
    }
    QString texto = (r < 0 ? u"-"_s : QString()) + entero;
    if (punto >= 0)
        texto += kDecimal + fraccion;
    return texto;
}

QString EnteroODosDecimales(double valor)
{
    return Numero(valor, valor != std::round(valor) ? 2 : 0);
}

QString NumeroSinCeroEntero(double valor)
{
    QString texto = Numero(valor, 2);
    // "0,50" → ",50"; "-0,50" → "-,50".
    const qsizetype cero = texto.startsWith(u'-') ? 1 : 0;
    if (texto.mid(cero, 2) == u"0,"_s)
        texto.remove(cero, 1);
    return texto;
}

double LeerNumero(const QString& texto, bool* ok)
{
    // The text read exactly, then its nearest double: one reading of numbers for boxes, cells and the
    // import, the same that the exact figures use.
    const auto exacto = Decimal::Leer(texto);
    double valor = exacto ? exacto->ADouble() : 0.0;
    if (exacto && !exacto->Valido()) {
        // A number past 128 bits: its double, which the ranges refuse (or no number when it is infinite).
        QByteArray c = texto.trimmed().toLatin1();
        c.replace('.', QByteArray()).replace(',', '.');
        const char* inicio = c.constData() + (c.startsWith('+') ? 1 : 0);
        std::from_chars(inicio, c.constData() + c.size(), valor);
    }
    // "nan", "inf" and figures past a double's range are no amount, term or percentage anyone typed.
    const bool bien = exacto && std::isfinite(valor);
    if (ok)
        *ok = bien;
    return bien ? valor : 0.0;
}

} // namespace Formato

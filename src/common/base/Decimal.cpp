#include "common/base/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Entero = Decimal::Entero;

// 10^0 to 10^38: every power of ten that 128 bits hold.
constexpr int kPotencias = 39;
constexpr std::array<Entero, kPotencias> potencias()
{
    std::array<Entero, kPotencias> p{};
    p[0] = 1;
    for (int i = 1; i < kPotencias; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<Entero, kPotencias> kDiez = potencias();

bool multiplicar(Entero a, Entero b, Entero& r)
{
    return !__builtin_mul_overflow(a, b, &r);
}

bool escalar(Entero a, int exponente, Entero& r)
{
    return exponente >= 0 && exponente < kPotencias && multiplicar(a, kDiez[exponente], r);
}

Entero absoluto(Entero a)
{
    return a < 0 ? -a : a;
}

int cifras(Entero a)
{
    a = absoluto(a);
    int n = 1;
    while (n < kPotencias && a >= kDiez[n])
        ++n;
    return n;
}

// n / d rounded half to even (d > 0).
Entero dividirPar(Entero n, Entero d)
{
    Entero q = n / d;
    const Entero r = absoluto(n % d);
    if (r > d - r || (r == d - r && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

} // namespace

Decimal Decimal::Invalido()
{
    Decimal d;
    d.valido_ = false;
    return d;
}

std::optional<Decimal> Decimal::Leer(QStringView texto)
{
    // [+-] digits [, digits] [e [+-] digits], the dots between thousands anywhere, blanks around.
    texto = texto.trimmed();
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const auto saltarPuntos = [&] {
        while (i < n && texto[i] == u'.')
            ++i;
    };
    bool negativo = false;
    if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
        negativo = texto[i++] == u'-';
    Entero digitos = 0;
    int escala = 0;
    int cifrasLeidas = 0;
    int descartadas = 0; // digits past what 128 bits hold: dropped, their value kept in the exponent
    bool resto = false;  // a dropped digit that is not zero
    Entero primeraDescartada = -1;
    bool coma = false;
    const auto leerCifra = [&](char16_t c) {
        ++cifrasLeidas;
        const int d = int(c - u'0');
        if (digitos == 0 && d == 0) {
            if (coma)
                ++escala;
            return;
        }
        Entero siguiente = 0;
        if (descartadas == 0 && multiplicar(digitos, 10, siguiente) && siguiente <= kDiez[37]) {
            digitos = siguiente + d;
            if (coma)
                ++escala;
            return;
        }
        if (primeraDescartada < 0)
            primeraDescartada = d;
        else
            resto = resto || d != 0;
        if (!coma)
            ++descartadas;
    };
    while (true) {
        saltarPuntos();
        if (i < n && texto[i] >= u'0' && texto[i] <= u'9') {
            leerCifra(texto[i++].unicode());
        } else if (i < n && texto[i] == u',' && !coma) {
            coma = true;
            ++i;
        } else {
            break;
        }
    }
    if (cifrasLeidas == 0)
        return std::nullopt;
    long long exponente = 0;
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool exponenteNegativo = false;
        if (i < n && (texto[i] == u'-' || texto[i] == u'+'))
            exponenteNegativo = texto[i++] == u'-';
        int cifrasExponente = 0;
        while (i < n && texto[i] >= u'0' && texto[i] <= u'9') {
            if (exponente < 100000)
                exponente = exponente * 10 + (texto[i].unicode() - u'0');
            ++i;
            ++cifrasExponente;
        }
        if (cifrasExponente == 0)
            return std::nullopt;
        if (exponenteNegativo)
            exponente = -exponente;
    }
    if (i != n)
        return std::nullopt;
    if (digitos == 0)
        return Decimal(0);
    // The value is digitos × 10^(descartadas + exponente - escala).
    long long potencia = descartadas + exponente - escala;
    if (potencia > 0) {
        Entero escalado = 0;
        if (potencia >= kPotencias || !escalar(digitos, int(potencia), escalado))
            return Invalido();
        return Decimal(negativo ? -escalado : escalado, 0);
    }
    if (-potencia > kEscalaMaxima) {
        // More decimals than a value keeps: rounded half to even to kEscalaMaxima, the dropped digits
        // deciding as they stand.
        const long long quitar = -potencia - kEscalaMaxima;
        if (quitar > kPotencias - 1)
            return Decimal(0);
        const Entero divisor = kDiez[quitar];
        Entero q = digitos / divisor;
        const Entero r = digitos % divisor;
        const Entero mitad = divisor / 2;
        const bool masQueMitad = r > mitad || (r == mitad && (primeraDescartada > 0 || resto));
        if (masQueMitad || (r == mitad && primeraDescartada <= 0 && !resto && q % 2 != 0))
            ++q;
        return Decimal(negativo ? -q : q, kEscalaMaxima);
    }
    if (primeraDescartada >= 0) {
        // Digits past 38 significant ones among the decimals: round the kept ones half to even.
        if (primeraDescartada > 5 || (primeraDescartada == 5 && (resto || digitos % 2 != 0)))
            ++digitos;
    }
    return Decimal(negativo ? -digitos : digitos, int(-potencia));
}

Decimal Decimal::DeDouble(double valor)
{
    if (!std::isfinite(valor))
        return Invalido();
    if (valor == 0)
        return Decimal(0);
    char texto[40];
    auto escrito = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific, 14);
    double leido = 0;
    std::from_chars(texto, escrito.ptr, leido);
    if (leido != valor)
        escrito = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::scientific);
    // Read as typed text, with the decimal comma, from a buffer of the stack: sums call this for every row.
    char16_t cadena[sizeof texto];
    const auto largo = escrito.ptr - texto;
    for (qsizetype i = 0; i < largo; ++i)
        cadena[i] = texto[i] == '.' ? u',' : char16_t(texto[i]);
    return Leer(QStringView(cadena, largo)).value_or(Invalido());
}

Decimal Decimal::conEscala(int escala) const
{
    if (!valido_)
        return *this;
    Entero escalado = 0;
    if (!escalar(digitos_, escala - escala_, escalado))
        return Invalido();
    return Decimal(escalado, escala);
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r.digitos_ = -digitos_;
    return r;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int escala = std::max(a.escala_, b.escala_);
    const Decimal x = a.conEscala(escala);
    const Decimal y = b.conEscala(escala);
    Decimal::Entero suma = 0;
    if (!x.valido_ || !y.valido_ || __builtin_add_overflow(x.digitos_, y.digitos_, &suma))
        return Decimal::Invalido();
    return Decimal(suma, escala);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal::Entero producto = 0;
    if (!a.valido_ || !b.valido_ || !multiplicar(a.digitos_, b.digitos_, producto))
        return Decimal::Invalido();
    Decimal r(producto, a.escala_ + b.escala_);
    return r.escala_ > Decimal::kEscalaMaxima ? r.Redondeado(Decimal::kEscalaMaxima) : r;
}

Decimal Decimal::Dividido(const Decimal& divisor, int decimales) const
{
    if (!valido_ || !divisor.valido_ || divisor.digitos_ == 0)
        return Invalido();
    // q × 10^-decimales = (a / 10^ea) / (b / 10^eb): q = a × 10^(eb + decimales - ea) / b.
    const int exponente = divisor.escala_ + decimales - escala_;
    Entero numerador = digitos_;
    Entero denominador = divisor.digitos_;
    if (exponente >= 0 ? !escalar(numerador, exponente, numerador)
                       : !escalar(denominador, -exponente, denominador))
        return Invalido();
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    return Decimal(dividirPar(numerador, denominador), decimales);
}

Decimal Decimal::DivididoCifras(const Decimal& divisor, int cifrasPedidas) const
{
    // The decimals that leave the quotient with the digits asked for: from its whole part, or from the
    // zeros that lead a quotient below 1.
    for (int decimales = 0; decimales <= kEscalaMaxima; ++decimales) {
        const Decimal cociente = Dividido(divisor, decimales);
        if (!cociente.valido_)
            return cociente;
        if (cociente.digitos_ == 0)
            continue;
        const int faltan = cifrasPedidas - cifras(cociente.digitos_);
        return Dividido(divisor, std::clamp(decimales + faltan, 0, kEscalaMaxima));
    }
    return Dividido(divisor, kEscalaMaxima);
}

Decimal Decimal::Redondeado(int decimales) const
{
    if (!valido_ || escala_ <= decimales)
        return *this;
    const int quitar = escala_ - decimales;
    if (quitar >= kPotencias)
        return Decimal(0, decimales);
    return Decimal(dividirPar(digitos_, kDiez[quitar]), decimales);
}

Decimal Decimal::RedondeadoCifras(int cifrasPedidas) const
{
    if (!valido_ || digitos_ == 0)
        return *this;
    const int exceso = cifras(digitos_) - cifrasPedidas;
    return exceso > 0 ? Redondeado(std::max(0, escala_ - exceso)) : *this;
}

int Decimal::Comparar(const Decimal& b) const
{
    const Decimal diferencia = *this - b;
    return diferencia.valido_ ? diferencia.Signo() : -2;
}

std::optional<qint64> Decimal::enUnidadesDe(int decimales) const
{
    const Decimal r = Redondeado(decimales).conEscala(decimales);
    if (!r.valido_ || r.digitos_ < std::numeric_limits<qint64>::min() ||
        r.digitos_ > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return qint64(r.digitos_);
}

std::optional<qint64> Decimal::Centavos() const
{
    return enUnidadesDe(2);
}

std::optional<qint64> Decimal::Unidades() const
{
    return enUnidadesDe(0);
}

double Decimal::ADouble() const
{
    if (!valido_)
        return std::numeric_limits<double>::quiet_NaN();
    // "digits e-escala", read by from_chars: the double nearest to the exact value.
    char texto[64];
    char* p = texto;
    Entero a = absoluto(digitos_);
    char inverso[40];
    int n = 0;
    do {
        inverso[n++] = char('0' + int(a % 10));
        a /= 10;
    } while (a != 0);
    if (digitos_ < 0)
        *p++ = '-';
    while (n > 0)
        *p++ = inverso[--n];
    *p++ = 'e';
    p = std::to_chars(p, texto + sizeof texto, -escala_).ptr;
    double valor = 0;
    std::from_chars(texto, p, valor);
    return valor;
}

QString Decimal::TextoC() const
{
    if (!valido_)
        return {};
    Entero a = absoluto(digitos_);
    QString inverso;
    int n = 0;
    do {
        inverso += QChar(u'0' + char16_t(a % 10));
        a /= 10;
        ++n;
        if (n == escala_)
            inverso += u'.';
    } while (a != 0 || n < escala_);
    if (inverso.endsWith(u'.'))
        inverso += u'0';
    if (digitos_ < 0)
        inverso += u'-';
    std::reverse(inverso.begin(), inverso.end());
    // Trailing zeros of the decimals, and a point left alone, dropped.
    if (inverso.contains(u'.')) {
        while (inverso.endsWith(u'0'))
            inverso.chop(1);
        if (inverso.endsWith(u'.'))
            inverso.chop(1);
    }
    return inverso;
}

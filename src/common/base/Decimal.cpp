#include "common/base/Decimal.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Entero = Decimal::Entero;
__extension__ using Natural = unsigned __int128;

// 10^0 to 10^38: every power of ten that 128 bits hold.
constexpr int kPotencias = Decimal::kCifrasMaximas + 1;
constexpr std::array<Entero, kPotencias> potencias()
{
    std::array<Entero, kPotencias> p{};
    p[0] = 1;
    for (int i = 1; i < kPotencias; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<Entero, kPotencias> kDiez = potencias();
constexpr Entero kTope = kDiez[Decimal::kCifrasMaximas]; // every value's digits lie below it

bool multiplicar(Entero a, Entero b, Entero& r)
{
    return !__builtin_mul_overflow(a, b, &r);
}

bool escalar(Entero a, int exponente, Entero& r)
{
    return exponente >= 0 && exponente < kPotencias && multiplicar(a, kDiez[exponente], r);
}

Natural absoluto(Entero a)
{
    return a < 0 ? Natural(0) - Natural(a) : Natural(a);
}

int cifras(Entero a)
{
    const Natural n = absoluto(a);
    int c = 1;
    while (c < kPotencias && n >= Natural(kDiez[c]))
        ++c;
    return c;
}

// n / d rounded half to even (d > 0).
Entero dividirPar(Entero n, Entero d)
{
    Entero q = n / d;
    const Natural r = absoluto(n % d);
    const Natural resto = Natural(d) - r;
    if (r > resto || (r == resto && q % 2 != 0))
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

Decimal Decimal::hecho(Entero digitos, int escala)
{
    if (escala < 0) {
        if (!escalar(digitos, -escala, digitos))
            return Invalido();
        escala = 0;
    }
    while (escala > kEscalaMaxima && digitos % 10 == 0) {
        digitos /= 10;
        --escala;
    }
    if (escala > kEscalaMaxima || digitos >= kTope || digitos <= -kTope)
        return Invalido();
    return Decimal(digitos, escala);
}

std::optional<Decimal> Decimal::Leer(QStringView texto)
{
    // -? whole part (groups of three after the first when dotted) [, decimals]
    texto = texto.trimmed();
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const auto cifra = [&](qsizetype j) { return j < n && texto[j] >= u'0' && texto[j] <= u'9'; };
    const bool negativo = i < n && texto[i] == u'-';
    if (negativo)
        ++i;
    QVarLengthArray<char16_t, 48> cuerpo; // the digits, whole then decimal
    int escala = 0;
    qsizetype grupo = 0; // digits of the current group of the whole part
    bool agrupado = false;
    while (cifra(i) || (i < n && texto[i] == u'.')) {
        if (texto[i] == u'.') {
            // A thousands dot follows a group of one to three digits (three after another dot).
            if (grupo == 0 || grupo > 3 || (agrupado && grupo != 3))
                return std::nullopt;
            agrupado = true;
            grupo = 0;
        } else {
            cuerpo.append(texto[i].unicode());
            ++grupo;
        }
        ++i;
    }
    if (agrupado && grupo != 3)
        return std::nullopt;
    if (i < n && texto[i] == u',') {
        ++i;
        while (cifra(i)) {
            cuerpo.append(texto[i++].unicode());
            ++escala;
        }
    }
    if (i != n || cuerpo.isEmpty())
        return std::nullopt;
    // Zeros that lead the digits or end the decimals change nothing.
    qsizetype desde = 0;
    while (desde < cuerpo.size() && cuerpo[desde] == u'0')
        ++desde;
    qsizetype hasta = cuerpo.size();
    while (escala > 0 && hasta > desde && cuerpo[hasta - 1] == u'0') {
        --hasta;
        --escala;
    }
    if (hasta - desde > kCifrasMaximas || escala > kEscalaMaxima)
        return Invalido();
    Entero digitos = 0;
    for (qsizetype j = desde; j < hasta; ++j)
        digitos = digitos * 10 + (cuerpo[j] - u'0');
    if (digitos == 0)
        return Decimal(0);
    return Decimal(negativo ? -digitos : digitos, escala);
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
    // "-d.ddde±x": the digits make a whole number, the exponent says where the point goes.
    const char* p = texto;
    const bool negativo = *p == '-';
    if (negativo)
        ++p;
    Entero digitos = 0;
    int decimales = 0;
    bool punto = false;
    for (; *p != 'e'; ++p) {
        if (*p == '.') {
            punto = true;
            continue;
        }
        digitos = digitos * 10 + (*p - '0');
        decimales += punto ? 1 : 0;
    }
    int exponente = 0;
    ++p;
    std::from_chars(p + (*p == '+'), escrito.ptr, exponente);
    Decimal d = hecho(negativo ? -digitos : digitos, decimales - exponente);
    return d;
}

bool Decimal::EsEntero() const
{
    return valido_ && (escala_ == 0 || digitos_ % kDiez[escala_] == 0);
}

Decimal Decimal::conEscala(int escala) const
{
    if (!valido_)
        return *this;
    Entero escalado = 0;
    if (!escalar(digitos_, escala - escala_, escalado))
        return Invalido();
    return hecho(escalado, escala);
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
    return Decimal::hecho(suma, escala);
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
    return Decimal::hecho(producto, a.escala_ + b.escala_);
}

Decimal Decimal::Dividido(const Decimal& divisor, int decimales) const
{
    return dividir(divisor, decimales, true);
}

Decimal Decimal::dividir(const Decimal& divisor, int decimales, bool redondear) const
{
    if (!valido_ || !divisor.valido_ || divisor.digitos_ == 0 || decimales > kEscalaMaxima ||
        decimales < -kEscalaMaxima)
        return Invalido();
    // q × 10^-decimales = (a / 10^ea) / (b / 10^eb): q = a × 10^(eb + decimales - ea) / b, by long
    // division so that no intermediate product overflows where the quotient itself is held.
    const int exponente = divisor.escala_ + decimales - escala_;
    Entero d = divisor.digitos_;
    if (exponente < 0 && !escalar(d, -exponente, d))
        return Invalido();
    const Natural den = absoluto(d);
    const Natural num = absoluto(digitos_);
    Natural q = num / den;
    Natural r = num % den;
    for (int k = 0; k < exponente; ++k) {
        if (q > Natural(kTope) || r > std::numeric_limits<Natural>::max() / 10)
            return Invalido();
        r *= 10;
        q = q * 10 + r / den;
        r %= den;
    }
    const Natural resto = den - r;
    if (redondear && (r > resto || (r == resto && q % 2 != 0)))
        ++q;
    if (q >= Natural(kTope))
        return Invalido();
    const bool negativo = (digitos_ < 0) != (divisor.digitos_ < 0);
    return hecho(negativo ? -Entero(q) : Entero(q), decimales);
}

Decimal Decimal::DivididoCifras(const Decimal& divisor, int cifrasPedidas) const
{
    // The place of the quotient's first digit, from the quotient cut (not rounded, which could carry
    // into one more digit) to the fewest decimals that show it.
    for (int decimales = 0; decimales <= kEscalaMaxima; ++decimales) {
        const Decimal cortado = dividir(divisor, decimales, false);
        if (!cortado.valido_)
            return cortado;
        if (cortado.digitos_ == 0)
            continue;
        const int primera = cifras(cortado.digitos_) - 1 - decimales; // first digit at 10^primera
        return Dividido(divisor, std::clamp(cifrasPedidas - 1 - primera, -kEscalaMaxima, kEscalaMaxima));
    }
    return Dividido(divisor, kEscalaMaxima);
}

Decimal Decimal::Redondeado(int decimales) const
{
    if (!valido_ || escala_ <= decimales)
        return *this;
    const int quitar = escala_ - decimales;
    if (quitar >= kPotencias)
        return Decimal(0, std::max(decimales, 0));
    return hecho(dividirPar(digitos_, kDiez[quitar]), decimales);
}

Decimal Decimal::RedondeadoCifras(int cifrasPedidas) const
{
    if (!valido_ || digitos_ == 0)
        return *this;
    const int exceso = cifras(digitos_) - cifrasPedidas;
    return exceso > 0 ? Redondeado(escala_ - exceso) : *this;
}

Decimal Decimal::Piso() const
{
    if (!valido_ || escala_ == 0)
        return *this;
    Entero entero = digitos_ / kDiez[escala_];
    if (digitos_ < 0 && digitos_ % kDiez[escala_] != 0)
        --entero;
    return Decimal(entero, 0);
}

int Decimal::Comparar(const Decimal& b) const
{
    if (!valido_ || !b.valido_)
        return -2;
    if (Signo() != b.Signo())
        return Signo() < b.Signo() ? -1 : 1;
    const auto orden = [](Entero x, Entero y) { return x < y ? -1 : x > y ? 1 : 0; };
    // Whole parts first, then the decimals at the larger scale, which never overflow.
    const Entero enteroA = digitos_ / kDiez[escala_];
    const Entero enteroB = b.digitos_ / kDiez[b.escala_];
    if (enteroA != enteroB)
        return orden(enteroA, enteroB);
    const int escala = std::max(escala_, b.escala_);
    return orden((digitos_ % kDiez[escala_]) * kDiez[escala - escala_],
                 (b.digitos_ % kDiez[b.escala_]) * kDiez[escala - b.escala_]);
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
    Natural a = absoluto(digitos_);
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

QString Decimal::TextoC(int decimales) const
{
    const Decimal r = Redondeado(std::max(decimales, 0)).conEscala(std::max(decimales, 0));
    if (!r.valido_)
        return {};
    Natural a = absoluto(r.digitos_);
    QString inverso;
    int n = 0;
    do {
        inverso += QChar(u'0' + char16_t(int(a % 10)));
        a /= 10;
        ++n;
        if (n == r.escala_)
            inverso += u'.';
    } while (a != 0 || n < r.escala_);
    if (inverso.endsWith(u'.'))
        inverso += u'0';
    if (r.digitos_ < 0)
        inverso += u'-';
    std::reverse(inverso.begin(), inverso.end());
    return inverso;
}

QString Decimal::TextoC() const
{
    QString texto = TextoC(escala_);
    // Trailing zeros of the decimals, and a point left alone, dropped.
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto;
}

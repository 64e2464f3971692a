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
    return hecho(digitos < 0, absoluto(digitos), escala);
}

Decimal Decimal::hecho(bool negativo, Natural magnitud, int escala)
{
    // Zeros that end the decimals are dropped where the digits or the decimals would not fit: a sum,
    // product or quotient whose digits pass 38 may still be a value held at fewer decimals.
    while (escala > 0 && magnitud % 10 == 0 && (escala > kEscalaMaxima || magnitud >= Natural(kTope))) {
        magnitud /= 10;
        --escala;
    }
    if (escala < 0) {
        if (magnitud != 0 &&
            (-escala >= kPotencias || __builtin_mul_overflow(magnitud, Natural(kDiez[-escala]), &magnitud)))
            return Invalido();
        escala = 0;
    }
    if (escala > kEscalaMaxima || magnitud >= Natural(kTope))
        return Invalido();
    return Decimal(negativo ? -Entero(magnitud) : Entero(magnitud), escala);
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
            // Nor is a first group with a leading zero one of thousands: "0.500" is no 500.
            if (!agrupado && cuerpo[0] == u'0')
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
    // Zeros that end the 15 digits are no decimals of the figure.
    while (digitos % 10 == 0) {
        digitos /= 10;
        --decimales;
    }
    return hecho(negativo ? -digitos : digitos, decimales - exponente);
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

Decimal Decimal::reducido() const
{
    Decimal r = *this;
    while (r.escala_ > 0 && r.digitos_ % 10 == 0) {
        r.digitos_ /= 10;
        --r.escala_;
    }
    return r;
}

Decimal Decimal::sumados(const Decimal& a, const Decimal& b)
{
    // Magnitudes at the common scale in 128 unsigned bits: with both operands reduced, a sum held in 38
    // digits never needs more.
    const int escala = std::max(a.escala_, b.escala_);
    Natural x = absoluto(a.digitos_);
    Natural y = absoluto(b.digitos_);
    if (__builtin_mul_overflow(x, Natural(kDiez[escala - a.escala_]), &x) ||
        __builtin_mul_overflow(y, Natural(kDiez[escala - b.escala_]), &y))
        return Invalido();
    const bool negativoA = a.digitos_ < 0;
    const bool negativoB = b.digitos_ < 0;
    if (negativoA == negativoB) {
        Natural suma = 0;
        if (__builtin_add_overflow(x, y, &suma))
            return Invalido();
        return hecho(negativoA, suma, escala);
    }
    return x >= y ? hecho(negativoA, x - y, escala) : hecho(negativoB, y - x, escala);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    if (!a.valido_ || !b.valido_)
        return Decimal::Invalido();
    // At the scales given when they fit, else at the fewest decimals the operands need.
    const Decimal suma = Decimal::sumados(a, b);
    return suma.valido_ ? suma : Decimal::sumados(a.reducido(), b.reducido());
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    if (!a.valido_ || !b.valido_)
        return Decimal::Invalido();
    Decimal::Entero producto = 0;
    if (multiplicar(a.digitos_, b.digitos_, producto))
        return Decimal::hecho(producto, a.escala_ + b.escala_);
    // The digits' product passes 128 bits: the tens it ends in are the 2s and 5s of both factors, so
    // they are taken out of the factors (as many as there are decimals) before multiplying.
    Decimal::Natural x = absoluto(a.digitos_);
    Decimal::Natural y = absoluto(b.digitos_);
    const int escala = a.escala_ + b.escala_;
    const auto quitar = [](Decimal::Natural& n, unsigned primo, int hasta) {
        int veces = 0;
        while (veces < hasta && n % primo == 0) {
            n /= primo;
            ++veces;
        }
        return veces;
    };
    int dos = quitar(x, 2, escala);
    dos += quitar(y, 2, escala - dos);
    int cincos = quitar(x, 5, escala);
    cincos += quitar(y, 5, escala - cincos);
    const int decenas = std::min(dos, cincos);
    Decimal::Natural p = 0;
    if (__builtin_mul_overflow(x, y, &p))
        return Decimal::Invalido();
    for (; dos > decenas; --dos)
        if (__builtin_mul_overflow(p, Decimal::Natural(2), &p))
            return Decimal::Invalido();
    for (; cincos > decenas; --cincos)
        if (__builtin_mul_overflow(p, Decimal::Natural(5), &p))
            return Decimal::Invalido();
    return Decimal::hecho((a.digitos_ < 0) != (b.digitos_ < 0), p, escala - decenas);
}

Decimal Decimal::Dividido(const Decimal& divisor, int decimales) const
{
    return dividir(divisor, decimales, true);
}

Decimal Decimal::dividir(const Decimal& divisor, int decimales, bool redondear, bool* exacto) const
{
    if (!valido_ || !divisor.valido_ || divisor.digitos_ == 0 || decimales > kEscalaMaxima ||
        decimales < -kEscalaMaxima)
        return Invalido();
    const bool negativo = (digitos_ < 0) != (divisor.digitos_ < 0);
    // q × 10^-decimales = (a / 10^ea) / (b / 10^eb): q = a × 10^(eb + decimales - ea) / b, by long
    // division so that no intermediate product overflows.
    const int exponente = divisor.escala_ + decimales - escala_;
    const Natural num = absoluto(digitos_);
    Natural den = absoluto(divisor.digitos_);
    if (exponente < 0 &&
        (-exponente >= kPotencias || __builtin_mul_overflow(den, Natural(kDiez[-exponente]), &den)))
        return hecho(false, 0, decimales); // a divisor past 128 bits is more than twice any dividend
    Natural q = num / den;
    Natural r = num % den;
    // Digits past the 38 that q holds are the cola: the quotient is held only when they are all 0
    // (rounded down) or all 9 (rounded up), at as many fewer decimals.
    int cola = 0;
    bool ceros = true;
    bool nueves = true;
    int ultima = int(q % 10);
    for (int k = 0; k < exponente; ++k) {
        // The next digit, floor(10r / den), and 10r mod den, without forming 10r.
        int cifra = 0;
        Natural resto = 0;
        for (int veces = 0; veces < 10; ++veces) {
            if (resto >= den - r) {
                resto -= den - r;
                ++cifra;
            } else {
                resto += r;
            }
        }
        r = resto;
        ultima = cifra;
        if (cola == 0 && q < Natural(kTope / 10)) {
            q = q * 10 + Natural(cifra);
        } else {
            ++cola;
            ceros = ceros && cifra == 0;
            nueves = nueves && cifra == 9;
        }
    }
    const bool arriba = redondear && (r > den - r || (r == den - r && ultima % 2 != 0));
    if (exacto)
        *exacto = r == 0 && ceros;
    if (cola == 0) {
        q += arriba ? 1 : 0;
    } else if (nueves && arriba) {
        ++q;
    } else if (!ceros || arriba) {
        return Invalido();
    }
    return hecho(negativo, q, decimales - cola);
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
        const int pedidos = cifrasPedidas - 1 - primera;
        if (pedidos <= kEscalaMaxima)
            return Dividido(divisor, std::max(pedidos, -kEscalaMaxima));
        break;
    }
    // The digits asked for go past the last decimal held (or the quotient is below it, or 0): rounding
    // there would give fewer digits than asked, so only a quotient that ends within it is an answer.
    bool exacto = false;
    const Decimal cortado = dividir(divisor, kEscalaMaxima, false, &exacto);
    return exacto ? cortado : Invalido();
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
    const int escala = std::max(decimales, 0);
    const Decimal r = Redondeado(escala);
    if (!r.valido_)
        return {};
    // Written at its own scale, then zeros up to the decimals asked for, so that no value held is
    // refused for the digits those zeros would add.
    Natural a = absoluto(r.digitos_);
    QString inverso;
    for (int i = r.escala_; i < escala; ++i)
        inverso += u'0';
    int n = 0;
    do {
        inverso += QChar(u'0' + char16_t(int(a % 10)));
        a /= 10;
        ++n;
        if (n == r.escala_)
            inverso += u'.';
    } while (a != 0 || n < r.escala_);
    if (escala > 0 && r.escala_ == 0)
        inverso.insert(escala, u'.');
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

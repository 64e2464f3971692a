#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <optional>

// An exact decimal number: a whole number of units of 10^-Escala(), held in 128 bits. Amounts are whole
// cents, percentages and terms the decimals they were typed as; sums, differences and products are
// exact, a quotient is rounded once to the decimals asked for, and every rounding is half to even and
// named where it happens. An overflow leaves the value invalid, never a wrong number, and an invalid
// operand makes every result invalid. Use:
//
//     const Decimal monto = Decimal::DeCentavos(78725159922651);        // 787.251.599.226,51
//     const Decimal tecnica = monto * Decimal::DeDouble(100) / 100;     // exact: scales add up
//     const Decimal libre = (tecnica * 12).Dividido(8, 2);              // 1.180.877.398.839,76
//     const std::optional<qint64> centavos = libre.Centavos();
class Decimal
{
public:
    __extension__ using Entero = __int128;

    // The most decimals a value keeps: a figure read or stored with more is rounded to them.
    static constexpr int kEscalaMaxima = 20;

    constexpr Decimal() = default;
    constexpr Decimal(qint64 entero) : digitos_(entero) {} // NOLINT: a whole number is a decimal

    static Decimal DeCentavos(qint64 centavos) { return Decimal(centavos, 2); }
    static Decimal Invalido();

    // A number as typed with the regional marks ("-1.234,567", ",5", "1,5e3"): the dots between
    // thousands dropped, the comma as the decimal point, exactly; nothing for a text that is no number.
    static std::optional<Decimal> Leer(QStringView texto);

    // The decimal a stored figure stands for: its 15 significant digits when they read back as the same
    // double (every figure typed or written by the program), else the shortest decimal that does;
    // invalid when the value is not finite.
    static Decimal DeDouble(double valor);

    bool Valido() const { return valido_; }
    int Escala() const { return escala_; }
    int Signo() const { return digitos_ < 0 ? -1 : digitos_ > 0 ? 1 : 0; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    // The quotient rounded half to even to the given decimals; invalid for a zero divisor.
    Decimal Dividido(const Decimal& divisor, int decimales) const;
    // The quotient rounded half to even to the given significant digits.
    Decimal DivididoCifras(const Decimal& divisor, int cifras) const;

    // Rounded half to even to the given decimals, or to the given significant digits.
    Decimal Redondeado(int decimales) const;
    Decimal RedondeadoCifras(int cifras) const;

    // Exact comparison (an invalid value compares as nothing: -2 from Comparar, false from the rest).
    int Comparar(const Decimal& b) const;
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Comparar(b) == 0; }
    friend bool operator<(const Decimal& a, const Decimal& b) { return a.Comparar(b) == -1; }
    friend bool operator>(const Decimal& a, const Decimal& b) { return a.Comparar(b) == 1; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return b > a || a == b; }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return a > b || a == b; }

    // The value rounded half to even to cents, or to units, when 64 bits hold it; nothing otherwise.
    std::optional<qint64> Centavos() const;
    std::optional<qint64> Unidades() const;

    // The double nearest to the value (NaN when invalid): what a REAL column stores.
    double ADouble() const;

    // Its digits with a "." point and only the decimals it has ("-1234.5", "0"); "" when invalid.
    QString TextoC() const;

private:
    constexpr Decimal(Entero digitos, int escala) : digitos_(digitos), escala_(escala) {}
    // The same value with more decimals; invalid when the digits overflow.
    Decimal conEscala(int escala) const;
    // The value rounded to the given decimals, as a whole number of units of 10^-decimales.
    std::optional<qint64> enUnidadesDe(int decimales) const;

    Entero digitos_ = 0;
    int escala_ = 0;
    bool valido_ = true;
};

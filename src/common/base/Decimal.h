#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <concepts>
#include <optional>

// An exact decimal number: a whole number of units of 10^-Escala(), below 10^38 in magnitude, held in
// 128 bits. A figure enters the program once as a Decimal (typed text through Leer, a stored double
// through DeDouble) and travels as one; it becomes a double only when its column is written (ADouble).
// Amounts are whole cents, percentages and terms the decimals they were typed as; sums, differences and
// products are exact, a quotient is rounded once to the decimals (or significant digits) asked for, and
// every rounding is half to even and named where it happens. What 128 bits cannot hold exactly is
// invalid, never a wrong number, and an invalid operand makes every result invalid. A double never turns
// into a Decimal by itself: `monto * 33.33` does not compile. Use:
//
//     const Decimal monto = Decimal::DeCentavos(78725159922651);        // 787.251.599.226,51
//     const Decimal tecnica = monto * *Decimal::Leer(u"33,33") / 100;   // exact: scales add up
//     const Decimal libre = (tecnica * 12).Dividido(8, 2);              // rounded once, to the cent
//     const std::optional<qint64> centavos = libre.Centavos();
class Decimal
{
public:
    __extension__ using Entero = __int128;

    // Digits a value holds: its magnitude is below 10^kCifrasMaximas, and so are its decimals.
    static constexpr int kCifrasMaximas = 38;
    static constexpr int kEscalaMaxima = kCifrasMaximas;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T entero) : digitos_(entero) // NOLINT: a whole number is a decimal
    {
    }
    template <std::floating_point T>
    Decimal(T) = delete; // a stored double goes through DeDouble, a typed figure through Leer

    static constexpr Decimal DeCentavos(qint64 centavos) { return Decimal(Entero(centavos), 2); }
    static Decimal Invalido();
    // The largest value held: 10^38 - 1.
    static constexpr Decimal Maximo()
    {
        return Decimal(Entero(10000000000000000000ULL) * Entero(10000000000000000000ULL) - 1, 0);
    }
    static constexpr Decimal Minimo() { return Decimal(-Maximo().digitos_, 0); }

    // A number as typed with the regional formats: an optional leading minus, digits with dots between
    // groups of three after a first group that does not start with 0 ("1.234.567"; "0.500" is no
    // number), and a decimal comma with the decimals ("-1.234,567", ",5", "12,");
    // blanks around. Nothing for a text that is not such a number ("+5", "1e3", "1.2.3", "1,2,3", "nan");
    // invalid for one that 38 digits cannot hold exactly.
    static std::optional<Decimal> Leer(QStringView texto);

    // The decimal a stored figure stands for: its 15 significant digits when they read back as the same
    // double (every figure typed or written by the program), else the shortest decimal that does;
    // invalid when the value is not finite or not held exactly.
    static Decimal DeDouble(double valor);

    bool Valido() const { return valido_; }
    int Escala() const { return escala_; }
    int Signo() const { return digitos_ < 0 ? -1 : digitos_ > 0 ? 1 : 0; }
    // The value has no fraction.
    bool EsEntero() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }

    // The quotient rounded half to even to the given decimals (0 to 38); invalid for a zero divisor.
    Decimal Dividido(const Decimal& divisor, int decimales) const;
    // The quotient rounded half to even to the given significant digits; when those digits reach past
    // the 38 decimals a value holds, the exact quotient if it has no digit there, else invalid.
    Decimal DivididoCifras(const Decimal& divisor, int cifras) const;

    // Rounded half to even to the given decimals (a negative count rounds to tens, hundreds...), or to
    // the given significant digits, whole digits included.
    Decimal Redondeado(int decimales) const;
    Decimal RedondeadoCifras(int cifras) const;
    // The largest whole number not above the value (the whole days of 912,5: 912; of -0,5: -1).
    Decimal Piso() const;

    // Exact comparison of any two valid values (an invalid value compares as nothing: -2 from Comparar,
    // false from the operators).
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
    // Its digits rounded half to even to the given decimals, all of them written ("1234.50").
    QString TextoC(int decimales) const;

private:
    __extension__ using Natural = unsigned __int128;

    constexpr Decimal(Entero digitos, int escala) : digitos_(digitos), escala_(escala) {}
    // The value of digitos × 10^-escala, or invalid when it is not held.
    static Decimal hecho(Entero digitos, int escala);
    static Decimal hecho(bool negativo, Natural magnitud, int escala);
    // The exact sum at the larger of the two scales.
    static Decimal sumados(const Decimal& a, const Decimal& b);
    // The same value without the zeros that end its decimals.
    Decimal reducido() const;
    // The same value with more decimals; invalid when the digits overflow.
    Decimal conEscala(int escala) const;
    // The quotient to the given decimals, rounded half to even or cut; exacto, when given, tells whether
    // nothing was rounded or cut.
    Decimal dividir(const Decimal& divisor, int decimales, bool redondear, bool* exacto = nullptr) const;
    // The value rounded to the given decimals, as a whole number of units of 10^-decimales.
    std::optional<qint64> enUnidadesDe(int decimales) const;

    Entero digitos_ = 0;
    int escala_ = 0;
    bool valido_ = true;
};

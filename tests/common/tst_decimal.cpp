/*
 * Checks exact decimal arithmetic of up to 38 digits and 38 decimals: reading typed text,
 * operations, comparison, conversion from double, cents in 64 bits and a sum run inside SQLite. In
 * the table-driven checks a _data method builds the rows and its partner compares plain text,
 * where "inválido" stands for a value that cannot be held. Quotients to significant digits are
 * also compared, on random operands, with a separate long division over 128-bit integers. That
 * reference does not use Decimal's division, so an error there shows up as a difference in the
 * text.
 */
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/base/SumaDecimal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <cmath>
#include <limits>
#include <random>

Q_DECLARE_METATYPE(Decimal)

using namespace Qt::StringLiterals;

namespace {

// The value's plain text, or "inválido".
QString texto(const Decimal& d)
{
    return d.Valido() ? d.TextoC() : u"inválido"_s;
}

// Text that is no number and a number too long to hold both end up invalid here. A mistyped
// literal in a row that expects "inválido" would therefore pass unnoticed.
Decimal decimal(const QString& t)
{
    return Decimal::Leer(t).value_or(Decimal::Invalido());
}

} // namespace

class TstDecimal : public QObject
{
    Q_OBJECT

private slots:
    void leer_data();
    void leer();
    void esEntero_data();
    void esEntero();
    void operaciones_data();
    void operaciones();
    void divididoCifrasComoDivisionLarga();
    void comparar();
    void desdeDouble_data();
    void desdeDouble();
    void fueraDeAlcanceEsError();
    void sumaDecimalEnLaBase();
};

void TstDecimal::leer_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("exacto"); // empty: no number
    QTest::newRow("importe con miles") << u"-1.234.567,89"_s << u"-1234567.89"_s;
    QTest::newRow("tres decimales") << u"1.234.567.890.123,427"_s << u"1234567890123.427"_s;
    QTest::newRow("diecisiete cifras") << u"19999999999999,97"_s << u"19999999999999.97"_s;
    QTest::newRow("coma inicial") << u",5"_s << u"0.5"_s;
    QTest::newRow("coma final") << u"12,"_s << u"12"_s;
    QTest::newRow("blancos alrededor") << u"  -7,50 "_s << u"-7.5"_s;
    QTest::newRow("ceros a la izquierda") << u"000,0100"_s << u"0.01"_s;
    QTest::newRow("miles de a tres") << u"12.345.678"_s << u"12345678"_s;
    QTest::newRow("treinta y ocho cifras")
        << u"12345678901234567890123456789012345678"_s << u"12345678901234567890123456789012345678"_s;
    QTest::newRow("veintiún decimales") << u"0,134999999999999999995"_s << u"0.134999999999999999995"_s;
    // Zeros at either end add nothing to the value, so they do not count against the digit and
    // decimal limits.
    QTest::newRow("ceros que no cuentan") << u"0001,5000000000000000000000000000000000000000"_s << u"1.5"_s;
    QTest::newRow("signo más") << u"+5"_s << QString();
    QTest::newRow("exponente") << u"1,5e3"_s << QString();
    QTest::newRow("exponente diminuto") << u"1e-400"_s << QString();
    QTest::newRow("puntos sueltos") << u"1.2.3"_s << QString();
    QTest::newRow("grupo corto") << u"1.2345"_s << QString();
    // The dot is only a thousands mark. Taken as one here it would turn 0.500 into 500, so a first
    // group that starts with zero is refused, while 10.500 below is read as 10500.
    QTest::newRow("cero antes del punto de miles") << u"0.500"_s << QString();
    QTest::newRow("cero negativo antes del punto") << u"-0.123"_s << QString();
    QTest::newRow("ceros antes del punto de miles") << u"00.123.456"_s << QString();
    QTest::newRow("cero a la izquierda de un grupo") << u"01.234"_s << QString();
    QTest::newRow("miles tras un primer grupo sin cero") << u"10.500"_s << u"10500"_s;
    QTest::newRow("punto en los decimales") << u"1,234.5"_s << QString();
    QTest::newRow("vacío") << QString() << QString();
    QTest::newRow("solo signo") << u"-"_s << QString();
    QTest::newRow("dos comas") << u"1,2,3"_s << QString();
    QTest::newRow("letras") << u"abc"_s << QString();
    QTest::newRow("nan") << u"nan"_s << QString();
    QTest::newRow("inf") << u"inf"_s << QString();
    QTest::newRow("exponente sin cifras") << u"1e"_s << QString();
    // This is a well-formed number, so Leer does return a value, but an invalid one. The rows with
    // an empty expectation return no value at all.
    QTest::newRow("treinta y nueve cifras") << u"123456789012345678901234567890123456789"_s << u"inválido"_s;
    QTest::newRow("más decimales de los que caben")
        << u"0,000000000000000000000000000000000000001"_s << u"inválido"_s;
}

// A typed figure is read digit by digit, exactly, and what is no number is refused.
void TstDecimal::leer()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, exacto);
    const auto d = Decimal::Leer(tecleado);
    // Having a value only says that the text was a number; whether it could be held is seen in the
    // text compared next.
    QCOMPARE(d.has_value(), !exacto.isEmpty());
    if (d)
        QCOMPARE(texto(*d), exacto);
    // The one reader of boxes, cells and files takes exactly the numbers held.
    QCOMPARE(Formato::LeerCifra(tecleado).has_value(), !exacto.isEmpty() && exacto != u"inválido"_s);
}

void TstDecimal::esEntero_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("entero");
    QTest::newRow("3") << u"3"_s << true;
    QTest::newRow("0") << u"0"_s << true;
    QTest::newRow("-4") << u"-4"_s << true;
    QTest::newRow("ceros decimales") << u"5,000"_s << true;
    QTest::newRow("3,5") << u"3,5"_s << false;
    QTest::newRow("-2,5") << u"-2,5"_s << false;
    // A double would round 1 + 10^-20 to 1 and call it whole, so this row needs the decimal digits
    // themselves to be examined.
    QTest::newRow("una cifra en la 20.ª decimal") << u"1,00000000000000000001"_s << false;
}

void TstDecimal::esEntero()
{
    QFETCH(QString, numero);
    QFETCH(bool, entero);
    QCOMPARE(decimal(numero).EsEntero(), entero);
}

// The operations run while the rows are built, so a breakpoint for a failing row belongs here;
// operaciones only compares the finished text.
void TstDecimal::operaciones_data()
{
    QTest::addColumn<Decimal>("resultado");
    QTest::addColumn<QString>("exacto");
    QTest::newRow("0,1 + 0,2 - 0,3") << decimal(u"0,1"_s) + decimal(u"0,2"_s) - decimal(u"0,3"_s) << u"0"_s;
    QTest::newRow("12 + 0,1 + 0,2") << Decimal(12) + decimal(u"0,1"_s) + decimal(u"0,2"_s) << u"12.3"_s;
    // 97246728801.59 · 70 · 0.01 is 68072710161.113: the third decimal stays, because a product is
    // not cut to cents.
    QTest::newRow("producto exacto") << Decimal::DeCentavos(9724672880159) * Decimal(70) *
                                            Decimal::DeCentavos(1)
                                     << u"68072710161.113"_s;
    // The dropped digit is exactly a 5 and the 6 before it is even, so .765 becomes .76.
    QTest::newRow("cociente a par arriba")
        << decimal(u"1180877398839,765"_s).Redondeado(2) << u"1180877398839.76"_s;
    // 1 ÷ 8 is 0.125, a tie that stays at the even 2; 3 ÷ 8 below is 0.375, a tie that moves from
    // the odd 7 to 8.
    QTest::newRow("cociente a par abajo") << Decimal(1).Dividido(8, 2) << u"0.12"_s;
    QTest::newRow("cociente que sube") << Decimal(3).Dividido(8, 2) << u"0.38"_s;
    // -5.50 is a tie between -5 and -6 and goes to the even -6; -5.51 below is past the tie and
    // gives -6 whatever the parity.
    QTest::newRow("negativo a par") << Decimal::DeCentavos(-550).Redondeado(0) << u"-6"_s;
    QTest::newRow("negativo sobre la media") << Decimal::DeCentavos(-551).Redondeado(0) << u"-6"_s;
    QTest::newRow("divisor negativo") << Decimal(1).Dividido(-3, 4) << u"-0.3333"_s;
    // The quotient 142857142857.142857… has twelve digits before the point, so fifteen significant
    // digits leave three decimals.
    QTest::newRow("quince cifras") << Decimal(1000000000000).DivididoCifras(7, 15) << u"142857142857.143"_s;
    QTest::newRow("quince cifras redondeadas")
        << decimal(u"1234567890123,455"_s).RedondeadoCifras(15) << u"1234567890123.46"_s;
    // 787251599226.51 · 12 ÷ 8 is exactly 1180877398839.765. Thirteen whole digits leave two
    // decimals, and the tie goes to the even 6.
    QTest::newRow("quince cifras de un cociente")
        << (Decimal::DeCentavos(78725159922651) * 12).DivididoCifras(8, 15) << u"1180877398839.76"_s;
    QTest::newRow("quince cifras bajo la unidad")
        << Decimal(1).DivididoCifras(3, 15) << u"0.333333333333333"_s;
    QTest::newRow("entre cero") << Decimal(1).Dividido(0, 2) << u"inválido"_s;
    QTest::newRow("producto que no cabe")
        << decimal(u"100000000000000000000"_s) * decimal(u"100000000000000000000"_s) << u"inválido"_s;
    // Rounding in two steps would first reach 0.135 and then 0.14. Rounding once sees that the
    // value is below the tie and gives 0.13.
    QTest::newRow("veintiún decimales a centavos, una vez")
        << decimal(u"0,134999999999999999995"_s).Redondeado(2) << u"0.13"_s;
    QTest::newRow("cociente cuya primera cifra sube")
        << (Decimal::DeCentavos(999999999999973) * 12).DivididoCifras(12, 15) << u"9999999999999.73"_s;
    // 275390.28 ÷ 28200 is 9.765612765957446…, and its fifteenth digit rises from 4 to 5.
    QTest::newRow("quince cifras de una capacidad")
        << (decimal(u"695,43"_s) * decimal(u"33"_s) * 12).DivididoCifras(Decimal(100) * 282, 15)
        << u"9.76561276595745"_s;
    // With sixteen whole digits the fifteenth is the tens digit, so 56.7 at the end becomes 60 and
    // a zero fills the units.
    QTest::newRow("quince cifras de un entero")
        << decimal(u"1234567890123456,7"_s).RedondeadoCifras(15) << u"1234567890123460"_s;
    // A negative count rounds to the left of the point: 125 is 12.5 tens, a tie that goes to 12
    // tens, while the 13.5 tens of 135 go to 14.
    QTest::newRow("a decenas, a par") << Decimal(125).Redondeado(-1) << u"120"_s;
    QTest::newRow("a decenas, arriba") << Decimal(135).Redondeado(-1) << u"140"_s;
    QTest::newRow("más allá del máximo") << Decimal::Maximo() + 1 << u"inválido"_s;
    QTest::newRow("más allá del mínimo") << Decimal::Minimo() - 1 << u"inválido"_s;
    // The lowest value is minus the highest, so negating it fits, unlike the minimum of a
    // two's-complement integer.
    QTest::newRow("negado del mínimo") << -Decimal::Minimo() << u"99999999999999999999999999999999999999"_s;
    // Near the top: exact or invalid, never a wrapped number, whatever the intermediate digits need.
    QTest::newRow("cociente de 35·10^36 a centavos")
        << decimal(u"35000000000000000000000000000000000000"_s).Dividido(1, 2)
        << u"35000000000000000000000000000000000000"_s;
    QTest::newRow("cociente de 35·10^36 a quince cifras")
        << decimal(u"35000000000000000000000000000000000000"_s).DivididoCifras(1, 15)
        << u"35000000000000000000000000000000000000"_s;
    QTest::newRow("cociente sobre el máximo")
        << Decimal::Maximo().Dividido(decimal(u"0,5"_s), 2) << u"inválido"_s;
    // The whole part takes 37 digits and the first decimal the 38th. The second decimal asked for
    // is zero, so it needs no room.
    QTest::newRow("cociente de 38 cifras con decimales")
        << Decimal::Maximo().Dividido(10, 2) << u"9999999999999999999999999999999999999.9"_s;
    // The count of decimals is an upper limit: 2.5 ends early and fits, while 10 ÷ 3 below would
    // need one whole digit and 38 decimals, 39 digits in all, and is not shortened to fit.
    QTest::newRow("cociente exacto pedido a 38 decimales") << Decimal(10).Dividido(4, 38) << u"2.5"_s;
    QTest::newRow("cociente de 39 cifras") << Decimal(10).Dividido(3, 38) << u"inválido"_s;
    // The quotient is about 10^-76. To a fixed 38 decimals that properly rounds to 0, a valid
    // result; DivididoCifras treats such small quotients differently.
    QTest::newRow("cociente por un divisor de 76 cifras")
        << decimal(u"0,00000000000000000000000000000000000001"_s)
               .Dividido(decimal(u"99999999999999999999999999999999999999"_s), 38)
        << u"0"_s;
    QTest::newRow("1 - 10^-38") << Decimal(1) - decimal(u"0,00000000000000000000000000000000000001"_s)
                                << u"0.99999999999999999999999999999999999999"_s;
    // Held with one decimal, this sum would need 39 digits. It fits because that decimal is zero
    // and can be dropped.
    QTest::newRow("9…9,5 + 0,5") << decimal(u"9999999999999999999999999999999999999,5"_s) + decimal(u"0,5"_s)
                                 << u"10000000000000000000000000000000000000"_s;
    // With one decimal the sum is about 1.8·10^38 units, more than 2^127, which is about
    // 1.7·10^38. A signed 128-bit intermediate would wrap before the zero decimal could be
    // dropped.
    QTest::newRow("suma de 38 cifras sobre 2^127")
        << decimal(u"9000000000000000000000000000000000000,1"_s) +
               decimal(u"9000000000000000000000000000000000000,9"_s)
        << u"18000000000000000000000000000000000001"_s;
    QTest::newRow("suma que necesita 39 cifras") << Decimal::Maximo() + decimal(u"0,1"_s) << u"inválido"_s;
    // As doubles, 0.1 · 0.2 already gives 0.020000000000000004; taken as the decimals they were
    // written as, the three give 0.006 exactly.
    QTest::newRow("tres valores guardados")
        << Decimal::DeDouble(0.1) * Decimal::DeDouble(0.2) * Decimal::DeDouble(0.3) << u"0.006"_s;
    // Multiplied as cents this is 5·10^18 · 2·10^18 · 100 = 10^39 with six decimals, too many
    // digits until the zeros are dropped; the value itself is only 10^33.
    QTest::newRow("producto con ceros de sobra")
        << Decimal::DeCentavos(5000000000000000000) * Decimal::DeCentavos(2000000000000000000) *
               Decimal::DeCentavos(100)
        << u"1000000000000000000000000000000000"_s;
    // 5^54 · 2^54 is 10^54, 55 digits before the 38 decimals are taken off and 10^16 is left, so
    // the intermediate product needs more than 128 bits.
    QTest::newRow("5^54 por 2^54, a 38 decimales")
        << decimal(u"0,55511151231257827021181583404541015625"_s) * decimal(u"18014398509481984"_s)
        << u"10000000000000000"_s;
    QTest::newRow("inválido contagia") << Decimal::Invalido() + Decimal(1) << u"inválido"_s;
    // Significant digits that reach past the 38th decimal: the exact quotient, or invalid.
    const Decimal cuatro35 = decimal(u"401000000000000000000000000000000000"_s);
    // The quotient is 2.4937…·10^-36. Three digits end exactly at the 38th decimal and give 249
    // there; the five digits asked for below would end at the 40th.
    QTest::newRow("1 ÷ 4,01·10^35 a tres cifras")
        << Decimal(1).DivididoCifras(cuatro35, 3) << u"0.00000000000000000000000000000000000249"_s;
    QTest::newRow("1 ÷ 4,01·10^35 a cinco cifras") << Decimal(1).DivididoCifras(cuatro35, 5) << u"inválido"_s;
    QTest::newRow("-1 ÷ 4,01·10^35 a cinco cifras")
        << Decimal(-1).DivididoCifras(cuatro35, 5) << u"inválido"_s;
    // Fifteen digits would reach far past the 38th decimal, but 3·10^-37 ends at the 37th and the
    // rest are zeros, so nothing is lost.
    QTest::newRow("cociente exacto antes del último decimal")
        << decimal(u"3"_s).DivididoCifras(decimal(u"10000000000000000000000000000000000000"_s), 15)
        << u"0.0000000000000000000000000000000000003"_s;
    // The only digit asked for lies at the 40th decimal. The result is invalid and not 0, since 0
    // would not have the significant digit requested.
    QTest::newRow("cociente bajo el último decimal")
        << decimal(u"0,001"_s).DivididoCifras(decimal(u"10000000000000000000000000000000000000"_s), 1)
        << u"inválido"_s;
    // Zero has no first significant digit to count from, so it has to give 0 whatever the divisor.
    QTest::newRow("cero entre un divisor grande") << Decimal(0).DivididoCifras(cuatro35, 5) << u"0"_s;
}

// Sums, differences and products are exact; a quotient or a rounding is half to even, once.
void TstDecimal::operaciones()
{
    QFETCH(Decimal, resultado);
    QFETCH(QString, exacto);
    QCOMPARE(texto(resultado), exacto);
}

namespace {

// The __extension__ mark keeps pedantic builds from warning about the non-standard 128-bit type,
// which holds values up to about 3.4·10^38.
__extension__ using Natural = unsigned __int128;

QString cifrasDe(Natural n)
{
    QString t;
    // The body runs once even for zero, which gives "0" and not an empty text.
    do {
        t.prepend(QChar(u'0' + int(n % 10)));
        n /= 10;
    } while (n != 0);
    return t;
}

// n · 10^exponente as TextoC writes it: only the decimals it has.
QString textoPlano(Natural n, int exponente)
{
    // Only zeros after the point go: 2500 with exponent -3 becomes 25 with exponent -1, written
    // 2.5, while the zeros of a whole number are kept.
    while (n != 0 && exponente < 0 && n % 10 == 0) {
        n /= 10;
        ++exponente;
    }
    if (n == 0)
        return u"0"_s;
    QString t = cifrasDe(n);
    if (exponente >= 0)
        return t + QString(exponente, u'0');
    // Zeros are put in front until one digit stands before the point: 249 with exponent -38 gets
    // 36 of them, and the point then goes after the first.
    if (t.size() <= -exponente)
        t.prepend(QString(-exponente - t.size() + 1, u'0'));
    return t.insert(t.size() + exponente, u'.');
}

// a · 10^-escala as typed.
Decimal leido(Natural a, int escala)
{
    QString t = cifrasDe(a);
    if (escala > 0) {
        // The same padding as in textoPlano, with the comma that Leer expects: 5 at scale 3
        // becomes 0005 and then 0,005.
        if (t.size() <= escala)
            t.prepend(QString(escala - t.size() + 1, u'0'));
        t.insert(t.size() - escala, u',');
    }
    return decimal(t);
}

// (a · 10^-ea) ÷ (b · 10^-eb), a and b positive and below 10^36, eb ≤ ea, to n significant digits half to
// even, by long division digit after digit: the text TextoC gives, or "inválido" when the last digit asked
// for lies past the 38th decimal and the quotient does not end before it.
QString cocienteLargo(Natural a, int ea, Natural b, int eb, int n)
{
    const int desplazamiento = eb - ea; // the quotient a ÷ b moved by this many places
    // A quotient digit with its power of ten: lugar 0 is the units and -1 the first decimal.
    // Keeping the place with the digit lets the scales be handled by a shift alone.
    struct Cifra
    {
        int digito;
        int lugar;
    };
    QList<Cifra> cifras;
    const QString entero = cifrasDe(a / b);
    for (qsizetype i = 0; i < entero.size(); ++i)
        cifras.append({entero.at(i).unicode() - u'0', int(entero.size() - 1 - i) + desplazamiento});
    Natural resto = a % b;
    // With operands below 10^36 and scales up to 38, the first nonzero digit lies no lower than
    // place -74. The 30 digits asked for at most then end by -103, so stopping at -120 leaves
    // digits over for rounding.
    for (int lugar = -1 + desplazamiento; lugar >= -120; --lugar) {
        // The remainder is below b, hence below 10^36, so ten times it fits in 128 bits. Larger
        // operands would break this.
        resto *= 10;
        cifras.append({int(resto / b), lugar});
        resto %= b;
    }
    qsizetype primera = 0;
    while (cifras.at(primera).digito == 0)
        ++primera;
    // A first digit at place -36 with n = 3 ends at -38, which can still be held; with n = 5 it
    // would end at -40, and the limit below stops at -38.
    const int ultimoLugar = cifras.at(primera).lugar - (n - 1);
    const int tope = std::max(ultimoLugar, -Decimal::kEscalaMaxima);
    Natural guardado = 0;
    qsizetype i = primera;
    // If even the first nonzero digit lies below the limit, nothing is collected: guardado stays 0
    // and that digit becomes siguiente, which leads to "inválido".
    for (; i < cifras.size() && cifras.at(i).lugar >= tope; ++i)
        guardado = guardado * 10 + Natural(cifras.at(i).digito);
    // Anything nonzero after the next digit, the final remainder included, tells a true tie from a
    // value just above it.
    bool restoNoNulo = resto != 0;
    for (qsizetype j = i + 1; j < cifras.size(); ++j)
        restoNoNulo = restoNoNulo || cifras.at(j).digito != 0;
    const int siguiente = cifras.at(i).digito;
    if (ultimoLugar < tope)
        return siguiente == 0 && !restoNoNulo ? textoPlano(guardado, tope) : u"inválido"_s;
    // A carry needs no special case: 999 becomes 1000 at the same last place, which is still the
    // right value.
    if (siguiente > 5 || (siguiente == 5 && (restoNoNulo || guardado % 2 != 0)))
        ++guardado;
    return textoPlano(guardado, ultimoLugar);
}

} // namespace

// A quotient to significant digits agrees with long division for any dividend, divisor and scale, those
// whose digits fall past the 38th decimal included.
void TstDecimal::divididoCifrasComoDivisionLarga()
{
    // The fixed seed repeats the same cases on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937_64 azar(79);
    const auto hasta36Cifras = [&azar] {
        std::uniform_int_distribution<int> largo(1, 36);
        std::uniform_int_distribution<int> digito(0, 9);
        // The first digit is 1 to 9, which makes the number positive, as cocienteLargo needs, and
        // gives it the full length drawn.
        Natural n = 1 + std::uniform_int_distribution<int>(0, 8)(azar);
        for (int k = largo(azar); k > 1; --k)
            n = n * 10 + Natural(digito(azar));
        return n;
    };
    std::uniform_int_distribution<int> escalas(0, Decimal::kEscalaMaxima);
    std::uniform_int_distribution<int> pedidas(1, 30);
    int pasados = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const Natural a = hasta36Cifras();
        const Natural b = hasta36Cifras();
        const int ea = escalas(azar);
        // The divisor's scale is drawn no larger than the dividend's, as cocienteLargo requires.
        const int eb = std::uniform_int_distribution<int>(0, ea)(azar);
        const int n = pedidas(azar);
        const QString esperado = cocienteLargo(a, ea, b, eb, n);
        const Decimal cociente = leido(a, ea).DivididoCifras(leido(b, eb), n);
        if (texto(cociente) != esperado)
            QFAIL(qPrintable(
                u"%1 ÷ %2 a %3 cifras: %4, no %5"_s.arg(leido(a, ea).TextoC(), leido(b, eb).TextoC())
                    .arg(n)
                    .arg(texto(cociente), esperado)));
        pasados += esperado == u"inválido"_s ? 1 : 0;
    }
    QVERIFY(pasados > 100); // the cases past the 38th decimal were reached
}

// Any two values compare, however far apart their scales.
void TstDecimal::comparar()
{
    // Written with the same number of decimals as the small value, this one would need more than
    // 38 digits, so Comparar cannot depend on a common scale that fits.
    const Decimal grande = decimal(u"1000000000000000000000000000000"_s);
    const Decimal chico = decimal(u"0,000000001"_s);
    QCOMPARE(grande.Comparar(chico), 1);
    QCOMPARE(chico.Comparar(grande), -1);
    QCOMPARE((-grande).Comparar(chico), -1);
    QCOMPARE(decimal(u"2,50"_s).Comparar(decimal(u"2,5"_s)), 0);
    QCOMPARE(Decimal::Minimo().Comparar(Decimal::Maximo()), -1);
    // An invalid operand gives -2, apart from -1, 0 and 1. A caller that only tests for a negative
    // result would take it for "less than".
    QCOMPARE(Decimal::Invalido().Comparar(Decimal(0)), -2);
}

void TstDecimal::desdeDouble_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("exacto");
    QTest::newRow("tecleado") << 0.1 << u"0.1"_s;
    QTest::newRow("importe mayor") << 9999999999999.99 << u"9999999999999.99"_s;
    QTest::newRow("diecisiete cifras") << 19999999999999.97 << u"19999999999999.97"_s;
    // The double sum is not 0.3, and DeDouble keeps the difference: it takes the 17-digit decimal
    // that reads back as this very double.
    QTest::newRow("ruido binario") << 0.1 + 0.2 << u"0.30000000000000004"_s;
    QTest::newRow("no finito") << std::numeric_limits<double>::infinity() << u"inválido"_s;
}

// A stored figure stands for the decimal it was written as.
void TstDecimal::desdeDouble()
{
    QFETCH(double, valor);
    QFETCH(QString, exacto);
    const Decimal d = Decimal::DeDouble(valor);
    QCOMPARE(texto(d), exacto);
    if (d.Valido())
        QCOMPARE(d.ADouble(), valor);
}

// A figure past what 64 bits of cents hold, or not finite, is an error, never 0; a total never wraps.
void TstDecimal::fueraDeAlcanceEsError()
{
    // Gives the message of the ErrorBaseDatos thrown, or an empty text if nothing was thrown. Any
    // other exception escapes and fails the test.
    const auto error = [](auto&& f) {
        try {
            f();
        } catch (const ErrorBaseDatos& e) {
            return e.Mensaje();
        }
        return QString();
    };
    QVERIFY(error([] {
                Centavos::De(Decimal::DeDouble(std::numeric_limits<double>::infinity()));
            }).startsWith(u"La cifra "_s));
    QVERIFY(!error([] { Centavos::De(Decimal::DeDouble(1e300)); }).isEmpty());
    QVERIFY(!error([] { Centavos::Sumar(std::numeric_limits<qint64>::max(), 1); }).isEmpty());
    QCOMPARE(Centavos::De(Decimal::DeDouble(-9999999999999.99)), -999999999999999);
    QCOMPARE(Decimal::DeCentavos(std::numeric_limits<qint64>::max()).Centavos(),
             std::numeric_limits<qint64>::max());
    // The Decimal itself holds this sum, one cent past the 64-bit range. Its Centavos() answers
    // with no value, whereas Centavos::De reports its failures by throwing.
    QCOMPARE((Decimal::DeCentavos(std::numeric_limits<qint64>::max()) + Decimal::DeCentavos(1)).Centavos(),
             std::nullopt);
}

// The database adds shares and terms as the decimals they are, in any order; over no figure, Null.
void TstDecimal::sumaDecimalEnLaBase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"suma"_s);
    db.setDatabaseName(u":memory:"_s);
    QVERIFY(db.open());
    // SQLite functions belong to one open connection, so the registration comes after open and
    // before the first query that uses SUMADECIMAL.
    QVERIFY(SumaDecimal::RegistrarFuncion(db));
    {
        // The query lives in its own block so that it is destroyed before the connection is
        // removed; Qt warns about a connection removed while still in use.
        QSqlQuery q(db);
        QVERIFY(q.exec(u"CREATE TABLE T (G INTEGER, X REAL)"_s));
        const QList<std::pair<int, double>> filas{{1, 35.8}, {1, 16.4}, {1, 47.8}, {2, 0.1},
                                                  {2, 0.2},  {2, -0.3}, {3, 7},    {4, 1e300}};
        for (const auto& [g, x] : filas) {
            q.prepare(u"INSERT INTO T VALUES (?, ?)"_s);
            q.addBindValue(g);
            q.addBindValue(x);
            QVERIFY(q.exec());
        }
        const auto suma = [&q](int g) {
            // An aggregate without GROUP BY returns one row even when no record matches, so group
            // 5 yields a Null and not the "error" kept for a failed query.
            q.prepare(u"SELECT SUMADECIMAL(X) FROM T WHERE G = ?"_s);
            q.addBindValue(g);
            return q.exec() && q.next() ? q.value(0) : QVariant(u"error"_s);
        };
        QCOMPARE(suma(1).toDouble(), 100.0);
        // Added as doubles, 0.1 + 0.2 - 0.3 leaves about 5.55·10^-17, so only a decimal sum gives
        // 0 here.
        QCOMPARE(suma(2).toDouble(), 0.0);
        QCOMPARE(suma(3).toDouble(), 7.0);
        QVERIFY(suma(5).isNull());
        QCOMPARE(suma(4), QVariant(u"error"_s)); // past 128 bits: an error, not a wrong sum
    }
    // This handle also counts as a user of the connection, so it is let go before removeDatabase.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"suma"_s);
}

QTEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"

/*
 * Checks how figures and dates become regional text, with a dot for thousands and a comma for
 * decimals, and how such text is read back. Most slots run once per row of a table built by their
 * _data partner, and compare exact strings rather than nearly equal numbers. Figures enter either
 * as typed text or as a double turned into a Decimal, and rounding happens on that Decimal, with
 * exact halves going to the even digit. One slot goes through ModeloConsulta instead, to check the
 * text a grid shows. The slots share no state, so their order does not matter.
 */
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/ModeloConsulta.h"

#include <QTest>
#include <cmath>
#include <limits>

// Lets a Rango travel in a test table column, since QTest stores cell values by their meta type.
// The macro has to stand at global scope.
Q_DECLARE_METATYPE(Formato::Rango)

using namespace Qt::StringLiterals;

// QTest runs the private slots as tests and calls a slot ending in _data first, to build the rows
// for its namesake. The names and types given to addColumn must match those in QFETCH, and the
// values streamed into a row follow the order of the addColumn calls; a mismatch shows up only at
// run time.
class TstFormato : public QObject
{
    Q_OBJECT

private slots:
    void fechas();
    void leerFecha_data();
    void leerFecha();
    void numero_data();
    void numero();
    void centavosDeCualquierMonto_data();
    void centavosDeCualquierMonto();
    void otrosDoublesAlMasCercano_data();
    void otrosDoublesAlMasCercano();
    void segunPatron_data();
    void segunPatron();
    void leerCifra_data();
    void leerCifra();
    void leerCifraEnRango_data();
    void leerCifraEnRango();
    void entero_data();
    void entero();
    void numeroPlano_data();
    void numeroPlano();
    void conPatron_data();
    void conPatron();
    void cifrasDeFormulario_data();
    void cifrasDeFormulario();
};

// Day and month are padded to two digits, and the long form spells weekday and month in lower-case
// Spanish, with the day left unpadded.
void TstFormato::fechas()
{
    QCOMPARE(Formato::FechaCorta(QDate(2006, 3, 5)), u"05/03/2006"_s);
    QCOMPARE(Formato::FechaLarga(QDate(2006, 3, 5)), u"domingo, 5 de marzo de 2006"_s);
    QCOMPARE(Formato::FechaHora(QDateTime(QDate(2006, 11, 2), QTime(9, 5, 7))), u"02/11/2006 09:05:07"_s);
}

// A null QDate in the second column means that the text has to be refused.
void TstFormato::leerFecha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("fecha");
    // The day comes first: "01/02/2003" is 1 February, not 2 January.
    QTest::newRow("día primero") << u"01/02/2003"_s << QDate(2003, 2, 1);
    QTest::newRow("un dígito") << u"1/5/2000"_s << QDate(2000, 5, 1);
    QTest::newRow("guiones") << u"15-03-2005"_s << QDate(2005, 3, 15);
    // A two-digit year is placed in a century by its value: 05 gives 2005 and 75 gives 1975. The
    // rows do not fix where between them the change falls.
    QTest::newRow("año corto") << u"15/03/05"_s << QDate(2005, 3, 15);
    QTest::newRow("año corto siglo pasado") << u"15/03/75"_s << QDate(1975, 3, 15);
    // Slashes or dashes will do, but the same one has to be used in both places.
    QTest::newRow("separadores mezclados") << u"15/03-2005"_s << QDate();
    QTest::newRow("31 de febrero") << u"31/02/2000"_s << QDate();
    // A date mask with no digit typed counts as no date, not as an error of its own.
    QTest::newRow("máscara vacía") << u"__/__/____"_s << QDate();
    QTest::newRow("vacío") << QString() << QDate();
}

void TstFormato::leerFecha()
{
    QFETCH(QString, texto);
    QFETCH(QDate, fecha);
    // Null dates compare equal, so refused and accepted texts go through the same check.
    QCOMPARE(Formato::LeerFecha(texto), fecha);
}

void TstFormato::numero_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<bool>("miles");
    QTest::addColumn<QString>("texto");
    QTest::newRow("miles y decimales") << 1234567.891 << 2 << true << u"1.234.567,89"_s;
    // Turning thousands off drops only the dots; the decimal comma stays.
    QTest::newRow("sin miles") << 1234567.891 << 2 << false << u"1234567,89"_s;
    QTest::newRow("entero") << 1000.0 << 0 << true << u"1.000"_s;
    QTest::newRow("negativo") << -1234.5 << 2 << true << u"-1.234,50"_s;
    // 2.125 is exact in binary, so it is a true half, and the even 2 before it stays: 2,12.
    QTest::newRow("mitad a par abajo") << 2.125 << 2 << true << u"2,12"_s;
    // 2.135 has no exact binary form. It counts as a half only because DeDouble gives back the
    // decimal 2.135; then the odd 3 moves up to 4.
    QTest::newRow("mitad a par arriba") << 2.135 << 2 << true << u"2,14"_s;
    QTest::newRow("millones con centavos") << 6749999.75 << 2 << true << u"6.749.999,75"_s;
    QTest::newRow("mitad a par en millones") << 5000000.125 << 2 << true << u"5.000.000,12"_s;
    // The same rule with no decimals: 2.5 goes down to 2 and 3.5 goes up to 4, both even.
    QTest::newRow("mitad entera par") << 2.5 << 0 << true << u"2"_s;
    QTest::newRow("mitad entera impar") << 3.5 << 0 << true << u"4"_s;
    QTest::newRow("cero") << 0.0 << 2 << true << u"0,00"_s;
    // Rounding has to come before grouping: 999.999 carries into a fourth integer digit, and only
    // then does the text need its dot.
    QTest::newRow("menos de mil") << 999.999 << 2 << true << u"1.000,00"_s;
}

void TstFormato::numero()
{
    QFETCH(double, valor);
    QFETCH(int, decimales);
    QFETCH(bool, miles);
    QFETCH(QString, texto);
    // The double becomes a Decimal first, so what is rounded is the decimal figure and not its
    // binary approximation.
    QCOMPARE(Formato::Numero(Decimal::DeDouble(valor), decimales, miles), texto);
}

// A whole number of cents is never taken for a half, at any size the boxes take: it shows, prints and is
// written back as typed. True halves keep rounding to even.
void TstFormato::centavosDeCualquierMonto_data()
{
    // The typed text, what it shows as when read whole, and what it shows as when it was already
    // cut to two decimals on reading.
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("mostrado");
    QTest::addColumn<QString>("aDosDecimales");
    const QStringList enteros{u"0"_s,
                              u"7"_s,
                              u"91"_s,
                              u"503"_s,
                              u"4.001"_s,
                              u"65.537"_s,
                              u"123.457"_s,
                              u"8.388.609"_s,
                              u"67.108.865"_s,
                              u"350.000.001"_s,
                              u"4.294.967.297"_s,
                              u"68.719.476.737"_s,
                              u"351.843.720.889"_s,
                              u"400.000.000.000"_s,
                              u"999.999.999.999"_s,
                              u"4.398.046.511.105"_s,
                              u"9.999.999.999.999"_s};
    // Seventeen integers by seven cent values by two signs make 238 rows.
    for (const QString& entero : enteros) {
        for (const QString& centavos : {u"01"_s, u"07"_s, u"15"_s, u"33"_s, u"49"_s, u"51"_s, u"99"_s}) {
            const QString texto = entero + u',' + centavos;
            // addRow takes a printf format, so the text goes in as an argument. The three columns
            // are equal because an amount in whole cents must come through unchanged.
            QTest::addRow("%s", qPrintable(texto)) << texto << texto << texto;
            QTest::addRow("-%s", qPrintable(texto)) << u'-' + texto << u'-' + texto << u'-' + texto;
        }
    }
    // Halves of a cent, typed as such, to even; the same at the size of the largest amounts.
    QTest::newRow("media de centavo par") << u"0,125"_s << u"0,12"_s << u"0,12"_s;
    QTest::newRow("media de centavo impar") << u"0,135"_s << u"0,14"_s << u"0,14"_s;
    QTest::newRow("media en millones") << u"5.000.000,125"_s << u"5.000.000,12"_s << u"5.000.000,12"_s;
    // At this size too the half is seen exactly: ,015 has an odd 1 before the 5 and goes up to
    // ,02, while ,013 in the next row is under the half and goes down to ,01.
    QTest::newRow("media en cien mil millones")
        << u"400.000.000.000,015"_s << u"400.000.000.000,02"_s << u"400.000.000.000,02"_s;
    QTest::newRow("casi media en cien mil millones")
        << u"400.000.000.000,013"_s << u"400.000.000.000,01"_s << u"400.000.000.000,01"_s;
    // The last 9 is odd, so the half goes up and the carry runs through every digit, adding one to
    // the integer part and changing where the dot falls.
    QTest::newRow("media que sube de cifra") << u"9.999,995"_s << u"10.000,00"_s << u"10.000,00"_s;
}

void TstFormato::centavosDeCualquierMonto()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, mostrado);
    QFETCH(QString, aDosDecimales);
    const auto valor = Formato::LeerCifra(tecleado);
    // QVERIFY leaves the slot when it fails, so the dereferences below are reached only with a
    // figure.
    QVERIFY(valor);
    QCOMPARE(Formato::Numero(*valor, 2), mostrado);
    // Formatting by pattern and by number of decimals are two ways to the same text and must round
    // alike.
    QCOMPARE(Formato::SegunPatron(*valor, u"###,###0.00"), mostrado);
    // What a box is given back and reads again is the same figure.
    const auto redondeado = Formato::LeerCifra(tecleado, Formato::kFinito, 2);
    QVERIFY(redondeado);
    QCOMPARE(Formato::Numero(*redondeado, 2), aDosDecimales);
    // Both sides are optionals, so a text that could not be read back fails here as well as one
    // read as another figure. The plain text and the grouped one must both lead back to the same
    // value.
    QCOMPARE(Formato::LeerCifra(Formato::NumeroPlano(*redondeado)), redondeado);
    QCOMPARE(Formato::LeerCifra(Formato::Numero(*redondeado, 2)), redondeado);
}

// A double that is no decimal of 15 significant digits is not guessed back into one: it goes to its
// nearest, its exact binary value deciding. Figures are made exact before they are rounded.
void TstFormato::otrosDoublesAlMasCercano_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<QString>("texto");
    // 787.251.599.226,51 × 1,5 in binary is …839,76510…, above the half the exact product is.
    QTest::newRow("producto binario sobre la media")
        << 787251599226.51 * 1.5 << 2 << u"1.180.877.398.839,77"_s;
    // Just under 89.5 it goes down, however small the gap. The next row is just past -6.5 and goes
    // to -7, where an exact -6.5 would go to the even -6.
    QTest::newRow("suma binaria bajo la media") << 89.49999999999994 << 0 << u"89"_s;
    QTest::newRow("suma binaria sobre la media") << -6.500000000000028 << 0 << u"-7"_s;
    // Doubles of this size, between 2^44 and 2^45, lie 1/256 apart, so the stored value is within
    // 1/512 of ,97 and two decimals still recover it.
    QTest::newRow("diecisiete cifras") << 19999999999999.97 << 2 << u"19.999.999.999.999,97"_s;
    // 0.125 is 2^-3, held exactly, so this is a real half and the even 2 stays.
    QTest::newRow("media exacta en binario") << 0.125 << 2 << u"0,12"_s;
}

void TstFormato::otrosDoublesAlMasCercano()
{
    QFETCH(double, valor);
    QFETCH(int, decimales);
    QFETCH(QString, texto);
    // The thousands argument is left out; the dots in the expected texts show that grouping is its
    // default.
    QCOMPARE(Formato::Numero(Decimal::DeDouble(valor), decimales), texto);
}

void TstFormato::segunPatron_data()
{
    QTest::addColumn<QString>("patron");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    // The comma in the pattern only asks for thousands. Groups are of three digits although four
    // places follow it here, as 1.234.567,50 shows.
    const QString importe = u"###,###0.00"_s;
    QTest::newRow("millones") << importe << 1234567.5 << u"1.234.567,50"_s;
    QTest::newRow("negativo") << importe << -1234.5 << u"-1.234,50"_s;
    QTest::newRow("cero") << importe << 0.0 << u"0,00"_s;
    QTest::newRow("menos de uno") << importe << 0.5 << u"0,50"_s;
    // The carry adds a digit, so the digits are laid out after rounding.
    QTest::newRow("redondeo que sube de cifra") << importe << 999999.999 << u"1.000.000,00"_s;
    // The sign is decided after rounding: a figure that shows as zero loses its minus.
    QTest::newRow("negativo que redondea a cero") << importe << -0.001 << u"0,00"_s;
    // Without a '0' before the point the pattern prints no integer digit for a value under one.
    QTest::newRow("sin cifra entera obligada") << u"###,###,###.00"_s << 0.5 << u",50"_s;
    QTest::newRow("sin cifra entera, miles") << u"###,###,###.00"_s << 1234.5 << u"1.234,50"_s;
    // A '#' after the point prints a digit only if the figure has one: 12.5 gives 12,5 and not
    // 12,50.
    QTest::newRow("decimales optativos") << u"#,##0.0#"_s << 12.5 << u"12,5"_s;
    // With no comma in the pattern there is no grouping, whatever the size.
    QTest::newRow("sin miles") << u"0.00"_s << 1234.5 << u"1234,50"_s;
    // Another half to even: 1234.5 stays at 1.234 because 4 is even.
    QTest::newRow("sin decimales") << u"#,##0"_s << 1234.5 << u"1.234"_s;
}

void TstFormato::segunPatron()
{
    QFETCH(QString, patron);
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(Formato::SegunPatron(Decimal::DeDouble(valor), patron), texto);
}

void TstFormato::leerCifra_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("cifra"); // its exact text; "" for none
    // The exact text uses a point for decimals and no grouping, unlike the regional text that was
    // read.
    QTest::newRow("regional") << u"1.234,5"_s << u"1234.5"_s;
    QTest::newRow("entero") << u"42"_s << u"42"_s;
    // One stray letter refuses the whole text; the leading 12 is not salvaged.
    QTest::newRow("letras") << u"12a"_s << QString();
    QTest::newRow("vacío") << QString() << QString();
    // A lone comma is the decimal mark even with three digits after it: this is one and a half,
    // not fifteen hundred. The exact text drops the trailing zeros.
    QTest::newRow("coma decimal") << u"1,500"_s << u"1.5"_s;
    QTest::newRow("negativo") << u"-2,5"_s << u"-2.5"_s;
    // Words that a double parser takes for numbers, and a figure past what the program holds.
    QTest::newRow("nan") << u"nan"_s << QString();
    QTest::newRow("NaN") << u"NaN"_s << QString();
    QTest::newRow("inf") << u"inf"_s << QString();
    QTest::newRow("-inf") << u"-inf"_s << QString();
    QTest::newRow("infinity") << u" Infinity "_s << QString();
    QTest::newRow("exponente") << u"1e400"_s << QString();
    // A 1 and 38 zeros, 39 digits in all; entero_data expects 38 nines to be readable.
    QTest::newRow("39 cifras") << u"1"_s + QString(38, u'0') << QString();
}

void TstFormato::leerCifra()
{
    QFETCH(QString, texto);
    QFETCH(QString, cifra);
    const auto leida = Formato::LeerCifra(texto);
    QCOMPARE(leida ? leida->TextoC() : QString(), cifra);
}

// Both ends admitted; past them a number is refused like a text that is none.
void TstFormato::leerCifraEnRango_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Formato::Rango>("rango");
    QTest::addColumn<bool>("ok");
    // The percentage range is wider than 0 to 100: 150 and -10 both pass.
    QTest::newRow("150 %") << u"150"_s << Formato::kPorcentaje << true;
    QTest::newRow("-10 %") << u"-10"_s << Formato::kPorcentaje << true;
    QTest::newRow("cifra de 13 enteros") << u"9.999.999.999.999,99"_s << Formato::kCifra << true;
    QTest::newRow("cifra negativa de 13 enteros") << u"-9.999.999.999.999,99"_s << Formato::kCifra << true;
    // The smallest number with fourteen integer digits, 0,01 above the largest admitted two rows
    // up.
    QTest::newRow("cifra de 14 enteros") << u"10000000000000"_s << Formato::kCifra << false;
    QTest::newRow("cifra negativa de 14 enteros") << u"-10000000000000"_s << Formato::kCifra << false;
    QTest::newRow("entero de 16 bits") << u"-32768"_s << Formato::kEntero16 << true;
    // One past 32767, the largest signed 16-bit value; the row before is the smallest one, -32768.
    QTest::newRow("pasado 16 bits") << u"32768"_s << Formato::kEntero16 << false;
    QTest::newRow("importe negativo") << u"-9999999999999,99"_s << Formato::kImporte << true;
    QTest::newRow("importe de 17 cifras") << u"-100000000000000000"_s << Formato::kImporte << false;
    QTest::newRow("nan finito") << u"nan"_s << Formato::kFinito << false;
}

void TstFormato::leerCifraEnRango()
{
    QFETCH(QString, texto);
    QFETCH(Formato::Rango, rango);
    QFETCH(bool, ok);
    const auto cifra = Formato::LeerCifra(texto, rango);
    QCOMPARE(cifra.has_value(), ok);
    // The range only accepts or refuses. An accepted figure must equal the one read without a
    // range, so it is neither clamped nor rounded.
    if (ok)
        QCOMPARE(cifra, Formato::LeerCifra(texto));
}

// The whole number a figure stands for: only one with no fraction, within the integer's range.
void TstFormato::entero_data()
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    QTest::addColumn<QString>("valor");
    QTest::addColumn<qint64>("minimo");
    QTest::addColumn<qint64>("maximo");
    // As -1 stands for refusal, no row can expect -1 as a real result.
    QTest::addColumn<qint64>("entero"); // -1 for none
    QTest::newRow("entero") << u"7"_s << qint64(0) << qint64(10) << qint64(7);
    // What counts is the value, not how it was written: zeros after the comma are no fraction.
    QTest::newRow("ceros decimales") << u"7,00"_s << qint64(0) << qint64(10) << qint64(7);
    QTest::newRow("con fracción") << u"2,5"_s << qint64(0) << qint64(10) << qint64(-1);
    QTest::newRow("el extremo") << u"10"_s << qint64(0) << qint64(10) << qint64(10);
    QTest::newRow("fuera") << u"11"_s << qint64(0) << qint64(10) << qint64(-1);
    // One more than the qint64 maximum. Compared as doubles the two would be equal, because the
    // maximum rounds up to 2^63, so this row needs an exact comparison.
    QTest::newRow("2^63 no cabe") << u"9223372036854775808"_s << kMin << kMax << qint64(-1);
    QTest::newRow("-2^63 cabe") << u"-9223372036854775808"_s << kMin << kMax << kMin;
    // A valid Decimal far beyond 64 bits: the range has to be settled without first forcing the
    // figure into a qint64.
    QTest::newRow("38 cifras") << QString(38, u'9') << kMin << kMax << qint64(-1);
}

void TstFormato::entero()
{
    QFETCH(QString, valor);
    QFETCH(qint64, minimo);
    QFETCH(qint64, maximo);
    QFETCH(qint64, entero);
    const auto cifra = Decimal::Leer(valor);
    // The figure itself must be readable in every row, so a refusal below can come only from
    // Entero.
    QVERIFY(cifra);
    const auto r = Formato::Entero(*cifra, minimo, maximo);
    QCOMPARE(r.has_value(), entero != -1);
    if (r)
        QCOMPARE(*r, entero);
}

void TstFormato::numeroPlano_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("entero sin miles") << 1500.0 << u"1500"_s;
    QTest::newRow("decimales que tiene") << 2.5 << u"2,5"_s;
    QTest::newRow("menor que uno") << 0.5 << u"0,5"_s;
    // The binary sum is 0.30000000000000004; the text has to be that of the decimal it stands for.
    QTest::newRow("suma binaria") << 0.1 + 0.2 << u"0,3"_s;
    QTest::newRow("negativo") << -25.75 << u"-25,75"_s;
    QTest::newRow("cero") << 0.0 << u"0"_s;
    // Large figures are written out in digits, without exponent or dots.
    QTest::newRow("grande") << 1.5e16 << u"15000000000000000"_s;
    // What no figure stands for shows as stored, as the stored-figure message quotes it, never blank.
    QTest::newRow("fuera de alcance") << 1e300 << u"1e+300"_s;
    QTest::newRow("infinito") << std::numeric_limits<double>::infinity() << u"inf"_s;
    QTest::newRow("infinito negativo") << -std::numeric_limits<double>::infinity() << u"-inf"_s;
}

// Goes through the grid's own function with the double in a QVariant, so it covers the conversion
// from the stored value as well as the text.
void TstFormato::numeroPlano()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    // A stored double as a grid shows it.
    QCOMPARE(ModeloConsulta::TextoValor(QVariant(valor)), texto);
}

void TstFormato::conPatron_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("texto");
    // With no '0' before the point, an integer part of zero prints nothing, so 0.5 gives ,50 and
    // zero gives ,00.
    const QString dos = u"###,###,###,###.00"_s;
    // Here the point comes before the comma, so five optional decimal places follow it and the
    // comma among them prints nothing: 33.3333333 gives 33,33333.
    const QString cinco = u"###.###,##"_s;
    QTest::newRow("miles y dos decimales") << 1234567.5 << dos << u"1.234.567,50"_s;
    QTest::newRow("sin cifra antes de la coma") << 0.5 << dos << u",50"_s;
    QTest::newRow("cero") << 0.0 << dos << u",00"_s;
    QTest::newRow("redondeo a centésimos") << 33.333 << u"###,###.00"_s << u"33,33"_s;
    QTest::newRow("suma de ampliaciones") << 200000.5 << dos << u"200.000,50"_s;
    QTest::newRow("negativo") << -1500.25 << dos << u"-1.500,25"_s;
    QTest::newRow("decimales que tiene") << 33.33 << cinco << u"33,33"_s;
    QTest::newRow("un decimal") << 12.5 << cinco << u"12,5"_s;
    QTest::newRow("menor que uno") << 0.5 << cinco << u",5"_s;
    QTest::newRow("hasta cinco decimales") << 33.3333333 << cinco << u"33,33333"_s;
    // When no optional decimal is printed the decimal comma goes too: "50", not "50,".
    QTest::newRow("sin decimales sin coma") << 50.0 << cinco << u"50"_s;
    // The '0' before the point forces the integer digit that the other patterns leave out.
    QTest::newRow("cifra obligatoria") << 0.25 << u"#,##0.00"_s << u"0,25"_s;
}

void TstFormato::conPatron()
{
    QFETCH(double, valor);
    QFETCH(QString, patron);
    QFETCH(QString, texto);
    QCOMPARE(Formato::ConPatron(Decimal::DeDouble(valor), patron), texto);
}

// The two number texts of the covers and ratings: "###,###,###.00" drops the zero before the comma that
// the plain two-decimal text keeps; the whole-or-two-decimals rule shows decimals only for a fraction.
void TstFormato::cifrasDeFormulario_data()
{
    // Chooses the function under test: true for the text without an integer zero, false for whole
    // or two decimals.
    QTest::addColumn<bool>("sinCeroEntero");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("patrón: miles") << true << 1125.25 << u"1.125,25"_s;
    QTest::newRow("patrón: millones") << true << 3750000.5 << u"3.750.000,50"_s;
    QTest::newRow("patrón: media unidad") << true << 0.5 << u",50"_s;
    QTest::newRow("patrón: cero") << true << 0.0 << u",00"_s;
    // The minus stays even with no integer digit to stand before.
    QTest::newRow("patrón: negativo menor que uno") << true << -0.25 << u"-,25"_s;
    QTest::newRow("patrón: diez") << true << 10.0 << u"10,00"_s;
    QTest::newRow("regla: entero") << false << 7.0 << u"7"_s;
    QTest::newRow("regla: fracción") << false << 7.456 << u"7,46"_s;
    // Decimals come both or not at all: 7.5 shows as 7,50, never as 7,5.
    QTest::newRow("regla: media") << false << 7.5 << u"7,50"_s;
    QTest::newRow("regla: millón entero") << false << 1500000.0 << u"1.500.000"_s;
    QTest::newRow("regla: redondeo a centésimos") << false << 1234.567 << u"1.234,57"_s;
    QTest::newRow("regla: cero") << false << 0.0 << u"0"_s;
}

void TstFormato::cifrasDeFormulario()
{
    QFETCH(bool, sinCeroEntero);
    QFETCH(double, valor);
    QFETCH(QString, texto);
    const Decimal guardado = Decimal::DeDouble(valor);
    QCOMPARE(sinCeroEntero ? Formato::NumeroSinCeroEntero(guardado) : Formato::EnteroODosDecimales(guardado),
             texto);
}

// No slot needs a window, so a QCoreApplication is enough. The .moc include below has to follow
// the class, because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TstFormato)
#include "tst_formato.moc"

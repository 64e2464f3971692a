/*
 * Checks the rules of a tender: its technical and free capacity, the term as a whole number, the
 * opening time, the kinds of tender and the shares of a joint venture. Most figures are written as
 * text with a decimal comma, read into Decimal by one local helper and passed to the functions of
 * ReglasLicitacion. Capacities and percentages are compared as plain text, so a wrong digit or
 * rounding shows. Qt Test runs each table-driven slot once per row of the _data slot of the same
 * name. The tests share no state, so their order does not matter.
 */
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/base/RangosColumnas.h"
#include "tenders/ReglasLicitacion.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace R = ReglasLicitacion;
using R::UnidadPlazo;

// addColumn and QFETCH carry this type inside a QVariant, which needs it declared as a metatype.
// The macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(R::CifrasCapacidad)

namespace {

// Text that Leer refuses becomes Invalido(), so callers get a plain Decimal and have no optional
// to open.
Decimal cifra(const QString& texto)
{
    return Decimal::Leer(texto).value_or(Decimal::Invalido());
}

} // namespace

// Q_OBJECT in a .cpp needs the .moc include at the end of the file; without it the slots have no
// generated code and the test does not link.
class TstReglasLicitacion : public QObject
{
    Q_OBJECT

private slots:
    void capacidades_data();
    void capacidades();
    void plazoEntero_data();
    void plazoEntero();
    void horaApertura_data();
    void horaApertura();
    void partesHora();
    void tiposDeLicitacion();
    void superaRestante();
    void porcentajeTecleado_data();
    void porcentajeTecleado();
    void porcentajesDeLaUteAlCentavo();
};

// The expected figures follow technical = amount × percentage / 100, and free = technical × 12 /
// months or × 360 / days. First row: 1000 × 25 / 100 = 250, then 250 × 12 / 18 = 166,666…, kept to
// fifteen significant digits.
void TstReglasLicitacion::capacidades_data()
{
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<bool>("enDias");
    QTest::addColumn<R::CifrasCapacidad>("cifras");
    QTest::addColumn<QString>("tecnica");
    QTest::addColumn<QString>("libre");
    const auto guardadas = R::CifrasCapacidad::Guardadas;
    const auto recalculadas = R::CifrasCapacidad::Recalculadas;
    const auto alCentavo = R::CifrasCapacidad::AlCentavo;
    QTest::newRow("18 meses, alta sin redondeo")
        << u"1000"_s << u"25"_s << u"18"_s << false << guardadas << u"250"_s << u"166,666666666667"_s;
    // Same input as the row before; the rounding mode alone turns 166,666666666667 into 166,67.
    QTest::newRow("18 meses, recálculo a 2 decimales")
        << u"1000"_s << u"25"_s << u"18"_s << false << recalculadas << u"250"_s << u"166,67"_s;
    // A full year of 365 days gives 250 × 360 / 360 = 250; divided by 365 it would be 246,57….
    QTest::newRow("365 días cuentan como 360")
        << u"1000"_s << u"25"_s << u"365"_s << true << guardadas << u"250"_s << u"250"_s;
    // One day less gets no such treatment: 250 × 360 / 364 = 247,2527….
    QTest::newRow("364 días no") << u"1000"_s << u"25"_s << u"364"_s << true << guardadas << u"250"_s
                                 << u"247,252747252747"_s;
    QTest::newRow("12,5 meses cuentan 12")
        << u"1000"_s << u"25"_s << u"12,5"_s << false << guardadas << u"250"_s << u"250"_s;
    // The term is rounded before dividing: 250 × 12 / 14 = 214,2857….
    QTest::newRow("13,5 meses cuentan 14")
        << u"1000"_s << u"25"_s << u"13,5"_s << false << guardadas << u"250"_s << u"214,285714285714"_s;
    // A term of zero cannot divide; the free capacity is then 0 and the technical one is
    // unaffected.
    QTest::newRow("plazo cero: sin capacidad libre")
        << u"1000"_s << u"25"_s << u"0"_s << false << guardadas << u"250"_s << u"0"_s;
    // The quotient to fifteen significant digits keeps every one of them.
    QTest::newRow("guardada con sus 15 cifras")
        << u"9999999999999,73"_s << u"100"_s << u"12"_s << false << guardadas << u"9999999999999,73"_s
        << u"9999999999999,73"_s;
    // 695,43 × 33 / 100 = 229,4919, and 229,4919 × 12 / 282 = 9,765612765957446…, whose fifteenth
    // digit rounds up to 5.
    QTest::newRow("guardada, cociente de 15 cifras")
        << u"695,43"_s << u"33"_s << u"282"_s << false << guardadas << u"229,4919"_s << u"9,76561276595745"_s;
    // Shown and printed: the exact figure rounded once, never its fifteen digits rounded again.
    QTest::newRow("al centavo, ,5454… sube") << u"500000000000"_s << u"100"_s << u"11"_s << false << alCentavo
                                             << u"500000000000"_s << u"545454545454,55"_s;
    // 500000000000,22 × 12 / 11 = 545454545454,78545…, just above the half, so it goes to ,79. Cut
    // to fifteen digits first it would be ,785, an exact half that rounding to even takes down to
    // ,78.
    QTest::newRow("al centavo, ,7854… sube") << u"500000000000,22"_s << u"100"_s << u"11"_s << false
                                             << alCentavo << u"500000000000,22"_s << u"545454545454,79"_s;
    // A term of one day multiplies by 360: 9999999999999,99 × 360 = 3599999999999996,4, which has
    // more than fifteen significant digits and must keep them.
    QTest::newRow("al centavo, más allá de 9·10^13")
        << u"9999999999999,99"_s << u"100"_s << u"1"_s << true << alCentavo << u"9999999999999,99"_s
        << u"3599999999999996,4"_s;
    // 1000,01 × 33,335 / 100 = 333,3533335, shown as 333,35; twelve months leave the free capacity
    // equal to the technical one.
    QTest::newRow("al centavo, técnica de un porcentaje con decimales")
        << u"1000,01"_s << u"33,335"_s << u"12"_s << false << alCentavo << u"333,35"_s << u"333,35"_s;
}

void TstReglasLicitacion::capacidades()
{
    QFETCH(QString, monto);
    QFETCH(QString, porcentaje);
    QFETCH(QString, plazo);
    QFETCH(bool, enDias);
    QFETCH(R::CifrasCapacidad, cifras);
    QFETCH(QString, tecnica);
    QFETCH(QString, libre);
    const auto c = R::Capacidades(cifra(monto), cifra(porcentaje), cifra(plazo),
                                  enDias ? UnidadPlazo::Dias : UnidadPlazo::Meses, cifras);
    // NumeroPlano writes no thousands points, so the expected columns have none either.
    QCOMPARE(Formato::NumeroPlano(c.tecnica), tecnica);
    QCOMPARE(Formato::NumeroPlano(c.libre), libre);
}

// Exact halves go to the even neighbour, other fractions to the nearest whole number.
void TstReglasLicitacion::plazoEntero_data()
{
    QTest::addColumn<QString>("plazo");
    QTest::addColumn<int>("entero");
    QTest::newRow("12,5 al par de abajo") << u"12,5"_s << 12;
    QTest::newRow("13,5 al par de arriba") << u"13,5"_s << 14;
    QTest::newRow("12,6 al más cercano") << u"12,6"_s << 13;
    QTest::newRow("entero igual") << u"365"_s << 365;
    // No term past the int's range reaches the cast: it counts as none.
    QTest::newRow("el mayor int") << u"2147483647"_s << 2147483647;
    // The half rounds to the even 2147483648, one more than an int holds, so the result is 0.
    QTest::newRow("el mayor int y medio") << u"2147483647,5"_s << 0;
    QTest::newRow("1e10") << u"10000000000"_s << 0;
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign
    // would be applied after it.
    QTest::newRow("el menor int") << u"-2147483648"_s << -2147483647 - 1;
}

void TstReglasLicitacion::plazoEntero()
{
    QFETCH(QString, plazo);
    QFETCH(int, entero);
    QCOMPARE(R::PlazoEntero(cifra(plazo)), entero);
    // Independent of the row: an invalid term counts as 0, like one out of range.
    QCOMPARE(R::PlazoEntero(Decimal::Invalido()), 0);
}

// One part is enough to make a time. Missing minutes become "00", a missing hour leaves the colon
// first, and the hour is not padded: "9" gives "9:00".
void TstReglasLicitacion::horaApertura_data()
{
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("minutos");
    QTest::addColumn<QString>("guardada"); // "-" for none: the stored time stays
    QTest::newRow("hora y minutos") << u"10"_s << u"30"_s << u"10:30"_s;
    QTest::newRow("solo la hora") << u"9"_s << QString() << u"9:00"_s;
    QTest::newRow("solo los minutos") << QString() << u"30"_s << u":30"_s;
    QTest::newRow("ninguno") << QString() << QString() << u"-"_s;
}

void TstReglasLicitacion::horaApertura()
{
    QFETCH(QString, hora);
    QFETCH(QString, minutos);
    QFETCH(QString, guardada);
    QCOMPARE(R::HoraApertura(hora, minutos).value_or(u"-"_s), guardada);
}

// The split is at the colon: minutes keep their leading zero and are cut to two characters, so
// "305" gives "30". Without a colon the whole text is the hour.
void TstReglasLicitacion::partesHora()
{
    QCOMPARE(R::PartesHora(u"9:05"_s), std::make_pair(u"9"_s, u"05"_s));
    QCOMPARE(R::PartesHora(u"10:305"_s), std::make_pair(u"10"_s, u"30"_s));
    QCOMPARE(R::PartesHora(u"10"_s), std::make_pair(u"10"_s, QString()));
}

void TstReglasLicitacion::tiposDeLicitacion()
{
    QCOMPARE(R::EtiquetasOfrecidas(), (QStringList{u"Pública"_s, u"Privada"_s, u"Conc."_s, u"Nac."_s}));
    QCOMPARE(R::CodigoTipo(u"Nac."_s), QChar(u'N'));
    QCOMPARE(R::CodigoTipo(u"Compl."_s), QChar()); // labelled but never offered
    QCOMPARE(R::EtiquetaTipo(u'I'), u"N.I."_s);
    QCOMPARE(R::EtiquetaTipo(u'X'), QString());
}

void TstReglasLicitacion::superaRestante()
{
    // The comparison is strict: a share equal to what remains still fits.
    QVERIFY(R::SuperaRestante(50, 40));
    QVERIFY(!R::SuperaRestante(40, 40));
    QVERIFY(!R::SuperaRestante(-5, 40)); // percentages of 0 or below pass
    // In binary doubles 0.7 + 0.1 falls just below 0.8 and this share would be refused; as
    // decimals both sides are equal.
    QVERIFY(!R::SuperaRestante(cifra(u"0,8"_s), cifra(u"0,7"_s) + cifra(u"0,1"_s)));
}

void TstReglasLicitacion::porcentajeTecleado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("valor"); // empty when the text is refused
    QTest::newRow("entero") << u"40"_s << u"40"_s;
    QTest::newRow("con decimales") << u"33,34"_s << u"33,34"_s;
    QTest::newRow("punto de miles pegado") << u"1.000"_s << u"1000"_s;
    // A dot is accepted where three digits follow it, as in "1.000"; here one digit follows, and
    // the text is refused instead of being read as 125 or 12,5.
    QTest::newRow("punto pegado que no agrupa miles") << u"12.5"_s << QString();
    QTest::newRow("cero") << u"0"_s << u"0"_s;
    QTest::newRow("negativo") << u"-5"_s << u"-5"_s;
    // Reading does not limit a share to 0–100: negative values and 150 come through as typed.
    QTest::newRow("más de cien") << u"150"_s << u"150"_s;
    QTest::newRow("miles y decimales") << u"1.000,5"_s << u"1000,5"_s;
    QTest::newRow("dos comas") << u"1,000,5"_s << QString();
    QTest::newRow("letras") << u"4O"_s << QString();
    QTest::newRow("1e17") << u"1e17"_s << QString();
    QTest::newRow("signo más") << u"+5"_s << QString();
    QTest::newRow("pasado el rango") << u"10000000000000"_s << QString();
}

// A share as either input box holds it (a speciality's, a company's in a joint venture): the same text is
// the same share, read as a decimal box reads it; a dot there was pasted, and groups thousands.
void TstReglasLicitacion::porcentajeTecleado()
{
    QFETCH(QString, texto);
    QFETCH(QString, valor);
    // Both columns must give the same result for each text, so a range changed in just one of them
    // can fail here.
    for (const auto& columna :
         {RangosColumnas::kPorcentajeEspecialidadLic, RangosColumnas::kPorcentajeEmpresaLic}) {
        const auto p = R::LeerPorcentaje(texto, columna.rango);
        QCOMPARE(p ? Formato::NumeroPlano(*p) : QString(), valor);
    }
}

// Shares compared as the decimals they are, their sums and remainders exact: a remainder above 0 is left to
// assign and stops the presentation, however small; a total past 100 leaves nothing and stops nothing.
void TstReglasLicitacion::porcentajesDeLaUteAlCentavo()
{
    // 100 − 66,66 leaves exactly 33,34, the share that the third company may take and not exceed.
    const Decimal resta = Decimal(100) - (cifra(u"33,33"_s) + cifra(u"33,33"_s));
    QCOMPARE(Formato::NumeroPlano(resta), u"33,34"_s);
    QVERIFY(!R::SuperaRestante(cifra(u"33,34"_s), resta));
    QVERIFY(R::SuperaRestante(cifra(u"33,35"_s), resta));
    // Half a cent over the remainder is already too much; the share is not rounded before
    // comparing.
    QVERIFY(R::SuperaRestante(cifra(u"33,345"_s), resta));
    QVERIFY(!R::SuperaRestante(cifra(u"0,375"_s), Decimal(100) - cifra(u"99,625"_s)));
    QVERIFY(!R::SinRestante(cifra(u"0,01"_s)));
    QVERIFY(!R::SinRestante(cifra(u"0,005"_s)));
    // 16,4 + 47,8 + 35,8 is exactly 100, so the remainder must be a true 0 with no residue that
    // would count as still to assign.
    const Decimal cubierto = Decimal(100) - (cifra(u"16,4"_s) + cifra(u"47,8"_s) + cifra(u"35,8"_s));
    QCOMPARE(cubierto, Decimal(0));
    QVERIFY(R::SinRestante(cubierto));
    QVERIFY(R::SinRestante(-20));
    QVERIFY(!R::SinRestante(Decimal(100) - cifra(u"99,99"_s)));
    QVERIFY(R::SinRestante(Decimal(100) - cifra(u"100,01"_s)));
}

QTEST_GUILESS_MAIN(TstReglasLicitacion)
#include "tst_reglaslicitacion.moc"

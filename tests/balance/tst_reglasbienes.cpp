/*
 * Checks how the equipment and real estate rules turn text into numbers and numbers into text or
 * database values, with tables of rows and no window or database. Reading goes from the typed text
 * to an optional Decimal, where no value means refused or empty; writing goes the other way, with
 * one format for list totals and another for the boxes. The tests compare through TextoC, which
 * writes a decimal point and no thousands, so the expected texts do not depend on the regional
 * format under test.
 */
#include "balance/ReglasBienes.h"
#include "common/base/RangosColumnas.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<Decimal>)

class TstReglasBienes : public QObject
{
    Q_OBJECT

private slots:
    void totalLista_data();
    void totalLista();
    void lectura_data();
    void lectura();
    void anioEntero_data();
    void anioEntero();
    void textoRegional_data();
    void textoRegional();
    void valor_data();
    void valor();
};

void TstReglasBienes::totalLista_data()
{
    QTest::addColumn<std::optional<Decimal>>("total");
    QTest::addColumn<QString>("texto");
    const auto centavos = [](qint64 c) { return std::optional<Decimal>(Decimal::DeCentavos(c)); };
    QTest::newRow("no item") << std::optional<Decimal>() << QString();
    // Zero is written without decimals, while an amount under one drops the zero before the comma:
    // 50 cents give ",50" and -50 give "-,50".
    QTest::newRow("exact zero") << centavos(0) << u"0"_s;
    QTest::newRow("grouped") << centavos(123456750) << u"1.234.567,50"_s;
    QTest::newRow("under one") << centavos(50) << u",50"_s;
    QTest::newRow("negative under one") << centavos(-50) << u"-,50"_s;
    // These cents are an odd number beyond 2^53, which a double cannot hold exactly, so the row
    // fails if the total passes through floating point on its way to the text.
    QTest::newRow("past 15 digits, exact") << centavos(-10999999999999989) << u"-109.999.999.999.999,89"_s;
}

void TstReglasBienes::totalLista()
{
    QFETCH(std::optional<Decimal>, total);
    QFETCH(QString, texto);
    QCOMPARE(ReglasBienes::TotalLista(total), texto);
}

// Every box of the equipment and real estate reads one grammar (an amount rounded once to cents): a pasted
// "1.2.3" is no number, where it was once taken for 123.
void TstReglasBienes::lectura_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("numero");  // TextoC of LeerCifra; "" for none
    QTest::addColumn<QString>("importe"); // TextoC of LeerImporte
    QTest::newRow("empty") << QString() << QString() << QString();
    // The two readers part here: LeerCifra keeps the three decimals, while LeerImporte rounds to
    // cents, and 12,5 cents go to the even 12. In the next row 13,5 cents go to 14.
    QTest::newRow("thousands and decimals") << u"1.234.567,125"_s << u"1234567.125"_s << u"1234567.12"_s;
    QTest::newRow("half cent to even, up") << u"0,135"_s << u"0.135"_s << u"0.14"_s;
    QTest::newRow("negative") << u"-1.500"_s << u"-1500"_s << u"-1500"_s;
    QTest::newRow("dots out of groups") << u"1.2.3"_s << QString() << QString();
    QTest::newRow("group of two") << u"12.34"_s << QString() << QString();
    QTest::newRow("plus sign") << u"+5"_s << QString() << QString();
    QTest::newRow("exponent") << u"1e3"_s << QString() << QString();
    QTest::newRow("letter appended") << u"19a5"_s << QString() << QString();
    QTest::newRow("past the range") << u"10.000.000.000.000"_s << QString() << QString();
}

void TstReglasBienes::lectura()
{
    QFETCH(QString, texto);
    QFETCH(QString, numero);
    QFETCH(QString, importe);
    const auto texto_ = [](const std::optional<Decimal>& d) { return d ? d->TextoC() : QString(); };
    QCOMPARE(texto_(Formato::LeerCifra(texto, Formato::kCifra)), numero);
    QCOMPARE(texto_(ReglasBienes::LeerImporte(texto)), importe);
}

void TstReglasBienes::anioEntero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("anio"); // "" for none
    QTest::newRow("a year") << u"2018"_s << u"2018"_s;
    QTest::newRow("thousands dot") << u"2.018"_s << u"2018"_s;
    QTest::newRow("zero is a year") << u"0"_s << u"0"_s;
    QTest::newRow("a fraction is no year") << u"2,5"_s << QString();
    QTest::newRow("a fraction after thousands") << u"2.018,5"_s << QString();
    // What counts is the value, not the way it is typed: 2018,0 has nothing after the comma and is
    // a year, while 2018,5 is refused and not cut to 2018.
    QTest::newRow("a zero fraction is whole") << u"2018,0"_s << u"2018"_s;
    // The largest signed 16-bit number is 32767, so this is the first value past it. The limit
    // comes from the range that the test passes to LeerAnio.
    QTest::newRow("past a 16-bit year") << u"32768"_s << QString();
    QTest::newRow("not a number") << u"1.2.3"_s << QString();
}

void TstReglasBienes::anioEntero()
{
    QFETCH(QString, texto);
    QFETCH(QString, anio);
    const auto leido = ReglasBienes::LeerAnio(texto, RangosColumnas::kAnioEquipo.rango);
    QCOMPARE(leido ? leido->TextoC() : QString(), anio);
}

void TstReglasBienes::textoRegional_data()
{
    QTest::addColumn<std::optional<Decimal>>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("none") << std::optional<Decimal>() << QString();
    QTest::newRow("zero shows") << std::optional<Decimal>(0) << u"0"_s;
    QTest::newRow("decimals kept, no thousands") << Decimal::Leer(u"1234,5") << u"1234,5"_s;
    // Unlike a list total, this text is neither rounded to cents nor grouped by thousands.
    QTest::newRow("every digit") << Decimal::Leer(u"123456789012,3456") << u"123456789012,3456"_s;
}

void TstReglasBienes::textoRegional()
{
    QFETCH(std::optional<Decimal>, valor);
    QFETCH(QString, texto);
    QCOMPARE(ReglasBienes::TextoRegional(valor), texto);
}

void TstReglasBienes::valor_data()
{
    QTest::addColumn<std::optional<Decimal>>("numero");
    QTest::addColumn<QVariant>("valor");
    QTest::newRow("none is null") << std::optional<Decimal>() << QVariant();
    QTest::newRow("whole as integer") << std::optional<Decimal>(1500) << QVariant(qint64(1500));
    QTest::newRow("fraction as real") << Decimal::Leer(u"12,5") << QVariant(12.5);
}

void TstReglasBienes::valor()
{
    QFETCH(std::optional<Decimal>, numero);
    QFETCH(QVariant, valor);
    const QVariant leido = ReglasBienes::Valor(numero);
    // Nulls are compared first, as the checks below only make sense for a row with a value.
    QCOMPARE(leido.isNull(), valor.isNull());
    if (!valor.isNull()) {
        // QVariant can find an integer and a real equal when their values match, so the type is
        // compared on its own: 1500 must come back as an integer and 12,5 as a real.
        QCOMPARE(leido.typeId(), valor.typeId());
        QCOMPARE(leido, valor);
    }
}

// These functions run without an application object, so none is created.
QTEST_APPLESS_MAIN(TstReglasBienes)
#include "tst_reglasbienes.moc"

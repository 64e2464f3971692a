#include "balance/ReglasBalance.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ReglasBalance;

Q_DECLARE_METATYPE(ReglasBalance::MesCierre)
Q_DECLARE_METATYPE(ReglasBalance::EstadoFecha)
Q_DECLARE_METATYPE(Decimal)
Q_DECLARE_METATYPE(std::optional<Decimal>)

class TstReglasBalance : public QObject
{
    Q_OBJECT

private slots:
    void mesCierre_data();
    void mesCierre();
    void primerCierreRegular_data();
    void primerCierreRegular();
    void fechaNueva_data();
    void fechaNueva();
    void importes_data();
    void importes();
    void centavosAlPar_data();
    void centavosAlPar();
};

void TstReglasBalance::mesCierre_data()
{
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QDate>("inscripcion");
    QTest::addColumn<QDate>("anterior"); // invalid: none
    QTest::addColumn<std::optional<Decimal>>("bienesUso");
    QTest::addColumn<MesCierre>("esperado");

    const QDate insc2019(2019, 3, 15);
    const QDate dic2019(2019, 12, 31);
    QTest::newRow("same month") << u"12"_s << dic2019 << insc2019 << QDate() << std::optional<Decimal>()
                                << MesCierre::Aceptada;
    QTest::newRow("month written with one digit") << u"6"_s << QDate(2021, 6, 30) << QDate() << QDate()
                                                  << std::optional<Decimal>() << MesCierre::Aceptada;
    QTest::newRow("month written with a zero") << u"03"_s << QDate(2021, 3, 31) << QDate() << QDate()
                                               << std::optional<Decimal>() << MesCierre::Aceptada;
    QTest::newRow("between inscription and first closing")
        << u"12"_s << QDate(2019, 6, 30) << insc2019 << QDate() << std::optional<Decimal>()
        << MesCierre::Aceptada;
    QTest::newRow("after first closing, previous holds goods in use")
        << u"12"_s << QDate(2020, 6, 30) << insc2019 << dic2019 << Decimal::Leer(u"150.000")
        << MesCierre::Rechazada;
    QTest::newRow("after first closing, previous goods in use 0")
        << u"12"_s << QDate(2020, 6, 30) << insc2019 << dic2019 << std::optional<Decimal>(0)
        << MesCierre::Aceptada;
    QTest::newRow("after first closing, previous without goods in use")
        << u"12"_s << QDate(2020, 6, 30) << insc2019 << dic2019 << std::optional<Decimal>()
        << MesCierre::Aceptada;
    QTest::newRow("before the inscription, no previous balance")
        << u"3"_s << QDate(2019, 2, 28) << QDate(2019, 3, 31) << QDate() << std::optional<Decimal>()
        << MesCierre::Rechazada;
    QTest::newRow("on the inscription date itself")
        << u"12"_s << insc2019 << insc2019 << QDate() << std::optional<Decimal>() << MesCierre::Rechazada;
    QTest::newRow("month differs, no inscription date")
        << u"12"_s << QDate(2020, 6, 30) << QDate() << dic2019 << std::optional<Decimal>()
        << MesCierre::SinInscripcion;
}

void TstReglasBalance::mesCierre()
{
    QFETCH(QString, mes);
    QFETCH(QDate, fecha);
    QFETCH(QDate, inscripcion);
    QFETCH(QDate, anterior);
    QFETCH(std::optional<Decimal>, bienesUso);
    QFETCH(MesCierre, esperado);
    DatosMesCierre d{mes, fecha, inscripcion, anterior.isValid() ? std::optional(anterior) : std::nullopt,
                     bienesUso};
    QCOMPARE(ComprobarMesCierre(d), esperado);
}

void TstReglasBalance::primerCierreRegular_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<QDate>("inscripcion");
    QTest::addColumn<QDate>("esperado");
    QTest::newRow("leap February of the same year") << 2 << QDate(2020, 1, 15) << QDate(2020, 2, 29);
    QTest::newRow("February already past: next year") << 2 << QDate(2020, 3, 15) << QDate(2021, 2, 28);
    QTest::newRow("month ends on the inscription") << 3 << QDate(2019, 3, 31) << QDate(2019, 3, 31);
    QTest::newRow("December") << 12 << QDate(2019, 3, 15) << QDate(2019, 12, 31);
    QTest::newRow("thirty-day month") << 6 << QDate(2019, 7, 1) << QDate(2020, 6, 30);
}

void TstReglasBalance::primerCierreRegular()
{
    QFETCH(int, mes);
    QFETCH(QDate, inscripcion);
    QFETCH(QDate, esperado);
    QCOMPARE(PrimerCierreRegular(mes, inscripcion), esperado);
}

void TstReglasBalance::fechaNueva_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<EstadoFecha>("estado");
    QTest::newRow("empty") << QString() << EstadoFecha::Cancelada;
    QTest::newRow("placeholder") << u"dd/mm/yyyy"_s << EstadoFecha::Cancelada;
    QTest::newRow("not a date") << u"31/02/2020"_s << EstadoFecha::NoValida;
    QTest::newRow("letters") << u"hoy"_s << EstadoFecha::NoValida;
    QTest::newRow("today") << u"15/05/2024"_s << EstadoFecha::Valida;
    QTest::newRow("tomorrow") << u"16/05/2024"_s << EstadoFecha::Futura;
}

void TstReglasBalance::fechaNueva()
{
    QFETCH(QString, texto);
    QFETCH(EstadoFecha, estado);
    QCOMPARE(LeerFechaNueva(texto, QDate(2024, 5, 15)).estado, estado);
}

void TstReglasBalance::importes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("valor"); // TextoC of the amount read; "" for none
    QTest::newRow("decimal comma") << u"1500,5"_s << u"1500.5"_s;
    QTest::newRow("thousands dots") << u"1.234.567,89"_s << u"1234567.89"_s;
    QTest::newRow("negative") << u"-300"_s << u"-300"_s;
    QTest::newRow("half cent to even, once") << u"1.234.567.890.123,425"_s << u"1234567890123.42"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letter appended") << u"12a"_s << QString();
    QTest::newRow("exponent") << u"1e5"_s << QString();
    QTest::newRow("two commas") << u"1,2,3"_s << QString();
    QTest::newRow("dots out of groups") << u"1.2.3"_s << QString();
    QTest::newRow("minus alone") << u"-"_s << QString();
    QTest::newRow("past a line's range") << u"10.000.000.000.000"_s << QString();
}

void TstReglasBalance::importes()
{
    QFETCH(QString, texto);
    QFETCH(QString, valor);
    const auto leido = LeerImporte(texto);
    QCOMPARE(leido ? leido->TextoC() : QString(), valor);
}

void TstReglasBalance::centavosAlPar_data()
{
    QTest::addColumn<Decimal>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("half down to even") << *Decimal::Leer(u"0,125") << u"0,12"_s;
    QTest::newRow("half up to even") << *Decimal::Leer(u"0,375") << u"0,38"_s;
    QTest::newRow("goods in use") << *Decimal::Leer(u"100,004") + *Decimal::Leer(u"50,004") << u"150,01"_s;
    QTest::newRow("thousands") << *Decimal::Leer(u"1234,5") << u"1.234,50"_s;
    QTest::newRow("negative") << Decimal(-300) << u"-300,00"_s;
}

void TstReglasBalance::centavosAlPar()
{
    QFETCH(Decimal, valor);
    QFETCH(QString, texto);
    QCOMPARE(Importe(valor), texto);
}

QTEST_GUILESS_MAIN(TstReglasBalance)
#include "tst_reglasbalance.moc"

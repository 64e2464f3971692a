/*
 * Checks the balance rules as plain functions, without a window or a database: the closing month
 * against a balance's date, the month stored for a company, the first regular closing, a typed
 * date, and amounts read and written. Slots ending in _data fill a table, and Qt Test runs the
 * twin slot once for each row, where QFETCH takes the columns out by name. Rows share no state.
 * Two things are called MesCierre here, the result type in ReglasBalance and the global one whose
 * Guardado reads a stored month, so both are written qualified.
 */
#include "balance/ReglasBalance.h"
#include "common/base/Conexion.h"
#include "common/base/MesCierre.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ReglasBalance;

// Table columns travel through Qt's meta-type system, which checks that the type fetched is the
// type declared. The optionals let a row say that there is no value.
Q_DECLARE_METATYPE(ReglasBalance::MesCierre)
Q_DECLARE_METATYPE(ReglasBalance::EstadoFecha)
Q_DECLARE_METATYPE(Decimal)
Q_DECLARE_METATYPE(std::optional<Decimal>)
Q_DECLARE_METATYPE(std::optional<int>)

class TstReglasBalance : public QObject
{
    Q_OBJECT

private slots:
    void mesCierre_data();
    void mesCierre();
    void mesCierreGuardado_data();
    void mesCierreGuardado();
    void primerCierreRegular_data();
    void primerCierreRegular();
    void fechaNueva_data();
    void fechaNueva();
    void importes_data();
    void importes();
    void centavosAlPar_data();
    void centavosAlPar();
};

// Values must be streamed in the order of the addColumn calls. The rows follow the decision: month
// equal, inscription unknown, date between the inscription and the first closing, date after that
// closing.
void TstReglasBalance::mesCierre_data()
{
    QTest::addColumn<std::optional<int>>("mes");
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QDate>("inscripcion");
    QTest::addColumn<QDate>("anterior"); // invalid: none
    QTest::addColumn<std::optional<Decimal>>("bienesUso");
    QTest::addColumn<ReglasBalance::MesCierre>("esperado");

    const QDate insc2019(2019, 3, 15);
    const QDate dic2019(2019, 12, 31);
    QTest::newRow("same month") << std::optional(12) << dic2019 << insc2019 << QDate()
                                << std::optional<Decimal>() << ReglasBalance::MesCierre::Aceptada;
    // An equal month is enough by itself: the inscription is unknown here and the answer is still
    // Aceptada, while the last row, with another month and no inscription, gives SinInscripcion.
    QTest::newRow("month written with one digit")
        << std::optional(6) << QDate(2021, 6, 30) << QDate() << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Aceptada;
    QTest::newRow("no month, no inscription date")
        << std::optional<int>() << QDate(2021, 3, 31) << QDate() << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::SinInscripcion;
    QTest::newRow("no month, first balance")
        << std::optional<int>() << QDate(2019, 6, 30) << insc2019 << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Rechazada;
    // June is not the closing month 12, but 30/06/2019 lies after the inscription of 15/03/2019
    // and before the first regular closing, 31/12/2019, so the balance is accepted.
    QTest::newRow("between inscription and first closing")
        << std::optional(12) << QDate(2019, 6, 30) << insc2019 << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Aceptada;
    // This row and the next two differ only in the goods in use of the previous balance: a figure
    // other than 0 rejects the odd month, while 0 and no figure both accept it.
    QTest::newRow("after first closing, previous holds goods in use")
        << std::optional(12) << QDate(2020, 6, 30) << insc2019 << dic2019 << Decimal::Leer(u"150.000")
        << ReglasBalance::MesCierre::Rechazada;
    QTest::newRow("after first closing, previous goods in use 0")
        << std::optional(12) << QDate(2020, 6, 30) << insc2019 << dic2019 << std::optional<Decimal>(0)
        << ReglasBalance::MesCierre::Aceptada;
    QTest::newRow("after first closing, previous without goods in use")
        << std::optional(12) << QDate(2020, 6, 30) << insc2019 << dic2019 << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Aceptada;
    QTest::newRow("before the inscription, no previous balance")
        << std::optional(3) << QDate(2019, 2, 28) << QDate(2019, 3, 31) << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Rechazada;
    // The lower limit is exclusive: a balance dated on the inscription day itself does not count
    // as lying between the inscription and the first closing.
    QTest::newRow("on the inscription date itself")
        << std::optional(12) << insc2019 << insc2019 << QDate() << std::optional<Decimal>()
        << ReglasBalance::MesCierre::Rechazada;
    QTest::newRow("month differs, no inscription date")
        << std::optional(12) << QDate(2020, 6, 30) << QDate() << dic2019 << std::optional<Decimal>()
        << ReglasBalance::MesCierre::SinInscripcion;
}

void TstReglasBalance::mesCierre()
{
    QFETCH(std::optional<int>, mes);
    QFETCH(QDate, fecha);
    QFETCH(QDate, inscripcion);
    QFETCH(QDate, anterior);
    QFETCH(std::optional<Decimal>, bienesUso);
    QFETCH(ReglasBalance::MesCierre, esperado);
    // A QDate says "none" by being invalid, but the rule takes an optional, so the previous date
    // is converted here. The fields are filled by position, so the order of this list matters.
    DatosMesCierre d{mes, fecha, inscripcion, anterior.isValid() ? std::optional(anterior) : std::nullopt,
                     bienesUso};
    QCOMPARE(ComprobarMesCierre(d), esperado);
}

// The month as the company window stores it, and as earlier builds left it typed: read as the box reads
// it; any other text stops with the message that names the month and the company.
void TstReglasBalance::mesCierreGuardado_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<std::optional<int>>("mes");
    QTest::addColumn<QString>("mensaje");
    const auto rechazo = [](const QString& valor) {
        return u"El valor del mes de cierre del ejercicio guardado para la empresa ACME S.A. no es un número "
               u"válido: «%1». Corríjalo antes de continuar."_s.arg(valor);
    };
    QTest::newRow("number") << QVariant(qint64(3)) << std::optional(3) << QString();
    QTest::newRow("its text") << QVariant(u"3"_s) << std::optional(3) << QString();
    QTest::newRow("typed with decimals") << QVariant(u"3,0"_s) << std::optional(3) << QString();
    QTest::newRow("with a zero") << QVariant(u"03"_s) << std::optional(3) << QString();
    // Null and blank text both mean that no month is set: the result is nullopt and no error is
    // raised.
    QTest::newRow("null") << QVariant() << std::optional<int>() << QString();
    QTest::newRow("empty") << QVariant(u" "_s) << std::optional<int>() << QString();
    QTest::newRow("no number") << QVariant(u"marzo"_s) << std::optional<int>() << rechazo(u"marzo"_s);
    // 13 can be read as a number, so it gets the message that states the range from 1 to 12 and
    // not the one for text that is no number.
    QTest::newRow("no month")
        << QVariant(u"13"_s) << std::optional<int>()
        << u"El valor del mes de cierre del ejercicio guardado para la empresa ACME S.A. está fuera de "
           u"rango: "
           u"«13». Debe ser un número entero de 1 a 12. Corríjalo antes de continuar."_s;
}

void TstReglasBalance::mesCierreGuardado()
{
    QFETCH(QVariant, guardado);
    QFETCH(std::optional<int>, mes);
    QFETCH(QString, mensaje);
    try {
        // A call that returns must belong to a row without a message, which the next check
        // verifies; otherwise a bad value accepted as nullopt would pass. A throw jumps to the
        // catch, where a row that expected no error fails on the message.
        QCOMPARE(::MesCierre::Guardado(guardado, u"la empresa ACME S.A."_s), mes);
        QVERIFY(mensaje.isEmpty());
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
        QCOMPARE(e.Mensaje(), mensaje);
    }
}

// The result is the last day of the closing month in the inscription's year, or in the next year
// if that day has already passed. Month 2 with an inscription on 15/03/2020 gives 28/02/2021;
// month 3 with one on 31/03/2019 gives that same day.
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
    // Today is passed in, so the rows do not depend on the clock: 15/05/2024 is still valid and
    // 16/05/2024 is already in the future.
    QCOMPARE(LeerFechaNueva(texto, QDate(2024, 5, 15)).estado, estado);
}

void TstReglasBalance::importes_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("valor"); // TextoC of the amount read; "" for none
    QTest::newRow("decimal comma") << u"1500,5"_s << u"1500.5"_s;
    QTest::newRow("thousands dots") << u"1.234.567,89"_s << u"1234567.89"_s;
    QTest::newRow("negative") << u"-300"_s << u"-300"_s;
    // 42,5 cents lie halfway between 42 and 43 and go to the even one, 42.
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
    // The sum 150,008 is rounded once, to 150,01. Rounding each part first would give 100,00 +
    // 50,00 = 150,00.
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

// The rules need no window, so the program runs with a core application only.
QTEST_GUILESS_MAIN(TstReglasBalance)
#include "tst_reglasbalance.moc"

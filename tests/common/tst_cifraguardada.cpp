// The message of a stored figure that is no number, or is out of its range, reads as Spanish writes it.
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(Formato::Rango)

using namespace Qt::StringLiterals;

class TstCifraGuardada : public QObject
{
    Q_OBJECT

private slots:
    void mensaje_data();
    void mensaje();
    void fueraDeRango_data();
    void fueraDeRango();
    void mensajeDeCaja_data();
    void mensajeDeCaja();
};

void TstCifraGuardada::mensaje_data()
{
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<QString>("texto");
    QTest::newRow("el: contracted") << u"el monto contractual"_s
                                    << u"El valor del monto contractual guardado para la obra 12"_s;
    QTest::newRow("la") << u"la capacidad técnica"_s
                        << u"El valor de la capacidad técnica guardado para la obra 12"_s;
    QTest::newRow("los") << u"los días"_s << u"El valor de los días guardado para la obra 12"_s;
    // Only the article contracts, not a word that begins as it does.
    QTest::newRow("el, not a word") << u"elemento"_s << u"El valor de elemento guardado para la obra 12"_s;
    QTest::newRow("a column's name") << u"OBRA.MONTOCONTRACTUALORIGN"_s
                                     << u"El valor de OBRA.MONTOCONTRACTUALORIGN guardado para la obra 12"_s;
    // A figure that is itself a value by its name is not called "the value of the value".
    QTest::newRow("a value by its name")
        << u"el valor neto de amortización"_s << u"El valor neto de amortización guardado para la obra 12"_s;
}

void TstCifraGuardada::mensaje()
{
    QFETCH(QString, cifra);
    QFETCH(QString, texto);
    try {
        CifraGuardada::Leer(u"abc"_s, {cifra, u"la obra 12"_s});
        QFAIL("a text was read as a figure");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(), texto + u" no es un número válido: «abc». Corríjalo antes de continuar."_s);
    }
}

// A number past its range is said to be so, with the range it must lie in; what is no number is not.
void TstCifraGuardada::fueraDeRango_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<Formato::Rango>("rango");
    QTest::addColumn<QString>("motivo");
    const Formato::Rango plazo{1, qint64(2147483647LL)};
    QTest::newRow("month 13") << QVariant(13) << Formato::kMes
                              << u"está fuera de rango: «13». Debe ser un número entero de 1 a 12."_s;
    // A fraction where a whole number goes is said to be one, within the range or past it.
    QTest::newRow("month with a fraction")
        << QVariant(2.5) << Formato::kMes
        << u"no es un número entero: «2,5». Debe ser un número entero de 1 a 12."_s;
    QTest::newRow("month with a fraction past 12")
        << QVariant(13.5) << Formato::kMes
        << u"no es un número entero: «13,5». Debe ser un número entero de 1 a 12."_s;
    QTest::newRow("term 0,5") << QVariant(0.5) << plazo
                              << u"está fuera de rango: «0,5». Debe ser un número de 1 a 2.147.483.647."_s;
    QTest::newRow("amount 1e20")
        << QVariant(1e20) << Formato::kCifra
        << u"está fuera de rango: «100000000000000000000». Debe ser un número de -9.999.999.999.999,99 a "
           u"9.999.999.999.999,99."_s;
    QTest::newRow("whole number past an amount")
        << QVariant(qint64(123456789012345)) << Formato::kCifra
        << u"está fuera de rango: «123456789012345». Debe ser un número de -9.999.999.999.999,99 a "
           u"9.999.999.999.999,99."_s;
    QTest::newRow("text") << QVariant(u"13"_s) << Formato::kMes << u"no es un número válido: «13»."_s;
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << Formato::kCifra
                              << u"no es un número válido: «inf»."_s;
}

void TstCifraGuardada::fueraDeRango()
{
    QFETCH(QVariant, valor);
    QFETCH(Formato::Rango, rango);
    QFETCH(QString, motivo);
    try {
        CifraGuardada::Leer(valor, {u"el mes"_s, u"la empresa 1"_s}, rango);
        QFAIL("a value outside the range was read");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(), u"El valor del mes guardado para la empresa 1 "_s + motivo +
                                  u" Corríjalo antes de continuar."_s);
    }
}

// A box's message for a number outside its range keeps its subject and gives the range.
void TstCifraGuardada::mensajeDeCaja_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Formato::Rango>("rango");
    QTest::addColumn<QString>("mensaje");
    const QString mes = u"El mes ingresado no es un número válido."_s;
    QTest::newRow("13 for a month") << u"13"_s << Formato::kMes
                                    << u"El mes ingresado debe ser un número entero de 1 a 12."_s;
    QTest::newRow("a fraction for a month")
        << u"3,5"_s << Formato::kMes << u"El mes ingresado debe ser un número entero de 1 a 12."_s;
    QTest::newRow("past an amount") << u"123.456.789.012.345"_s << Formato::kCifra
                                    << u"El mes ingresado debe ser un número de -9.999.999.999.999,99 a "
                                       u"9.999.999.999.999,99."_s;
    QTest::newRow("no number") << u"1.2.3"_s << Formato::kMes << mes;
    QTest::newRow("a word") << u"marzo"_s << Formato::kMes << mes;
}

void TstCifraGuardada::mensajeDeCaja()
{
    QFETCH(QString, texto);
    QFETCH(Formato::Rango, rango);
    QFETCH(QString, mensaje);
    QCOMPARE(Formato::MensajeCifra(u"El mes ingresado no es un número válido."_s, texto, rango), mensaje);
}

QTEST_MAIN(TstCifraGuardada)
#include "tst_cifraguardada.moc"

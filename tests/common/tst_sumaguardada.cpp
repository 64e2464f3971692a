// The one sum of a stored figure over the rows of a query: Null rows left out, every value added exactly,
// a value that is no number stopping the sum with the message that names it and its row.
#include "BaseMinima.h"
#include "common/base/SumaGuardada.h"

#include <QTest>

using namespace Qt::StringLiterals;
using SumaGuardada::Sumandos;

Q_DECLARE_METATYPE(Sumandos)

class TstSumaGuardada : public QObject
{
    Q_OBJECT

private slots:
    void sumar_data();
    void sumar();
};

void TstSumaGuardada::sumar_data()
{
    QTest::addColumn<QVariantList>("valores");
    QTest::addColumn<Sumandos>("sumandos");
    QTest::addColumn<QString>("suma"); // Decimal::TextoC; "-" for nothing
    QTest::addColumn<QString>("mensaje");

    const QVariant nulo(QMetaType::fromType<double>());
    QTest::newRow("no row") << QVariantList() << Sumandos::Exactos << u"-"_s << QString();
    QTest::newRow("only Null rows") << QVariantList{nulo, nulo} << Sumandos::Exactos << u"-"_s << QString();
    QTest::newRow("Null rows left out")
        << QVariantList{nulo, 1.5, nulo, qint64(2)} << Sumandos::Exactos << u"3.5"_s << QString();
    // A binary sum of a thousand 0,01 misses 10 by a hair.
    QTest::newRow("a thousand cents, exact")
        << QVariantList(1000, 0.01) << Sumandos::Exactos << u"10"_s << QString();
    QTest::newRow("past what a double holds exactly")
        << QVariantList{9000000000000.0, 0.04, 0.04, 0.04, 0.04, 0.04, 0.04} << Sumandos::Exactos
        << u"9000000000000.24"_s << QString();
    // Each value at its cents, half to even, as a list shows it.
    QTest::newRow("exact fractions of a cent")
        << QVariantList{0.004, 0.004, 0.004, 0.015} << Sumandos::Exactos << u"0.027"_s << QString();
    QTest::newRow("each at its cents")
        << QVariantList{0.004, 0.004, 0.004, 0.015, 0.025} << Sumandos::AlCentavo << u"0.04"_s << QString();
    QTest::newRow("a text stops the sum")
        << QVariantList{1.0, u"1234,12"_s, 2.0} << Sumandos::Exactos << QString()
        << u"El valor del importe guardado para la fila 2 no es un número válido: «1234,12». "
           u"Corríjalo antes de continuar."_s;
    QTest::newRow("out of the column's range")
        << QVariantList{1.0, 1e300} << Sumandos::AlCentavo << QString()
        << u"El valor del importe guardado para la fila 2 está fuera de rango: «1e+300». Debe ser un número "
           u"de "
           u"-9.999.999.999.999,99 a 9.999.999.999.999,99. Corríjalo antes de continuar."_s;
}

void TstSumaGuardada::sumar()
{
    QFETCH(QVariantList, valores);
    QFETCH(Sumandos, sumandos);
    QFETCH(QString, suma);
    QFETCH(QString, mensaje);
    BaseMinima base;
    Conexion c;
    c.Ejecutar(u"CREATE TABLE IMPORTE (ID INTEGER PRIMARY KEY, VALOR REAL)"_s);
    for (const QVariant& v : valores)
        c.Ejecutar(u"INSERT INTO IMPORTE (VALOR) VALUES (?)"_s, {v});
    const Consulta filas{u"SELECT VALOR AS CIFRA, 'la fila ' || ID AS REGISTRO FROM IMPORTE "
                         "WHERE ID > ? ORDER BY ID"_s,
                         {0}};
    try {
        const std::optional<Decimal> total =
            SumaGuardada::Sumar(c, filas, u"el importe"_s, Formato::kCifra, sumandos);
        QVERIFY2(mensaje.isEmpty(), "a value that is no number was summed");
        QCOMPARE(total ? total->TextoC() : u"-"_s, suma);
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
        QCOMPARE(e.Mensaje(), mensaje);
    }
}

QTEST_MAIN(TstSumaGuardada)
#include "tst_sumaguardada.moc"

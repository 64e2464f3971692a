#include "balance/ReglasBienes.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstReglasBienes : public QObject
{
    Q_OBJECT

private slots:
    void totalLista_data();
    void totalLista();
    void textoRegional_data();
    void textoRegional();
    void valorNumerico_data();
    void valorNumerico();
};

void TstReglasBienes::totalLista_data()
{
    QTest::addColumn<QVariant>("suma"); // in whole cents, as SUM(CENTAVOS(...)) gives it
    QTest::addColumn<QString>("texto");
    QTest::newRow("no item") << QVariant() << QString();
    QTest::newRow("exact zero") << QVariant(qint64(0)) << u"0"_s;
    QTest::newRow("grouped") << QVariant(qint64(123456750)) << u"1.234.567,50"_s;
    QTest::newRow("under one") << QVariant(qint64(50)) << u",50"_s;
    QTest::newRow("negative under one") << QVariant(qint64(-50)) << u"-,50"_s;
    QTest::newRow("past 15 digits, exact")
        << QVariant(qint64(-10999999999999989)) << u"-109.999.999.999.999,89"_s;
}

void TstReglasBienes::totalLista()
{
    QFETCH(QVariant, suma);
    QFETCH(QString, texto);
    QCOMPARE(ReglasBienes::TotalLista(ReglasBienes::Suma(suma)), texto);
}

void TstReglasBienes::textoRegional_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("null") << QVariant() << QString();
    QTest::newRow("decimals kept, no thousands") << QVariant(1234.5) << u"1234,5"_s;
    QTest::newRow("whole") << QVariant(2500000.0) << u"2500000"_s;
    QTest::newRow("integer") << QVariant(qint64(3)) << u"3"_s;
}

void TstReglasBienes::textoRegional()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, texto);
    QCOMPARE(ReglasBienes::TextoRegional(valor), texto);
}

void TstReglasBienes::valorNumerico_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QVariant>("valor");
    QTest::newRow("empty is null") << QString() << QVariant();
    QTest::newRow("whole as integer") << u"1.500"_s << QVariant(qint64(1500));
    QTest::newRow("decimal comma") << u"12,5"_s << QVariant(12.5);
    QTest::newRow("not a number") << u"19a5"_s << QVariant();
}

void TstReglasBienes::valorNumerico()
{
    QFETCH(QString, texto);
    QFETCH(QVariant, valor);
    const QVariant leido = ReglasBienes::ValorNumerico(texto);
    QCOMPARE(leido.isNull(), valor.isNull());
    if (!valor.isNull()) {
        QCOMPARE(leido.typeId(), valor.typeId());
        QCOMPARE(leido, valor);
    }
}

QTEST_APPLESS_MAIN(TstReglasBienes)
#include "tst_reglasbienes.moc"

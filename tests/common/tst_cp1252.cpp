/*
 * Checks the Windows-1252 conversion both ways: all 256 byte values survive decoding and encoding
 * again, chosen characters match their bytes in each direction, and text holding a character
 * outside the code page gives no bytes.
 */
#include "common/base/cp1252.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void todosLosBytesIdaYVuelta();
    void caracteres_data();
    void caracteres();
    void caracterNoRepresentable();
};

void TstCp1252::todosLosBytesIdaYVuelta()
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));
    const QString texto = cp1252::decode(todos);
    QCOMPARE(texto.size(), 256);
    const auto vuelta = cp1252::encode(texto);
    QVERIFY(vuelta.has_value());
    QCOMPARE(*vuelta, todos);
}

void TstCp1252::caracteres_data()
{
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<int>("byte");
    QTest::newRow("euro") << u"€"_s << 0x80;
    QTest::newRow("comilla baja") << u"‚"_s << 0x82;
    QTest::newRow("raya") << u"—"_s << 0x97;
    QTest::newRow("Ÿ") << u"Ÿ"_s << 0x9F;
    // Windows-1252 assigns nothing to 0x81, so this pair uses the control character of the same
    // number; without such pairs the 256-byte round trip could not hold.
    QTest::newRow("indefinido 0x81") << QString(QChar(0x81)) << 0x81;
    QTest::newRow("Ñ") << u"Ñ"_s << 0xD1;
    QTest::newRow("á") << u"á"_s << 0xE1;
    QTest::newRow("espacio duro") << QString(QChar(0xA0)) << 0xA0;
}

void TstCp1252::caracteres()
{
    QFETCH(QString, caracter);
    QFETCH(int, byte);
    QCOMPARE(int(*cp1252::byteOf(caracter.at(0))), byte);
    QCOMPARE(cp1252::charOf(static_cast<unsigned char>(byte)), caracter.at(0));
}

void TstCp1252::caracterNoRepresentable()
{
    qsizetype pos = -1;
    QVERIFY(!cp1252::encode(u"AÑO ✓ Ω"_s, &pos).has_value());
    // Positions count from zero: A, Ñ, O and the space take 0 to 3, so ✓ is at 4 and the later Ω
    // is not the one reported.
    QCOMPARE(pos, 4);
    QCOMPARE(*cp1252::firstUnencodable(u"ok Ω"_s), QChar(u'Ω'));
    QVERIFY(!cp1252::firstUnencodable(u"Señor José"_s).has_value());
    QVERIFY(!cp1252::byteOf(QChar(0x0080)).has_value()); // U+0080 is not in the code page; € is
}

QTEST_GUILESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"

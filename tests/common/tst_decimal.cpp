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

Q_DECLARE_METATYPE(Decimal)

using namespace Qt::StringLiterals;

namespace {

// The value's plain text, or "inválido".
QString texto(const Decimal& d)
{
    return d.Valido() ? d.TextoC() : u"inválido"_s;
}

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
    QTest::newRow("ceros que no cuentan") << u"0001,5000000000000000000000000000000000000000"_s << u"1.5"_s;
    QTest::newRow("signo más") << u"+5"_s << QString();
    QTest::newRow("exponente") << u"1,5e3"_s << QString();
    QTest::newRow("exponente diminuto") << u"1e-400"_s << QString();
    QTest::newRow("puntos sueltos") << u"1.2.3"_s << QString();
    QTest::newRow("grupo corto") << u"1.2345"_s << QString();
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
    QTest::newRow("una cifra en la 20.ª decimal") << u"1,00000000000000000001"_s << false;
}

void TstDecimal::esEntero()
{
    QFETCH(QString, numero);
    QFETCH(bool, entero);
    QCOMPARE(decimal(numero).EsEntero(), entero);
}

void TstDecimal::operaciones_data()
{
    QTest::addColumn<Decimal>("resultado");
    QTest::addColumn<QString>("exacto");
    QTest::newRow("0,1 + 0,2 - 0,3") << decimal(u"0,1"_s) + decimal(u"0,2"_s) - decimal(u"0,3"_s) << u"0"_s;
    QTest::newRow("12 + 0,1 + 0,2") << Decimal(12) + decimal(u"0,1"_s) + decimal(u"0,2"_s) << u"12.3"_s;
    QTest::newRow("producto exacto") << Decimal::DeCentavos(9724672880159) * Decimal(70) *
                                            Decimal::DeCentavos(1)
                                     << u"68072710161.113"_s;
    QTest::newRow("cociente a par arriba")
        << decimal(u"1180877398839,765"_s).Redondeado(2) << u"1180877398839.76"_s;
    QTest::newRow("cociente a par abajo") << Decimal(1).Dividido(8, 2) << u"0.12"_s;
    QTest::newRow("cociente que sube") << Decimal(3).Dividido(8, 2) << u"0.38"_s;
    QTest::newRow("negativo a par") << Decimal::DeCentavos(-550).Redondeado(0) << u"-6"_s;
    QTest::newRow("negativo sobre la media") << Decimal::DeCentavos(-551).Redondeado(0) << u"-6"_s;
    QTest::newRow("divisor negativo") << Decimal(1).Dividido(-3, 4) << u"-0.3333"_s;
    QTest::newRow("quince cifras") << Decimal(1000000000000).DivididoCifras(7, 15) << u"142857142857.143"_s;
    QTest::newRow("quince cifras redondeadas")
        << decimal(u"1234567890123,455"_s).RedondeadoCifras(15) << u"1234567890123.46"_s;
    QTest::newRow("quince cifras de un cociente")
        << (Decimal::DeCentavos(78725159922651) * 12).DivididoCifras(8, 15) << u"1180877398839.76"_s;
    QTest::newRow("quince cifras bajo la unidad")
        << Decimal(1).DivididoCifras(3, 15) << u"0.333333333333333"_s;
    QTest::newRow("entre cero") << Decimal(1).Dividido(0, 2) << u"inválido"_s;
    QTest::newRow("producto que no cabe")
        << decimal(u"100000000000000000000"_s) * decimal(u"100000000000000000000"_s) << u"inválido"_s;
    QTest::newRow("veintiún decimales a centavos, una vez")
        << decimal(u"0,134999999999999999995"_s).Redondeado(2) << u"0.13"_s;
    QTest::newRow("cociente cuya primera cifra sube")
        << (Decimal::DeCentavos(999999999999973) * 12).DivididoCifras(12, 15) << u"9999999999999.73"_s;
    QTest::newRow("quince cifras de una capacidad")
        << (decimal(u"695,43"_s) * decimal(u"33"_s) * 12).DivididoCifras(Decimal(100) * 282, 15)
        << u"9.76561276595745"_s;
    QTest::newRow("quince cifras de un entero")
        << decimal(u"1234567890123456,7"_s).RedondeadoCifras(15) << u"1234567890123460"_s;
    QTest::newRow("a decenas, a par") << Decimal(125).Redondeado(-1) << u"120"_s;
    QTest::newRow("a decenas, arriba") << Decimal(135).Redondeado(-1) << u"140"_s;
    QTest::newRow("más allá del máximo") << Decimal::Maximo() + 1 << u"inválido"_s;
    QTest::newRow("más allá del mínimo") << Decimal::Minimo() - 1 << u"inválido"_s;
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
    QTest::newRow("cociente de 38 cifras con decimales")
        << Decimal::Maximo().Dividido(10, 2) << u"9999999999999999999999999999999999999.9"_s;
    QTest::newRow("cociente exacto pedido a 38 decimales") << Decimal(10).Dividido(4, 38) << u"2.5"_s;
    QTest::newRow("cociente de 39 cifras") << Decimal(10).Dividido(3, 38) << u"inválido"_s;
    QTest::newRow("cociente por un divisor de 76 cifras")
        << decimal(u"0,00000000000000000000000000000000000001"_s)
               .Dividido(decimal(u"99999999999999999999999999999999999999"_s), 38)
        << u"0"_s;
    QTest::newRow("1 - 10^-38") << Decimal(1) - decimal(u"0,00000000000000000000000000000000000001"_s)
                                << u"0.99999999999999999999999999999999999999"_s;
    QTest::newRow("9…9,5 + 0,5") << decimal(u"9999999999999999999999999999999999999,5"_s) + decimal(u"0,5"_s)
                                 << u"10000000000000000000000000000000000000"_s;
    QTest::newRow("suma de 38 cifras sobre 2^127")
        << decimal(u"9000000000000000000000000000000000000,1"_s) +
               decimal(u"9000000000000000000000000000000000000,9"_s)
        << u"18000000000000000000000000000000000001"_s;
    QTest::newRow("suma que necesita 39 cifras") << Decimal::Maximo() + decimal(u"0,1"_s) << u"inválido"_s;
    QTest::newRow("tres valores guardados")
        << Decimal::DeDouble(0.1) * Decimal::DeDouble(0.2) * Decimal::DeDouble(0.3) << u"0.006"_s;
    QTest::newRow("producto con ceros de sobra")
        << Decimal::DeCentavos(5000000000000000000) * Decimal::DeCentavos(2000000000000000000) *
               Decimal::DeCentavos(100)
        << u"1000000000000000000000000000000000"_s;
    QTest::newRow("5^54 por 2^54, a 38 decimales")
        << decimal(u"0,55511151231257827021181583404541015625"_s) * decimal(u"18014398509481984"_s)
        << u"10000000000000000"_s;
    QTest::newRow("inválido contagia") << Decimal::Invalido() + Decimal(1) << u"inválido"_s;
}

// Sums, differences and products are exact; a quotient or a rounding is half to even, once.
void TstDecimal::operaciones()
{
    QFETCH(Decimal, resultado);
    QFETCH(QString, exacto);
    QCOMPARE(texto(resultado), exacto);
}

// Any two values compare, however far apart their scales.
void TstDecimal::comparar()
{
    const Decimal grande = decimal(u"1000000000000000000000000000000"_s);
    const Decimal chico = decimal(u"0,000000001"_s);
    QCOMPARE(grande.Comparar(chico), 1);
    QCOMPARE(chico.Comparar(grande), -1);
    QCOMPARE((-grande).Comparar(chico), -1);
    QCOMPARE(decimal(u"2,50"_s).Comparar(decimal(u"2,5"_s)), 0);
    QCOMPARE(Decimal::Minimo().Comparar(Decimal::Maximo()), -1);
    QCOMPARE(Decimal::Invalido().Comparar(Decimal(0)), -2);
}

void TstDecimal::desdeDouble_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("exacto");
    QTest::newRow("tecleado") << 0.1 << u"0.1"_s;
    QTest::newRow("importe mayor") << 9999999999999.99 << u"9999999999999.99"_s;
    QTest::newRow("diecisiete cifras") << 19999999999999.97 << u"19999999999999.97"_s;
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
    QCOMPARE((Decimal::DeCentavos(std::numeric_limits<qint64>::max()) + Decimal::DeCentavos(1)).Centavos(),
             std::nullopt);
}

// The database adds shares and terms as the decimals they are, in any order; over no figure, Null.
void TstDecimal::sumaDecimalEnLaBase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"suma"_s);
    db.setDatabaseName(u":memory:"_s);
    QVERIFY(db.open());
    QVERIFY(SumaDecimal::RegistrarFuncion(db));
    {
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
            q.prepare(u"SELECT SUMADECIMAL(X) FROM T WHERE G = ?"_s);
            q.addBindValue(g);
            return q.exec() && q.next() ? q.value(0) : QVariant(u"error"_s);
        };
        QCOMPARE(suma(1).toDouble(), 100.0);
        QCOMPARE(suma(2).toDouble(), 0.0);
        QCOMPARE(suma(3).toDouble(), 7.0);
        QVERIFY(suma(5).isNull());
        QCOMPARE(suma(4), QVariant(u"error"_s)); // past 128 bits: an error, not a wrong sum
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"suma"_s);
}

QTEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"

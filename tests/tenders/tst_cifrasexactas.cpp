/*
 * Proves that capacity, money and term figures come out exact, with one data-driven test. A row
 * names the kind of figure, gives the inputs as typed text and the text expected; cifras() picks
 * the branch for that kind, runs the inputs through the application's rules and compares texts.
 * Two longer paths have helpers: libre() works out a free capacity, and aUnidades() sends amounts
 * through a REAL column in SQLite before summing them. A new kind needs both a row and a branch
 * under the same name.
 */
#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "common/base/SumaGuardada.h"
#include "common/ventanas/CajaDecimal.h"
#include "presentation/CodigoControl.h"
#include "support/Teclear.h"
#include "tenders/ReglasLicitacion.h"
#include "works/ReglasEjecucion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using ReglasLicitacion::UnidadPlazo;

namespace {

// The capacities of one speciality: budget, share, term and unit ("M" or "D") as typed.
QString libre(const QStringList& d, bool recalculada)
{
    // Unreadable text becomes the invalid figure, so a mistyped row shows up as a wrong result
    // instead of an empty optional being read.
    const auto leer = [](const QString& texto) {
        return Formato::LeerCifra(texto).value_or(Decimal::Invalido());
    };
    const auto c = ReglasLicitacion::Capacidades(leer(d[0]), leer(d[1]), leer(d[2]),
                                                 d[3] == u"D"_s ? UnidadPlazo::Dias : UnidadPlazo::Meses,
                                                 recalculada ? ReglasLicitacion::CifrasCapacidad::Recalculadas
                                                             : ReglasLicitacion::CifrasCapacidad::Guardadas);
    return Formato::Numero(c.libre, 2);
}

// A control-code term: the stored amounts summed exactly, rounded once to units.
QString aUnidades(const QStringList& montos)
{
    // Declared before the connection, so it is destroyed after it: the connection is gone before
    // its folder is deleted.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"cifras.db"_s);
    // Leaves an empty file at the path; SQLite takes a file of zero bytes as an empty database.
    QFile(ruta).open(QIODevice::WriteOnly);
    Conexion c(ruta);
    c.Ejecutar(u"CREATE TEMP TABLE T (MONTO REAL)"_s);
    // An amount becomes a double here, as a REAL column holds it, so the sum has to recover the
    // cents. It must be readable with the decimals of Centavos, since the optional is dereferenced
    // directly.
    for (const QString& m : montos)
        c.Ejecutar(u"INSERT INTO T (MONTO) VALUES (?)"_s,
                   {Formato::LeerCifra(m, Formato::kFinito, Centavos::kDecimales)->ADouble()});
    const auto suma =
        SumaGuardada::Sumar(c, {u"SELECT MONTO AS CIFRA, 'la fila ' || rowid AS REGISTRO FROM T"_s, {}},
                            u"el monto"_s, Formato::kFinito);
    return Formato::Numero(CodigoControl::Termino(suma), 0);
}

// A figure as typed, exactly.
Decimal cifra(const QString& texto, std::optional<int> decimales = std::nullopt)
{
    return Formato::LeerCifra(texto, Formato::kFinito, decimales).value_or(Decimal::Invalido());
}

CLSAmpliacion ampliacion(const QString& tipo, const Decimal& monto, const Decimal& plazo)
{
    CLSAmpliacion a;
    a.Tipo = tipo;
    a.Monto = monto;
    a.plazo = plazo;
    return a;
}

} // namespace

class TstCifrasExactas : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test feeds cifras() from the function of the same name ending in _data, one run per row.
    void cifras_data();
    void cifras();
};

void TstCifrasExactas::cifras_data()
{
    QTest::addColumn<QString>("figura");
    QTest::addColumn<QStringList>("datos");
    QTest::addColumn<QString>("exacta");
    // Two rows per case hold the Guardadas and Recalculadas modes to the same figure.
    const auto capacidad = [](const char* nombre, const QStringList& datos, const QString& exacta) {
        QTest::addRow("%s, Nueva", nombre) << u"libre nueva"_s << datos << exacta;
        QTest::addRow("%s, recalculada", nombre) << u"libre recalculada"_s << datos << exacta;
    };
    capacidad("100 %, 8 Meses", {u"787.251.599.226,51"_s, u"100"_s, u"8"_s, u"M"_s},
              u"1.180.877.398.839,76"_s);
    // 240 days weigh as 8 months, so the factor is again 1,5; the result ends in 680,035, a tie
    // that goes up to the even cent, ,04.
    capacidad("100 %, 240 Días", {u"843.454.939.786,69"_s, u"100"_s, u"240"_s, u"D"_s},
              u"1.265.182.409.680,04"_s);
    capacidad("100 %, 36 Meses", {u"1.000.000.000.000"_s, u"100"_s, u"36"_s, u"M"_s},
              u"333.333.333.333,33"_s);
    capacidad("100 %, 7 Meses", {u"1.000.000.000.000"_s, u"100"_s, u"7"_s, u"M"_s},
              u"1.714.285.714.285,71"_s);
    capacidad("70 %, 16 Meses", {u"97.246.728.801,59"_s, u"70"_s, u"16"_s, u"M"_s}, u"51.054.532.620,83"_s);
    QTest::newRow("tecleado ,427") << u"tecleado"_s << QStringList{u"1234567890123,427"_s}
                                   << u"1.234.567.890.123,43"_s;
    QTest::newRow("tecleado ,446") << u"tecleado"_s << QStringList{u"1234567890123,446"_s}
                                   << u"1.234.567.890.123,45"_s;
    QTest::newRow("tecleado ,126") << u"tecleado"_s << QStringList{u"5294021671456,126"_s}
                                   << u"5.294.021.671.456,13"_s;
    // 10,5 cents is a tie and goes to the even 10, while ,126 above is past the half and goes up.
    QTest::newRow("tecleado ,105") << u"tecleado"_s << QStringList{u"5294021671456,105"_s}
                                   << u"5.294.021.671.456,10"_s;
    QTest::newRow("suma de dos importes")
        << u"suma"_s << QStringList{u"5.489.331.861.827,56"_s, u"4.484.736.378.079,27"_s}
        << u"9.974.068.239.906,83"_s;
    // The exact sum ends in 671,49 and gives 671; rounding to tenths first would make it 671,5 and
    // then 672.
    QTest::newRow("término de dos importes")
        << u"a unidades"_s << QStringList{u"2.286.723.100.199,92"_s, u"874.454.817.471,57"_s}
        << u"3.161.177.917.671"_s;
    // The sum is exactly -5,50; the tie goes to the even unit, -6.
    QTest::newRow("término de media negativa")
        << u"a unidades"_s << QStringList{u"93,70"_s, u"0,01"_s, u"-99,58"_s, u"0,37"_s} << u"-6"_s;
    // The sum is exactly 8,50, which goes down to the even 8; rounding halves away from zero would
    // give 9.
    QTest::newRow("término de media par")
        << u"a unidades"_s << QStringList{u"7.192,27"_s, u"1,13"_s, u"-7.184,90"_s} << u"8"_s;
    // With doubles, 0,1 + 0,2 - 0,3 leaves a tiny residue instead of 0.
    QTest::newRow("tiempo restante") << u"tiempo restante"_s << QStringList{u"0,1"_s, u"0,2"_s, u"0,3"_s}
                                     << u"0"_s;
    QTest::newRow("plazo con prórrogas")
        << u"plazo actual"_s << QStringList{u"12"_s, u"0,1"_s, u"0,2"_s} << u"12,3"_s;
    QTest::newRow("monto restante") << u"monto restante"_s
                                    << QStringList{u"9.999.999.999.999,99"_s, u"9.999.999.999.999,99"_s,
                                                   u"0,01"_s}
                                    << u"19.999.999.999.999,97"_s;
}

// Each figure made from amounts, shares and terms is computed exactly and rounded once.
void TstCifrasExactas::cifras()
{
    QFETCH(QString, figura);
    QFETCH(QStringList, datos);
    QFETCH(QString, exacta);
    // A kind with no branch leaves this empty, and the last comparison then fails.
    QString obtenida;
    if (figura == u"libre nueva"_s) {
        obtenida = libre(datos, false);
    } else if (figura == u"libre recalculada"_s) {
        obtenida = libre(datos, true);
    } else if (figura == u"tecleado"_s) {
        CajaDecimal caja;
        caja.EstablecerDecimales(Centavos::kDecimales);
        Teclear(&caja, datos[0]); // key by key, as the user types it
        const auto guardado = caja.Cifra();
        QVERIFY(guardado == cifra(exacta)); // the figure stored, to the cent
        obtenida = guardado ? Formato::Numero(*guardado, 2) : QString();
    } else if (figura == u"suma"_s) {
        obtenida = Centavos::Texto(
            Centavos::Sumar(Centavos::De(cifra(datos[0], 2)), Centavos::De(cifra(datos[1], 2))));
    } else if (figura == u"a unidades"_s) {
        obtenida = aUnidades(datos);
    } else if (figura == u"tiempo restante"_s) {
        // Term 0,1 and an extension of amount and term of 0,2; elapsed 0,3.
        const auto actual = ReglasEjecucion::Actual(1000, cifra(datos[0]),
                                                    {ampliacion(u"A"_s, cifra(u"0,2"_s), cifra(datos[1]))});
        obtenida = Formato::NumeroPlano(ReglasEjecucion::Restante(actual, 0, cifra(datos[2])).plazo);
    } else if (figura == u"plazo actual"_s) {
        const auto actual = ReglasEjecucion::Actual(
            1000, cifra(datos[0]),
            {ampliacion(u"P"_s, 0, cifra(datos[1])), ampliacion(u"P"_s, 0, cifra(datos[2]))});
        obtenida = Formato::NumeroPlano(actual.plazo);
        QCOMPARE(actual.plazo, cifra(exacta)); // an elapsed time typed as the term is not beyond it
    } else if (figura == u"monto restante"_s) {
        // The two amounts make 19.999.999.999.999,98; less the 0,01 taken off below, ,97 remains.
        const auto actual =
            ReglasEjecucion::Actual(cifra(datos[0], 2), 12, {ampliacion(u"M"_s, cifra(datos[1], 2), 0)});
        obtenida =
            Centavos::Texto(Centavos::De(ReglasEjecucion::Restante(actual, cifra(datos[2], 2), 0).monto));
    }
    QCOMPARE(obtenida, exacta);
}

// The test class is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(TstCifrasExactas)
#include "tst_cifrasexactas.moc"

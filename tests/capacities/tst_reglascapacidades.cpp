/*
 * Checks the date and title rules of ReglasCapacidades against tables of cases. Each test slot has
 * a _data partner that declares typed columns and adds rows; Qt Test then runs the slot once per
 * row, where QFETCH reads the columns by name and the result is compared with the expected one.
 * The current date is passed in as an argument, and fractional figures travel as text that Decimal
 * reads, so the results depend neither on the day of the run nor on binary fractions.
 */
#include "capacities/ReglasCapacidades.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace R = ReglasCapacidades;

class TstReglasCapacidades : public QObject
{
    Q_OBJECT

private slots:
    void finValidez_data();
    void finValidez();
    void topeSociedad_data();
    void topeSociedad();
    void finActa_data();
    void finActa();
    void avisoDelActa_data();
    void avisoDelActa();
    void tituloParecido_data();
    void tituloParecido();
    void titulosRechazados_data();
    void titulosRechazados();
};

// The expected dates fall 18 months after a closing, and a closing on the last day of its month
// gives the last day of the target month: 28/02/2023 goes to 31/08/2024, while 15/01/2023 stays on
// the 15th. With an inscription in the year of hoy, the stored closing is not used: for mes 6 the
// count starts at 30/06/2023 and gives 31/12/2024, although cierre holds 31/12/2023.
void TstReglasCapacidades::finValidez_data()
{
    QTest::addColumn<QDate>("cierre");
    QTest::addColumn<QDate>("inscripcion");
    QTest::addColumn<int>("mes");
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<QDate>("esperado");
    const QDate hoy(2024, 5, 10);
    const QDate antes(2015, 3, 1);
    QTest::newRow("inscripta este año, cierre en diciembre")
        << QDate() << QDate(2024, 2, 1) << 12 << hoy << QDate(2025, 6, 30);
    QTest::newRow("inscripta este año, cierre en junio")
        << QDate(2023, 12, 31) << QDate(2024, 2, 1) << 6 << hoy << QDate(2024, 12, 31);
    QTest::newRow("inscripta este año, cierre en agosto: fin de febrero")
        << QDate() << QDate(2024, 2, 1) << 8 << hoy << QDate(2025, 2, 28);
    QTest::newRow("cierre 31/12/2023") << QDate(2023, 12, 31) << antes << 12 << hoy << QDate(2025, 6, 30);
    QTest::newRow("cierre 30/06/2023") << QDate(2023, 6, 30) << antes << 6 << hoy << QDate(2024, 12, 31);
    QTest::newRow("cierre 15/01/2023") << QDate(2023, 1, 15) << antes << 1 << hoy << QDate(2024, 7, 15);
    QTest::newRow("cierre 31/08/2022: fin de febrero bisiesto")
        << QDate(2022, 8, 31) << antes << 8 << hoy << QDate(2024, 2, 29);
    QTest::newRow("cierre 28/02/2023 se lleva a fin de mes")
        << QDate(2023, 2, 28) << antes << 2 << hoy << QDate(2024, 8, 31);
}

void TstReglasCapacidades::finValidez()
{
    QFETCH(QDate, cierre);
    QFETCH(QDate, inscripcion);
    QFETCH(int, mes);
    QFETCH(QDate, hoy);
    QFETCH(QDate, esperado);
    QCOMPARE(R::FinValidez(cierre, inscripcion, mes, hoy), esperado);
}

namespace {

// A figure as typed; an empty text for none.
std::optional<Decimal> cifra(const QString& texto)
{
    // Text keeps 1,4 exact on its way to Decimal, and lets a missing extension stay distinct from
    // a typed 0.
    return texto.isEmpty() ? std::nullopt : Decimal::Leer(texto);
}

} // namespace

// The expected date is the earlier of fin and vencimiento moved by prorroga × 365 days. A year
// here is 365 days, not a calendar year: 31/12/2023 plus 1 gives 30/12/2024, because 2024 has 366.
void TstReglasCapacidades::topeSociedad_data()
{
    QTest::addColumn<QDate>("fin");
    QTest::addColumn<QDate>("vencimiento");
    QTest::addColumn<QString>("prorroga");
    QTest::addColumn<QDate>("esperado");
    const QDate v(2025, 6, 30);
    QTest::newRow("sin prórroga") << v << QDate(2024, 12, 31) << QString() << QDate(2024, 12, 31);
    QTest::newRow("prórroga 0") << v << QDate(2024, 12, 31) << u"0"_s << QDate(2024, 12, 31);
    QTest::newRow("un año de prórroga cubre V") << v << QDate(2024, 12, 31) << u"1"_s << v;
    QTest::newRow("un año: 365 días tras el vencimiento")
        << v << QDate(2023, 12, 31) << u"1"_s << QDate(2024, 12, 30);
    // 365 × 1,4 is 511 days exactly, not the 510 of its binary product.
    QTest::newRow("1,4 años: 511 días") << v << QDate(2023, 12, 31) << u"1,4"_s << QDate(2025, 5, 25);
    // Years far past those the program writes, of either sign, count without overflowing.
    QTest::newRow("prórroga sin fin cubre V")
        << v << QDate(2023, 12, 31) << u"1000000000000000000000000000000"_s << v;
    // −2024,5 × 365 is −738942,5 days, and the expected 04/11/0001 lies 738943 days back, so the
    // half day counts here as a whole one.
    QTest::newRow("prórroga hacia atrás hasta el año 1")
        << v << QDate(2024, 12, 31) << u"-2024,5"_s << QDate(1, 11, 4);
    QTest::newRow("vence después de V") << v << QDate(2030, 1, 1) << QString() << v;
    QTest::newRow("vence el mismo día") << v << v << QString() << v;
}

void TstReglasCapacidades::topeSociedad()
{
    QFETCH(QDate, fin);
    QFETCH(QDate, vencimiento);
    QFETCH(QString, prorroga);
    QFETCH(QDate, esperado);
    QCOMPARE(R::TopeSociedad(fin, vencimiento, cifra(prorroga)), esperado);
}

// Month and year are worked out apart. The month is that of inicio plus meses, rounded and wrapped
// past 12; the year is the one reached by adding meses × 30 days; the day is kept, or cut to the
// month's length. Thus 16 months from 01/03/2024 give month 19, or July, and 480 days end in 2025.
void TstReglasCapacidades::finActa_data()
{
    QTest::addColumn<QDate>("inicio");
    QTest::addColumn<QString>("meses");
    QTest::addColumn<QDate>("esperado");
    QTest::newRow("12 meses") << QDate(2024, 3, 1) << u"12"_s << QDate(2025, 3, 1);
    QTest::newRow("16 meses") << QDate(2024, 3, 1) << u"16"_s << QDate(2025, 7, 1);
    QTest::newRow("31/01 + 1: fin de febrero") << QDate(2024, 1, 31) << u"1"_s << QDate(2024, 2, 29);
    QTest::newRow("cruza el año") << QDate(2024, 12, 15) << u"1"_s << QDate(2025, 1, 15);
    // The rounding applies to the sum, not to the term alone: 3 + 0,5 = 3,5 and 3 + 1,5 = 4,5 both
    // round to 4, so this row and the next expect April.
    QTest::newRow("medio mes redondea al par") << QDate(2024, 3, 10) << u"0,5"_s << QDate(2024, 4, 10);
    QTest::newRow("mes y medio redondea al par") << QDate(2024, 3, 10) << u"1,5"_s << QDate(2024, 4, 10);
    // 05/01/2024 plus 357 days (11,9 × 30) is 27/12/2024, still in 2024, while 1 + 11,9 rounds to
    // 13 and wraps to January.
    QTest::newRow("año por días de 30") << QDate(2024, 1, 5) << u"11,9"_s << QDate(2024, 1, 5);
    // 4,1 × 30 is 123 days exactly: from 31/08/2020 they reach 2021.
    QTest::newRow("4,1 meses llegan al año siguiente")
        << QDate(2020, 8, 31) << u"4,1"_s << QDate(2021, 12, 31);
    QTest::newRow("4 meses quedan en el año") << QDate(2020, 8, 31) << u"4"_s << QDate(2020, 12, 31);
    QTest::newRow("plazo negativo: sin fecha") << QDate(2024, 1, 5) << u"-3"_s << QDate();
    QTest::newRow("plazo sin fin: sin fecha")
        << QDate(2024, 1, 5) << u"99999999999999999999999999999"_s << QDate();
}

void TstReglasCapacidades::finActa()
{
    QFETCH(QDate, inicio);
    QFETCH(QString, meses);
    QFETCH(QDate, esperado);
    // Leer's result is dereferenced unchecked, so each text in the table must be a readable
    // number. A term with no end date becomes an invalid QDate, equal to the QDate() of those
    // rows.
    QCOMPARE(R::FinActa(inicio, *Decimal::Leer(meses)).value_or(QDate()), esperado);
}

void TstReglasCapacidades::avisoDelActa_data()
{
    QTest::addColumn<QDate>("fin");
    QTest::addColumn<bool>("avisa");
    QTest::newRow("antes de V") << QDate(2025, 3, 1) << true;
    QTest::newRow("igual a V") << QDate(2025, 6, 30) << false;
    QTest::newRow("después de V") << QDate(2025, 7, 1) << false;
}

void TstReglasCapacidades::avisoDelActa()
{
    QFETCH(QDate, fin);
    QFETCH(bool, avisa);
    // This date is the V of the row names; the warning is due only when fin is strictly earlier.
    QCOMPARE(R::ActaNoCubre(fin, QDate(2025, 6, 30)), avisa);
}

// esperado is a position in the list of tituloParecido(), counted from 0 with a blank first entry;
// −1 means no match. With three words, the second and third must occur in the same entry: ING
// CIVIL VIAL finds each word somewhere, but not together.
void TstReglasCapacidades::tituloParecido_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("esperado");
    // The list as a tab shows it, alphabetical.
    QTest::newRow("dos palabras: la primera que contiene la segunda") << u"ING. CIVIL"_s << 1;
    QTest::newRow("tres palabras: la siguiente con ambas") << u"ING CIVIL HIDRAULICO"_s << 2;
    QTest::newRow("tres palabras: sigue buscando ambas") << u"INGENIERO EN CONSTRUCCIONES"_s << 4;
    QTest::newRow("tres palabras sin entrada con ambas") << u"ING CIVIL VIAL"_s << -1;
    QTest::newRow("no empieza con IN") << u"LIC. CIVIL"_s << -1;
    QTest::newRow("una sola palabra") << u"INGENIERO"_s << -1;
    QTest::newRow("sensible a mayúsculas") << u"ING. Civil"_s << -1;
}

void TstReglasCapacidades::tituloParecido()
{
    QFETCH(QString, titulo);
    QFETCH(int, esperado);
    // left(12) keeps INGENIERO EN, so entry 3 reads INGENIERO EN VIAL. It holds EN without
    // CONSTRUCCIONES and VIAL without CIVIL, which the rows expecting 4 and −1 need.
    const QStringList lista{QString(), u"INGENIERO CIVIL"_s, u"INGENIERO CIVIL HIDRAULICO"_s,
                            u"INGENIERO EN CONSTRUCCIONES CIVILES"_s.left(12) + u" VIAL"_s,
                            u"INGENIERO EN CONSTRUCCIONES"_s};
    QCOMPARE(R::TituloParecido(lista, titulo), esperado);
}

void TstReglasCapacidades::titulosRechazados_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("pestana");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<bool>("deGrado");
    QTest::newRow("maestro mayor de obras")
        << u"MAESTRO MAYOR DE OBRAS"_s << 2
        << u"El representante Técnico N° 2 no puede ser Maestro Mayor de Obras"_s << false;
    QTest::newRow("técnico") << u"TÉCNICO ELECTRICISTA"_s << 3
                             << u"El representante Técnico N° 3 no puede ser Técnico"_s << false;
    QTest::newRow("técnico en minúsculas")
        << u"técnico químico"_s << 1 << u"El representante Técnico N° 1 no puede ser Técnico"_s << false;
    // The accent decides: É and é are both refused, but a plain E is other text and passes both
    // checks.
    QTest::newRow("sin tilde no es el mismo texto") << u"TECNICO VIAL"_s << 1 << QString() << true;
    QTest::newRow("ingeniero") << u"INGENIERO CIVIL"_s << 1 << QString() << true;
}

void TstReglasCapacidades::titulosRechazados()
{
    QFETCH(QString, titulo);
    QFETCH(int, pestana);
    QFETCH(QString, mensaje);
    QFETCH(bool, deGrado);
    // A title that is not refused gives an empty optional, turned here into the empty message of
    // the accepted rows.
    QCOMPARE(R::RechazoTitulo(titulo, pestana).value_or(QString()), mensaje);
    QCOMPARE(R::TituloNoEsDeGrado(titulo), !deGrado);
}

QTEST_GUILESS_MAIN(TstReglasCapacidades)
#include "tst_reglascapacidades.moc"

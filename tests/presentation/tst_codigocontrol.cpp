/*
 * Checks how a control code is built, stored and read back: an asterisk, the CUIT, the date as
 * ddMMyyyy, a number and a closing asterisk. The number adds a random part to a total summed from
 * the company's tables, so the tests go from the pure functions on text and decimals, through the
 * database sums, to the full calculation that saves its result. A saved part that still explains
 * the saved number is used again, which keeps the code the same while the total does not change.
 * The database tests fill and commit a test base first and then open a second connection to it,
 * because pending rows would not be visible there. The random source is global state: tests fix it
 * before calculating, and it is reset after every test.
 */
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "presentation/CodigoControl.h"
#include "presentation/CodigoControlRepo.h"
#include "support/BalanceMedioCentavo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QTest>
#include <cmath>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;
using CodigoControl::Variante;

// Lets the data tables carry a Variante column through addColumn and QFETCH.
Q_DECLARE_METATYPE(Variante)

namespace {

// The second company exists only to prove that sums filter by company.
constexpr qint64 kEmpresa = 1;
constexpr qint64 kOtraEmpresa = 9;
const QString kCuit = u"30712345678"_s;
// Also written out inside kPrefijo as 10042025, so the two must change together, as must kCuit and
// its eleven digits there.
const QDate kFecha(2025, 4, 10);
// A figure of the tables, as typed.
Decimal D(const QString& texto)
{
    // Text that cannot be read becomes the invalid decimal instead of stopping the test here. The
    // tables write decimals with a comma.
    return Decimal::Leer(texto).value_or(Decimal::Invalido());
}

// The first twenty characters of a code: one asterisk, eleven digits of CUIT and eight of date.
// Rows append the number and the closing asterisk.
const QString kPrefijo = u"*30712345678"
                         "10042025"_s;

// The random source's answer that makes the fraction r.
int sorteo(double r)
{
    // The draw is an integer out of 2^24, so 0.5 becomes 8388608. The cast drops whatever does not
    // fit in 24 bits.
    return int(r * (1 << 24));
}

void fijarFraccion(double r)
{
    const int valor = sorteo(r);
    // The lambda ignores the bound it is given and answers the same value on each draw. It holds a
    // copy, since it is called after this function has returned.
    Reloj::FijarAleatorio([valor](int) { return valor; });
}

} // namespace

// Qt Test runs the private slots: one ending in _data fills the table for the slot of the same
// name, which then runs once per row, and cleanup runs after each of those runs.
class TstCodigoControl : public QObject
{
    Q_OBJECT

private slots:
    void balanceConMedioCentavo();
    void cleanup();

    void termino_data();
    void termino();
    void parteAleatoria_data();
    void parteAleatoria();
    void cortarParteAleatoria_data();
    void cortarParteAleatoria();
    void numero_data();
    void numero();
    void parteReutilizable_data();
    void parteReutilizable();
    void fechaDelCodigo_data();
    void fechaDelCodigo();

    void sumasDeLosTotales();
    void sinBalancePresentadoNoSumaBalance();
    void codigoGuardadoEnLaPresentacion();
    void reutilizaLaParteGuardada_data();
    void reutilizaLaParteGuardada();
    void mismosDatosMismoCodigo();
    void variantesQueNoGuardan_data();
    void variantesQueNoGuardan();
    void sinFilaDePresentacion();
    void ampliacionNombradaPorSuFecha_data();
    void ampliacionNombradaPorSuFecha();

private:
    // A presentation row of the company (after a certificate-to-bid row that must never be touched).
    void filasDatosEmp(Fixture::BaseDePrueba& base, const QVariant& codigoB = {},
                       const QVariant& validez = {}, const QVariant& cierre = QDate(2024, 12, 31));
};

void TstCodigoControl::cleanup()
{
    // An empty function removes the fixed draw. It is done here and not at the end of each test
    // because a failed QCOMPARE returns early and would leave the draw in place for the next test.
    Reloj::FijarAleatorio({});
}

void TstCodigoControl::filasDatosEmp(Fixture::BaseDePrueba& base, const QVariant& codigoB,
                                     const QVariant& validez, const QVariant& cierre)
{
    // This row goes in first and closes in 2023, while the other one closes in 2024 by default. A
    // query that forgets to exclude type L would pick up the wrong date or write the code in the
    // wrong row.
    base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"L"_s},
                                  {u"TIPOACT"_s, u"O"_s},
                                  {u"EMPRESA"_s, kEmpresa},
                                  {u"FECHACIERREEJER"_s, QDate(2023, 12, 31)}});
    // MODIFICADO starts as S so that a save, which sets it to N, can be told apart from no save at
    // all.
    base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"A"_s},
                                  {u"TIPOACT"_s, u"O"_s},
                                  {u"EMPRESA"_s, kEmpresa},
                                  {u"CODIGOB"_s, codigoB},
                                  {u"MODIFICADO"_s, u"S"_s},
                                  {u"FECHACIERREEJER"_s, cierre},
                                  {u"VALIDEZIERIC"_s, validez}});
}

void TstCodigoControl::termino_data()
{
    QTest::addColumn<QString>("suma"); // empty: no row
    QTest::addColumn<QString>("termino");
    QTest::newRow("sin filas") << QString() << u"0"_s;
    // 2,5 and 3,5 are both exact halves and go to the even neighbour, 2 and 4. Rounding halves up
    // would give 3 for the first.
    QTest::newRow("media a par hacia abajo") << u"2,5"_s << u"2"_s;
    QTest::newRow("media a par hacia arriba") << u"3,5"_s << u"4"_s;
    QTest::newRow("menos de media") << u"1234,49"_s << u"1234"_s;
    QTest::newRow("negativa") << u"-2,5"_s << u"-2"_s;
}

void TstCodigoControl::termino()
{
    QFETCH(QString, suma);
    QFETCH(QString, termino);
    // Empty text stands for a sum over no rows, passed as nullopt, and must count as 0.
    QCOMPARE(CodigoControl::Termino(suma.isEmpty() ? std::nullopt : Decimal::Leer(suma)), D(termino));
}

void TstCodigoControl::parteAleatoria_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("r");
    // The expected value is 10^(L - 1) * r + 1, where L is the number of characters of the total.
    // For 95 and 0,5 that is 10 * 0.5 + 1 = 6, and for nine digits 100000000 * 0.5 + 1 = 50000001.
    QTest::addColumn<QString>("r0");
    QTest::newRow("total cero, r cero") << u"0"_s << u"0"_s << u"1"_s;
    QTest::newRow("total cero") << u"0"_s << u"0,5"_s << u"1,5"_s;
    QTest::newRow("dos cifras") << u"95"_s << u"0,5"_s << u"6"_s;
    QTest::newRow("nueve cifras") << u"123456789"_s << u"0,5"_s << u"50000001"_s;
    // The minus sign is one of the characters counted: -5 has length 2, so the result is 10 * 0.25
    // + 1 = 3,5. Without the sign it would be 1,25.
    QTest::newRow("el signo cuenta") << u"-5"_s << u"0,25"_s << u"3,5"_s;
}

void TstCodigoControl::parteAleatoria()
{
    QFETCH(QString, total);
    QFETCH(QString, r);
    QFETCH(QString, r0);
    // The fraction is narrowed to float, so the rows use values such as 0,5 and 0,25 that binary
    // holds exactly and the comparison can be exact.
    QCOMPARE(CodigoControl::ParteAleatoria(D(total), float(D(r).ADouble())), D(r0));
}

void TstCodigoControl::cortarParteAleatoria_data()
{
    QTest::addColumn<QString>("r0");
    // The part keeps the first seven characters of its text, comma included, and cuts without
    // rounding: 4567,8912 becomes 4567,89.
    QTest::addColumn<QString>("parte");
    QTest::newRow("decimales que caben") << u"4567,8912"_s << u"4567,89"_s;
    // The first seven characters are "123456,", and the comma left hanging is dropped.
    QTest::newRow("termina en la coma") << u"123456,78"_s << u"123456"_s;
    QTest::newRow("siete cifras enteras") << u"1234567,5"_s << u"1234567"_s;
    // Whole digits past the seventh are lost too, so 123456789,5 shrinks to 1234567 and changes
    // magnitude.
    QTest::newRow("nueve cifras enteras") << u"123456789,5"_s << u"1234567"_s;
    QTest::newRow("entre 1 y 2") << u"1,705530023574829"_s << u"1,70553"_s;
    QTest::newRow("entero corto") << u"6"_s << u"6"_s;
}

void TstCodigoControl::cortarParteAleatoria()
{
    QFETCH(QString, r0);
    QFETCH(QString, parte);
    QCOMPARE(CodigoControl::CortarParteAleatoria(D(r0)), D(parte));
}

void TstCodigoControl::numero_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("parte");
    QTest::addColumn<Variante>("variante");
    QTest::addColumn<QString>("numero");
    QTest::newRow("total cero") << u"0"_s << u"1,70553"_s << Variante::Presentacion << u"1"_s;
    // 99 + 10,5 = 109,5 gives 109: the decimals of the sum are dropped, not rounded.
    QTest::newRow("suma con acarreo") << u"99"_s << u"10,5"_s << Variante::Presentacion << u"109"_s;
    QTest::newRow("nueve cifras") << u"123456789"_s << u"1234567"_s << Variante::Presentacion
                                  << u"124691356"_s;
    // The sum is -5432,88 and the cut goes towards zero. Rounding down, or cutting the part to
    // 4567 before adding, would give -5433.
    QTest::newRow("total negativo") << u"-10000"_s << u"4567,12"_s << Variante::Presentacion << u"-5432"_s;
    QTest::newRow("licitación") << u"95"_s << u"10,999"_s << Variante::Licitacion << u"105"_s;
    // Correcciones is the variant that keeps the decimals: the same operands that give 105 for
    // Licitacion give 105,999 here.
    QTest::newRow("correcciones con decimales")
        << u"95"_s << u"10,999"_s << Variante::Correcciones << u"105,999"_s;
    QTest::newRow("correcciones entero") << u"0"_s << u"1"_s << Variante::Correcciones << u"1"_s;
}

void TstCodigoControl::numero()
{
    QFETCH(QString, total);
    QFETCH(QString, parte);
    QFETCH(Variante, variante);
    QFETCH(QString, numero);
    QCOMPARE(CodigoControl::Numero(D(total), D(parte), variante), numero);
}

// A saved part is accepted only if adding it to the current total gives again the number inside
// the saved code. In the first row 12345 + 4567,62 = 16912,62, cut to 16912, which matches.
void TstCodigoControl::parteReutilizable_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("parte");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("reutilizada"); // empty: a fresh part
    QTest::newRow("fracción mayor que media")
        << kPrefijo + u"16912*"_s << u"4567,62"_s << u"12345"_s << u"4567,62"_s;
    // 0 + 4567,5 must be cut to 4567. Rounding the half to even would give 4568 and reject a valid
    // part.
    QTest::newRow("media con entero impar") << kPrefijo + u"4567*"_s << u"4567,5"_s << u"0"_s << u"4567,5"_s;
    QTest::newRow("siete cifras") << kPrefijo + u"1246912*"_s << u"1234567"_s << u"12345"_s << u"1234567"_s;
    QTest::newRow("total negativo") << kPrefijo + u"-5432*"_s << u"4567,12"_s << u"-10000"_s << u"4567,12"_s;
    // The total grew by one, so the sum now cuts to 16913 and no longer matches the saved 16912.
    QTest::newRow("cambió el total") << kPrefijo + u"16912*"_s << u"4567,62"_s << u"12346"_s << QString();
    // Too short to hold the CUIT and the date, although 0 + 1 would match the digit between the
    // asterisks.
    QTest::newRow("código corto") << u"*1*"_s << u"1"_s << u"0"_s << QString();
    QTest::newRow("número dañado") << kPrefijo + u"12A4*"_s << u"1"_s << u"0"_s << QString();
    // The number and the part agree here; the missing closing asterisk alone is enough to refuse
    // the code.
    QTest::newRow("sin marca final") << kPrefijo + u"16912"_s << u"4567,62"_s << u"12345"_s << QString();
    QTest::newRow("parte dañada") << kPrefijo + u"16912*"_s << u"x"_s << u"12345"_s << QString();
}

void TstCodigoControl::parteReutilizable()
{
    QFETCH(QString, codigo);
    QFETCH(QString, parte);
    QFETCH(QString, total);
    QFETCH(QString, reutilizada);
    const auto r = CodigoControl::ParteReutilizable(codigo, parte, D(total));
    // Whether there is a part is compared first, so a row that expects none fails here if one is
    // returned, and the value is read only when present.
    QCOMPARE(r.has_value(), !reutilizada.isEmpty());
    if (r)
        QCOMPARE(*r, D(reutilizada));
}

// Each sum has rows that must count next to rows that must not, so a lost filter changes a figure.
// In the total, 1000,5 goes to 1000, 2001,5 to 2002, 100000,4 to 100000 and 3,5 to 4, which with
// 500 and 2000 makes 105506. Rounding halves up would give 105507.
void TstCodigoControl::sumasDeLosTotales()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    const auto obra = [&](const QString& id, qint64 empresa, double monto) {
        base.Insertar(u"OBRA"_s, {{u"ID"_s, id}, {u"MONTOCONTRACTUALORIGN"_s, monto}});
        base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, empresa}});
    };
    // The row in OBRATECNICA is what makes a work count in the technical sums; 1_P gets none.
    const auto tecnica = [&](const QString& id) {
        base.Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, id}, {u"CALCULO"_s, u"T"_s}});
    };
    const auto cuenta = [&](const QString& tabla, qint64 empresa, int numero, QDate fecha, double saldo) {
        base.Insertar(tabla, {{u"EMPRESA"_s, empresa},
                              {u"CUENTA"_s, numero},
                              {u"FECHAFINEJER"_s, fecha},
                              {u"SALDOHISTORICO"_s, saldo}});
    };
    obra(u"1_T1"_s, kEmpresa, 1000.25);
    obra(u"1_T2"_s, kEmpresa, 0.25);
    obra(u"9_T"_s, kOtraEmpresa, 5000.0);
    obra(u"1_P"_s, kEmpresa, 2000.0);
    for (const auto& id : {u"1_T1"_s, u"1_T2"_s, u"9_T"_s})
        tecnica(id);
    int ampliacion = 0;
    // The extensions of types M and P on 1_T1 both count, 300 + 200 = 500. The 77 belongs to 1_P,
    // which is not technical, and stays out.
    for (const auto& [id, tipo, monto] :
         {std::tuple{u"1_T1"_s, u"M"_s, 300.0}, std::tuple{u"1_T1"_s, u"P"_s, 200.0},
          std::tuple{u"1_P"_s, u"M"_s, 77.0}})
        base.Insertar(
            u"AMPLIACION"_s,
            {{u"IDAMPL"_s, ++ampliacion}, {u"OBRA"_s, id}, {u"TIPOAMPL"_s, tipo}, {u"MONTOAMPL"_s, monto}});
    // Marks 1_P as a production work. Its two certifications add up to 2001,5, while the 999
    // certified on 1_T1 stays out because that work has no row here.
    base.Insertar(u"OBRAPERPRODUCCION"_s,
                  {{u"EMPRESA"_s, kEmpresa}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, u"1_P"_s}});
    for (const auto& [id, mes, monto] : {std::tuple{u"1_P"_s, 1, 1000.75}, std::tuple{u"1_P"_s, 2, 1000.75},
                                         std::tuple{u"1_T1"_s, 1, 999.0}})
        base.Insertar(u"CERTIFICACIONOBRA"_s,
                      {{u"OBRA"_s, id}, {u"MES"_s, mes}, {u"ANIO"_s, 2024}, {u"MONTOCERT"_s, monto}});
    filasDatosEmp(base);
    cuenta(u"ESTPATRIMONIAL"_s, kEmpresa, 9, QDate(2024, 12, 31), 150000.4);
    cuenta(u"ESTPATRIMONIAL"_s, kEmpresa, 20, QDate(2024, 12, 31), -50000.0);
    // Same company and account as the first row but an earlier year: only balances at the closing
    // date of the presentation row are summed.
    cuenta(u"ESTPATRIMONIAL"_s, kEmpresa, 9, QDate(2023, 12, 31), 99999.0);
    cuenta(u"ESTPATRIMONIAL"_s, kOtraEmpresa, 9, QDate(2024, 12, 31), 88888.0);
    cuenta(u"ESTRESULTADO"_s, kEmpresa, 40, QDate(2024, 12, 31), 3.5);
    // Two rows for the same work on purpose: its 2000 is counted once per row, which gives the
    // 4000 expected for the works in execution.
    for (int id : {1, 2})
        base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, u"1_P"_s}, {u"ID"_s, id}});
    // Must come before c is opened on the same database, or that connection would not see these
    // rows.
    base.Confirmar();

    Conexion c(base.ruta());
    using namespace CodigoControlRepo;
    // Exact sums of the stored figures.
    QCOMPARE(ObrasTecnicas(c, kEmpresa), D(u"1000,5"_s));
    QCOMPARE(AmpliacionesTecnicas(c, kEmpresa), D(u"500"_s));
    QCOMPARE(ObrasProduccion(c, kEmpresa), D(u"2000"_s));
    QCOMPARE(CertificacionesProduccion(c, kEmpresa), D(u"2001,5"_s));
    QCOMPARE(Balance(c, kEmpresa), D(u"100000,4"_s));
    QCOMPARE(Resultados(c, kEmpresa), D(u"3,5"_s));
    QCOMPARE(ObrasEnEjecucion(c, kEmpresa), D(u"4000"_s));
    // Each term is rounded, halves to even, before it is added.
    QCOMPARE(TotalPresentacion(c, kEmpresa), Decimal(1000 + 500 + 2000 + 2002 + 100000 + 4));
    QCOMPARE(TotalLicitacion(c, kEmpresa), Decimal(4000));
    // Only the technical work of 5000 counts. This test gives the other company no presentation
    // row, so there is no closing date to select its balance of 88888.
    QCOMPARE(TotalPresentacion(c, kOtraEmpresa), Decimal(5000));
}

void TstCodigoControl::balanceConMedioCentavo()
{
    // Line 47 ends in half a cent and the balance is the only term: the total is its exact sum rounded once.
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    filasDatosEmp(base);
    Fixture::BalanceConMedioCentavo(base, kEmpresa, QDate(2024, 12, 31));
    base.Confirmar();
    Conexion c(base.ruta());
    QCOMPARE(CodigoControlRepo::Balance(c, kEmpresa), Fixture::kSumaBalanceMedioCentavo);
    QCOMPARE(CodigoControlRepo::TotalPresentacion(c, kEmpresa), Fixture::kTerminoBalanceMedioCentavo);

    // A balance stored as text stops the total, naming the figure and the account.
    c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = '12,5' WHERE CUENTA = 1"_s);
    // If the total is returned without an exception, QFAIL marks the test as failed; otherwise the
    // message must name the figure, the account and the stored text.
    try {
        CodigoControlRepo::TotalPresentacion(c, kEmpresa);
        QFAIL("a text was summed");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(),
                 u"El valor del saldo histórico guardado para la cuenta CAJA Y BANCOS del estado patrimonial "
                 "no es un número válido: «12,5». Corríjalo antes de continuar."_s);
    }
}

void TstCodigoControl::sinBalancePresentadoNoSumaBalance()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    // The closing date is passed as null explicitly, because leaving the argument out would give
    // the default of 2024.
    filasDatosEmp(base, {}, {}, QVariant());
    // Dated 2023-12-31 like the closing date of the type L row, so the balance would show up if
    // that row's date were used by mistake.
    base.Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, kEmpresa},
                                        {u"CUENTA"_s, 9},
                                        {u"FECHAFINEJER"_s, QDate(2023, 12, 31)},
                                        {u"SALDOHISTORICO"_s, 10.0}});
    base.Confirmar();
    Conexion c(base.ruta());
    // No value at all, as opposed to a sum of zero; the total then counts it as 0.
    QVERIFY(!CodigoControlRepo::Balance(c, kEmpresa));
    QCOMPARE(CodigoControlRepo::TotalPresentacion(c, kEmpresa), Decimal(0));
}

void TstCodigoControl::codigoGuardadoEnLaPresentacion()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    filasDatosEmp(base);
    base.Confirmar();
    // With r = 0 and a total of 0 the part is 1 * 0 + 1 = 1 and the number is 0 + 1, the final 1
    // of the expected code.
    fijarFraccion(0.0);
    Conexion c(base.ruta());
    const auto codigo =
        CalcularCodigoControl(c, {Variante::Presentacion, kEmpresa, Decimal(0), kCuit, kFecha});
    QCOMPARE(codigo, std::optional<QString>(u"*30712345678100420251*"_s));
    // Pending until the presentation commits it with what it wrote before.
    QVERIFY(c.EnTransaccion());
    // Counted through the connection of the base, which cannot see what c has written but not
    // committed.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"CODIGOB IS NOT NULL"_s), qint64(0));
    c.Confirmar();

    // Ordering by rowid returns the rows as they were inserted: first type L, which must stay
    // untouched, then the presentation.
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT TIPOTRAMITE, CODIGOB, MODIFICADO, VALIDEZIERIC FROM DATOSEMP ORDER BY rowid"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"TIPOTRAMITE"_s).toString(), u"L"_s);
    QVERIFY(q.value(u"CODIGOB"_s).isNull());
    QVERIFY(q.next());
    // The column holds the encoded form of the code, not the text returned to the caller. Reading
    // it back for reuse needs the decoding step.
    QCOMPARE(q.value(u"CODIGOB"_s).toString(), MDLTipos::CodificarTexto(*codigo));
    QVERIFY(q.value(u"CODIGOB"_s).toString() != *codigo);
    QCOMPARE(q.value(u"MODIFICADO"_s).toString(), u"N"_s);
    QCOMPARE(q.value(u"VALIDEZIERIC"_s).toString(), u"1"_s);
}

void TstCodigoControl::reutilizaLaParteGuardada_data()
{
    QTest::addColumn<QString>("validez");
    QTest::addColumn<QString>("numeroGuardado");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("validezFinal");
    // A fresh draw here is r = 0.5: R = 10^(L - 1) * 0.5 + 1.
    QTest::newRow("mismos totales") << u"4567,62"_s << u"16912"_s << u"12345"_s << u"16912"_s << u"4567,62"_s;
    // 12345 + 4566,5 = 16911,5 is cut to 16911. Rounding the half to even would give 16912, miss
    // the match and draw a new part.
    QTest::newRow("media con entero par")
        << u"4566,5"_s << u"16911"_s << u"12345"_s << u"16911"_s << u"4566,5"_s;
    QTest::newRow("siete cifras") << u"1234567"_s << u"1246912"_s << u"12345"_s << u"1246912"_s
                                  << u"1234567"_s;
    // 12346 + 4567,62 gives 16913 and not 16912, so a new part is drawn: 10000 * 0.5 + 1 = 5001,
    // and 12346 + 5001 = 17347. The new part replaces the saved one.
    QTest::newRow("una unidad más") << u"4567,62"_s << u"16912"_s << u"12346"_s << u"17347"_s << u"5001"_s;
    // The saved code alone is not enough: without its part there is nothing to check against the
    // total, and a new part is drawn.
    QTest::newRow("sin parte guardada") << QString() << u"16912"_s << u"12345"_s << u"17346"_s << u"5001"_s;
}

void TstCodigoControl::reutilizaLaParteGuardada()
{
    QFETCH(QString, validez);
    QFETCH(QString, numeroGuardado);
    QFETCH(QString, total);
    QFETCH(QString, numero);
    QFETCH(QString, validezFinal);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    // Stored encoded, as a save would leave it, and with the date of kFecha, which differs from
    // the one used in the calculation below.
    filasDatosEmp(base, MDLTipos::CodificarTexto(kPrefijo + numeroGuardado + u'*'), validez);
    base.Confirmar();
    fijarFraccion(0.5);
    Conexion c(base.ruta());
    // The code carries the date of this presentation, whatever the stored one.
    const auto codigo =
        CalcularCodigoControl(c, {Variante::Presentacion, kEmpresa, D(total), kCuit, QDate(2025, 5, 2)});
    QCOMPARE(codigo, std::optional<QString>(u"*30712345678"
                                            "02052025"_s +
                                            numero + u'*'));
    c.Confirmar();
    QCOMPARE(base.Valor(u"SELECT VALIDEZIERIC FROM DATOSEMP WHERE TIPOTRAMITE = 'A'"_s).toString(),
             validezFinal);
}

void TstCodigoControl::mismosDatosMismoCodigo()
{
    // The fixture's company with everything it carries, from the computation of the total on.
    Fixture::BaseDePrueba base;
    const qint64 empresa = Fixture::kJuridica;
    // Each call opens its own connection and commits before closing it, so the next call finds the
    // saved code and part just as a later session would.
    const auto calcular = [&](double r) {
        fijarFraccion(r);
        Conexion c(base.ruta());
        const Decimal total = CodigoControlRepo::TotalPresentacion(c, empresa);
        const auto codigo = CalcularCodigoControl(
            c, {Variante::Presentacion, empresa, total, Fixture::kCuitJuridica, kFecha});
        c.Confirmar();
        return codigo;
    };
    const auto primero = calcular(0.123456);
    QVERIFY(primero);
    // The draw changes with each call, so an equal code can only come from reusing the saved part.
    QCOMPARE(calcular(0.987654), primero);
    QCOMPARE(calcular(0.5), primero);

    // One unit more certified on a production work: a new code.
    base.conexion().Ejecutar(u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = MONTOCERT + 1 "
                             "WHERE OBRA = ? AND MES = 8 AND ANIO = 2023"_s,
                             {Fixture::kObraEnEjecucionJuridica});
    // Releases the change to the connection that the next call opens; until then that connection
    // would still add up the old total.
    base.Confirmar();
    // The total is no longer the one behind the saved number, so the saved part is refused and the
    // draw of 0.5 is used.
    const auto despues = calcular(0.5);
    QVERIFY(despues);
    QVERIFY(*despues != *primero);
    QCOMPARE(
        base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s, {empresa})
            .toString(),
        u"N"_s);
}

void TstCodigoControl::variantesQueNoGuardan_data()
{
    QTest::addColumn<Variante>("variante");
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("numero");
    QTest::newRow("licitación sin obras en ejecución") << Variante::Licitacion << u"0"_s << 0.0 << u"1"_s;
    // The part is 10 * 0.75 + 1 = 8,5, and 95 + 8,5 = 103,5 is cut to 103.
    QTest::newRow("licitación, total 95") << Variante::Licitacion << u"95"_s << 0.75 << u"103"_s;
    // The part is 100000000 * 0.5 + 1 = 50000001, eight digits, and is added whole. Cut to seven
    // characters it would be 5000000 and the number 105000000.
    QTest::newRow("licitación, la parte no se corta")
        << Variante::Licitacion << u"100000000"_s << 0.5 << u"150000001"_s;
    QTest::newRow("correcciones con decimales") << Variante::Correcciones << u"0"_s << 0.5 << u"1,5"_s;
    // 10 * 0.0625 + 1 = 1,625, and the sum with 95 keeps its three decimals.
    QTest::newRow("correcciones, la parte no se corta")
        << Variante::Correcciones << u"95"_s << 0.0625 << u"96,625"_s;
}

void TstCodigoControl::variantesQueNoGuardan()
{
    QFETCH(Variante, variante);
    QFETCH(QString, total);
    QFETCH(double, r);
    QFETCH(QString, numero);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    filasDatosEmp(base);
    base.Confirmar();
    fijarFraccion(r);
    Conexion c(base.ruta());
    QCOMPARE(CalcularCodigoControl(c, {variante, kEmpresa, D(total), kCuit, kFecha}),
             std::optional<QString>(kPrefijo + numero + u'*'));
    // These variants must leave no transaction open, so the caller has nothing to commit, and the
    // presentation row keeps its empty code and its S.
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"CODIGOB IS NOT NULL OR MODIFICADO = 'N'"_s), qint64(0));
}

void TstCodigoControl::sinFilaDePresentacion()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    // Only the type L row exists, so there is no row in which to save the code.
    base.Insertar(u"DATOSEMP"_s,
                  {{u"TIPOTRAMITE"_s, u"L"_s}, {u"TIPOACT"_s, u"O"_s}, {u"EMPRESA"_s, kEmpresa}});
    base.Confirmar();
    Conexion c(base.ruta());
    DialogosGuion guion;
    // The expected dialog is scripted before the calculation, which is what shows it.
    guion.Mensaje({u"No se pudo guardar el código de control de la presentación.\n"
                   "No se encontraron los datos de la presentación de la empresa."_s,
                   Dialogos::TituloAplicacion()});
    // When the code cannot be saved none is returned, and the transaction must be closed too, so
    // that no half-done write stays pending on the connection.
    QVERIFY(!CalcularCodigoControl(c, {Variante::Presentacion, kEmpresa, Decimal(0), kCuit, kFecha}));
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"CODIGOB IS NOT NULL"_s), qint64(0));
}

// The date of the presentation made with a code, which the reprint and the corrections name.
void TstCodigoControl::fechaDelCodigo_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QDate>("fecha");
    QTest::newRow("código de una actualización") << kPrefijo + u"16912*"_s << kFecha;
    // The date has a fixed place, the eight digits after the CUIT, so a minus sign right after it
    // does not disturb the reading.
    QTest::newRow("número negativo") << u"*30712345678"
                                        "01022024-5432*"_s
                                     << QDate(2024, 2, 1);
    // The date itself is valid here, but a code with nothing between it and the closing asterisk
    // yields no date.
    QTest::newRow("sin número") << kPrefijo + u"*"_s << QDate();
    // 31 February has the right shape but is no calendar date, and gives the same invalid QDate as
    // an empty code.
    QTest::newRow("fecha imposible") << u"*30712345678"
                                        "31022024123*"_s
                                     << QDate();
    QTest::newRow("vacío") << QString() << QDate();
}

void TstCodigoControl::fechaDelCodigo()
{
    QFETCH(QString, codigo);
    QFETCH(QDate, fecha);
    QCOMPARE(CodigoControl::FechaDelCodigo(codigo), fecha);
}

// An extension's amount that is no number is named as the works editor names the extension: by its date.
void TstCodigoControl::ampliacionNombradaPorSuFecha_data()
{
    QTest::addColumn<QVariant>("fecha");
    QTest::addColumn<QString>("ampliacion");
    QTest::newRow("fecha") << QVariant(u"2022-03-05"_s) << u"la ampliación del 05/03/2022"_s;
    QTest::newRow("fecha con hora") << QVariant(u"2022-03-05T00:00:00.000"_s)
                                    << u"la ampliación del 05/03/2022"_s;
    // Without a date the message falls back on the extension's identifier, the 2 that the UPDATE
    // selects.
    QTest::newRow("sin fecha") << QVariant() << u"la ampliación 2"_s;
}

void TstCodigoControl::ampliacionNombradaPorSuFecha()
{
    QFETCH(QVariant, fecha);
    QFETCH(QString, ampliacion);
    Fixture::BaseDePrueba base;
    // The text in the amount makes the sum fail, and the date is set in the same statement so that
    // each row controls how the extension is named.
    base.conexion().Ejecutar(u"UPDATE AMPLIACION SET MONTOAMPL = 'abc', FECHAAMPL = ? WHERE IDAMPL = 2"_s,
                             {fecha});
    base.Confirmar();
    Conexion c(base.ruta());
    // Stays empty if no exception is thrown, so the comparison at the end also fails when the bad
    // amount is accepted.
    QString mensaje;
    try {
        CodigoControlRepo::AmpliacionesTecnicas(c, Fixture::kJuridica);
    } catch (const ErrorBaseDatos& e) {
        mensaje = e.Mensaje();
    }
    QCOMPARE(mensaje, u"El valor del monto de la ampliación guardado para %1 de la obra PAVIMENTACIÓN RUTA "
                      u"PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA no es un número válido: «abc». Corríjalo "
                      u"antes de continuar."_s.arg(ampliacion));
}

// Runs the tests without a graphical application. The moc file included after it is needed because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TstCodigoControl)
#include "tst_codigocontrol.moc"

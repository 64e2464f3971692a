/*
 * Tests the date, amount and works rules applied when a request of corrections is made. Most of
 * the database tests take the same path: change the sample data, call Confirmar, script the
 * expected dialogs in a DialogosGuion, run ValidarCapacidades, then check its result, the dialogs
 * left unshown and the rows. The order matters where a second Conexion is used, because it sees
 * only what the first one has committed; the tests also use this to tell pending changes from
 * stored ones. The sums and the file name are checked by calling the rule functions directly.
 */
#include "common/base/Conexion.h"
#include "presentation/ReglasCamino.h"
#include "requests/CaminoCorrecciones.h"
#include "requests/ReglasCorrecciones.h"
#include "requests/ValidacionCapacidades.h"
#include "support/BienesDeUsoExactos.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Every rule is applied as of this date: the limits are 01/08/2005 and 01/08/2000.
const QString kFecha = u"15/08/2010"_s;
// The sample data already has this work in OBRATECNICA; kProduccion enters that table only when a
// test inserts it.
const QString kTecnica = Fixture::kObraTerminadaJuridica;
const QString kProduccion = Fixture::kObraEnEjecucionJuridica;

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

const QString kPeriodo =
    u"El inicio del período de producción es anterior a cinco años anteriores a la fecha de presentación."_s;

Dialogos::Mensaje preguntaObrasQuitadas()
{
    // The text names the sample work kTecnica, so a new name in the fixture has to be copied here
    // as well.
    return {u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD TÉCNICA por haber \n"
            u"sido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la fecha de presentación.\n\n"
            u"- PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA\n\n"
            u"CONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
}

// The production work's months as "mm/yyyy=amount", as another window reads them.
QStringList meses(const QString& obra = kProduccion)
{
    // A connection of its own reads only committed rows, so Confirmar has to come before meses()
    // or the rebuilt months would be missing from the list.
    Conexion otra;
    // typeof gives SQLite's storage class: an amount saved as text would come out as "1234.5 text"
    // and fail the comparison although its digits are right.
    QSqlQuery q =
        otra.Consulta(u"SELECT MES, ANIO, MONTOCERT, typeof(MONTOCERT) AS TIPO FROM CERTIFICACIONOBRA "
                      "WHERE OBRA = ? ORDER BY ANIO, MES"_s,
                      {obra});
    QStringList r;
    while (q.next())
        r << u"%1/%2=%3 %4"_s.arg(q.value(u"MES"_s).toString(), q.value(u"ANIO"_s).toString(),
                                  q.value(u"MONTOCERT"_s).toString(), q.value(u"TIPO"_s).toString());
    return r;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, except those ending in _data,
// which supply the rows for the slot of the same name. The class has no fields, so tests share
// nothing through it.
class TstReglasCorrecciones : public QObject
{
    Q_OBJECT

private slots:
    void bienesDeUso_data();
    void bienesDeUso();
    void nombreArchivo();
    void bienesDeUsoSumadosExactos();

    void sinFechaNoValida();
    void periodoDeProduccion_data();
    void periodoDeProduccion();
    void obrasAntiguasQuedanPendientes_data();
    void obrasAntiguasQuedanPendientes();
    void periodoTardioNoDetieneLasDemasReglas();
    void rehaceLosMesesSalvoCuentaPropia();
};

void TstReglasCorrecciones::bienesDeUso_data()
{
    QTest::addColumn<QString>("equipos");
    QTest::addColumn<QString>("inmuebles");
    QTest::addColumn<QString>("cuenta");
    QTest::addColumn<bool>("coinciden");
    // 600,1239 and 400,0049 are cut to 600,123 and 400,004: 1000,127, which is 1000,13 in cents.
    QTest::newRow("cortados a tres decimales") << u"600,1239"_s << u"400,0049"_s << u"1000,13"_s << true;
    QTest::newRow("balance sin decimales") << u"600,1239"_s << u"400,0049"_s << u"1000"_s << false;
    // Rounding each amount to cents before adding would give 600,12 + 400,00 = 1000,12 and match;
    // the cut amounts give 1000,127, so this balance must be refused.
    QTest::newRow("redondeados, no cortados, no coinciden")
        << u"600,1239"_s << u"400,0049"_s << u"1000,12"_s << false;
    QTest::newRow("iguales") << u"1700000"_s << u"3000000"_s << u"4700000"_s << true;
    // A half cent and a hair: the cents differ, the amounts do not.
    QTest::newRow("diferencia con exponente") << u"1000,125"_s << u"0"_s << u"1000,12500001"_s << true;
    // The row above is 0,00000001 apart and matches; here the gap is a whole 0,01 and the cents
    // differ too.
    QTest::newRow("diferencia de un centavo") << u"1000,12"_s << u"0"_s << u"1000,13"_s << false;
}

void TstReglasCorrecciones::bienesDeUso()
{
    QFETCH(QString, equipos);
    QFETCH(QString, inmuebles);
    QFETCH(QString, cuenta);
    QFETCH(bool, coinciden);
    const auto leer = [](const QString& t) { return Decimal::Leer(t); };
    // Each amount is cut before the addition. Adding first would give 1000,1288 instead of
    // 1000,127.
    const Decimal suma =
        ReglasCamino::SumaCortada(leer(equipos)) + ReglasCamino::SumaCortada(leer(inmuebles));
    // The balance is dereferenced without a check, so every "cuenta" in the table must be a number
    // that Leer can read.
    QCOMPARE(ReglasCamino::BienesDeUsoCoinciden(*leer(cuenta), suma), coinciden);
}

// The request of corrections sums the goods in use as the presentation does (tst_caminopresentacion).
void TstReglasCorrecciones::bienesDeUsoSumadosExactos()
{
    Fixture::BaseDePrueba base;
    Fixture::CargarBienesDeUsoExactos(base.conexion());
    DialogosGuion guion;
    // The rule reads through the connection that loaded the rows, so no Confirmar is needed in
    // between.
    QVERIFY(CaminoCorrecciones::ComprobarBienesDeUso(base.conexion(), Fixture::kJuridica));
    QCOMPARE(guion.Pendientes(), 0);
}

void TstReglasCorrecciones::nombreArchivo()
{
    // The date is written as day, month and year without separators. A day and a month below ten
    // show that the leading zeros stay: 5 April 2024 gives 05042024.
    QCOMPARE(ReglasCorrecciones::NombreArchivo(u"30712345671"_s, QDate(2024, 4, 5), u"I"_s),
             u"30712345671_05042024_I_Reimp.txt"_s);
}

void TstReglasCorrecciones::sinFechaNoValida()
{
    BaseDePrueba base;
    DialogosGuion guion; // nothing is said
    // An empty date and the unfilled mask both count as no date, and the result must be false for
    // each.
    for (const QString& fecha : {QString(), u"dd/mm/yyyy"_s})
        QVERIFY(!ValidarCapacidades(base.conexion(), Fixture::kJuridica, fecha, true, true));
}

void TstReglasCorrecciones::periodoDeProduccion_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("anio");
    QTest::addColumn<bool>("pasa");
    // Five years before 15/08/2010 is 15/08/2005, taken back to the first of that month: a period
    // starting in 8/2005 passes, one starting in 7/2005 does not.
    QTest::newRow("en el límite") << 8 << 2005 << true;
    QTest::newRow("un mes antes") << 7 << 2005 << false;
}

void TstReglasCorrecciones::periodoDeProduccion()
{
    QFETCH(int, mes);
    QFETCH(int, anio);
    QFETCH(bool, pasa);
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE PERIODOPRODUCCION SET MESINICIO = ?, ANIOINICIO = ? WHERE EMPRESA = 1"_s, {mes, anio});
    base.Confirmar();
    DialogosGuion guion;
    if (!pasa)
        guion.Mensaje(aviso(kPeriodo));
    QCOMPARE(ValidarCapacidades(base.conexion(), Fixture::kJuridica, kFecha, true, false), pasa);
    // Zero pending proves that the scripted notice was really shown; the false result alone would
    // also come from a rule that failed silently.
    QCOMPARE(guion.Pendientes(), 0);
}

void TstReglasCorrecciones::obrasAntiguasQuedanPendientes_data()
{
    QTest::addColumn<QString>("fin");
    QTest::addColumn<bool>("quitada");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("antes del límite, continúa") << u"2000-07-31"_s << true << int(Dialogos::Respuesta::Si);
    QTest::newRow("antes del límite, no continúa") << u"2000-07-31"_s << true << int(Dialogos::Respuesta::No);
    // No question is scripted when the work stays, so the 0 is a filler that is never used as an
    // answer.
    QTest::newRow("el primer día del límite") << u"2000-08-01"_s << false << 0;
}

void TstReglasCorrecciones::obrasAntiguasQuedanPendientes()
{
    QFETCH(QString, fin);
    QFETCH(bool, quitada);
    QFETCH(int, respuesta);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = ? WHERE ID = ?"_s, {fin, kTecnica});
    // The period starts within the five years.
    base.conexion().Ejecutar(u"UPDATE PERIODOPRODUCCION SET MESINICIO = 1, ANIOINICIO = 2009"_s);
    base.Confirmar();
    // The rule writes through this second connection while base goes on reading the committed
    // state, which lets the test see both sides of the open transaction.
    Conexion ventana;
    DialogosGuion guion;
    if (quitada)
        guion.Mensaje(preguntaObrasQuitadas(), Dialogos::Respuesta(respuesta));
    const bool continua = !quitada || Dialogos::Respuesta(respuesta) == Dialogos::Respuesta::Si;
    QCOMPARE(ValidarCapacidades(ventana, Fixture::kJuridica, kFecha, true, true), continua);
    QCOMPARE(guion.Pendientes(), 0);

    const QString elegida = u"SELECT COUNT(*) FROM OBRATECNICA WHERE IDOBRA = ?"_s;
    // The work is gone here after either answer: "No" stops the presentation but does not put the
    // selection back.
    QCOMPARE(ventana.Valor(elegida, {kTecnica}).toInt(), quitada ? 0 : 1);
    // Pending in the window's transaction: others still see the work chosen, and "Salir" brings it back.
    QCOMPARE(base.Valor(elegida, {kTecnica}).toInt(), 1);
    ventana.Deshacer();
    QCOMPARE(base.Valor(elegida, {kTecnica}).toInt(), 1);
}

void TstReglasCorrecciones::periodoTardioNoDetieneLasDemasReglas()
{
    // The late period is told, the old work is not removed (its rule is skipped), the end-date rule still
    // runs and stops with its own message.
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE PERIODOPRODUCCION SET MESINICIO = 1, ANIOINICIO = 2000"_s);
    // This date is well before the limit of 01/08/2000, so the work would be removed if the rule
    // for old works ran.
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '1990-01-31' WHERE ID = ?"_s, {kTecnica});
    // The production work has no end date, so choosing it for the technical capacity is what sets
    // off the second message.
    base.conexion().Ejecutar(u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES (?, 'T')"_s, {kProduccion});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(kPeriodo))
        .Mensaje(
            aviso(u"La/s siguiente/s obra/s declaradas para el cálculo de la CAPACIDAD TECNICA no tiene/n "
                  u"registrada la fecha de finalización\n"
                  u"-  ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN\n"
                  u" Cargue la fecha real de finalización de la obra o quítela de la selección."_s));
    QVERIFY(!ValidarCapacidades(base.conexion(), Fixture::kJuridica, kFecha, true, true));
    QCOMPARE(guion.Pendientes(), 0);
    // Two rows are the old work and the one inserted above; a single row would mean that the old
    // work had been removed.
    QCOMPARE(base.Contar(u"OBRATECNICA"_s), 2);
}

void TstReglasCorrecciones::rehaceLosMesesSalvoCuentaPropia()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {kProduccion});
    // No invoice falls in 1/2020, so this row shows whether the rebuild leaves such months alone.
    base.conexion().Ejecutar(
        u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, 1, 2020, 5)"_s,
        {kProduccion});
    // With the other months deleted, 1234.5 can reach 8/2023 only by way of this invoice.
    base.conexion().Ejecutar(u"UPDATE FACTURASOBRA SET MONTO = 1234.5 WHERE OBRA = ? AND ID = 1"_s,
                             {kProduccion});
    base.Confirmar();
    // The months of the invoices built from them, as numbers; a month no invoice makes keeps its amount.
    const QString fecha = u"10/06/2025"_s;
    QVERIFY(ValidarCapacidades(base.conexion(), Fixture::kJuridica, fecha, true, false));
    base.Confirmar();
    QCOMPARE(meses(),
             (QStringList{u"1/2020=5 real"_s, u"8/2023=1234.5 real"_s, u"10/2023=1650000.25 real"_s}));

    // An own-account work keeps the months typed for it: it has no invoices to rebuild them from.
    base.conexion().Ejecutar(u"UPDATE OBRA SET TIPOOBRA = 'C' WHERE ID = ?"_s, {kProduccion});
    // If the months were rebuilt for this work too, the invoice would bring back 8/2023=1234.5;
    // its absence from the last list shows that they were not.
    base.conexion().Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = 8"_s, {kProduccion});
    base.Confirmar();
    QVERIFY(ValidarCapacidades(base.conexion(), Fixture::kJuridica, fecha, true, false));
    base.Confirmar();
    QCOMPARE(meses(), (QStringList{u"1/2020=5 real"_s, u"10/2023=1650000.25 real"_s}));
}

QTEST_MAIN(TstReglasCorrecciones)
#include "tst_reglascorrecciones.moc"

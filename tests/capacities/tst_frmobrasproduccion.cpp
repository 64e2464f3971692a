/*
 * Tests the production-background window and the date and month rules behind it. The rule tests
 * call ReglasProduccion directly with tables of values. The window tests queue expected dialogs
 * and window handlers first, then call MostrarFormulario; the handlers type and click while the
 * window is shown, and the stored period and works are read back once it has closed. The clock is
 * pinned for every test, because the list of works of the last five years depends on today's date.
 */
#include "capacities/FRMObrasProduccion.h"
#include "capacities/ReglasProduccion.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/GrillaEditable.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/RestantesCertificados.h"
#include "support/VentanasGuion.h"
#include "works/FRMCertificaciones.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMObrasSinCert.h"
#include "works/MarcoAmpliacion.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Builds an expected message with an empty title and the information icon. Messages that carry the
// application's title are written out in the tests that need them.
Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// Valor reads from the grid's current row, so the helper moves that row through the whole grid and
// puts it back at the end. Without the last step the window's buttons would act on a different
// work after a mere check. The identifiers come in the order shown, and a grid without rows gives
// an empty list.
QStringList ids(GrillaConsulta* g)
{
    QStringList r;
    const int actual = g->FilaActual();
    for (int f = 0; f < g->CantidadFilas(); ++f) {
        g->EstablecerFilaActual(f);
        r.append(g->Valor(u"ID"_s).toString());
    }
    g->EstablecerFilaActual(actual);
    return r;
}

// Sorted by OBRA in the query, so the result does not depend on the order in which the works were
// saved. An expected list of more than one work has to be sorted too before it is compared.
QStringList guardadas(BaseDePrueba& base)
{
    QStringList r;
    QSqlQuery q =
        base.conexion().Consulta(u"SELECT OBRA FROM OBRAPERPRODUCCION WHERE EMPRESA = 1 ORDER BY OBRA"_s);
    while (q.next())
        r.append(q.value(0).toString());
    return r;
}

// Gives the saved period as one string, for example "1/2023-12/2023" for the values 1, 2023, 12
// and 2023. A company without a saved period gives an empty string, which matches none of the
// expected texts.
QString periodo(BaseDePrueba& base)
{
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT MESINICIO, ANIOINICIO, MESFIN, ANIOFIN FROM PERIODOPRODUCCION WHERE EMPRESA = 1"_s);
    if (!q.next())
        return QString();
    return u"%1/%2-%3/%4"_s.arg(q.value(0).toInt())
        .arg(q.value(1).toInt())
        .arg(q.value(2).toInt())
        .arg(q.value(3).toInt());
}

} // namespace

class TstFRMObrasProduccion : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. With today at 15/06/2024
    // the five-year list begins on 16/06/2019, and the expected lists of works are written for
    // that day.
    void init() { Reloj::FijarAhora(QDateTime(QDate(2024, 6, 15), QTime(10, 0))); }
    void cleanup() { Reloj::FijarAhora(QDateTime()); }

    void finDelPeriodo_data();
    void finDelPeriodo();
    void inicioCincoAnios_data();
    void inicioCincoAnios();
    void mesDeInicio_data();
    void mesDeInicio();
    void periodoGuardadoNoCambiaSinModificar();
    void anioDeInicioNegativo_data();
    void anioDeInicioNegativo();
    void nuevoPeriodoGuardaObrasCertificadas();
    void candidatasDelPeriodo();
    void certificacionesAceptadasQuedanEnElDisco();
    void obraModificadaConSuRestante();
};

// The period lasts twelve months, so it ends in the month before the one it starts in. A start in
// 3/2023 ends in 2/2024. January is the one start that ends within its own year, in 12/2023.
void TstFRMObrasProduccion::finDelPeriodo_data()
{
    QTest::addColumn<int>("mes");
    QTest::addColumn<int>("mesFin");
    QTest::addColumn<int>("anioFin");
    QTest::newRow("marzo") << 3 << 2 << 2024;
    QTest::newRow("enero") << 1 << 12 << 2023;
    QTest::newRow("febrero") << 2 << 1 << 2024;
    QTest::newRow("diciembre") << 12 << 11 << 2024;
}

void TstFRMObrasProduccion::finDelPeriodo()
{
    QFETCH(int, mes);
    QFETCH(int, mesFin);
    QFETCH(int, anioFin);
    QCOMPARE(ReglasProduccion::MesFin(mes), mesFin);
    QCOMPARE(ReglasProduccion::AnioFin(mes, 2023), anioFin);
}

// The range starts on the day after the same date five years earlier: 15/06/2024 goes back to
// 15/06/2019 and on to 16/06/2019. From 31/12/2024 the extra day crosses into 2020. 29/02/2024 has
// no counterpart in 2019, and the start is 01/03/2019.
void TstFRMObrasProduccion::inicioCincoAnios_data()
{
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<QDate>("inicio");
    QTest::newRow("día siguiente") << QDate(2024, 6, 15) << QDate(2019, 6, 16);
    QTest::newRow("fin de mes") << QDate(2024, 3, 31) << QDate(2019, 4, 1);
    QTest::newRow("fin de año") << QDate(2024, 12, 31) << QDate(2020, 1, 1);
    QTest::newRow("29 de febrero") << QDate(2024, 2, 29) << QDate(2019, 3, 1);
}

void TstFRMObrasProduccion::inicioCincoAnios()
{
    QFETCH(QDate, hoy);
    QFETCH(QDate, inicio);
    QCOMPARE(ReglasProduccion::InicioCincoAnios(hoy), inicio);
}

// The empty flag and the error are separate results: the "mm" mark and a blank text are empty
// without being wrong. "13", "0" and "2,5" are read as numbers but are no month, while "ab" and
// "+3" are not accepted as numbers at all, so the two groups get different texts. A trailing
// comma, as in "3,", is accepted.
void TstFRMObrasProduccion::mesDeInicio_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("vacio");
    QTest::addColumn<QString>("error");
    QTest::newRow("marca") << u"mm"_s << true << QString();
    QTest::newRow("vacío") << QString() << true << QString();
    QTest::newRow("válido") << u"03"_s << false << QString();
    QTest::newRow("trece") << u"13"_s << false << u"El mes de inicio no es válido."_s;
    QTest::newRow("cero") << u"0"_s << false << u"El mes de inicio no es válido."_s;
    QTest::newRow("letras") << u"ab"_s << false << u"El mes de inicio no es un número válido."_s;
    QTest::newRow("signo") << u"+3"_s << false << u"El mes de inicio no es un número válido."_s;
    QTest::newRow("fracción") << u"2,5"_s << false << u"El mes de inicio no es válido."_s;
    QTest::newRow("coma final") << u"3,"_s << false << QString();
}

void TstFRMObrasProduccion::mesDeInicio()
{
    QFETCH(QString, texto);
    QFETCH(bool, vacio);
    QFETCH(QString, error);
    const auto mes = ReglasProduccion::LeerMes(texto);
    QCOMPARE(mes.vacio, vacio);
    QCOMPARE(mes.error, error);
}

// Types a start month of 3 without pressing CMDModificarPeriodo first. The end boxes follow the
// text at once, to 2/2024, but the save is answered with the queued message, and the stored period
// and its work stay as they were.
void TstFRMObrasProduccion::periodoGuardadoNoCambiaSinModificar()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(info(u"Primero debe modificar el período de producción."_s));
    VentanasGuion ventanas;
    // The handler is queued before the window exists, since it runs inside the MostrarFormulario
    // call below. A QCOMPARE that fails in here leaves only the lambda, not the test function.
    ventanas.Esperar<FRMObrasProduccion>([](FRMObrasProduccion& v) {
        QCOMPARE(v.windowTitle(), u"Antecedentes de Producción..."_s);
        QCOMPARE(v.TXTMesInicio->text(), u"1"_s);
        QCOMPARE(v.TXTAnioFin->text(), u"2023"_s);
        QCOMPARE(v.TXTMesFin->text(), u"12"_s);
        QVERIFY(v.PeriodoGuardado());
        QVERIFY(!v.CMDMostrarObras->isVisible());
        QVERIFY(v.CMDModificarPeriodo->isVisible());
        QCOMPARE(ids(v.DGRDObrasPeriodo), QStringList{Fixture::kObraEnEjecucionJuridica});
        // Both works of the last five years, earliest start first.
        QCOMPARE(ids(v.DGRDObras),
                 (QStringList{Fixture::kObraTerminadaJuridica, Fixture::kObraEnEjecucionJuridica}));
        v.TXTMesInicio->setText(u"3"_s);
        QCOMPARE(v.TXTMesFin->text(), u"2"_s);
        QCOMPARE(v.TXTAnioFin->text(), u"2024"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    // A handler that never ran would leave its checks untried and the test would still pass, so
    // both scripts must be empty at the end.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(periodo(base), u"1/2023-12/2023"_s);
    QCOMPARE(guardadas(base), QStringList{Fixture::kObraEnEjecucionJuridica});
}

// The values run from a negative year up to 999, the largest of three digits, so the edge just
// below a four-digit year is covered.
void TstFRMObrasProduccion::anioDeInicioNegativo_data()
{
    QTest::addColumn<QString>("anio");
    QTest::newRow("negativo") << u"-1"_s;
    QTest::newRow("cero") << u"0"_s;
    QTest::newRow("de dos cifras") << u"13"_s;
    QTest::newRow("de tres cifras") << u"999"_s;
}

// A year of no meaning (none of four digits, which the period keeps) is refused as one that is no number,
// and keeps the focus.
void TstFRMObrasProduccion::anioDeInicioNegativo()
{
    QFETCH(QString, anio);
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje({u"El año de inicio ingresado no es un número válido."_s, Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasProduccion>([anio](FRMObrasProduccion& v) {
        Escribir(v.TXTAnioInicio, anio);
        // Moving the focus away is what runs the check of the year. The queued message is used up
        // at this step, and the focus must then be back on the year box and not on the month.
        PasarA(v.TXTMesInicio);
        QCOMPARE(QApplication::focusWidget(), v.TXTAnioInicio);
        Pulsar(v.BotonSalir());
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(periodo(base), u"1/2023-12/2023"_s);
}

// Walks through a whole change of period: the modify button empties the grid and brings up
// CMDMostrarObras, the new start of 3/2021 sets the end to 2/2022, and the listed work is saved.
// The window is opened with 2 as its last argument, and the draft is then expected under the key
// 8AReimp.
void TstFRMObrasProduccion::nuevoPeriodoGuardaObrasCertificadas()
{
    BaseDePrueba base;
    DialogosGuion guion;
    GrabadorVistaPrevia vistas;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasProduccion>([](FRMObrasProduccion& v) {
        QTest::mouseClick(v.CMDModificarPeriodo, Qt::LeftButton);
        QVERIFY(!v.DGRDObrasPeriodo->HayFilas());
        QVERIFY(v.CMDMostrarObras->isVisible());
        v.TXTAnioInicio->setText(u"2021"_s);
        v.TXTMesInicio->setText(u"3"_s);
        QCOMPARE(v.TXTAnioFin->text(), u"2022"_s);
        QTest::mouseClick(v.CMDMostrarObras, Qt::LeftButton);
        QCOMPARE(ids(v.DGRDObrasPeriodo), QStringList{Fixture::kObraTerminadaJuridica});
        // Saved twice: the work stays once; the draft follows the save.
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QVERIFY(v.PeriodoGuardado());
        QTest::mouseClick(v.BotonBorrador(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 2);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(periodo(base), u"3/2021-2/2022"_s);
    QCOMPARE(guardadas(base), QStringList{Fixture::kObraTerminadaJuridica});
    QCOMPARE(vistas.Pedidas().size(), 1);
    QCOMPARE(vistas.Pedidas().first().clave, u"8AReimp"_s);
}

void TstFRMObrasProduccion::candidatasDelPeriodo()
{
    // Period 2/2023 - 1/2024; the last day of January is the 31st.
    BaseDePrueba base;
    // Inserts a work together with its OBRAEMP link to company 1, as the window lists the works of
    // one company. A null QVariant as end date stands for a work that is still running.
    const auto obra = [&](const QString& id, const QVariant& inicio, const QVariant& fin) {
        base.Insertar(u"OBRA"_s, {{u"ID"_s, id},
                                  {u"DESIGNACION"_s, id},
                                  {u"FECHAINICIO"_s, inicio},
                                  {u"FECHAFINALIZACION"_s, fin},
                                  {u"FECHACONTRATO"_s, QDate(2020, 1, 1)}});
        base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, 1}});
    };
    obra(u"1_000005001012020"_s, QDate(2024, 1, 31), QVariant());        // starts on the last day: out
    obra(u"1_000005101012020"_s, QDate(2020, 1, 1), QVariant());         // running through: in
    obra(u"1_000005201012020"_s, QDate(2020, 1, 1), QDate(2023, 1, 31)); // ended before: out
    obra(u"1_000005301012020"_s, QDate(2020, 1, 1), QDate(2023, 2, 1));  // ended on the first day: in
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasProduccion>([](FRMObrasProduccion& v) {
        QTest::mouseClick(v.CMDModificarPeriodo, Qt::LeftButton);
        // Only the month is typed. The start year stays 2023, so the period becomes 2/2023 to
        // 1/2024, and the four works sit on or beside its first and last days.
        v.TXTMesInicio->setText(u"2"_s);
        QTest::mouseClick(v.CMDMostrarObras, Qt::LeftButton);
        QStringList r = ids(v.DGRDObrasPeriodo);
        r.sort();
        // The work in execution also has certifications in August and October 2023.
        QCOMPARE(r, (QStringList{Fixture::kObraEnEjecucionJuridica, u"1_000005101012020"_s,
                                 u"1_000005301012020"_s}));
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The certifications accepted while "Guardar" lists the works without them are on the disk at once, seen by
// a connection of their own as another program would, while the window's new period is still unsaved; the
// save then ends with the period and the works as the user left them.
void TstFRMObrasProduccion::certificacionesAceptadasQuedanEnElDisco()
{
    BaseDePrueba base;
    const QString propia = u"1_000005101012020"_s;
    const QString otra = u"1_000005301012020"_s;
    // The two works differ only in TIPOOBRA and have no certifications, so "Guardar" is expected
    // to list both. One is given a certification on the way; the other is the one named in the
    // removal question.
    for (const QString& id : {propia, otra}) {
        base.Insertar(u"OBRA"_s, {{u"ID"_s, id},
                                  {u"DESIGNACION"_s, id},
                                  {u"TIPOOBRA"_s, id == propia ? u"C"_s : u"P"_s},
                                  {u"FECHAINICIO"_s, QDate(2020, 1, 1)},
                                  {u"FECHACONTRATO"_s, QDate(2020, 1, 1)}});
        base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, 1}});
    }
    base.Confirmar();
    // Opens a new read-only connection for each call, so it sees just what has been committed.
    // Reading through the window's own connection could show values that are still pending there.
    const auto enDisco = [](const QString& sql, const QVariantList& valores = {}) {
        Conexion lectora(Conexion::Modo::SoloLectura);
        return lectora.Valor(sql, valores).toString();
    };
    // Joins month, year and amount of each certification of a work, as in "2/2023 1500.0"; SQLite
    // writes a real number with its decimal part. A work with no certifications gives an empty
    // string.
    const QString montos =
        u"SELECT GROUP_CONCAT(MES || '/' || ANIO || ' ' || MONTOCERT) FROM CERTIFICACIONOBRA "
        "WHERE OBRA = ?"_s;
    const QString periodoEnDisco =
        u"SELECT MESINICIO || '/' || ANIOINICIO FROM PERIODOPRODUCCION WHERE EMPRESA = 1"_s;
    DialogosGuion guion;
    // The message carries No as its own answer field, while the script replies Si. With that reply
    // the save goes on and drops the work left without a certification.
    guion.Mensaje({u"Las siguientes obras serán eliminadas como antecedente de producción:\r"_s + otra +
                       u"\r¿Continúa?"_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                   Dialogos::Respuesta::No},
                  Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    // Three windows open one from another here: "Guardar" brings up the list of works without
    // certifications, and CMDCargarCertificacion in that list brings up the certifications. Each
    // has its own handler, matched by window type.
    ventanas.Esperar<FRMObrasProduccion>([](FRMObrasProduccion& v) {
        QTest::mouseClick(v.CMDModificarPeriodo, Qt::LeftButton);
        v.TXTMesInicio->setText(u"2"_s);
        QTest::mouseClick(v.CMDMostrarObras, Qt::LeftButton);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QVERIFY(v.isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMObrasSinCert>([&](FRMObrasSinCert& v) {
        QCOMPARE(v.LSTObras->count(), 2);
        v.LSTObras->setCurrentItem(v.LSTObras->findItems(propia, Qt::MatchExactly).value(0));
        // The amount is looked for on the very next line, so this click must run the handler of
        // FRMCertificaciones to its end before it returns.
        QTest::mouseClick(v.CMDCargarCertificacion, Qt::LeftButton);
        QCOMPARE(enDisco(montos, {propia}), u"2/2023 1500.0"_s);
        QCOMPARE(enDisco(periodoEnDisco), u"1/2023"_s); // the window's period, still unsaved
        QCOMPARE(enDisco(u"SELECT COUNT(*) FROM OBRAPERPRODUCCION WHERE EMPRESA = 1"_s), u"1"_s);
        QTest::mouseClick(v.CMDSalir, Qt::LeftButton);
    });
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        GrillaEditable* g = v.FG2;
        QCOMPARE(g->currentRow(), 0);
        // The amount goes into the first row, which the disk check reads as 2/2023, the first
        // month of the new period. Return ends the entry before the window is accepted.
        QTest::keyClicks(g, u"1500"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(periodo(base), u"2/2023-1/2024"_s);
    // guardadas returns its works sorted by identifier, so the expected pair is sorted in the same
    // way.
    QStringList esperadas{Fixture::kObraEnEjecucionJuridica, propia};
    esperadas.sort();
    QCOMPARE(guardadas(base), esperadas);
    QCOMPARE(enDisco(montos, {propia}), u"2/2023 1500.0"_s);
}

// "Modificar Obra" opens the works editor: an extension and a new term given there reach the remainder of
// the work's total certification (term 18, 6 months certified: 12 remain; then 18 + 6 + 6 - 6).
void TstFRMObrasProduccion::obraModificadaConSuRestante()
{
    const QString id = Fixture::kObraEnEjecucionJuridica;
    BaseDePrueba base;
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasProduccion>([&](FRMObrasProduccion& v) {
        // CMDModificarObra works on the grid's current row, so the work has to be found and made
        // current before the click.
        QVERIFY(v.DGRDObras->IrA(u"ID"_s, id));
        Clic(v.CMDModificarObra);
        Clic(v.BotonSalir());
    });
    // The extension is added first, which opens FRMNuevaAmpl with its own handler, and the term is
    // changed afterwards. Both edits are accepted together by the works editor's own button.
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        Clic(e.Ampliaciones->CMDNuevaAmpl);
        Escribir(e.TXTPlazo, u"24"_s);
        Clic(e.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        Escribir(d.TXTFecha, u"01/03/2024"_s);
        Escribir(d.TXTDatoAmpl, u"6"_s);
        Clic(d.BotonAceptar());
    });
    FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The string holds the remaining amount and the remaining months. 24 months are the new term
    // of 24 plus the extension of 6, less the 6 already certified.
    QCOMPARE(RestantesCertificados(id), u"6749999.75 24"_s);
}

// QTEST_MAIN supplies the main function with the application object that the widgets need. The
// .moc file is included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstFRMObrasProduccion)
#include "tst_frmobrasproduccion.moc"

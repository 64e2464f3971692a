#include "balance/FRMBalance.h"
#include "common/base/Centavos.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/GrillaEditable.h"
#include "reports/designs/Catalogo.h"
#include "support/BaseOcupada.h"
#include "support/CabeEnPantalla.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/VentanasGuion.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;
using E = EdicionBalance;

namespace {

const QString kJuridica = QString::number(Fixture::kJuridica);
const QDate kNuevo(2021, 12, 31); // an older balance of the legal person, with no values

Dialogos::Mensaje noEsNumero()
{
    return {u"El valor ingresado no es un número válido"_s, QString(), Dialogos::Icono::Informacion};
}

Dialogos::Mensaje preguntaBienesUso()
{
    return {
        u"El valor de la cuenta Bienes de Uso no coincide con la suma del Valor Neto de\rAmortización del "
        u"equipo e inmuebles declarados. ¿Continúa de todas formas?"_s,
        u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar};
}

// The value of an account as committed (read as another window would), or nothing.
QVariant valor(const QString& tabla, int cuenta, const QDate& fecha)
{
    Conexion otra;
    return otra.Valor(u"SELECT SALDOHISTORICO FROM "_s + tabla +
                          u" WHERE EMPRESA = 1 AND CUENTA = ? AND FECHAFINEJER = ?"_s,
                      {cuenta, fecha});
}

int fila(GrillaEditable* g, const QString& cuenta)
{
    for (int f = 0; f < g->CantidadFilas(); ++f)
        if (g->Texto(f, 0) == cuenta)
            return f;
    return -1;
}

void teclear(GrillaEditable* g, int f, const QString& texto)
{
    g->IrACelda(f, 1);
    QTest::keyClicks(g, texto);
}

// Every stored figure of the company's balances, each with all its digits.
QStringList cifrasGuardadas()
{
    Conexion otra;
    QStringList cifras;
    for (const QString& sql :
         {u"SELECT 'C', FECHAFINEJER, CUENTA, SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = 1"_s,
          u"SELECT 'R', FECHAFINEJER, CUENTA, SALDOHISTORICO FROM ESTRESULTADO WHERE EMPRESA = 1"_s,
          u"SELECT 'B', FECHACIERREEJER, 0, CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = 1"_s}) {
        QSqlQuery q = otra.Consulta(sql + u" ORDER BY 2, 3"_s);
        while (q.next())
            cifras << q.value(0).toString() + q.value(1).toString() + u'/' + q.value(2).toString() + u'=' +
                          QString::number(q.value(3).toDouble(), 'g', 17);
    }
    return cifras;
}

// The header of the newest balance with its eight sums, and the balance to present, as committed.
QStringList cabeceraUltimo()
{
    QStringList cabecera;
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT * FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                                {Fixture::kBalanceUltimo});
    while (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            cabecera << q.record().fieldName(i) + u'=' + q.value(i).toString();
    cabecera << otra.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s)
                    .toString();
    return cabecera;
}

void agregarBalance(BaseDePrueba& base, const QDate& fecha)
{
    base.Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, Fixture::kJuridica}, {u"FECHACIERREEJER"_s, fecha}});
    base.Confirmar();
}

} // namespace

class TstFRMBalance : public QObject
{
    Q_OBJECT

private slots:
    void cargaCuentasYTotales();
    void tecleoEnterYTotales();
    void pendienteRetieneElCursor();
    void letraEnLaCuentaNoMueveElCursor();
    void bienesDeUsoAlAbrirYGuardar();
    void sinEquipoNoAbre();
    void cifraGuardadaQueNoEsNumeroSeCorrige();
    void cifraDeBienesIlegibleAbreSinGuardar_data();
    void cifraDeBienesIlegibleAbreSinGuardar();
    void sumaDeBienesExcedidaNoAbre();
    void mediaExactaDeLasSumas();
    void lineasDeBienesConHoraEnLaFecha();
    void guardarRechazaTextoNoNumerico();
    void guardarFallidoNoConfirmaNada();
    void guardarConLaBaseOcupadaAvisaUnaVez();
    void cambioDeFecha();
    void fechaDejadaHaciaSalirSeCompruebaAlGuardar();
    void guardarSinCambiosConservaImportes_data();
    void guardarSinCambiosConservaImportes();
    void guardarSinCambiosConservaNulos();
    void fechaPresentadaConHoraQuedaComoGuardada();
    void importeRedondeadoAlEntrar_data();
    void importeRedondeadoAlEntrar();
    void guardarSinEdicionNoCambiaCifras();
    void importeTecleadoSeMuestraComoSeGuardo();
    void totalesExactosEnVentanaYFormulario();
    void borradores_data();
    void borradores();
};

void TstFRMBalance::cargaCuentasYTotales()
{
    BaseDePrueba base;
    base.Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, 1},
                                        {u"CUENTA"_s, 2},
                                        {u"FECHAFINEJER"_s, Fixture::kBalanceAnterior},
                                        {u"SALDOHISTORICO"_s, 0.0}});
    base.Confirmar();
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(!v.EsUltimoBalance());
    GrillaEditable* activo = v.Grilla(E::ActivoCte);
    QCOMPARE(activo->Texto(0, 0), u"CAJA Y BANCOS"_s);
    QCOMPARE(activo->Texto(0, 1), u"850.000,00"_s);
    QCOMPARE(activo->Texto(1, 1), u"0,00"_s); // a stored 0
    QCOMPARE(activo->Texto(3, 1), u"0"_s);    // no row
    // Accounts 47 to 50 and the accounts out of use stay out of the grids.
    GrillaEditable* noCte = v.Grilla(E::ActivoNoCte);
    QCOMPARE(noCte->CantidadFilas(), 5);
    QCOMPARE(fila(noCte, u"CARGOS DIFERIDOS"_s), -1);
    QCOMPARE(v.Total(E::TotalActivoCte)->text(), u"3.790.000,00"_s);
    QCOMPARE(v.Total(E::TotalActivo)->text(), u"8.890.000,00"_s);
    QCOMPARE(v.Total(E::TotalPasivo)->text(), u"3.960.000,00"_s);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), u"4.930.000,00"_s);
    QCOMPARE(v.Total(E::TotalRtdoEjer)->text(), u"790.000,00"_s);
    QCOMPARE(v.TXTCapitalSocial()->text(), u"1.000.000,00"_s);
    QCOMPARE(v.TXTFechaBalance()->text(), u"31/12/2022"_s);
    // Whole, with "Guardar" in view, on a small screen.
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(FaltasDePantalla(v), QString());
    if (const QString carpeta = qEnvironmentVariable("VORANE_TEST_ARTIFACTS"); !carpeta.isEmpty())
        v.grab().save(carpeta + u"/FRMBalance.png"_s);
    // Every account name a grid shows is read whole there, the longest names of the chart among them, with
    // the amounts in view beside it.
    QStringList vistos;
    for (int i = 0; i < E::kGrupos; ++i) {
        GrillaEditable* g = v.Grilla(E::Grupo(i));
        // The text of a cell is drawn inside these margins (the cell's rectangle leaves out the grid's line).
        const int margen = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
        const QFontMetrics metricas(g->font());
        for (int f = 0; f < g->CantidadFilas(); ++f) {
            const QString nombre = g->Texto(f, 0);
            const QRect celda = g->visualRect(g->model()->index(f, 0)).adjusted(margen, 0, -margen, 0);
            const QRect texto = metricas.boundingRect(QRect(0, 0, celda.width(), 10 * celda.height()),
                                                      Qt::TextWordWrap, nombre);
            QVERIFY2(texto.width() <= celda.width() && texto.height() <= celda.height(), qPrintable(nombre));
            QVERIFY2(g->visualRect(g->model()->index(f, 1)).right() < g->viewport()->width(),
                     qPrintable(nombre));
            vistos << nombre;
        }
    }
    QSqlQuery largos = base.conexion().Consulta(
        u"SELECT NOMBRE FROM CUENTA WHERE VIGENTE = 'S' ORDER BY LENGTH(NOMBRE) DESC LIMIT 4"_s);
    int cuantos = 0;
    for (; largos.next(); ++cuantos)
        QVERIFY2(vistos.contains(largos.value(0).toString()), qPrintable(largos.value(0).toString()));
    QCOMPARE(cuantos, 4);

    // A balance with no values shows "0" everywhere.
    agregarBalance(base, kNuevo);
    FRMBalance vacio;
    vacio.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(vacio.Abrir(kJuridica, 1));
    for (int t = 0; t < E::kTotales; ++t)
        QCOMPARE(vacio.Total(E::Total(t))->text(), u"0"_s);
    QCOMPARE(vacio.TXTCapitalSocial()->text(), QString());
}

void TstFRMBalance::tecleoEnterYTotales()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* activo = v.Grilla(E::ActivoCte);
    teclear(activo, 0, u"1500.5"_s);
    QCOMPARE(activo->Texto(0, 1), u"1500,5"_s);
    QTest::keyClick(activo, Qt::Key_Return);
    QCOMPARE(v.Total(E::TotalActivoCte)->text(), u"1.500,50"_s);
    QCOMPARE(v.Total(E::TotalActivo)->text(), u"1.500,50"_s);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), u"1.500,50"_s);
    QCOMPARE(activo->currentRow(), 1);

    // Typing appends; Backspace takes the last character back.
    teclear(activo, 0, u"3"_s);
    QCOMPARE(activo->Texto(0, 1), u"1500,53"_s);
    QTest::keyClick(activo, Qt::Key_Backspace);
    QCOMPARE(activo->Texto(0, 1), u"1500,5"_s);

    // Enter on the last row recomputes and stays.
    const int ultima = activo->CantidadFilas() - 1;
    teclear(activo, ultima, u"100"_s);
    QTest::keyClick(activo, Qt::Key_Return);
    QCOMPARE(activo->currentRow(), ultima);
    QCOMPARE(v.Total(E::TotalActivoCte)->text(), u"1.600,50"_s);

    // Liabilities lower the net worth; Delete takes an amount out of the totals.
    GrillaEditable* pasivo = v.Grilla(E::PasivoCte);
    teclear(pasivo, 0, u"1000"_s);
    QTest::keyClick(pasivo, Qt::Key_Return);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), u"600,50"_s);
    pasivo->IrACelda(0, 1);
    QTest::keyClick(pasivo, Qt::Key_Delete);
    QCOMPARE(pasivo->Texto(0, 1), u"0"_s);
    QCOMPARE(v.Total(E::TotalPasivo)->text(), u"0,00"_s);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), u"1.600,50"_s);

    // Income 500 and expenses 800.
    teclear(v.Grilla(E::Ganancias), 0, u"500"_s);
    QTest::keyClick(v.Grilla(E::Ganancias), Qt::Key_Return);
    teclear(v.Grilla(E::Perdidas), 0, u"800"_s);
    QTest::keyClick(v.Grilla(E::Perdidas), Qt::Key_Return);
    QCOMPARE(v.Total(E::TotalRtdoEjer)->text(), u"-300,00"_s);
}

// A key typed on an account name does nothing: no jump to the next account starting with that letter.
void TstFRMBalance::letraEnLaCuentaNoMueveElCursor()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* activo = v.Grilla(E::ActivoCte);
    const QString cuenta = activo->Texto(3, 0); // "OTROS CRÉDITOS"
    activo->IrACelda(0, 0);
    QTest::keyClicks(activo, cuenta.left(1).toLower());
    QCOMPARE(activo->currentRow(), 0);
    QCOMPARE(activo->currentColumn(), 0);
    QCOMPARE(activo->Texto(0, 0), u"CAJA Y BANCOS"_s);
    QCOMPARE(activo->Texto(3, 0), cuenta);
    QCOMPARE(activo->Texto(0, 1), u"0"_s);
}

void TstFRMBalance::pendienteRetieneElCursor()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    guion.Mensaje(noEsNumero()).Mensaje(noEsNumero());
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* pasivo = v.Grilla(E::PasivoCte);
    teclear(pasivo, 2, u"12a"_s);
    QTest::keyClick(pasivo, Qt::Key_Return); // the message
    QCOMPARE(pasivo->currentRow(), 2);
    QCOMPARE(v.Edicion().FilaInvalida(), 2);
    QTest::keyClick(pasivo, Qt::Key_Return); // nothing more
    pasivo->IrACelda(5, 1);                  // the message again, and back
    QCOMPARE(pasivo->currentRow(), 2);
    QTest::keyClick(pasivo, Qt::Key_Backspace);
    pasivo->IrACelda(5, 1); // corrected: the totals follow and the cell is free
    QCOMPARE(v.Edicion().FilaInvalida(), -1);
    QCOMPARE(pasivo->currentRow(), 5);
    QCOMPARE(v.Total(E::TotalPasivoCte)->text(), u"12,00"_s);
    QCOMPARE(guion.Pendientes(), 0);
}

// Equipment in the balance of net values 100,01 (used) and 50 (not used), and no real estate: the goods in
// use must be 150,01.
void TstFRMBalance::bienesDeUsoAlAbrirYGuardar()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 100.01 WHERE EQUIPO = ?"_s,
               {Fixture::kEquipoAfectadoJuridica});
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 50 WHERE EQUIPO = ?"_s,
               {Fixture::kEquipoNoAfectadoJuridica});
    c.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = 1"_s);
    c.Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = 1"_s);
    base.Confirmar();

    DialogosGuion guion;
    const auto bienes = [](FRMBalance& v) { return v.Grilla(E::ActivoNoCte); };
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2023"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        QVERIFY(v.EsUltimoBalance());
        QCOMPARE(v.Edicion().TotalBienesUso()->TextoC(), u"150.01"_s);
        // Opening committed the sums and the balance to present: "Salir" keeps them.
        v.Salir();
    }
    QCOMPARE(
        base.Valor(u"SELECT NETOAMORTEQUIPOAFEC FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                   {Fixture::kBalanceUltimo})
            .toDouble(),
        100.01);
    QCOMPARE(base.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s)
                 .toDate(),
             Fixture::kBalanceUltimo);

    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* g = bienes(v);
    const int f9 = fila(g, u"BIENES DE USO"_s);
    // Entering 150,00 is refused, and holds the cursor until Delete.
    g->IrACelda(f9, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    QTest::keyClicks(g, u"150,00"_s);
    guion.Mensaje({u"El valor ingresado no concuerda con la suma del Valor Neto de Amortización del equipo e "
                   u"inmuebles declarados"_s,
                   QString(), Dialogos::Icono::Critico});
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(g->currentRow(), f9);
    QCOMPARE(v.Edicion().FilaInvalida(), f9);
    // Saving asks; Cancel writes nothing.
    guion.Mensaje(preguntaBienesUso(), Respuesta::Cancelar);
    QVERIFY(!v.Guardar());
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 9, Fixture::kBalanceUltimo).toDouble(), 4700000.0);
    // 150,01 saves without a question, with accounts 47 and 48 as the mean of net value and cost.
    QTest::keyClick(g, Qt::Key_Delete);
    QTest::keyClicks(g, u"150,01"_s);
    QTest::keyClick(g, Qt::Key_Return);
    QVERIFY(v.Guardar());
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 9, Fixture::kBalanceUltimo).toDouble(), 150.01);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 47, Fixture::kBalanceUltimo).toDouble(), (100.01 + 2850000.0) / 2);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 48, Fixture::kBalanceUltimo).toDouble(), (50.0 + 400000.0) / 2);
    // No real estate any more: line 49 keeps no stale figure, and line 50, which had no row, gets none.
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 49, Fixture::kBalanceUltimo), QVariant(0.0));
    QVERIFY(valor(u"ESTPATRIMONIAL"_s, 50, Fixture::kBalanceUltimo).isNull());

    // A different amount left with the mouse still meets the question on saving.
    g->IrACelda(f9, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    QTest::keyClicks(g, u"99"_s);
    g->IrACelda(0, 1);
    QCOMPARE(v.Edicion().FilaInvalida(), -1);
    guion.Mensaje(preguntaBienesUso(), Respuesta::Cancelar);
    QVERIFY(!v.Guardar());
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalance::sinEquipoNoAbre()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = 1"_s);
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"Imposible continuar. Aún no ha ingresado el equipo de la empresa."_s, QString(),
                   Dialogos::Icono::Critico});
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(!v.Abrir(kJuridica, 1));
    QVERIFY(base.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s)
                .isNull());

    // An older balance opens all the same.
    FRMBalance anterior;
    anterior.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(anterior.Abrir(kJuridica, 1));
}

// A balance line or capital that another tool left as no number opens the balance, showing it as stored;
// "Guardar" refuses it, naming it, until a number is typed, and nothing is written before.
void TstFRMBalance::cifraGuardadaQueNoEsNumeroSeCorrige()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 'abc' WHERE EMPRESA = 1 AND CUENTA = 1 "
        u"AND FECHAFINEJER = ?"_s,
        {Fixture::kBalanceAnterior});
    base.conexion().Ejecutar(
        u"UPDATE BALANCEEMP SET CAPITALSOCIAL = 1e20 WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
        {Fixture::kBalanceAnterior});
    base.Confirmar();
    const QStringList antes = cifrasGuardadas();
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    v.show();
    GrillaEditable* g = v.Grilla(E::ActivoCte);
    const int caja = fila(g, u"CAJA Y BANCOS"_s);
    QCOMPARE(g->Texto(caja, 1), u"abc"_s);
    QLineEdit* capital = v.TXTCapitalSocial();
    QCOMPARE(capital->text(), u"100000000000000000000"_s);
    // Nobody typed the line: it is told as stored, with its account.
    guion.Mensaje(
        {u"El valor del saldo de la cuenta CAJA Y BANCOS guardado para el balance al 31/12/2022 no es "
         u"un número válido: «abc». Corríjalo antes de continuar."_s,
         Dialogos::TituloAplicacion()});
    QVERIFY(!v.Guardar());
    QCOMPARE(guion.Pendientes(), 0);
    // The grid left from it says the same.
    guion.Mensaje(
        {u"El valor del saldo de la cuenta CAJA Y BANCOS guardado para el balance al 31/12/2022 no es "
         u"un número válido: «abc». Corríjalo antes de continuar."_s,
         Dialogos::TituloAplicacion()});
    PasarA(g);
    g->IrACelda(caja, 1);
    PasarA(capital);
    QCOMPARE(guion.Pendientes(), 0);
    g->IrACelda(caja, 1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(g, Qt::Key_Backspace);
    QTest::keyClicks(g, u"1500"_s);
    guion.Mensaje({u"El valor del capital social guardado para el balance al 31/12/2022 está fuera de rango: "
                   u"«100000000000000000000». Debe ser un número de -9.999.999.999.999,99 a "
                   u"9.999.999.999.999,99. Corríjalo "
                   u"antes de continuar."_s,
                   Dialogos::TituloAplicacion()});
    QVERIFY(!v.Guardar());
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(cifrasGuardadas(), antes);
    Escribir(capital, u"1000"_s);
    QVERIFY(v.Guardar());
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, Fixture::kBalanceAnterior).toDouble(), 1500.0);
    QCOMPARE(base.Valor(u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                        {Fixture::kBalanceAnterior})
                 .toDouble(),
             1000.0);
}

// A stored figure of the goods that the newest balance sums but can't read: the balance opens all the same,
// computes and marks nothing, takes any amount on its goods-in-use row (there is no sum to compare it
// with), and "Guardar" refuses it with the figure's message until the equipment's list corrects it.
void TstFRMBalance::cifraDeBienesIlegibleAbreSinGuardar_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("mensaje");
    const QString neto = u"UPDATE EQUIPOEMP SET VALORNETOAMORT = %1 WHERE EQUIPO = 1"_s;
    QTest::newRow("valor neto que no es número")
        << neto.arg(u"'abc'"_s)
        << u"El valor neto de amortización guardado para el equipo MOTONIVELADORA no es un número válido: "
           u"«abc». Corríjalo antes de continuar."_s;
    QTest::newRow("valor neto fuera de rango")
        << neto.arg(u"1e20"_s)
        << u"El valor neto de amortización guardado para el equipo MOTONIVELADORA está fuera de rango: "
           u"«100000000000000000000». "
           u"Debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99. Corríjalo antes de continuar."_s;
    QTest::newRow("costo de un inmueble que no es número")
        << u"UPDATE BIENESRAICES SET VALORCOSTO = 'xyz' WHERE ID IN (SELECT IDBIEN FROM BIENESRAICESEMP "
           u"WHERE EMPRESA = 1)"_s
        << u"El valor de costo guardado para el inmueble C I - S A - M 45 - P 12 no es un número válido: "
           u"«xyz». "
           u"Corríjalo antes de continuar."_s;
}

void TstFRMBalance::cifraDeBienesIlegibleAbreSinGuardar()
{
    QFETCH(QString, sql);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.conexion().Ejecutar(sql);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2023"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        v.show();
        QVERIFY(v.EsUltimoBalance());
        QVERIFY(!v.Edicion().TotalBienesUso());
        GrillaEditable* g = v.Grilla(E::ActivoNoCte);
        g->IrACelda(fila(g, u"BIENES DE USO"_s), 1);
        QTest::keyClick(g, Qt::Key_Delete);
        QTest::keyClicks(g, u"150,01"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(v.Edicion().FilaInvalida(), -1);
        guion.Mensaje({mensaje, Dialogos::TituloAplicacion()});
        Clic(v.BotonGuardar());
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(v.isVisible());
    }
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());

    // Once the list has corrected the figure, the balance sums the goods and saves.
    base.conexion().Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 1000 WHERE EQUIPO = 1"_s);
    base.conexion().Ejecutar(u"UPDATE BIENESRAICES SET VALORCOSTO = 5000 WHERE VALORCOSTO = 'xyz'"_s);
    base.Confirmar();
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(v.Edicion().TotalBienesUso());
    guion.Mensaje(preguntaBienesUso(), Respuesta::Aceptar);
    QVERIFY(v.Guardar());
    QCOMPARE(guion.Pendientes(), 0);
}

// Sums of the goods in use past what the balance keeps: the newest balance does not open, says which sum
// and why, and nothing is written (no sum, no mark of the balance to present, no line 47).
void TstFRMBalance::sumaDeBienesExcedidaNoAbre()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE TIPOEQUIPOEMP SET AFECTADOACT = 'S', COSTOADQUISICION = 9999999999999.99 "
               u"WHERE ID IN (SELECT EQUIPO FROM EQUIPOEMP WHERE EMPRESA = 1)"_s);
    base.Confirmar();
    const qint64 items = base.Valor(u"SELECT COUNT(*) FROM EQUIPOEMP WHERE EMPRESA = 1"_s).toLongLong();
    QVERIFY(items >= 2);
    const QStringList cabecera = cabeceraUltimo();
    const QVariant linea = valor(u"ESTPATRIMONIAL"_s, 47, Fixture::kBalanceUltimo);
    DialogosGuion guion;
    guion.Mensaje(
        {u"No es posible abrir el balance: la suma de los costos de adquisición de los equipos "
         u"afectados a la actividad es "_s +
             Centavos::Texto(items * 999999999999999) +
             u", y el balance guarda sumas de -9.999.999.999.999,99 a 9.999.999.999.999,99. Corrija "
             u"los equipos de la empresa."_s,
         QString(), Dialogos::Icono::Critico});
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(!v.Abrir(kJuridica, 1));
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(cabeceraUltimo(), cabecera);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 47, Fixture::kBalanceUltimo), linea);
}

// Accounts 47 to 50 are the exact mean of the exact sums: a half cent stays, and reads back as it is.
void TstFRMBalance::mediaExactaDeLasSumas()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    c.Ejecutar(u"UPDATE TIPOEQUIPOEMP SET AFECTADOACT = 'N' WHERE ID <> 1"_s);
    c.Ejecutar(u"UPDATE TIPOEQUIPOEMP SET COSTOADQUISICION = 9999999999999.96 WHERE ID = 1"_s);
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 9999999999999.99 WHERE EQUIPO = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(preguntaBienesUso(), Respuesta::Aceptar);
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(v.Guardar());
    const auto media = CifraGuardada::Leer(valor(u"ESTPATRIMONIAL"_s, 47, Fixture::kBalanceUltimo),
                                           {u"la cuenta 47"_s, u"el balance"_s});
    QVERIFY(media);
    QCOMPARE(media->TextoC(), u"9999999999999.975"_s);
    QCOMPARE(Formato::Numero(*media, 2), u"9.999.999.999.999,98"_s);
    QCOMPARE(base.Valor(u"SELECT NETOAMORTEQUIPOAFEC || '|' || COSTOADQEQUIPOAFEC FROM BALANCEEMP "
                        u"WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                        {Fixture::kBalanceUltimo})
                 .toString(),
             u"9999999999999.99|9999999999999.96"_s);
}

// Lines 47 to 50 stored by an earlier build with a time in their date are the lines the presentation file
// reads (by the date's first 10 characters): saving takes them to their sums, 0 for goods no longer held,
// with their date as stored and no second line beside them.
void TstFRMBalance::lineasDeBienesConHoraEnLaFecha()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const QString conHora = Fixture::kBalanceUltimo.toString(Qt::ISODate) + u" 00:00:00"_s;
    c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET FECHAFINEJER = ? WHERE EMPRESA = 1 AND CUENTA BETWEEN 47 AND 50 "
               u"AND FECHAFINEJER = ?"_s,
               {conHora, Fixture::kBalanceUltimo});
    c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 1 WHERE EMPRESA = 1 AND CUENTA = 47"_s);
    c.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = 1"_s);
    base.Confirmar();
    const auto fila = [&base](int cuenta) {
        return base.Valor(u"SELECT rowid FROM ESTPATRIMONIAL WHERE EMPRESA = 1 AND CUENTA = ?"_s, {cuenta})
            .toString();
    };
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(preguntaBienesUso(), Respuesta::Aceptar); // no real estate: goods in use of 1.700.000
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2023"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        Pulsar(v.BotonGuardar());
    }
    QCOMPARE(guion.Pendientes(), 0);
    QStringList esperadas{u"ESTPATRIMONIAL %1 SALDOHISTORICO: real 1 → real 2175000"_s.arg(fila(47)),
                          u"ESTPATRIMONIAL %1 SALDOHISTORICO: real 3500000 → real 0"_s.arg(fila(49))};
    esperadas.sort(); // as the cells are listed
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"ESTPATRIMONIAL"_s}), esperadas);
}

void TstFRMBalance::guardarRechazaTextoNoNumerico()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    v.TXTCapitalSocial()->setText(u"1.234.567,89"_s);
    GrillaEditable* g = v.Grilla(E::Ganancias);
    teclear(g, 1, u"7"_s);
    QTest::keyClick(g, Qt::Key_Backspace); // emptied and never checked
    guion.Mensaje(noEsNumero());
    QVERIFY(!v.Guardar());
    QCOMPARE(g->currentRow(), 1);
    QVERIFY(base.Valor(u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                       {kNuevo})
                .isNull());
    QTest::keyClicks(g, u"0,00"_s);
    QVERIFY(v.Guardar());
    QCOMPARE(base.Valor(u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = ?"_s,
                        {kNuevo})
                 .toDouble(),
             1234567.89);
    QCOMPARE(valor(u"ESTRESULTADO"_s, 27, kNuevo).toDouble(), 0.0); // "0,00" is a row
    QVERIFY(valor(u"ESTRESULTADO"_s, 26, kNuevo).isNull());         // "0" is none
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalance::guardarFallidoNoConfirmaNada()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    base.conexion().Ejecutar(u"CREATE TRIGGER rechazo BEFORE INSERT ON ESTRESULTADO WHEN NEW.CUENTA = 34 "
                             u"BEGIN SELECT RAISE(ABORT, 'rechazado'); END"_s);
    base.Confirmar();
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    v.TXTCapitalSocial()->setText(u"10"_s);
    teclear(v.Grilla(E::ActivoCte), 0, u"250"_s);
    teclear(v.Grilla(E::Perdidas), 0, u"80"_s);
    guion.Mensaje(
        {u"No se pudo guardar el valor de la cuenta COSTO DE LAS OBRAS EJECUTADAS perteneciente a los "
         u"Egresos en el Estado de Resultados"_s,
         Dialogos::TituloAplicacion()});
    QVERIFY(!v.Guardar());
    QVERIFY(v.Abierta());
    QVERIFY(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).isNull());
    QVERIFY(!v.Abierta() || v.Grilla(E::ActivoCte)->Texto(0, 1) == u"250"_s);
    QCOMPARE(guion.Pendientes(), 0);
}

// Another program holds the database: "Guardar" tells it once, writes nothing and keeps what was typed;
// once the database is free "Guardar" writes it.
void TstFRMBalance::guardarConLaBaseOcupadaAvisaUnaVez()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    base.Confirmar();
    std::optional<Conexion> otroPrograma;
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(MostrarActiva(&v));
    Escribir(v.TXTCapitalSocial(), u"10"_s);
    teclear(v.Grilla(E::ActivoCte), 0, u"250"_s);
    otroPrograma.emplace();
    otroPrograma->IniciarEscritura();
    guion.Mensaje({u"La base de datos está siendo usada por otro programa o ventana. Ciérrelo e intente "
                   u"nuevamente."_s,
                   Dialogos::TituloAplicacion()});
    Clic(v.BotonGuardar());
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guion.Mostrados().size(), 1);
    QVERIFY(v.Abierta());
    QCOMPARE(v.Grilla(E::ActivoCte)->Texto(0, 1), u"250"_s);
    otroPrograma.reset();
    QVERIFY(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).isNull());
    Clic(v.BotonGuardar());
    QCOMPARE(guion.Mostrados().size(), 1);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).toDouble(), 250.0);
}

// A date left for "Salir" by a click given up is checked by "Guardar": the balance keeps its date.
void TstFRMBalance::fechaDejadaHaciaSalirSeCompruebaAlGuardar()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(MostrarActiva(&v));
    Escribir(v.TXTFechaBalance(), u"31/02/2022"_s);
    ClicAbandonado(v.BotonSalir());
    QCOMPARE(guion.Mostrados().size(), 0);
    guion.Mensaje(
        {u"La fecha de cierre de balance no es válida."_s, QString(), Dialogos::Icono::Informacion});
    Clic(v.BotonGuardar());
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(QApplication::focusWidget(), v.TXTFechaBalance());
    QCOMPARE(
        base.Contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER = ?"_s, {Fixture::kBalanceAnterior}),
        1);
    QCOMPARE(base.Contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER IS NULL"_s), 0);
}

void TstFRMBalance::cambioDeFecha()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(!v.EsUltimoBalance());
    CajaFecha* fecha = v.TXTFechaBalance();
    const Dialogos::Mensaje existe{u"Ya existe un balance con la fecha indicada.¿Carga el existente?"_s,
                                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                                   Dialogos::Botones::SiNo};
    // No: the box shows the balance's own date again.
    guion.Mensaje(existe, Respuesta::No)
        .Mensaje({u"No es posible modificar la fecha del balance"_s, Dialogos::TituloAplicacion()});
    fecha->setText(u"31/12/2023"_s);
    QVERIFY(fecha->Comprobar());
    QCOMPARE(fecha->text(), u"31/12/2022"_s);
    // Yes: the newest balance is loaded, and is known as the newest.
    guion.Mensaje(existe, Respuesta::Si);
    fecha->setText(u"31/12/2023"_s);
    QVERIFY(fecha->Comprobar());
    QVERIFY(v.EsUltimoBalance());
    QCOMPARE(v.Grilla(E::ActivoCte)->Texto(0, 1), u"1.120.500,50"_s);

    // A date no balance has: saving moves the balance with its values.
    FRMBalance otro;
    otro.EstablecerFechaBalance(u"31/12/2022"_s);
    v.Salir();
    QVERIFY(otro.Abrir(kJuridica, 1));
    otro.TXTFechaBalance()->setText(u"30/12/2022"_s);
    QVERIFY(otro.TXTFechaBalance()->Comprobar());
    QVERIFY(otro.Guardar());
    QCOMPARE(base.Contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER = ?"_s, {QDate(2022, 12, 30)}),
             1);
    QCOMPARE(
        base.Contar(u"BALANCEEMP"_s, u"EMPRESA = 1 AND FECHACIERREEJER = ?"_s, {Fixture::kBalanceAnterior}),
        0);
    QCOMPARE(
        base.Contar(u"ESTPATRIMONIAL"_s, u"EMPRESA = 1 AND FECHAFINEJER = ?"_s, {Fixture::kBalanceAnterior}),
        0);
    QCOMPARE(
        base.Contar(u"ESTRESULTADO"_s, u"EMPRESA = 1 AND FECHAFINEJER = ?"_s, {Fixture::kBalanceAnterior}),
        0);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, QDate(2022, 12, 30)).toDouble(), 850000.0);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalance::guardarSinCambiosConservaImportes_data()
{
    QTest::addColumn<double>("importe");
    QTest::addColumn<QString>("texto");
    QTest::newRow("miles") << 1500.25 << u"1.500,25"_s;
    QTest::newRow("cien mil millones") << 400000000000.01 << u"400.000.000.000,01"_s;
    QTest::newRow("billones") << 4398046511104.33 << u"4.398.046.511.104,33"_s;
    QTest::newRow("el mayor") << 9999999999999.99 << u"9.999.999.999.999,99"_s;
    QTest::newRow("el menor") << -9999999999999.99 << u"-9.999.999.999.999,99"_s;
    QTest::newRow("medio centavo guardado") << 1120500.505 << u"1.120.500,50"_s;
}

// A balance opened and saved with no edit keeps every stored figure, shown as stored, at any size.
void TstFRMBalance::guardarSinCambiosConservaImportes()
{
    QFETCH(double, importe);
    QFETCH(QString, texto);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = ? "
                             u"WHERE EMPRESA = 1 AND CUENTA = 1 AND FECHAFINEJER = ?"_s,
                             {importe, Fixture::kBalanceAnterior});
    base.Confirmar();
    DialogosGuion guion;
    guion.EstablecerAlFallar([](const QString&) {});
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    GrillaEditable* g = v.Grilla(E::ActivoCte);
    QCOMPARE(g->Texto(0, 1), texto);
    // Shown whole in its cell, within the cell's margins, not cut short.
    const int margenes = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    QVERIFY(g->fontMetrics().horizontalAdvance(texto) + margenes <= g->columnWidth(1));
    QVERIFY(v.Guardar());
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, Fixture::kBalanceAnterior).toDouble(), importe);
    QCOMPARE(guion.Fallas(), QStringList());
}

// A line and a capital stored as NULL stay NULL when the balance is saved with no edit, as does every
// other cell of the balance.
void TstFRMBalance::guardarSinCambiosConservaNulos()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = NULL "
                             u"WHERE EMPRESA = 1 AND CUENTA = 1 AND FECHAFINEJER = ?"_s,
                             {Fixture::kBalanceAnterior});
    base.conexion().Ejecutar(u"UPDATE BALANCEEMP SET CAPITALSOCIAL = NULL WHERE EMPRESA = 1 AND "
                             u"FECHACIERREEJER = ?"_s,
                             {Fixture::kBalanceAnterior});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje({u"Aún no ingresó el capital social de la empresa. ¿Continúa de todas formas?"_s,
                   u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar},
                  Dialogos::Respuesta::Aceptar);
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(v.Guardar());
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(
        CeldasCambiadas(antes, CeldasDeLaBase(), {u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s, u"BALANCEEMP"_s}),
        QStringList());
}

// The presentation's closing date stored with a time of day, as the first builds stored it: the newest
// balance opened, its date box left as it was and the balance saved rewrite nothing of it.
void TstFRMBalance::fechaPresentadaConHoraQuedaComoGuardada()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE DATOSEMP SET FECHACIERREEJER = '2023-12-31T00:00:00.000' WHERE EMPRESA = 1"_s);
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2023"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        QVERIFY(v.EsUltimoBalance());
        QVERIFY(MostrarActiva(&v));
        v.TXTFechaBalance()->setFocus();
        PasarA(v.Grilla(E::ActivoCte));
        Pulsar(v.BotonGuardar());
        Pulsar(v.BotonSalir());
    }
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase(), {u"DATOSEMP"_s}), QStringList());
}

void TstFRMBalance::importeRedondeadoAlEntrar_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("celda");
    QTest::addColumn<QString>("total");
    QTest::addColumn<double>("guardado");
    QTest::newRow("half, even below") << u"0,125"_s << u"0,12"_s << u"0,12"_s << 0.12;
    QTest::newRow("half, even above") << u"0,135"_s << u"0,14"_s << u"0,14"_s << 0.14;
    QTest::newRow("past the half") << u"1000,0051"_s << u"1000,01"_s << u"1.000,01"_s << 1000.01;
    QTest::newRow("negative half") << u"-2230156682395,305"_s << u"-2230156682395,3"_s
                                   << u"-2.230.156.682.395,30"_s << -2230156682395.30;
    QTest::newRow("thirteen digits") << u"5294021671456,105"_s << u"5294021671456,1"_s
                                     << u"5.294.021.671.456,10"_s << 5294021671456.10;
    QTest::newRow("decimals it shows, as typed") << u"2,5"_s << u"2,5"_s << u"2,50"_s << 2.5;
}

// An amount typed with more decimals than the grid shows is rounded half to even to cents as its cell is
// left: the cell, the total and the stored figure agree.
void TstFRMBalance::importeRedondeadoAlEntrar()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, celda);
    QFETCH(QString, total);
    QFETCH(double, guardado);
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    v.TXTCapitalSocial()->setText(u"1000"_s);
    GrillaEditable* activo = v.Grilla(E::ActivoCte);
    teclear(activo, 0, tecleado);
    QTest::keyClick(activo, Qt::Key_Return);
    QCOMPARE(activo->Texto(0, 1), celda);
    QCOMPARE(v.Total(E::TotalActivoCte)->text(), total);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), total);
    QVERIFY(v.Guardar());
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).toDouble(), guardado);
    QCOMPARE(guion.Pendientes(), 0);
}

// An amount typed with three decimals and "Guardar" clicked at once, the cell never left by the keys: the
// cell shows the cents stored.
void TstFRMBalance::importeTecleadoSeMuestraComoSeGuardo()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2021"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(MostrarActiva(&v));
    Escribir(v.TXTCapitalSocial(), u"10"_s);
    GrillaEditable* activo = v.Grilla(E::ActivoCte);
    activo->setFocus();
    teclear(activo, 0, u"1500,555"_s);
    Clic(v.BotonGuardar());
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(activo->Texto(0, 1), u"1500,56"_s);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).toDouble(), 1500.56);
}

// Two halves of a cent in one group: each is stored as the cent shown, the total adds what is shown, and
// the balance opened again and saved with no edit changes no stored figure.
void TstFRMBalance::guardarSinEdicionNoCambiaCifras()
{
    BaseDePrueba base;
    agregarBalance(base, kNuevo);
    DialogosGuion guion;
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2021"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        v.TXTCapitalSocial()->setText(u"1000"_s);
        GrillaEditable* activo = v.Grilla(E::ActivoCte);
        QCOMPARE(activo->Texto(0, 0), u"CAJA Y BANCOS"_s);
        QCOMPARE(activo->Texto(1, 0), u"INVERSIONES TRANSITORIAS"_s);
        for (const int f : {0, 1}) {
            teclear(activo, f, u"0,125"_s);
            QTest::keyClick(activo, Qt::Key_Return);
        }
        QCOMPARE(activo->Texto(0, 1), u"0,12"_s);
        QCOMPARE(activo->Texto(1, 1), u"0,12"_s);
        QCOMPARE(v.Total(E::TotalActivoCte)->text(), u"0,24"_s);
        Pulsar(v.BotonGuardar());
    }
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, kNuevo).toDouble(), 0.12);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 2, kNuevo).toDouble(), 0.12);
    const QStringList antes = cifrasGuardadas();
    {
        FRMBalance v;
        v.EstablecerFechaBalance(u"31/12/2021"_s);
        QVERIFY(v.Abrir(kJuridica, 1));
        QCOMPARE(v.Grilla(E::ActivoCte)->Texto(0, 1), u"0,12"_s);
        QCOMPARE(v.Grilla(E::ActivoCte)->Texto(1, 1), u"0,12"_s);
        QCOMPARE(v.Total(E::TotalActivoCte)->text(), u"0,24"_s);
        Pulsar(v.BotonGuardar());
    }
    QCOMPARE(cifrasGuardadas(), antes);
    QCOMPARE(guion.Pendientes(), 0);
}

// The largest amounts in every asset and liability line of the balance presented: the window's totals and
// Form 4A's are the exact sums, to the cent.
void TstFRMBalance::totalesExactosEnVentanaYFormulario()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = 1 AND FECHAFINEJER = ?"_s,
                             {Fixture::kBalanceUltimo});
    constexpr double kMayor = 9999999999999.99;
    for (int cuenta = 1; cuenta <= 25; ++cuenta) {
        if (cuenta == 12)
            continue; // out of use: in no grid
        base.Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, 1},
                                            {u"CUENTA"_s, cuenta},
                                            {u"FECHAFINEJER"_s, Fixture::kBalanceUltimo},
                                            {u"SALDOHISTORICO"_s, cuenta < 12 ? -kMayor : kMayor}});
    }
    base.Confirmar();
    const QString activoCte = u"-59.999.999.999.999,94"_s;
    const QString activo = u"-109.999.999.999.999,89"_s;
    const QString pasivo = u"129.999.999.999.999,87"_s;
    const QString neto = u"-239.999.999.999.999,76"_s;

    DialogosGuion guion;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2023"_s);
    QVERIFY(v.Abrir(kJuridica, 1));
    QVERIFY(v.EsUltimoBalance());
    QCOMPARE(v.Grilla(E::ActivoCte)->CantidadFilas(), 6);
    QCOMPARE(v.Grilla(E::ActivoNoCte)->CantidadFilas(), 5);
    QCOMPARE(v.Grilla(E::PasivoCte)->CantidadFilas() + v.Grilla(E::PasivoNoCte)->CantidadFilas(), 13);
    QCOMPARE(v.Total(E::TotalActivoCte)->text(), activoCte);
    QCOMPARE(v.Total(E::TotalActivo)->text(), activo);
    QCOMPARE(v.Total(E::TotalPasivo)->text(), pasivo);
    QCOMPARE(v.Total(E::TotalPNeto)->text(), neto);

    std::unique_ptr<Formulario> form = CrearFormulario(u"CRForm4A"_s);
    QVERIFY(form);
    form->ParametroPorNombre(u"Empresa"_s).AgregarValorActual(Fixture::kJuridica);
    const Reporte::Documento& doc = form->Paginar();
    const auto impreso = [&doc](const QString& objeto) {
        QStringList textos;
        for (const Reporte::Pagina& p : doc.paginas)
            textos += p.TextosDe(objeto);
        return textos.join(u" | "_s);
    };
    QCOMPARE(impreso(u"ActivoCteTotal"_s), activoCte);
    QCOMPARE(impreso(u"ActivoTotal"_s), activo);
    QCOMPARE(impreso(u"PasivoTotal"_s), pasivo);
    QCOMPARE(impreso(u"PatrimonioNeto"_s), neto);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMBalance::borradores_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("claves");
    QTest::newRow("ordinary") << 1 << QStringList{u"4A|1"_s, u"4B|1"_s};
    QTest::newRow("correction") << 2 << QStringList{u"4AReimp|1"_s, u"4BReimp|1"_s};
}

void TstFRMBalance::borradores()
{
    QFETCH(int, modo);
    QFETCH(QStringList, claves);
    BaseDePrueba base;
    DialogosGuion guion;
    GrabadorVistaPrevia grabador;
    FRMBalance v;
    v.EstablecerFechaBalance(u"31/12/2022"_s);
    QVERIFY(v.Abrir(kJuridica, modo));
    teclear(v.Grilla(E::ActivoCte), 0, u"5"_s); // not saved by a preview
    v.MNUVisualizar()->findChild<QAction*>(u"MNUPatrimonial"_s)->trigger();
    v.MNUVisualizar()->findChild<QAction*>(u"MNUResultados"_s)->trigger();
    QCOMPARE(grabador.Resumen(), claves);
    QCOMPARE(grabador.Pedidas().at(0).fechaBalance, Fixture::kBalanceAnterior);
    QCOMPARE(valor(u"ESTPATRIMONIAL"_s, 1, Fixture::kBalanceAnterior).toDouble(), 850000.0);
}

QTEST_MAIN(TstFRMBalance)
#include "tst_frmbalance.moc"

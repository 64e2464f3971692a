/*
 * Checks the Spanish ordering of names and the Spanish texts of Qt's standard buttons. The
 * ordering has three forms that must agree: the comparison CompararEspanol, the sort key
 * ClaveEspanol and the SQL function ESPANOL, which is used through a Conexion on a test database.
 * The same pairs of names go through all three, and the table of provinces then serves as a real
 * list.
 */
#include "common/base/Conexion.h"
#include "common/base/OrdenEspanol.h"
#include "common/base/TraduccionesQt.h"
#include "support/Fixture.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// What a Spanish-speaking user reads: names in Spanish order, Qt's standard dialogs in Spanish.
class TstEspanol : public QObject
{
    Q_OBJECT

private slots:
    void ordenDeNombres_data();
    void ordenDeNombres();
    void provinciasEnOrdenEspanol();
    void botonesDeUnaEntradaEnEspanol();
};

// In each row "antes" must sort before "despues". CÓRDOBA and CORRIENTES differ only at the fourth
// letter once the accent is ignored, D against R; LOTE 9 precedes LOTE 10 because 9 is less than
// 10, though the character 1 sorts before 9.
void TstEspanol::ordenDeNombres_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("despues");
    QTest::newRow("acento no pesa") << u"CÓRDOBA"_s << u"CORRIENTES"_s;
    QTest::newRow("eñe tras ene") << u"NUEVA"_s << u"ÑANDÚ"_s;
    QTest::newRow("eñe antes de o") << u"ÑANDÚ"_s << u"OBRA"_s;
    QTest::newRow("mayúsculas no pesan") << u"arroyo"_s << u"BAHÍA"_s;
    QTest::newRow("espacio antes que letra") << u"SAN JUAN"_s << u"SANTA FE"_s;
    QTest::newRow("números por valor") << u"LOTE 9"_s << u"LOTE 10"_s;
    QTest::newRow("iguales salvo mayúsculas") << u"ARROYO"_s << u"arroyo"_s;
    QTest::newRow("prefijo") << u"SAN"_s << u"san juan"_s;
}

void TstEspanol::ordenDeNombres()
{
    QFETCH(QString, antes);
    QFETCH(QString, despues);
    QVERIFY(CompararEspanol(antes, despues) < 0);
    QVERIFY(CompararEspanol(despues, antes) > 0);
    QCOMPARE(CompararEspanol(antes, antes), 0);
    // The keys a sort makes once per row, in the grid and in SQL, agree with the comparison.
    QVERIFY(ClaveEspanol(antes) < ClaveEspanol(despues));
    QCOMPARE(ClaveEspanol(antes), ClaveEspanol(antes));
    // Declared before the connection, so it is destroyed after it.
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    // The pair is bound in reverse, so rows returned in the order given would fail. The NULL and
    // the number 7 check values that are not text: NULL comes first, then 7.
    QSqlQuery q = c.Consulta(u"SELECT T FROM (SELECT ? AS T UNION ALL SELECT ? UNION ALL SELECT NULL "
                             "UNION ALL SELECT 7) ORDER BY ESPANOL(T)"_s,
                             {despues, antes});
    QStringList orden;
    while (q.next())
        orden.append(q.value(0).isNull() ? u"(nulo)"_s : q.value(0).toString());
    QCOMPARE(orden, QStringList({u"(nulo)"_s, u"7"_s, antes, despues}));
}

void TstEspanol::provinciasEnOrdenEspanol()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    QSqlQuery q = c.Consulta(u"SELECT NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE)"_s);
    QStringList nombres;
    while (q.next())
        nombres.append(q.value(0).toString());
    QCOMPARE(nombres.size(), 25);
    // Neighbours in the sorted list: with accented letters placed after Z, CÓRDOBA would come
    // behind CORRIENTES.
    QVERIFY(nombres.indexOf(u"CÓRDOBA"_s) + 1 == nombres.indexOf(u"CORRIENTES"_s));
    QVERIFY(nombres.indexOf(u"RÍO NEGRO"_s) + 1 == nombres.indexOf(u"SALTA"_s));
    QCOMPARE(nombres.last(), u"VALDORA"_s);
}

void TstEspanol::botonesDeUnaEntradaEnEspanol()
{
    // Loaded before the dialog exists, since the buttons take their texts when they are created.
    QVERIFY(CargarTraduccionesQt());
    QInputDialog entrada;
    entrada.setLabelText(u"Código QERN:"_s);
    // QInputDialog builds its layout and buttons only when shown, so findChild would find nothing
    // before this.
    entrada.show();
    auto* botones = entrada.findChild<QDialogButtonBox*>();
    QVERIFY(botones);
    QCOMPARE(botones->button(QDialogButtonBox::Ok)->text(), u"Aceptar"_s);
    QCOMPARE(botones->button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_s);
}

QTEST_MAIN(TstEspanol)
#include "tst_espanol.moc"

/*
 * Empties one company's balances, equipment and real estate in a test database, has Alta::Bienes
 * enter them again, and compares the resulting rows with the reference rows of the same tables.
 */
#include "common/base/Conexion.h"
#include "support/AltaBienes.h"
#include "support/Fixture.h"
#include "support/Recorrido.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// The legal person's balances, equipment and real estate entered again through the windows store what
// the fixture holds.
class TstAltaBienes : public QObject
{
    Q_OBJECT

private slots:
    void bienesComoLosDelFixture();
};

void TstAltaBienes::bienesComoLosDelFixture()
{
    BaseDePrueba base(BaseDePrueba::Contenido::Empresas);
    Conexion& c = base.conexion();
    // TIPOEQUIPOEMP and BIENESRAICES are picked through EQUIPOEMP and BIENESRAICESEMP, so deleting
    // those link rows first would leave the subqueries empty and the old rows behind.
    for (const QString& sql :
         {u"DELETE FROM TIPOEQUIPOEMP WHERE ID IN (SELECT EQUIPO FROM EQUIPOEMP WHERE EMPRESA = ?)"_s,
          u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ?"_s,
          u"DELETE FROM BIENESRAICES WHERE ID IN (SELECT IDBIEN FROM BIENESRAICESEMP WHERE EMPRESA = ?)"_s,
          u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = ?"_s, u"DELETE FROM BALANCEEMP WHERE EMPRESA = ?"_s,
          u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = ?"_s, u"DELETE FROM ESTRESULTADO WHERE EMPRESA = ?"_s,
          u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = ?"_s})
        c.Ejecutar(sql, {Fixture::kJuridica});
    base.Confirmar();

    Alta::Bienes(Fixture::kJuridica);
    // A failed check inside the helper only ends the helper; without this return the comparison
    // would still run.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Recorrido::Filas(c, Fixture::kJuridica, Alta::kTablasBienes),
             Recorrido::FilasDeReferencia(Alta::kTablasBienes));
}

QTEST_MAIN(TstAltaBienes)
#include "tst_altabienes.moc"

#include "common/base/Formato.h"
#include "support/AltaSociedad.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

// The society entered through the windows on a database with no company stores the fixture's rows.
class TstAltaSociedad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Formato::ImponerFormatos(); }
    void comoLaSociedadDeReferencia();
};

void TstAltaSociedad::comoLaSociedadDeReferencia()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    Alta::Sociedad(Fixture::kJuridica);
    const auto referencia = Recorrido::FilasDeReferencia(Alta::kTablasSociedad);
    // Every table compared holds rows of the society: an empty comparison proves nothing.
    for (auto t = referencia.cbegin(); t != referencia.cend(); ++t)
        QVERIFY2(!t.value().isEmpty(), qPrintable(t.key()));
    QCOMPARE(Recorrido::Filas(base.conexion(), Fixture::kJuridica, Alta::kTablasSociedad), referencia);
}

QTEST_MAIN(TstAltaSociedad)
#include "tst_altasociedad.moc"

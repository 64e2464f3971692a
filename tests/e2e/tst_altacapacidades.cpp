// The legal person's technical side entered again through the windows, after its rows were removed: the
// windows must store what the fixture describes.
#include "common/base/Reloj.h"
#include "support/AltaCapacidades.h"
#include "support/Fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

class TstAltaCapacidades : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function, even a failed one, so the early return below
    // still resets the clock with a null QDateTime.
    void cleanup() { Reloj::FijarAhora(QDateTime()); }
    void capacidadesComoLasDelFixture();
};

void TstAltaCapacidades::capacidadesComoLasDelFixture()
{
    Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(9, 30)));
    BaseDePrueba base(BaseDePrueba::Contenido::Empresas);
    // Picks the people linked to company 1 and to no other. Someone linked to companies 1 and 2
    // loses the link to 1 but keeps the DIRTECNICO row and addresses.
    const QString deLaEmpresa = u"(TIPODOC, NUMERODOC) IN (SELECT TIPODOC, NUMERODOC FROM DIRTECNICOEMP "
                                u"WHERE EMPRESA = 1) AND (TIPODOC, NUMERODOC) NOT IN (SELECT TIPODOC, "
                                u"NUMERODOC FROM DIRTECNICOEMP WHERE EMPRESA <> 1)"_s;
    const QString obrasDeLaEmpresa = u"(SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = 1)"_s;
    // DIRTECNICOEMP goes after the statements filtered by deLaEmpresa, which reads it, and
    // DOMICILIO before DOMICILIOREPTEC, which supplies its ids; reversed, the filters would find
    // nothing. OBRAEMP is only read, so the works stay.
    for (const QString& sql :
         {u"DELETE FROM DOMICILIO WHERE ID IN (SELECT IDDOMICILIO FROM DOMICILIOREPTEC WHERE %1)"_s.arg(
              deLaEmpresa),
          u"DELETE FROM DOMICILIOREPTEC WHERE %1"_s.arg(deLaEmpresa),
          u"DELETE FROM DIRTECNICO WHERE %1"_s.arg(deLaEmpresa),
          u"DELETE FROM DIRTECNICOEMPESPEC WHERE EMPRESA = 1"_s,
          u"DELETE FROM DIRTECNICOEMP WHERE EMPRESA = 1"_s,
          u"DELETE FROM OBRATECNICA WHERE IDOBRA IN %1"_s.arg(obrasDeLaEmpresa),
          u"DELETE FROM OBRAPERPRODUCCION WHERE EMPRESA = 1"_s,
          u"DELETE FROM PERIODOPRODUCCION WHERE EMPRESA = 1"_s,
          u"DELETE FROM OBRAEJECUCION WHERE OBRA IN %1"_s.arg(obrasDeLaEmpresa)})
        base.conexion().Ejecutar(sql);
    base.Confirmar();

    Alta::Capacidades(Fixture::kJuridica);
    // Stops here if the entry failed, so the row comparison does not add a second failure.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Recorrido::Filas(base.conexion(), Fixture::kJuridica, Alta::kTablasCapacidades),
             Recorrido::FilasDeReferencia(Alta::kTablasCapacidades));
}

QTEST_MAIN(TstAltaCapacidades)
#include "tst_altacapacidades.moc"

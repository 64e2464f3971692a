#include "common/base/Conexion.h"
#include "support/Fixture.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
namespace Repo = EspecialidadesLicRepo;
using ReglasLicitacion::UnidadPlazo;

class TstEspecialidadesLic : public QObject
{
    Q_OBJECT

private slots:
    void altaYRecalculoDelPresupuesto();
    void recalculoQueFallaDejaTodoComoEstaba();
    void sinEspecialidadesNoSeRecalculaNada();
    void modificarYEliminarSoloTocanSuFila();

private:
    // A new tender of the natural person's client, 18 months, budget 1000.
    static CLSLicitacion nueva(BaseDePrueba& base);
};

CLSLicitacion TstEspecialidadesLic::nueva(BaseDePrueba& base)
{
    CLSLicitacion l;
    l.AnioLic = 2025;
    l.NroLic = 3;
    l.Comitente = QString::number(Fixture::kComitenteMunicipalidad);
    l.TipoLic = u"P"_s;
    base.Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, l.AnioLic},
                                        {u"NUMERO"_s, l.NroLic},
                                        {u"COMITENTE"_s, Fixture::kComitenteMunicipalidad},
                                        {u"TIPOLIC"_s, l.TipoLic},
                                        {u"PLAZO"_s, 18.0},
                                        {u"MEDIDAPLAZO"_s, u"M"_s},
                                        {u"MONTOPRES"_s, 1000.0}});
    base.Confirmar();
    return l;
}

void TstEspecialidadesLic::altaYRecalculoDelPresupuesto()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    Repo::Agregar(c, l, 2, 25, ReglasLicitacion::Capacidades(1000, 25, 18, UnidadPlazo::Meses, false));
    c.Confirmar();
    auto filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].nombre, u"INGENIERÍA VIAL"_s);
    QCOMPARE(filas[0].capTecnica, 250.0);
    QCOMPARE(filas[0].capLibre, 166.666666666667);
    QCOMPARE(Repo::PorcentajeCubierto(c, l), 25.0);

    QVERIFY(Repo::Recalcular(c, l, 2000, 18, UnidadPlazo::Meses));
    QVERIFY(Repo::Recalcular(c, l, 1000, 18, UnidadPlazo::Meses));
    c.Confirmar();
    filas = Repo::Cargar(c, l);
    QCOMPARE(filas[0].capTecnica, 250.0);
    QCOMPARE(filas[0].capLibre, 166.67);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 1000.0);
}

void TstEspecialidadesLic::recalculoQueFallaDejaTodoComoEstaba()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    Repo::Agregar(c, l, 1, 60, ReglasLicitacion::Capacidades(1000, 60, 18, UnidadPlazo::Meses, false));
    Repo::Agregar(c, l, 2, 40, ReglasLicitacion::Capacidades(1000, 40, 18, UnidadPlazo::Meses, false));
    c.Confirmar();
    // The second row refuses its new figures after the budget and the first row were written.
    c.Ejecutar(u"CREATE TRIGGER NO_VIAL BEFORE UPDATE ON ESPECOBRALIC WHEN OLD.ESPECIALIDAD = 2 "
               "BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, Repo::Recalcular(c, l, 2000, 12, UnidadPlazo::Meses));
    c.Confirmar();
    const auto filas = Repo::Cargar(c, l);
    QCOMPARE(filas[0].capTecnica, 600.0);
    QCOMPARE(filas[0].capLibre, 400.0);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 1000.0);
    QCOMPARE(base.Valor(u"SELECT PLAZO FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 18.0);
}

void TstEspecialidadesLic::sinEspecialidadesNoSeRecalculaNada()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    QVERIFY(!Repo::Recalcular(c, l, 5000, 12, UnidadPlazo::Dias));
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(Repo::PorcentajeCubierto(c, l), 0.0);
}

// A change, a deletion and a recomputation each touch the chosen row, also in a tender stored with one
// speciality twice.
void TstEspecialidadesLic::modificarYEliminarSoloTocanSuFila()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    for (const auto& [especialidad, porcentaje] : {std::pair{1, 30.0}, {1, 30.0}, {2, 40.0}})
        Repo::Agregar(c, l, especialidad, porcentaje,
                      ReglasLicitacion::Capacidades(1000, porcentaje, 18, UnidadPlazo::Meses, false));
    auto filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 3);
    Repo::Modificar(c, filas[0].fila, 20,
                    ReglasLicitacion::Capacidades(1000, 20, 18, UnidadPlazo::Meses, false));
    Repo::Eliminar(c, filas[2].fila);
    QCOMPARE(Repo::PorcentajeCubierto(c, l), 50.0);
    QVERIFY(Repo::Recalcular(c, l, 2000, 18, UnidadPlazo::Meses));
    filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[0].especialidad, 1);
    QCOMPARE(filas[1].especialidad, 1);
    QCOMPARE(filas[0].capTecnica + filas[1].capTecnica, 400.0 + 600.0);
    QCOMPARE(std::min(filas[0].porcentaje, filas[1].porcentaje), 20.0);
    // The other tenders' rows stay.
    QCOMPARE(base.Contar(u"ESPECOBRALIC"_s, u"NROLIC = ?"_s, {Fixture::kLicitacionJuridicaNumero}), 2);
}

QTEST_MAIN(TstEspecialidadesLic)
#include "tst_especialidadeslic.moc"

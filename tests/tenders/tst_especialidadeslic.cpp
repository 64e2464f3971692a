/*
 * Runs the speciality rows of a tender through the repository on a test database and checks the
 * exact text left in the columns. Each test builds its own BaseDePrueba, inserts tender 3/2025
 * through a shared helper and opens a Conexion on the same path; writes go through that connection
 * and results are read back with queries on the fixture. Expected strings depend on which route
 * wrote a figure: values supplied by the test keep their full decimals, while values the
 * repository recomputes are rounded to two.
 */
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "common/base/Formato.h"
#include "support/Fixture.h"
#include "tenders/EspecialidadesLicRepo.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
namespace Repo = EspecialidadesLicRepo;
using ReglasLicitacion::UnidadPlazo;

namespace {

// The figures as a new or changed row stores them.
ReglasLicitacion::Capacidad guardadas(int monto, int porcentaje)
{
    // The term is fixed at 18 months to match the tender that nueva() inserts. With 1000 and 25
    // the technical figure is 1000 × 25 % = 250 and the free one 250 × 12 / 18 = 166.666…, left
    // unrounded.
    return ReglasLicitacion::Capacidades(monto, porcentaje, 18, UnidadPlazo::Meses,
                                         ReglasLicitacion::CifrasCapacidad::Guardadas);
}

// The stored columns of the tender's rows, by speciality: "PORCENTAJE|CAPTECNICA|CAPLIBRE;...".
QString columnas(BaseDePrueba& base)
{
    // The inner ORDER BY feeds GROUP_CONCAT in a stable order, with ROWID separating two rows of
    // the same speciality. Joining with || turns real numbers into text, so 25 reads "25.0" and
    // the tests compare stored digits, not rounded ones.
    return base
        .Valor(u"SELECT GROUP_CONCAT(PORCENTAJE || '|' || CAPTECNICA || '|' || CAPLIBRE, ';') FROM "
               "(SELECT * FROM ESPECOBRALIC WHERE NROLIC = 3 ORDER BY ESPECIALIDAD, ROWID)"_s)
        .toString();
}

QString mostradas(const Repo::Fila& f)
{
    // Both figures are dereferenced unchecked, so the row must hold them.
    return Formato::Numero(*f.capacidad.tecnica, 2) + u'|' + Formato::Numero(*f.capacidad.libre, 2);
}

} // namespace

// QTest runs each private slot as a separate test; nueva() stays outside the slots section so that
// it is not run as one.
class TstEspecialidadesLic : public QObject
{
    Q_OBJECT

private slots:
    void altaYRecalculoDelPresupuesto();
    void recalculoQueFallaDejaTodoComoEstaba();
    void sinEspecialidadesNoSeRecalculaNada();
    void modificarYEliminarSoloTocanSuFila();
    void porcentajeGuardadoQueNoEsNumero();
    void presupuestoDeUnaFilaLlevaLasDemas();

private:
    // A new tender of the natural person's client, 18 months, budget 1000.
    static CLSLicitacion nueva(BaseDePrueba& base);
};

CLSLicitacion TstEspecialidadesLic::nueva(BaseDePrueba& base)
{
    CLSLicitacion l;
    // Year, number, client and type are repeated in the inserted row below; they must agree for
    // the repository calls to reach that row.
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
    // Commits the insert before the test opens its own Conexion on the same path.
    base.Confirmar();
    return l;
}

void TstEspecialidadesLic::altaYRecalculoDelPresupuesto()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    Repo::Agregar(c, l, 2, u"INGENIERÍA VIAL"_s, 25, guardadas(1000, 25));
    c.Confirmar();
    auto filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 1);
    QCOMPARE(filas[0].nombre, u"INGENIERÍA VIAL"_s);
    // The row keeps the unrounded free figure it was given.
    QCOMPARE(columnas(base), u"25.0|250.0|166.666666666667"_s);
    QCOMPARE(mostradas(filas[0]), u"250,00|166,67"_s);
    QCOMPARE(Repo::PorcentajeCubierto(c, l), Decimal(25));

    // Going to 2000 and back to 1000 forces two real recomputations that end on the starting
    // budget. Only the rounding differs afterwards: 166.666666666667 has become 166.67, while the
    // displayed text is the same.
    QVERIFY(Repo::Recalcular(c, l, 2000, 18, UnidadPlazo::Meses));
    QVERIFY(Repo::Recalcular(c, l, 1000, 18, UnidadPlazo::Meses));
    c.Confirmar();
    filas = Repo::Cargar(c, l);
    QCOMPARE(columnas(base), u"25.0|250.0|166.67"_s);
    QCOMPARE(mostradas(filas[0]), u"250,00|166,67"_s);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 1000.0);
}

void TstEspecialidadesLic::recalculoQueFallaDejaTodoComoEstaba()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    Repo::Agregar(c, l, 1, u"ARQUITECTURA"_s, 60, guardadas(1000, 60));
    Repo::Agregar(c, l, 2, u"INGENIERÍA VIAL"_s, 40, guardadas(1000, 40));
    c.Confirmar();
    // The second row refuses its new figures after the budget and the first row were written.
    c.Ejecutar(u"CREATE TRIGGER NO_VIAL BEFORE UPDATE ON ESPECOBRALIC WHEN OLD.ESPECIALIDAD = 2 "
               "BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, Repo::Recalcular(c, l, 2000, 12, UnidadPlazo::Meses));
    // Committing after the failure would make any half-done write permanent, so the old values
    // below show that Recalcular undid the budget, the term and the first row itself.
    c.Confirmar();
    QCOMPARE(columnas(base), u"60.0|600.0|400.0;40.0|400.0|266.666666666667"_s);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 1000.0);
    QCOMPARE(base.Valor(u"SELECT PLAZO FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 18.0);
}

void TstEspecialidadesLic::sinEspecialidadesNoSeRecalculaNada()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    QVERIFY(!Repo::Recalcular(c, l, 5000, 12, UnidadPlazo::Dias));
    // Returning false must also leave no transaction open on the connection.
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(Repo::PorcentajeCubierto(c, l), Decimal(0));
}

// A change, a deletion and a recomputation each touch the chosen row, also in a tender stored with one
// speciality twice.
void TstEspecialidadesLic::modificarYEliminarSoloTocanSuFila()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    // Speciality 1 appears twice on purpose: a change keyed by speciality instead of by row would
    // alter both.
    for (const auto& [especialidad, porcentaje] : {std::pair{1, 30}, {1, 30}, {2, 40}})
        Repo::Agregar(c, l, especialidad, QString(), porcentaje, guardadas(1000, porcentaje));
    auto filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 3);
    Repo::Modificar(c, l, filas[0], 20, guardadas(1000, 20));
    Repo::Eliminar(c, filas[2].fila);
    // 20 from the changed row plus 30 from its untouched twin; the deleted row's 40 no longer
    // counts.
    QCOMPARE(Repo::PorcentajeCubierto(c, l), Decimal(50));
    QVERIFY(Repo::Recalcular(c, l, 2000, 18, UnidadPlazo::Meses));
    c.Confirmar();
    filas = Repo::Cargar(c, l);
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[0].especialidad, 1);
    QCOMPARE(filas[1].especialidad, 1);
    // From 2000, 20 % gives 400 and 400 × 12 / 18 = 266.67; 30 % gives 600 and exactly 400.
    QCOMPARE(columnas(base), u"20.0|400.0|266.67;30.0|600.0|400.0"_s);
    QCOMPARE(*filas[0].porcentaje, Decimal(20));
    // The other tenders' rows stay.
    QCOMPARE(base.Contar(u"ESPECOBRALIC"_s, u"NROLIC = ?"_s, {Fixture::kLicitacionJuridicaNumero}), 2);
}

// A share stored as text is never taken for 0: loading the rows and recomputing them name the figure and
// its row, and nothing is written.
void TstEspecialidadesLic::porcentajeGuardadoQueNoEsNumero()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    Repo::Agregar(c, l, 2, u"INGENIERÍA VIAL"_s, 25, guardadas(1000, 25));
    // SQLite keeps text that cannot be converted even in a numeric column, so the bad share can be
    // stored.
    c.Ejecutar(u"UPDATE ESPECOBRALIC SET PORCENTAJE = 'abc' WHERE NROLIC = 3"_s);
    c.Confirmar();
    const QString mensaje =
        u"El valor del porcentaje guardado para la especialidad INGENIERÍA VIAL de la "
        "licitación 3/2025 no es un número válido: «abc». Corríjalo antes de continuar."_s;
    // Loading and recomputing must fail with the same error type and message.
    for (const bool recalcular : {false, true}) {
        try {
            if (recalcular)
                Repo::Recalcular(c, l, 2000, 18, UnidadPlazo::Meses);
            else
                Repo::Cargar(c, l);
            // Reached only when the call returns without throwing.
            QFAIL("a share that is no number was taken");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::CifraInvalida);
            QCOMPARE(e.Mensaje(), mensaje);
        }
    }
    QVERIFY(!c.EnTransaccion());
    QCOMPARE(columnas(base), u"abc|250.0|166.666666666667"_s);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES FROM OBRALICITACION WHERE NUMERO = 3"_s).toDouble(), 1000.0);
}

// A row written with the stored budget and term leaves the others as they are; with another budget or term
// (or unit), stored with it, every other row's figures are worked out again from them, the written row's
// own figures kept as given.
void TstEspecialidadesLic::presupuestoDeUnaFilaLlevaLasDemas()
{
    BaseDePrueba base;
    const CLSLicitacion l = nueva(base);
    Conexion c(base.ruta());
    for (const auto& [especialidad, porcentaje] : {std::pair{1, 60}, {2, 40}}) {
        // The budget and term are stored before the row, as the later steps also do; nullopt means
        // no existing row is exempted from recomputation.
        Repo::GuardarPresupuestoYPlazo(c, l, 1000, 18, UnidadPlazo::Meses, std::nullopt);
        Repo::Agregar(c, l, especialidad, QString(), porcentaje, guardadas(1000, porcentaje));
    }
    c.Confirmar();
    const QString sinCambio = u"60.0|600.0|400.0;40.0|400.0|266.666666666667"_s;
    QCOMPARE(columnas(base), sinCambio);
    const auto filas = Repo::Cargar(c, l);
    Repo::GuardarPresupuestoYPlazo(c, l, 1000, 18, UnidadPlazo::Meses, filas[0].fila);
    QCOMPARE(columnas(base), sinCambio);

    const auto cifras = ReglasLicitacion::Capacidades(2000, 50, 18, UnidadPlazo::Meses,
                                                      ReglasLicitacion::CifrasCapacidad::Guardadas);
    // The first row is exempted here because Modificar writes its figures next.
    Repo::GuardarPresupuestoYPlazo(c, l, 2000, 18, UnidadPlazo::Meses, filas[0].fila);
    Repo::Modificar(c, l, filas[0], 50, cifras);
    c.Confirmar();
    // The decimals tell the routes apart: 666.666666666667 was passed in through cifras, while
    // 533.33 is 800 × 12 / 18 recomputed and rounded.
    QCOMPARE(columnas(base), u"50.0|1000.0|666.666666666667;40.0|800.0|533.33"_s);
    QCOMPARE(base.Valor(u"SELECT MONTOPRES || '|' || PLAZO || MEDIDAPLAZO FROM OBRALICITACION "
                        "WHERE NUMERO = 3"_s)
                 .toString(),
             u"2000.0|18.0M"_s);
    // The unit alone is another basis too.
    Repo::GuardarPresupuestoYPlazo(c, l, 2000, 18, UnidadPlazo::Dias, std::nullopt);
    c.Confirmar();
    QCOMPARE(columnas(base), u"50.0|1000.0|20000.0;40.0|800.0|16000.0"_s);
}

// The class is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TstEspecialidadesLic)
#include "tst_especialidadeslic.moc"

/*
 * Opens the capacities window on a test database and compares its grid with the rows that the
 * stored data should give. A test stores its rows, commits them, queues a script for the window
 * and then calls MostrarFormulario; the script runs while the window is open and must press
 * "Salir" for that call to return. The grid joins the specialities applied for with the technical
 * ("T") and execution ("J") capacities, so a speciality lacking one of them does not appear.
 */
#include "capacities/FRMCapacidades.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Rows of the grid as "speciality|technical|execution".
QStringList filas(const FRMCapacidades& v)
{
    // Cells are read as displayed, so an amount carries the regional comma: 900000.5 is expected
    // as "900000,5".
    QStringList r;
    ModeloConsulta* m = v.DGRDCapacidades->Modelo();
    for (int f = 0; f < m->rowCount(); ++f) {
        QStringList campos;
        for (int c = 0; c < 3; ++c)
            campos.append(m->index(f, c).data().toString());
        r.append(campos.join(u'|'));
    }
    return r;
}

void capacidad(BaseDePrueba& base, int id, int empresa, int especialidad, const QString& tipo, double valor)
{
    base.Insertar(u"CAPACIDAD"_s, {{u"ID"_s, id},
                                   {u"EMPRESA"_s, empresa},
                                   {u"ESPECIALIDAD"_s, especialidad},
                                   {u"TIPO"_s, tipo},
                                   {u"CAPACIDADCALC"_s, valor}});
}

} // namespace

class TstFRMCapacidades : public QObject
{
    Q_OBJECT

private slots:
    void soloEspecialidadesConAmbasCapacidades();
    void sinEspecialidadesGrillaVacia();
};

void TstFRMCapacidades::soloEspecialidadesConAmbasCapacidades()
{
    BaseDePrueba base;
    // The legal person applies for 1 (ARQUITECTURA) and 10; it is also given 3.
    base.Insertar(u"ESPECEMPRESA"_s,
                  {{u"EMPRESA"_s, 1}, {u"ESPECIALIDAD"_s, 3}, {u"FECHAPRES"_s, QVariant()}});
    // Speciality 1 has one row of each type and gives one line. Speciality 3 ends with two
    // technical rows and one execution row, which gives 2 x 1 = 2 lines.
    capacidad(base, 1, 1, 1, u"T"_s, 1500000);
    capacidad(base, 2, 1, 1, u"J"_s, 900000.5);
    capacidad(base, 3, 1, 3, u"T"_s, 700000);  // no execution capacity
    capacidad(base, 4, 1, 10, u"J"_s, 500000); // no technical capacity
    // Rows of company 2 and of speciality 4, which has both types but was not applied for, must
    // not reach the grid of company 1.
    capacidad(base, 5, 2, 3, u"J"_s, 300000);  // another company's
    capacidad(base, 6, 1, 4, u"T"_s, 1);       // not applied for
    capacidad(base, 7, 1, 4, u"J"_s, 1);
    capacidad(base, 8, 1, 3, u"T"_s, 800000); // a second technical row
    capacidad(base, 9, 1, 3, u"J"_s, 600000);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCapacidades>([](FRMCapacidades& v) {
        QCOMPARE(v.windowTitle(), u"Capacidades de la empresa..."_s);
        QCOMPARE(v.DGRDCapacidades->Modelo()->headerData(1, Qt::Horizontal).toString(), u"CAP. TECNICA"_s);
        // By name; one row for each combination of matching rows.
        QCOMPARE(filas(v),
                 (QStringList{u"ARQUITECTURA|1500000|900000,5"_s, u"INGENIERÍA HIDRÁULICA|700000|600000"_s,
                              u"INGENIERÍA HIDRÁULICA|800000|600000"_s}));
        QVERIFY(!v.BotonGuardar()->isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    // The script above has to be queued by now, because MostrarFormulario keeps control until the
    // window closes.
    FRMCapacidades v;
    v.MostrarFormulario(u"1"_s);
    // If the window had not opened, the checks inside the script would not have run, and only this
    // line would tell.
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), 0);
}

void TstFRMCapacidades::sinEspecialidadesGrillaVacia()
{
    BaseDePrueba base;
    // The company keeps a capacity but no speciality applied for: the grid must come up empty and
    // the window must still open and close normally.
    base.conexion().Ejecutar(u"DELETE FROM ESPECEMPRESA WHERE EMPRESA = 1"_s);
    base.Confirmar();
    base.Insertar(u"CAPACIDAD"_s, {{u"ID"_s, 1},
                                   {u"EMPRESA"_s, 1},
                                   {u"ESPECIALIDAD"_s, 1},
                                   {u"TIPO"_s, u"T"_s},
                                   {u"CAPACIDADCALC"_s, 5.0}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCapacidades>([](FRMCapacidades& v) {
        QCOMPARE(filas(v), QStringList());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMCapacidades().MostrarFormulario(u"1"_s);
    QCOMPARE(ventanas.Pendientes(), 0);
}

QTEST_MAIN(TstFRMCapacidades)
#include "tst_frmcapacidades.moc"

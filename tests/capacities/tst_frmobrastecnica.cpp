/*
 * Tests the window where the works that count for technical capacity are chosen, and the rule for
 * its ten-year range. Works are inserted and committed first, dialogs and window handlers are
 * queued next, and only then is the window opened; the handler picks a speciality's tab and acts
 * on its two grids, the candidates and the chosen works. What was saved or previewed is checked
 * after the window has closed. The clock is pinned to one day, since the range of candidates ends
 * today.
 */
#include "capacities/FRMObrasTecnica.h"
#include "capacities/ReglasObrasTecnica.h"
#include "common/base/Reloj.h"
#include "common/ventanas/GrillaConsulta.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/VentanasGuion.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

// A finished work of the legal person in one speciality.
void obra(BaseDePrueba& base, const QString& id, const QString& nombre, const QDate& fin, double monto,
          int especialidad = 2)
{
    base.Insertar(u"OBRA"_s, {{u"ID"_s, id},
                              {u"DESIGNACION"_s, nombre},
                              {u"FECHACONTRATO"_s, QDate(2014, 1, 10)},
                              {u"FECHAFINALIZACION"_s, fin},
                              {u"MONTOCONTRACTUALORIGN"_s, monto}});
    base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, 1}});
    // The whole work goes to a single speciality, so it should show up as a candidate under that
    // tab alone.
    base.Insertar(u"ESPECOBRA"_s,
                  {{u"OBRA"_s, id}, {u"ESPECIALIDAD"_s, especialidad}, {u"PORCENTAJE"_s, 100}});
}

// Walks the current row through the grid, because Valor reads from that row, and then restores it.
// The add and remove buttons also use the current row, so a check must not leave it moved.
QStringList nombres(GrillaConsulta* g)
{
    QStringList r;
    const int actual = g->FilaActual();
    for (int f = 0; f < g->CantidadFilas(); ++f) {
        g->EstablecerFilaActual(f);
        r.append(g->Valor(u"DESIGNACION"_s).toString());
    }
    g->EstablecerFilaActual(actual);
    return r;
}

// Finds the tab by the speciality's identifier rather than by position, and brings it to the front
// before its grids and buttons are used. The reference returned must not outlive the window. A
// missing page ends the program, as there would be nothing to return.
const FRMObrasTecnica::Pagina& irAEspecialidad(FRMObrasTecnica& v, qint64 especialidad)
{
    for (int i = 0; i < v.Paginas().size(); ++i)
        if (v.Paginas()[i].especialidad == especialidad) {
            v.ObrasEspec->setCurrentIndex(i);
            return v.Paginas()[i];
        }
    qFatal("speciality without page");
}

} // namespace

class TstFRMObrasTecnica : public QObject
{
    Q_OBJECT

private slots:
    void init() { Reloj::FijarAhora(QDateTime(QDate(2025, 6, 15), QTime(10, 0))); }
    void cleanup() { Reloj::FijarAhora(QDateTime()); }

    void inicioDiezAnios_data();
    void inicioDiezAnios();
    void candidatasDeLosUltimosDiezAnios();
    void eleccionDeHastaCuatroObras();
    void sinHabilitacionNoAbre();
    void borradorSegunModo_data();
    void borradorSegunModo();
};

// The range starts the day after the same date ten years earlier. The February rows show why leap
// years matter: from 28/02/2026 the next day in 2016 is the 29th, from 28/02/2025 it is
// 01/03/2015, and 29/02/2024 leads to 01/03/2014.
void TstFRMObrasTecnica::inicioDiezAnios_data()
{
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<QDate>("inicio");
    QTest::newRow("día siguiente") << QDate(2025, 6, 15) << QDate(2015, 6, 16);
    QTest::newRow("fin de mes") << QDate(2025, 3, 31) << QDate(2015, 4, 1);
    QTest::newRow("fin de año") << QDate(2025, 12, 31) << QDate(2016, 1, 1);
    QTest::newRow("28 de febrero, año bisiesto") << QDate(2026, 2, 28) << QDate(2016, 2, 29);
    QTest::newRow("28 de febrero, año común") << QDate(2025, 2, 28) << QDate(2015, 3, 1);
    QTest::newRow("29 de febrero") << QDate(2024, 2, 29) << QDate(2014, 3, 1);
}

void TstFRMObrasTecnica::inicioDiezAnios()
{
    QFETCH(QDate, hoy);
    QFETCH(QDate, inicio);
    QCOMPARE(ReglasObrasTecnica::InicioDiezAnios(hoy), inicio);
}

// With today at 15/06/2025 the range runs from 16/06/2015 to 15/06/2025, both days included, and a
// work is placed on each edge and just outside it. Those that must stay out carry the amount 9e9:
// the list starts with the largest amount, so one let in by mistake would come first.
void TstFRMObrasTecnica::candidatasDeLosUltimosDiezAnios()
{
    BaseDePrueba base;
    obra(base, u"1_000001010012014"_s, u"FUERA: DIEZ AÑOS JUSTOS"_s, QDate(2015, 6, 15), 9e9);
    obra(base, u"1_000001110012014"_s, u"DENTRO: PRIMER DÍA"_s, QDate(2015, 6, 16), 100);
    obra(base, u"1_000001210012014"_s, u"DENTRO: HOY"_s, QDate(2025, 6, 15), 200);
    obra(base, u"1_000001310012014"_s, u"FUERA: FUTURA"_s, QDate(2025, 6, 16), 9e9);
    obra(base, u"1_000001410012014"_s, u"OTRA ESPECIALIDAD"_s, QDate(2020, 1, 1), 9e9, 3);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasTecnica>([](FRMObrasTecnica& v) {
        QCOMPARE(v.windowTitle(), u"Obras para capacidad técnica..."_s);
        QCOMPARE(v.ObrasEspec->count(), 4); // the specialities the company is enabled in
        const auto& p = irAEspecialidad(v, 2);
        // The fixture's own work ended in 2022 with 18.500.000: largest amount first.
        QCOMPARE(nombres(p.DGRDObrasTodas),
                 (QStringList{u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s,
                              u"DENTRO: HOY"_s, u"DENTRO: PRIMER DÍA"_s}));
        QVERIFY(p.CMDAgregarObra->isEnabled());
        // The company is enabled in speciality 10 but has no finished work in it. The page exists
        // all the same, with an empty grid and both buttons disabled.
        const auto& sinObras = irAEspecialidad(v, 10);
        QVERIFY(!sinObras.DGRDObrasTodas->HayFilas());
        QVERIFY(!sinObras.CMDAgregarObra->isEnabled());
        QVERIFY(!sinObras.CMDQuitarObra->isEnabled());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasTecnica().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMObrasTecnica::eleccionDeHastaCuatroObras()
{
    BaseDePrueba base;
    // Clears the mark, so that the "S" found at the end can only come from the save. The works
    // already chosen are deleted next, which lets the count start from zero.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.conexion().Ejecutar(u"DELETE FROM OBRATECNICA"_s);
    // The amounts 1000, 999, 998 and 997 are below that of the fixture's own work. That one is
    // therefore row 0 of the candidates, and these four are rows 1 to 4.
    for (int i = 0; i < 4; ++i)
        obra(base, u"1_00000%110012014"_s.arg(20 + i), u"OBRA %1"_s.arg(i), QDate(2020, 1, 1), 1000 - i);
    base.Confirmar();
    DialogosGuion guion;
    // The messages stand in the order in which the clicks below cause them: the same work added
    // twice, a fifth work, and the question before removing one, which is cancelled.
    guion.Mensaje(info(u"La obra seleccionada ya fue cargada para el cálculo de la capacidad técnica."_s))
        .Mensaje(info(u"Ya ha seleccionado las cuatro obras correspondientes a la especialidad."_s))
        .Mensaje({u"¿Está seguro de la eliminación de la obra para el cálculo de la capacidad técnica?"_s,
                  u"Confirmación!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                  Dialogos::Respuesta::Cancelar},
                 Dialogos::Respuesta::Cancelar);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasTecnica>([&](FRMObrasTecnica& v) {
        const auto& p = irAEspecialidad(v, 2);
        // The first candidate twice: the second is refused by the database and told.
        p.DGRDObrasTodas->EstablecerFilaActual(0);
        QTest::mouseClick(p.CMDAgregarObra, Qt::LeftButton);
        QTest::mouseClick(p.CMDAgregarObra, Qt::LeftButton);
        // Rows 1 to 3 join row 0. The refused second click on row 0 must not have used up a place,
        // or the grid would not reach exactly four.
        for (int f = 1; f < 4; ++f) {
            p.DGRDObrasTodas->EstablecerFilaActual(f);
            QTest::mouseClick(p.CMDAgregarObra, Qt::LeftButton);
        }
        QCOMPARE(p.DGRDObrasSelec->CantidadFilas(), 4);
        p.DGRDObrasTodas->EstablecerFilaActual(4);
        QTest::mouseClick(p.CMDAgregarObra, Qt::LeftButton); // a fifth is refused
        QCOMPARE(p.DGRDObrasSelec->CantidadFilas(), 4);
        QVERIFY(p.CMDQuitarObra->isEnabled());
        p.DGRDObrasSelec->EstablecerFilaActual(0);
        QTest::mouseClick(p.CMDQuitarObra, Qt::LeftButton); // cancelled
        QCOMPARE(p.DGRDObrasSelec->CantidadFilas(), 4);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasTecnica().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.Contar(u"OBRATECNICA"_s, u"CALCULO = 'T'"_s), 4);
    QCOMPARE(base.Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1"_s).toString(), u"S"_s);
}

void TstFRMObrasTecnica::sinHabilitacionNoAbre()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM ESPECHABILITADASEMP WHERE EMPRESA = 1"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(info(u"Primero debe cargar la habilitación de la empresa en una especialidad"_s));
    VentanasGuion ventanas;
    // No window handler is queued, because the message is expected to take the place of the
    // window.
    FRMObrasTecnica().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(guion.Pendientes(), 0);
}

// Of the three modes only 2 asks for the draft under 7Reimp. Mode 0 is treated like mode 1.
void TstFRMObrasTecnica::borradorSegunModo_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("clave");
    QTest::newRow("ordinario") << 1 << u"7"_s;
    QTest::newRow("corrección") << 2 << u"7Reimp"_s;
    QTest::newRow("sin modo") << 0 << u"7"_s;
}

void TstFRMObrasTecnica::borradorSegunModo()
{
    QFETCH(int, modo);
    QFETCH(QString, clave);
    BaseDePrueba base;
    DialogosGuion guion;
    GrabadorVistaPrevia vistas;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasTecnica>([](FRMObrasTecnica& v) {
        QTest::mouseClick(v.BotonBorrador(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasTecnica().MostrarFormulario(u"1"_s, QString(), modo);
    QCOMPARE(vistas.Pedidas().size(), 1);
    QCOMPARE(vistas.Pedidas().first().clave, clave);
}

QTEST_MAIN(TstFRMObrasTecnica)
#include "tst_frmobrastecnica.moc"

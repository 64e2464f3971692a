#include "common/base/Conexion.h"
#include "presentation/CaminoExtraordinario.h"
#include "presentation/FRMPresentacionExtr.h"
#include "presentation/ReglasObras.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
namespace Camino = CaminoExtraordinario;

Q_DECLARE_METATYPE(DatosCorregidos)
Q_DECLARE_METATYPE(QList<CorridaPresentacion::Formulario>)

namespace {

DatosCorregidos corregidos(const char* letras)
{
    // S social, D representative's statement, E equipment, T technical capacity, P production.
    const QByteArray l(letras);
    return {l.contains('S'), l.contains('D'), l.contains('E'), l.contains('T'), l.contains('P')};
}

// Opens the window as the main window's toolbar does, for the legal person, and runs the action on it.
void abrir(const std::function<void(FRMPresentacionExtr&)>& accion)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacionExtr>(accion);
    VentanasDelPrograma().PresentacionExtr(u"A"_s, u"E"_s, QString::number(Fixture::kJuridica),
                                           Fixture::kRazonSocialJuridica, u"20/04/2005"_s,
                                           Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The company's stored specialities, read as another window.
QList<int> especialidades(int empresa)
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(
        u"SELECT ESPECIALIDAD FROM ESPECEMPRESA WHERE EMPRESA = ? ORDER BY ESPECIALIDAD"_s, {empresa});
    QList<int> r;
    while (q.next())
        r.append(q.value(0).toInt());
    return r;
}

// The specialities ticked in the list, by number.
QList<int> marcadas(const FRMPresentacionExtr& v)
{
    QList<int> r;
    for (int i = 0; i < v.LSTEspecialidades->count(); ++i) {
        if (v.LSTEspecialidades->item(i)->checkState() == Qt::Checked)
            r.append(v.LSTEspecialidades->item(i)->data(Qt::UserRole).toInt());
    }
    std::sort(r.begin(), r.end());
    return r;
}

void agregarEspecialidades(BaseDePrueba& base, const QList<int>& lista)
{
    for (int especialidad : lista)
        base.Insertar(u"ESPECEMPRESA"_s, {{u"EMPRESA"_s, Fixture::kJuridica},
                                          {u"ESPECIALIDAD"_s, especialidad},
                                          {u"FECHAPRES"_s, QDate(2024, 4, 15)}});
}

} // namespace

class TstFRMPresentacionExtr : public QObject
{
    Q_OBJECT

private slots:
    void abreDesdeLaBarra();
    void especialidadesSinEquipo();
    void falloDeLaBaseConservaLasEspecialidades();

    void comprobarSeleccion_data();
    void comprobarSeleccion();
    void reglasDeObras_data();
    void reglasDeObras();
    void variante_data();
    void variante();
};

// The presentation window with the frame of corrected data below the expiry date; the boxes start
// unticked and ticking them changes no data.
void TstFRMPresentacionExtr::abreDesdeLaBarra()
{
    BaseDePrueba base;
    DialogosGuion guion;
    abrir([](FRMPresentacionExtr& v) {
        QCOMPARE(v.LBLEncabezado->text(),
                 u"Datos referentes a la Solicitud de Actualización Extraordinaria de la Empresa:"_s);
        QCOMPARE(v.Frame4->title(), u" Seleccione los datos corregidos que va a imprimir "_s);
        QVERIFY(v.Frame4->font().bold());
        const QList<std::pair<QCheckBox*, QString>> casillas{
            {v.CHKDatosSociales, u"Datos Sociales y Fiscales de la Empresa"_s},
            {v.CHKDecJuradaRepTec, u"Declaración Jurada Representante Técnico"_s},
            {v.CHKEquipos, u"Equipos incorporados después del cierre de balance"_s},
            {v.CHKCapacidadTecnica, u"Datos para determinar la capacidad técnica"_s},
            {v.CHKProduccion, u"Antecedentes de Producción"_s}};
        for (const auto& [casilla, texto] : casillas) {
            QCOMPARE(casilla->text(), texto);
            QVERIFY(!casilla->isChecked());
            QVERIFY(!casilla->font().bold());
        }
        QVERIFY(!v.Corregidos().Alguno());
        // Two columns: three boxes on the left, two on the right.
        QCOMPARE(v.CHKEquipos->x(), v.CHKDatosSociales->x());
        QVERIFY(v.CHKCapacidadTecnica->x() >
                v.CHKDatosSociales->x() + v.CHKDatosSociales->sizeHint().width());
        QVERIFY(v.Frame4->y() > v.TXTFechaVencCap->y());
        QVERIFY(v.Frame4->geometry().bottom() < v.ABTNGuardar->y());

        v.CHKProduccion->click();
        v.CHKEquipos->click();
        const DatosCorregidos d = v.Corregidos();
        QVERIFY(d.produccion && d.equipos && !d.datosSociales && !d.decJuradaRepTec && !d.capacidadTecnica);
        // No question on leaving: the boxes are not data.
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
}

// Opening deletes, and commits at once, the stored specialities whose required equipment the company
// lacks (2 lacks class 6, 4 class 1), and shows them unticked; those that require none stay ticked; one
// no longer in force is neither listed nor deleted.
void TstFRMPresentacionExtr::especialidadesSinEquipo()
{
    BaseDePrueba base;
    agregarEspecialidades(base, {2, 4, 17});
    base.Insertar(u"EQUIPOESPEC"_s, {{u"ESPECIALIDAD"_s, 17}, {u"EQUIPO"_s, 6}});
    base.Confirmar();
    DialogosGuion guion;
    abrir([](FRMPresentacionExtr& v) {
        QCOMPARE(marcadas(v), (QList<int>{1, 10}));
        QCOMPARE(especialidades(Fixture::kJuridica), (QList<int>{1, 10, 17}));
        QVERIFY(!v.Modificado());
        v.BTNSalir->click();
    });
    QCOMPARE(especialidades(Fixture::kJuridica), (QList<int>{1, 10, 17}));
}

// A database failure while the rule is checked is told once, and every stored speciality stays, ticked.
void TstFRMPresentacionExtr::falloDeLaBaseConservaLasEspecialidades()
{
    BaseDePrueba base;
    agregarEspecialidades(base, {2, 4});
    base.conexion().Ejecutar(u"DROP TABLE EQUIPOESPEC"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"Problema al seleccionar el equipo requerido por la especialidad."_s, QString(),
                   Dialogos::Icono::Critico});
    abrir([](FRMPresentacionExtr& v) {
        QCOMPARE(marcadas(v), (QList<int>{1, 2, 4, 10}));
        v.BTNSalir->click();
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(especialidades(Fixture::kJuridica), (QList<int>{1, 2, 4, 10}));
}

void TstFRMPresentacionExtr::comprobarSeleccion_data()
{
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::newRow("ninguno") << corregidos("");
    QTest::newRow("solo la declaración") << corregidos("D");
    QTest::newRow("solo equipos") << corregidos("E");
    QTest::newRow("todos") << corregidos("SDETP");
}

void TstFRMPresentacionExtr::comprobarSeleccion()
{
    QFETCH(DatosCorregidos, datos);
    const bool alguno = datos.Alguno();
    DialogosGuion guion;
    if (!alguno)
        guion.Mensaje({u"Debe seleccionar el dato que va a imprimir"_s, Dialogos::TituloAplicacion()});
    QCOMPARE(Camino::ComprobarSeleccion(datos), alguno);
    QCOMPARE(guion.Pendientes(), 0);
}

// The works rules run only with the technical capacity or the production ticked, and then those of the
// ticked groups: a production period older than five years stops only a presentation of production.
void TstFRMPresentacionExtr::reglasDeObras_data()
{
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<bool>("detiene");
    QTest::newRow("solo datos sociales") << corregidos("SDE") << false;
    QTest::newRow("capacidad técnica") << corregidos("T") << false;
    QTest::newRow("producción") << corregidos("P") << true;
}

void TstFRMPresentacionExtr::reglasDeObras()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(bool, detiene);

    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    base.Insertar(u"PERIODOPRODUCCION"_s, {{u"EMPRESA"_s, 1},
                                           {u"ID"_s, 1},
                                           {u"MESINICIO"_s, 1},
                                           {u"ANIOINICIO"_s, 2015},
                                           {u"MESFIN"_s, 12},
                                           {u"ANIOFIN"_s, 2015}});
    base.Confirmar();
    DialogosGuion guion;
    if (detiene)
        guion.Mensaje({u"El inicio del período de producción es anterior a cinco años anteriores a la fecha "
                       u"de presentación."_s,
                       Dialogos::TituloAplicacion()});
    const VarianteCamino v = Camino::Variante(datos);
    QCOMPARE(v.obras.has_value(), datos.Obras());
    QCOMPARE(!v.obras || ValidarObras(base.conexion(), 1, u"10/04/2025"_s, *v.obras), !detiene);
    QCOMPARE(guion.Pendientes(), 0);
}

// The variant of the road: an AE file that replaces only AE files, no fixed-assets rule, the questions
// and total of an extraordinary update; Form 1 always, then the forms of the ticked groups in the
// registry's order; the bar advances at every turn, printed or not, and stops at 140 (150 with the
// equipment).
void TstFRMPresentacionExtr::variante_data()
{
    using enum CorridaPresentacion::Formulario;
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QList<CorridaPresentacion::Formulario>>("impresos");
    QTest::addColumn<int>("barra");

    QTest::newRow("solo la declaración")
        << corregidos("D") << QList<CorridaPresentacion::Formulario>{Formulario1, DecJuradaRepTec} << 140;
    QTest::newRow("solo equipos") << corregidos("E")
                                  << QList<CorridaPresentacion::Formulario>{Formulario1, EquipoNoBalance}
                                  << 150;
    QTest::newRow("datos sociales y producción")
        << corregidos("SP")
        << QList<CorridaPresentacion::Formulario>{Formulario1, Formulario2, Formulario8, CaratulasObras}
        << 140;
    QTest::newRow("todos") << corregidos("SDETP")
                           << QList<CorridaPresentacion::Formulario>{Formulario1,           Formulario2,
                                                                     EquipoNoBalance,       Formulario7,
                                                                     Formulario8,           DecJuradaRepTec,
                                                                     CaratulasObrasTecnica, CaratulasObras}
                           << 150;
}

void TstFRMPresentacionExtr::variante()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QList<CorridaPresentacion::Formulario>, impresos);
    QFETCH(int, barra);

    const VarianteCamino v = Camino::Variante(datos);
    QCOMPARE(v.tipoArchivo, u"AE"_s);
    QCOMPARE(v.tiposReemplazados, QStringList{u"AE"_s});
    QVERIFY(!v.bienesDeUso);
    QVERIFY(v.comprobaciones == VarianteCamino::Comprobaciones::Extraordinarias);
    QList<CorridaPresentacion::Formulario> obtenidos;
    int avance = 0;
    for (const CorridaPresentacion::Paso& p : v.corrida) {
        if (p.imprimir)
            obtenidos.append(p.formulario);
        avance += p.avance;
    }
    QCOMPARE(obtenidos, impresos);
    QCOMPARE(avance, barra);
    QCOMPARE(v.maximoCorrida, 190);
}

QTEST_MAIN(TstFRMPresentacionExtr)
#include "tst_frmpresentacionextr.moc"

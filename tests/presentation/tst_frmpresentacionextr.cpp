#include "common/base/Conexion.h"
#include "presentation/CaminoExtraordinario.h"
#include "presentation/FRMPresentacionExtr.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;
namespace Camino = CaminoExtraordinario;

Q_DECLARE_METATYPE(DatosCorregidos)
Q_DECLARE_METATYPE(Dialogos::Respuesta)
Q_DECLARE_METATYPE(QList<CaminoExtraordinario::Formulario>)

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

Dialogos::Mensaje pregunta(const QString& texto)
{
    return {texto, u"Advertencia..."_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};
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
    void totalDeControl_data();
    void totalDeControl();
    void archivosAnteriores_data();
    void archivosAnteriores();
    void turnosImpresion_data();
    void turnosImpresion();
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
    QCOMPARE(Camino::AplicarReglasObras(base.conexion(), 1, u"10/04/2025"_s, datos), !detiene);
    QCOMPARE(guion.Pendientes(), 0);
}

// T counts the technical-capacity works, the production works and the balance at its closing date
// (1000 + 1000 in the fixture), each rounded half to even; extensions and certifications do not count.
// The questions come only where the company has works.
void TstFRMPresentacionExtr::totalDeControl_data()
{
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QStringList>("preguntas");
    QTest::addColumn<Respuesta>("ultima");
    QTest::addColumn<double>("total"); // -1: stopped

    const QString sinObras = u"No se han registrado obras. ¿Continúa?"_s;
    const QString tecnica =
        u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica. ¿Continúa?"_s;
    const QString periodo = u"No se ha seleccionado el período de producción. ¿Continúa?"_s;
    const auto obra = [](const char* id, double monto) {
        return QStringList{
            u"INSERT INTO OBRA (ID, MONTOCONTRACTUALORIGN) VALUES ('%1', %2)"_s.arg(QLatin1StringView(id))
                .arg(monto),
            u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('%1', 1)"_s.arg(QLatin1StringView(id))};
    };
    const QStringList elegidas =
        obra("1_0000001", 1000.5) + obra("1_0000002", 2001.5) +
        QStringList{
            u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES ('1_0000001', 'T')"_s,
            u"INSERT INTO OBRAPERPRODUCCION (EMPRESA, IDPERIODO, OBRA) VALUES (1, 1, '1_0000002')"_s,
            u"INSERT INTO AMPLIACION (IDAMPL, OBRA, MONTOAMPL) VALUES (1, '1_0000001', 700)"_s,
            u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES ('1_0000002', 5, 2023, 900)"_s};

    QTest::newRow("obras elegidas, sin preguntas") << elegidas << QStringList() << Respuesta::Si << 5002.0;
    QTest::newRow("sin obras: solo el balance")
        << QStringList() << QStringList{sinObras} << Respuesta::Si << 2000.0;
    QTest::newRow("sin obras, No") << QStringList() << QStringList{sinObras} << Respuesta::No << -1.0;
    QTest::newRow("obras sin elegir: sin período no pregunta")
        << obra("1_0000001", 1000.0) << QStringList{tecnica} << Respuesta::Si << 2000.0;
    QTest::newRow("obras sin elegir, No")
        << obra("1_0000001", 1000.0) << QStringList{tecnica} << Respuesta::No << -1.0;
    QTest::newRow("producción que suma cero")
        << obra("1_0000001", 1000.5) + obra("1_0000002", 0) +
               QStringList{
                   u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES ('1_0000001', 'T')"_s,
                   u"INSERT INTO OBRAPERPRODUCCION (EMPRESA, IDPERIODO, OBRA) VALUES (1, 1, '1_0000002')"_s}
        << QStringList{periodo} << Respuesta::Si << 3000.0;
    QTest::newRow("técnica que redondea a cero")
        << obra("1_0000001", 0.5) +
               QStringList{u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES ('1_0000001', 'T')"_s}
        << QStringList{tecnica} << Respuesta::No << -1.0;
}

void TstFRMPresentacionExtr::totalDeControl()
{
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, preguntas);
    QFETCH(Respuesta, ultima);
    QFETCH(double, total);

    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"A"_s},
                                  {u"TIPOACT"_s, u"E"_s},
                                  {u"EMPRESA"_s, 1},
                                  {u"FECHACIERREEJER"_s, QDate(2023, 12, 31)}});
    for (const QString& tabla : {u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s})
        base.Insertar(tabla, {{u"EMPRESA"_s, 1},
                              {u"CUENTA"_s, 1},
                              {u"FECHAFINEJER"_s, QDate(2023, 12, 31)},
                              {u"SALDOHISTORICO"_s, 1000.0}});
    for (const QString& sql : cambios)
        base.conexion().Ejecutar(sql);
    base.Confirmar();

    DialogosGuion guion;
    for (qsizetype i = 0; i < preguntas.size(); ++i)
        guion.Mensaje(pregunta(preguntas.at(i)), i + 1 == preguntas.size() ? ultima : Respuesta::Si);
    const std::optional<double> t = Camino::TotalDeControl(base.conexion(), 1);
    QCOMPARE(t.value_or(-1.0), total);
    QCOMPARE(guion.Pendientes(), 0);
}

// The new file is always of kind AE; the company's earlier AE files go, its other kinds and other
// companies' files stay. The CUIT is no pattern.
void TstFRMPresentacionExtr::archivosAnteriores_data()
{
    QTest::addColumn<QString>("cuit");
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("despues");

    QTest::newRow("actualizaciones de la empresa")
        << u"30712345671"_s
        << QStringList{u"30712345671_01032025_AO.txt"_s, u"30712345671_15022025_AE.txt"_s,
                       u"30712345671_01012025_I.txt"_s, u"20178445635_15022025_AE.txt"_s}
        << QStringList{u"20178445635_15022025_AE.txt"_s, u"30712345671_01012025_I.txt"_s,
                       u"30712345671_01032025_AO.txt"_s, u"30712345671_10042025_AE.txt"_s};
    QTest::newRow("un CUIT con comodines")
        << u"3071*"_s << QStringList{u"30712345671_15022025_AE.txt"_s, u"3071*_15022025_AE.txt"_s}
        << QStringList{u"3071*_10042025_AE.txt"_s, u"30712345671_15022025_AE.txt"_s};
}

void TstFRMPresentacionExtr::archivosAnteriores()
{
    QFETCH(QString, cuit);
    QFETCH(QStringList, antes);
    QFETCH(QStringList, despues);

    QTemporaryDir carpeta;
    for (const QString& nombre : antes) {
        QFile f(carpeta.filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(Camino::BorrarAnteriores(carpeta.path(), cuit, u"AE"_s), QStringList());
    const QString nuevo = Camino::NombreArchivo(cuit, QDate(2025, 4, 10));
    QFile f(carpeta.filePath(nuevo));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files, QDir::Name), despues);
}

// Form 1 always, then the forms of the ticked groups in the registry's order; the bar advances at every
// turn, printed or not, and stops at 140 (150 with the equipment).
void TstFRMPresentacionExtr::turnosImpresion_data()
{
    using enum Camino::Formulario;
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QList<Camino::Formulario>>("impresos");
    QTest::addColumn<int>("barra");

    QTest::newRow("solo la declaración")
        << corregidos("D") << QList<Camino::Formulario>{Formulario1, DecJuradaRepTec} << 140;
    QTest::newRow("solo equipos") << corregidos("E")
                                  << QList<Camino::Formulario>{Formulario1, EquipoNoBalance} << 150;
    QTest::newRow("datos sociales y producción")
        << corregidos("SP")
        << QList<Camino::Formulario>{Formulario1, Formulario2, Formulario8, CaratulasObrasProduccion} << 140;
    QTest::newRow("todos") << corregidos("SDETP")
                           << QList<Camino::Formulario>{Formulario1,           Formulario2,
                                                        EquipoNoBalance,       Formulario7,
                                                        Formulario8,           DecJuradaRepTec,
                                                        CaratulasObrasTecnica, CaratulasObrasProduccion}
                           << 150;
}

void TstFRMPresentacionExtr::turnosImpresion()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QList<Camino::Formulario>, impresos);
    QFETCH(int, barra);

    QList<Camino::Formulario> obtenidos;
    int avance = 0;
    for (const Camino::TurnoImpresion& t : Camino::TurnosImpresion(datos)) {
        if (t.imprime)
            obtenidos.append(t.formulario);
        avance += t.avance;
    }
    QCOMPARE(obtenidos, impresos);
    QCOMPARE(avance, barra);
    QVERIFY(avance < Camino::kMaximoBarraImpresion);
}

QTEST_MAIN(TstFRMPresentacionExtr)
#include "tst_frmpresentacionextr.moc"

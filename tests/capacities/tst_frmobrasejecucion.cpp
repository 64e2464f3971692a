/*
 * Drives the window of works in execution as a user would, with its dialogs, the works editor and
 * the statement file it produces. A typical test prepares a BaseDePrueba and commits it, queues
 * the expected messages in DialogosGuion and one script for each window in VentanasGuion, and
 * calls MostrarFormulario, which returns when the window closes. It then checks that both queues
 * are empty and reads the database or the files back. The clock and the random number are fixed
 * before each test, as dates, file names and the control code depend on them. A few tests call the
 * control number, the file generator or the choice of destination directly.
 */
#include "capacities/ArchivoDeclaracionObras.h"
#include "capacities/DeclaracionObras.h"
#include "capacities/FRMNuevaCertificacion.h"
#include "capacities/FRMObrasEjecucion.h"
#include "capacities/FRMObrasProduccion.h"
#include "capacities/FRMObrasTecnica.h"
#include "capacities/ReglasDeclaracion.h"
#include "common/base/CifraGuardada.h"
#include "common/base/RangosColumnas.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/FRMNuevoLugar.h"
#include "common/ventanas/GrillaConsulta.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/LectorContenedor.h"
#include "support/BaseOcupada.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/FilasDeLaBase.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/RestantesCertificados.h"
#include "support/VentanasGuion.h"
#include "works/FRMNuevaAmpl.h"
#include "works/FRMNuevaObra.h"
#include "works/FRMNuevoComitente.h"
#include "works/FRMObrasEmp.h"
#include "works/MarcoAmpliacion.h"
#include "works/MarcoComitente.h"
#include "works/SelectorLugar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using namespace Fixture;

// Some tables carry whole messages and answers as columns, so these types must be known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Dialogos::Mensaje)
Q_DECLARE_METATYPE(Dialogos::Respuesta)

namespace {

// Identifier of the work that obraConAmpliaciones inserts; the same text links it to its company,
// specialities, extensions and certification.
const QString kObra = u"1_000003001022024"_s;
// The text is compared whole, with the carriage return that it holds.
const QString kFaltaCertificacion = u"Imposible generar el archivo. \rFalta cargar la certificación total de "
                                    u"algunas obras que están en ejecución."_s;
const Dialogos::Mensaje kSinObrasEnEjecucion{
    u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el botón Cancel"_s,
    Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar};
const Dialogos::Mensaje kPedidoDiskette{
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más de una "
    u"disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera unidad disponible "
    u"se hará la copia."_s,
    QString(), Dialogos::Icono::Informacion};

// Expected message in the form that most notices of the window take: the application's title, no
// icon and the default buttons. Questions and critical errors are spelled out where they are used.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// The drives named in the question depend on which ones exist: "A: o B:" when both are there
// without a disk, and "A:" when there is no B. The caller passes the text that its case calls for.
Dialogos::Mensaje preguntaDisco(const QString& unidades)
{
    return {
        u"Aún no ha ingresado el diskette en la unidad %1. \r¿Guarda el archivo en el disco rígido?"_s.arg(
            unidades),
        u"Información..."_s, Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar};
}

// A started work in execution of the legal person: contract 1000 for 12 months, extended by A (100 and
// 2 months), M (50) and P (3 months); speciality 2.
void obraConAmpliaciones(BaseDePrueba& base)
{
    // Nothing is committed here. Callers may still add or spoil rows and must call Confirmar
    // before they open the window.
    base.Insertar(u"OBRA"_s, {{u"ID"_s, kObra},
                              {u"DESIGNACION"_s, u"DEFENSA COSTERA"_s},
                              {u"FECHACONTRATO"_s, QDate(2024, 2, 1)},
                              {u"FECHAINICIO"_s, QDate(2024, 3, 1)},
                              {u"MONTOCONTRACTUALORIGN"_s, 1000.0},
                              {u"PLAZOSCONTRATO"_s, 12.0}});
    base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, kObra}, {u"EMPRESA"_s, kJuridica}});
    base.Insertar(u"ESPECOBRA"_s, {{u"OBRA"_s, kObra}, {u"ESPECIALIDAD"_s, 2}, {u"PORCENTAJE"_s, 100}});
    // The type decides which figures an extension has: "A" carries an amount and a term, "M" an
    // amount only and "P" a term only. The figure that does not apply is stored as null.
    const QList<std::tuple<int, QString, QVariant, QVariant>> ampliaciones{
        {50, u"A"_s, 100.0, 2.0}, {51, u"M"_s, 50.0, QVariant()}, {52, u"P"_s, QVariant(), 3.0}};
    for (const auto& [id, tipo, monto, plazo] : ampliaciones)
        base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, id},
                                        {u"OBRA"_s, kObra},
                                        {u"TIPOAMPL"_s, tipo},
                                        {u"FECHAAMPL"_s, QDate(2024, 6, 1)},
                                        {u"MONTOAMPL"_s, monto},
                                        {u"PLAZOAMPL"_s, plazo}});
}

// The window asks this before it deletes a certification, so a test that deletes one must queue
// the question with the answer Aceptar.
const Dialogos::Mensaje kEliminarCertificacion{
    u"¿Está seguro de la eliminación de la certificación indicada?"_s, u"Confirmación!"_s,
    Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
// Asked before a locality is added in the province VALDORA. Only after the answer Si does the
// dialog for the name open, so a test that queues this also needs nombrarLugar.
const Dialogos::Mensaje kNuevaLocalidadValdora{u"Ingresa una nueva localidad para la provincia VALDORA"_s,
                                               u"Información..."_s, Dialogos::Icono::Ninguno,
                                               Dialogos::Botones::SiNo};

// The name dialog of a new place: the name typed and accepted.
void nombrarLugar(VentanasGuion& ventanas, const QString& nombre)
{
    // The name is captured by value because the script runs later, inside MostrarFormulario, when
    // the argument may be gone. One call serves one dialog; a test that tries twice queues two.
    ventanas.Esperar<FRMNuevoLugar>([nombre](FRMNuevoLugar& d) {
        Escribir(d.TXTNombre, nombre);
        Clic(d.BotonAceptar());
    });
}

bool irAObra(FRMObrasEjecucion& v, const QString& obra)
{
    // The buttons of the window act on the current row, so tests check this result before they
    // press one: a work that was not found would leave them acting on another.
    return v.DGRDObras->IrA(u"ID"_s, obra);
}

QVariantList certificacion(BaseDePrueba& base, const QString& obra)
{
    // Returns certified amount, certified months, remaining amount and remaining months, in that
    // order. An empty list means that the work has no certification row, which is how tests assert
    // that nothing was stored or that a deletion took effect.
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT MONTOCERTIFICADO, PLAZOCERTIFICADO, MONTORESTANTE, TIEMPORESTANTE FROM OBRAEJECUCION "
        "WHERE OBRA = ?"_s,
        {obra});
    if (!q.next())
        return {};
    // Figures are converted to double, so a stored text that is no number would read as 0 here;
    // tests about such texts look at the window's boxes instead.
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
}

// Drives the certification dialog with an amount and the months elapsed.
void certificar(VentanasGuion& ventanas, const QString& monto, const QString& tiempo)
{
    // Both texts are captured by value, since the script outlives this call. Several calls in one
    // test are used up in the order in which the dialogs open.
    ventanas.Esperar<FRMNuevaCertificacion>([monto, tiempo](FRMNuevaCertificacion& d) {
        Escribir(d.TXTMontoCert, monto);
        PasarA(d.TXTTiempo); // leaving the amount typed computes the remainder
        Escribir(d.TXTTiempo, tiempo);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
}

// Drives and states of the diskette drives, replaced while the object lives.
class UnidadesFalsas : public Unidades
{
public:
    // Installs itself as the source of drive states on construction and puts the previous one back
    // on destruction, so a test that fails halfway does not leave its drives to the next.
    UnidadesFalsas() { anterior_ = EstablecerUnidades(this); }
    ~UnidadesFalsas() override { EstablecerUnidades(anterior_); }
    // A letter that was not inserted gives a default state, which is how a test says that the
    // drive does not exist.
    Estado Consultar(QChar letra) const override { return estados.value(letra); }

    // State of a drive that is ready, with 1 MiB free unless told otherwise. Tests change the
    // result for other cases: no free space for a full disk, or lista set to false for a drive
    // without one.
    static Estado Lista(const QString& raiz, qint64 libre = 1 << 20)
    {
        return {raiz, true, true, true, libre};
    }

    // Read at each query, so a test can fill it after the object has been installed.
    QMap<QChar, Estado> estados;

private:
    Unidades* anterior_ = nullptr;
};

// What the registration's file says of the company's stored figures: the message of the first it
// refuses, empty when it takes them all.
QString rechazoDeLaPresentacion()
{
    // Uses a Conexion of its own and not the fixture's, so tests call it after Confirmar or once
    // the window has closed, when the changes are committed.
    Conexion c;
    try {
        ComprobarCifrasArchivo(c, kJuridica, BloquesOrdinarios(false));
    } catch (const ErrorBaseDatos& e) {
        return e.Mensaje();
    }
    return {};
}

ContenidoContenedor leer(const QString& ruta)
{
    // The 5 is the number of header records that come before the first block; mapaDelArchivo
    // checks that layout record by record.
    return LeerArchivoContenedor(ruta, 5);
}

QStringList bloques(const ContenidoContenedor& c)
{
    // The names keep the order of the blocks in the file, so the result can be compared with the
    // expected sequence and not just searched.
    QStringList nombres;
    for (const BloqueLeido& b : c.Bloques)
        nombres.append(b.Nombre);
    return nombres;
}

} // namespace

class TstFRMObrasEjecucion : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each row of a table. With today fixed at 15/06/2025,
    // 14/06 is a past date, 15/06 and 16/06 are accepted, and a file dated today has 15062025 in
    // its name.
    void init()
    {
        Reloj::FijarAhora(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
        Reloj::FijarAleatorio([](int limite) { return limite / 2; }); // r = 0,5
    }
    // Runs after a failed test too, so the fixed clock and random number do not reach whatever
    // runs next.
    void cleanup()
    {
        Reloj::FijarAhora(QDateTime());
        Reloj::FijarAleatorio({});
    }

    // A slot with a _data twin runs once for each of its rows; the others run once.
    void configuraciones_data();
    void configuraciones();
    void listaYCertificacion();
    void certificacionSinEditarQuedaComoGuardada();
    void obraSinInicio();
    void baseOcupadaConservaLaEdicion_data();
    void baseOcupadaConservaLaEdicion();
    void baseOcupadaConservaLaAmpliacion();
    void ampliacionReescritaEnLaObraYReabierta();
    // An extension added or deleted in the editor through "Modificar Datos Obra" is written with the
    // remaining term it gives, whether the editor is then accepted or a place added commits it first.
    void ampliacionEnLaObraConSuRestante_data();
    void ampliacionEnLaObraConSuRestante();
    void lugarDelEditorGuardaSoloElLugar_data();
    void lugarDelEditorGuardaSoloElLugar();
    void lugarDelEditorFallido_data();
    void lugarDelEditorFallido();
    void cifraGuardadaQueNoEsNumero_data();
    void cifraGuardadaQueNoEsNumero();
    void restanteGuardadoQueNoEsNumero();
    void ampliacionQueNoEsNumero();
    void certificadoGuardadoQueNoEsNumero_data();
    void certificadoGuardadoQueNoEsNumero();
    void ampliacionGuardadaQueNoEsNumero_data();
    void ampliacionGuardadaQueNoEsNumero();
    void certificadoYAmpliacionQueNoSonNumero();
    void tiempoRestanteFueraDeRango();
    void restanteFueraDeRango();
    void obraModificadaConSuRestante_data();
    void obraModificadaConSuRestante();
    void aceptarSinEditarPoneAlDiaElRestante_data();
    void aceptarSinEditarPoneAlDiaElRestante();
    void numeroDeControl_data();
    void numeroDeControl();
    void mapaDelArchivo();
    void obrasSinCertificacion_data();
    void obrasSinCertificacion();
    void destino_data();
    void destino();
    void declaracionParaLicitacion();
    void disketteLleno();
    void carpetaConElNombreDelArchivo_data();
    void carpetaConElNombreDelArchivo();
    void declaracionRechazadaAntesDeLaFecha_data();
    void declaracionRechazadaAntesDeLaFecha();
    void montoContractualQueNoEsNumero_data();
    void montoContractualQueNoEsNumero();
};

// The six callers: the statement's print button and the draft's form.
void TstFRMObrasEjecucion::configuraciones_data()
{
    // The first argument decides whether the print button shows: hidden for 0, visible for 1 and
    // 2. The second decides the draft: form "9" for 0 and 1, "9Reimp" for 2. The rows cover these
    // pairs as the callers pass them.
    QTest::addColumn<int>("declaracion");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("imprimir");
    QTest::addColumn<QString>("borrador");
    QTest::newRow("lista de obras") << 0 << 1 << false << u"9"_s;
    QTest::newRow("declaración para licitación") << 1 << 1 << true << u"9"_s;
    QTest::newRow("declaración sola") << 2 << 1 << true << u"9"_s;
    QTest::newRow("declaración sola, modo omitido") << 2 << 0 << true << u"9"_s;
    QTest::newRow("ventana de la licitación") << 0 << 1 << false << u"9"_s;
    QTest::newRow("corrección") << 0 << 2 << false << u"9Reimp"_s;
}

void TstFRMObrasEjecucion::configuraciones()
{
    // The preview is recorded instead of shown. The script presses the draft button once, so
    // exactly one entry is expected, which begins with the name of the form.
    QFETCH(int, declaracion);
    QFETCH(int, modo);
    QFETCH(bool, imprimir);
    QFETCH(QString, borrador);
    BaseDePrueba base;
    DialogosGuion guion;
    GrabadorVistaPrevia grabador;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([imprimir](FRMObrasEjecucion& v) {
        QCOMPARE(v.windowTitle(), u"Obras en Ejecución..."_s);
        QCOMPARE(v.CMDImprimir->isVisible(), imprimir);
        QCOMPARE(v.CMDImprimir->toolTip(), u"Generar Presentación"_s);
        QTest::mouseClick(v.BotonBorrador(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, kCodigoQernJuridica,
                                          declaracion, modo);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(grabador.Resumen(), QStringList{borrador + u"|1"_s});
}

// Contract 1000 and 12 months with A(100, 2), M(50) and P(3): 1150 and 17; a certification of 400 with
// 5 months leaves 750 and 12. An extension M of 200 raises the remainder to 950; deleting it, back to 750.
void TstFRMObrasEjecucion::listaYCertificacion()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // A second speciality lists the work twice; a finished work and one without speciality are left out.
    base.Insertar(u"ESPECOBRA"_s, {{u"OBRA"_s, kObra}, {u"ESPECIALIDAD"_s, 3}, {u"PORCENTAJE"_s, 0}});
    base.Insertar(u"OBRA"_s, {{u"ID"_s, u"1_000003101022024"_s}, {u"DESIGNACION"_s, u"SIN ESPECIALIDAD"_s}});
    base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, u"1_000003101022024"_s}, {u"EMPRESA"_s, kJuridica}});
    // Set to 'N' beforehand so that the 'S' checked at the end can only come from saving in the
    // window.
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'N'"_s);
    base.Confirmar();

    DialogosGuion guion;
    // Queued without an answer, and the script's default goes ahead with the deletion: the
    // remainder returns to 750,0 further down.
    guion.Mensaje({u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s, u"Confirmación!"_s,
                   Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                   Dialogos::Respuesta::Cancelar});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QCOMPARE(v.DGRDObras->CantidadFilas(), 3); // the work twice, the fixture's work in execution
        QVERIFY(irAObra(v, kObra));
        QCOMPARE(v.DGRDAmpliaciones->CantidadFilas(), 3);
        QVERIFY(v.CMDIngresarCert->isEnabled());
        QVERIFY(!v.CMDModificarCert->isEnabled());
        // The click returns when the dialog it opens has closed, and the dialog's own script runs
        // meanwhile. The next lines therefore already see the result.
        QTest::mouseClick(v.CMDIngresarCert, Qt::LeftButton);
        QCOMPARE(v.TXTMontoCert->text(), u"400,0"_s);
        QCOMPARE(v.TXTTiempo->text(), u"5"_s);
        QCOMPARE(v.TXTMontoRestante->text(), u"750,0"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        QVERIFY(!v.CMDIngresarCert->isEnabled());
        QVERIFY(v.CMDModificarCert->isEnabled());

        // Only the amount grows, by 200, so the remainder goes from 750 to 950 and the months stay
        // at 12.
        QTest::mouseClick(v.CMDNuevaAmpl, Qt::LeftButton);
        QCOMPARE(v.TXTMontoRestante->text(), u"950,0"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        // The window holds its changes in an open transaction, so the fixture's connection sees no
        // certification until "Guardar".
        QCOMPARE(certificacion(base, kObra), QVariantList{}); // nothing saved yet
        QTest::mouseClick(v.CMDEliminarAmpl, Qt::LeftButton);
        QCOMPARE(v.TXTMontoRestante->text(), u"750,0"_s);

        // From the work's other line the same row is changed.
        v.DGRDObras->EstablecerFilaActual(v.DGRDObras->FilaActual() == 1 ? 2 : 1);
        QCOMPARE(v.DGRDObras->Valor(u"ID"_s).toString(), kObra);
        QTest::mouseClick(v.CMDModificarCert, Qt::LeftButton);
        // Worked out again from the full figures and not from the previous remainder: 1150 - 500 =
        // 650 and 17 - 7 = 10.
        QCOMPARE(v.TXTMontoRestante->text(), u"650,0"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"10"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    // The scripts are queued in the order in which the window's script opens the dialogs: first
    // certification, new extension, certification changed.
    certificar(ventanas, u"400"_s, u"5"_s);
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        d.OPMonto->click();
        d.TXTFecha->setText(u"01/05/2025"_s);
        d.TXTDatoAmpl->setText(u"200"_s);
        d.TXTFechaBase->setText(u"05/2025"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    certificar(ventanas, u"500"_s, u"7"_s);
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{500.0, 7.0, 650.0, 10.0}));
    // The extension that was added and deleted leaves no row behind: the three inserted at the
    // start remain.
    QCOMPARE(base.conexion().Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {kObra}).toInt(), 3);
    QCOMPARE(base.conexion().Valor(u"SELECT MODIFICADO FROM DATOSEMP WHERE EMPRESA = 1"_s).toString(),
             u"S"_s);
}

// "Aceptar" in the certification with nothing typed keeps the amounts as stored, tenths of a cent with
// them: the remainder is not worked out again from an amount the box would round.
void TstFRMObrasEjecucion::certificacionSinEditarQuedaComoGuardada()
{
    BaseDePrueba base;
    // The two amounts still add up to the contract, 9.600.000, but carry a third decimal that
    // rounding to cents would lose.
    base.conexion().Ejecutar(u"UPDATE OBRAEJECUCION SET MONTOCERTIFICADO = 2850000.255, "
                             "MONTORESTANTE = 6749999.745 WHERE OBRA = ?"_s,
                             {Fixture::kObraEnEjecucionJuridica});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, Fixture::kObraEnEjecucionJuridica));
        QTest::mouseClick(v.CMDModificarCert, Qt::LeftButton);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        QCOMPARE(d.TXTMontoCert->text(), u"2850000,255"_s);
        // Leaving the box works out the remainder only if the amount was edited; here it must keep
        // its three decimals.
        PasarA(d.TXTTiempo);
        QCOMPARE(d.TXTMontoRestante->text(), u"6749999,745"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    // Saving may change other cells, so only the amounts and the certified time are looked at. The
    // space before each name makes the search match the start of a column's name.
    for (const QString& cambio : CeldasCambiadas(antes, CeldasDeLaBase()))
        QVERIFY2(!cambio.contains(u" MONTO"_s) && !cambio.contains(u" PLAZOCERTIFICADO"_s),
                 qPrintable(cambio));
}

// A work that has not started takes only an empty certification (0,6 months rounds to 1).
void TstFRMObrasEjecucion::obraSinInicio()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // Without a start date the same dialog refuses figures other than zero. The rest of the work
    // stays valid, so the notice can only come from the missing date.
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAINICIO = NULL WHERE ID = ?"_s, {kObra});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"No puede cargar la certificación de la obra porque \rno ha ingresado la fecha de "
                        u"inicio de la misma."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QTest::mouseClick(v.CMDIngresarCert, Qt::LeftButton);
        // The first attempt types 0 and 0,6 and is refused: 0,6 counts as 1 month elapsed, so the
        // window still shows no certification.
        QVERIFY(v.TXTMontoCert->text().isEmpty());
        QTest::mouseClick(v.CMDIngresarCert, Qt::LeftButton);
        QCOMPARE(v.TXTMontoCert->text(), u"0,0"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    // One script for each press of the button: the first with the time that is refused, the second
    // with zeros. An empty certification leaves the whole work remaining, 1150 and 17 months.
    certificar(ventanas, u"0"_s, u"0,6"_s);
    certificar(ventanas, u"0"_s, u"0"_s);
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{0.0, 0.0, 1150.0, 17.0}));
}

void TstFRMObrasEjecucion::baseOcupadaConservaLaEdicion_data()
{
    // The flag chooses the button and the wording: a new certification could not be loaded, a
    // stored one could not be updated.
    QTest::addColumn<bool>("guardada");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("nueva") << false << u"No se pudo cargar la certificación de la obra."_s;
    QTest::newRow("modificada") << true << u"No se pudo actualizar la certificación de la obra."_s;
}

// Another program holds the database: "Aceptar" of the certification tells it in the window's words and
// keeps the dialog open with the typed figures; accepted again once the database is free, they are
// written and "Guardar" keeps them.
void TstFRMObrasEjecucion::baseOcupadaConservaLaEdicion()
{
    QFETCH(bool, guardada);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // The stored row agrees with the work: 100 + 1050 = 1150 and 1 + 16 = 17. After the edit both
    // cases must end with the same figures.
    if (guardada)
        base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                           {u"ID"_s, 1},
                                           {u"MONTOCERTIFICADO"_s, 100.0},
                                           {u"PLAZOCERTIFICADO"_s, 1.0},
                                           {u"MONTORESTANTE"_s, 1050.0},
                                           {u"TIEMPORESTANTE"_s, 16.0}});
    base.Confirmar();
    DialogosGuion guion;
    // The window's own words come first and the cause after a line break. It is queued once,
    // because the second "Aceptar" finds the database free.
    guion.Mensaje(aviso(mensaje + u"\nLa base de datos está siendo usada por otro programa o ventana. "
                                  u"Ciérrelo e intente nuevamente."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([guardada](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QTest::mouseClick(guardada ? v.CMDModificarCert : v.CMDIngresarCert, Qt::LeftButton);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaCertificacion>([&](FRMNuevaCertificacion& d) {
        Escribir(d.TXTMontoCert, u"400"_s);
        PasarA(d.TXTTiempo); // leaving the amount computes the remainder
        Escribir(d.TXTTiempo, u"5"_s);
        // The callback checks the boxes after the refused attempt and before the database is
        // released; a dialog that cleared or reloaded them would fail here.
        AceptarConBaseOcupada(d, [&] {
            QCOMPARE(d.TXTMontoCert->text(), u"400"_s);
            QCOMPARE(d.TXTTiempo->text(), u"5"_s);
        });
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{400.0, 5.0, 750.0, 12.0}));
}

// Another program holds the database: "Aceptar" of a new extension, and then of the same extension
// changed, tells it once each in the window's words and keeps the dialog open with the typed amount;
// accepted again once the database is free, "Guardar" keeps it.
void TstFRMObrasEjecucion::baseOcupadaConservaLaAmpliacion()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.Confirmar();
    DialogosGuion guion;
    // Queued twice, once for the new extension and once for the same one changed, as each dialog
    // meets the busy database on its first "Aceptar".
    const Dialogos::Mensaje ocupada = MensajeBaseOcupada(u"No se pudo guardar la ampliación."_s);
    guion.Mensaje(ocupada).Mensaje(ocupada);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        Clic(v.CMDNuevaAmpl);
        Clic(v.BotonGuardar()); // a change waits for nothing pending
        Clic(v.CMDModificarAmpl);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    // The loop queues two dialogs, 200 for the new extension and 300 for the change. The amount is
    // captured by value because the list of texts is gone when the scripts run; the inner callback
    // runs within the script and may use references.
    for (const QString& monto : {u"200"_s, u"300"_s})
        ventanas.Esperar<FRMNuevaAmpl>([monto](FRMNuevaAmpl& d) {
            Pulsar(d.OPMonto);
            Escribir(d.TXTFecha, u"01/05/2025"_s);
            Escribir(d.TXTDatoAmpl, monto);
            PasarA(d.TXTFechaBase);
            Escribir(d.TXTFechaBase, u"05/2025"_s);
            AceptarConBaseOcupada(d, [&] { QCOMPARE(d.TXTDatoAmpl->text(), monto); });
        });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Read through a new Conexion, so the row is counted only if it was committed.
    QCOMPARE(
        Conexion()
            .Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ? AND TIPOAMPL = 'M' AND MONTOAMPL = 300 "
                   "AND FECHAMONTO = '05/2025'"_s,
                   {kObra})
            .toInt(),
        1);
    // The three extensions inserted plus the new one. A count of 5 would mean that the change had
    // been stored as another extension.
    QCOMPARE(Conexion().Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {kObra}).toInt(), 4);
}

// Through "Modificar Datos Obra": an extension's date retyped and accepted in the editor, then the extension
// opened again and accepted as shown, stores the date typed.
void TstFRMObrasEjecucion::ampliacionReescritaEnLaObraYReabierta()
{
    BaseDePrueba base;
    base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 52},
                                    {u"OBRA"_s, kObraEnEjecucionJuridica},
                                    {u"TIPOAMPL"_s, u"P"_s},
                                    {u"FECHAAMPL"_s, QDate(2024, 6, 1)},
                                    {u"PLAZOAMPL"_s, 3.0}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    // The window's script does not press "Guardar": accepting the works editor is enough to commit
    // the change.
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObraEnEjecucionJuridica));
        Clic(v.CMDModificarObra);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) {
        QComboBox* fechas = e.Ampliaciones->CBFechas;
        // The extension is chosen by its identifier, kept as the item's data, and not by its text,
        // which is a date and changes during the test.
        fechas->setCurrentIndex(fechas->findData(52));
        // Two presses in a row: the first dialog types the new date, the second must open with
        // that date and not with the one stored when the editor opened.
        Clic(e.Ampliaciones->CMDModificarAmpl);
        Clic(e.Ampliaciones->CMDModificarAmpl);
        Clic(e.BotonAceptar());
    });
    ventanas
        .Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
            QCOMPARE(d.TXTFecha->text(), u"01/06/2024"_s);
            Escribir(d.TXTFecha, u"15/07/2024"_s);
            Clic(d.BotonAceptar());
        })
        .Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
            QCOMPARE(d.TXTFecha->text(), u"15/07/2024"_s);
            Clic(d.BotonAceptar());
        });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The date is stored as ISO text, year first, unlike the day-first text of the box.
    QCOMPARE(Conexion().Valor(u"SELECT FECHAAMPL FROM AMPLIACION WHERE IDAMPL = 52"_s).toString(),
             u"2024-07-15"_s);
}

// A term of 6 months is added or removed. The accepted rows move the remainder, 12 + 6 = 18 or 18
// - 6 = 12; the cancelled ones must end with the figure they started from.
void TstFRMObrasEjecucion::ampliacionEnLaObraConSuRestante_data()
{
    QTest::addColumn<bool>("nueva");    // else the stored extension of 6 months is deleted
    QTest::addColumn<bool>("cancelar"); // after "Nueva Localidad", which commits the locality alone
    QTest::addColumn<QString>("restante");
    QTest::newRow("nueva, Aceptar") << true << false << u"18"_s;
    QTest::newRow("nueva, localidad nueva y Cancelar") << true << true << u"12"_s;
    QTest::newRow("eliminada, Aceptar") << false << false << u"12"_s;
    QTest::newRow("eliminada, localidad nueva y Cancelar") << false << true << u"18"_s;
}

void TstFRMObrasEjecucion::ampliacionEnLaObraConSuRestante()
{
    QFETCH(bool, nueva);
    QFETCH(bool, cancelar);
    QFETCH(QString, restante);
    const QString obra = kObraEnEjecucionJuridica; // term 18, 6 months certified: 12 remain
    BaseDePrueba base;
    // For the deletion the work starts with the extension already counted: 18 + 6 months of term
    // less 6 certified leave 18.
    if (!nueva) {
        base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 52},
                                        {u"OBRA"_s, obra},
                                        {u"TIPOAMPL"_s, u"P"_s},
                                        {u"FECHAAMPL"_s, QDate(2024, 6, 1)},
                                        {u"PLAZOAMPL"_s, 6.0}});
        base.conexion().Ejecutar(u"UPDATE OBRAEJECUCION SET TIEMPORESTANTE = 18 WHERE OBRA = ?"_s, {obra});
    }
    base.Confirmar();
    DialogosGuion guion;
    if (!nueva)
        guion.Mensaje({u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s, u"Confirmación!"_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                       Dialogos::Respuesta::Cancelar},
                      Dialogos::Respuesta::Aceptar);
    if (cancelar)
        guion.Mensaje({u"Ingresa una nueva localidad para la provincia VALDORA"_s, u"Información..."_s,
                       Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo},
                      Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, obra));
        Clic(v.CMDModificarObra);
        // What the window shows once the editor is left is what is stored.
        QCOMPARE(v.TXTPlazoRestante->text(), restante);
        // The two flags differ exactly when the extension must exist at the end: added and
        // accepted, or deleted and cancelled. The same test is applied to the database below.
        QCOMPARE(v.DGRDAmpliaciones->CantidadFilas(), nueva != cancelar ? 1 : 0);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        Clic(nueva ? e.Ampliaciones->CMDNuevaAmpl : e.Ampliaciones->CMDEliminarAmpl);
        if (cancelar) {
            // Adding the locality commits while the change to the extension is still pending.
            // "Cancelar" must then be able to undo that change although a commit has taken place
            // in between.
            Clic(e.Lugar->CMDNuevaLoc);
            Clic(e.BotonCancelar());
        } else {
            Clic(e.BotonAceptar());
        }
    });
    if (nueva)
        ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
            // No kind is chosen: the dialog starts on an extension of term, so the 6 counts as
            // months.
            Escribir(d.TXTFecha, u"01/05/2025"_s);
            Escribir(d.TXTDatoAmpl, u"6"_s);
            Clic(d.BotonAceptar());
        });
    if (cancelar)
        ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
            Escribir(d.TXTNombre, u"LA PUNTILLA"_s);
            Clic(d.BotonAceptar());
        });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.conexion().Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {obra}).toInt(),
             nueva != cancelar ? 1 : 0);
    // Only the remaining months may differ between rows; the amounts belong to a contract that a
    // term does not touch.
    QCOMPARE(certificacion(base, obra), (QVariantList{2850000.25, 6.0, 6749999.75, restante.toDouble()}));
}

void TstFRMObrasEjecucion::lugarDelEditorGuardaSoloElLugar_data()
{
    QTest::addColumn<QString>(
        "lugar"); // "localidad", "pais" or "comitente" (a new client with a new locality)
    QTest::addColumn<bool>("aceptar"); // the editor accepted, else cancelled
    QTest::newRow("localidad, Cancelar") << u"localidad"_s << false;
    QTest::newRow("país, Cancelar") << u"pais"_s << false;
    QTest::newRow("localidad de un comitente nuevo, Cancelar") << u"comitente"_s << false;
    QTest::newRow("localidad, Aceptar") << u"localidad"_s << true;
}

// A place added from the work editor commits only its own row: a certification deleted in the window before
// comes back with "Salir" after a cancelled editor, and so does everything the editor wrote (a new client
// too); an accepted editor commits the window's pending changes.
void TstFRMObrasEjecucion::lugarDelEditorGuardaSoloElLugar()
{
    QFETCH(QString, lugar);
    QFETCH(bool, aceptar);
    const QString obra = kObraEnEjecucionJuridica;
    BaseDePrueba base;
    const QVariantList certificada = certificacion(base, obra);
    // Without a certification at the start, the final comparison for the cancelled editor would
    // hold even if nothing were restored.
    QVERIFY(!certificada.isEmpty());
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    guion.Mensaje(kEliminarCertificacion, Dialogos::Respuesta::Aceptar);
    // Adding a country asks no question first, so none is queued for it; one left over would fail
    // the check on pending messages.
    if (lugar != u"pais"_s)
        guion.Mensaje(kNuevaLocalidadValdora, Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, obra));
        // The deletion is left unsaved on purpose when the editor opens, so the place's commit
        // happens with a change of the window still pending.
        Clic(v.CMDEliminarCert);
        Clic(v.CMDModificarObra);
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        if (lugar == u"localidad"_s)
            Clic(e.Lugar->CMDNuevaLoc);
        else if (lugar == u"pais"_s)
            Clic(e.Lugar->CMDNuevoPais);
        else
            Clic(e.Comitente->CMDNuevoCom);
        Clic(aceptar ? e.BotonAceptar() : e.BotonCancelar());
    });
    // The client's dialog opens first and the place's dialog from within it, hence this script
    // before the one for the name. The province is chosen because the question names it.
    if (lugar == u"comitente"_s)
        ventanas.Esperar<FRMNuevoComitente>([&](FRMNuevoComitente& d) {
            Escribir(d.TXTNombre, u"CONSORCIO NORTE"_s);
            Escribir(d.TXTDomicilio, u"SAN MARTÍN 10"_s);
            d.Lugar->DCProvincia->setCurrentIndex(d.Lugar->DCProvincia->findText(u"VALDORA"_s));
            Clic(d.Lugar->CMDNuevaLoc);
            Clic(d.BotonAceptar());
        });
    nombrarLugar(ventanas, lugar == u"pais"_s ? u"TUVALU"_s : u"LA PUNTILLA"_s);
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // An accepted editor makes the deletion final; a cancelled one leaves it pending, and "Salir"
    // drops it, so the row comes back with the same figures.
    QCOMPARE(certificacion(base, obra), aceptar ? QVariantList{} : certificada);
    const QString tabla = lugar == u"pais"_s ? u"PAIS"_s : u"LOCALIDAD"_s;
    // Both names are searched in the table of the case. Exactly one row shows that the place was
    // stored, and stored once.
    QCOMPARE(base.conexion()
                 .Valor(u"SELECT COUNT(*) FROM %1 WHERE NOMBRE IN ('TUVALU', 'LA PUNTILLA')"_s.arg(tabla))
                 .toInt(),
             1);
    // With the editor accepted, the deleted certification is a rightful difference too, so the
    // strict comparison below applies to the cancelled rows only.
    if (aceptar)
        return;
    // Nothing else: the place's row alone.
    const QStringList cambiadas = CeldasCambiadas(antes, CeldasDeLaBase());
    // An empty list would make the loop pass without checking anything.
    QVERIFY(!cambiadas.isEmpty());
    for (const QString& celda : cambiadas)
        QVERIFY2(celda.startsWith(tabla + u' '), qPrintable(celda));
}

void TstFRMObrasEjecucion::lugarDelEditorFallido_data()
{
    QTest::addColumn<bool>("guardada"); // the locality's commit works, the window's deletion cannot come back
    QTest::newRow("disco lleno al confirmar la localidad") << false;
    QTest::newRow("la eliminación no vuelve tras la localidad") << true;
}

// A locality whose commit fails is not stored nor left pending: the editor stays open with the window's
// deletion pending, a second try stores it once, and the accepted editor commits the deletion. When the
// locality is stored but the window's deletion cannot be written again, the user hears both, and the
// windows close.
void TstFRMObrasEjecucion::lugarDelEditorFallido()
{
    QFETCH(bool, guardada);
    const QString obra = kObraEnEjecucionJuridica;
    DiscoDePrueba disco;
    BaseDePrueba base;
    if (guardada)
        base.conexion().Ejecutar(u"CREATE TRIGGER SIN_LA_PUNTILLA BEFORE DELETE ON OBRAEJECUCION WHEN EXISTS "
                                 u"(SELECT 1 FROM LOCALIDAD WHERE NOMBRE = 'LA PUNTILLA') "
                                 u"BEGIN SELECT RAISE(ABORT, 'rechazada'); END"_s);
    base.Confirmar();
    const QVariantList certificada = certificacion(base, obra);
    DialogosGuion guion;
    guion.Mensaje(kEliminarCertificacion, Dialogos::Respuesta::Aceptar);
    guion.Mensaje(kNuevaLocalidadValdora, Dialogos::Respuesta::Si);
    if (guardada) {
        // One notice carries both facts: the locality was added, and the pending changes of the
        // window were lost with the cause given by the trigger.
        guion.Mensaje(
            aviso(u"La localidad se agregó, pero no se pudieron conservar los cambios sin guardar de la "
                  u"ventana.\nError en la base de datos: rechazada\nLos cambios hechos desde la última "
                  u"vez que se guardó se han descartado. La ventana se cerrará."_s));
    } else {
        guion.Mensaje(
            aviso(u"No se pudo agregar la localidad.\nEl disco donde está la base de datos está lleno. "
                  u"Libere espacio en ese disco e intente nuevamente."_s));
        // The question comes again on the second try, which is made once there is space.
        guion.Mensaje(kNuevaLocalidadValdora, Dialogos::Respuesta::Si);
    }
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, obra));
        Clic(v.CMDEliminarCert);
        Clic(v.CMDModificarObra);
        // In this case the windows close by themselves, so there is no "Salir" to press; the
        // editor's script stops early for the same reason.
        if (guardada) {
            QVERIFY(!v.isVisible());
            return;
        }
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        // The disk is full only while the first attempt lasts: it is freed right after the click,
        // so the second attempt differs in nothing else.
        if (!guardada)
            disco.Llenar();
        Clic(e.Lugar->CMDNuevaLoc);
        disco.Liberar();
        if (guardada) {
            QVERIFY(!e.isVisible());
            return;
        }
        QVERIFY(e.isVisible());
        // The locality that could not be stored must not be offered in the list either, or a work
        // could be saved pointing to a row that does not exist.
        QCOMPARE(e.Lugar->DCLocalidad->findText(u"LA PUNTILLA"_s), -1);
        Clic(e.Lugar->CMDNuevaLoc);
        QCOMPARE(e.Lugar->DCLocalidad->currentText(), u"LA PUNTILLA"_s);
        Clic(e.BotonAceptar());
    });
    // One name dialog for each attempt: a single one when the locality is stored at once, two when
    // the first commit fails.
    nombrarLugar(ventanas, u"LA PUNTILLA"_s);
    if (!guardada)
        nombrarLugar(ventanas, u"LA PUNTILLA"_s);
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.conexion().Valor(u"SELECT COUNT(*) FROM LOCALIDAD WHERE NOMBRE = 'LA PUNTILLA'"_s).toInt(),
             1);
    // When the deletion cannot be written again, the original certification stays; in the other
    // case the accepted editor commits it.
    QCOMPARE(certificacion(base, obra), guardada ? certificada : QVariantList{});
}

void TstFRMObrasEjecucion::cifraGuardadaQueNoEsNumero_data()
{
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("mensaje");
    // Two messages are possible: this one for what is no number at all, the next one for a number
    // outside the range of amounts.
    const QString monto = u"El valor del monto contractual guardado para la obra DEFENSA COSTERA no es un "
                          u"número válido: «%1». Corríjalo antes de continuar."_s;
    const QString fuera =
        u"El valor del monto contractual guardado para la obra DEFENSA COSTERA está fuera de "
        u"rango: «%1». Debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99. "
        u"Corríjalo antes de continuar."_s;
    // 1e300 is finite, so it counts as a number out of range, while infinity is treated as no
    // number. 9.3e18 is also past what a signed 64-bit integer holds and must still be written
    // with all its digits.
    QTest::newRow("1e300") << u"MONTOCONTRACTUALORIGN"_s << QVariant(1e300) << fuera.arg(u"1e+300"_s);
    QTest::newRow("infinito") << u"MONTOCONTRACTUALORIGN"_s
                              << QVariant(std::numeric_limits<double>::infinity()) << monto.arg(u"inf"_s);
    QTest::newRow("fuera del rango de los montos")
        << u"MONTOCONTRACTUALORIGN"_s << QVariant(9.3e18) << fuera.arg(u"9300000000000000000"_s);
    QTest::newRow("texto") << u"MONTOCONTRACTUALORIGN"_s << QVariant(u"abc"_s) << monto.arg(u"abc"_s);
    QTest::newRow("plazo que no es un número")
        << u"PLAZOSCONTRATO"_s << QVariant(u"nan"_s)
        << u"El valor del plazo del contrato guardado para la obra DEFENSA COSTERA no es un número "
           u"válido: «nan». Corríjalo antes de continuar."_s;
}

// A stored figure that is no number stops the window before any of it is shown or written.
void TstFRMObrasEjecucion::cifraGuardadaQueNoEsNumero()
{
    QFETCH(QString, columna);
    QFETCH(QVariant, valor);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.conexion().Ejecutar(u"UPDATE OBRA SET %1 = ? WHERE ID = ?"_s.arg(columna), {valor, kObra});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje));
    // With no script queued, a window that opened would have nothing to drive it; the only thing
    // expected is the notice.
    VentanasGuion ventanas; // no window is shown
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(guion.Pendientes(), 0);
    // The bad value must survive unchanged, neither replaced by 0 nor cut to the range.
    QCOMPARE(base.conexion().Valor(u"SELECT %1 FROM OBRA WHERE ID = ?"_s.arg(columna), {kObra}), valor);
    QCOMPARE(certificacion(base, kObra), QVariantList{});
}

// A remainder that an earlier import stored past its range, or as a text, opens the window all the same,
// showing it as stored; the certification's dialog shows it too and gives it anew from the certified amount.
void TstFRMObrasEjecucion::restanteGuardadoQueNoEsNumero()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // The certified figures are good and only the remainder is spoiled, so it can be worked out
    // again: 1150 - 400 = 750 and 17 - 5 = 12.
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, 400.0},
                                       {u"PLAZOCERTIFICADO"_s, 5.0},
                                       {u"MONTORESTANTE"_s, 1e20},
                                       {u"TIEMPORESTANTE"_s, u"abc"_s}});
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QCOMPARE(v.TXTMontoRestante->text(), u"100000000000000000000"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"abc"_s);
        QTest::mouseClick(v.CMDModificarCert, Qt::LeftButton);
        QCOMPARE(v.TXTMontoRestante->text(), u"750,0"_s);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        QCOMPARE(d.TXTMontoRestante->text(), u"100000000000000000000"_s);
        // The same 400 that is stored, but typing it counts as an edit, so leaving the box works
        // out the remainder.
        Escribir(d.TXTMontoCert, u"400"_s);
        PasarA(d.TXTTiempo);
        QCOMPARE(d.TXTMontoRestante->text(), u"750"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{400.0, 5.0, 750.0, 12.0}));
}

// An extension stored as a text is not taken for 0: the certification is not asked for.
void TstFRMObrasEjecucion::ampliacionQueNoEsNumero()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // Extension 50 is the one with an amount and a term. Reading its text as 0 would give a
    // plausible but false remainder, 650 instead of 750 for a certified 400.
    base.conexion().Ejecutar(u"UPDATE AMPLIACION SET MONTOAMPL = 'abc' WHERE IDAMPL = 50"_s);
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(u"El valor del monto guardado para la ampliación del 01/06/2024 no es un número "
                        u"válido: «abc». Corríjalo antes de continuar."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        // No certification dialog is scripted: the notice must come before it opens, and the
        // window's box stays empty.
        QTest::mouseClick(v.CMDIngresarCert, Qt::LeftButton); // no certification dialog
        QVERIFY(v.TXTMontoCert->text().isEmpty());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), QVariantList{});
}

void TstFRMObrasEjecucion::certificadoGuardadoQueNoEsNumero_data()
{
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado");
    // Two columns with three values each give six rows: a text, a text that only resembles a
    // number, and a number past the range. The last one is shown with all its digits.
    for (const QString& columna : {u"MONTOCERTIFICADO"_s, u"PLAZOCERTIFICADO"_s}) {
        QTest::addRow("%s abc", qPrintable(columna)) << columna << QVariant(u"abc"_s) << u"abc"_s;
        QTest::addRow("%s 1.2.3", qPrintable(columna)) << columna << QVariant(u"1.2.3"_s) << u"1.2.3"_s;
        QTest::addRow("%s 1e20", qPrintable(columna))
            << columna << QVariant(1e20) << u"100000000000000000000"_s;
    }
}

// A certified amount or time stored as no figure, which the presentation refuses, opens the window showing
// it as stored; the certification's dialog shows it too and refuses it, naming it and the work, until a
// figure is typed over it. Then the presentation takes the work.
void TstFRMObrasEjecucion::certificadoGuardadoQueNoEsNumero()
{
    QFETCH(QString, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, 400.0},
                                       {u"PLAZOCERTIFICADO"_s, 5.0},
                                       {u"MONTORESTANTE"_s, 750.0},
                                       {u"TIEMPORESTANTE"_s, 12.0}});
    base.conexion().Ejecutar(u"UPDATE OBRAEJECUCION SET %1 = ? WHERE OBRA = ?"_s.arg(columna),
                             {guardado, kObra});
    base.Confirmar();
    // Confirms the starting point: the presentation does refuse this value and quotes it. Without
    // this, its acceptance at the end would prove nothing.
    QVERIFY(rechazoDeLaPresentacion().contains(u"«%1»"_s.arg(mostrado)));
    const bool monto = columna == u"MONTOCERTIFICADO"_s;
    DialogosGuion guion;
    // The expected text comes from the same function that words these messages in the program, so
    // the test settles which value, name, work and range are reported.
    guion.Mensaje(aviso(CifraGuardada::Mensaje(
        guardado,
        {monto ? u"el monto certificado"_s : u"el tiempo transcurrido"_s, u"la obra DEFENSA COSTERA"_s},
        monto ? RangosColumnas::kMontoCertificado.rango : RangosColumnas::kPlazoCertificado.rango)));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QCOMPARE((monto ? v.TXTMontoCert : v.TXTTiempo)->text(), mostrado);
        Clic(v.CMDModificarCert);
        // Both boxes are checked after the dialog, whichever column was spoiled: one now holds the
        // figure typed, the other must not have changed.
        QCOMPARE(v.TXTMontoCert->text(), u"400,0"_s);
        QCOMPARE(v.TXTTiempo->text(), u"5"_s);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaCertificacion>([&](FRMNuevaCertificacion& d) {
        QLineEdit* caja = monto ? d.TXTMontoCert : d.TXTTiempo;
        QCOMPARE(caja->text(), mostrado);
        QCoreApplication::processEvents(); // the dialog opens in the certified amount
        // The first "Aceptar", with the box as it was stored, uses up the notice and leaves the
        // dialog open; the second one follows the correction.
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        QCOMPARE(guion.Pendientes(), 0);
        Escribir(caja, monto ? u"400"_s : u"5"_s);
        PasarA(d.TXTTiempo);
        Clic(d.BotonAceptar());
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{400.0, 5.0, 750.0, 12.0}));
    QCOMPARE(rechazoDeLaPresentacion(), QString());
}

void TstFRMObrasEjecucion::ampliacionGuardadaQueNoEsNumero_data()
{
    // Each row spoils the figure that its extension has by type: 51 is an "M", with an amount, and
    // 52 a "P", with a term.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("monto abc") << 51 << u"MONTOAMPL"_s << QVariant(u"abc"_s) << u"abc"_s;
    QTest::newRow("monto 1e20") << 51 << u"MONTOAMPL"_s << QVariant(1e20) << u"100000000000000000000"_s;
    QTest::newRow("plazo abc") << 52 << u"PLAZOAMPL"_s << QVariant(u"abc"_s) << u"abc"_s;
    QTest::newRow("plazo 1e20") << 52 << u"PLAZOAMPL"_s << QVariant(1e20) << u"100000000000000000000"_s;
}

// An extension's amount or term stored as no figure, which the presentation refuses: "Modificar" opens its
// dialog showing it as stored, refused, naming it, until a figure is typed over it; the presentation then
// takes it.
void TstFRMObrasEjecucion::ampliacionGuardadaQueNoEsNumero()
{
    QFETCH(int, id);
    QFETCH(QString, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // Sets the base month as well, which obraConAmpliaciones leaves null, together with the figure
    // that the row spoils.
    base.conexion().Ejecutar(
        u"UPDATE AMPLIACION SET %1 = ?, FECHAMONTO = '06/2024' WHERE IDAMPL = ?"_s.arg(columna),
        {guardado, id});
    base.Confirmar();
    QVERIFY(rechazoDeLaPresentacion().contains(u"«%1»"_s.arg(mostrado)));
    const bool monto = columna == u"MONTOAMPL"_s;
    DialogosGuion guion;
    guion.Mensaje(aviso(CifraGuardada::Mensaje(
        guardado, {monto ? u"el monto"_s : u"el plazo"_s, u"la ampliación del 01/06/2024"_s},
        monto ? RangosColumnas::kMontoAmpliacion.rango : RangosColumnas::kPlazoAmpliacion.rango)));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QVERIFY(v.DGRDAmpliaciones->IrA(u"IDAMPL"_s, id));
        Clic(v.CMDModificarAmpl);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaAmpl>([&](FRMNuevaAmpl& d) {
        QCOMPARE(d.TXTDatoAmpl->text(), mostrado);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        QCOMPARE(guion.Pendientes(), 0);
        // 60 lies within the ranges of both amounts and terms, so one value serves all the rows.
        Escribir(d.TXTDatoAmpl, u"60"_s);
        Clic(d.BotonAceptar());
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Compared as a real, so the correction must replace the stored text by a number and not by
    // the text "60".
    QCOMPARE(base.conexion().Valor(u"SELECT %1 FROM AMPLIACION WHERE IDAMPL = ?"_s.arg(columna), {id}),
             QVariant(60.0));
    QCOMPARE(rechazoDeLaPresentacion(), QString());
}

// A certified amount and an extension's amount both stored as no figure: the extension's dialog corrects
// the extension with the certification as it stands, and the certification's dialog then works out the
// remainder from the extension corrected.
void TstFRMObrasEjecucion::certificadoYAmpliacionQueNoSonNumero()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, u"abc"_s},
                                       {u"PLAZOCERTIFICADO"_s, 5.0},
                                       {u"MONTORESTANTE"_s, 750.0},
                                       {u"TIEMPORESTANTE"_s, 12.0}});
    base.conexion().Ejecutar(
        u"UPDATE AMPLIACION SET MONTOAMPL = 'abc', FECHAMONTO = '06/2024' WHERE IDAMPL = 51"_s);
    base.Confirmar();
    DialogosGuion guion;
    VentanasGuion ventanas;
    // The order matters: the extension is corrected first, while the certified amount is still no
    // number, and the certification afterwards. The other way round, its remainder would meet an
    // extension that cannot be added.
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QVERIFY(v.DGRDAmpliaciones->IrA(u"IDAMPL"_s, 51));
        Clic(v.CMDModificarAmpl);
        // Correcting the extension neither needs nor changes the certified amount, which is still
        // shown as stored.
        QCOMPARE(v.TXTMontoCert->text(), u"abc"_s);
        Clic(v.CMDModificarCert);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaAmpl>([&](FRMNuevaAmpl& d) {
        Escribir(d.TXTDatoAmpl, u"60"_s);
        Clic(d.BotonAceptar());
        QVERIFY(!d.isVisible());
    });
    ventanas.Esperar<FRMNuevaCertificacion>([&](FRMNuevaCertificacion& d) {
        QCOMPARE(d.TXTMontoCert->text(), u"abc"_s);
        Escribir(d.TXTMontoCert, u"400"_s);
        PasarA(d.TXTTiempo);
        Clic(d.BotonAceptar());
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(base.conexion().Valor(u"SELECT MONTOAMPL FROM AMPLIACION WHERE IDAMPL = 51"_s), QVariant(60.0));
    // The corrected extension counts: 1000 + 100 + 60 - 400 = 760. The terms did not change, so 17
    // - 5 = 12 months remain.
    QCOMPARE(certificacion(base, kObra), (QVariantList{400.0, 5.0, 760.0, 12.0}));
}

// The time that remains has a range of its own: one stored past it is refused by the presentation, and
// the certification's "Aceptar" works it out anew; an extension that would take it past is refused, the
// extension and the certification left as they were.
void TstFRMObrasEjecucion::tiempoRestanteFueraDeRango()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, 400.0},
                                       {u"PLAZOCERTIFICADO"_s, 5.0},
                                       {u"MONTORESTANTE"_s, 750.0},
                                       {u"TIEMPORESTANTE"_s, 1e20}});
    base.Confirmar();
    // Both the name of the figure and its value must appear, so that a refusal for another reason
    // does not pass for this one.
    QVERIFY(rechazoDeLaPresentacion().contains(u"tiempo restante"_s));
    QVERIFY(rechazoDeLaPresentacion().contains(u"«100000000000000000000»"_s));
    DialogosGuion guion;
    // The time that would remain is 12 + 9.999.999.999.995 = 10.000.000.000.007, just past the
    // upper limit of the range. The message writes it without thousands, unlike the limits.
    guion.Mensaje(aviso(u"No se pudo guardar la ampliación.\nEl tiempo restante de la obra DEFENSA COSTERA "
                        u"sería 10000000000007, y el tiempo restante va de -9.999.999.999.999,99 a "
                        u"9.999.999.999.999,99. Corríjalo antes de continuar."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        QCOMPARE(v.TXTPlazoRestante->text(), u"100000000000000000000"_s);
        // The dialog is accepted with nothing typed. As the stored time is out of range, it is
        // worked out again here, whereas a good remainder is kept as stored.
        Clic(v.CMDModificarCert);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        Clic(v.CMDNuevaAmpl);
        QCOMPARE(v.TXTPlazoRestante->text(), u"12"_s);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    });
    ventanas.Esperar<FRMNuevaCertificacion>([](FRMNuevaCertificacion& d) {
        QCoreApplication::processEvents(); // the dialog opens in the certified amount
        Clic(d.BotonAceptar());
    });
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        Escribir(d.TXTFecha, u"01/05/2025"_s);
        // The extension is one of term, the kind on which the dialog starts. The typed figure is
        // within the range itself; only the resulting remainder is not.
        Escribir(d.TXTDatoAmpl, u"9999999999995"_s);
        Clic(d.BotonAceptar());
        QVERIFY(d.isVisible());
        Clic(d.BotonCancelar());
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{400.0, 5.0, 750.0, 12.0}));
    QCOMPARE(base.conexion().Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {kObra}).toInt(), 3);
    QCOMPARE(rechazoDeLaPresentacion(), QString());
}

// An extension that takes the remaining amount past what an amount can hold is refused saying why: the
// extension and the certification stay as they were.
void TstFRMObrasEjecucion::restanteFueraDeRango()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    // The contract is set so that with the extensions, 100 and 50, the remainder is
    // 9.999.999.999.150, still under the limit. 1000 more makes 10.000.000.000.150, past it.
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 9999999999000 WHERE ID = ?"_s,
                             {kObra});
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, 0.0},
                                       {u"PLAZOCERTIFICADO"_s, 0.0},
                                       {u"MONTORESTANTE"_s, 9999999999150.0},
                                       {u"TIEMPORESTANTE"_s, 17.0}});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(aviso(
        u"No se pudo guardar la ampliación.\nEl monto restante de la obra DEFENSA COSTERA sería "
        u"10.000.000.000.150,00, y el monto restante va de -9.999.999.999.999,99 a 9.999.999.999.999,99. "
        u"Corríjalo antes de continuar."_s));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, kObra));
        // Taken before the attempt and compared after it, so the check does not depend on how the
        // box writes such a large amount.
        const QString restante = v.TXTMontoRestante->text();
        QTest::mouseClick(v.CMDNuevaAmpl, Qt::LeftButton);
        QCOMPARE(v.TXTMontoRestante->text(), restante);
        QCOMPARE(v.DGRDAmpliaciones->CantidadFilas(), 3);
        QTest::mouseClick(v.BotonGuardar(), Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    // The amount typed is small and valid; it is refused for the total it leads to, so the dialog
    // can only find out by working out the remainder.
    ventanas.Esperar<FRMNuevaAmpl>([](FRMNuevaAmpl& d) {
        d.OPMonto->click();
        d.TXTFecha->setText(u"01/05/2025"_s);
        d.TXTDatoAmpl->setText(u"1000"_s);
        d.TXTFechaBase->setText(u"05/2025"_s);
        QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
        QVERIFY(d.isVisible()); // with the amount, to mend or to cancel
        QTest::mouseClick(d.BotonCancelar(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, kObra), (QVariantList{0.0, 0.0, 9999999999150.0, 17.0}));
    QCOMPARE(base.conexion().Valor(u"SELECT COUNT(*) FROM AMPLIACION WHERE OBRA = ?"_s, {kObra}).toInt(), 3);
}

// A new contract is written with the remainder it gives, or not at all: a remainder out of range is
// refused in the editor, which stays open, and "Cancelar" then leaves the database as it was.
void TstFRMObrasEjecucion::obraModificadaConSuRestante_data()
{
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("rechazo");       // empty: accepted
    QTest::addColumn<QVariantList>("esperada"); // the certification row after

    // The work in execution: certified 2.850.000,25 of 6 months; an extension of 5.000.000 is added.
    QTest::newRow("restante admitido")
        << u"9700000"_s << QString() << QVariantList{2850000.25, 6.0, 11849999.75, 12.0};
    // Here 9.999.999.999.999 is a valid contract by itself, but the extension and the certified
    // amount take the remainder to 10.000.002.149.998,75. The expected row is the one stored at
    // the start.
    QTest::newRow("restante fuera de rango")
        << u"9999999999999"_s
        << u"El monto restante de la obra ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN sería "
           u"10.000.002.149.998,75, y el monto restante va de -9.999.999.999.999,99 a 9.999.999.999.999,99. "
           u"Corríjalo antes de continuar."_s
        << QVariantList{2850000.25, 6.0, 6749999.75, 12.0};
}

void TstFRMObrasEjecucion::obraModificadaConSuRestante()
{
    QFETCH(QString, monto);
    QFETCH(QString, rechazo);
    QFETCH(QVariantList, esperada);
    const QString obra = kObraEnEjecucionJuridica;
    BaseDePrueba base;
    base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 60},
                                    {u"OBRA"_s, obra},
                                    {u"TIPOAMPL"_s, u"M"_s},
                                    {u"FECHAAMPL"_s, QDate(2024, 6, 1)},
                                    {u"MONTOAMPL"_s, 5000000.0},
                                    {u"FECHAMONTO"_s, u"06/2024"_s}});
    base.Confirmar();
    const QStringList antes = FilasDeLaBase();
    DialogosGuion guion;
    if (!rechazo.isEmpty())
        guion.Mensaje(aviso(rechazo));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        QVERIFY(irAObra(v, obra));
        const QString restante = v.TXTMontoRestante->text();
        QTest::mouseClick(v.CMDModificarObra, Qt::LeftButton);
        // The box must change exactly when the contract was accepted, so the comparison is set
        // against whether a refusal is expected.
        QCOMPARE(v.TXTMontoRestante->text() == restante, !rechazo.isEmpty());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    ventanas.Esperar<FRMNuevaObra>([&](FRMNuevaObra& e) {
        Escribir(e.TXTMonto, monto);
        QTest::mouseClick(e.BotonAceptar(), Qt::LeftButton);
        if (rechazo.isEmpty())
            return;
        QVERIFY(e.isVisible());
        QTest::mouseClick(e.BotonCancelar(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(certificacion(base, obra), esperada);
    // After a refusal the whole database is compared, so a contract stored without its remainder
    // would show; after an acceptance the new contract itself is read back.
    if (!rechazo.isEmpty())
        QCOMPARE(FilasDeLaBase(), antes);
    else
        QCOMPARE(base.conexion()
                     .Valor(u"SELECT MONTOCONTRACTUALORIGN FROM OBRA WHERE ID = ?"_s, {obra})
                     .toDouble(),
                 9700000.0);
}

void TstFRMObrasEjecucion::aceptarSinEditarPoneAlDiaElRestante_data()
{
    QTest::addColumn<QString>("ventana"); // the window that opens the works editor
    QTest::addColumn<bool>("atrasado");   // an extension stored, the remainder left as it was
    // Four windows by two states give eight rows, all with the same expectation: the result must
    // not depend on where the editor was opened.
    for (const QString& ventana :
         {u"Obras en Ejecución"_s, u"Obras"_s, u"Obras de Producción"_s, u"Obras Cap. Técnica"_s}) {
        QTest::addRow("%s, restante atrasado", qPrintable(ventana)) << ventana << true;
        QTest::addRow("%s, restante al día", qPrintable(ventana)) << ventana << false;
    }
}

// The fixture's work in execution: contract 9.600.000 for 18 months, 2.850.000,25 certified in 6 months,
// 6.749.999,75 and 12 remaining. An extension "A" of 1.000.000 and 6 months stored without the remainder
// worked out again, as earlier versions and imported files leave it: the works editor accepted with nothing
// edited, then "Guardar", brings the remainder to 7.749.999,75 and 18 whichever window opened it, and
// changes no other cell. A remainder that already agrees leaves every cell as it was. (The technical
// capacity lists finished works: there the work has an end date, its certification kept.)
void TstFRMObrasEjecucion::aceptarSinEditarPoneAlDiaElRestante()
{
    QFETCH(QString, ventana);
    QFETCH(bool, atrasado);
    const QString obra = kObraEnEjecucionJuridica;
    BaseDePrueba base;
    if (atrasado)
        base.Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 60},
                                        {u"OBRA"_s, obra},
                                        {u"TIPOAMPL"_s, u"A"_s},
                                        {u"FECHAAMPL"_s, QDate(2024, 6, 1)},
                                        {u"MONTOAMPL"_s, 1000000.0},
                                        {u"PLAZOAMPL"_s, 6.0},
                                        {u"FECHAMONTO"_s, u"06/2024"_s}});
    // That window lists finished works only. The end date is set and committed before the snapshot
    // below, so it does not count as a change.
    if (ventana == u"Obras Cap. Técnica"_s)
        base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = ? WHERE ID = ?"_s,
                                 {QDate(2024, 12, 31), obra});
    base.Confirmar();
    // The snapshot names a cell by table, row and column, so the row's number is needed to write
    // the expected changes.
    const QVariant fila = base.conexion().Valor(u"SELECT rowid FROM OBRAEJECUCION WHERE OBRA = ?"_s, {obra});
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    VentanasGuion ventanas;
    // Steps shared by three of the windows, whose grids, key columns and buttons differ. The
    // works-in-execution window has its own script because it also checks the boxes before saving.
    const auto modificar = [&](VentanaDatos& v, GrillaConsulta* grilla, const QString& columna,
                               QPushButton* boton) {
        QVERIFY(grilla->IrA(columna, obra));
        Clic(boton);
        Clic(v.BotonGuardar());
        Clic(v.BotonSalir());
    };
    if (ventana == u"Obras en Ejecución"_s)
        ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
            QVERIFY(irAObra(v, obra));
            Clic(v.CMDModificarObra);
            // 9.600.000 + 1.000.000 - 2.850.000,25 = 7.749.999,75, and 18 + 6 - 6 = 18 months.
            // Without the extension the figures must stay at 6.749.999,75 and 12.
            QCOMPARE(v.TXTMontoRestante->text(), atrasado ? u"7.749.999,75"_s : u"6.749.999,75"_s);
            QCOMPARE(v.TXTPlazoRestante->text(), atrasado ? u"18"_s : u"12"_s);
            Clic(v.BotonGuardar());
            Clic(v.BotonSalir());
        });
    else if (ventana == u"Obras"_s)
        ventanas.Esperar<FRMObrasEmp>(
            [&](FRMObrasEmp& v) { modificar(v, v.Grilla(), u"ID"_s, v.BotonModificar()); });
    else if (ventana == u"Obras de Producción"_s)
        ventanas.Esperar<FRMObrasProduccion>(
            [&](FRMObrasProduccion& v) { modificar(v, v.DGRDObras, u"ID"_s, v.CMDModificarObra); });
    else
        ventanas.Esperar<FRMObrasTecnica>([&](FRMObrasTecnica& v) {
            // This window has a page for each speciality, so the page of speciality 1 is brought
            // to the front before its grid and button are used.
            for (int i = 0; i < v.Paginas().size(); ++i)
                if (v.Paginas()[i].especialidad == 1)
                    v.ObrasEspec->setCurrentIndex(i);
            const FRMObrasTecnica::Pagina& p = v.Paginas()[v.ObrasEspec->currentIndex()];
            modificar(v, p.DGRDObrasTodas, u"IDOBRA"_s, p.CMDModificarObra);
        });
    // The editor is accepted as it opens: an update that needed an edited box to start would leave
    // the remainder behind.
    ventanas.Esperar<FRMNuevaObra>([](FRMNuevaObra& e) { Clic(e.BotonAceptar()); });
    if (ventana == u"Obras en Ejecución"_s)
        FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, QString(), QString(), 0, 1);
    else if (ventana == u"Obras"_s)
        FRMObrasEmp().MostrarFormulario(u"1"_s);
    else if (ventana == u"Obras de Producción"_s)
        FRMObrasProduccion().MostrarFormulario(u"1"_s, QString(), 1);
    else
        FRMObrasTecnica().MostrarFormulario(u"1"_s, QString(), 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(RestantesCertificados(obra), atrasado ? u"7749999.75 18"_s : u"6749999.75 12"_s);
    // The first arg fills %1 with the row's number. The later calls give three texts at once,
    // which fill the remaining places: column, old value and new value.
    const QString celda = u"OBRAEJECUCION %1 %2: real %3 → real %4"_s.arg(fila.toString());
    QStringList cambios;
    if (atrasado)
        cambios = {celda.arg(u"MONTORESTANTE"_s, u"6749999.75"_s, u"7749999.75"_s),
                   celda.arg(u"TIEMPORESTANTE"_s, u"12"_s, u"18"_s)};
    // The whole database is compared, so the update may touch these two cells and no other; with
    // the remainder up to date the list must be empty.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), cambios);
}

// The number is the sum rounded to a whole, halves to even, plus r times a power of ten, rounded,
// plus 1. The power has one zero fewer than the sum has digits: 1234568 has seven, so r = 0,5 adds
// 500000 + 1. Without works the sum counts as 0 and the power as 1.
void TstFRMObrasEjecucion::numeroDeControl_data()
{
    QTest::addColumn<QString>("suma"); // empty: no works
    QTest::addColumn<double>("r");
    QTest::addColumn<qint64>("numero");
    QTest::newRow("sin obras, r = 0") << QString() << 0.0 << qint64(1);
    QTest::newRow("sin obras, r casi 1") << QString() << 0.99 << qint64(2);
    QTest::newRow("1.234.567,50 sube al par, r = 0") << u"1234567,5"_s << 0.0 << qint64(1234569);
    QTest::newRow("1.234.567,50, r = 0,5") << u"1234567,5"_s << 0.5 << qint64(1234568 + 500001);
    QTest::newRow("1.234.567,50, r casi 1") << u"1234567,5"_s << 0.9999999 << qint64(1234568 + 1000001);
    QTest::newRow("2,5 baja al par") << u"2,5"_s << 0.25 << qint64(2 + 1);
    // 2,505 is past the half, so it goes up to 3; rounding to cents or to 2,5 first would give 2.
    QTest::newRow("medio centavo de más: sube") << u"2,505"_s << 0.25 << qint64(3 + 1);
}

void TstFRMObrasEjecucion::numeroDeControl()
{
    QFETCH(QString, suma);
    QFETCH(double, r);
    QFETCH(qint64, numero);
    // An empty sum is passed as no value and not as a zero, as the function takes an optional.
    QCOMPARE(ReglasDeclaracion::NumeroControl(suma.isEmpty() ? std::nullopt : Decimal::Leer(suma), r),
             numero);
}

// Records 1 to 5 the header (markers plain), the first block from record 6, each block right after
// the previous one, only blocks with rows.
void TstFRMObrasEjecucion::mapaDelArchivo()
{
    BaseDePrueba base;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    const auto archivo = ArchivoDeclaracionObras::Definicion(kJuridica, u"*CODIGO*"_s, kCodigoQernJuridica,
                                                             kRazonSocialJuridica);
    QVERIFY(GeneradorArchivo::Generar(base.conexion(), archivo, ruta));

    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    const LectorRegistros registros(datos);
    QVERIFY(registros.EsInicio(1));
    QCOMPARE(registros.Bytes(1), QByteArrayView("<START>"));
    QCOMPARE(registros.Texto(2), u"*CODIGO*"_s);
    // The bytes are compared apart from the decoded text: reading back the right code does not
    // show by itself that it was stored scrambled.
    QVERIFY(registros.Bytes(2) != QByteArrayView("*CODIGO*")); // scrambled
    QCOMPARE(registros.Texto(3), kCodigoQernJuridica);
    QCOMPARE(registros.Texto(4), kRazonSocialJuridica);
    QCOMPARE(registros.Bytes(5), QByteArrayView("<FIN>"));
    // The header takes records 1 to 5, so the first block opens at 6 and carries its name in the
    // next record.
    QVERIFY(registros.EsInicio(6));
    QCOMPARE(registros.Texto(7), u"OBRA"_s);

    const ContenidoContenedor c = LeerContenedor(datos, 5);
    QCOMPARE(bloques(c), (QStringList{u"OBRA"_s, u"AMPLIACION"_s, u"FACTURASOBRA"_s, u"CERTIFICACIONOBRA"_s,
                                      u"ESPECOBRA"_s, u"OBRAEJECUCION"_s, u"OBRAUTE"_s}));
    // A gap or an overlap between blocks would break this sum, even if the names came out in the
    // right order.
    for (qsizetype i = 1; i < c.Bloques.size(); ++i)
        QCOMPARE(c.Bloques[i].Registro, c.Bloques[i - 1].RegistroFin + 1);
    const BloqueLeido* ejecucion = c.Bloque(u"OBRAEJECUCION"_s);
    QCOMPARE(ejecucion->Filas.size(), 1);
    const QStringList campos = ejecucion->Filas[0].Campos;
    QCOMPARE(campos.first(), kObraEnEjecucionJuridica);
    QCOMPARE(campos.size(), 7); // the table's six columns and the registry code
    QCOMPARE(campos.last(), kCodigoQernJuridica);
}

// The certification rows of the works in execution decide whether the file is written.
void TstFRMObrasEjecucion::obrasSinCertificacion_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<bool>("pregunta");
    QTest::addColumn<bool>("aceptar");
    QTest::addColumn<bool>("escrito");
    const QString sinFilas = u"DELETE FROM OBRAEJECUCION"_s;
    const QString sinIniciar = u"UPDATE OBRA SET FECHAINICIO = NULL"_s;
    // A started work without a certification row stops the file with the error. With no work
    // started and no rows, the user is asked instead and may go on.
    QTest::newRow("obra iniciada sin certificación") << QStringList{sinFilas} << false << false << false;
    QTest::newRow("sin obras iniciadas: Aceptar")
        << QStringList{sinFilas, sinIniciar} << true << true << true;
    QTest::newRow("sin obras iniciadas: Cancelar")
        << QStringList{sinFilas, sinIniciar} << true << false << false;
    // The fixture's work keeps its certification here, and the added one has none. That is refused
    // as well, although the added work has not started: the question is only for the case with no
    // rows at all.
    QTest::newRow("otra obra sin iniciar y sin fila")
        << QStringList{u"INSERT INTO OBRA (ID, DESIGNACION) VALUES ('1_000003201022024', 'NUEVA')"_s,
                       u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('1_000003201022024', 1)"_s}
        << false << false << false;
    // The same added work, but with an empty designation: it is not missed and the file is written
    // without a question.
    QTest::newRow("obra sin designación no cuenta")
        << QStringList{u"INSERT INTO OBRA (ID, DESIGNACION) VALUES ('1_000003201022024', '')"_s,
                       u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('1_000003201022024', 1)"_s}
        << false << false << true;
}

void TstFRMObrasEjecucion::obrasSinCertificacion()
{
    QFETCH(QStringList, sql);
    QFETCH(bool, pregunta);
    QFETCH(bool, aceptar);
    QFETCH(bool, escrito);
    BaseDePrueba base;
    for (const QString& s : sql)
        base.conexion().Ejecutar(s);
    base.Confirmar();
    DialogosGuion guion;
    // Each row leads to one of three courses: the question with the answer of the row, the error
    // when the file is refused, or no message when it is written.
    if (pregunta)
        guion.Mensaje(kSinObrasEnEjecucion,
                      aceptar ? Dialogos::Respuesta::Aceptar : Dialogos::Respuesta::Cancelar);
    else if (!escrito)
        guion.Mensaje({kFaltaCertificacion, u"Error!"_s, Dialogos::Icono::Critico});
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"f.txt"_s);
    // This source file serves as the older file: its content is known and differs from what the
    // generator writes, so the comparison below can tell which of the two is there.
    QFile::copy(QFINDTESTDATA("tst_frmobrasejecucion.cpp"), ruta); // an older file of the same name
    const auto archivo =
        ArchivoDeclaracionObras::Definicion(kJuridica, u"*C*"_s, kCodigoQernJuridica, kRazonSocialJuridica);
    QCOMPARE(GeneradorArchivo::Generar(base.conexion(), archivo, ruta), escrito);
    // A refused file leaves the older one whole, never a part of its own.
    QFile leido(ruta);
    QVERIFY(leido.open(QIODevice::ReadOnly));
    QFile original(QFINDTESTDATA("tst_frmobrasejecucion.cpp"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The two contents must be equal exactly when the file was refused.
    QCOMPARE(leido.readAll() == original.readAll(), !escrito);
    // The user agreed to go on without works in execution, and blocks without rows are left out,
    // so the block of certifications must not appear.
    if (escrito && pregunta)
        QVERIFY(!bloques(leer(ruta)).contains(u"OBRAEJECUCION"_s));
    QCOMPARE(guion.Pendientes(), 0);
}

// Where the file goes: the first ready drive, A before B, else the presentations folder when the user
// agrees.
void TstFRMObrasEjecucion::destino_data()
{
    QTest::addColumn<QString>("a"); // "lista", "llena", "sin disco", "" (no drive)
    QTest::addColumn<QString>("b");
    QTest::addColumn<QList<Dialogos::Mensaje>>("mensajes");
    QTest::addColumn<bool>("aceptar");
    QTest::addColumn<QString>("destino"); // "A", "B", "carpeta" or ""
    const QString nombre = u"30712345671_15062025_IF.txt"_s;
    QTest::newRow("A lista") << u"lista"_s << u"lista"_s << QList<Dialogos::Mensaje>{} << true << u"A"_s;
    // A full disk in A ends the search with a notice, although B is ready. Only a drive without a
    // disk, as in the next row, lets the search go on to B.
    QTest::newRow("A llena, B lista")
        << u"llena"_s << u"lista"_s << QList{aviso(u"No hay espacio disponible en la unidad A:"_s)} << true
        << QString();
    QTest::newRow("sin disco en A, B lista")
        << u"sin disco"_s << u"lista"_s << QList<Dialogos::Mensaje>{} << true << u"B"_s;
    QTest::newRow("B llena") << QString() << u"llena"_s
                             << QList{aviso(u"No hay espacio disponible en la unidad B:"_s)} << true
                             << QString();
    QTest::newRow("B sin disco: al disco rígido")
        << u"sin disco"_s << u"sin disco"_s << QList{preguntaDisco(u"A: o B:"_s)} << true << u"carpeta"_s;
    // With no drive at all the question names just "A:". The refusal leaves no destination, and
    // that counts as no file to write.
    QTest::newRow("sin B: cancelar") << QString() << QString() << QList{preguntaDisco(u"A:"_s)} << false
                                     << QString();
}

void TstFRMObrasEjecucion::destino()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QList<Dialogos::Mensaje>, mensajes);
    QFETCH(bool, aceptar);
    QFETCH(QString, destino);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    // An empty text leaves the letter out of the map, so that drive does not exist; "llena" gives
    // a disk with no free space, and "sin disco" a drive that is not ready.
    for (const auto& [letra, estado] : {std::pair{QChar(u'A'), a}, std::pair{QChar(u'B'), b}}) {
        if (estado.isEmpty())
            continue;
        auto e = UnidadesFalsas::Lista(dir.filePath(letra), estado == u"llena"_s ? 0 : 1 << 20);
        e.lista = estado != u"sin disco"_s;
        falsas.estados.insert(letra, e);
    }
    const QString nombre = u"30712345671_15062025_IF.txt"_s;
    DialogosGuion guion;
    guion.Mensaje(kPedidoDiskette);
    // A notice with a single button can only be accepted, so the answer of the row applies to the
    // questions.
    for (const auto& m : mensajes)
        guion.Mensaje(m, m.botones == Dialogos::Botones::Aceptar || aceptar ? Dialogos::Respuesta::Aceptar
                                                                            : Dialogos::Respuesta::Cancelar);
    // After the user agrees to the hard disk, the chosen name and folder are announced in a
    // further notice.
    if (destino == u"carpeta"_s)
        guion.Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
            nombre, QDir::toNativeSeparators(Rutas::CarpetaPresentaciones()))));
    const auto elegido = DeclaracionObras::ElegirDestino(nombre);
    QCOMPARE(elegido.has_value(), !destino.isEmpty());
    if (destino == u"carpeta"_s) {
        // A null letter is what tells the folder from a drive; the caller needs it to know where
        // the path comes from.
        QVERIFY(elegido->unidad.isNull());
        QCOMPARE(elegido->carpeta, Rutas::CarpetaPresentaciones());
    } else if (!destino.isEmpty()) {
        QCOMPARE(QString(elegido->unidad), destino);
    }
    QCOMPARE(guion.Pendientes(), 0);
}

// The statement for a tender from its window: saved first, then the date, the tender, the file on the
// diskette and Form 9 printed with the code.
void TstFRMObrasEjecucion::declaracionParaLicitacion()
{
    BaseDePrueba base;
    obraConAmpliaciones(base);
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObra},
                                       {u"ID"_s, 1},
                                       {u"MONTOCERTIFICADO"_s, 100.0},
                                       {u"PLAZOCERTIFICADO"_s, 1.0},
                                       {u"MONTORESTANTE"_s, 1050.0},
                                       {u"TIEMPORESTANTE"_s, 16.0}});
    base.Confirmar();
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    falsas.estados.insert(u'A', UnidadesFalsas::Lista(dir.filePath(u"A"_s)));
    // The drive's root must exist, as the file is really written there.
    QDir().mkpath(dir.filePath(u"A"_s));
    const QString pdf = dir.filePath(u"form9.pdf"_s);
    // The code: the technical works' 18.500.000 (8 digits) plus round(0,5 * 10^7) + 1.
    const QString codigo =
        u"*"_s + kCuitJuridica + u"16062025"_s + QString::number(18500000 + 5000001) + u"*"_s;

    DialogosGuion guion;
    // The script is in strict order: the deletion first, then what the presses of the print button
    // bring. The dates typed are an impossible one, yesterday, and twice tomorrow: the first of
    // these ends without a tender, the second goes through to the diskette and the printer.
    guion
        .Mensaje({u"¿Está seguro de la eliminación de la ampliación seleccionada?"_s, u"Confirmación!"_s,
                  Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar,
                  Dialogos::Respuesta::Cancelar})
        .Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"31/02/2025"_s)
        .Mensaje(aviso(u"La fecha ingresada no es válida."_s))
        .Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"14/06/2025"_s)
        .Mensaje(
            aviso(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s))
        .Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"16/06/2025"_s)
        .Mensaje(aviso(u"Debe indicar la licitación para la cual se le solicita la declaración."_s))
        .Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"16/06/2025"_s)
        .Mensaje(kPedidoDiskette)
        .Impresora(true, pdf);
    int elecciones = 0;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([&](FRMObrasEjecucion& v) {
        // Replaces the choice of a tender, which gives none the first time and a tender the
        // second. The counter belongs to the test, so it can be read after the window has closed.
        v.EstablecerSelectorLicitacion([&]() -> std::optional<CLSLicitacion> {
            if (elecciones++ == 0)
                return std::nullopt;
            CLSLicitacion l;
            l.TipoLic = u"P"_s;
            l.AnioLic = kLicitacionAnio;
            l.NroLic = kLicitacionJuridicaNumero;
            l.NombreComitente = u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s;
            return l;
        });
        QVERIFY(irAObra(v, kObra));
        QTest::mouseClick(v.CMDEliminarAmpl, Qt::LeftButton); // unsaved: the file must carry it
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(v.CMDImprimir, Qt::LeftButton);
        // The progress frame must be hidden again after the last attempt, which wrote and printed
        // the statement.
        QVERIFY(!v.FRMProgreso->isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, kCodigoQernJuridica,
                                          1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // Dates that were refused did not reach the choice of a tender; only the two accepted ones
    // did.
    QCOMPARE(elecciones, 2);

    // The name carries the date of the statement, 16/06/2025, and not today's, 15/06/2025.
    const QString ruta = dir.filePath(u"A/"_s + kCuitJuridica + u"_16062025_IF.txt"_s);
    QVERIFY(QFile::exists(ruta));
    const ContenidoContenedor c = leer(ruta);
    // The first header is the start marker, so the three that follow are the code, the registry
    // code and the company's name.
    QCOMPARE(c.Encabezados.mid(1, 3), (QStringList{codigo, kCodigoQernJuridica, kRazonSocialJuridica}));
    int ampliaciones = 0;
    // The block holds the extensions of the company's works in general, so only the rows that name
    // this work are counted.
    for (const FilaLeida& f : c.Bloque(u"AMPLIACION"_s)->Filas)
        ampliaciones += f.Campos.contains(kObra) ? 1 : 0;
    QCOMPARE(ampliaciones, 2); // the deleted extension was saved before the file was written
    // The printout goes to this file, so a size above 0 shows that the form was printed.
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// A copy that fails leaves nothing under the file's name, not even the statement it was to replace, and
// nothing is printed.
void TstFRMObrasEjecucion::disketteLleno()
{
    BaseDePrueba base;
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    // With 100 bytes free the drive is not full and is chosen, but the statement does not fit: the
    // failure comes during the copy and has its own message, critical and different from the one
    // for a disk without any space.
    falsas.estados.insert(u'A', UnidadesFalsas::Lista(dir.path(), 100));
    const QString anterior = dir.filePath(kCuitJuridica + u"_15062025_IF.txt"_s);
    QFile f(anterior);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("declaración anterior");
    f.close();

    DialogosGuion guion;
    // Today's date is accepted. No printer is queued, because after the failed copy the printing
    // must not be reached.
    guion.Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"15/06/2025"_s)
        .Mensaje(kPedidoDiskette)
        .Mensaje({u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(),
                  Dialogos::Icono::Critico});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QTest::mouseClick(v.CMDImprimir, Qt::LeftButton);
        QVERIFY(!v.FRMProgreso->isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, QString(), 2, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(!QFile::exists(anterior));
    // Hidden files are listed too, so a partial or temporary copy left on the disk would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TstFRMObrasEjecucion::carpetaConElNombreDelArchivo_data()
{
    QTest::addColumn<bool>("enUnidad");
    QTest::newRow("en el diskette") << true;
    QTest::newRow("en el disco rígido") << false;
}

// A folder that holds the file's name, on the diskette or in the presentations folder, is told by its cause
// alone, as the roads that store a presentation tell it: nothing is written, nothing is printed.
void TstFRMObrasEjecucion::carpetaConElNombreDelArchivo()
{
    QFETCH(bool, enUnidad);
    BaseDePrueba base;
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    auto estado = UnidadesFalsas::Lista(dir.filePath(u"A"_s));
    // Without a disk in A, and with no B, the window offers the presentations folder, which is the
    // second case.
    estado.lista = enUnidad;
    falsas.estados.insert(u'A', estado);
    const QString nombre = kCuitJuridica + u"_15062025_IF.txt"_s;
    const QString carpeta = enUnidad ? dir.filePath(u"A"_s) : Rutas::CarpetaPresentaciones();
    const QString ruta = QDir(carpeta).filePath(nombre);
    // Creates a folder with exactly the name that the file would have, and one more inside it, so
    // it is not empty.
    QVERIFY(QDir().mkpath(ruta + u"/x"_s));

    DialogosGuion guion;
    guion.Ingreso(u"Fecha:"_s, u"Fecha de presentación de la declaración..."_s, u"15/06/2025"_s)
        .Mensaje(kPedidoDiskette);
    // The way to the hard disk has two more steps, the question and the notice with the folder,
    // before the obstacle is met.
    if (!enUnidad)
        guion.Mensaje(preguntaDisco(u"A:"_s), Dialogos::Respuesta::Aceptar)
            .Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
                nombre, QDir::toNativeSeparators(carpeta))));
    guion.Mensaje({u"No se puede guardar el archivo \"%1\" porque hay una carpeta con ese nombre. Quítela o "
                   u"cámbiele el nombre y vuelva a intentarlo."_s.arg(QDir::toNativeSeparators(ruta)),
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QTest::mouseClick(v.CMDImprimir, Qt::LeftButton);
        QVERIFY(!v.FRMProgreso->isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, QString(), 2, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The folder in the way must be left in place, neither removed nor renamed to make room for
    // the file.
    QVERIFY(QFileInfo(ruta).isDir());
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// The file's own checks come before the date is asked: a statement they stop asks nothing more and
// writes nothing.
void TstFRMObrasEjecucion::declaracionRechazadaAntesDeLaFecha_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<Dialogos::Mensaje>("mensaje");
    QTest::addColumn<Dialogos::Respuesta>("respuesta");
    const QString sinFilas = u"DELETE FROM OBRAEJECUCION"_s;
    // Both cases delete the certification rows. With the work still started there is an error to
    // acknowledge; without any work started there is a question, and here it is cancelled.
    QTest::newRow("obra iniciada sin certificación")
        << QStringList{sinFilas}
        << Dialogos::Mensaje{kFaltaCertificacion, u"Error!"_s, Dialogos::Icono::Critico}
        << Dialogos::Respuesta::Aceptar;
    QTest::newRow("sin obras en ejecución: Cancelar")
        << QStringList{sinFilas, u"UPDATE OBRA SET FECHAINICIO = NULL"_s} << kSinObrasEnEjecucion
        << Dialogos::Respuesta::Cancelar;
}

void TstFRMObrasEjecucion::declaracionRechazadaAntesDeLaFecha()
{
    QFETCH(QStringList, sql);
    QFETCH(Dialogos::Mensaje, mensaje);
    QFETCH(Dialogos::Respuesta, respuesta);
    BaseDePrueba base;
    for (const QString& s : sql)
        base.conexion().Ejecutar(s);
    base.Confirmar();
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    // The drive is ready and has space, so nothing but the checks can keep the file from being
    // written.
    falsas.estados.insert(u'A', UnidadesFalsas::Lista(dir.path()));

    DialogosGuion guion;
    // This is the only message queued: neither the date nor the diskette is expected, so asking
    // for them would not match the script.
    guion.Mensaje(mensaje, respuesta);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QTest::mouseClick(v.CMDImprimir, Qt::LeftButton);
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, QString(), 2, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TstFRMObrasEjecucion::montoContractualQueNoEsNumero_data()
{
    QTest::addColumn<bool>("tecnica"); // the finished work counts in the code; else only the file reads it
    QTest::addColumn<QVariant>("valor");
    // Two values for each route, a text and a number far out of range, as the two are refused with
    // different messages.
    QTest::newRow("obra de la capacidad técnica, texto") << true << QVariant(u"abc"_s);
    QTest::newRow("obra de la capacidad técnica, 1e300") << true << QVariant(1e300);
    QTest::newRow("obra del archivo, texto") << false << QVariant(u"abc"_s);
    QTest::newRow("obra del archivo, 1e300") << false << QVariant(1e300);
}

// A finished work's stored contract amount that is no number stops the statement with the message that
// names it: at the control code when the work counts in it, else while the file is written, whose copy
// then leaves nothing on the diskette. Nothing is printed and nothing in the database changes.
void TstFRMObrasEjecucion::montoContractualQueNoEsNumero()
{
    QFETCH(bool, tecnica);
    QFETCH(QVariant, valor);
    BaseDePrueba base;
    const QString obra = kObraTerminadaJuridica;
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = ? WHERE ID = ?"_s, {valor, obra});
    // Without its row among the technical works, the finished work no longer counts in the control
    // code, and its amount is read for the file alone.
    if (!tecnica)
        base.conexion().Ejecutar(u"DELETE FROM OBRATECNICA WHERE IDOBRA = ?"_s, {obra});
    base.Confirmar();
    // Taken after the bad value is committed, so the final comparison covers only what the window
    // does.
    const QStringList antes = FilasDeLaBase();
    QTemporaryDir dir;
    UnidadesFalsas falsas;
    falsas.estados.insert(u'A', UnidadesFalsas::Lista(dir.path()));

    // Refused before the date and the diskette are asked for, the work named as the works window names it.
    DialogosGuion guion;
    // The message is the same on both routes and comes with no date or diskette before it in the
    // script.
    guion.Mensaje(aviso(
        CifraGuardada::Mensaje(valor,
                               {u"el monto contractual"_s,
                                u"la obra PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s},
                               RangosColumnas::kMontoObra.rango)));
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasEjecucion>([](FRMObrasEjecucion& v) {
        QTest::mouseClick(v.CMDImprimir, Qt::LeftButton);
        QVERIFY(!v.FRMProgreso->isVisible());
        QTest::mouseClick(v.BotonSalir(), Qt::LeftButton);
    });
    FRMObrasEjecucion().MostrarFormulario(u"1"_s, kRazonSocialJuridica, kCuitJuridica, kCodigoQernJuridica,
                                          DeclaracionObras::kSola, 1);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // Neither possible destination may hold a file: not the ready drive, nor the presentations
    // folder.
    QCOMPARE(QDir(Rutas::CarpetaPresentaciones()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(FilasDeLaBase(), antes);
}

// The windows are widgets, so the program needs a full application object, unlike tests of plain
// rules.
QTEST_MAIN(TstFRMObrasEjecucion)
#include "tst_frmobrasejecucion.moc"

/*
 * Drives the corrections window from the outside, pressing its buttons while a scripted list of
 * dialogs answers for the user. A test prepares rows in its own database and commits them, scripts
 * the messages in the order the road shows them, and opens the window through a shared helper that
 * also checks that the window came up. Afterwards it checks that no scripted dialog is left over
 * and compares what was stored, the drive folder and the presentations folder with what the road
 * should leave. The random source is pinned around each test, so control codes can be worked out
 * by hand. Scripts, drives and commit hooks have to be in place before the button that uses them
 * is pressed.
 */
#include "balance/FRMEquiposEmp.h"
#include "capacities/FRMObrasTecnica.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/base/RangosColumnas.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/Preguntas.h"
#include "presentation/LectorContenedor.h"
#include "presentation/PresentacionSinHacer.h"
#include "presentation/RestosEntrega.h"
#include "printing/PresentacionHechaRepo.h"
#include "requests/FRMCorrecciones.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/AlConfirmar.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/FilasDeLaBase.h"
#include "support/Fixture.h"
#include "support/MuerteAlConfirmar.h"
#include "support/PermisosEstrictos.h"
#include "support/Referencias.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Icono = Dialogos::Icono;
using Botones = Dialogos::Botones;

namespace {

// Mostrar_Formulario takes the company as text, so the numeric id of the fixture is kept here in
// that form too. Some SQL below writes the same id as a literal 1.
const QString kJuridica = QString::number(Fixture::kJuridica);
// The legal person's update was presented on 15/04/2024; the corrections are typed for 10/06/2025.
const QString kFechaTipeada = u"10/06/2025"_s;
// The name is built from the CUIT digits, the stored presentation date as ddmmyyyy and the kind of
// procedure: 30712345671, 15/04/2024 and A. The date typed in the window, 10/06/2025, has no part
// in it until it is stored.
const QString kArchivo = u"30712345671_15042024_A_Reimp.txt"_s;

// The three pieces join into one string, so the space that ends each of the first two belongs to
// the expected text.
const QString kAvisoDiskette = u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                               u"En caso de tener más de una disketera, el sistema explorará la unidad A: "
                               u"y luego la unidad B:. En la primera unidad disponible se hará la copia."_s;

// Short form for messages that carry the application's title and leave the icon and buttons at
// their defaults. Messages with an empty title, an icon or other buttons are written out in full
// where they are scripted.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// A file that cannot be opened reads as empty, the same as an empty file. Callers therefore check
// the size first, or two absent files would compare as equal.
QByteArray contenido(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// The road up to the printer, the file going to the drive A:. The diskette notice, then the printer dialog
// cancelled.
DialogosGuion& hastaLaImpresora(DialogosGuion& guion)
{
    // The calls are chained in the order the dialogs are expected. The same script is returned by
    // reference, so a caller can go on adding to it.
    return guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion})
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
}

// Opens the window as the main window does, with the data windows given, and runs the action on it.
void abrir(const std::function<void(FRMCorrecciones&)>& accion, VentanasCorreccion ventanas = {},
           int empresa = Fixture::kJuridica)
{
    // The expected window is registered before it is opened, because the action runs while
    // Mostrar_Formulario is at work. The action has to close the window itself, through BTNSalir
    // or salirSinGuardar.
    VentanasGuion guion;
    guion.Esperar<FRMCorrecciones>(accion);
    // The window is a temporary that dies at the end of this statement. Whatever a test needs from
    // it, such as the control code, has to be copied out inside the action.
    FRMCorrecciones(std::move(ventanas))
        .Mostrar_Formulario(QString::number(empresa), Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica,
                            Fixture::kRazonSocialJuridica);
    // A failed QCOMPARE returns from this helper and not from the test that called it: the failure
    // is recorded and the caller goes on to its own checks.
    QCOMPARE(guion.Pendientes(), 0);
}

// Typing alone does not finish the entry: the focus has to leave the field for the date to be
// checked. The box is just a place to move to and is not ticked by it, which is why soloEquipos
// still gets a file with a single block.
void fecha(FRMCorrecciones& v, const QString& texto)
{
    Escribir(v.TXTFechaPres, texto);
    PasarA(v.CHKEstadoPatrimonial);
}

// Reads through a connection of its own, so the answer is what was committed and not a change
// still open in the window's transaction.
QVariant fechaPresentacion()
{
    Conexion otra;
    // Rows of kind L are certificates for bidding, which may sit beside the presentation row of
    // the same company; without the filter the date could come from one of them.
    return otra.Valor(u"SELECT FECHAPRES FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                      {Fixture::kJuridica});
}

// A: is a folder of the test; the file goes there.
class UnidadA
{
public:
    // The variable points drive A: at the temporary folder, so the object must exist before
    // "Presentación" is pressed and live until the file has been checked. The destructor body runs
    // before the members are destroyed, so the variable is gone before the folder is.
    UnidadA() { qputenv("VORANE_UNIDAD_A", dir_.path().toUtf8()); }
    ~UnidadA() { qunsetenv("VORANE_UNIDAD_A"); }
    // An empty name gives the folder itself, which is how the tests list everything on the
    // diskette; with no argument the result is the path of the expected file.
    QString Ruta(const QString& nombre = kArchivo) const { return dir_.filePath(nombre); }

private:
    // QTemporaryDir removes the folder and its contents when destroyed, so one test's file cannot
    // be found by the next.
    QTemporaryDir dir_;
};

// Drives without a diskette: A: absent, B: absent or present without a medium.
class SinDiskette : public Unidades
{
public:
    // Installs itself as the source of drive states and keeps the one it replaces for the
    // destructor to put back. Objects of this kind must therefore be destroyed in the reverse
    // order of their creation. conB_ is declared before anterior_ so that it has its value by the
    // time this object is handed over.
    explicit SinDiskette(bool conB) : conB_(conB), anterior_(EstablecerUnidades(this)) {}
    ~SinDiskette() override { EstablecerUnidades(anterior_); }
    Estado Consultar(QChar letra) const override
    {
        // A default Estado describes a drive that does not exist, which is the answer for A: and
        // for any letter other than B:.
        Estado e;
        // B: is reported as a removable drive but without a medium. The road then offers the hard
        // disk with a question that names both drives instead of A: alone.
        if (letra == u'B' && conB_) {
            e.existe = true;
            e.extraible = true;
        }
        return e;
    }

private:
    bool conB_;
    Unidades* anterior_;
};

// Drive A: as the folder raiz with a diskette that has `libre` bytes of room.
class UnidadCorta : public Unidades
{
public:
    // Follows the same install and restore scheme as SinDiskette. raiz_ and libre_ are declared
    // before anterior_, so both are set before the object is registered.
    UnidadCorta(const QString& raiz, qint64 libre)
        : raiz_(raiz), libre_(libre), anterior_(EstablecerUnidades(this))
    {
    }
    ~UnidadCorta() override { EstablecerUnidades(anterior_); }
    Estado Consultar(QChar letra) const override
    {
        // Drives other than A: do not exist here, so the road cannot turn to B: when the file does
        // not fit.
        if (letra != u'A')
            return {};
        // The fields are filled by position, so this list has to follow the order in which Estado
        // declares them: the root first, the flags next and the free bytes last.
        return {raiz_, true, true, true, libre_};
    }

private:
    QString raiz_;
    qint64 libre_;
    Unidades* anterior_;
};

// The ten-year rule's question about the technical work taken out of the selection.
Dialogos::Mensaje quitadaDeLaSeleccion()
{
    // The dialog text is compared as a whole, so the spaces before the line breaks and the
    // designation of the work are part of what is expected. Tests choose Sí or No when they add it
    // to their script.
    return {u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD TÉCNICA por haber \n"
            u"sido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la fecha de presentación.\n\n"
            u"- PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA\n\n"
            u"CONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
            Dialogos::TituloAplicacion(), Icono::Ninguno, Botones::SiNo};
}

// The finished technical work ended more than ten years before the date typed: the rule takes it out of
// the selection. Another chosen work, recent, keeps the technical-capacity total above zero.
void obraDeMasDeDiezAnios(BaseDePrueba& base)
{
    // Ten years before the typed 10/06/2025 is 10/06/2015: the end date 31/01/2010 falls before it
    // and is taken out, while 31/12/2024 in the next statement stays. Nothing is committed here,
    // so the caller has to call Confirmar before it opens the window.
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2010-01-31' WHERE ID = ?"_s,
                             {Fixture::kObraTerminadaJuridica});
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2024-12-31' WHERE ID = ?"_s,
                             {Fixture::kObraEnEjecucionJuridica});
    // With this row two works are chosen for the technical capacity. After the removal one is
    // left, the count that nombreQueNoSeTomaTrasGuardar expects.
    base.conexion().Ejecutar(u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES (?, 'T')"_s,
                             {Fixture::kObraEnEjecucionJuridica});
}

// Ticks the boxes, types the date and presses "Presentación"; the printer dialog is cancelled.
void presentar(FRMCorrecciones& v, const QList<QCheckBox*>& casillas)
{
    // The date goes first because the road refuses to start without one, and typing it also makes
    // "Salir" ask, which is what salirSinGuardar counts on.
    fecha(v, kFechaTipeada);
    // Boxes are ticked and none is cleared, so a second call on the same window adds to the
    // earlier choice.
    for (QCheckBox* c : casillas)
        c->setChecked(true);
    Pulsar(v.ABTNImprimir);
}

// Leaves the window after a date was typed: the question answered No.
void salirSinGuardar(FRMCorrecciones& v)
{
    // The question on leaving is answered by a script of its own that lasts for this call, so the
    // outer script does not list it and its count of pending dialogs stays exact. Call it only
    // after a date was typed: otherwise the window closes without asking and the script is left
    // with an unused answer.
    DialogosGuion salida;
    salida.Mensaje(Preguntas::GuardarAntesDeSalir(), Dialogos::Respuesta::No);
    Pulsar(v.BTNSalir);
}

} // namespace

// Qt Test runs each private slot as a test, and once per row where a slot of the same name ending
// in _data fills a table. init and cleanup run around each of those rows, so a change of the
// random source does not pass from one row to the next.
class TstFRMCorrecciones : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Returning half of the limit makes the random fraction 0,5 in each run. Two runs with the
        // same data and date then give the same control code, and the expected codes can be
        // written out.
        Reloj::FijarAleatorio([](int limite) { return limite / 2; });
    }
    // Runs after a failed test too, and also drops the other function that codigoControlSinObras
    // sets for itself.
    void cleanup() { Reloj::FijarAleatorio({}); }

    void rechazos_data();
    void rechazos();
    void salirPreguntaSoloTrasTipearLaFecha();
    void guardarSinFecha();
    void abreLasVentanasEnModoCorreccion();
    void trasElNoLaVentanaVeLoGuardado();
    void detenidoTrasLasReglas_data();
    void detenidoTrasLasReglas();
    void nombreQueNoSeTomaTrasGuardar();
    void archivoAvisadoQuedaTrasOtroRechazado_data();
    void archivoAvisadoQuedaTrasOtroRechazado();
    void muerteTrasGuardarCompletaElArchivo();
    void fechaCorregidaTrasElNo();
    void elProgramaAbreSusVentanasDeDatos();

    void presentacionSinFechaNiBloques();
    void bienesDeUso_data();
    void bienesDeUso();
    void codigoQern_data();
    void codigoQern();
    void codigoControlDeLasObras();
    void codigoControlSinObras();
    void obrasYTotales_data();
    void obrasYTotales();
    void destinoDiscoRigido_data();
    void destinoDiscoRigido();
    void archivoDetenidoNoQueda();
    void montoContractualQueNoEsNumero_data();
    void montoContractualQueNoEsNumero();
    void carpetaQueNoSePuedeCrear();
    void soloEstadoDeResultados();
    void soloEquipos();
    void imprimeTodo();
    void nombradoPorLaPresentacionHecha_data();
    void nombradoPorLaPresentacionHecha();
    void presentacionHechaSinFecha();
};

// The icon travels as an int and is cast back in the test, which also derives the expected title
// from it.
void TstFRMCorrecciones::rechazos_data()
{
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("icono");
    const QString sinEquipo = u"DELETE FROM EQUIPOEMP WHERE EMPRESA = 1"_s;
    // The row of kind L is kept on purpose: a company that has just a bidding certificate still
    // counts as one that made no presentation.
    const QString soloCertificado = u"DELETE FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s;
    const QString equipo = u"Primero debe cargar el equipo que posee la empresa."_s;
    QTest::newRow("sin equipo") << QStringList{sinEquipo} << equipo << int(Icono::Informacion);
    QTest::newRow("solo un certificado para licitar")
        << QStringList{soloCertificado}
        << u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s
        << int(Icono::Ninguno);
    // Both causes hold at once and a single message is expected, which pins the order of the two
    // checks.
    QTest::newRow("el equipo se mira primero")
        << QStringList{sinEquipo, soloCertificado} << equipo << int(Icono::Informacion);
}

void TstFRMCorrecciones::rechazos()
{
    QFETCH(QStringList, sql);
    QFETCH(QString, mensaje);
    QFETCH(int, icono);
    BaseDePrueba base;
    for (const QString& s : sql)
        base.conexion().Ejecutar(s);
    // The rows are committed before the window starts, so that they are visible outside this
    // connection.
    base.Confirmar();
    DialogosGuion guion;
    // The message with the information icon is expected with an empty title and the one without an
    // icon with the application's title.
    const QString titulo = icono == int(Icono::Informacion) ? QString() : Dialogos::TituloAplicacion();
    guion.Mensaje({mensaje, titulo, Icono(icono)});
    VentanasGuion ventanas; // never shown
    // Called directly and not through abrir, since abrir expects the window to appear and would
    // count its absence as a failure.
    FRMCorrecciones().Mostrar_Formulario(kJuridica, u"1520"_s, Fixture::kCuitJuridica, u"X"_s);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMCorrecciones::salirPreguntaSoloTrasTipearLaFecha()
{
    BaseDePrueba base;
    abrir([](FRMCorrecciones& v) {
        QCOMPARE(v.LBLNombreEmpresa->text(), Fixture::kRazonSocialJuridica);
        // The field starts with the format as its text, and this text does not count as a typed
        // date: leaving right away asks nothing.
        QCOMPARE(v.TXTFechaPres->text(), u"dd/mm/yyyy"_s);
        Pulsar(v.BTNSalir); // nothing typed: no question
    });
    QCOMPARE(fechaPresentacion(), QVariant(u"2024-04-15"_s));

    DialogosGuion guion;
    // Two dialogs are expected from the second opening: the refusal of the first date and the
    // question on leaving. The valid date and "Guardar" bring none.
    guion.Mensaje(aviso(u"La fecha de presentación ingresada no es válida. Formato válido: dd/mm/yyyy"_s))
        .Mensaje(Preguntas::GuardarAntesDeSalir(), Dialogos::Respuesta::Si);
    abrir([](FRMCorrecciones& v) {
        // Day and month need two digits each, so 1/2/2005 is refused and the focus returns to the
        // field, while 01/02/2005 is accepted.
        fecha(v, u"1/2/2005"_s);
        QVERIFY(v.TXTFechaPres->hasFocus());
        fecha(v, u"01/02/2005"_s);
        Pulsar(v.ABTNGuardar); // the flag stays set: "Salir" still asks
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // Typed day first, 01/02/2005 is the first of February. A stored 2005-01-02 would mean that
    // day and month were exchanged.
    QCOMPARE(fechaPresentacion(), QVariant(u"2005-02-01"_s));
}

void TstFRMCorrecciones::guardarSinFecha()
{
    BaseDePrueba base;
    DialogosGuion guion;
    // One message for "Guardar" and none for "Salir": a refused save without a date leaves nothing
    // to ask about.
    guion.Mensaje(aviso(u"Debe ingresar la fecha en la que va a realizar la presentación de los datos."_s));
    abrir([](FRMCorrecciones& v) {
        Pulsar(v.ABTNGuardar);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fechaPresentacion(), QVariant(u"2024-04-15"_s));
}

void TstFRMCorrecciones::abreLasVentanasEnModoCorreccion()
{
    BaseDePrueba base;
    // Each fake data window writes its name and arguments here, so one comparison checks which
    // button opens what, in which order and with which values.
    QStringList abiertas;
    const auto conModo = [&](const QString& nombre) {
        // The inner function outlives the call that makes it, so it keeps its own copy of the
        // name; the list is captured by reference because it is read at the end of the test.
        return [&abiertas, nombre](const QString& e, int modo) {
            // The two texts are replaced in one step and the number then takes the remaining
            // marker: "Balances", "1" and 2 give "Balances(1, 2)".
            abiertas << u"%1(%2, %3)"_s.arg(nombre, e).arg(modo);
        };
    };
    const auto conNombre = [&](const QString& nombre) {
        return [&abiertas, nombre](const QString& e, const QString& n, int modo) {
            abiertas << u"%1(%2, %3, %4)"_s.arg(nombre, e, n).arg(modo);
        };
    };
    // The callbacks are given by position, so they have to follow the order of the members in
    // VentanasCorreccion. The three that take two texts or one have matching signatures among
    // themselves, and an exchange there would show up in the compared list and not at compile
    // time.
    VentanasCorreccion ventanas{conModo(u"Balances"_s),
                                conModo(u"Equipos"_s),
                                conModo(u"Inmuebles"_s),
                                conNombre(u"ObrasTecnica"_s),
                                conNombre(u"ObrasProduccion"_s),
                                [&](const QString& e, const QString& n, const QString& cuit,
                                    const QString& qern, int declaracion, int modo) {
                                    abiertas << u"ObrasEjecucion(%1, %2, '%3', '%4', %5, %6)"_s
                                                    .arg(e, n, cuit, qern)
                                                    .arg(declaracion)
                                                    .arg(modo);
                                }};
    abrir(
        [](FRMCorrecciones& v) {
            // The picture is saved only when an artefacts folder is set; the test does not depend
            // on it.
            if (const QString artefactos = Referencias::CarpetaArtefactos(); !artefactos.isEmpty())
                v.grab().save(QDir(artefactos).filePath(u"FRMCorrecciones.png"_s));
            // The buttons are pressed in the order of the expected list below.
            for (QPushButton* b : {v.ABTNBalance, v.ABTNEquipos, v.ABTNInmuebles, v.ABTNObrasTecnica,
                                   v.ABTNObrasProduccion, v.ABTNObrasEjecucion})
                Pulsar(b);
            Pulsar(v.BTNSalir);
        },
        ventanas);
    const QString n = Fixture::kRazonSocialJuridica;
    // The windows are opened with mode 2, the correction mode. The works in execution also receive
    // an empty CUIT, an empty registry code and 0 as the declaration.
    QCOMPARE(abiertas, (QStringList{u"Balances(1, 2)"_s, u"Equipos(1, 2)"_s, u"Inmuebles(1, 2)"_s,
                                    u"ObrasTecnica(1, %1, 2)"_s.arg(n), u"ObrasProduccion(1, %1, 2)"_s.arg(n),
                                    u"ObrasEjecucion(1, %1, '', '', 0, 2)"_s.arg(n)}));

    // A window not registered yet leaves its button disabled.
    abrir([](FRMCorrecciones& v) {
        QVERIFY(!v.ABTNObrasEjecucion->isEnabled());
        Pulsar(v.BTNSalir);
    });
}

void TstFRMCorrecciones::trasElNoLaVentanaVeLoGuardado()
{
    // A technical work finished more than ten years before the typed date is taken out of the selection;
    // the user stops there, and then opens the works window, which sees the selection as stored: the
    // "No" undid the removal.
    BaseDePrueba base;
    // One chosen work is enough here, because the road stops at the question and never gets as far
    // as the totals.
    base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2010-01-31' WHERE ID = ?"_s,
                             {Fixture::kObraTerminadaJuridica});
    base.Confirmar();
    DialogosGuion guion;
    guion.Mensaje(quitadaDeLaSeleccion(), Dialogos::Respuesta::No);
    QStringList elegidasAlAbrir;
    VentanasCorreccion ventanas;
    // Plays the part of the works window: it reads the selection and then stores a row through a
    // connection of its own, as a separate window would while the corrections window stays open.
    ventanas.ObrasTecnica = [&](const QString&, const QString&, int) {
        Conexion otra;
        QSqlQuery q = otra.Consulta(u"SELECT IDOBRA FROM OBRATECNICA ORDER BY IDOBRA"_s);
        while (q.next())
            elegidasAlAbrir << q.value(0).toString();
        otra.Ejecutar(u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES (?, 'T')"_s,
                      {Fixture::kObraEnEjecucionJuridica});
        otra.Confirmar();
    };
    abrir(
        [](FRMCorrecciones& v) {
            // The "No" ends the road but not the window, so the works button is pressed on the
            // same window and finds the selection as it was committed.
            presentar(v, {v.CHKCapacidadTecnica});
            Pulsar(v.ABTNObrasTecnica);
            salirSinGuardar(v);
        },
        ventanas);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(elegidasAlAbrir, QStringList{Fixture::kObraTerminadaJuridica});
    // What the works window stored stays; the removal never reaches the database.
    QCOMPARE(base.Contar(u"OBRATECNICA"_s), 2);
}

void TstFRMCorrecciones::detenidoTrasLasReglas_data()
{
    // The text is a key that the test tests against in several places. Keys that start with
    // "carpeta" share the set-up of a folder that takes the file's name, so a new case should
    // start that way only if it wants one.
    QTest::addColumn<QString>("caso");
    QTest::newRow("No a la pregunta") << u"no"_s;
    QTest::newRow("disco rígido rechazado") << u"disco"_s;
    QTest::newRow("diskette protegido") << u"protegido"_s;
    QTest::newRow("marca que el archivo no admite") << u"marca"_s;
    QTest::newRow("diskette con menos lugar que el archivo") << u"lugar"_s;
    QTest::newRow("carpeta con el nombre del archivo en el diskette") << u"carpeta en A"_s;
    QTest::newRow("carpeta con el nombre del archivo en el disco rígido") << u"carpeta en el disco"_s;
    QTest::newRow("carpeta de presentaciones que no admite escribir") << u"presentaciones"_s;
}

// The ten-year rule takes a work out of the selection and the monthly certifications are rebuilt; then
// the road stops before its commit: at the user's "No", at the hard disk refused, at a diskette that takes
// no file, at a make the file cannot hold, at a diskette with some room but less than the file, at a folder
// that holds the file's name. What the rules changed is undone there and then: every cell is as it was, and
// no file is left anywhere.
void TstFRMCorrecciones::detenidoTrasLasReglas()
{
    QFETCH(QString, caso);
    BaseDePrueba base;
    obraDeMasDeDiezAnios(base);
    if (caso == u"marca")
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET MARCA = 'CAT /*/ 950' WHERE ID = ?"_s,
                                 {Fixture::kEquipoAfectadoJuridica});
    base.Confirmar();
    // Taken after the commit, so it is the state that the undo has to bring back, cell by cell.
    const QStringList antes = CeldasDeLaBase();
    UnidadA a;
    const QString raizA = a.Ruta(QString());
    // Optional objects, because building one already replaces the drives or the permission rules.
    // Only the cases that need it do so, and the rest go on with the folder of UnidadA.
    std::optional<SinDiskette> sinDiskette;
    std::optional<UnidadCorta> corta;
    std::optional<PermisosEstrictos> estrictos;
    const bool alDisco = caso == u"carpeta en el disco";
    // Without a diskette the road asks about the hard disk: one case answers Cancelar there and
    // the other accepts and meets the folder that blocks the name.
    if (caso == u"disco" || alDisco)
        sinDiskette.emplace(false);
    // 300 bytes is some room but too little. The file is made of records of 255 bytes and its
    // header alone takes four, 1020 bytes, so the diskette is usable and yet the file does not
    // fit.
    if (caso == u"lugar")
        corta.emplace(raizA, 300);
    const QString carpeta = Rutas::CarpetaPresentaciones();
    // The path that the blocking folder takes, on the hard disk or on the diskette according to
    // the case; the error message has to name it in full.
    const QString ocupado = QDir(alDisco ? carpeta : raizA).filePath(kArchivo);
    if (caso.startsWith(u"carpeta"))
        QVERIFY(QDir().mkpath(ocupado));
    if (caso == u"protegido" || caso == u"presentaciones") {
        // The permission rules are put in force first and then checked, since an account that
        // passes over folder permissions could write anyway and the case would prove nothing. It
        // is skipped there.
        estrictos.emplace();
        if (!estrictos->Vigentes())
            QSKIP("the tests pass over folder permissions here");
        // The presentations folder may not exist yet, and permissions can be set only on a folder
        // that does.
        QVERIFY(QDir().mkpath(carpeta));
        // Read and execute without write: the folder can be entered and listed but no file can be
        // created in it.
        QVERIFY(QFile::setPermissions(caso == u"protegido" ? raizA : carpeta,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    DialogosGuion guion;
    // From here the script is built in the order of the road: the question, the diskette notice,
    // the hard disk question, the name of the file and last the cause that stops it. With "no" the
    // first message is the only one.
    guion.Mensaje(quitadaDeLaSeleccion(), caso == u"no" ? Dialogos::Respuesta::No : Dialogos::Respuesta::Si);
    if (caso != u"no")
        guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion});
    if (caso == u"disco" || alDisco)
        guion.Mensaje(
            {u"Aún no ha ingresado el diskette en la unidad A:. \n¿Guarda el archivo en el disco rígido?"_s,
             u"Información..."_s, Icono::Ninguno, Botones::AceptarCancelar},
            alDisco ? Dialogos::Respuesta::Aceptar : Dialogos::Respuesta::Cancelar);
    // Accepting the hard disk brings the notice with the name and the folder before the blocked
    // name is found, so two messages follow the question in this case.
    if (alDisco)
        guion.Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
            kArchivo, QDir::toNativeSeparators(carpeta))));
    if (caso.startsWith(u"carpeta"))
        guion.Mensaje(
            {u"No se puede guardar el archivo \"%1\" porque hay una carpeta con ese nombre. Quítela "
             u"o cámbiele el nombre y vuelva a intentarlo."_s.arg(QDir::toNativeSeparators(ocupado)),
             Dialogos::TituloAplicacion(), Icono::Critico});
    // The cause is named, as on the registration road.
    if (caso == u"protegido")
        guion.Mensaje(aviso(u"El diskette que ha ingresado está dañado. Intente con uno nuevo.\n"
                            u"No se permite escribir en el diskette."_s));
    // The file set aside for the diskette is named, not its folder.
    if (caso == u"presentaciones")
        guion.Mensaje({u"No se puede crear el archivo \"%1\". Compruebe que la carpeta exista y que se pueda "
                       u"escribir en ella."_s.arg(QDir::toNativeSeparators(QDir(carpeta).filePath(kArchivo))),
                       Dialogos::TituloAplicacion(), Icono::Critico});
    // The message names the value together with its table and column, so the user can find what to
    // correct. It comes after the diskette notice, because the data are written once the
    // destination is known.
    if (caso == u"marca")
        guion.Mensaje(
            {u"El dato \"CAT /*/ 950\" (TIPOEQUIPOEMP.MARCA) contiene \"/*/\" o termina en \"/*\", y en el "
             u"archivo de presentación \"/*/\" separa los datos. Corríjalo y vuelva a generar el "
             u"archivo."_s,
             Dialogos::TituloAplicacion(), Icono::Critico});
    if (caso == u"lugar")
        guion.Mensaje(
            {u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(), Icono::Critico});
    // The equipment is ticked along with the technical capacity so that the make of the equipment
    // reaches the file; with the technical blocks alone the "marca" case would have nothing to
    // refuse.
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKCapacidadTecnica, v.CHKEquipos});
        // The message panel must not be left showing when the road stops halfway.
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    // Write permission is given back before the checks, and before the temporary folder is
    // destroyed, which could not empty a folder closed to writing.
    for (const QString& c : {raizA, carpeta})
        QFile::setPermissions(c, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    estrictos.reset();
    QCOMPARE(guion.Pendientes(), 0);

    // An empty list means that no cell differs from the snapshot: the chosen work is back and the
    // rebuilt certifications are undone.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    // Hidden files are listed as well because the temporary names start with a dot. Folders are
    // not, so the one that blocks the name in some cases does not count as a leftover.
    QCOMPARE(QDir(raizA).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A folder takes the file's name on the diskette while the request is stored: the ten-year removal is
// stored with its file, which stays whole under its name in the presentations folder, as the message
// says; the forms are printed.
void TstFRMCorrecciones::nombreQueNoSeTomaTrasGuardar()
{
    BaseDePrueba base;
    obraDeMasDeDiezAnios(base);
    base.Confirmar();
    UnidadA a;
    // The copy in the presentations folder is the one that must survive, and its path appears in
    // the message the user gets.
    const QString enCarpeta = QDir(Rutas::CarpetaPresentaciones()).filePath(kArchivo);
    DialogosGuion guion;
    guion.Mensaje(quitadaDeLaSeleccion(), Dialogos::Respuesta::Si)
        .Mensaje({kAvisoDiskette, QString(), Icono::Informacion})
        .Mensaje(
            aviso(u"La presentación quedó guardada, pero no se pudo copiar el archivo en el diskette. Hay "
                  u"una carpeta con el nombre del archivo. El archivo completo quedó en \"%1\". Para "
                  u"terminar, cópielo en el diskette."_s.arg(QDir::toNativeSeparators(enCarpeta))))
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    // The commit that stores the request: the copy is on the diskette under a temporary name.
    AlConfirmar alConfirmar([&] {
        // The hook may run at commits that come before the file exists, so it waits until
        // something is on the diskette. At that moment the name is still free, and the folder made
        // here takes it between the check of the destination and the final renaming.
        if (!QDir(a.Ruta(QString())).entryList(QDir::Files | QDir::Hidden).isEmpty())
            QDir().mkpath(a.Ruta());
    });
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKCapacidadTecnica, v.CHKEquipos});
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);

    // Two works were chosen and the rule took one out, so 1 shows that the removal was stored even
    // though the diskette copy failed.
    QCOMPARE(base.Contar(u"OBRATECNICA"_s), 1);
    // The temporary copy must be gone from the diskette. The blocking folder is still there but is
    // not listed as a file.
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile archivo(enCarpeta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QVERIFY(archivo.size() > 0);
    // A file cut short would most likely end inside a record; a whole one is a multiple of 255
    // bytes.
    QCOMPARE(archivo.size() % 255, 0);
}

void TstFRMCorrecciones::archivoAvisadoQuedaTrasOtroRechazado_data()
{
    // Tells which way the second request is refused: with false the folder is opened again and the
    // diskette is short of room, with true the folder is still closed to writing.
    QTest::addColumn<bool>("carpetaCerrada");
    QTest::newRow("diskette con menos lugar que el archivo") << false;
    QTest::newRow("carpeta de presentaciones que aún no admite escribir") << true;
}

// A request stored whose file could take its name neither on the diskette nor in the presentations folder:
// the user is told where the whole file is. A later request of the same name refused before its commit
// leaves that file and what the user was told: the next start-up, the folder writable again, gives it its
// name and says no more than that.
void TstFRMCorrecciones::archivoAvisadoQuedaTrasOtroRechazado()
{
    QFETCH(bool, carpetaCerrada);
    BaseDePrueba base;
    obraDeMasDeDiezAnios(base);
    base.Confirmar();
    UnidadA a;
    const QString raizA = a.Ruta(QString());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString enCarpeta = QDir(carpeta).filePath(kArchivo);
    // Kept in force for the whole test, because the closed folder matters to both requests and not
    // just to the first.
    PermisosEstrictos estrictos;
    if (!estrictos.Vigentes())
        QSKIP("the tests pass over folder permissions here");
    // Called before the short diskette case and again before the final checks. The second call
    // also lets the start-up step rename the file and the folder be removed at the end.
    const auto abrirCarpeta = [&] {
        QFile::setPermissions(carpeta,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const auto todos = [](const QString& c) { return QDir(c).entryList(QDir::Files | QDir::Hidden); };

    DialogosGuion guion;
    // Only the first two messages can be scripted now. The next one names the temporary file,
    // whose name is not known until the commit, so the hook adds the rest.
    guion.Mensaje(quitadaDeLaSeleccion(), Dialogos::Respuesta::Si)
        .Mensaje({kAvisoDiskette, QString(), Icono::Informacion});
    // Holds the path of the file set aside. Once it has a value the hook also knows that it has
    // done its work.
    QString guardado;
    {
        // The commit that stores the request (the ten-year removal): a folder takes the name on the
        // diskette, and the presentations folder stops taking writes.
        AlConfirmar alConfirmar([&] {
            // The temporary name is a dot, the final name, another dot and an ending that varies,
            // hence the pattern with the star.
            const QStringList temporales =
                QDir(carpeta).entryList({u'.' + kArchivo + u".*"_s}, QDir::Files | QDir::Hidden);
            // Commits made before the file was set aside, or after the first one handled, pass
            // without any change.
            if (!guardado.isEmpty() || temporales.isEmpty())
                return;
            guardado = QDir(carpeta).filePath(temporales.first());
            QVERIFY(QDir().mkpath(a.Ruta()));
            QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The script grows from inside the commit. That is in time, since the message about
            // the stored request is shown after the commit returns.
            guion
                .Mensaje(aviso(u"La presentación quedó guardada, pero no se pudo copiar el archivo en el "
                               u"diskette. Hay una carpeta con el nombre del archivo. El archivo completo "
                               u"quedó en \"%1\". Para terminar, cópielo en el diskette con el nombre "
                               u"\"%2\"."_s.arg(QDir::toNativeSeparators(guardado), kArchivo)))
                .Impresora(false)
                .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
        });
        abrir([](FRMCorrecciones& v) {
            presentar(v, {v.CHKCapacidadTecnica, v.CHKEquipos});
            salirSinGuardar(v);
        });
    }
    QCOMPARE(guion.Pendientes(), 0);
    // The blocking folder is taken away so that the second request is refused for the cause under
    // test and not for the name.
    QVERIFY(QDir(a.Ruta()).removeRecursively());
    // The bytes are kept to prove later that the refused request did not rewrite the file; an
    // empty reading would make that comparison worthless.
    const QByteArray bytes = contenido(guardado);
    QVERIFY(bytes.size() > 0);

    // The same request again, refused before its commit.
    std::optional<UnidadCorta> corta;
    // The ten-year question is not expected this time: the removal was stored with the first
    // request, so the work is no longer in the selection.
    guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion});
    if (carpetaCerrada) {
        guion.Mensaje({u"No se puede crear el archivo \"%1\". Compruebe que la carpeta exista y que se pueda "
                       u"escribir en ella."_s.arg(QDir::toNativeSeparators(enCarpeta)),
                       Dialogos::TituloAplicacion(), Icono::Critico});
    } else {
        abrirCarpeta();
        // Again 300 bytes, more than one record of 255 and less than the header of four.
        corta.emplace(raizA, 300);
        guion.Mensaje(
            {u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(), Icono::Critico});
    }
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKCapacidadTecnica, v.CHKEquipos});
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    // Opened in both cases, since the renaming below needs to write in the folder.
    abrirCarpeta();
    QCOMPARE(guion.Pendientes(), 0);
    // Exactly the file announced to the user is there, under its temporary name: the refused
    // request neither removed it nor left one of its own.
    QCOMPARE(todos(carpeta), QStringList{QFileInfo(guardado).fileName()});
    QCOMPARE(contenido(guardado), bytes);
    QCOMPARE(todos(raizA), QStringList());

    Conexion inicio(Rutas::RutaBaseDatos());
    // Resolver does the work of the next start-up. It gives the file its final name and reports it
    // in one sentence.
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso,
             u"El archivo \"%1\" tomó su nombre."_s.arg(QDir::toNativeSeparators(enCarpeta)));
    QCOMPARE(todos(carpeta), QStringList{kArchivo});
    QCOMPARE(contenido(enCarpeta), bytes);
    // A second start-up finds nothing pending and so has nothing to tell.
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
}

// A machine killed right after the request stores the ten-year removal leaves the file aside in the
// presentations folder and its copy on the diskette whole under temporary names; the next start-up names
// the diskette's copy, which alone keeps the file as on the road, byte for byte, and tells the user once.
void TstFRMCorrecciones::muerteTrasGuardarCompletaElArchivo()
{
    BaseDePrueba base;
    obraDeMasDeDiezAnios(base);
    base.Confirmar();
    UnidadA a;
    DialogosGuion guion;
    guion.Mensaje(quitadaDeLaSeleccion(), Dialogos::Respuesta::Si);
    // The road still runs as far as the printer, because the test process itself is not killed;
    // the state of a killed machine is brought about afterwards.
    hastaLaImpresora(guion);
    // Watches the two folders where the file lies under temporary names when the request is
    // committed, so it has to be built before the button is pressed.
    MuerteAlConfirmar muerte({Rutas::CarpetaPresentaciones(), a.Ruta(QString())});
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKCapacidadTecnica});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // From here on the folders are as the kill would have left them. Two files were taken, one
    // from each folder, and the final name does not exist on the diskette.
    muerte.Dejar();
    QCOMPARE(muerte.Tomados().size(), 2);

    QVERIFY(!QFileInfo::exists(a.Ruta()));

    Conexion inicio(Rutas::RutaBaseDatos());
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    // The two temporary files belong to one request, so a single delivery is completed.
    QCOMPARE(r.completados, 1);
    QCOMPARE(
        r.aviso,
        u"%1 de \"%2\" (archivo \"%3\") quedó guardada, pero el programa se detuvo antes de que su archivo "
        u"tomara su nombre. El archivo completo quedó en el diskette de la unidad A:. Para terminar, imprima "
        u"los formularios, que no llegaron a imprimirse: genere otra vez la solicitud en el medio en que la "
        u"entregará; su archivo reemplazará a este."_s.arg(u"La solicitud de correcciones"_s,
                                                           Fixture::kRazonSocialJuridica, kArchivo));
    // The diskette ends with the file under its final name and the presentations folder ends
    // empty: the file set aside is dropped once the copy on the diskette has its name.
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{kArchivo});
    QCOMPARE(QDir(Rutas::CarpetaPresentaciones()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(muerte.ComoElTemporal(a.Ruta(QString()), kArchivo));
}

// A date typed a year ahead makes the ten-year rule take out a work that still counts; after the "No" and
// the date corrected, the request is the one that the right date gives at once: the same control code and
// the same file, the work in its technical-capacity blocks.
void TstFRMCorrecciones::fechaCorregidaTrasElNo()
{
    // Each call works on a database and a drive of its own, so the two runs share nothing and can
    // be compared. It returns the control code and the bytes of the file.
    const auto presentarCon = [](const QStringList& fechas, const QList<Dialogos::Respuesta>& respuestas) {
        BaseDePrueba base;
        // The end date lies between the two limits. Ten years before 10/06/2025 is 10/06/2015 and
        // the work counts; ten years before 10/06/2026 is 10/06/2016 and the rule takes it out.
        base.conexion().Ejecutar(u"UPDATE OBRA SET FECHAFINALIZACION = '2015-09-30' WHERE ID = ?"_s,
                                 {Fixture::kObraTerminadaJuridica});
        base.Confirmar();
        UnidadA a;
        DialogosGuion guion;
        // One question is scripted for each answer given, so an empty list states that the rule
        // must not ask at all.
        for (const Dialogos::Respuesta r : respuestas)
            guion.Mensaje(quitadaDeLaSeleccion(), r);
        hastaLaImpresora(guion);
        QString codigo;
        abrir([&](FRMCorrecciones& v) {
            v.CHKCapacidadTecnica->setChecked(true);
            // The dates are tried one after another in the same window, which is the point:
            // anything that the first try left in memory would show in the second.
            for (const QString& f : fechas) {
                fecha(v, f);
                Pulsar(v.ABTNImprimir);
            }
            codigo = v.CodigoControl();
            salirSinGuardar(v);
        });
        // QCOMPARE returns without a value when it fails, which does not compile in a function
        // that returns a pair; the small inner function gives it one to return from.
        [&] { QCOMPARE(guion.Pendientes(), 0); }();
        QFile archivo(a.Ruta());
        return std::pair{codigo, archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray()};
    };
    const auto [codigo, archivo] = presentarCon({kFechaTipeada}, {});
    QVERIFY(!archivo.isEmpty());
    // The 4 is the number of header records to read before the blocks.
    const ContenidoContenedor c = LeerContenedor(archivo, 4);
    const BloqueLeido* tecnica = c.Bloque(u"OBRATECNICA"_s);
    QVERIFY(tecnica);
    QCOMPARE(tecnica->Filas.size(), 1);
    // The first field of the row is the id of the work. Its presence shows that the right date
    // keeps it, so the comparison below is not between two files that both lack it.
    QCOMPARE(tecnica->Filas.first().Campos.value(0), Fixture::kObraTerminadaJuridica);

    // The wrong date asks once and gets No; the corrected one must not ask. Equal codes also need
    // the pinned random source, since the code has a random part.
    const auto corregida = presentarCon({u"10/06/2026"_s, kFechaTipeada}, {Dialogos::Respuesta::No});
    QCOMPARE(corregida.first, codigo);
    QCOMPARE(corregida.second, archivo);
}

void TstFRMCorrecciones::elProgramaAbreSusVentanasDeDatos()
{
    BaseDePrueba base;
    VentanasGuion ventanas;
    // The windows are listed in the order in which they open, and the data windows open while the
    // corrections window is still up.
    ventanas
        .Esperar<FRMCorrecciones>([](FRMCorrecciones& v) {
            Pulsar(v.ABTNEquipos);
            Pulsar(v.ABTNObrasTecnica);
            Pulsar(v.BTNSalir);
        })
        .Esperar<FRMEquiposEmp>([](FRMEquiposEmp& e) {
            QCOMPARE(e.Modo(), 2);
            Pulsar(e.BotonSalir());
        })
        .Esperar<FRMObrasTecnica>([](FRMObrasTecnica& o) {
            QCOMPARE(o.Modo(), 2);
            Pulsar(o.BotonSalir());
        });
    // Goes through the program's own registration of windows and not through abrir, which would
    // pass the callbacks of the test.
    VentanasDelPrograma().Correcciones(kJuridica, Fixture::kCodigoQernJuridica, Fixture::kCuitJuridica,
                                       Fixture::kRazonSocialJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TstFRMCorrecciones::presentacionSinFechaNiBloques()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Debe ingresar la fecha en la que va a realizar la presentación de los datos."_s))
        .Mensaje(aviso(u"Debe seleccionar los datos corregidos que va a imprimir."_s));
    abrir([](FRMCorrecciones& v) {
        // Each press lacks just one thing: first a block is ticked without a date, then the date
        // is there without a block. A message can therefore be put down to a single cause.
        v.CHKEquipos->setChecked(true);
        Pulsar(v.ABTNImprimir);
        v.CHKEquipos->setChecked(false);
        fecha(v, kFechaTipeada);
        Pulsar(v.ABTNImprimir);
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMCorrecciones::bienesDeUso_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("icono");
    QTest::addColumn<QString>("titulo");
    const QString noCoincide =
        u"Imposible continuar. El valor cargado en la cuenta Bienes de Uso en el Balance \n"
        u"no coincide con la suma del Valor Neto de Amortización de los equipos e "
        u"inmuebles declarados."_s;
    QTest::newRow("sin equipo en el balance")
        << u"UPDATE EQUIPOEMP SET ENBALANCE = 'N' WHERE EMPRESA = 1"_s
        << u"Imposible continuar. Aún no ha cargado el equipo de la empresa."_s << int(Icono::Critico)
        << QString();
    // Account 9 is the one the message calls Bienes de Uso; the row is deleted so that there is no
    // value at all to compare.
    QTest::newRow("sin la cuenta 9")
        << u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = 1 AND CUENTA = 9"_s
        << u"Imposible continuar. Aún no ha ingresado el valor de la cuenta Bienes de "
           u"Uso en el Balance."_s
        << int(Icono::Ninguno) << Dialogos::TituloAplicacion();
    // The account stays stored but the closing date moves to 31/12/2021, so it belongs to a
    // different balance. It must be treated as not entered, with the same message as the row
    // above.
    QTest::newRow("la cuenta 9 de otro balance")
        << u"UPDATE DATOSEMP SET FECHACIERREEJER = '2021-12-31' WHERE EMPRESA = 1"_s
        << u"Imposible continuar. Aún no ha ingresado el valor de la cuenta Bienes de Uso en el Balance."_s
        << int(Icono::Ninguno) << Dialogos::TituloAplicacion();
    QTest::newRow("no coincide")
        << u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 4700000.01 WHERE EMPRESA = 1 AND CUENTA = 9"_s
        << noCoincide << int(Icono::Critico) << QString();
}

void TstFRMCorrecciones::bienesDeUso()
{
    QFETCH(QString, sql);
    QFETCH(QString, mensaje);
    QFETCH(int, icono);
    QFETCH(QString, titulo);
    BaseDePrueba base;
    base.conexion().Ejecutar(sql);
    base.Confirmar();
    // Any of the four blocks brings the rule; the works blocks alone do not.
    for (auto casilla : {&FRMCorrecciones::CHKEstadoPatrimonial, &FRMCorrecciones::CHKEstadoResultado,
                         &FRMCorrecciones::CHKEquipos, &FRMCorrecciones::CHKInmuebles}) {
        // The same database serves the four passes: each one is refused before anything is stored,
        // so the next finds the rows unchanged.
        DialogosGuion guion;
        guion.Mensaje({mensaje, titulo, Icono(icono)});
        // The box is chosen by a pointer to member because the window does not exist yet when the
        // loop picks it.
        abrir([casilla](FRMCorrecciones& v) {
            presentar(v, {v.*casilla});
            salirSinGuardar(v);
        });
        QCOMPARE(guion.Pendientes(), 0);
    }
}

void TstFRMCorrecciones::codigoQern_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QVariant>("codigoQern");
    // The difference between a null and an empty text carries meaning: null says that the road
    // stops, empty says that the file is made with an empty code.
    QTest::addColumn<QString>("enArchivo"); // nothing: the road stops at the registry code
    QTest::newRow("actualización") << u"A"_s << QVariant(u"1520"_s) << u"1520"_s;
    // An empty code stored in the database is accepted for an update, while a null one in the next
    // row stops the road.
    QTest::newRow("actualización con código vacío") << u"A"_s << QVariant(u""_s) << u""_s;
    QTest::newRow("actualización sin código")
        << u"A"_s << QVariant(QMetaType::fromType<QString>()) << QString();
    // An inscription goes on with the same null code that stops an update, and its header carries
    // an empty text.
    QTest::newRow("inscripción: no se lee") << u"I"_s << QVariant(QMetaType::fromType<QString>()) << u""_s;
}

void TstFRMCorrecciones::codigoQern()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QVariant, codigoQern);
    QFETCH(QString, enArchivo);
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE DATOSEMP SET TIPOTRAMITE = ? WHERE EMPRESA = 1 AND TIPOTRAMITE = 'A'"_s,
                             {tipoTramite});
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = ? WHERE CODIGO = 1"_s, {codigoQern});
    base.Confirmar();
    UnidadA a;
    DialogosGuion guion;
    // Tests for null and not for empty, or the rows that expect an empty code in the file would be
    // taken as stopped.
    if (enArchivo.isNull()) {
        guion.Mensaje({u"Debe ingresar en la pantalla de inicio el código de la empresa asignado por QERN."_s,
                       QString(), Icono::Informacion});
    } else {
        hastaLaImpresora(guion);
    }
    QString enVentana;
    abrir([&](FRMCorrecciones& v) {
        // The works in execution are used because these blocks do not bring in the rule on Bienes
        // de Uso.
        presentar(v, {v.CHKObrasEjecucion});
        enVentana = v.CodigoQern();
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    if (enArchivo.isNull()) {
        // A stopped road must not overwrite the code that the window was opened with.
        QCOMPARE(enVentana, Fixture::kCodigoQernJuridica); // as the main window handed it
        return;
    }
    QCOMPARE(enVentana, enArchivo);
    const QString nombre = u"30712345671_15042024_%1_Reimp.txt"_s.arg(tipoTramite);
    QCOMPARE(LeerArchivoContenedor(a.Ruta(nombre), 4).Encabezados.value(1), enArchivo);
}

void TstFRMCorrecciones::codigoControlDeLasObras()
{
    // T: the technical work's 1000,5 (to 1000) and the production work's 2001,5 (to 2002); with r = 0,5
    // R = 10^3 * 0,5 + 1 = 501, and the number is 3503.
    BaseDePrueba base;
    // Amounts that end in exactly one half go to the even neighbour: 1000,5 gives 1000 and 2001,5
    // gives 2002, so T is 3002. Adding R, 501, gives 3503. Rounding halves upwards would give 1001
    // and a code ending in 3504.
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 1000.5 WHERE ID = ?"_s,
                             {Fixture::kObraTerminadaJuridica});
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 2001.5 WHERE ID = ?"_s,
                             {Fixture::kObraEnEjecucionJuridica});
    base.Confirmar();
    UnidadA a;
    DialogosGuion guion;
    hastaLaImpresora(guion);
    QString codigo;
    abrir([&](FRMCorrecciones& v) {
        presentar(v, {v.CHKObrasEjecucion});
        codigo = v.CodigoControl();
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // Written in its three parts: the CUIT digits after the opening asterisk, the typed date as
    // ddmmyyyy, and the number with the closing asterisk.
    const QString esperado = u"*30712345671"_s + u"10062025"_s + u"3503*"_s;
    QCOMPARE(codigo, esperado);
    // Named after the stored date; the code carries the typed one.
    const ContenidoContenedor archivo = LeerArchivoContenedor(a.Ruta(), 4);
    // The four header values are the control code, the registry code, the company's name and its
    // CUIT, in that order.
    QCOMPARE(archivo.Encabezados,
             (QStringList{esperado, u"1520"_s, Fixture::kRazonSocialJuridica, Fixture::kCuitJuridica}));
    // Making the file stores no date: the typed one is in the code, while the table keeps the old
    // one until "Guardar" or a Sí on leaving.
    QCOMPARE(fechaPresentacion(), QVariant(u"2024-04-15"_s));
}

void TstFRMCorrecciones::codigoControlSinObras()
{
    // No works at all: no question without the works blocks, T = 0 and with r = 0,25 N is "1,25".
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM OBRAEMP WHERE EMPRESA = 1"_s);
    base.conexion().Ejecutar(u"DELETE FROM OBRAPERPRODUCCION WHERE EMPRESA = 1"_s);
    base.Confirmar();
    // Replaces the half set by init, for this test alone. With a total of 0 the power of ten is 1,
    // so the number is 1 * 0,25 + 1 = 1,25.
    Reloj::FijarAleatorio([](int limite) { return limite / 4; });
    UnidadA a;
    DialogosGuion guion;
    hastaLaImpresora(guion);
    QString codigo;
    abrir([&](FRMCorrecciones& v) {
        presentar(v, {v.CHKInmuebles});
        codigo = v.CodigoControl();
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The number keeps its decimals and is written with a comma, joined to the date without any
    // separator: 10062025 and then 1,25.
    QCOMPARE(codigo, u"*30712345671100620251,25*"_s);
    QVERIFY(QFile::exists(a.Ruta()));
}

void TstFRMCorrecciones::obrasYTotales_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("produccion"); // ticked, else only the works in execution
    QTest::addColumn<QString>("mensaje"); // nothing: the road goes on to the file
    const QString obra = Fixture::kObraEnEjecucionJuridica;
    // The last column decides how the test goes on: a message means that the road stops there,
    // nothing means that it reaches the printer.
    QTest::newRow("sin obras para la capacidad técnica")
        << u"DELETE FROM OBRATECNICA"_s << false
        << u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica"_s;
    // A production work worth zero is refused, while the next row, with no production works at
    // all, goes on.
    QTest::newRow("obras de producción de monto cero")
        << u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 0 WHERE ID = '%1'"_s.arg(obra) << false
        << u"No se ha seleccionado el período de producción"_s;
    QTest::newRow("sin obras de producción") << u"DELETE FROM OBRAPERPRODUCCION"_s << false << QString();
    // The question about having no works comes up when a works block that needs them is ticked,
    // here the production; codigoControlSinObras shows the same lack passing without it.
    QTest::newRow("sin obras: se pregunta")
        << u"DELETE FROM OBRAEMP WHERE EMPRESA = 1"_s << true << u"No se han registrado obras. ¿Continúa?"_s;
}

void TstFRMCorrecciones::obrasYTotales()
{
    QFETCH(QString, sql);
    QFETCH(bool, produccion);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.conexion().Ejecutar(sql);
    base.Confirmar();
    UnidadA a;
    DialogosGuion guion;
    // The question has its own title and Sí/No buttons, so it is told apart by its text; the other
    // messages have an empty title and the information icon.
    if (mensaje.startsWith(u"No se han registrado obras"))
        guion.Mensaje({mensaje, u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo}, Dialogos::Respuesta::No);
    else if (!mensaje.isEmpty())
        guion.Mensaje({mensaje, QString(), Icono::Informacion});
    else
        hastaLaImpresora(guion);
    abrir([produccion](FRMCorrecciones& v) {
        presentar(v, {produccion ? v.CHKProduccion : v.CHKObrasEjecucion});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The file exists exactly in the row that expects no message.
    QCOMPARE(QFile::exists(a.Ruta()), mensaje.isEmpty());
}

void TstFRMCorrecciones::destinoDiscoRigido_data()
{
    QTest::addColumn<bool>("conB");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("solo A:, al disco") << false << int(Dialogos::Respuesta::Aceptar);
    QTest::newRow("A: y B: sin diskette, al disco") << true << int(Dialogos::Respuesta::Aceptar);
    QTest::newRow("no se guarda") << false << int(Dialogos::Respuesta::Cancelar);
}

void TstFRMCorrecciones::destinoDiscoRigido()
{
    QFETCH(bool, conB);
    QFETCH(int, respuesta);
    BaseDePrueba base;
    // No UnidadA here: with this object neither drive can take the file, and the road has to offer
    // the hard disk.
    SinDiskette unidades(conB);
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const bool alDisco = Dialogos::Respuesta(respuesta) == Dialogos::Respuesta::Aceptar;
    DialogosGuion guion;
    // The question names the drives that exist, so the text changes with conB; the answer comes
    // from the row.
    guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion})
        .Mensaje({(conB ? u"Aún no ha ingresado el diskette en la unidad A: o B:. "_s
                        : u"Aún no ha ingresado el diskette en la unidad A:. "_s) +
                      u"\n¿Guarda el archivo en el disco rígido?"_s,
                  u"Información..."_s, Icono::Ninguno, Botones::AceptarCancelar},
                 Dialogos::Respuesta(respuesta));
    // With Cancelar the road ends at the question without a further message, so nothing more is
    // scripted.
    if (alDisco)
        guion
            .Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
                kArchivo, QDir::toNativeSeparators(carpeta))))
            .Impresora(false)
            .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKInmuebles});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The same condition covers both results: the file is in the presentations folder if the user
    // accepted, and is not there otherwise.
    QCOMPARE(QFile::exists(QDir(carpeta).filePath(kArchivo)), alDisco);
}

void TstFRMCorrecciones::archivoDetenidoNoQueda()
{
    // No balance row for the date presented: the writer stops and leaves nothing of its own; an earlier file
    // of that name stays whole, as it was.
    BaseDePrueba base;
    // The balance closed on 31/12/2023 is the one being presented. Its accounts stay, so the
    // earlier rule on Bienes de Uso still passes and the road stops at the writer.
    base.conexion().Ejecutar(
        u"DELETE FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = '2023-12-31'"_s);
    base.Confirmar();
    UnidadA a;
    // A file with the final name is put on the diskette beforehand, to show that the new one does
    // not touch it until it is complete.
    QFile anterior(a.Ruta());
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior");
    anterior.close();
    DialogosGuion guion;
    guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion})
        .Mensaje({u"Imposible generar el archivo. Falta cargar el balance a presentar."_s, u"Error!"_s,
                  Icono::Critico});
    abrir([](FRMCorrecciones& v) {
        // The real estate goes along with the balance because its block is the first of the file:
        // the writer has already produced something when it meets the lack of the balance.
        presentar(v, {v.CHKInmuebles, v.CHKEstadoPatrimonial});
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(anterior.open(QIODevice::ReadOnly));
    QCOMPARE(anterior.readAll(), QByteArray("anterior"));
    // Just the earlier file is there; a temporary one left by the writer would appear in this
    // list, as hidden files are included.
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{kArchivo});
}

void TstFRMCorrecciones::montoContractualQueNoEsNumero_data()
{
    QTest::addColumn<bool>("codigo"); // the technical-capacity work, read for the code; else the work in
                                      // execution, out of the production period, read only by the file
    QTest::addColumn<QVariant>("valor");
    // Two ways of not being a usable amount: a text, and a number far beyond the range allowed for
    // the column.
    QTest::newRow("obra de la capacidad técnica, texto") << true << QVariant(u"abc"_s);
    QTest::newRow("obra de la capacidad técnica, 1e300") << true << QVariant(1e300);
    QTest::newRow("obra en ejecución del archivo, texto") << false << QVariant(u"abc"_s);
    QTest::newRow("obra en ejecución del archivo, 1e300") << false << QVariant(1e300);
}

// A stored contract amount that is no number stops the request with the message that names it, before the
// destination is asked for: no file is left, nothing is printed and nothing in the database changes.
void TstFRMCorrecciones::montoContractualQueNoEsNumero()
{
    QFETCH(bool, codigo);
    QFETCH(QVariant, valor);
    BaseDePrueba base;
    // The finished work is among those whose amount enters the control code. The other one has to
    // be kept out of it, which the DELETE below does.
    const QString obra = codigo ? Fixture::kObraTerminadaJuridica : Fixture::kObraEnEjecucionJuridica;
    base.conexion().Ejecutar(u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = ? WHERE ID = ?"_s, {valor, obra});
    // Out of the production period the work is no longer read for the code, so its amount is met
    // only when the data for the file are read.
    if (!codigo)
        base.conexion().Ejecutar(u"DELETE FROM OBRAPERPRODUCCION WHERE OBRA = ?"_s, {obra});
    base.Confirmar();
    const QStringList antes = FilasDeLaBase();
    UnidadA a;
    DialogosGuion guion;
    // The message names the work by its designation; the check that follows makes sure there is
    // one, or the expected text would name nothing.
    const QString designacion = base.Valor(u"SELECT DESIGNACION FROM OBRA WHERE ID = ?"_s, {obra}).toString();
    QVERIFY(!designacion.isEmpty());
    // The expected text comes from the same function and range that describe stored figures, so it
    // follows any change of wording. No diskette notice is scripted, which shows that the road
    // stops before the destination is asked for.
    guion.Mensaje(aviso(CifraGuardada::Mensaje(
        valor, {u"el monto contractual"_s, u"la obra "_s + designacion}, RangosColumnas::kMontoObra.rango)));
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKObrasEjecucion});
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{});
    // The certifications that the road rebuilds before this point have to be undone too, so the
    // rows are compared for the whole database.
    QCOMPARE(FilasDeLaBase(), antes);
}

void TstFRMCorrecciones::carpetaQueNoSePuedeCrear()
{
    // A failure is told by what failed, not as a damaged diskette.
    BaseDePrueba base;
    SinDiskette unidades(false);
    // A plain file occupies the path of the documents root, so no folder can be created below it.
    QFile estorbo(Rutas::RaizDocumentos());
    QVERIFY(estorbo.open(QIODevice::WriteOnly)); // a file where the folder should be
    estorbo.close();
    const QString carpeta = QDir::toNativeSeparators(Rutas::CarpetaPresentaciones());
    DialogosGuion guion;
    // The hard disk question is scripted without an answer, and the default one lets the road go
    // on to the notice with the folder.
    guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion})
        .Mensaje(
            {u"Aún no ha ingresado el diskette en la unidad A:. \n¿Guarda el archivo en el disco rígido?"_s,
             u"Información..."_s, Icono::Ninguno, Botones::AceptarCancelar})
        .Mensaje(aviso(
            u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(kArchivo, carpeta)))
        .Mensaje({u"No se pudo crear la carpeta \"%1\"."_s.arg(carpeta), Dialogos::TituloAplicacion(),
                  Icono::Critico});
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKInmuebles});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
}

void TstFRMCorrecciones::soloEstadoDeResultados()
{
    // All three balance blocks are written; BALANCEEMP starts two records after the header.
    BaseDePrueba base;
    UnidadA a;
    DialogosGuion guion;
    hastaLaImpresora(guion);
    abrir([](FRMCorrecciones& v) {
        // One of the balance boxes is ticked and three blocks come out, since they are written
        // together.
        presentar(v, {v.CHKEstadoResultado});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QFile f(a.Ruta());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    const LectorRegistros r(datos);
    // The records are counted from 1 and the header takes 1 to 4. Record 5 is empty, 6 opens the
    // block, 7 holds its name, 8 its row and 9 closes it; the next block opens at 10.
    QVERIFY(r.Vacio(5));
    QVERIFY(r.EsInicio(6));
    QCOMPARE(r.Texto(7), u"BALANCEEMP"_s);
    QVERIFY(r.Texto(8).startsWith(u"1/*/31/12/2023/*/"_s));
    QVERIFY(r.EsFin(9));
    QVERIFY(r.EsInicio(10));
    QCOMPARE(r.Texto(11), u"ESTPATRIMONIAL"_s);
    const ContenidoContenedor c = LeerContenedor(datos, 4);
    QStringList bloques;
    for (const BloqueLeido& b : c.Bloques)
        bloques << b.Nombre;
    QCOMPARE(bloques, (QStringList{u"BALANCEEMP"_s, u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s}));
}

void TstFRMCorrecciones::soloEquipos()
{
    BaseDePrueba base;
    UnidadA a;
    DialogosGuion guion;
    hastaLaImpresora(guion);
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKEquipos});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    const ContenidoContenedor c = LeerArchivoContenedor(a.Ruta(), 4);
    QCOMPARE(c.Bloques.size(), 1);
    const BloqueLeido& equipos = c.Bloques.first();
    QCOMPARE(equipos.Nombre, u"EQUIPOEMP"_s);
    // Without balance blocks the first block opens right after the four header records, at 5, with
    // no empty record in between.
    QCOMPARE(equipos.Registro, 5u);
    QCOMPARE(equipos.Filas.size(), 3);
    for (const FilaLeida& fila : equipos.Filas)
        QCOMPARE(fila.Campos.size(), 18);
}

void TstFRMCorrecciones::imprimeTodo()
{
    BaseDePrueba base;
    UnidadA a;
    QTemporaryDir salida;
    const QString pdf = salida.filePath(u"correcciones.pdf"_s);
    DialogosGuion guion;
    // The printer dialog is accepted this time and prints to the PDF, so no cancellation message
    // follows.
    guion.Mensaje({kAvisoDiskette, QString(), Icono::Informacion}).Impresora(true, pdf);
    abrir([](FRMCorrecciones& v) {
        presentar(v, {v.CHKEstadoPatrimonial, v.CHKEstadoResultado, v.CHKEquipos, v.CHKInmuebles,
                      v.CHKCapacidadTecnica, v.CHKProduccion, v.CHKObrasEjecucion});
        QVERIFY(v.PNLMensaje->isHidden());
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(QFile(pdf).size() > 0);
    if (const QString artefactos = Referencias::CarpetaArtefactos(); !artefactos.isEmpty()) {
        // QFile::copy does not replace an existing file, so the results of an earlier run are
        // removed first.
        QFile::remove(QDir(artefactos).filePath(u"correcciones.pdf"_s));
        QFile::copy(pdf, QDir(artefactos).filePath(u"correcciones.pdf"_s));
        QFile::remove(QDir(artefactos).filePath(kArchivo));
        QFile::copy(a.Ruta(), QDir(artefactos).filePath(kArchivo));
    }
    // The production work's months were rebuilt from its invoices, and kept by the road's commit.
    QCOMPARE(base.Contar(u"CERTIFICACIONOBRA"_s, u"OBRA = ?"_s, {Fixture::kObraEnEjecucionJuridica}), 2);
    QStringList bloques;
    for (const BloqueLeido& b : LeerArchivoContenedor(a.Ruta(), 4).Bloques)
        bloques << b.Nombre;
    // The order is that of the file and not that of the boxes: the equipment comes last although
    // it was ticked third. OBRA and ESPECOBRA appear three times, for the works in execution,
    // those of the production and those of the technical capacity.
    QCOMPARE(bloques, (QStringList{u"BIENESRAICES"_s, u"BALANCEEMP"_s, u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s,
                                   u"OBRA"_s, u"ESPECOBRA"_s, u"OBRAEJECUCION"_s, u"OBRA"_s, u"ESPECOBRA"_s,
                                   u"FACTURASOBRA"_s, u"CERTIFICACIONOBRA"_s, u"PERIODOPRODUCCION"_s,
                                   u"OBRAPERPRODUCCION"_s, u"OBRA"_s, u"AMPLIACION"_s, u"ESPECOBRA"_s,
                                   u"OBRAUTE"_s, u"OBRATECNICA"_s, u"EQUIPOEMP"_s}));
}

// The file is named after the last presentation made, its date and kind: a window of the other kind saved
// since (with today's date) or refused, and this window's own "Guardar", change neither.
void TstFRMCorrecciones::nombradoPorLaPresentacionHecha_data()
{
    // The three texts and the flag describe two moments: the presentation that was made, and the
    // window used after it, which may have saved its date or been refused.
    QTest::addColumn<QString>("hecha"); // the kind made on 14/04/2025
    QTest::addColumn<QString>("otra");  // the kind of the window used since
    QTest::addColumn<bool>("guardada"); // that window saved its date (or was refused)
    QTest::addColumn<QString>("archivo");
    QTest::newRow("inscripción hecha, actualización guardada")
        << u"I"_s << u"A"_s << true << u"30712345671_14042025_I_Reimp.txt"_s;
    QTest::newRow("actualización hecha, inscripción guardada")
        << u"A"_s << u"I"_s << true << u"30712345671_14042025_A_Reimp.txt"_s;
    QTest::newRow("actualización hecha, inscripción rechazada")
        << u"A"_s << u"I"_s << false << u"30712345671_14042025_A_Reimp.txt"_s;
}

void TstFRMCorrecciones::nombradoPorLaPresentacionHecha()
{
    QFETCH(QString, hecha);
    QFETCH(QString, otra);
    QFETCH(bool, guardada);
    QFETCH(QString, archivo);
    BaseDePrueba base;
    base.Confirmar();
    PresentacionHechaEl(hecha, QDate(2025, 4, 14),
                        u"*30712345671"
                        "14042025"
                        "3503*"_s);
    if (guardada) {
        PresentacionGuardada(otra);
        // Confirms the set-up before going on: the table now holds today's date, so a name taken
        // from there would not carry 14042025. Ten characters are enough for the ISO date,
        // whatever follows it.
        QCOMPARE(fechaPresentacion().toString().left(10), Reloj::Hoy().toString(Qt::ISODate));
    } else {
        PresentacionRechazada(otra);
    }
    UnidadA a;
    DialogosGuion guion;
    hastaLaImpresora(guion);
    abrir([&](FRMCorrecciones& v) {
        // The window's own "Guardar" also stores another date, 10/06/2025, and the file must still
        // carry 14042025.
        if (guardada) {
            fecha(v, kFechaTipeada);
            Pulsar(v.ABTNGuardar);
        }
        presentar(v, {v.CHKObrasEjecucion});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The whole list is compared, so a second file under another name would fail as well.
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files), QStringList{archivo});
}

// A presentation made kept without its date (from an older version), with none in the row either: the
// corrections ask for it; once "Guardar" stores the date typed, the file is named after it, of the kind
// made.
void TstFRMCorrecciones::presentacionHechaSinFecha()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE DATOSEMP SET TIPOTRAMITE = 'I', FECHAPRES = NULL WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
        {Fixture::kJuridica});
    // A null QDate is stored on purpose; the control code keeps its own text, and the date inside
    // it is not used to name the file.
    PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                   {{u"A"_s, u"O"_s, QDate()}, u"*3071234567114042025123*"_s});
    base.Confirmar();
    UnidadA a;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"La presentación que se corrige no tiene fecha: ingrésela y presione \"Guardar\" "
                        u"antes de generar el archivo."_s));
    hastaLaImpresora(guion);
    abrir([&](FRMCorrecciones& v) {
        // The first press is refused because typing a date does not store it. After "Guardar" the
        // second press finds one and goes on to the printer.
        presentar(v, {v.CHKObrasEjecucion});
        Pulsar(v.ABTNGuardar);
        presentar(v, {v.CHKObrasEjecucion});
        salirSinGuardar(v);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(fechaPresentacion().toString().left(10), u"2025-06-10"_s);
    QCOMPARE(QDir(a.Ruta(QString())).entryList(QDir::Files),
             QStringList{u"30712345671_10062025_A_Reimp.txt"_s});
}

// Generates a main that creates the application object the widgets need. The include below it is
// required because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstFRMCorrecciones)
#include "tst_frmcorrecciones.moc"

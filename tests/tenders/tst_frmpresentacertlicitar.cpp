// The request of a certificate to bid: its window (presentation row, presenter, date, draft), the road of
// "Imprimir" (checks, drive choice, file, print) and its opening from "Presentación" of the tender window.
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/ModeloConsulta.h"
#include "presentation/FRMPersonasTramitan.h"
#include "presentation/LectorContenedor.h"
#include "presentation/RestosEntrega.h"
#include "reports/designs/Formulario.h"
#include "support/AlConfirmar.h"
#include "support/CeldasDeLaBase.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoLleno.h"
#include "support/Fixture.h"
#include "support/GrabadorVistaPrevia.h"
#include "support/MuerteAlConfirmar.h"
#include "support/OrdenDeLectura.h"
#include "support/PermisosEstrictos.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"
#include "tenders/FRMDatosLicitacion.h"
#include "tenders/FRMPresentaCertLicitar.h"
#include "tenders/ImpresionCertLicitar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Icono = Dialogos::Icono;
using Respuesta = Dialogos::Respuesta;

namespace {

// Five days after the clock that init() sets, so "Imprimir" does not refuse it as past.
const QDate kFecha{2024, 5, 15};
// CUIT, then day, month and year without separators, then "_L.txt": 15 May 2024 gives
// "_15052024_L.txt". Whatever changes the presentation date therefore changes the file's name too.
const QString kArchivo = Fixture::kCuitFisica + u"_15052024_L.txt"_s;

// "Guardar" leaves the modified flag set: "Salir" asks after a save too.
const Dialogos::Mensaje kPreguntaSalir{u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s,
                                       u"Advertencia!"_s, Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};

// For messages that carry the application's title; icon and buttons stay at the defaults of
// Dialogos::Mensaje.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

// The two tenders of the fixture as a caller would hand them to the windows. The natural person's
// is of type 'R' for the municipality and bid alone ('I'); any other company number gives the one
// of type 'P' for the roads department, bid in a UTE ('U').
CLSLicitacion licitacion(int empresa)
{
    CLSLicitacion l;
    l.AnioLic = Fixture::kLicitacionAnio;
    const bool fisica = empresa == Fixture::kFisica;
    l.NroLic = fisica ? Fixture::kLicitacionFisicaNumero : Fixture::kLicitacionJuridicaNumero;
    l.Comitente = QString::number(fisica ? Fixture::kComitenteMunicipalidad : Fixture::kComitenteVialidad);
    l.TipoLic = fisica ? u"R"_s : u"P"_s;
    l.TipoPres = fisica ? u"I"_s : u"U"_s;
    l.FechaApertura = fisica ? u"12/06/2024"_s : u"20/05/2024"_s;
    return l;
}

// Opens the request of the natural person's tender and runs the action on it.
void abrir(const std::function<void(FRMPresentaCertLicitar&)>& accion, const CLSLicitacion& l = licitacion(2))
{
    // The action is registered first because Mostrar_Formulario returns only when the window
    // closes, so the action has to close it, normally with "Salir". Nothing pending afterwards
    // proves that the window opened. A QCOMPARE that fails in this helper, or in an action,
    // returns from that function only; the test itself goes on.
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaCertLicitar>(accion);
    FRMPresentaCertLicitar w;
    w.Mostrar_Formulario(QString::number(Fixture::kFisica), Fixture::kRazonSocialFisica,
                         Fixture::kCodigoQernFisica, Fixture::kCuitFisica, l);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Selecting everything first makes the typed text replace the placeholder "dd/mm/yyyy" or the
// stored date. Moving on to the surname makes the box lose the focus, so what the window does on
// leaving it happens before the next step.
void escribirFecha(FRMPresentaCertLicitar& v, const QString& texto)
{
    v.TXTFechaPres->setFocus();
    v.TXTFechaPres->selectAll();
    Teclear(v.TXTFechaPres, texto);
    PasarA(v.TXTApellidoInsc);
}

// The natural person's 'L' row, saved with its legal representative and a date.
void filaGuardada(BaseDePrueba& base, const QDate& fecha = kFecha)
{
    // MODIFICADO is left out, so the row reads with an empty last field until the window saves it
    // and puts "S" there. A null date gives a row with a presenter but no date.
    base.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"L"_s},
                                  {u"TIPOACT"_s, u"O"_s},
                                  {u"EMPRESA"_s, Fixture::kFisica},
                                  {u"TIPODOC"_s, Fixture::kRepLegalFisica.tipo},
                                  {u"NUMERODOC"_s, Fixture::kRepLegalFisica.numero},
                                  {u"CARACTER"_s, u"REPRESENTANTE LEGAL"_s},
                                  {u"FECHAPRES"_s, fecha}});
    // The window and filasL() read through connections of their own, which see only what is
    // committed.
    base.Confirmar();
}

// "TIPODOC|NUMERODOC|CARACTER|FECHAPRES|MODIFICADO" of the natural person's 'L' rows, read as another window.
QStringList filasL()
{
    // A separate connection sees committed rows only, so a row the window holds in an open
    // transaction does not appear. That is how the tests tell "shown" from "stored".
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT TIPODOC, NUMERODOC, CARACTER, FECHAPRES, MODIFICADO FROM DATOSEMP "
                                "WHERE EMPRESA = ? AND TIPOTRAMITE = 'L'"_s,
                                {Fixture::kFisica});
    QStringList r;
    while (q.next()) {
        QStringList campos;
        // The bound has to match the five columns selected. NULL turns into empty text: a row with
        // only a date and the flag reads "|||2024-05-15|S".
        for (int i = 0; i < 5; ++i)
            campos << q.value(i).toString();
        r << campos.join(u'|');
    }
    return r;
}

// The drives A: and B: as a test sets them; each a folder when it holds a diskette.
enum class Unidad
{
    Ausente,
    SinDisquete,
    Lista,
    Llena,
    Corta // room, but less than the file
};

// Takes the place of the process's drives while it lives and puts the earlier ones back at the
// end, so a test that returns early does not leave its drives to the next. It has to be declared
// before the window opens and outlive it.
class UnidadesFijas : public Unidades
{
public:
    UnidadesFijas(Unidad a, Unidad b, const QString& raiz) : a_(a), b_(b), raiz_(raiz)
    {
        anterior_ = EstablecerUnidades(this);
    }
    ~UnidadesFijas() override { EstablecerUnidades(anterior_); }
    Estado Consultar(QChar letra) const override
    {
        // Any letter other than A gets B's state, so the class stands for these two drives only.
        const Unidad u = letra == u'A' ? a_ : b_;
        Estado e;
        if (u == Unidad::Ausente)
            return e;
        // A drive without a diskette exists and is removable but stays not ready, which sets it
        // apart from an absent one, where the whole default state is returned.
        e.existe = e.extraible = true;
        if (u == Unidad::SinDisquete)
            return e;
        // The root is the folder named after the letter. It is not created here: a test that
        // expects files on the diskette makes it beforehand.
        e.raiz = QDir(raiz_).filePath(QString(letra));
        e.lista = true;
        // Free bytes: none when full, 300 when short, which is less than the request's file takes,
        // and 1 GiB otherwise.
        e.libre = u == Unidad::Llena ? 0 : u == Unidad::Corta ? 300 : qint64(1) << 30;
        return e;
    }

private:
    Unidad a_;
    Unidad b_;
    QString raiz_;
    Unidades* anterior_ = nullptr;
};

// Keeps, for each page put out, "design:folio".
class DestinoContado : public DestinoPdf
{
public:
    using DestinoPdf::DestinoPdf;
    // Notes the pages before handing them to the PDF, taking the number from the text printed on
    // each page and not from its position. A form that numbered its pages wrongly would thus show,
    // for instance as "CRForm9:1" where "CRForm9:3" was due.
    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override
    {
        for (int i : rango.Indices(documento.CantidadPaginas()))
            folios << documento.nombre + u':' +
                          documento.paginas[i].TextoDe(QString::fromUtf16(ObjetosMarco::kNumeroPagina));
        return DestinoPdf::Imprimir(documento, rango);
    }
    // Grows over successive calls, so two forms sent to the same destination leave one continuous
    // list.
    QStringList folios;
};

// Where the request's file must end up; Ninguno means the request is not handed in at all.
enum class Donde
{
    Ninguno,
    A,
    B,
    Disco
};

} // namespace

// Qt Test keeps the columns of a data table by meta type, so these types must be declared to it
// before addColumn and QFETCH use them. The macro has to stand outside any namespace, hence after
// the unnamed one closes.
Q_DECLARE_METATYPE(Unidad)
Q_DECLARE_METATYPE(Donde)
Q_DECLARE_METATYPE(Dialogos::Icono)
Q_DECLARE_METATYPE(Dialogos::Mensaje)

class TstFRMPresentaCertLicitar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, not just once for the class.
    void init()
    {
        // Today is 10 May 2024 for the whole test: 09/05/2024 is yesterday and refused, 15/05/2024
        // is accepted.
        Reloj::FijarAhora(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
        // A draw of 0 gives a random part of 1, which makes the file's code predictable: an amount
        // of 1800000 becomes 1800001.
        Reloj::FijarAleatorio([](int) { return 0; });
    }
    // Runs after a failed row as well, so the fixed clock and draw do not reach the next one.
    void cleanup()
    {
        Reloj::FijarAhora({});
        Reloj::FijarAleatorio({});
    }

    void filaNuevaQueSalirDescarta();
    void presentadorGuardadoYReabierto_data();
    void presentadorGuardadoYReabierto();
    void borradorPorFormaDePresentarse_data();
    void borradorPorFormaDePresentarse();
    void imprimirSeNiega_data();
    void imprimirSeNiega();
    void entrega_data();
    void entrega();
    void fallaDelArchivoNoEntrega_data();
    void fallaDelArchivoNoEntrega();
    void nombreQueNoSeTomaTrasGuardar();
    void muerteTrasGuardarCompletaElArchivo_data();
    void muerteTrasGuardarCompletaElArchivo();
    void cifraGuardadaDetieneElPedido_data();
    void cifraGuardadaDetieneElPedido();
    void datosEnOrdenDeLectura();
    void formulariosPorFormaDePresentarse_data();
    void formulariosPorFormaDePresentarse();
    void presentacionDesdeLaLicitacion_data();
    void presentacionDesdeLaLicitacion();
};

// A company with no 'L' row gets one when the window opens, but only inside the window's
// transaction. "Guardar" is refused for want of a date, and "Salir" must then drop the row without
// asking, as nothing was edited.
void TstFRMPresentaCertLicitar::filaNuevaQueSalirDescarta()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Debe ingresar la fecha de presentación de datos."_s));
    abrir([](FRMPresentaCertLicitar& v) {
        QCOMPARE(v.windowTitle(), u"Presentación de la Solicitud del Certificado para Licitar..."_s);
        QCOMPARE(v.LBLNombreEmpresa->text(), Fixture::kRazonSocialFisica);
        QCOMPARE(v.TXTFechaPres->text(), u"dd/mm/yyyy"_s);
        QVERIFY(v.TXTDNIInsc->text().isEmpty());
        // Surname and capacity stay locked until a presenter is chosen: there is no person yet to
        // whom an edit could be written.
        QVERIFY(v.TXTApellidoInsc->isReadOnly());
        QVERIFY(v.TXTCaracterInsc->isReadOnly());
        // The row is there for the window only.
        QCOMPARE(filasL(), QStringList());
        Pulsar(v.ABTNGuardar);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(filasL(), QStringList());
    // The same through the fixture's connection and after the window has closed, when a late
    // commit would have shown.
    QCOMPARE(base.Contar(u"DATOSEMP"_s, u"EMPRESA = ? AND TIPOTRAMITE = 'L'"_s, {Fixture::kFisica}), 0);
}

void TstFRMPresentaCertLicitar::presentadorGuardadoYReabierto_data()
{
    QTest::addColumn<QString>("numeroDoc");
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<QString>("tabla"); // where the edited surname goes
    // The capacity in which the person acts decides the table that receives the edited name.
    QTest::newRow("representante legal: PERSONA")
        << Fixture::kRepLegalFisica.numero << u"REPRESENTANTE LEGAL"_s << u"PERSONA"_s;
    QTest::newRow("representante técnico: DIRTECNICO")
        << Fixture::kDueno.numero << u"REPRESENTANTE TÉCNICO"_s << u"DIRTECNICO"_s;
}

// Chooses the presenter, corrects the surname, saves, and then opens the window again to see that
// it reads back what was stored. The check on the person's table shows that the edit goes to the
// person and not just to the presentation row.
void TstFRMPresentaCertLicitar::presentadorGuardadoYReabierto()
{
    QFETCH(QString, numeroDoc);
    QFETCH(QString, caracter);
    QFETCH(QString, tabla);
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentaCertLicitar>([&](FRMPresentaCertLicitar& v) {
        // Opens the list of persons, answered by the second handler below; when this line returns,
        // the choice has already been made and shown.
        Pulsar(v.CMDSeleccionar);
        QCOMPARE(v.TXTDNIInsc->text(), numeroDoc);
        QCOMPARE(v.TXTCaracterInsc->text(), caracter);
        QVERIFY(!v.TXTApellidoInsc->isReadOnly());
        v.TXTApellidoInsc->clear();
        // An apostrophe typed in lower case checks two things at once: the box turns it into
        // "O'BRIEN", and the quote reaches the table intact.
        Teclear(v.TXTApellidoInsc, u"o'brien"_s);
        QCOMPARE(v.TXTApellidoInsc->text(), u"O'BRIEN"_s);
        escribirFecha(v, u"15/05/2024"_s);
        Pulsar(v.ABTNGuardar);
        // Scripted only now because it belongs to the next click. Answering No discards nothing
        // here, since "Guardar" has already stored the data.
        guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
        Pulsar(v.BTNSalir);
    });
    ventanas.Esperar<FRMPersonasTramitan>([&](FRMPersonasTramitan& d) {
        // Each of these persons acts for the company in one capacity only.
        const int fila = d.DGRDPersonas->Modelo()->BuscarFila(u"NUMERODOC"_s, numeroDoc);
        QVERIFY(fila >= 0);
        d.DGRDPersonas->EstablecerFilaActual(fila);
        Pulsar(d.ABTNGuardar);
    });
    FRMPresentaCertLicitar w;
    w.Mostrar_Formulario(QString::number(Fixture::kFisica), Fixture::kRazonSocialFisica,
                         Fixture::kCodigoQernFisica, Fixture::kCuitFisica, licitacion(Fixture::kFisica));
    QCOMPARE(ventanas.Pendientes(), 0);

    // One row only: the window completes the row it created and adds no second one. The final "S"
    // marks it as modified.
    QCOMPARE(filasL(), QStringList{u"DNI|"_s + numeroDoc + u'|' + caracter + u"|2024-05-15|S"_s});
    QCOMPARE(base.Valor(u"SELECT APELLIDO FROM "_s + tabla + u" WHERE TIPODOC = 'DNI' AND NUMERODOC = ?"_s,
                        {numeroDoc})
                 .toString(),
             u"O'BRIEN"_s);
    // The registration's presentation row is not touched.
    QCOMPARE(base.Valor(u"SELECT NUMERODOC FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = 'I'"_s,
                        {Fixture::kFisica})
                 .toString(),
             Fixture::kRepLegalFisica.numero);

    // Opened afresh, so everything shown comes from the database. Nothing is edited this time, so
    // "Salir" has no question to answer.
    abrir([&](FRMPresentaCertLicitar& v) {
        QCOMPARE(v.TXTFechaPres->text(), u"15/05/2024"_s);
        QCOMPARE(v.TXTDNIInsc->text(), numeroDoc);
        QCOMPARE(v.TXTCaracterInsc->text(), caracter);
        QCOMPARE(v.TXTApellidoInsc->text(), u"O'BRIEN"_s);
        QVERIFY(!v.TXTNombreInsc->isReadOnly());
        Pulsar(v.BTNSalir);
    });
}

// The form of bidding chooses the draft: alone the plain Form 10, in a UTE one of its two
// variants.
void TstFRMPresentaCertLicitar::borradorPorFormaDePresentarse_data()
{
    QTest::addColumn<QString>("tipoPres");
    QTest::addColumn<QString>("clave");
    QTest::newRow("individual") << u"I"_s << u"10"_s;
    QTest::newRow("en UTE") << u"U"_s << u"10Ute"_s;
    QTest::newRow("en UTE Valdorina") << u"N"_s << u"10UteVLD"_s;
}

// No presenter is chosen: unlike "Imprimir", the draft needs only the date.
void TstFRMPresentaCertLicitar::borradorPorFormaDePresentarse()
{
    QFETCH(QString, tipoPres);
    QFETCH(QString, clave);
    BaseDePrueba base;
    DialogosGuion guion;
    QStringList guardadas;
    // The callback runs at the moment the preview is asked for, and filasL() sees only committed
    // rows, so what it keeps shows whether saving came first.
    GrabadorVistaPrevia grabador([&](const SolicitudVistaPrevia&) { guardadas = filasL(); });
    CLSLicitacion l = licitacion(Fixture::kFisica);
    l.TipoPres = tipoPres;
    abrir(
        [&guion](FRMPresentaCertLicitar& v) {
            escribirFecha(v, u"15/05/2024"_s);
            Pulsar(v.ABTNVisualizar);
            guion.Mensaje(kPreguntaSalir, Dialogos::Respuesta::No);
            Pulsar(v.BTNSalir);
        },
        l);
    // One request only, its key followed by the company: "10|2" for the natural person bidding
    // alone.
    QCOMPARE(grabador.Resumen(), QStringList{clave + u'|' + QString::number(Fixture::kFisica)});
    const SolicitudVistaPrevia& s = grabador.Pedidas().constFirst();
    QCOMPARE(s.fechaPresentacion, kFecha);
    // The tender travels with the request as an optional value, so it is checked to be there
    // before it is read.
    QVERIFY(s.licitacion);
    QCOMPARE(s.licitacion->NroLic, Fixture::kLicitacionFisicaNumero);
    // The preview reads what was saved first.
    QCOMPARE(guardadas, QStringList{u"|||2024-05-15|S"_s});
}

void TstFRMPresentaCertLicitar::imprimirSeNiega_data()
{
    QTest::addColumn<bool>("presentador");
    QTest::addColumn<QString>("fecha"); // typed; empty: the placeholder
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("sin presentador") << false << u"15/05/2024"_s
                                     << u"Debe seleccionar la persona que realiza el trámite."_s;
    QTest::newRow("sin fecha") << true << QString() << u"Debe ingresar la fecha de presentación de datos."_s;
    QTest::newRow("ayer") << true << u"09/05/2024"_s
                          << u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha "
                             u"actual."_s;
}

// Each row breaks one condition and leaves the others met, so that the message names that one.
// After the refusal the window stays usable and the stored row is unchanged.
void TstFRMPresentaCertLicitar::imprimirSeNiega()
{
    QFETCH(bool, presentador);
    QFETCH(QString, fecha);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    // A row with a null date gives the window a presenter but no date. The row without a presenter
    // stores nothing and lets the window create its own.
    if (presentador)
        filaGuardada(base, QDate());
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje));
    abrir([&](FRMPresentaCertLicitar& v) {
        if (!fecha.isEmpty())
            escribirFecha(v, fecha);
        Pulsar(v.ABTNImprimir);
        // The progress panel must not stay up after a refusal.
        QVERIFY(v.PNLMensaje->isHidden());
        // Nothing is saved; leave without saving.
        if (v.Modificado())
            guion.Mensaje({u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s, u"Advertencia!"_s,
                           Icono::Ninguno, Dialogos::Botones::SiNo},
                          Respuesta::No);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    // Date and flag are both still empty in the stored row, which shows that the date typed in the
    // "ayer" case did not get through.
    QCOMPARE(filasL(), presentador ? QStringList{u"DNI|30555777|REPRESENTANTE LEGAL||"_s} : QStringList());
}

// The drives are tried in order and the first with a diskette decides: with A full, B is not used
// although it is ready, and nothing is handed in. The hard disk is offered only when neither drive
// has a diskette. Cancelling the printer does not undo the delivery: the file stays on A.
void TstFRMPresentaCertLicitar::entrega_data()
{
    QTest::addColumn<Unidad>("a");
    QTest::addColumn<Unidad>("b");
    QTest::addColumn<int>("disco");     // the answer to the hard-disk question: -1 not asked, 0 Cancel, 1 OK
    QTest::addColumn<bool>("imprimir"); // the printer dialog accepted
    QTest::addColumn<Donde>("donde");
    QTest::newRow("sin disqueteras: al disco rígido")
        << Unidad::Ausente << Unidad::Ausente << 1 << true << Donde::Disco;
    QTest::newRow("sin disqueteras: cancelado")
        << Unidad::Ausente << Unidad::Ausente << 0 << true << Donde::Ninguno;
    QTest::newRow("disquete en A") << Unidad::Lista << Unidad::Lista << -1 << true << Donde::A;
    QTest::newRow("A sin disquete, disquete en B")
        << Unidad::SinDisquete << Unidad::Lista << -1 << true << Donde::B;
    QTest::newRow("A llena") << Unidad::Llena << Unidad::Lista << -1 << true << Donde::Ninguno;
    QTest::newRow("A y B sin disquete")
        << Unidad::SinDisquete << Unidad::SinDisquete << 0 << true << Donde::Ninguno;
    QTest::newRow("impresión cancelada") << Unidad::Lista << Unidad::Ausente << -1 << false << Donde::A;
}

// Builds the messages each combination should bring, in the order they appear, presses "Imprimir"
// once, and compares the stored row, the place of the file and its heading with the row's
// expectation.
void TstFRMPresentaCertLicitar::entrega()
{
    QFETCH(Unidad, a);
    QFETCH(Unidad, b);
    QFETCH(int, disco);
    QFETCH(bool, imprimir);
    QFETCH(Donde, donde);
    BaseDePrueba base;
    filaGuardada(base);
    // Every cell is taken before the window opens, so a refused delivery can be compared with the
    // whole database and not just the row in question.
    const QStringList antes = CeldasDeLaBase();
    QTemporaryDir raiz;
    UnidadesFijas unidadesFijas(a, b, raiz.path());
    // Both folders are made in every case, even for absent drives: the state that Consultar gives
    // has to keep the window away from them, not a missing folder.
    for (const QString& letra : {u"A"_s, u"B"_s})
        QDir(raiz.path()).mkpath(letra);
    // An earlier file of the same name on the diskette is replaced.
    QFile anterior(QDir(raiz.filePath(u"A"_s)).filePath(kArchivo));
    // Its content is no valid container, so reading the heading at the end proves that it was
    // replaced.
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior");
    anterior.close();

    DialogosGuion guion;
    // The request for a diskette comes first in every row, even when there is no drive at all.
    guion.Mensaje(
        {u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más "
         u"de una disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera "
         u"unidad disponible se hará la copia."_s,
         QString(), Icono::Informacion});
    if (a == Unidad::Llena)
        guion.Mensaje(aviso(u"No hay espacio disponible en la unidad A:"_s));
    if (disco >= 0) {
        // Only drives that exist are named: B joins the text when it is present without a
        // diskette. With no drives at all the text still says A:.
        const QString unidadesNombradas = b == Unidad::SinDisquete ? u"A: o B:"_s : u"A:"_s;
        guion.Mensaje({u"Aún no ha ingresado el diskette en la unidad %1. \r¿Guarda el archivo en el disco "
                       u"rígido?"_s.arg(unidadesNombradas),
                       u"Información..."_s, Icono::Ninguno, Dialogos::Botones::AceptarCancelar},
                      disco == 1 ? Respuesta::Aceptar : Respuesta::Cancelar);
        if (disco == 1)
            guion.Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
                kArchivo, QDir::toNativeSeparators(Rutas::CarpetaPresentaciones()))));
    }
    const QString pdf = raiz.filePath(u"formularios.pdf"_s);
    // The printer's turn comes only once the file is delivered, so the rows that deliver nothing
    // script no printer dialog.
    if (donde != Donde::Ninguno) {
        guion.Impresora(imprimir, pdf);
        if (!imprimir)
            guion.Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    }
    abrir([](FRMPresentaCertLicitar& v) {
        Pulsar(v.ABTNImprimir);
        QVERIFY(v.PNLMensaje->isHidden());
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);

    // "Guardar" is stored with the request handed in; a refused diskette leaves every cell as it was.
    if (donde == Donde::Ninguno)
        QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    else
        QCOMPARE(filasL(), QStringList{u"DNI|30555777|REPRESENTANTE LEGAL|2024-05-15|S"_s});
    const QString enA = QDir(raiz.filePath(u"A"_s)).filePath(kArchivo);
    const QString enB = QDir(raiz.filePath(u"B"_s)).filePath(kArchivo);
    const QString enDisco = QDir(Rutas::CarpetaPresentaciones()).filePath(kArchivo);
    // Ninguno falls into the last branch too, but the test returns before that path is opened.
    const QString esperado = donde == Donde::A ? enA : donde == Donde::B ? enB : enDisco;
    // B and the hard disk must hold the file exactly when they are the destination. A cannot be
    // checked by existence, as the earlier file is there from the start.
    QCOMPARE(QFile::exists(enB), donde == Donde::B);
    QCOMPARE(QFile::exists(enDisco), donde == Donde::Disco);
    if (donde == Donde::Ninguno)
        return;
    // T is the work in execution's amount, 1800000; the random part is 1.
    QFile archivo(esperado);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray datos = archivo.readAll();
    const ContenidoContenedor contenido = LeerContenedor(datos, 6);
    // The heading joins the CUIT, the date as 15052024 and the code between asterisks: 1800000
    // plus the random 1 gives "150520241800001".
    QCOMPARE(contenido.Encabezados.value(0), u"*"_s + Fixture::kCuitFisica + u"150520241800001*"_s);
    QCOMPARE(contenido.Bloques.size(), 10);
    // The PDF is written only if the printer dialog was accepted, while the file was delivered
    // either way.
    QCOMPARE(QFile::exists(pdf), imprimir);
}

// Each case makes the file fail at another point: a text it cannot hold, too little room on the
// diskette, a folder that takes no new file, a folder already using the name, and a hard disk that
// fills up while writing. The "%1" left in some messages is filled in by the test, since the path
// depends on its temporary folder.
void TstFRMPresentaCertLicitar::fallaDelArchivoNoEntrega_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<Dialogos::Mensaje>("mensaje");
    QTest::newRow("ubicación que el archivo no admite")
        << u"ubicación"_s
        << Dialogos::Mensaje{
               u"Imposible generar el archivo. El dato \"KM 5 /*/ RUTA 38\" (OBRA.UBICACION) contiene "
               u"\"/*/\" o termina en \"/*\", y en el archivo de presentación \"/*/\" separa los "
               u"datos. Corríjalo y vuelva a generar el archivo."_s,
               u"Error!"_s, Icono::Critico};
    QTest::newRow("diskette con menos lugar que el archivo")
        << u"lugar"_s
        << Dialogos::Mensaje{u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(),
                             Icono::Critico};
    // The cause is named, as on the registration road.
    QTest::newRow("diskette protegido")
        << u"protegido"_s
        << aviso(
               u"El diskette que ha ingresado está dañado. Intente con uno nuevo.\nNo se permite escribir en "
               u"el diskette."_s);
    // A folder holds the file's name (%1).
    const QString ocupado =
        u"Imposible generar el archivo. No se puede guardar el archivo \"%1\" porque hay una "
        u"carpeta con ese nombre. Quítela o cámbiele el nombre y vuelva a intentarlo."_s;
    QTest::newRow("carpeta con el nombre del archivo en el diskette")
        << u"carpeta en A"_s << Dialogos::Mensaje{ocupado, u"Error!"_s, Icono::Critico};
    QTest::newRow("carpeta con el nombre del archivo en el disco rígido")
        << u"carpeta en el disco"_s << Dialogos::Mensaje{ocupado, u"Error!"_s, Icono::Critico};
    // The file is written on the hard disk, in the presentations folder or aside for the diskette, and
    // is named as the user knows it (%1).
    const QString lleno =
        u"Imposible generar el archivo. No se pudo escribir el registro 1 del archivo \"%1\". "
        u"Compruebe que haya espacio en el disco y que no se haya retirado."_s;
    QTest::newRow("disco rígido lleno al escribir el archivo")
        << u"lleno"_s << Dialogos::Mensaje{lleno, u"Error!"_s, Icono::Critico};
    QTest::newRow("disco rígido lleno al escribir el archivo del diskette")
        << u"lleno, diskette"_s << Dialogos::Mensaje{lleno, u"Error!"_s, Icono::Critico};
}

// The file cannot be written, or copied to the diskette: the request is not handed in. Neither the date
// nor the presenter is stored, nor held back from another program, and no file is left on the diskette
// or the hard disk. A full hard disk fails the file's own write after every check: the process may write
// little more than the empty temporary, and the database, written only at the commit, is not touched.
void TstFRMPresentaCertLicitar::fallaDelArchivoNoEntrega()
{
    QFETCH(QString, caso);
    QFETCH(Dialogos::Mensaje, mensaje);
    BaseDePrueba base;
    // Stored with 12 May while the window will be given the 15th, so a write that was not undone
    // would show as a changed cell.
    filaGuardada(base, QDate(2024, 5, 12));
    if (caso == u"ubicación")
        base.conexion().Ejecutar(u"UPDATE OBRA SET UBICACION = 'KM 5 /*/ RUTA 38' WHERE ID = ?"_s,
                                 {Fixture::kObraEnEjecucionFisica});
    base.Confirmar();
    // Taken after all the preparation is committed; otherwise the changed location would count as
    // a change made by the window.
    const QStringList antes = CeldasDeLaBase();
    QTemporaryDir raiz;
    const QString a = raiz.filePath(u"A"_s);
    QVERIFY(QDir().mkpath(a));
    // The prefix covers both full-disk cases; the next line compares the whole word, so "lleno,
    // diskette" keeps its diskette in A.
    const bool lleno = caso.startsWith(u"lleno");
    // In these cases drive A is absent, which leads the window to offer the hard disk.
    const bool discoRigido = caso == u"lleno" || caso == u"carpeta en el disco";
    UnidadesFijas unidadesFijas(discoRigido        ? Unidad::Ausente
                                : caso == u"lugar" ? Unidad::Corta
                                                   : Unidad::Lista,
                                Unidad::Ausente, raiz.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    // On the hard disk the message gives the full path. For the diskette it gives only the file's
    // name, because the copy being written is a temporary one the user knows nothing of.
    if (lleno)
        mensaje.texto = mensaje.texto.arg(
            QDir::toNativeSeparators(discoRigido ? QDir(carpeta).filePath(kArchivo) : kArchivo));
    if (caso.startsWith(u"carpeta")) {
        const QString ocupado = QDir(discoRigido ? carpeta : a).filePath(kArchivo);
        // A directory with the very name of the file: it cannot be replaced by a file, however
        // much room there is.
        QVERIFY(QDir().mkpath(ocupado));
        mensaje.texto = mensaje.texto.arg(QDir::toNativeSeparators(ocupado));
    }
    // Optional so that it exists only in the protected case and can be ended before the checks on
    // the folders.
    std::optional<PermisosEstrictos> estrictos;
    if (caso == u"protegido") {
        estrictos.emplace();
        // Where permissions do not bind the process, the write would succeed and the case would
        // prove nothing, so it is skipped.
        if (!estrictos->Vigentes())
            QSKIP("the tests pass over folder permissions here");
        // Reading and entering are allowed but not creating entries, which is how a
        // write-protected diskette looks to the window.
        QVERIFY(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    DialogosGuion guion;
    // A text is checked with the file's other checks, before the diskette is asked for.
    if (caso != u"ubicación")
        guion.Mensaje(
            {u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener "
             u"más de una disketera, el sistema explorará la unidad A: y luego la unidad B:. En la "
             u"primera unidad disponible se hará la copia."_s,
             QString(), Icono::Informacion});
    if (discoRigido)
        guion
            .Mensaje({u"Aún no ha ingresado el diskette en la unidad A:. \r¿Guarda el archivo en el disco "
                      u"rígido?"_s,
                      u"Información..."_s, Icono::Ninguno, Dialogos::Botones::AceptarCancelar},
                     Respuesta::Aceptar)
            .Mensaje(aviso(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
                kArchivo, QDir::toNativeSeparators(carpeta))));
    // Last in every case: the failure, then the question of "Salir", since the date typed is still
    // unsaved. Answering No must leave the database as it was.
    guion.Mensaje(mensaje).Mensaje(kPreguntaSalir, Respuesta::No);
    abrir([&](FRMPresentaCertLicitar& v) {
        escribirFecha(v, u"15/05/2024"_s);
        {
            // The limit of 8192 bytes holds only during "Imprimir" and ends with this block, so
            // that the checks and the closing of the window can write normally.
            std::optional<DiscoLleno> disco;
            if (lleno)
                disco.emplace(8 * 1024);
            Pulsar(v.ABTNImprimir);
        }
        QVERIFY(v.PNLMensaje->isHidden());
        {
            // What the request wrote is undone at once: the window holds no write that would keep
            // another program from writing while it stays open.
            Conexion otroPrograma;
            // Starting a write from a second connection fails while the window still holds one, so
            // this shows that the undoing happens at once and not when the window closes.
            QVERIFY_THROWS_NO_EXCEPTION(otroPrograma.IniciarEscritura());
        }
        Pulsar(v.BTNSalir);
    });
    // Write permission is given back whatever the case, so that the temporary folder can be
    // deleted at the end of the test.
    QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    estrictos.reset();
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    // Hidden files are listed too, so that a temporary left behind is found. Folders are not, so
    // the one that takes the file's name in two of the cases does not count.
    QCOMPARE(QDir(a).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A folder takes the file's name on the diskette while the request is stored: the file stays whole under
// its name in the presentations folder, as the message says, and the forms are printed; "Salir" asks as
// after any request made (the window keeps its modified flag).
void TstFRMPresentaCertLicitar::nombreQueNoSeTomaTrasGuardar()
{
    // Here the failure comes too late to refuse the request: the row is already stored when the
    // copy on the diskette cannot take its final name.
    BaseDePrueba base;
    filaGuardada(base, QDate(2024, 5, 12));
    QTemporaryDir raiz;
    const QString a = raiz.filePath(u"A"_s);
    QVERIFY(QDir().mkpath(a));
    UnidadesFijas unidadesFijas(Unidad::Lista, Unidad::Ausente, raiz.path());
    const QString enCarpeta = QDir(Rutas::CarpetaPresentaciones()).filePath(kArchivo);
    DialogosGuion guion;
    // In the order they appear: the diskette is asked for, the failed naming is told, the forms
    // are still offered to the printer, and only then does "Salir" ask.
    guion
        .Mensaje(
            {u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más "
             u"de una disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera "
             u"unidad disponible se hará la copia."_s,
             QString(), Icono::Informacion})
        .Mensaje(
            aviso(u"La presentación quedó guardada, pero no se pudo copiar el archivo en el diskette. Hay "
                  u"una carpeta con el nombre del archivo. El archivo completo quedó en \"%1\". Para "
                  u"terminar, cópielo en el diskette."_s.arg(QDir::toNativeSeparators(enCarpeta))))
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s))
        .Mensaje(kPreguntaSalir, Respuesta::No);
    // The commit that stores the request: the copy is on the diskette under a temporary name.
    AlConfirmar alConfirmar([&] {
        // Acts only at a commit that finds a file already on the diskette; an earlier commit would
        // find the folder empty, and the name would be taken before the window's own checks.
        if (!QDir(a).entryList(QDir::Files | QDir::Hidden).isEmpty())
            QDir().mkpath(QDir(a).filePath(kArchivo));
    });
    abrir([](FRMPresentaCertLicitar& v) {
        escribirFecha(v, u"15/05/2024"_s);
        Pulsar(v.ABTNImprimir);
        QVERIFY(v.PNLMensaje->isHidden());
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);

    // The 15th replaces the 12th: the request counts as made in spite of the failed copy.
    QCOMPARE(filasL(), QStringList{u"DNI|30555777|REPRESENTANTE LEGAL|2024-05-15|S"_s});
    // The temporary copy must be gone from the diskette; the folder that caused the trouble is not
    // listed because only files are.
    QCOMPARE(QDir(a).entryList(QDir::Files | QDir::Hidden), QStringList());
    QFile archivo(enCarpeta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    // Read from the presentations folder, where the message sends the user; a valid heading shows
    // that the file there is complete and not merely present.
    QCOMPARE(LeerContenedor(archivo.readAll(), 6).Encabezados.value(0),
             u"*"_s + Fixture::kCuitFisica + u"150520241800001*"_s);
}

// The advice depends on the day of the next start against the presentation date, 15 May: on the
// 10th the same date can be used again and gives the same file name; on the 16th it is refused.
void TstFRMPresentaCertLicitar::muerteTrasGuardarCompletaElArchivo_data()
{
    QTest::addColumn<QDate>("arranque");
    QTest::addColumn<QString>("comoTerminar");
    QTest::newRow("antes de la fecha")
        << QDate(2024, 5, 10)
        << u"genere otra vez la solicitud con la misma fecha, en el medio en que "
           u"la entregará; su archivo reemplazará a este."_s;
    // The date is refused now: another date, another file name.
    QTest::newRow("pasada la fecha")
        << QDate(2024, 5, 16)
        << u"genere otra vez la solicitud, con la fecha de hoy o una posterior, en "
           u"el medio en que la entregará, y entregue su archivo en lugar de este."_s;
}

// A machine killed right after the request is stored leaves the file aside in the presentations folder and
// its copy on the diskette whole under temporary names; the next start-up names the diskette's copy, which
// alone keeps the file as on the road, byte for byte, and tells the user once how to finish that day: the
// code is drawn anew at each request, so the forms come with a new request and its file.
void TstFRMPresentaCertLicitar::muerteTrasGuardarCompletaElArchivo()
{
    QFETCH(QDate, arranque);
    QFETCH(QString, comoTerminar);
    BaseDePrueba base;
    filaGuardada(base);
    QTemporaryDir raiz;
    const QString a = raiz.filePath(u"A"_s);
    QVERIFY(QDir().mkpath(a));
    UnidadesFijas unidadesFijas(Unidad::Lista, Unidad::Ausente, raiz.path());
    DialogosGuion guion;
    guion
        .Mensaje(
            {u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más "
             u"de una disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera "
             u"unidad disponible se hará la copia."_s,
             QString(), Icono::Informacion})
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    // Watches both folders at the commit. The run itself goes on to its normal end, and Dejar()
    // later puts the folders back as they were at that moment, as if the machine had stopped
    // there.
    MuerteAlConfirmar muerte({Rutas::CarpetaPresentaciones(), a});
    abrir([](FRMPresentaCertLicitar& v) {
        Pulsar(v.ABTNImprimir);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    muerte.Dejar();
    // One file from each folder: the one set aside on the hard disk and the copy on the diskette.
    QCOMPARE(muerte.Tomados().size(), 2);

    // Makes sure the interrupted state was really restored: the final name must not be there yet,
    // or the recovery would have nothing to do.
    QVERIFY(!QFileInfo::exists(QDir(a).filePath(kArchivo)));

    // Moves the clock to the day of the next start, on which the wording of the advice depends.
    Reloj::FijarAhora(QDateTime(arranque, QTime(8, 0)));
    Conexion inicio(Rutas::RutaBaseDatos());
    // Called directly on a new connection, as no window is open when leftovers are resolved. It
    // returns how many files it completed and the text for the user.
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    QCOMPARE(r.completados, 1);
    QCOMPARE(
        r.aviso,
        u"La solicitud del certificado para licitar de \"%1\" (archivo \"%2\") quedó guardada, pero el "
        u"programa se detuvo antes de que su archivo tomara su nombre. El archivo completo quedó en el "
        u"diskette de la unidad A:. Para terminar, imprima los formularios, que no llegaron a imprimirse: "_s
                .arg(Fixture::kRazonSocialFisica, kArchivo) +
            comoTerminar);
    // One file remains on the diskette, under its final name, and none in the presentations
    // folder: the copy set aside there is removed once the diskette's is complete.
    QCOMPARE(QDir(a).entryList(QDir::Files | QDir::Hidden), QStringList{kArchivo});
    QCOMPARE(QDir(Rutas::CarpetaPresentaciones()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Compares with the content kept at the commit: the recovery may rename the file but not alter
    // it. The next line shows that both temporaries were equal, so dropping one loses nothing.
    QVERIFY(muerte.ComoElTemporal(a, kArchivo));
    QCOMPARE(muerte.Temporal(a, kArchivo), muerte.Temporal(Rutas::CarpetaPresentaciones(), kArchivo));
}

// Each statement spoils one stored figure, by size, by fraction or by not being a number, and the
// message must quote it as stored. Numbers are shown with a decimal comma, so 0.5 reads "0,5".
// 1e20 is written out in full while 1e300 keeps its exponent.
void TstFRMPresentaCertLicitar::cifraGuardadaDetieneElPedido_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("mensaje");
    const QString licitacion =
        u"la licitación %1/%2"_s.arg(Fixture::kLicitacionFisicaNumero).arg(Fixture::kLicitacionAnio);
    // Hides the function of the same name within this slot: it builds only the text about a figure
    // out of range, and the test wraps that text in the other one.
    const auto aviso = [](const QString& cifra, const QString& registro, const QString& valor,
                          const QString& rango) {
        return u"El valor %1 guardado para %2 está fuera de rango: «%3». Debe ser un número de %4. Corríjalo "
               u"antes de continuar."_s.arg(cifra, registro, valor, rango);
    };
    const QString cifra = u"-9.999.999.999.999,99 a 9.999.999.999.999,99"_s;
    // Form 10 alone reads the share of a company that bids alone.
    QTest::newRow("participación de la empresa")
        << u"UPDATE EMPLICITACION SET PORCENTAJE = 1e20 WHERE NUMERO = ?"_s
        << aviso(u"de la participación"_s,
                 u"la empresa "_s + Fixture::kRazonSocialFisica + u" en "_s + licitacion,
                 u"100000000000000000000"_s, cifra);
    QTest::newRow("plazo de medio mes")
        << u"UPDATE OBRALICITACION SET PLAZO = 0.5 WHERE NUMERO = ?"_s
        << aviso(u"del plazo"_s, licitacion, u"0,5"_s, u"1 a 2.147.483.647"_s);
    // The file alone reads the company's works in execution: refused before the diskette is asked for.
    QTest::newRow("monto restante de la obra en ejecución")
        << u"UPDATE OBRAEJECUCION SET MONTORESTANTE = 'abc' WHERE OBRA = '%1'"_s.arg(
               Fixture::kObraEnEjecucionFisica)
        << u"El valor del monto restante guardado para la obra en ejecución DEPÓSITO Y OFICINAS PROPIAS no "
           u"es "
           u"un número válido: «abc». Corríjalo antes de continuar."_s;
    QTest::newRow("capacidad libre") << u"UPDATE ESPECOBRALIC SET CAPLIBRE = 1e300 WHERE NROLIC = ?"_s
                                     << aviso(u"de la capacidad libre"_s,
                                              u"la especialidad ARQUITECTURA de "_s + licitacion, u"1e+300"_s,
                                              u"-3.600.000.000.000.000 a 3.600.000.000.000.000"_s);
}

// A stored figure that the file or Form 10 would refuse stops "Imprimir" before anything is written or the
// diskette is asked for: the message names it, no file reaches the diskette and the presentation row is as
// it was.
void TstFRMPresentaCertLicitar::cifraGuardadaDetieneElPedido()
{
    // The fixture's row is complete and its date acceptable, so the only thing that can stop
    // "Imprimir" is the figure changed by the statement.
    QFETCH(QString, sql);
    QFETCH(QString, mensaje);
    BaseDePrueba base; // the natural person's tender: ARQUITECTURA, 100 %, bidding alone
    filaGuardada(base);
    // Statements with a "?" take the tender's number; the one on the works in execution already
    // carries its key, and binding a value with no place for it would not match.
    if (sql.contains(u'?'))
        base.conexion().Ejecutar(sql, {Fixture::kLicitacionFisicaNumero});
    else
        base.conexion().Ejecutar(sql);
    base.Confirmar();
    QTemporaryDir raiz;
    UnidadesFijas unidadesFijas(Unidad::Lista, Unidad::Ausente, raiz.path());
    QDir(raiz.path()).mkpath(u"A"_s);
    DialogosGuion guion;
    guion.Mensaje(aviso(mensaje));
    abrir([&](FRMPresentaCertLicitar& v) {
        Pulsar(v.ABTNImprimir);
        // The question is expected only if the window considers itself modified, so the test does
        // not fix whether a refused "Imprimir" leaves that flag set.
        if (v.Modificado())
            guion.Mensaje(kPreguntaSalir, Respuesta::No);
        Pulsar(v.BTNSalir);
    });
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(QDir(raiz.filePath(u"A"_s)).isEmpty());
    // The empty last field shows that not even the flag of a save was stored.
    QCOMPARE(filasL(), QStringList{u"DNI|30555777|REPRESENTANTE LEGAL|2024-05-15|"_s});
}

void TstFRMPresentaCertLicitar::formulariosPorFormaDePresentarse_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("tipoPres");
    QTest::addColumn<QString>("diseno");
    QTest::newRow("individual") << Fixture::kFisica << u"I"_s << u"CRForm10"_s;
    QTest::newRow("en UTE") << Fixture::kJuridica << u"U"_s << u"CRForm10Ute"_s;
    QTest::newRow("en UTE Valdorina") << Fixture::kJuridica << u"N"_s << u"CRForm10UteVLD"_s;
}

// Calls the two printing functions directly, without a window, and follows the page numbers from
// one form to the next. The code is a fixed text because only the numbering and the choice of
// design are checked.
void TstFRMPresentaCertLicitar::formulariosPorFormaDePresentarse()
{
    QFETCH(int, empresa);
    QFETCH(QString, tipoPres);
    QFETCH(QString, diseno);
    BaseDePrueba base;
    // Enough works in execution for Form 9 to run over a page.
    base.CargarObrasNumerosas(empresa, 40);
    base.Confirmar();
    CLSLicitacion l = licitacion(empresa);
    l.TipoPres = tipoPres;
    QTemporaryDir carpeta;
    DestinoContado destino(carpeta.filePath(u"formularios.pdf"_s));
    // Returns the number of the first page free after Form 10, which Form 9 takes as its start and
    // answers with its own next free page.
    const qint16 p = ImprimirFormulario10(destino, l, kFecha, empresa, u"*CODIGO*"_s);
    const qint16 fin = ImprimirFormulario9(destino, p, l, kFecha, empresa, u"*CODIGO*"_s);
    destino.Terminar();
    // Form 10 from page 1, Form 9 from the page after its last, with no gap.
    QStringList esperado;
    // With p = 3 and fin = 6, for example, pages 1 and 2 belong to Form 10 and 3 to 5 to Form 9. A
    // repeated, missing or swapped page makes the lists differ.
    for (int folio = 1; folio < fin; ++folio)
        esperado << (folio < p ? diseno : u"CRForm9"_s) + u':' + QString::number(folio);
    QCOMPARE(destino.folios, esperado);
    // Guards the preparation: if the works loaded fitted on one page, the numbering within Form 9
    // would not be put to the test.
    QVERIFY(fin - p > 1);
}

// Each case removes one thing the request needs and names the message that stops it. Only the last
// changes nothing and lets the request open. "borrar fecha" is no SQL but a mark for the test,
// which then clears the box in the window instead of the column.
void TstFRMPresentaCertLicitar::presentacionDesdeLaLicitacion_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("cambio"); // SQL run on the fixture first
    QTest::addColumn<QString>("texto");  // the message; empty: the request opens
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<Dialogos::Icono>("icono");
    const QString imposible = u"Imposible generar la presentación. \r"_s;
    QTest::newRow("UTE que no cubre el 100 %")
        << Fixture::kJuridica << u"UPDATE EMPLICITACION SET PORCENTAJE = 30 WHERE EMPRESA = 4"_s
        << u"Las empresas que conforman la ute no cubren el 100% de la obra."_s
        << Dialogos::TituloAplicacion() << Icono::Critico;
    QTest::newRow("sin CUIT") << Fixture::kFisica << u"UPDATE EMPRESAIND SET CUIT = NULL WHERE CODIGO = 2"_s
                              << u"Debe ingresar el Nº de Cuit de la empresa."_s << QString()
                              << Icono::Informacion;
    // The missing datum is named.
    QTest::newRow("sin lugar de apertura")
        << Fixture::kFisica << u"UPDATE OBRALICITACION SET LUGARAPERTURA = NULL WHERE NUMERO = 7"_s
        << imposible + u"Falta cargar datos de la obra que se licita: el lugar de apertura."_s << u"Error!"_s
        << Icono::Critico;
    QTest::newRow("sin forma de presentarse")
        << Fixture::kFisica << u"UPDATE OBRALICITACION SET TIPOPRESEMP = NULL WHERE NUMERO = 7"_s
        << imposible + u"Falta cargar datos de la obra que se licita: la forma de presentarse."_s
        << u"Error!"_s << Icono::Critico;
    QTest::newRow("sin unidad del plazo")
        << Fixture::kFisica << u"UPDATE OBRALICITACION SET MEDIDAPLAZO = NULL WHERE NUMERO = 7"_s
        << imposible + u"Falta cargar datos de la obra que se licita: la unidad del plazo (Días o Meses)."_s
        << u"Error!"_s << Icono::Critico;
    QTest::newRow("sin especialidades")
        << Fixture::kFisica << u"DELETE FROM ESPECOBRALIC WHERE NROLIC = 7"_s
        << imposible + u"Falta cargar la/s especialidad/es de la obra que se licita."_s << u"Error!"_s
        << Icono::Critico;
    QTest::newRow("sin representantes")
        << Fixture::kFisica << u"DELETE FROM REPTECOBRALIC WHERE NROOBRA = 7"_s
        << imposible + u"Falta cargar el representante técnico de la obra que se licita."_s << u"Error!"_s
        << Icono::Critico;
    QTest::newRow("fecha de apertura borrada: no sigue")
        << Fixture::kFisica << u"borrar fecha"_s << u"Debe ingresar la fecha de apertura de la licitación."_s
        << Dialogos::TituloAplicacion() << Icono::Ninguno;
    QTest::newRow("completa") << Fixture::kFisica << QString() << QString() << QString() << Icono::Ninguno;
}

// Presses the presentation button in the tender's window and checks whether a message stops it or
// the request opens on top. In the complete case it also checks what the window wrote back into
// the caller's tender.
void TstFRMPresentaCertLicitar::presentacionDesdeLaLicitacion()
{
    QFETCH(int, empresa);
    QFETCH(QString, cambio);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(Dialogos::Icono, icono);
    BaseDePrueba base;
    const bool borrarFecha = cambio == u"borrar fecha";
    if (!cambio.isEmpty() && !borrarFecha)
        base.conexion().Ejecutar(cambio);
    base.Confirmar();
    DialogosGuion guion;
    if (!texto.isEmpty())
        guion.Mensaje({texto, titulo, icono});
    CLSLicitacion l = licitacion(empresa);
    // Emptied here, as is the opening date below, so that the values found at the end can only
    // have been filled in by the window.
    l.TipoPres.clear();
    l.FechaApertura.clear();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([&](FRMDatosLicitacion& v) {
        if (borrarFecha)
            v.TXTFechaApertura->clear();
        Pulsar(v.ABTNImprimir);
        Pulsar(v.BotonSalir());
    });
    // Registered only when nothing should stop the request. If the window opened in a refused case
    // it would find no handler, and if it failed to open here the handler would stay pending.
    if (texto.isEmpty())
        ventanas.Esperar<FRMPresentaCertLicitar>([](FRMPresentaCertLicitar& v) {
            QCOMPARE(v.LBLNombreEmpresa->text(), Fixture::kRazonSocialFisica);
            Pulsar(v.BTNSalir);
        });
    FRMDatosLicitacion w;
    w.MostrarFormulario(
        QString::number(empresa),
        empresa == Fixture::kFisica ? Fixture::kRazonSocialFisica : Fixture::kRazonSocialJuridica,
        empresa == Fixture::kFisica ? Fixture::kCodigoQernFisica : Fixture::kCodigoQernJuridica, l);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // A refused case ends with its message; what follows holds only for the tender that got
    // through.
    if (!texto.isEmpty())
        return;
    // The tender passed to the window comes back completed from the database: bidding alone, the
    // opening date as text and the client's name.
    QCOMPARE(l.TipoPres, u"I"_s);
    QCOMPARE(l.FechaApertura, u"12/06/2024"_s);
    QCOMPARE(l.NombreComitente,
             base.Valor(u"SELECT NOMBRE FROM COMITENTE WHERE ID = ?"_s, {Fixture::kComitenteMunicipalidad})
                 .toString());
}

// The tender's data window, opened from inside the tender's request, is read by Tab as it is laid out.
void TstFRMPresentaCertLicitar::datosEnOrdenDeLectura()
{
    BaseDePrueba base;
    DialogosGuion guion;
    CLSLicitacion l = licitacion(Fixture::kJuridica);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMDatosLicitacion>([](FRMDatosLicitacion& v) {
        // The helper describes the places where Tab departs from the layout on each tab page, so
        // an empty text means that there are none.
        QCOMPARE(SaltosEnCadaPestana(v), QString());
        Pulsar(v.BotonSalir());
    });
    FRMDatosLicitacion w;
    w.MostrarFormulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica,
                        Fixture::kCodigoQernJuridica, l);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// Supplies the program's entry point for this class; the moc output included next is needed
// because the class lives in a source file and not in a header.
QTEST_MAIN(TstFRMPresentaCertLicitar)
#include "tst_frmpresentacertlicitar.moc"

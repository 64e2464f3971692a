// The "Presentación" button of the presentation window on the fixture's society: checks, control code,
// file in the presentations folder and on the diskette (a folder standing for each drive), the older
// files it replaces, and the first print run into a PDF printer.
#include "common/base/ArchivoAparte.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/CaminoPresentacion.h"
#include "presentation/CodigoControl.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/FRMPresentacion.h"
#include "presentation/FRMPresentacionExtr.h"
#include "presentation/LectorContenedor.h"
#include "presentation/PanelMensaje.h"
#include "presentation/ReglasCamino.h"
#include "presentation/RestosEntrega.h"
#include "printing/FRMReimpPresentacion.h"
#include "printing/PaginasRepo.h"
#include "support/AlConfirmar.h"
#include "support/BalanceMedioCentavo.h"
#include "support/BienesDeUsoExactos.h"
#include "support/CeldasDeLaBase.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/MuerteAlConfirmar.h"
#include "support/PermisosEstrictos.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Icono = Dialogos::Icono;
using Botones = Dialogos::Botones;
using Respuesta = Dialogos::Respuesta;

Q_DECLARE_METATYPE(Dialogos::Respuesta)
Q_DECLARE_METATYPE(Dialogos::Mensaje)

namespace {

// A message or question the way shows, with the user's answer.
struct Dialogo
{
    Dialogo(const Dialogos::Mensaje& m, Dialogos::Respuesta r = Dialogos::Respuesta::Aceptar)
        : mensaje(m), respuesta(r)
    {
    }
    Dialogos::Mensaje mensaje;
    Dialogos::Respuesta respuesta;
};

} // namespace

Q_DECLARE_METATYPE(Dialogo)

namespace {

// A figure as typed.
Decimal D(const QString& texto)
{
    return Decimal::Leer(texto).value_or(Decimal::Invalido());
}

const QString kCuit = Fixture::kCuitJuridica;
const QString kOtroCuit = Fixture::kCuitFisica;

// Drives A: and B: as the test sets them: a folder each, present or not, with the room it is given.
class UnidadesPrueba : public Unidades
{
public:
    UnidadesPrueba() : anterior_(EstablecerUnidades(this)) {}
    ~UnidadesPrueba() override { EstablecerUnidades(anterior_); }

    // A drive with a medium in it (lista) or empty; libre < 0: the folder's real room.
    void Poner(QChar letra, const QString& carpeta, bool lista = true, qint64 libre = -1)
    {
        Estado e;
        e.raiz = carpeta;
        e.existe = true;
        e.extraible = true;
        e.lista = lista;
        e.libre = libre < 0 ? qint64(1) << 30 : libre;
        estados_[letra] = e;
    }
    Estado Consultar(QChar letra) const override { return estados_.value(letra); }

private:
    QMap<QChar, Estado> estados_;
    Unidades* anterior_;
};

Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion()};
}

Dialogos::Mensaje informacion(const QString& texto)
{
    return {texto, QString(), Icono::Informacion};
}

const Dialogos::Mensaje kInsertarDiskette = informacion(
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más de una "
    "disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera unidad disponible "
    "se hará la copia."_s);
const Dialogos::Mensaje kImpresionCorrecta{
    u"¿Se ha realizado correctamente la impresión de los formularios?"_s, Dialogos::TituloAplicacion(),
    Icono::Ninguno, Botones::SiNo};

// "Salir" of a window whose date was typed and never stored.
const Dialogos::Mensaje kGuardarAntesDeSalir{u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s,
                                             u"Advertencia!"_s, Icono::Ninguno, Botones::SiNo};

Dialogos::Mensaje discoRigido(const QString& falta)
{
    return {falta + u"\n¿Guarda el archivo en el disco rígido?"_s, u"Información..."_s, Icono::Ninguno,
            Botones::AceptarCancelar};
}

QStringList archivos(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files, QDir::Name);
}

void crear(const QString& carpeta, const QStringList& nombres)
{
    QDir().mkpath(carpeta);
    for (const QString& n : nombres) {
        QFile f(QDir(carpeta).filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
}

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString codigoGuardado()
{
    Conexion otra;
    return otra
        .Valor(
            u"SELECT CODIGOB FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1"_s,
            {Fixture::kJuridica})
        .toString();
}

// Opens the society's presentation window f, types the date, gets it ready and presses "Presentación";
// then "Salir". despues: modal windows the way opens (the reprint window).
int presentarEn(FRMPresentacion& f, const QString& fecha, const std::function<void(VentanasGuion&)>& despues,
                const std::function<void(FRMPresentacion&)>& preparar = {})
{
    int progreso = -1;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacion>([&](FRMPresentacion& v) {
        v.TXTFechaPres->setFocus();
        v.TXTFechaPres->selectAll();
        Teclear(v.TXTFechaPres, fecha);
        if (preparar)
            preparar(v);
        v.ABTNImprimir->setFocus();
        v.ABTNImprimir->click();
        QVERIFY(v.PNLMensaje->isHidden());
        progreso = v.PNLMensaje->Valor();
        v.BTNSalir->click();
    });
    if (despues)
        despues(ventanas);
    f.Mostrar_Formulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, u"20/04/2005"_s,
                         Fixture::kCodigoQernJuridica, kCuit);
    [&] { QCOMPARE(ventanas.Pendientes(), 0); }();
    return progreso;
}

int presentar(const QString& tipoTramite, const QString& tipoAct, const QString& fecha,
              const std::function<void(VentanasGuion&)>& despues = {})
{
    FRMPresentacion f;
    f.TipoTramite = tipoTramite;
    f.TipoAct = tipoAct;
    return presentarEn(f, fecha, despues);
}

// The extraordinary update of the toolbar with the groups ticked: S social, D representatives' statement,
// E equipment, T technical capacity, P production.
int presentarExtraordinaria(const QString& grupos, const QString& fecha = u"10/04/2025"_s)
{
    FRMPresentacionExtr f;
    return presentarEn(f, fecha, {}, [&grupos](FRMPresentacion& ventana) {
        auto& v = static_cast<FRMPresentacionExtr&>(ventana);
        v.CHKDatosSociales->setChecked(grupos.contains(u'S'));
        v.CHKDecJuradaRepTec->setChecked(grupos.contains(u'D'));
        v.CHKEquipos->setChecked(grupos.contains(u'E'));
        v.CHKCapacidadTecnica->setChecked(grupos.contains(u'T'));
        v.CHKProduccion->setChecked(grupos.contains(u'P'));
    });
}

// The folios recorded for the forms, in the order of the run: each form starts where the one before
// ended. Empty after a gap or an overlap.
QList<int> formulariosImpresos()
{
    Conexion otra;
    QList<int> impresos;
    int siguiente = 1;
    for (int f :
         {PaginasRepo::kForm1, PaginasRepo::kForm2A, PaginasRepo::kForm2B, PaginasRepo::kHoldings,
          PaginasRepo::kForm3, PaginasRepo::kForm4A, PaginasRepo::kForm4B, PaginasRepo::kForm5,
          PaginasRepo::kEquipoNoBalance, PaginasRepo::kForm6, PaginasRepo::kForm7, PaginasRepo::kForm8A,
          PaginasRepo::kForm8B, PaginasRepo::kForm9, PaginasRepo::kDecJuradaIntegrantes,
          PaginasRepo::kDecJuradaRepTec, PaginasRepo::kDecJuradaContador, PaginasRepo::kDecJurada}) {
        const auto p = PaginasRepo::Leer(otra, f);
        if (!p)
            continue;
        if (p->inicio != siguiente)
            return {};
        impresos.append(f);
        siguiente = p->final + 1;
    }
    return impresos;
}

// A window of another kind of presentation: its "Guardar" stores the date and the kind, its file is the
// full file.
class VentanaFalsa : public VentanaCamino
{
public:
    Conexion conexion;
    PanelMensaje panel;
    QString codigoQern = u"sin establecer"_s;
    std::function<void()> alEscribir; // called as the file is written (a failing disk)

    Conexion& ConexionCamino() override { return conexion; }
    qint64 EmpresaCamino() const override { return Fixture::kJuridica; }
    bool DatosCompletos() override { return true; }
    QString TextoFechaPres() const override { return u"10/04/2025"_s; }
    bool GuardarCamino() override
    {
        conexion.Ejecutar(u"UPDATE DATOSEMP SET TIPOTRAMITE = 'A', TIPOACT = 'E', FECHAPRES = ? "
                          "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                          {QDate(2025, 4, 10), Fixture::kJuridica});
        return true;
    }
    void GuardadoCamino() override {}
    void EstablecerCodigoQern(const QString& codigo) override { codigoQern = codigo; }
    DatosArchivoPresentacion datos(const QString& codigoControl) const
    {
        const Presentador presentador{Fixture::kPresidente.tipo, Fixture::kPresidente.numero, u"I"_s,
                                      u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s};
        return {Fixture::kJuridica,
                Fixture::kRazonSocialJuridica,
                codigoQern,
                kCuit,
                codigoControl,
                presentador,
                false};
    }
    std::optional<GeneradorArchivo::Construido>
    ConstruirArchivoCamino(const GeneradorArchivo::Comprobado& comprobado,
                           const std::function<void(int)>& avanzar) override
    {
        return ConstruirArchivo(conexion, datos(QString()), BloquesOrdinarios(false), comprobado, avanzar);
    }
    bool GenerarArchivoCamino(const QString& ruta, const QString& codigoControl,
                              const GeneradorArchivo::Construido& construido) override
    {
        if (alEscribir)
            alEscribir();
        return GenerarArchivo(conexion, datos(codigoControl), BloquesOrdinarios(false), construido, ruta);
    }
    void ComprobarCifrasCamino() override
    {
        ComprobarCifrasArchivo(conexion, Fixture::kJuridica, BloquesOrdinarios(false));
    }
    std::optional<GeneradorArchivo::Comprobado> ComprobarArchivoCamino() override
    {
        return ComprobarArchivo(conexion, datos(QString()), BloquesOrdinarios(false));
    }
    QString TipoDocCamino() const override { return Fixture::kPresidente.tipo; }
    QString NumeroDocCamino() const override { return Fixture::kPresidente.numero; }
    PanelMensaje& PanelCamino() override { return panel; }
    QWidget* WidgetCamino() override { return nullptr; }
};

} // namespace

class TstCaminoPresentacion : public QObject
{
    Q_OBJECT

private slots:
    void init() { Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(9, 30))); }
    void cleanup()
    {
        Reloj::FijarAhora(QDateTime());
        Reloj::FijarAleatorio({});
    }

    void reglas_data();
    void reglas();
    void bienesDeUso_data();
    void bienesDeUso();
    void bienesDeUsoSumadosExactos();
    void presentacionCompleta_data();
    void presentacionCompleta();
    void destino_data();
    void destino();
    void archivoIncompletoNoReemplaza();
    void fallaDelArchivoNoPresenta_data();
    void fallaDelArchivoNoPresenta();
    void fallaDeEscrituraConservaLosAnteriores();
    void nombreOcupadoNoPresenta_data();
    void nombreOcupadoNoPresenta();
    void nombreQueNoSeTomaTrasGuardar_data();
    void nombreQueNoSeTomaTrasGuardar();
    void muerteTrasGuardarCompletaElArchivo_data();
    void muerteTrasGuardarCompletaElArchivo();
    void actualizacionDelDiaDeUnaExtraordinaria();
    void carpetaSinPermisoTrasGuardar_data();
    void carpetaSinPermisoTrasGuardar();
    void sinImpresora();
    void codigoConMedioCentavoEnElBalance();
    void otraVarianteDelCamino();
    void detieneAntesDelArchivo_data();
    void detieneAntesDelArchivo();
    void rechazoNoDejaRastro_data();
    void rechazoNoDejaRastro();
    void elIntentoSiguienteTieneLoTipeado();
    void presentacionExtraordinaria_data();
    void presentacionExtraordinaria();
    void extraordinariaSinSeleccion();
    void extraordinariaConCifraQueNoEsNumero();
    void archivoExtraordinarioIncompleto();
    void totalExtraordinario_data();
    void totalExtraordinario();
    void guardaLaPresentacionHecha_data();
    void guardaLaPresentacionHecha();
};

void TstCaminoPresentacion::reglas_data()
{
    QTest::addColumn<QString>("cuenta");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("coinciden");
    QTest::newRow("iguales a dos decimales") << u"1000,12"_s << u"1000,123"_s << true;
    QTest::newRow("medio al par") << u"1000,12"_s << u"1000,125"_s << true;
    QTest::newRow("un centavo") << u"1000,13"_s << u"1000,125"_s << false;
    QTest::newRow("diferencia ínfima sobre el medio") << u"1000,1250001"_s << u"1000,125"_s << true;
    QTest::newRow("diferencia ínfima sin fracción")
        << u"1001"_s << u"1000,9999999"_s << true; // equal rounded
    // The corrections road's rule too: below 0,0001 the difference is noise.
    QTest::newRow("medio diezmilésimo") << u"1000,12505"_s << u"1000,125"_s << true;
    QTest::newRow("dos diezmilésimos") << u"1000,1252"_s << u"1000,125"_s << false;
    QTest::newRow("diferencia de un peso") << u"1001,12"_s << u"1000,123"_s << false;
}

void TstCaminoPresentacion::reglas()
{
    QFETCH(QString, cuenta);
    QFETCH(QString, total);
    QFETCH(bool, coinciden);
    QCOMPARE(ReglasCamino::BienesDeUsoCoinciden(D(cuenta), D(total)), coinciden);
    QCOMPARE(ReglasCamino::SumaCortada(D(u"1000,12345"_s)), D(u"1000,123"_s));
    QCOMPARE(ReglasCamino::SumaCortada(D(u"-7,9999"_s)), D(u"-7,999"_s));
    QCOMPARE(ReglasCamino::SumaCortada(std::nullopt), Decimal(0));
    // The file name and the files it replaces.
    QCOMPARE(ReglasCamino::NombreArchivo(kCuit, QDate(2025, 4, 10), u"AO"_s), kCuit + u"_10042025_AO.txt"_s);
    QVERIFY(ReglasCamino::CuitValido(kCuit));
    for (const QString& mal : {u"30-71234567-1"_s, u"3071234567"_s, u"*"_s, QString()})
        QVERIFY2(!ReglasCamino::CuitValido(mal), qPrintable(mal));
    const QStringList actualizacion{u"AO"_s, u"AE"_s};
    QVERIFY(ReglasCamino::EsArchivoDeTipo(kCuit + u"_15022025_AE.txt"_s, kCuit, actualizacion));
    QVERIFY(!ReglasCamino::EsArchivoDeTipo(kCuit + u"_15022025_AEC.txt"_s, kCuit, actualizacion));
    QVERIFY(!ReglasCamino::EsArchivoDeTipo(kCuit + u"_15022025_IF.txt"_s, kCuit, {u"I"_s}));
    QVERIFY(!ReglasCamino::EsArchivoDeTipo(kCuit + u"9_15022025_I.txt"_s, kCuit, {u"I"_s}));
}

void TstCaminoPresentacion::bienesDeUso_data()
{
    QTest::addColumn<QVariant>("cuenta9"); // invalid: no row for account 9
    QTest::addColumn<double>("equipo");    // the one item in the balance
    QTest::addColumn<QString>("mensaje");  // empty: it passes
    const QString distinto = u"Imposible continuar. El valor cargado en la cuenta Bienes de Uso en el "
                             u"Balance \nno coincide con la "
                             "suma del Valor Neto de Amortización de los equipos e inmuebles declarados."_s;
    QTest::newRow("1000,12 pasa") << QVariant(1000.12) << 1000.1239 << QString();
    QTest::newRow("1001,12 detiene") << QVariant(1001.12) << 1000.1239 << distinto;
    QTest::newRow("sin cuenta 9 con bienes")
        << QVariant() << 1000.1239
        << u"Imposible continuar. Aún no ha ingresado el valor de la cuenta Bienes de Uso en el Balance."_s;
    QTest::newRow("sin cuenta 9 ni bienes") << QVariant() << 0.0 << QString();
}

void TstCaminoPresentacion::bienesDeUso()
{
    QFETCH(QVariant, cuenta9);
    QFETCH(double, equipo);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const int e = Fixture::kJuridica;
    // One item in the balance; the item outside it (500) does not count.
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = CASE ENBALANCE WHEN 'S' THEN 0 ELSE 500 END "
               "WHERE EMPRESA = ?"_s,
               {e});
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ? WHERE EMPRESA = ? AND EQUIPO = ?"_s,
               {equipo, e, Fixture::kEquipoAfectadoJuridica});
    c.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = ?"_s, {e});
    if (cuenta9.isValid())
        c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = ? WHERE EMPRESA = ? AND CUENTA = 9"_s,
                   {cuenta9, e});
    else
        c.Ejecutar(u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 9"_s, {e});

    DialogosGuion guion;
    if (!mensaje.isEmpty())
        guion.Mensaje(cuenta9.isValid() ? Dialogos::Mensaje{mensaje, QString(), Icono::Critico}
                                        : aviso(mensaje));
    const auto total = VerificarBienesDeUso(c, e);
    QCOMPARE(total.has_value(), mensaje.isEmpty());
    if (total)
        QCOMPARE(*total, equipo == 0 ? Decimal(0) : D(u"1000,123"_s));
}

void TstCaminoPresentacion::bienesDeUsoSumadosExactos()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const qint64 e = Fixture::kJuridica;
    Fixture::CargarBienesDeUsoExactos(c); // a sum that a binary sum misses
    DialogosGuion guion;
    QCOMPARE(VerificarBienesDeUso(c, e), std::optional<Decimal>(D(Fixture::kSumaBienesDeUsoExactos)));
    QCOMPARE(guion.Pendientes(), 0);

    // A net value stored as text stops the check with the figure and the item named.
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 'abc' WHERE EMPRESA = ? AND EQUIPO = ?"_s,
               {e, Fixture::kPrimerEquipoChico});
    try {
        VerificarBienesDeUso(c, e);
        QFAIL("a text was summed");
    } catch (const ErrorBaseDatos& error) {
        QCOMPARE(error.Mensaje(), u"El valor neto de amortización guardado para el equipo 900001 no "
                                  "es un número válido: «abc». Corríjalo antes de continuar."_s);
    }
}

void TstCaminoPresentacion::presentacionCompleta_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QString>("tipoAct");
    QTest::addColumn<QStringList>("previos");
    QTest::addColumn<QString>("nuevo");
    QTest::addColumn<QStringList>("quedan");
    QTest::addColumn<bool>("impresionCorrecta");

    const QString otraEmpresa = kOtroCuit + u"_01032025_I.txt"_s;
    QTest::newRow("inscripción") << u"I"_s << u"O"_s
                                 << QStringList{kCuit + u"_01032025_I.txt"_s, kCuit + u"_01032025_IF.txt"_s,
                                                kCuit + u"_15022025_AO.txt"_s, otraEmpresa}
                                 << kCuit + u"_10042025_I.txt"_s
                                 << QStringList{kCuit + u"_01032025_IF.txt"_s, kCuit + u"_15022025_AO.txt"_s,
                                                otraEmpresa}
                                 << true;
    QTest::newRow("actualización") << u"A"_s << u"O"_s
                                   << QStringList{kCuit + u"_01032025_AO.txt"_s,
                                                  kCuit + u"_15022025_AE.txt"_s, kCuit + u"_01012025_I.txt"_s,
                                                  kOtroCuit + u"_01032025_AO.txt"_s}
                                   << kCuit + u"_10042025_AO.txt"_s
                                   << QStringList{kCuit + u"_01012025_I.txt"_s,
                                                  kOtroCuit + u"_01032025_AO.txt"_s}
                                   << false;
    QTest::newRow("actualización extraordinaria del menú")
        << u"A"_s << u"E"_s << QStringList{kCuit + u"_01032025_AO.txt"_s, kCuit + u"_10042025_AE.txt"_s}
        << kCuit + u"_10042025_AE.txt"_s << QStringList{} << true;
}

void TstCaminoPresentacion::presentacionCompleta()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QString, tipoAct);
    QFETCH(QStringList, previos);
    QFETCH(QString, nuevo);
    QFETCH(QStringList, quedan);
    QFETCH(bool, impresionCorrecta);

    BaseDePrueba base;
    QTemporaryDir medios;
    const QString a = medios.filePath(u"A"_s);
    QDir().mkpath(a);
    UnidadesPrueba unidades;
    unidades.Poner(u'A', a);
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, previos);
    const QString pdf = medios.filePath(u"formularios.pdf"_s);

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(true, pdf)
        .Mensaje(kImpresionCorrecta, impresionCorrecta ? Respuesta::Si : Respuesta::No);
    if (!impresionCorrecta)
        guion.Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    QString reimpresion;
    QStringList pdfPropuestos;
    const int progreso = presentar(tipoTramite, tipoAct, u"10/04/2025"_s, [&](VentanasGuion& ventanas) {
        if (!impresionCorrecta)
            ventanas.Esperar<FRMReimpPresentacion>([&](FRMReimpPresentacion& r) {
                reimpresion = codigoGuardado();
                pdfPropuestos << guion.pdfPropuesto;
                r.CBFormularios->setCurrentIndex(0);
                r.ABTNImprimir->click();
                r.BTNSalir->click();
            });
    });
    QCOMPARE(guion.Pendientes(), 0);
    // The printer dialog of the run, and of the reprint window, proposes a PDF named after the file in the
    // presentations folder.
    pdfPropuestos << guion.pdfPropuesto;
    for (const QString& propuesto : pdfPropuestos)
        QCOMPARE(propuesto, QDir(carpeta).filePath(QString(nuevo).replace(u".txt"_s, u".pdf"_s)));
    QCOMPARE(progreso, 190); // ten steps for each of the nineteen forms, of 200

    QStringList esperados = quedan + QStringList{nuevo};
    esperados.sort();
    QCOMPARE(archivos(carpeta), esperados);
    const QByteArray archivo = contenido(QDir(carpeta).filePath(nuevo));
    QVERIFY(archivo.size() > 255 * 40);
    QCOMPARE(archivo.size() % 255, 0);
    QCOMPARE(archivos(a), QStringList{nuevo});
    QCOMPARE(contenido(QDir(a).filePath(nuevo)), archivo);
    QVERIFY(!codigoGuardado().isEmpty());
    if (!impresionCorrecta)
        QCOMPARE(reimpresion, codigoGuardado());

    // The forms went to the printer with one folio from Form 1 on, without gaps, and their records are
    // committed.
    QVERIFY(QFile::exists(pdf));
    const QList<int> orden = formulariosImpresos();
    QVERIFY2(orden.size() >= 15, qPrintable(QString::number(orden.size())));
}

void TstCaminoPresentacion::destino_data()
{
    QTest::addColumn<bool>("conA");
    QTest::addColumn<bool>("aLista");
    QTest::addColumn<qint64>("libreA");
    QTest::addColumn<bool>("conB");
    QTest::addColumn<QList<Dialogos::Mensaje>>("mensajes"); // after the diskette message
    QTest::addColumn<QList<Respuesta>>("respuestas");
    QTest::addColumn<bool>("archivo");  // the new file in the presentations folder
    QTest::addColumn<QString>("copia"); // the drive that got the copy
    QTest::addColumn<bool>("hecha");    // the presentation made: its data and code stored

    const QString nuevo = kCuit + u"_10042025_I.txt"_s;
    const Dialogos::Mensaje cancelada = aviso(u"Impresión cancelada por el usuario."_s);
    QTest::newRow("B cuando A está vacía")
        << true << false << qint64(-1) << true << QList<Dialogos::Mensaje>{cancelada}
        << QList<Respuesta>{Respuesta::Aceptar} << true << u"B"_s << true;
    // A refused diskette: the presentation is not made, and "Salir" asks for the date typed.
    QTest::newRow("A llena") << true << true << qint64(0) << false
                             << QList<Dialogos::Mensaje>{aviso(
                                                             u"No hay espacio disponible en la unidad A:"_s),
                                                         kGuardarAntesDeSalir}
                             << QList<Respuesta>{Respuesta::Aceptar, Respuesta::No} << false << QString()
                             << false;
    // Room on the diskette, but less than the file: the presentation is not made either.
    QTest::newRow("sin lugar para el archivo en A")
        << true << true << qint64(100) << false
        << QList<Dialogos::Mensaje>{{u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(),
                                     Icono::Critico},
                                    kGuardarAntesDeSalir}
        << QList<Respuesta>{Respuesta::Aceptar, Respuesta::No} << false << QString() << false;
    QTest::newRow("sin disketera, cancela")
        << false << false << qint64(-1) << false
        << QList<Dialogos::Mensaje>{discoRigido(u"Aún no ha ingresado el diskette en la unidad A:. "_s),
                                    kGuardarAntesDeSalir}
        << QList<Respuesta>{Respuesta::Cancelar, Respuesta::No} << false << QString() << false;
    QTest::newRow("disketeras vacías, disco rígido")
        << true << false << qint64(-1) << false
        << QList<Dialogos::Mensaje>{discoRigido(u"Aún no ha ingresado el diskette en la unidad A:. "_s),
                                    aviso(u"El archivo se guardará con el nombre \""_s + nuevo +
                                          u"\" en el directorio <carpeta>"_s),
                                    cancelada}
        << QList<Respuesta>{Respuesta::Aceptar, Respuesta::Aceptar, Respuesta::Aceptar} << true << QString()
        << true;
}

void TstCaminoPresentacion::destino()
{
    QFETCH(bool, conA);
    QFETCH(bool, aLista);
    QFETCH(qint64, libreA);
    QFETCH(bool, conB);
    QFETCH(QList<Dialogos::Mensaje>, mensajes);
    QFETCH(QList<Respuesta>, respuestas);
    QFETCH(bool, archivo);
    QFETCH(QString, copia);
    QFETCH(bool, hecha);

    BaseDePrueba base;
    const QStringList antes = CeldasDeLaBase();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    for (const QString& u : {u"A"_s, u"B"_s})
        QDir().mkpath(medios.filePath(u));
    if (conA)
        unidades.Poner(u'A', medios.filePath(u"A"_s), aLista, libreA);
    if (conB)
        unidades.Poner(u'B', medios.filePath(u"B"_s));
    const QString anterior = kCuit + u"_01032025_I.txt"_s;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, {anterior});

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette);
    // The message that the rows put last comes after the printer dialog when the way gets that far.
    for (qsizetype i = 0; i < mensajes.size(); ++i) {
        const bool impresion = mensajes[i].texto == u"Impresión cancelada por el usuario."_s;
        if (impresion)
            guion.Impresora(false);
        Dialogos::Mensaje m = mensajes[i];
        m.texto.replace(u"<carpeta>"_s, QDir::toNativeSeparators(carpeta));
        guion.Mensaje(m, respuestas[i]);
    }
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);

    const QString nuevo = kCuit + u"_10042025_I.txt"_s;
    QCOMPARE(archivos(carpeta), archivo ? QStringList{nuevo} : QStringList{anterior});
    QCOMPARE(archivos(medios.filePath(u"A"_s)), copia == u"A"_s ? QStringList{nuevo} : QStringList{});
    QCOMPARE(archivos(medios.filePath(u"B"_s)), copia == u"B"_s ? QStringList{nuevo} : QStringList{});
    if (hecha) {
        QCOMPARE(MDLTipos::DecodificarTexto(codigoGuardado()).mid(12, 8), u"10042025"_s);
    } else {
        QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    }
}

void TstCaminoPresentacion::archivoIncompletoNoReemplaza()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM CONTADORESEMP WHERE EMPRESA = ?"_s, {Fixture::kJuridica});
    base.Confirmar();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString anterior = kCuit + u"_01032025_AO.txt"_s;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, {anterior});

    // The file's checks run before the diskette is asked for and the code is stored.
    DialogosGuion guion;
    guion
        .Mensaje({u"Imposible generar el archivo. Falta cargar los datos referidos a los contadores de la "
                  "empresa."_s,
                  u"Error!"_s, Icono::Critico})
        .Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    presentar(u"A"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);
    // The older file stays the company's one update file; nothing reaches the diskette.
    QCOMPARE(archivos(carpeta), QStringList{anterior});
    QCOMPARE(contenido(QDir(carpeta).filePath(anterior)), QByteArray("anterior"));
    QCOMPARE(archivos(medios.path()), QStringList{});
    QVERIFY(codigoGuardado().isEmpty());
}

void TstCaminoPresentacion::fallaDelArchivoNoPresenta_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QString>("grupos"); // empty: the presentation window; else the extraordinary update's
    QTest::addColumn<QString>("falla");  // "escritura", "copia" or "protegido"
    QTest::addColumn<Dialogos::Mensaje>("mensaje");
    const QMap<QString, Dialogos::Mensaje> mensajes{
        {u"escritura"_s,
         aviso(u"El dato \"CAT /*/ 950\" (TIPOEQUIPOEMP.MARCA) contiene \"/*/\" o termina en \"/*\", y en el "
               u"archivo de "
               u"presentación \"/*/\" separa los datos. Corríjalo y vuelva a generar el archivo."_s)},
        {u"copia"_s,
         {u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(), Icono::Critico}},
        {u"protegido"_s, aviso(u"El diskette que ha ingresado está dañado. Intente con uno nuevo.\n"
                               u"No se permite escribir en el diskette."_s)}};
    for (const auto& [tipo, grupos, camino] : {std::tuple{u"I"_s, QString(), "inscripción"},
                                               {u"A"_s, QString(), "actualización"},
                                               {u"A"_s, u"E"_s, "actualización extraordinaria"}}) {
        for (auto m = mensajes.cbegin(); m != mensajes.cend(); ++m)
            QTest::addRow("%s, %s", camino, qPrintable(m.key())) << tipo << grupos << m.key() << m.value();
    }
}

// A make that the file cannot hold, a diskette with some room but less than the file, a diskette that
// takes no file: the presentation is not made. Every cell stays as it was, the earlier files stay whole
// and alone on the hard disk and on the diskette, and the window keeps what was typed ("Salir" asks for
// it).
void TstCaminoPresentacion::fallaDelArchivoNoPresenta()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QString, grupos);
    QFETCH(QString, falla);
    QFETCH(Dialogos::Mensaje, mensaje);

    BaseDePrueba base;
    if (falla == u"escritura")
        base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET MARCA = 'CAT /*/ 950' WHERE ID = ?"_s,
                                 {Fixture::kEquipoAfectadoJuridica});
    base.Confirmar();
    const QStringList antes = CeldasDeLaBase();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path(), true, falla == u"copia" ? 300 : -1);
    const QString tipoArchivo = !grupos.isEmpty() ? u"AE"_s : tipoTramite == u"I"_s ? u"I"_s : u"AO"_s;
    const QString anterior = kCuit + u"_01032025_"_s + tipoArchivo + u".txt"_s;
    const QString mismoNombre = kCuit + u"_10042025_"_s + tipoArchivo + u".txt"_s;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, {anterior, mismoNombre});
    crear(medios.path(), {mismoNombre});
    std::optional<PermisosEstrictos> estrictos;
    if (falla == u"protegido") {
        estrictos.emplace();
        if (!estrictos->Vigentes())
            QSKIP("the tests pass over folder permissions here");
        QVERIFY(QFile::setPermissions(medios.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }

    DialogosGuion guion;
    // A text is checked with the file's other checks, before the diskette is asked for.
    if (falla != u"escritura")
        guion.Mensaje(kInsertarDiskette);
    guion.Mensaje(mensaje).Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    if (grupos.isEmpty())
        presentar(tipoTramite, u"O"_s, u"10/04/2025"_s);
    else
        presentarExtraordinaria(grupos);
    QFile::setPermissions(medios.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    estrictos.reset();
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    const auto todos = [](const QString& c) {
        return QDir(c).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    QStringList enCarpeta{anterior, mismoNombre};
    enCarpeta.sort();
    QCOMPARE(todos(carpeta), enCarpeta);
    QCOMPARE(todos(medios.path()), QStringList{mismoNombre});
    for (const QString& ruta :
         {QDir(carpeta).filePath(mismoNombre), QDir(medios.path()).filePath(mismoNombre)})
        QCOMPARE(contenido(ruta), QByteArray("anterior"));
}

// A disk that fails while the file is written: the earlier file of that name stays whole in the
// presentations folder and on the diskette, while the writing goes on (a kill then) and after the
// failure, and nothing else is left beside it. Every cell stays as it was.
void TstCaminoPresentacion::fallaDeEscrituraConservaLosAnteriores()
{
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString nombre = kCuit + u"_10042025_AE.txt"_s;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, {nombre});
    crear(medios.path(), {nombre});
    const QStringList antes = CeldasDeLaBase();

    VarianteCamino variante = VarianteCamino::Ordinaria(u"A"_s, u"E"_s);
    variante.bienesDeUso = false;
    variante.obras = std::nullopt;
    variante.comprobaciones = VarianteCamino::Comprobaciones::Extraordinarias;
    const QString falla = u"No se pudo escribir el registro 40 del archivo. Compruebe que haya espacio en el "
                          "disco y que no se haya retirado."_s;
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Mensaje(aviso(falla));
    VentanaFalsa ventana;
    QStringList enLaUnidad;
    QByteArray contenidoEnLaUnidad;
    ventana.alEscribir = [&] {
        enLaUnidad = QDir(medios.path()).entryList(QDir::Files | QDir::Hidden);
        contenidoEnLaUnidad = contenido(QDir(medios.path()).filePath(nombre));
        throw ErrorContenedor(falla, 40);
    };
    RecorrerCamino(ventana, variante);
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(enLaUnidad, QStringList{nombre});
    QCOMPARE(contenidoEnLaUnidad, QByteArray("anterior"));
    for (const QString& c : {carpeta, medios.path()}) {
        QCOMPARE(QDir(c).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});
        QCOMPARE(contenido(QDir(c).filePath(nombre)), QByteArray("anterior"));
    }
    // Nor is the presentation made: the window's "Guardar" and the control code are undone.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
}

void TstCaminoPresentacion::nombreOcupadoNoPresenta_data()
{
    QTest::addColumn<bool>("enUnidad");
    QTest::newRow("carpeta en Presentaciones") << false;
    QTest::newRow("carpeta en el diskette") << true;
}

// A folder holds the file's name, in the presentations folder or on the diskette: the presentation is not
// made. Every cell stays as it was, nothing of the file is left, the earlier file stays, and the window
// keeps what was typed ("Salir" asks for it).
void TstCaminoPresentacion::nombreOcupadoNoPresenta()
{
    QFETCH(bool, enUnidad);
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString anterior = kCuit + u"_01032025_I.txt"_s;
    crear(carpeta, {anterior});
    const QString ocupado = QDir(enUnidad ? medios.path() : carpeta).filePath(kCuit + u"_10042025_I.txt"_s);
    QVERIFY(QDir().mkpath(ocupado));
    const QStringList antes = CeldasDeLaBase();

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Mensaje(
            aviso(u"No se puede guardar el archivo \"%1\" porque hay una carpeta con ese nombre. Quítela o "
                  u"cámbiele el nombre y vuelva a intentarlo."_s.arg(QDir::toNativeSeparators(ocupado))))
        .Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{anterior});
    QCOMPARE(QDir(medios.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QFileInfo(ocupado).isDir());
}

void TstCaminoPresentacion::nombreQueNoSeTomaTrasGuardar_data()
{
    QTest::addColumn<bool>("enUnidad");
    QTest::newRow("carpeta en el diskette") << true;
    QTest::newRow("carpeta en Presentaciones") << false;
}

// A folder takes the file's name while the presentation is stored. The presentation is made and its file
// is kept whole where the message says; the older files go once the file has its name, and the forms are
// printed.
void TstCaminoPresentacion::nombreQueNoSeTomaTrasGuardar()
{
    QFETCH(bool, enUnidad);
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString anterior = kCuit + u"_01032025_I.txt"_s;
    crear(carpeta, {anterior});
    const QString nuevo = kCuit + u"_10042025_I.txt"_s;
    const QString enCarpeta = QDir(carpeta).filePath(nuevo);

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette);
    QString conservado;
    AlConfirmar alConfirmar([&] {
        // The commit that stores the presentation: its file is complete under a temporary name.
        const QStringList temporales =
            QDir(carpeta).entryList({u'.' + nuevo + u".*"_s}, QDir::Files | QDir::Hidden);
        if (!conservado.isEmpty() || temporales.isEmpty())
            return;
        QDir().mkpath(QDir(enUnidad ? medios.path() : carpeta).filePath(nuevo));
        // Kept under the temporary's name, with neither its dot nor its mark of complete.
        conservado =
            QDir(carpeta).filePath(temporales.first().mid(1).chopped(ArchivoAparte::kMarcaCompleto.size()));
        const QString texto =
            enUnidad
                ? u"La presentación quedó guardada, pero no se pudo copiar el archivo en el diskette. Hay "
                  u"una "
                  u"carpeta con el nombre del archivo. El archivo completo quedó en \"%1\". Para terminar, "
                  u"cópielo en el diskette con \"Copiar último archivo Inscripción/Actualización\" del menú "
                  u"Herramientas de la ventana principal."_s.arg(QDir::toNativeSeparators(enCarpeta))
                : u"La presentación quedó guardada, pero el archivo no pudo tomar el nombre \"%1\". Hay una "
                  u"carpeta con el nombre del archivo. El archivo completo quedó en \"%2\". Para terminar, "
                  u"quite lo que ocupa el nombre \"%3\" y cámbiele el nombre al archivo por ese."_s.arg(
                      QDir::toNativeSeparators(enCarpeta), QDir::toNativeSeparators(conservado), nuevo);
        guion.Mensaje(aviso(texto)).Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    });
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(MDLTipos::DecodificarTexto(codigoGuardado()).mid(12, 8), u"10042025"_s);
    const auto todos = [](const QString& c) { return QDir(c).entryList(QDir::Files | QDir::Hidden); };
    if (enUnidad) {
        QCOMPARE(todos(carpeta), QStringList{nuevo});
        QCOMPARE(todos(medios.path()), QStringList());
    } else {
        QStringList quedan{anterior, QFileInfo(conservado).fileName()};
        quedan.sort();
        QCOMPARE(todos(carpeta), quedan);
        QCOMPARE(todos(medios.path()), QStringList{nuevo});
        QCOMPARE(contenido(conservado), contenido(QDir(medios.path()).filePath(nuevo)));
    }
    // The file kept carries the code stored.
    const QByteArray archivo = contenido(enUnidad ? enCarpeta : conservado);
    QCOMPARE(archivo.size() % 255, 0);
    QVERIFY(archivo.size() > 255 * 40);
}

void TstCaminoPresentacion::carpetaSinPermisoTrasGuardar_data()
{
    QTest::addColumn<bool>("enUnidad");
    QTest::addColumn<bool>("otraRechazada");
    QTest::newRow("presentaciones") << false << false;
    QTest::newRow("diskette") << true << false;
    QTest::newRow("presentaciones, y otra del día rechazada") << false << true;
}

// The presentations folder, or the diskette, stops taking writes while the presentation is stored: the file
// (or its copy) cannot take its name, nor be kept beside it or removed. The message names the cause and
// where the whole file is. The next start-up, the folder writable again, gives it its name (and the older
// file of its kind goes, as on the road) and says no more than that: the user was told, the forms printed.
// A presentation of the same name refused meanwhile (a diskette with less room than the file) changes
// none of it.
void TstCaminoPresentacion::carpetaSinPermisoTrasGuardar()
{
    QFETCH(bool, enUnidad);
    QFETCH(bool, otraRechazada);
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString anterior = kCuit + u"_01032025_I.txt"_s;
    crear(carpeta, {anterior});
    const QString nuevo = kCuit + u"_10042025_I.txt"_s;
    const QString enCarpeta = QDir(carpeta).filePath(nuevo);
    const QString enUnidadA = QDir(medios.path()).filePath(nuevo);
    const QString cerrada = enUnidad ? medios.path() : carpeta;
    PermisosEstrictos estrictos;
    if (!estrictos.Vigentes())
        QSKIP("the tests pass over folder permissions here");

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette);
    QString temporal;
    AlConfirmar alConfirmar([&] {
        const QStringList temporales =
            QDir(cerrada).entryList({u'.' + nuevo + u".*"_s}, QDir::Files | QDir::Hidden);
        if (!temporal.isEmpty() || temporales.isEmpty())
            return;
        temporal = QDir(cerrada).filePath(temporales.first());
        QVERIFY(QFile::setPermissions(cerrada, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString texto =
            enUnidad
                ? u"La presentación quedó guardada, pero no se pudo copiar el archivo en el diskette. No se "
                  u"permite escribir en el diskette. El archivo completo quedó en \"%1\". Para terminar, "
                  u"cópielo en el diskette con \"Copiar último archivo Inscripción/Actualización\" del menú "
                  u"Herramientas de la ventana principal."_s.arg(QDir::toNativeSeparators(enCarpeta))
                : u"La presentación quedó guardada, pero el archivo no pudo tomar el nombre \"%1\". No se "
                  u"permite escribir en la carpeta. El archivo completo quedó en \"%2\". Para terminar, "
                  u"cámbiele el nombre al archivo por \"%3\"."_s.arg(
                      QDir::toNativeSeparators(enCarpeta), QDir::toNativeSeparators(temporal), nuevo);
        guion.Mensaje(aviso(texto)).Impresora(false).Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    });
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QVERIFY(QFile::setPermissions(cerrada,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(guion.Pendientes(), 0);
    const auto todos = [](const QString& c) {
        return QDir(c).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    // Left under its marked name where the rename was refused; the other medium has the file named.
    QStringList antes{QFileInfo(temporal).fileName()};
    if (!enUnidad)
        antes.append(anterior);
    antes.sort();
    QCOMPARE(todos(cerrada), antes);
    const QByteArray archivo = contenido(enUnidad ? enCarpeta : enUnidadA);
    QCOMPARE(contenido(temporal), archivo);
    if (otraRechazada) {
        unidades.Poner(u'A', medios.path(), true, 100);
        guion.Mensaje(kInsertarDiskette)
            .Mensaje(
                {u"No hay espacio suficiente en el disco"_s, Dialogos::TituloAplicacion(), Icono::Critico})
            .Mensaje(kGuardarAntesDeSalir, Respuesta::No);
        presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(todos(cerrada), antes);
        QCOMPARE(contenido(temporal), archivo);
        unidades.Poner(u'A', medios.path());
    }

    Conexion inicio(Rutas::RutaBaseDatos());
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    QCOMPARE(r.completados, 1);
    QCOMPARE(r.aviso, enUnidad
                          ? u"El archivo \"%1\" tomó su nombre en el diskette de la unidad A:."_s.arg(nuevo)
                          : u"El archivo \"%1\" tomó su nombre."_s.arg(QDir::toNativeSeparators(enCarpeta)));
    QCOMPARE(todos(carpeta), QStringList{nuevo});
    QCOMPARE(todos(medios.path()), QStringList{nuevo});
    QCOMPARE(contenido(enCarpeta), archivo);
    QCOMPARE(contenido(enUnidadA), archivo);
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
}

void TstCaminoPresentacion::muerteTrasGuardarCompletaElArchivo_data()
{
    QTest::addColumn<QDate>("arranque");
    QTest::addColumn<QString>("otraVez"); // the date typed to make it again
    QTest::addColumn<QString>("comoTerminar");
    QTest::newRow("el mismo día") << QDate(2025, 4, 10) << u"10/04/2025"_s
                                  << u"realice otra vez la presentación con la misma fecha; su archivo "
                                     u"reemplazará a este."_s;
    // The same date is refused now: another date, another file name.
    QTest::newRow("otro día") << QDate(2025, 4, 11) << u"11/04/2025"_s
                              << u"realice otra vez la presentación, con la fecha de hoy o una posterior, y "
                                 u"entregue su archivo en lugar de este."_s;
}

// A machine killed right after the presentation is stored leaves the file and its copy whole under
// temporary names; the next start-up gives them their names, byte for byte, and tells the user once how to
// finish on that day. Done so, the presentation is made again: its forms are printed and its file, which
// carries their code, is the one in the presentations folder.
void TstCaminoPresentacion::muerteTrasGuardarCompletaElArchivo()
{
    QFETCH(QDate, arranque);
    QFETCH(QString, otraVez);
    QFETCH(QString, comoTerminar);
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString otro = kOtroCuit + u"_01032025_I.txt"_s;
    crear(carpeta, {otro});

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    MuerteAlConfirmar muerte({carpeta, medios.path()});
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);
    muerte.Dejar();
    QCOMPARE(muerte.Tomados().size(), 2);
    const QString nuevo = kCuit + u"_10042025_I.txt"_s;
    QVERIFY(!QFileInfo::exists(QDir(carpeta).filePath(nuevo)));

    Reloj::FijarAhora(QDateTime(arranque, QTime(8, 0)));
    Conexion inicio(Rutas::RutaBaseDatos());
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    QCOMPARE(r.completados, 2);
    QCOMPARE(r.borrados, 0);
    QCOMPARE(
        r.aviso,
        u"La presentación de \"%1\" (archivo \"%2\") quedó guardada, pero el programa se detuvo antes de "
        u"que su archivo tomara su nombre. El archivo completo quedó en \"%3\" y en el diskette de la "
        u"unidad A:. Para terminar, imprima los formularios, que no llegaron a imprimirse: "_s.arg(
            Fixture::kRazonSocialJuridica, nuevo, QDir::toNativeSeparators(QDir(carpeta).filePath(nuevo))) +
            comoTerminar);
    QStringList quedan{otro, nuevo};
    quedan.sort();
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name), quedan);
    QCOMPARE(QDir(medios.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nuevo});
    QVERIFY(muerte.Temporal(carpeta, nuevo).size() > 255 * 40);
    QVERIFY(muerte.ComoElTemporal(carpeta, nuevo));
    QVERIFY(muerte.ComoElTemporal(medios.path(), nuevo));
    // Settled once: a second start-up finds nothing.
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
    const QString codigo = LectorRegistros(muerte.Temporal(carpeta, nuevo)).Texto(1);
    QCOMPARE(MDLTipos::DecodificarTexto(codigoGuardado()), codigo);

    // The way told: accepted that day, the forms printed, and the file that carries their code in place.
    const QString pdf = medios.filePath(u"formularios.pdf"_s);
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    presentar(u"I"_s, u"O"_s, otraVez);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(!formulariosImpresos().isEmpty());
    const QString hecho = ReglasCamino::NombreArchivo(kCuit, Formato::LeerFecha(otraVez), u"I"_s);
    quedan = QStringList{otro, hecho};
    quedan.sort();
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name), quedan);
    const QString codigoHecho = MDLTipos::DecodificarTexto(codigoGuardado());
    QCOMPARE(LectorRegistros(contenido(QDir(carpeta).filePath(hecho))).Texto(1), codigoHecho);
    QCOMPARE(contenido(QDir(medios.path()).filePath(hecho)), contenido(QDir(carpeta).filePath(hecho)));
    // The same date gives the same data the same code: the file named at the start-up is that file.
    if (hecho == nuevo)
        QCOMPARE(codigoHecho, codigo);
}

// An ordinary update stopped right after it is stored on the day an extraordinary update's file was made:
// the start-up replaces the older update files of both kinds, as the road does, so that the update's file
// is the company's latest.
void TstCaminoPresentacion::actualizacionDelDiaDeUnaExtraordinaria()
{
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString registro = kCuit + u"_01012025_I.txt"_s;
    crear(carpeta, {kCuit + u"_01032025_AO.txt"_s, registro});
    const QString pdf = medios.filePath(u"formularios.pdf"_s);
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    presentarExtraordinaria(u"D"_s);
    QVERIFY(QFile::exists(QDir(carpeta).filePath(kCuit + u"_10042025_AE.txt"_s)));

    guion.Mensaje(kInsertarDiskette)
        .Impresora(false)
        .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
    MuerteAlConfirmar muerte({carpeta, medios.path()});
    presentar(u"A"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);
    muerte.Dejar();

    Conexion inicio(Rutas::RutaBaseDatos());
    QVERIFY(!RestosEntrega::Resolver(inicio).aviso.isEmpty());
    const QString nuevo = kCuit + u"_10042025_AO.txt"_s;
    QStringList quedan{registro, nuevo};
    quedan.sort();
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name), quedan);
    QVERIFY(muerte.ComoElTemporal(carpeta, nuevo));
}

// A machine without printers: the dialog is accepted with no printer and no file. The road says so
// before painting anything, and no form gets page records.
void TstCaminoPresentacion::sinImpresora()
{
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(true)
        .Mensaje(aviso(u"No hay ninguna impresora predeterminada. Impresión cancelada."_s));
    presentar(u"I"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(guion.opcionesImpresora, Dialogos::OpcionesImpresora::ImpresoraOPdf);
    QCOMPARE(guion.pdfPropuesto, QDir(Rutas::CarpetaPresentaciones()).filePath(kCuit + u"_10042025_I.pdf"_s));
    Conexion otra;
    QVERIFY(!PaginasRepo::Leer(otra, PaginasRepo::kForm1));
    QCOMPARE(archivos(medios.path()), QStringList{kCuit + u"_10042025_I.txt"_s});
}

// The newest balance's line 47 ends in half a cent (its exact sum 19.610.501,495): the code that the window
// writes as the file's first record and stores counts the balance as 19.610.501.
void TstCaminoPresentacion::codigoConMedioCentavoEnElBalance()
{
    BaseDePrueba base;
    Fixture::BalanceConMedioCentavo(base, Fixture::kJuridica, Fixture::kBalanceUltimo);
    base.Confirmar();
    Reloj::FijarAleatorio([](int) { return 0; }); // r = 0: the random part R is 1
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(true)
        .Mensaje(aviso(u"No hay ninguna impresora predeterminada. Impresión cancelada."_s));
    presentar(u"A"_s, u"O"_s, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);

    // The fixture's other terms: technical works 18.500.000 and their extension 2.150.000,5 (2.150.000),
    // production works 9.600.000 and their certifications 2.850.000,25 (2.850.000), results 24.500.000.
    const Decimal otros(18500000 + 2150000 + 9600000 + 2850000 + 24500000);
    const QString codigo =
        CodigoControl::Codigo(kCuit, QDate(2025, 4, 10),
                              CodigoControl::Numero(otros + Fixture::kTerminoBalanceMedioCentavo, Decimal(1),
                                                    CodigoControl::Variante::Presentacion));
    QCOMPARE(codigo, u"*30712345671"
                     "10042025"
                     "77210502*"_s);
    const QString nombre = kCuit + u"_10042025_AO.txt"_s;
    const QByteArray archivo = contenido(QDir(Rutas::CarpetaPresentaciones()).filePath(nombre));
    QCOMPARE(LectorRegistros(archivo).Texto(1), codigo);
    QCOMPARE(contenido(QDir(medios.path()).filePath(nombre)), archivo);
    QCOMPARE(MDLTipos::DecodificarTexto(codigoGuardado()), codigo);
}

void TstCaminoPresentacion::otraVarianteDelCamino()
{
    // An extraordinary update's road: no fixed-assets rule (account 9 disagrees), no works rules, only its
    // own kind replaced, and a print run of its own forms with a form's turn passed over.
    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 1 WHERE EMPRESA = 1 AND CUENTA = 9"_s);
    base.Confirmar();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QStringList quedan{kCuit + u"_01032025_AO.txt"_s, kOtroCuit + u"_15022025_AE.txt"_s};
    crear(carpeta, quedan + QStringList{kCuit + u"_15022025_AE.txt"_s});

    using CorridaPresentacion::Formulario;
    VarianteCamino variante;
    variante.tipoArchivo = u"AE"_s;
    variante.tiposReemplazados = {u"AE"_s};
    variante.bienesDeUso = false;
    variante.obras = std::nullopt;
    variante.comprobaciones = VarianteCamino::Comprobaciones::Extraordinarias;
    variante.corrida = {
        {Formulario::Formulario1}, {Formulario::Formulario2, false}, {Formulario::DecJuradaRepTec, true, 50}};
    variante.maximoCorrida = 190;

    const QString pdf = medios.filePath(u"formularios.pdf"_s);
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    VentanaFalsa ventana;
    RecorrerCamino(ventana, variante);
    QCOMPARE(guion.Pendientes(), 0);

    const QString nuevo = kCuit + u"_10042025_AE.txt"_s;
    QStringList esperados = quedan + QStringList{nuevo};
    esperados.sort();
    QCOMPARE(archivos(carpeta), esperados);
    QCOMPARE(archivos(medios.path()), (QStringList{nuevo, u"formularios.pdf"_s}));
    QCOMPARE(ventana.codigoQern, Fixture::kCodigoQernJuridica);
    QCOMPARE(ventana.panel.Valor(), 70);
    QCOMPARE(ventana.panel.PGBRMensaje->maximum(), 190);
    Conexion otra;
    const auto f1 = PaginasRepo::Leer(otra, PaginasRepo::kForm1);
    const auto repTec = PaginasRepo::Leer(otra, PaginasRepo::kDecJuradaRepTec);
    QVERIFY(f1 && repTec);
    QCOMPARE(f1->inicio, 1);
    QCOMPARE(repTec->inicio, f1->final + 1);
    QVERIFY(!PaginasRepo::Leer(otra, PaginasRepo::kForm2A));
}

void TstCaminoPresentacion::detieneAntesDelArchivo_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("sql"); // run on the society before the window opens
    QTest::addColumn<Dialogos::Mensaje>("mensaje");

    QTest::newRow("fecha de ayer")
        << u"I"_s << u"09/04/2025"_s << QString()
        << aviso(u"La fecha de presentación no es válida. Debe ser igual o posterior a la fecha actual."_s);
    QTest::newRow("sin fecha: Guardar la pide y el camino se detiene")
        << u"I"_s << u"dd/mm/yyyy"_s << QString()
        << aviso(u"Debe ingresar la fecha de presentación de datos."_s);
    QTest::newRow("sin CUIT") << u"I"_s << u"10/04/2025"_s
                              << u"UPDATE EMPRESAIND SET CUIT = NULL WHERE CODIGO = 1"_s
                              << informacion(u"Debe ingresar el Nº de Cuit de la empresa."_s);
    QTest::newRow("CUIT con guiones")
        << u"I"_s << u"10/04/2025"_s << u"UPDATE EMPRESAIND SET CUIT = '30-71234567-1' WHERE CODIGO = 1"_s
        << informacion(u"El Nº de Cuit de la empresa debe tener 11 dígitos, sin guiones ni espacios."_s);
    QTest::newRow("actualización sin código del registro")
        << u"A"_s << u"10/04/2025"_s << u"UPDATE EMPRESAIND SET CODIGOQERN = NULL WHERE CODIGO = 1"_s
        << informacion(
               u"Debe ingresar en la pantalla de inicio el código de la empresa asignado por QERN."_s);
    // A figure that the file and Form 5 read, stored as text: the way stops before the control code.
    QTest::newRow("cantidad de un equipo guardada como texto")
        << u"I"_s << u"10/04/2025"_s << u"UPDATE EQUIPOEMP SET CANTIDAD = 'abc' WHERE EQUIPO = 1"_s
        << aviso(u"El valor de la cantidad guardado para el equipo MOTONIVELADORA no es un número válido: "
                 u"«abc». "
                 u"Corríjalo antes de continuar."_s);
}

void TstCaminoPresentacion::detieneAntesDelArchivo()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QString, fecha);
    QFETCH(QString, sql);
    QFETCH(Dialogos::Mensaje, mensaje);

    BaseDePrueba base;
    if (!sql.isEmpty())
        base.conexion().Ejecutar(sql);
    base.Confirmar();
    UnidadesPrueba unidades;
    const QStringList antes = CeldasDeLaBase();
    DialogosGuion guion;
    // The window keeps the date typed, unsaved: "Salir" asks for it.
    guion.Mensaje(mensaje).Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    presentar(tipoTramite, u"O"_s, fecha);
    QCOMPARE(guion.Pendientes(), 0);
    // Not even the window's own date, kind or bank-account communication is stored.
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    QVERIFY(archivos(Rutas::CarpetaPresentaciones()).isEmpty());
}

// A refusal, or a "No" to any question of the way, leaves the database, the presentations folder and the
// diskette as they were: no code, no mark, no file, no form recorded, no month rebuilt, no work taken out
// of the selection, and not the window's own "Guardar" either (its date, kind and bank-account
// communication), so that the stored date and kind remain those of the last presentation made. The window
// keeps what was typed for the next attempt.
void TstCaminoPresentacion::rechazoNoDejaRastro_data()
{
    QTest::addColumn<QString>("grupos"); // empty: the ordinary update; else the extraordinary one's groups
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QList<Dialogo>>("dialogos");

    const auto mesIlegible = [](const QString& motivo) {
        return QList<Dialogo>{
            aviso(
                u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales de "
                u"la empresa."_s),
            aviso(u"El valor del mes de cierre del ejercicio guardado para la empresa "_s +
                  Fixture::kRazonSocialJuridica + u' ' + motivo + u" Corríjalo antes de continuar."_s)};
    };
    const QString mes = u"UPDATE EMPRESAIND SET CIERREEJER = %1 WHERE CODIGO = 1"_s;
    const QString noEsNumero = u"no es un número válido: «%1»."_s;
    const QString fueraDeRango = u"está fuera de rango: «%1». Debe ser un número entero de 1 a 12."_s;
    for (const auto& [texto, motivo] : {std::pair{u"abc"_s, noEsNumero}, std::pair{u"13"_s, fueraDeRango},
                                        std::pair{u"2023.6"_s, noEsNumero}})
        QTest::addRow("mes de cierre %s", qPrintable(texto))
            << QString() << QStringList{mes.arg(u"'"_s + texto + u"'"_s)} << mesIlegible(motivo.arg(texto));
    const QList<Dialogo> sinMes{
        aviso(u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales de la "
              u"empresa."_s),
        Dialogos::Mensaje{
            u"Imposible generar el archivo. Faltan cargar los siguientes Datos:\r- Mes de Cierre "
            u"del Ejercicio Comercial"_s,
            u"Error!"_s, Icono::Critico}};
    QTest::newRow("mes de cierre nulo") << QString() << QStringList{mes.arg(u"NULL"_s)} << sinMes;
    QTest::newRow("mes de cierre vacío") << QString() << QStringList{mes.arg(u"''"_s)} << sinMes;
    // The production group rebuilds the months of its works before the control code reads the balance.
    QTest::newRow("extraordinaria con una línea del balance que no es número")
        << u"P"_s
        << QStringList{u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 'abc' WHERE EMPRESA = 1 AND CUENTA = 1 "
                       u"AND FECHAFINEJER = '2023-12-31'"_s}
        << QList<Dialogo>{aviso(
               u"El valor del saldo histórico guardado para la cuenta CAJA Y BANCOS del estado patrimonial "
               u"no es un número válido: «abc». Corríjalo antes de continuar."_s)};

    // A month the rebuild writes again from its invoice: any refusal after the works rules must bring it
    // back as it was.
    const QString mesSobrante =
        u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 5 WHERE OBRA = '%1' AND MES = 8 AND ANIO = 2023"_s.arg(
            Fixture::kObraEnEjecucionJuridica);
    const QString escuela = u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s;
    // The finished work joins the production works as an own-account work, whose months are typed and
    // never rebuilt: the control code reads them after the rules, the file's figures before them.
    QTest::newRow("certificación de una obra propia que no es número")
        << QString()
        << QStringList{mesSobrante,
                       u"UPDATE OBRA SET TIPOOBRA = 'C' WHERE ID = '%1'"_s.arg(
                           Fixture::kObraTerminadaJuridica),
                       u"INSERT INTO OBRAPERPRODUCCION (EMPRESA, IDPERIODO, OBRA) VALUES (1, 1, '%1')"_s.arg(
                           Fixture::kObraTerminadaJuridica),
                       u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 'abc' WHERE OBRA = '%1' AND MES = 6"_s.arg(
                           Fixture::kObraTerminadaJuridica)}
        << QList<Dialogo>{
               aviso(u"El valor del monto certificado guardado para la certificación 6/2021 de la obra "
                     u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA no es un número "
                     u"válido: «abc». Corríjalo antes de continuar."_s)};
    // The rules that stop after the rebuild, or after taking old works out of the selection.
    QTest::newRow("período de producción de más de cinco años")
        << QString() << QStringList{mesSobrante, u"UPDATE PERIODOPRODUCCION SET ANIOINICIO = 2019"_s}
        << QList<Dialogo>{
               aviso(u"El inicio del período de producción es anterior a cinco años anteriores a la "
                     u"fecha de presentación."_s)};
    QTest::newRow("No a la pregunta de las obras antiguas")
        << QString()
        << QStringList{mesSobrante, u"UPDATE OBRA SET FECHAFINALIZACION = '2014-06-30' WHERE ID = '%1'"_s.arg(
                                        Fixture::kObraTerminadaJuridica)}
        << QList<Dialogo>{{{u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD TÉCNICA "
                            u"por haber \nsido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la fecha de "
                            u"presentación.\n\n- PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"
                            u"\n\nCONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
                            Dialogos::TituloAplicacion(), Icono::Ninguno, Botones::SiNo},
                           Respuesta::No}};
    // No fixed assets and no work chosen for the technical capacity: the hard stop among the questions.
    const QStringList sinEquipoNiObrasTecnicas{
        mesSobrante, u"DELETE FROM OBRATECNICA"_s,
        u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 0 WHERE EMPRESA = 1"_s,
        u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = 1"_s,
        u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 0 WHERE EMPRESA = 1 AND CUENTA = 9"_s};
    const Dialogos::Mensaje sinTecnicas{
        u"No se han seleccionado las obras para el Cálculo de la Capacidad Técnica. ¿Continúa?"_s,
        u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo};
    QTest::newRow("sin equipo declarado ni obras técnicas")
        << QString() << sinEquipoNiObrasTecnicas
        << QList<Dialogo>{
               {sinTecnicas, Respuesta::Si},
               aviso(u"ERROR. No es posible continuar. La falta de declaración de equipo en el balance "
                     u"y la inexistencia de obras finalizadas para el cálculo de la Capacidad "
                     u"Técnica no le permite inscribirse en el Registro de Constructores"_s)};
    QTest::newRow("No a la pregunta de las obras técnicas")
        << QString() << sinEquipoNiObrasTecnicas << QList<Dialogo>{{sinTecnicas, Respuesta::No}};
    // Each question of the way answered No.
    QTest::newRow("No a la pregunta de las obras registradas")
        << QString() << QStringList{mesSobrante, u"DELETE FROM OBRAEMP WHERE EMPRESA = 1"_s}
        << QList<Dialogo>{{{u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el "
                            u"botón Cancel"_s,
                            Dialogos::TituloAplicacion(), Icono::Ninguno, Botones::AceptarCancelar},
                           Respuesta::Aceptar},
                          {{u"No se han registrado obras. ¿Continúa?"_s, u"Advertencia..."_s, Icono::Ninguno,
                            Botones::SiNo},
                           Respuesta::No}};
    QTest::newRow("Cancelar a la pregunta de las obras en ejecución")
        << QString() << QStringList{mesSobrante, u"DELETE FROM OBRAEMP WHERE EMPRESA = 1"_s}
        << QList<Dialogo>{{{u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el "
                            u"botón Cancel"_s,
                            Dialogos::TituloAplicacion(), Icono::Ninguno, Botones::AceptarCancelar},
                           Respuesta::Cancelar}};
    QTest::newRow("No a la pregunta de las obras de producción")
        << QString() << QStringList{mesSobrante, u"DELETE FROM OBRAPERPRODUCCION WHERE EMPRESA = 1"_s}
        << QList<Dialogo>{
               {{u"No se han seleccionado las obras para el Cálculo de la Capacidad de Producción. "
                 u"¿Continúa?"_s,
                 u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo},
                Respuesta::No}};
    QTest::newRow("No a la pregunta del período de producción")
        << QString()
        << QStringList{mesSobrante, u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 0 WHERE ID = '%1'"_s.arg(
                                        Fixture::kObraEnEjecucionJuridica)}
        << QList<Dialogo>{{{u"No se ha seleccionado el período de producción. ¿Continúa?"_s,
                            u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo},
                           Respuesta::No}};
    QTest::newRow("extraordinaria: No a la pregunta del período de producción")
        << u"P"_s
        << QStringList{mesSobrante, u"UPDATE OBRA SET MONTOCONTRACTUALORIGN = 0 WHERE ID = '%1'"_s.arg(
                                        Fixture::kObraEnEjecucionJuridica)}
        << QList<Dialogo>{{{u"No se ha seleccionado el período de producción. ¿Continúa?"_s,
                            u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo},
                           Respuesta::No}};
    // The extraordinary update rebuilds the months before the technical works' rules.
    QTest::newRow("extraordinaria con una obra técnica sin finalizar")
        << u"TP"_s
        << QStringList{mesSobrante, u"INSERT INTO OBRATECNICA (IDOBRA, CALCULO) VALUES ('%1', 'T')"_s.arg(
                                        Fixture::kObraEnEjecucionJuridica)}
        << QList<Dialogo>{aviso(
               u"La/s siguiente/s obra/s declaradas para el cálculo de la CAPACIDAD TECNICA no tiene/n "
               u"registrada la fecha de finalización\n-  "_s +
               escuela + u"\n Cargue la fecha real de finalización de la obra o quítela de la selección."_s)};
    // Four copies of the finished work join it in its speciality.
    const auto copias = [](const QString& tabla, const QString& columnas, const QString& valores,
                           const QString& desde = {}) {
        return u"INSERT INTO %1 (%2) SELECT '1_00000' || column1, %3 FROM (VALUES (1), (2), (3), (4))%4"_s
            .arg(tabla, columnas, valores, desde);
    };
    const QString obra =
        u"DESIGNACION, TIPOOBRA, CONTRATANTE, UBICACION, PAIS, PROVINCIA, LOCALIDAD, "
        u"FECHALICITACION, FECHACONTRATO, FECHAINICIO, FECHAFINALIZACION, "
        u"MONTOCONTRACTUALORIGN, FECHAMONTOCONT, PLAZOSCONTRATO, IDDIRTECNICO, CALIFICACION"_s;
    QTest::newRow("extraordinaria con cinco obras técnicas en una especialidad")
        << u"TP"_s
        << QStringList{mesSobrante,
                       copias(u"OBRA"_s, u"ID, "_s + obra, obra,
                              u", OBRA WHERE ID = '%1'"_s.arg(Fixture::kObraTerminadaJuridica)),
                       copias(u"OBRAEMP"_s, u"IDOBRA, EMPRESA"_s, u"1"_s),
                       copias(u"ESPECOBRA"_s, u"OBRA, ESPECIALIDAD, PORCENTAJE"_s, u"2, 100"_s),
                       copias(u"OBRATECNICA"_s, u"IDOBRA, CALCULO"_s, u"'T'"_s)}
        << QList<Dialogo>{
               aviso(u"En las siguientes especialidades para el cálculo de la CAPACIDAD TECNICA se ha "
                     u"seleccionado más de cuatro obras \n-  INGENIERÍA VIAL\n Quite las sobrantes "
                     u"para poder continuar."_s)};
}

void TstCaminoPresentacion::rechazoNoDejaRastro()
{
    QFETCH(QString, grupos);
    QFETCH(QStringList, sql);
    QFETCH(QList<Dialogo>, dialogos);

    BaseDePrueba base;
    for (const QString& s : sql)
        base.conexion().Ejecutar(s);
    base.Confirmar();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QStringList antes = CeldasDeLaBase();

    DialogosGuion guion;
    for (const Dialogo& d : dialogos)
        guion.Mensaje(d.mensaje, d.respuesta);
    guion.Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    if (grupos.isEmpty())
        presentar(u"A"_s, u"O"_s, u"10/04/2025"_s);
    else
        presentarExtraordinaria(grupos);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(CeldasCambiadas(antes, CeldasDeLaBase()), QStringList());
    QVERIFY(archivos(Rutas::CarpetaPresentaciones()).isEmpty());
    QVERIFY(archivos(medios.path()).isEmpty());
}

// A refused presentation leaves the window as the user left it: the date and the presenter's capacity
// typed are there for the next attempt, which, once the data are mended, stores them with the code.
void TstCaminoPresentacion::elIntentoSiguienteTieneLoTipeado()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = NULL WHERE CODIGO = 1"_s);
    base.Confirmar();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QStringList antes = CeldasDeLaBase();

    DialogosGuion guion;
    guion.Mensaje(
        informacion(u"Debe ingresar en la pantalla de inicio el código de la empresa asignado por QERN."_s));
    QStringList cambiadasTrasElRechazo;
    QString fechaTrasElRechazo;
    QString caracterTrasElRechazo;
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacion>([&](FRMPresentacion& v) {
        v.TXTFechaPres->setFocus();
        v.TXTFechaPres->selectAll();
        Teclear(v.TXTFechaPres, u"10/04/2025"_s);
        v.TXTCaracterInsc->setFocus();
        v.TXTCaracterInsc->selectAll();
        Teclear(v.TXTCaracterInsc, u"APODERADO"_s);
        v.ABTNImprimir->setFocus();
        v.ABTNImprimir->click();
        cambiadasTrasElRechazo = CeldasCambiadas(antes, CeldasDeLaBase());
        fechaTrasElRechazo = v.TXTFechaPres->text();
        caracterTrasElRechazo = v.TXTCaracterInsc->text();

        // The registry code entered meanwhile: the same click presents.
        Conexion otra;
        otra.Ejecutar(u"UPDATE EMPRESAIND SET CODIGOQERN = ? WHERE CODIGO = 1"_s,
                      {Fixture::kCodigoQernJuridica});
        otra.Confirmar();
        guion.Mensaje(kInsertarDiskette)
            .Impresora(false)
            .Mensaje(aviso(u"Impresión cancelada por el usuario."_s));
        v.ABTNImprimir->click();
        // Stored with the presentation: "Salir" asks nothing.
        v.BTNSalir->click();
    });
    FRMPresentacion f;
    f.TipoTramite = u"A"_s;
    f.TipoAct = u"O"_s;
    f.Mostrar_Formulario(QString::number(Fixture::kJuridica), Fixture::kRazonSocialJuridica, u"20/04/2005"_s,
                         Fixture::kCodigoQernJuridica, kCuit);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    QCOMPARE(cambiadasTrasElRechazo, QStringList());
    QCOMPARE(fechaTrasElRechazo, u"10/04/2025"_s);
    QCOMPARE(caracterTrasElRechazo, u"APODERADO"_s);
    Conexion otra;
    QSqlQuery q = otra.Consulta(u"SELECT FECHAPRES, CARACTER, MODIFICADO FROM DATOSEMP "
                                "WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"FECHAPRES"_s).toDate(), QDate(2025, 4, 10));
    QCOMPARE(q.value(u"CARACTER"_s).toString(), u"APODERADO"_s);
    QCOMPARE(q.value(u"MODIFICADO"_s).toString(), u"N"_s);
    QCOMPARE(MDLTipos::DecodificarTexto(codigoGuardado()).mid(12, 8), u"10042025"_s);
    QCOMPARE(archivos(medios.path()), QStringList{kCuit + u"_10042025_AO.txt"_s});
}

// The toolbar's extraordinary update: Form 1 and the forms of the ticked groups, one folio running through
// them; its AE file replaces only the company's earlier AE file. Account 9 that disagrees with the fixed
// assets does not stop it.
void TstCaminoPresentacion::presentacionExtraordinaria_data()
{
    QTest::addColumn<QString>("grupos");
    QTest::addColumn<QList<int>>("impresos");
    QTest::addColumn<int>("progreso");

    QTest::newRow("solo la declaración del representante")
        << u"D"_s << QList<int>{PaginasRepo::kForm1, PaginasRepo::kDecJuradaRepTec} << 140;
    QTest::newRow("datos sociales y producción")
        << u"SP"_s
        << QList<int>{PaginasRepo::kForm1, PaginasRepo::kForm2A, PaginasRepo::kForm2B, PaginasRepo::kForm8A,
                      PaginasRepo::kForm8B}
        << 140;
    QTest::newRow("equipos y capacidad técnica")
        << u"ET"_s << QList<int>{PaginasRepo::kForm1, PaginasRepo::kEquipoNoBalance, PaginasRepo::kForm7}
        << 150;
}

void TstCaminoPresentacion::presentacionExtraordinaria()
{
    QFETCH(QString, grupos);
    QFETCH(QList<int>, impresos);
    QFETCH(int, progreso);

    BaseDePrueba base;
    base.conexion().Ejecutar(
        u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = 1 WHERE EMPRESA = 1 AND CUENTA = 9"_s);
    base.Confirmar();
    QTemporaryDir medios;
    const QString a = medios.filePath(u"A"_s);
    QDir().mkpath(a);
    UnidadesPrueba unidades;
    unidades.Poner(u'A', a);
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QStringList quedan{kCuit + u"_01032025_AO.txt"_s, kCuit + u"_01012025_I.txt"_s,
                             kOtroCuit + u"_15022025_AE.txt"_s};
    crear(carpeta, quedan + QStringList{kCuit + u"_15022025_AE.txt"_s});
    const QString pdf = medios.filePath(u"formularios.pdf"_s);

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    QCOMPARE(presentarExtraordinaria(grupos), progreso);
    QCOMPARE(guion.Pendientes(), 0);

    const QString nuevo = kCuit + u"_10042025_AE.txt"_s;
    QStringList esperados = quedan + QStringList{nuevo};
    esperados.sort();
    QCOMPARE(archivos(carpeta), esperados);
    const QByteArray archivo = contenido(QDir(carpeta).filePath(nuevo));
    QVERIFY(archivo.size() > 255 * 6);
    QCOMPARE(archivo.size() % 255, 0);
    QCOMPARE(contenido(QDir(a).filePath(nuevo)), archivo);
    QVERIFY(!codigoGuardado().isEmpty());
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(formulariosImpresos(), impresos);
}

// With no group ticked only the message shows: nothing is saved and no code is stored.
void TstCaminoPresentacion::extraordinariaSinSeleccion()
{
    BaseDePrueba base;
    UnidadesPrueba unidades;
    DialogosGuion guion;
    guion.Mensaje(aviso(u"Debe seleccionar el dato que va a imprimir"_s))
        .Mensaje({u"Se han modificado datos. ¿Desea guardarlos antes de salir?"_s, u"Advertencia!"_s,
                  Icono::Ninguno, Botones::SiNo},
                 Respuesta::No);
    presentarExtraordinaria(QString());
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(codigoGuardado().isEmpty());
    Conexion otra;
    QCOMPARE(
        otra.Valor(u"SELECT FECHAPRES FROM DATOSEMP WHERE EMPRESA = 1 AND TIPOTRAMITE <> 'L'"_s).toDate(),
        QDate(2024, 4, 15));
    QVERIFY(archivos(Rutas::CarpetaPresentaciones()).isEmpty());
}

// A figure of a ticked group stored as text: its message, and nothing stored, written or printed.
void TstCaminoPresentacion::extraordinariaConCifraQueNoEsNumero()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"UPDATE TIPOEQUIPOEMP SET MODELO = 'X200' WHERE ID = 1"_s);
    base.Confirmar();
    UnidadesPrueba unidades;
    DialogosGuion guion;
    guion
        .Mensaje(aviso(
            u"El valor del modelo guardado para el equipo MOTONIVELADORA no es un número válido: «X200». "
            u"Corríjalo antes de continuar."_s))
        .Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    presentarExtraordinaria(u"E"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(codigoGuardado().isEmpty());
    QVERIFY(archivos(Rutas::CarpetaPresentaciones()).isEmpty());
    QVERIFY(formulariosImpresos().isEmpty());
}

// A file that a check would stop is refused before the diskette and the control code: the earlier AE
// file stays the company's one extraordinary update.
void TstCaminoPresentacion::archivoExtraordinarioIncompleto()
{
    BaseDePrueba base;
    base.conexion().Ejecutar(u"DELETE FROM ESPECHABILITADASEMP WHERE EMPRESA = ?"_s, {Fixture::kJuridica});
    base.Confirmar();
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    const QString anterior = kCuit + u"_15022025_AE.txt"_s;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    crear(carpeta, {anterior});

    // The file's checks run before the diskette is asked for and the code is stored.
    DialogosGuion guion;
    guion
        .Mensaje({u"Imposible generar el archivo. \rFalta cargar las especialidades en las que el Consejo "
                  u"Profesional habilita a la empresa."_s,
                  u"Error!"_s, Icono::Critico})
        .Mensaje(kGuardarAntesDeSalir, Respuesta::No);
    presentarExtraordinaria(u"D"_s);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(archivos(carpeta), QStringList{anterior});
    QCOMPARE(contenido(QDir(carpeta).filePath(anterior)), QByteArray("anterior"));
    QCOMPARE(archivos(medios.path()), QStringList{});
    QVERIFY(codigoGuardado().isEmpty());
    QVERIFY(formulariosImpresos().isEmpty());
}

// An extraordinary update's T counts the technical-capacity works, the production works and the balance at
// its closing date (1000 + 1000 in the fixture), each rounded half to even; extensions and certifications do
// not count. The questions come only where the company has works.
void TstCaminoPresentacion::totalExtraordinario_data()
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

void TstCaminoPresentacion::totalExtraordinario()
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
        guion.Mensaje({preguntas.at(i), u"Advertencia..."_s, Icono::Ninguno, Botones::SiNo},
                      i + 1 == preguntas.size() ? ultima : Respuesta::Si);
    const std::optional<Decimal> t =
        TotalDeControl(base.conexion(), 1, VarianteCamino::Comprobaciones::Extraordinarias);
    QCOMPARE(t.value_or(Decimal(-1)).ADouble(), total);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstCaminoPresentacion::guardaLaPresentacionHecha_data()
{
    QTest::addColumn<QString>("tipoTramite");
    QTest::addColumn<QString>("tipoAct"); // "E": the toolbar's extraordinary update, social data ticked
    QTest::newRow("inscripción") << u"I"_s << u"O"_s;
    QTest::newRow("actualización ordinaria") << u"A"_s << u"O"_s;
    QTest::newRow("actualización extraordinaria") << u"A"_s << u"E"_s;
}

// The presentation made is stored with its control code: its kind, its date and the code the row holds.
void TstCaminoPresentacion::guardaLaPresentacionHecha()
{
    QFETCH(QString, tipoTramite);
    QFETCH(QString, tipoAct);
    BaseDePrueba base;
    QTemporaryDir medios;
    UnidadesPrueba unidades;
    unidades.Poner(u'A', medios.path());
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette)
        .Impresora(true)
        .Mensaje(aviso(u"No hay ninguna impresora predeterminada. Impresión cancelada."_s));
    if (tipoAct == u"E"_s)
        presentarExtraordinaria(u"D"_s);
    else
        presentar(tipoTramite, tipoAct, u"10/04/2025"_s);
    QCOMPARE(guion.Pendientes(), 0);

    Conexion otra;
    QSqlQuery q =
        otra.Consulta(u"SELECT EMPRESA, TIPOTRAMITE, TIPOACT, FECHAPRES, CODIGOB FROM PRESENTACIONHECHA"_s);
    QVERIFY(q.next());
    QCOMPARE(q.value(u"EMPRESA"_s).toInt(), Fixture::kJuridica);
    QCOMPARE(q.value(u"TIPOTRAMITE"_s).toString(), tipoTramite);
    QCOMPARE(q.value(u"TIPOACT"_s).toString(), tipoAct);
    QCOMPARE(q.value(u"FECHAPRES"_s).toString(), u"2025-04-10"_s);
    QVERIFY(!codigoGuardado().isEmpty());
    QCOMPARE(q.value(u"CODIGOB"_s).toString(), codigoGuardado());
    QVERIFY(!q.next());
}

QTEST_MAIN(TstCaminoPresentacion)
#include "tst_caminopresentacion.moc"

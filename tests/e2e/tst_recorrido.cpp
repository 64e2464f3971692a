// A contractor's road through the program, end to end, on fresh databases, each step through the window
// the main window opens for it: the society is entered with all it carries, through "Alta" and every data
// window, and is then what the fixture describes; it presents its registration (file, copy
// on the diskette, print run into a PDF with the documents checklist and the index), changes its name
// through "Modificación" and presents an ordinary update, asks the certificate to bid for a tender and
// the corrections of its equipment and works, communicates its bank account and writes a note. Each
// presentation is checked as the registry would: the file read back block by block against the
// database, the printed forms in order with running folios and the control code in the barcode; the
// registration's data, handed back by the registry, imported into another installation.
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/Preguntas.h"
#include "company/FRMDatosSociales.h"
#include "presentation/FRMPresentacion.h"
#include "presentation/FRMPresentacionExtr.h"
#include "presentation/LectorContenedor.h"
#include "presentation/PanelMensaje.h"
#include "printing/PaginasRepo.h"
#include "requests/FRMCorrecciones.h"
#include "requests/FRMPresentaCuenta.h"
#include "requests/FRMPresentaNota.h"
#include "shell/ArchivoPrueba.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "shell/importacion/TablasDatosEmpresa.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/AltaBienes.h"
#include "support/AltaCapacidades.h"
#include "support/AltaLicitacion.h"
#include "support/AltaObras.h"
#include "support/AltaPersonas.h"
#include "support/AltaSociedad.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/LecturaDocx.h"
#include "support/LecturaPdf.h"
#include "support/Recorrido.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using Respuesta = Dialogos::Respuesta;

namespace {

const QDate kHoy{2025, 4, 10};
// The specialities the society applies for, as the fixture holds them.
const QList<int> kEspecialidadesSolicitadas{1, 10};

// The society's own rows, table by table, as the file carries them and the import writes them back: the
// block's name, the query of the company's rows (bound to its code) and what compares them between
// installations (no generated ids, no company code).
struct TablaEmpresa
{
    QString bloque;
    QString filas;
};

const QList<TablaEmpresa> kTablasEmpresa{
    {u"EMPRESAIND"_s,
     u"SELECT RAZONSOCIAL, SOCIEDAD, FECHAINSRPCOM, NUMINSRPCOM, AGENCIAAFIP, CODACTPCPALAFIP, CIERREEJER, "
     u"OBJETOSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s},
    {u"CORREO"_s, u"SELECT EMAIL, NOMBRE FROM CORREO WHERE CODEMP = ? ORDER BY EMAIL"_s},
    {u"ACTIVIDADESEMP"_s, u"SELECT ACTIVIDAD FROM ACTIVIDADESEMP WHERE EMPRESA = ? ORDER BY 1"_s},
    {u"INTEGRANTEEMP"_s,
     u"SELECT TIPODOC, NUMERODOC, CARACTER FROM INTEGRANTEEMP WHERE EMPRESA = ? ORDER BY 1, 2"_s},
    {u"DIRTECNICOEMP"_s, u"SELECT TIPODOC, NUMERODOC FROM DIRTECNICOEMP WHERE EMPRESA = ? ORDER BY 1, 2"_s},
    {u"EQUIPOEMP"_s, u"SELECT EQUIPO, ENBALANCE, CANTIDAD FROM EQUIPOEMP WHERE EMPRESA = ? ORDER BY 1"_s},
    {u"OBRA"_s, u"SELECT O.ID, O.DESIGNACION FROM OBRA O JOIN OBRAEMP E ON E.IDOBRA = O.ID "
                u"WHERE E.EMPRESA = ? ORDER BY 1"_s},
    {u"BALANCEEMP"_s, u"SELECT FECHACIERREEJER FROM BALANCEEMP WHERE EMPRESA = ? ORDER BY 1"_s},
};

// Every row the query gives, each as its values joined.
QStringList filas(Conexion& conexion, const QString& sql, qint64 empresa)
{
    QStringList resultado;
    QSqlQuery q = conexion.Consulta(sql, {empresa});
    while (q.next()) {
        QStringList valores;
        for (int i = 0; i < q.record().count(); ++i)
            valores << q.value(i).toString();
        resultado << valores.join(u'|');
    }
    return resultado;
}

// The control code of the company's presentation, as stored (scrambled) and read back plain.
QString codigoControl(Conexion& conexion, qint64 empresa)
{
    return MDLTipos::DecodificarTexto(
        conexion
            .Valor(
                u"SELECT CODIGOB FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1"_s,
                {empresa})
            .toString());
}

// In an open presentation window: the president files it, chosen with "Seleccionar"; today's date typed;
// the specialities applied for ticked; "Presentación", then "Salir".
void presentarHoy(FRMPresentacion& v)
{
    Recorrido::ElegirPresentador(v.CMDSeleccionar, Fixture::kPresidente.numero);
    v.TXTFechaPres->setFocus();
    v.TXTFechaPres->selectAll();
    Teclear(v.TXTFechaPres, Reloj::Hoy().toString(u"dd/MM/yyyy"_s));
    v.LSTEspecialidades->setFocus();
    for (int i = 0; i < v.LSTEspecialidades->count(); ++i) {
        QListWidgetItem* item = v.LSTEspecialidades->item(i);
        if (kEspecialidadesSolicitadas.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
    v.ABTNImprimir->setFocus();
    v.ABTNImprimir->click();
    QVERIFY(v.PNLMensaje->isHidden());
    v.BTNSalir->click();
}

// Opens the society's presentation window from the main window's menu and presents today.
void presentar(const QString& menu)
{
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacion>(presentarHoy);
    Recorrido::AbrirMenu(menu, Fixture::kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
}

// The forms of a full presentation, in the order they are printed.
const QList<int> kFormularios{PaginasRepo::kForm1,
                              PaginasRepo::kForm2A,
                              PaginasRepo::kForm2B,
                              PaginasRepo::kHoldings,
                              PaginasRepo::kForm3,
                              PaginasRepo::kForm4A,
                              PaginasRepo::kForm4B,
                              PaginasRepo::kForm5,
                              PaginasRepo::kEquipoNoBalance,
                              PaginasRepo::kForm6,
                              PaginasRepo::kForm7,
                              PaginasRepo::kForm8A,
                              PaginasRepo::kForm8B,
                              PaginasRepo::kForm9,
                              PaginasRepo::kDecJuradaIntegrantes,
                              PaginasRepo::kDecJuradaRepTec,
                              PaginasRepo::kDecJuradaContador,
                              PaginasRepo::kDecJurada};

const Dialogos::Mensaje kInsertarDiskette{
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más de una "
    u"disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera unidad disponible "
    u"se hará la copia."_s,
    QString(), Dialogos::Icono::Informacion};
const Dialogos::Mensaje kImpresionCorrecta{
    u"¿Se ha realizado correctamente la impresión de los formularios?"_s, Dialogos::TituloAplicacion(),
    Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo};

} // namespace

class TstRecorrido : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase()
    {
        Reloj::FijarAleatorio({});
        base_.reset();
    }
    void cleanup() { Reloj::FijarAhora(QDateTime()); }

    // In the order a contractor goes; each step works on what the previous ones left.
    void altaDeLaEmpresa();
    void inscripcion();
    void actualizacionOrdinaria();
    void actualizacionExtraordinaria();
    void certificadoParaLicitar();
    void correcciones();
    void comunicacionCuentaYNota();
    void importacionEnOtraInstalacion();

private:
    // Presents through the window, printing into a PDF of its own, and checks what the registry gets:
    // the file (kept in presentations and copied on the diskette) read back against the database, the
    // forms in order with running folios, the control code in the first page's barcode. The file's bytes.
    QByteArray presentarYComprobar(const QString& tipoTramite, const QString& tipoAct, const QString& nombre);
    QMap<QString, QStringList> datosEmpresa(Conexion& conexion, qint64 empresa) const;

    std::unique_ptr<BaseDePrueba> base_;
    QTemporaryDir medios_;
    QByteArray archivoInscripcion_;
    QMap<QString, QStringList> datosInscripcion_;
};

void TstRecorrido::initTestCase()
{
    Formato::ImponerFormatos();
    // Every run prints the same control codes: the random part a third, a fraction with every digit, so
    // that the corrections' code is at its longest.
    Reloj::FijarAleatorio([](int limite) { return limite / 3; });
    const QString disquete = medios_.filePath(u"A"_s);
    QDir().mkpath(disquete);
    qputenv("VORANE_UNIDAD_A", disquete.toUtf8());
    // A fresh installation: the society is entered through the windows by the first step.
    base_ = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
}

// The society with everything it carries, entered as its people would: "Alta" and the company window
// (company data, addresses, representative, registrations, e-mails), its people and relations, balances,
// equipment and real estate, clients and works with their extensions, shares, invoices and
// certifications, then its technical representatives, technical capacity, production and works in
// execution; each step leans on the ones before. What the windows stored is the society the fixture
// describes, table by table.
void TstRecorrido::altaDeLaEmpresa()
{
    Reloj::FijarAhora(QDateTime(kHoy, QTime(9, 0)));
    const QList<std::pair<void (*)(qint64), const QList<Recorrido::TablaComparada>*>> areas{
        {Alta::Sociedad, &Alta::kTablasSociedad},
        {Alta::Personas, &Alta::kTablasPersonas},
        {Alta::Bienes, &Alta::kTablasBienes},
        {Alta::Obras, &Alta::kTablasObras},
        {Alta::Capacidades, &Alta::kTablasCapacidades}};
    QList<Recorrido::TablaComparada> tablas;
    for (const auto& [entrar, tablasArea] : areas) {
        entrar(Fixture::kJuridica);
        if (QTest::currentTestFailed())
            return;
        tablas += *tablasArea;
    }
    const QMap<QString, QStringList> entradas =
        Recorrido::Filas(base_->conexion(), Fixture::kJuridica, tablas);
    const QMap<QString, QStringList> referencia = Recorrido::FilasDeReferencia(tablas);
    for (const Recorrido::TablaComparada& t : tablas)
        QVERIFY2(entradas[t.tabla] == referencia[t.tabla],
                 qPrintable(u"%1:\n%2\nen el fixture:\n%3"_s.arg(t.tabla, entradas[t.tabla].join(u'\n'),
                                                                 referencia[t.tabla].join(u'\n'))));
}

QMap<QString, QStringList> TstRecorrido::datosEmpresa(Conexion& conexion, qint64 empresa) const
{
    QMap<QString, QStringList> datos;
    for (const TablaEmpresa& t : kTablasEmpresa)
        datos[t.bloque] = filas(conexion, t.filas, empresa);
    return datos;
}

QByteArray TstRecorrido::presentarYComprobar(const QString& tipoTramite, const QString& tipoAct,
                                             const QString& nombre)
{
    const QString sufijo = tipoTramite == u"I"_s ? tipoTramite : tipoTramite + tipoAct;
    const QString archivo =
        Fixture::kCuitJuridica + u"_"_s + Reloj::Hoy().toString(u"ddMMyyyy"_s) + u"_"_s + sufijo + u".txt"_s;
    const QString pdf = medios_.filePath(sufijo + u".pdf"_s);

    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    presentar(tipoTramite == u"I"_s ? u"MNUInscripcion"_s : u"MNUActOrd"_s);
    [&] { QCOMPARE(guion.Pendientes(), 0); }();

    Conexion otra;
    const QString codigo = codigoControl(otra, Fixture::kJuridica);
    QByteArray datos;
    [&] {
        QVERIFY(!codigo.isEmpty());
        QFile f(QDir(Rutas::CarpetaPresentaciones()).filePath(archivo));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        datos = f.readAll();
        QFile copia(QDir(medios_.filePath(u"A"_s)).filePath(archivo));
        QVERIFY2(copia.open(QIODevice::ReadOnly), qPrintable(copia.fileName()));
        QCOMPARE(copia.readAll(), datos);

        // The headers name the control code and the society; each block of its tables holds its rows.
        const ContenidoContenedor leido = LeerContenedor(datos, 5);
        QCOMPARE(leido.Encabezados.value(0), codigo);
        QCOMPARE(leido.Encabezados.value(3), nombre);
        QCOMPARE(leido.Encabezados.value(4), Fixture::kCuitJuridica);
        const QMap<QString, QStringList> filasBase = datosEmpresa(otra, Fixture::kJuridica);
        for (const TablaEmpresa& t : kTablasEmpresa) {
            qsizetype cantidad = 0; // the balances come in two blocks, the last one and the one before
            for (const BloqueLeido& b : leido.Bloques)
                if (b.Nombre == t.bloque)
                    cantidad += b.Filas.size();
            QVERIFY2(cantidad == filasBase[t.bloque].size(),
                     qPrintable(u"%1: %2 filas, %3 en la base"_s.arg(t.bloque).arg(cantidad).arg(
                         filasBase[t.bloque].size())));
        }
        QVERIFY(leido.Bloque(u"EMPRESAIND"_s)->Filas.value(0).Campos.contains(nombre));

        // The forms went to the printer in order with running folios from 1, one page each folio; the
        // first page carries the control code in its barcode.
        int siguiente = 1;
        for (int formulario : kFormularios) {
            const auto p = PaginasRepo::Leer(otra, formulario);
            if (!p)
                continue;
            QVERIFY2(p->inicio == siguiente,
                     qPrintable(u"formulario %1 desde %2"_s.arg(formulario).arg(p->inicio)));
            siguiente = p->final + 1;
        }
        const QStringList paginas = TextoPaginasPdf(pdf);
        // After the numbered forms come the documents checklist, the index and the works' covers.
        QVERIFY2(paginas.size() > siguiente - 1, qPrintable(QString::number(paginas.size())));
        for (int i = 0; i < siguiente - 1; ++i)
            QVERIFY2(paginas[i].contains(u"Folio"_s), qPrintable(u"página %1"_s.arg(i + 1)));
        QVERIFY(paginas.join(QString()).contains(u"Documentación a presentar"_s));
        QVERIFY(paginas.first().contains(nombre));
        // Code 39 starts and stops with "*": the reader gives what stands between.
        QCOMPARE(CodigosBarrasPdf(pdf, 1), QStringList{codigo.mid(1, codigo.size() - 2)});
    }();
    return datos;
}

void TstRecorrido::inscripcion()
{
    Reloj::FijarAhora(QDateTime(kHoy, QTime(9, 30)));
    archivoInscripcion_ = presentarYComprobar(u"I"_s, u"O"_s, Fixture::kRazonSocialJuridica);
    datosInscripcion_ = datosEmpresa(base_->conexion(), Fixture::kJuridica);
}

void TstRecorrido::actualizacionOrdinaria()
{
    Reloj::FijarAhora(QDateTime(kHoy.addDays(30), QTime(9, 30)));
    const QString nuevoNombre = u"CONSTRUCTORA DEL VALLE Y ASOCIADOS S.A."_s;
    {
        // The society changes its name: "Modificación" of the main window, in the company window.
        DialogosGuion guion;
        VentanasGuion ventanas;
        ventanas.Esperar<FRMDatosSociales>([&](FRMDatosSociales& w) {
            auto* razon = w.findChild<QLineEdit*>(u"TXTRazonSocial"_s);
            razon->setFocus();
            razon->selectAll();
            QTest::keyClick(razon, Qt::Key_Delete);
            Teclear(razon, nuevoNombre);
            w.BotonGuardar()->click();
            w.BotonSalir()->click();
        });
        FRMInicio inicio;
        QVERIFY(inicio.Iniciar());
        for (int fila = 0; fila < inicio.CantidadEmpresas(); ++fila) {
            inicio.EstablecerFilaActual(fila);
            if (inicio.EmpresaActual()->Codigo() == QString::number(Fixture::kJuridica))
                break;
        }
        inicio.Boton(u"CMDModificar"_s)->click();
        QCOMPARE(ventanas.Pendientes(), 0);
        QCOMPARE(inicio.EmpresaActual()->RazonSocial, nuevoNombre);
    }
    presentarYComprobar(u"A"_s, u"O"_s, nuevoNombre);
}

// An extraordinary update of two kinds of data, the equipment and the production, through the window's
// "Presentación": its file on the diskette holds the blocks of those data, its forms carry the stored code.
void TstRecorrido::actualizacionExtraordinaria()
{
    Reloj::FijarAhora(QDateTime(kHoy.addDays(31), QTime(9, 30)));
    const QString nombre =
        base_->Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica})
            .toString();
    const QString pdf = medios_.filePath(u"AE.pdf"_s);
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf).Mensaje(kImpresionCorrecta, Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMPresentacionExtr>([](FRMPresentacionExtr& v) {
        v.CHKEquipos->click();
        v.CHKProduccion->click();
        presentarHoy(v);
    });
    Recorrido::AbrirBarra(u"MNUActExt"_s, Fixture::kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    const QString archivo =
        Fixture::kCuitJuridica + u"_"_s + Reloj::Hoy().toString(u"ddMMyyyy"_s) + u"_AE.txt"_s;
    const ContenidoContenedor leido =
        LeerArchivoContenedor(QDir(medios_.filePath(u"A"_s)).filePath(archivo), 5);
    Conexion otra;
    const QString codigo = codigoControl(otra, Fixture::kJuridica);
    QCOMPARE(leido.Encabezados.value(0), codigo);
    QVERIFY(leido.Bloque(u"EQUIPOEMP"_s));
    QVERIFY(leido.Bloque(u"PERIODOPRODUCCION"_s));
    QCOMPARE(CodigosBarrasPdf(pdf, 1), QStringList{codigo.mid(1, codigo.size() - 2)});
}

// The certificate to bid for a new public tender in joint venture, entered through the main window's
// "Certificado para Licitar" and asked by the legal representative: the tender's rows as entered, its
// file read back against them and its forms printed with the file's control code in the barcode.
void TstRecorrido::certificadoParaLicitar()
{
    Reloj::FijarAhora(QDateTime(kHoy.addDays(32), QTime(9, 30)));
    const QString pdf = medios_.filePath(u"licitacion.pdf"_s);
    Alta::CertificadoParaLicitar(Fixture::kJuridica, pdf);
    if (QTest::currentTestFailed())
        return;

    // The tender is the fixture's one, under its own number.
    const QMap<QString, QStringList> filas =
        Alta::FilasLicitacion(base_->conexion(), Fixture::kJuridica, Alta::kNumeroLicitacion);
    {
        BaseDePrueba referencia(BaseDePrueba::Contenido::Empresas);
        QCOMPARE(filas, Alta::FilasLicitacion(referencia.conexion(), Fixture::kJuridica,
                                              Fixture::kLicitacionJuridicaNumero));
    }
    QCOMPARE(base_
                 ->Valor(u"SELECT TIPODOC || '|' || NUMERODOC || '|' || CARACTER || '|' || FECHAPRES "
                         u"FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE = 'L'"_s,
                         {Fixture::kJuridica})
                 .toString(),
             Fixture::kRepLegalJuridica.tipo + u'|' + Fixture::kRepLegalJuridica.numero +
                 u"|REPRESENTANTE LEGAL|"_s + Reloj::Hoy().toString(Qt::ISODate));

    const QString nombre =
        base_->Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica})
            .toString();
    const QString archivo =
        Fixture::kCuitJuridica + u"_"_s + Reloj::Hoy().toString(u"ddMMyyyy"_s) + u"_L.txt"_s;
    const ContenidoContenedor leido =
        LeerArchivoContenedor(QDir(medios_.filePath(u"A"_s)).filePath(archivo), 6);
    const QString codigo = leido.Encabezados.value(0);
    QVERIFY(codigo.startsWith(u"*"_s + Fixture::kCuitJuridica));
    QCOMPARE(leido.Encabezados.value(5),
             base_
                 ->Valor(u"SELECT FECHAAPERTURA FROM OBRALICITACION WHERE NUMERO = ? AND \"AÑO\" = ?"_s,
                         {Alta::kNumeroLicitacion, Fixture::kLicitacionAnio})
                 .toDate()
                 .toString(u"dd/MM/yyyy"_s));
    // Each block of the tender carries its rows; the joint venture's names all in its first row.
    const auto filasBloque = [&](const QString& bloque) {
        const BloqueLeido* b = leido.Bloque(bloque);
        return b ? b->Filas : QList<FilaLeida>();
    };
    for (const QString& tabla : {u"OBRALICITACION"_s, u"ESPECOBRALIC"_s, u"REPTECOBRALIC"_s})
        QVERIFY2(filasBloque(tabla).size() == filas[tabla].size(), qPrintable(tabla));
    const QList<FilaLeida> ute = filasBloque(u"EMPRESASUTE"_s);
    QCOMPARE(ute.size(), filas[u"EMPLICITACION"_s].size() + 1);
    QVERIFY(ute.first().Campos.join(u'|').contains(Fixture::kRazonSocialSocio));
    QVERIFY(filasBloque(u"DATOSEMP"_s).value(0).Campos.contains(Fixture::kRepLegalJuridica.numero));
    QVERIFY(TextoPaginasPdf(pdf).join(QString()).contains(nombre));
    QCOMPARE(CodigosBarrasPdf(pdf, 1), QStringList{codigo.mid(1, codigo.size() - 2)});
}

// A request of corrections of the equipment and the works in execution: its file on the diskette, read
// back against the database, and its forms printed with the file's control code in the barcode.
void TstRecorrido::correcciones()
{
    Reloj::FijarAhora(QDateTime(kHoy.addDays(35), QTime(9, 30)));
    const QString pdf = medios_.filePath(u"correcciones.pdf"_s);
    DialogosGuion guion;
    guion.Mensaje(kInsertarDiskette).Impresora(true, pdf);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCorrecciones>([](FRMCorrecciones& v) {
        Escribir(v.TXTFechaPres, Reloj::Hoy().toString(u"dd/MM/yyyy"_s));
        PasarA(v.CHKEquipos);
        v.CHKEquipos->setChecked(true);
        v.CHKObrasEjecucion->setChecked(true);
        Pulsar(v.ABTNImprimir);
        QVERIFY(v.PNLMensaje->isHidden());
        DialogosGuion salida;
        salida.Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
        Pulsar(v.BTNSalir);
    });
    Recorrido::AbrirBarra(u"MNUCorreciones"_s, Fixture::kJuridica);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    const QStringList archivos = QDir(medios_.filePath(u"A"_s)).entryList({u"*_Reimp.txt"_s}, QDir::Files);
    QCOMPARE(archivos.size(), 1);
    const ContenidoContenedor leido =
        LeerArchivoContenedor(QDir(medios_.filePath(u"A"_s)).filePath(archivos.first()), 4);
    qsizetype equipos = 0;
    qsizetype enEjecucion = 0;
    for (const BloqueLeido& b : leido.Bloques) {
        if (b.Nombre == u"EQUIPOEMP"_s)
            equipos += b.Filas.size();
        if (b.Nombre == u"OBRAEJECUCION"_s)
            enEjecucion += b.Filas.size();
    }
    QCOMPARE(equipos, base_->Contar(u"EQUIPOEMP"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica}));
    QCOMPARE(
        enEjecucion,
        qsizetype(base_
                      ->Valor(u"SELECT COUNT(*) FROM OBRAEJECUCION X JOIN OBRAEMP E ON E.IDOBRA = X.OBRA "
                              u"WHERE E.EMPRESA = ?"_s,
                              {Fixture::kJuridica})
                      .toLongLong()));
    const QString codigo = leido.Encabezados.value(0);
    QVERIFY(codigo.startsWith(u'*') && codigo.endsWith(u'*'));
    // The longest a corrections' code gets, its number of 15 digits and the comma: the narrowest bars.
    QCOMPARE(codigo.size(), 37);
    QVERIFY(!TextoPaginasPdf(pdf).isEmpty());
    QCOMPARE(CodigosBarrasPdf(pdf, 1), QStringList{codigo.mid(1, codigo.size() - 2)});
}

// The bank account's communication printed into a PDF, and a note to the registry written as a document,
// both presented by the society's president.
void TstRecorrido::comunicacionCuentaYNota()
{
    Reloj::FijarAhora(QDateTime(kHoy.addDays(40), QTime(9, 30)));
    const QString hoy = Reloj::Hoy().toString(u"dd/MM/yyyy"_s);
    const QString empresa = QString::number(Fixture::kJuridica);
    const QString pdf = medios_.filePath(u"cuenta.pdf"_s);
    QStringList abiertos;
    Escritorio::EstablecerAbridor([&](const QUrl& documento) {
        abiertos << documento.toLocalFile();
        return true;
    });

    DialogosGuion guion;
    guion.Impresora(true, pdf).Mensaje(Preguntas::GuardarAntesDeSalir(), Respuesta::No);
    VentanasGuion ventanas;
    ventanas
        .Esperar<FRMPresentaCuenta>([&](FRMPresentaCuenta& v) {
            v.TXTFechaPres->setFocus();
            v.TXTFechaPres->selectAll();
            Teclear(v.TXTFechaPres, hoy);
            QTest::mouseClick(v.ABTNImprimir, Qt::LeftButton);
            v.BTNSalir->click();
        })
        .Esperar<FRMPresentaNota>([&](FRMPresentaNota& v) {
            v.TXTTipoDoc->setText(Fixture::kPresidente.tipo);
            v.TXTDNIInsc->setText(Fixture::kPresidente.numero);
            v.BuscarPersona();
            v.TXTFechaPres->setText(hoy);
            v.TXTSolicitud->setPlainText(u"Solicito la baja del equipo vendido."_s);
            QTest::mouseClick(v.ABTNGenerar, Qt::LeftButton);
            v.BTNSalir->click();
        });
    Recorrido::AbrirBarra(u"MNUCuentaBancaria"_s, Fixture::kJuridica);
    Recorrido::AbrirBarra(u"MNUNotas"_s, Fixture::kJuridica);
    Escritorio::EstablecerAbridor({});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);

    // The society's name as it stands since the ordinary update.
    const QString nombre =
        base_->Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {Fixture::kJuridica})
            .toString();
    QVERIFY(TextoPaginasPdf(pdf).join(QString()).contains(nombre));
    QCOMPARE(base_
                 ->Valor(u"SELECT COUNT(*) FROM PRESENTACUENTABANCARIA WHERE EMPRESA = ? AND FECHA = ?"_s,
                         {Fixture::kJuridica, Reloj::Hoy()})
                 .toInt(),
             1);
    QCOMPARE(abiertos.size(), 1);
    const QString nota =
        LecturaDocx::Parrafos(LecturaDocx::Partes(abiertos.first()).value(u"word/document.xml"_s))
            .join(u'\n');
    QVERIFY(nota.contains(nombre));
    QVERIFY(nota.contains(u"Solicito la baja del equipo vendido."_s));
}

// The blocks whose rows the presentation writes as the table's own columns, which the registry hands
// back unchanged but for the company's row (empresaDelRegistro); the others (works, equipment, addresses,
// references...) it gives in its own shape.
const QStringList kBloquesDelRegistro{u"EMPRESAS"_s,
                                      u"EMPRESAIND"_s,
                                      u"PERSONA"_s,
                                      u"BALANCEEMP"_s,
                                      u"ESTPATRIMONIAL"_s,
                                      u"ESTRESULTADO"_s,
                                      u"ACTIVIDADESEMP"_s,
                                      u"CORREO"_s,
                                      u"CUENTABANCARIA"_s,
                                      u"TITULAR"_s,
                                      u"DIRTECNICO"_s,
                                      u"DIRTECNICOEMP"_s,
                                      u"DIRTECNICOEMPESPEC"_s,
                                      u"ESPECEMPRESA"_s,
                                      u"ESPECHABILITADASEMP"_s,
                                      u"INSC_AFIP"_s,
                                      u"INSCREMP"_s,
                                      u"MODIFREGPUBCOM"_s,
                                      u"INTEGRANTEEMP"_s,
                                      u"REPLEGAL"_s};

// The company's row as the registry hands it back: the presentation's row (the table's own columns) up to
// FECHAINSCIERIC, two fields of the registry's own, then AGENCIAAFIP, CODACTPCPALAFIP, CIERREEJER and
// OBJETOSOCIAL; the columns the program keeps for itself (PRORROGAVENCSOC, CODIGOQERN, IDCUENTA) are not in
// it.
QStringList empresaDelRegistro(const QStringList& presentada)
{
    constexpr qsizetype kHastaInscripcionIeric = 19; // CODIGO .. FECHAINSCIERIC
    constexpr qsizetype kAgenciaAObjetoSocial = 4;   // AGENCIAAFIP .. OBJETOSOCIAL
    return presentada.mid(0, kHastaInscripcionIeric) + QStringList{QString(), QString()} +
           presentada.mid(kHastaInscripcionIeric, kAgenciaAObjetoSocial);
}

// What the registry hands back on the diskette after registering the society, "DatosEmpresa.txt": the
// data it was given, the company named by its registry code.
QByteArray datosDelRegistro(const QByteArray& presentacion)
{
    ArchivoPrueba archivo;
    for (int i = 0; i < 5; ++i)
        archivo.Vacio();
    for (const BloqueLeido& b : LeerContenedor(presentacion, 5).Bloques) {
        if (!BuscarTablaDatosEmpresa(b.Nombre) || !kBloquesDelRegistro.contains(b.Nombre))
            continue;
        QList<QStringList> filasBloque;
        for (const FilaLeida& f : b.Filas)
            filasBloque << (b.Nombre == u"EMPRESAIND"_s ? empresaDelRegistro(f.Campos) : f.Campos);
        if (b.Nombre == u"EMPRESAS"_s)
            filasBloque = {{Fixture::kCodigoQernJuridica, u"I"_s}};
        archivo.Bloque(b.Nombre, filasBloque);
    }
    return archivo.Contenido();
}

void TstRecorrido::importacionEnOtraInstalacion()
{
    QVERIFY(!archivoInscripcion_.isEmpty());
    BaseDePrueba otra(BaseDePrueba::Contenido::SoloDatosIniciales);
    otra.Insertar(u"EMPRESAS"_s,
                  {{u"CODIGO"_s, 1}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    otra.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, 1},
                                    {u"RAZONSOCIAL"_s, u"SIN NOMBRE"_s},
                                    {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    otra.Confirmar();
    try {
        const ResumenImportacion resumen =
            ImportarArchivoDatosEmpresa(otra.conexion(), datosDelRegistro(archivoInscripcion_));
        QCOMPARE(resumen.codigoEmpresa, qint64(1));
    } catch (const ErrorImportacion& e) {
        QFAIL(qPrintable(e.Mensaje()));
    }
    const QMap<QString, QStringList> importados = datosEmpresa(otra.conexion(), 1);
    for (const QString& tabla :
         {u"EMPRESAIND"_s, u"CORREO"_s, u"ACTIVIDADESEMP"_s, u"INTEGRANTEEMP"_s, u"DIRTECNICOEMP"_s})
        QCOMPARE(importados[tabla], datosInscripcion_[tabla]);
    // The registry hands back the last balance.
    QCOMPARE(importados[u"BALANCEEMP"_s], QStringList{datosInscripcion_[u"BALANCEEMP"_s].last()});
}

QTEST_MAIN(TstRecorrido)
#include "tst_recorrido.moc"

/*
 * Checks how the rows ticked in a form, with the folio typed beside them, become a Word index of
 * the papers to be presented. The rule functions are tested directly with tables of data; the
 * other tests click through the form or call the generator, then unpack the saved DOCX or check
 * the message shown. The clock, the home folder and the program that opens documents are replaced
 * once for the whole run, which makes file names predictable. The replaced opener writes to state
 * shared by the tests, so that state is reset before each test and the files are deleted after it.
 */
#include "common/base/Ajustes.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/documentos/ArchivoZip.h"
#include "common/documentos/Escritorio.h"
#include "common/documentos/ProteccionDocx.h"
#include "common/ventanas/Aspecto.h"
#include "presentation/CLSGenIndice.h"
#include "presentation/FRMDocumentacion.h"
#include "presentation/ReglasDocumentacion.h"
#include "support/DialogosGuion.h"
#include "support/LecturaDocx.h"
#include "support/Referencias.h"
#include "support/VentanasGuion.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <pugixml.hpp>

using namespace Qt::StringLiterals;
using LecturaDocx::Parrafos;
using LecturaDocx::Partes;
using ReglasDocumentacion::Filas;

namespace {

// `elemento` is an XPath expression, and its first match supplies the attribute. pugixml returns
// empty handles for a missing node or attribute, so the result is then an empty array and the
// caller's comparison fails instead of crashing. The value is copied into the QByteArray before
// `doc` is destroyed.
QByteArray Atributo(const QByteArray& xml, const char* elemento, const char* atributo)
{
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), std::size_t(xml.size()));
    return doc.select_node(elemento).node().attribute(atributo).value();
}

// The click toggles the box, so calling this on a ticked row would untick it. It lands 6 pixels
// from the left edge because a check box reacts on its indicator and label, and the middle of a
// wide widget may be neither. The click must come first: the folio box is read-only until its row
// is ticked.
void Marcar(FRMDocumentacion& ventana, int fila, const QString& folio)
{
    QTest::mouseClick(ventana.Casilla(fila), Qt::LeftButton, {},
                      QPoint(6, ventana.Casilla(fila)->height() / 2));
    QTest::keyClicks(ventana.Folio(fila), folio);
}

} // namespace

class TstDocumentacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineaDeCadaFila_data();
    void lineaDeCadaFila();
    void folios_data();
    void folios();
    void ordenPorFolio_data();
    void ordenPorFolio();

    void indiceDeLaCarpeta();
    void folioQueFaltaQuedaEnAmarillo();
    void nadaMarcado();
    void desmarcarBloqueaYConservaElFolio();
    void plantillaQueFalta();
    void sinProcesadorDeTexto();

private:
    QTemporaryDir home_;
    // Local paths handed to the replaced opener, in order; an empty list means that no document
    // was opened.
    QStringList abiertos_;
    // What the opener answers; false plays the part of a computer with no program for DOCX files.
    bool abre_ = true;
};

void TstDocumentacion::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("VORANE_HOME", home_.path().toUtf8());
    // The fixed day, 5 March 2026, is the "05032026" in the file names the tests expect.
    Reloj::FijarAhora(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
    Escritorio::EstablecerAbridor([this](const QUrl& documento) {
        abiertos_ << documento.toLocalFile();
        return abre_;
    });
}

void TstDocumentacion::init()
{
    // The test object is shared by all the test functions, so paths from an earlier test, or a
    // false left in `abre_`, would otherwise carry over.
    abiertos_.clear();
    abre_ = true;
}

void TstDocumentacion::cleanup()
{
    // A leftover index would make the next one for the same day and CUIT take the suffix "_2", and
    // a password left in the settings would replace the default one that indiceDeLaCarpeta
    // expects.
    QDir(Rutas::RaizDocumentos()).removeRecursively();
    QFile::remove(Ajustes::RutaArchivo());
}

void TstDocumentacion::lineaDeCadaFila_data()
{
    // Rows are numbered from 1, as in the form. The blanks inside the expected texts count: a line
    // cut at its dots keeps the blank before them, and rows 9, 14 and 17 have long runs of blanks
    // in the middle.
    QTest::addColumn<int>("fila");
    QTest::addColumn<QString>("linea");
    QTest::newRow("1 rótulo hasta los puntos") << 1 << u"Contrato Social "_s;
    QTest::newRow("5 un punto no corta")
        << 5 << u"Constancia de Inscripción en el Registro Públ. de Comercio "_s;
    QTest::newRow("9 texto propio sin (DGR)")
        << 9
        << u"Certificado de cumplimiento fiscal para contratar con Organismos del        Estado Provincial"_s;
    QTest::newRow("14 texto propio")
        << 14 << u"Inventario General correspondiente al Balance del período que se          presenta"_s;
    QTest::newRow("15 sin (agrupado por obra)")
        << 15 << u"Contratos de las obras declaradas para la Capacidad Técnica "_s;
    QTest::newRow("16 sin (agrupado por obra)")
        << 16 << u"Facturas o Certificación de las obras declaradas en el período de producción "_s;
    QTest::newRow("17 sin puntos, 17 blancos") << 17
                                               << u"Constancia de Inscripción en el Registro de "
                                                  u"Beneficiarios del                 Programa de Apoyo a la "
                                                  "Actividad de las Pymes Valdorinas"_s;
    QTest::newRow("18 rótulo") << 18 << u"Otra Documentación "_s;
}

void TstDocumentacion::lineaDeCadaFila()
{
    QFETCH(int, fila);
    QFETCH(QString, linea);
    FRMDocumentacion ventana;
    const QString rotulo = ventana.Casilla(fila)->text();
    // Guards the premise of the table: row 17 is the one label here without the dotted tail, so
    // its text cannot come from cutting at the dots.
    QCOMPARE(rotulo.endsWith(u"....."_s), fila != 17);
    // Filas() counts from 0, hence `fila - 1`.
    QCOMPARE(ReglasDocumentacion::TextoLinea(Filas().at(fila - 1), rotulo), linea);
}

void TstDocumentacion::folios_data()
{
    // The comma is the decimal mark and the dot groups thousands. Halves go to the even neighbour,
    // so 12,5 gives 12 while 13,5 gives 14; ordinary rounding up would give 13 for the first.
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("folio"); // -1: not a valid folio
    QTest::newRow("entero") << u"7"_s << 7;
    QTest::newRow("12,6 sube") << u"12,6"_s << 13;
    QTest::newRow("12,5 al par de abajo") << u"12,5"_s << 12;
    QTest::newRow("13,5 al par de arriba") << u"13,5"_s << 14;
    QTest::newRow("con separador de miles") << u"1.024"_s << 1024;
    QTest::newRow("entre blancos") << u" 8 "_s << 8;
    QTest::newRow("vacío") << u""_s << -1;
    QTest::newRow("letras") << u"12a"_s << -1;
    QTest::newRow("más allá de un folio de 32 bits") << u"99999999999"_s << -1;
}

void TstDocumentacion::folios()
{
    QFETCH(QString, texto);
    QFETCH(int, folio);
    // An empty optional becomes -1, which none of the valid cases in the table uses.
    QCOMPARE(ReglasDocumentacion::LeerFolio(texto).value_or(-1), folio);
}

void TstDocumentacion::ordenPorFolio_data()
{
    QTest::addColumn<QList<int>>("filas");
    QTest::addColumn<QStringList>("folios");
    QTest::addColumn<QList<int>>("orden");
    QTest::newRow("filas 1, 3 y 13") << QList<int>{1, 3, 13} << QStringList{u"1"_s, u"5"_s, u"20"_s}
                                     << QList<int>{1, 3, 13};
    QTest::newRow("fila 13 antes que la 3")
        << QList<int>{1, 3, 13} << QStringList{u"1"_s, u"20"_s, u"5"_s} << QList<int>{1, 13, 3};
    QTest::newRow("folio igual: la fila posterior primero")
        << QList<int>{1, 13} << QStringList{u"7"_s, u"7"_s} << QList<int>{13, 1};
    // Sorting uses the rounded folios: row 2 has 13,5 and becomes 14, row 4 has 12,5 and becomes
    // 12, row 6 stays at 13, which gives the order 4, 6, 2.
    QTest::newRow("12,5 y 13,5 se redondean al par")
        << QList<int>{2, 4, 6} << QStringList{u"13,5"_s, u"12,5"_s, u"13"_s} << QList<int>{4, 6, 2};
}

void TstDocumentacion::ordenPorFolio()
{
    QFETCH(QList<int>, filas);
    QFETCH(QStringList, folios);
    QFETCH(QList<int>, orden);
    QList<ReglasDocumentacion::Marcada> marcadas;
    // The row number travels as the text of the entry, so toInt() on the result tells which row
    // ended up where.
    for (qsizetype i = 0; i < filas.size(); ++i)
        marcadas.append({QString::number(filas.at(i)), folios.at(i)});
    QList<int> obtenido;
    for (const CLSElementoIndice& e : ReglasDocumentacion::ArmarIndice(marcadas))
        obtenido << e.texto.toInt();
    QCOMPARE(obtenido, orden);
}

void TstDocumentacion::indiceDeLaCarpeta()
{
    DialogosGuion guion;
    FRMDocumentacion ventana;
    QCOMPARE(ventana.windowTitle(), u"Documentación a presentar..."_s);
    ventana.CargarDatos(u"%CUIT 0815"_s, u"30-71234567-1"_s);
    QVERIFY(MostrarActiva(&ventana));
    // Ticked in the order 1, 13, 3 so that the expected order 1, 5, 20 can come from sorting by
    // folio and not from the order of the clicks.
    Marcar(ventana, 1, u"1"_s);
    Marcar(ventana, 13, u"20"_s);
    Marcar(ventana, 3, u"5"_s);
    QTest::mouseClick(ventana.CMDGenerarIndice, Qt::LeftButton);

    const QString ruta =
        Rutas::RaizDocumentos() + u"/Índices de Documentación/30-71234567-1_05032026_Indice.docx"_s;
    QCOMPARE(abiertos_, QStringList{ruta});
    const auto partes = Partes(ruta);
    QCOMPARE(Parrafos(partes[u"word/document.xml"_s]).mid(1, 3),
             (QStringList{u"Contrato Social \t1"_s, u"Constancia de Inscripción en la AFIP \t5"_s,
                          u"Balance del período que se presenta \t20"_s}));
    // The registry code is written as given, even when it looks like a placeholder.
    QVERIFY(
        Parrafos(partes[u"word/header1.xml"_s]).contains(u"Código QERN: %CUIT 0815\tCUIT: 30-71234567-1"_s));
    const QByteArray ajustes = partes[u"word/settings.xml"_s];
    QCOMPARE(Atributo(ajustes, "//w:documentProtection", "w:edit"), "forms");
    // The hash depends on the salt stored in the document, so it is computed again from that salt
    // and the default password instead of being compared with a fixed value.
    QCOMPARE(
        QByteArray::fromBase64(Atributo(ajustes, "//w:documentProtection", "w:hash")),
        ProteccionDocx::Hash(CLSGenIndice::kClavePredeterminada,
                             QByteArray::fromBase64(Atributo(ajustes, "//w:documentProtection", "w:salt"))));
    QVERIFY(ventana.isVisible());

    // QFile::copy does not overwrite, so the copy of an earlier run has to be removed first.
    if (const QString artefactos = Referencias::CarpetaArtefactos(); !artefactos.isEmpty()) {
        QFile::remove(artefactos + u"/IndiceDocumentacion.docx"_s);
        QFile::copy(ruta, artefactos + u"/IndiceDocumentacion.docx"_s);
        ventana.grab().save(artefactos + u"/FRMDocumentacion.png"_s);
    }
}

void TstDocumentacion::folioQueFaltaQuedaEnAmarillo()
{
    DialogosGuion guion;
    guion.Mensaje({u"Falta el número de folio en los cuadros amarillos o el número ingresado no es válido."_s,
                   Dialogos::TituloAplicacion()});
    FRMDocumentacion ventana;
    QVERIFY(MostrarActiva(&ventana));
    // Row 1 is valid, row 2 is ticked with no folio, row 5 holds letters and row 7 is left
    // unticked. One message covers both faults, and just the two faulty boxes change colour.
    Marcar(ventana, 1, u"3"_s);
    Marcar(ventana, 2, u""_s);
    Marcar(ventana, 5, u"abc"_s);
    QTest::mouseClick(ventana.CMDGenerarIndice, Qt::LeftButton);

    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(abiertos_.isEmpty());
    QCOMPARE(Aspecto::FondoDe(ventana.Folio(2)), Aspecto::kRequerido);
    QCOMPARE(Aspecto::FondoDe(ventana.Folio(5)), Aspecto::kRequerido);
    QCOMPARE(Aspecto::FondoDe(ventana.Folio(1)), Aspecto::kCompleto);
    QCOMPARE(Aspecto::FondoDe(ventana.Folio(7)), Aspecto::kCompleto);
}

void TstDocumentacion::nadaMarcado()
{
    DialogosGuion guion;
    guion.Mensaje(
        {u"No ha seleccionado la documentación que va a presentar."_s, Dialogos::TituloAplicacion()});
    FRMDocumentacion ventana;
    QVERIFY(MostrarActiva(&ventana));
    QTest::mouseClick(ventana.CMDGenerarIndice, Qt::LeftButton);
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(abiertos_.isEmpty());
}

void TstDocumentacion::desmarcarBloqueaYConservaElFolio()
{
    DialogosGuion guion;
    FRMDocumentacion ventana;
    ventana.CargarDatos(u"0815"_s, u"30-71234567-1"_s);
    QVERIFY(MostrarActiva(&ventana));
    QVERIFY(ventana.Folio(4)->isReadOnly());
    Marcar(ventana, 4, u"9"_s);
    // The second click unticks the row. The "x" typed next must not arrive, and the 9 must survive
    // for the later part of the test.
    QTest::mouseClick(ventana.Casilla(4), Qt::LeftButton, {}, QPoint(6, ventana.Casilla(4)->height() / 2));
    QTest::keyClicks(ventana.Folio(4), u"x"_s);
    QVERIFY(ventana.Folio(4)->isReadOnly());
    QCOMPARE(ventana.Folio(4)->text(), u"9"_s);
    Marcar(ventana, 18, u"2"_s);
    QTest::mouseClick(ventana.CMDGenerarIndice, Qt::LeftButton);
    // value(0) gives an empty path when nothing was opened, where at(0) would assert.
    const QStringList primero = Parrafos(Partes(abiertos_.value(0))[u"word/document.xml"_s]);
    QCOMPARE(primero.at(1), u"Otra Documentación \t2"_s);
    // The closing line follows straight after row 18, which shows that unticked row 4 is left out
    // although its box still holds 9.
    QVERIFY(primero.at(2).startsWith(u"Lugar y fecha:"_s));
    QCOMPARE(Aspecto::FondoDe(ventana.Folio(4)), Aspecto::kCompleto);

    // Ticked again, the folio typed before counts; the new index does not replace the first one, and
    // the installation's password protects it.
    {
        // The inner block matters: QSettings writes its changes out when it is destroyed, so the
        // password is in the file before the next index is generated.
        QSettings ajustes(Ajustes::RutaArchivo(), QSettings::IniFormat);
        ajustes.setValue(CLSGenIndice::kClaveAjuste, u"otra clave"_s);
    }
    QTest::mouseClick(ventana.Casilla(4), Qt::LeftButton, {}, QPoint(6, ventana.Casilla(4)->height() / 2));
    QTest::mouseClick(ventana.CMDGenerarIndice, Qt::LeftButton);
    QCOMPARE(abiertos_.size(), 2);
    QVERIFY(abiertos_.at(1).endsWith(u"30-71234567-1_05032026_Indice_2.docx"_s));
    QVERIFY(QFile::exists(abiertos_.at(0)));
    const auto partes = Partes(abiertos_.at(1));
    QCOMPARE(Parrafos(partes[u"word/document.xml"_s]).mid(1, 2),
             (QStringList{u"Otra Documentación \t2"_s,
                          u"Constancia de Inscripción en la Dirección General de Rentas \t9"_s}));
    const QByteArray ajustes = partes[u"word/settings.xml"_s];
    QCOMPARE(QByteArray::fromBase64(Atributo(ajustes, "//w:documentProtection", "w:hash")),
             ProteccionDocx::Hash(u"otra clave"_s, QByteArray::fromBase64(Atributo(
                                                       ajustes, "//w:documentProtection", "w:salt"))));
}

void TstDocumentacion::plantillaQueFalta()
{
    QTemporaryDir dir;
    const QString falta = dir.filePath(u"TMPLIndiceDocAPresentar.docx"_s);
    DialogosGuion guion;
    guion.Mensaje(
        {u"No se pudo generar el índice de la documentación.\nNo se encuentra la plantilla \"%1\"."_s.arg(
             falta),
         u"Error!"_s, Dialogos::Icono::Critico});
    // The temporary folder is empty, so the path names a template that does not exist. The failure
    // has to come before any output folder is created, which the last check of this test confirms.
    CLSGenIndice indice(falta);
    indice.CargarDatos({{u"Contrato Social "_s, 1}}, u"0815"_s, u"30-71234567-1"_s);
    indice.GenerarIndice();
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(abiertos_.isEmpty());
    QVERIFY(!QDir(Rutas::RaizDocumentos()).exists());
}

void TstDocumentacion::sinProcesadorDeTexto()
{
    // With no program to open it, the index must still be saved, and the message is informative
    // instead of critical because the work was not lost.
    abre_ = false;
    const QString ruta =
        Rutas::RaizDocumentos() + u"/Índices de Documentación/30-71234567-1_05032026_Indice.docx"_s;
    DialogosGuion guion;
    guion.Mensaje(
        {u"El índice de la documentación se guardó en:\n%1\nNo hay un programa instalado para abrir "
         "documentos de Word (DOCX)."_s.arg(ruta),
         Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion});
    CLSGenIndice indice;
    indice.CargarDatos({{u"Contrato Social "_s, 1}}, u"0815"_s, u"30-71234567-1"_s);
    indice.GenerarIndice();
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(QFile::exists(ruta));
}

// QTEST_MAIN supplies the application object that widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstDocumentacion)
#include "tst_documentacion.moc"

/*
 * Exercises the title file through ArchivoTitulos, and the dialog that takes in a new title. The
 * file is a run of 255-byte records numbered from 1; registro() builds them by hand, so the layout
 * is checked apart from the code that writes it. Reading and appending are tried on missing, cut,
 * foreign, unopenable and full files, each in a temporary folder of its own. The dialog test types
 * into the window, presses its button and announces the expected message beforehand.
 */
#include "capacities/ArchivoTitulos.h"
#include "capacities/FRMNuevoTitulo.h"
#include "common/base/MDLTipos.h"
#include "common/ventanas/CajaMayusculas.h"
#include "support/DialogosGuion.h"
#include "support/NoComun.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so callers compare the
// result with the bytes they expect.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record as the registry's program wrote it: the length, the scrambled text, zeros to 255 bytes.
QByteArray registro(const QByteArray& texto)
{
    // Byte 1 stays zero and the text starts at byte 2, so texto may have at most 253 bytes; with
    // more, 2 + i would run past the record. ARQUITECTO gives 10 in byte 0, scrambled letters in
    // bytes 2 to 11 and zeros after them.
    QByteArray r(255, '\0');
    r[0] = char(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i)
        r[2 + i] = char(MDLTipos::CodificarByte(quint8(texto.at(i))));
    return r;
}

} // namespace

class TstTitulos : public QObject
{
    Q_OBJECT

private slots:
    void registroNuevo_data();
    void registroNuevo();
    void sinArchivoSeCreaVacioYCadaTituloDejaUnRegistroVacio();
    void leeRegistrosDelPrograma();
    void archivoAjenoSeRechazaSinTocarlo_data();
    void archivoAjenoSeRechazaSinTocarlo();
    void archivoQueNoEsComun_data();
    void archivoQueNoEsComun();
    void archivoLlenoNoAdmiteOtroTitulo();
    void dialogo_data();
    void dialogo();
};

// The number is 1 for an empty file, otherwise the whole records plus 2, which leaves a blank
// record after the last whole one. 1020 bytes hold 4 records, so the next is 6; 300 bytes hold 1
// whole record and 45 bytes of a second, so the next is 3.
void TstTitulos::registroNuevo_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("registro");
    QTest::newRow("vacío") << qint64(0) << qint64(1);
    QTest::newRow("uno") << qint64(255) << qint64(3);
    QTest::newRow("cuatro registros enteros") << qint64(4 * 255) << qint64(6);
    QTest::newRow("registro cortado") << qint64(300) << qint64(3);
}

void TstTitulos::registroNuevo()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, registro);
    QCOMPARE(ArchivoTitulos::RegistroNuevo(bytes), registro);
}

void TstTitulos::sinArchivoSeCreaVacioYCadaTituloDejaUnRegistroVacio()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"Base de Datos/TitulosRepTec.txt"_s);
    // Reading is what creates the missing folder and the empty file; the test has made neither.
    QCOMPARE(ArchivoTitulos::Leer(ruta), QStringList());
    QVERIFY(QFile::exists(ruta));
    QCOMPARE(QFile(ruta).size(), 0);

    ArchivoTitulos::Agregar(ruta, u"INGENIERO CIVIL"_s);
    // The second title goes to record 1 + 2 = 3. Record 2 stays all zeros and reads back as an
    // empty title, hence three entries in the list.
    ArchivoTitulos::Agregar(ruta, u"ARQUITECTA"_s);
    QCOMPARE(ArchivoTitulos::Leer(ruta), (QStringList{u"INGENIERO CIVIL"_s, QString(), u"ARQUITECTA"_s}));
    const QByteArray bytes = leer(ruta);
    QCOMPARE(bytes.size(), 3 * 255);
    QCOMPARE(bytes.left(255), registro("INGENIERO CIVIL"));
    QCOMPARE(bytes.mid(255, 255), QByteArray(255, '\0'));
    QCOMPARE(bytes.mid(510), registro("ARQUITECTA"));
}

void TstTitulos::leeRegistrosDelPrograma()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"TitulosRepTec.txt"_s);
    {
        // The inner block closes f, and so flushes it, before Leer opens the same path.
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Accented letters stand in Windows-1252; a last record cut short reads what it holds.
        f.write(registro("INGENIERO EN CONSTRUCCI\xd3N") + registro("") + registro("ARQUITECTO") +
                registro("LICENCIADO").left(8));
    }
    // left(8) keeps the length 10, the zero byte and six letters, so LICENCIADO reads as LICENC:
    // the bytes present count, not the length announced.
    QCOMPARE(ArchivoTitulos::Leer(ruta),
             (QStringList{u"INGENIERO EN CONSTRUCCIÓN"_s, QString(), u"ARQUITECTO"_s, u"LICENC"_s}));
    // The file has 773 bytes, 3 whole records and 8 bytes more. The new title takes record 3 + 2 =
    // 5, right after the cut record 4, so no blank record separates them here.
    ArchivoTitulos::Agregar(ruta, u"AGRIMENSOR"_s);
    QCOMPARE(QFile(ruta).size(), 5 * 255); // the cut record is completed with zeros, and still reads
    QCOMPARE(ArchivoTitulos::Leer(ruta), (QStringList{u"INGENIERO EN CONSTRUCCIÓN"_s, QString(),
                                                      u"ARQUITECTO"_s, u"LICENC"_s, u"AGRIMENSOR"_s}));
}

void TstTitulos::archivoAjenoSeRechazaSinTocarlo_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<qint64>("registros"); // when not zero, the file is that many records of zeros
    QTest::addColumn<QString>("motivo");
    const QString registroUno = u"el registro 1 no guarda un título."_s;

    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator azar(20261214);
    QByteArray basura(100 * 1024, '\0');
    // 102,400 bytes are 25,600 whole 32-bit words, so no byte is left unfilled.
    azar.fillRange(reinterpret_cast<quint32*>(basura.data()), basura.size() / 4);
    QTest::newRow("bytes al azar") << basura << qint64(0) << registroUno;
    QTest::newRow("texto llano") << QByteArray("INGENIERO CIVIL\r\nARQUITECTO\r\n") << qint64(0)
                                 << registroUno;
    // A record has room for 253 bytes of text after its first two, so a length of 254 cannot be
    // true. The record before it is well formed, hence the message names record 2.
    QByteArray largo = registro("ARQUITECTO");
    largo[0] = char(254);
    QTest::newRow("largo de 254") << registro("INGENIERO CIVIL") + largo << qint64(0)
                                  << u"el registro 2 no guarda un título."_s;
    QTest::newRow("carácter de control") << registro("ARQUITECTO") + registro("") + registro("A\tB")
                                         << qint64(0) << u"el registro 3 no guarda un título."_s;
    QTest::newRow("registro cortado tras un largo de 255")
        << registro("ARQUITECTO") + QByteArray(1, char(255)) << qint64(0)
        << u"el registro 2 no guarda un título."_s;
    // Only the count is given: the test stretches the file to 32,768 × 255 bytes, one record over
    // the limit, instead of carrying that content in the table.
    QTest::newRow("más de 32.767 registros")
        << QByteArray() << qint64(32768) << u"supera los 32.767 registros que admite el formato."_s;
}

// Reading offers nothing of it and appending writes nothing to it.
void TstTitulos::archivoAjenoSeRechazaSinTocarlo()
{
    QFETCH(QByteArray, contenido);
    QFETCH(qint64, registros);
    QFETCH(QString, motivo);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"TitulosRepTec.txt"_s);
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        if (registros)
            QVERIFY(f.resize(registros * 255));
    }
    const QString mensaje = u"El archivo %1 no es un archivo de títulos: %2"_s.arg(ruta, motivo);
    // Reading comes first and appending second, on the same file; a change made by either would
    // show in the size and content checks below.
    for (const bool agregar : {false, true}) {
        try {
            if (agregar)
                ArchivoTitulos::Agregar(ruta, u"AGRIMENSOR"_s);
            else
                (void)ArchivoTitulos::Leer(ruta);
            // Reached only when nothing was thrown; QFAIL records the failure and leaves the test.
            QFAIL("no se rechazó el archivo");
        } catch (const ArchivoTitulos::Error& e) {
            QCOMPARE(e.Mensaje(), mensaje);
        }
    }
    // Rows of zeros are compared by size alone, as contenido is empty for them.
    QCOMPARE(QFileInfo(ruta).size(), registros ? registros * 255 : contenido.size());
    if (!registros)
        QCOMPARE(leer(ruta), contenido);
}

void TstTitulos::archivoQueNoEsComun_data()
{
    // Filas() has to supply the tipo column, which the test fetches by that name.
    NoComun::Filas();
}

// A pipe, a folder or a device in the file's place cannot be opened: reading and appending say so, and
// neither waits on it nor writes to it.
void TstTitulos::archivoQueNoEsComun()
{
    QFETCH(NoComun::Tipo, tipo);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"TitulosRepTec.txt"_s);
    // Declared after dir, so it is destroyed before the folder is removed. Hecho() has to hold
    // before going on: with nothing at ruta, Leer would create an ordinary file there and throw no
    // error.
    NoComun archivo(tipo, ruta);
    QVERIFY(archivo.Hecho());
    for (const bool agregar : {false, true}) {
        try {
            if (agregar)
                ArchivoTitulos::Agregar(ruta, u"AGRIMENSOR"_s);
            else
                (void)ArchivoTitulos::Leer(ruta);
            QFAIL("no se rechazó el archivo");
        } catch (const ArchivoTitulos::Error& e) {
            QCOMPARE(e.Mensaje(),
                     u"No se puede abrir el archivo de títulos %1: no es un archivo común"_s.arg(ruta));
        }
    }
    QVERIFY(!archivo.Abierta());
}

// The file never grows past the records the format numbers, so it is never refused for its own titles.
void TstTitulos::archivoLlenoNoAdmiteOtroTitulo()
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"TitulosRepTec.txt"_s);
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 32,765 whole records make the next number 32,767, the highest allowed. One more title
        // would need 32,769 and is refused before the file grows, as the last size check shows.
        QVERIFY(f.resize(qint64(32765) * 255));
    }
    ArchivoTitulos::Agregar(ruta, u"AGRIMENSOR"_s); // record 32,767, the last one
    QCOMPARE(ArchivoTitulos::Leer(ruta).size(), 32767);
    QCOMPARE(ArchivoTitulos::Leer(ruta).last(), u"AGRIMENSOR"_s);
    try {
        ArchivoTitulos::Agregar(ruta, u"ARQUITECTA"_s);
        QFAIL("se agregó un título a un archivo lleno");
    } catch (const ArchivoTitulos::Error& e) {
        QCOMPARE(e.Mensaje(), u"El archivo de títulos %1 está completo: no admite más títulos."_s.arg(ruta));
    }
    QCOMPARE(QFileInfo(ruta).size(), qint64(32767) * 255);
}

void TstTitulos::dialogo_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("rechazado");
    QTest::addColumn<bool>("aceptado");
    QTest::newRow("ingeniero civil en capitales") << u"ingeniero civil"_s << false << true;
    QTest::newRow("maestro mayor de obras") << u"maestro mayor de obras"_s << true << false;
    QTest::newRow("técnico electricista") << u"técnico electricista"_s << true << false;
    QTest::newRow("vacío cierra como Salir") << QString() << false << false;
}

void TstTitulos::dialogo()
{
    QFETCH(QString, tecleado);
    QFETCH(bool, rechazado);
    QFETCH(bool, aceptado);
    DialogosGuion guion;
    // The expected message is announced before the click that raises it; the other rows announce
    // none.
    if (rechazado)
        guion.Mensaje(
            {u"El título debe ser de grado, expedido por Universidad"_s, Dialogos::TituloAplicacion()});
    FRMNuevoTitulo d;
    QCOMPARE(d.windowTitle(), u"Nuevo Título..."_s);
    d.show();
    Teclear(d.TXTTitulo, tecleado);
    QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    // An accepted title closes the dialog with a true result, a refused one keeps it open, and an
    // empty one closes it with a false result and no message.
    QCOMPARE(d.ModalResult(), aceptado);
    QCOMPARE(d.isVisible(), rechazado); // a refused title keeps the dialog open
    if (aceptado)
        QCOMPARE(d.TXTTitulo->text(), tecleado.toUpper());
    // After a refusal the whole text is selected, so typing again replaces it.
    if (rechazado)
        QCOMPARE(d.TXTTitulo->selectedText(), tecleado.toUpper());
    QCOMPARE(guion.Pendientes(), 0);
}

// The dialog's widgets need the full application object that QTEST_MAIN creates, not the guiless
// one.
QTEST_MAIN(TstTitulos)
#include "tst_titulos.moc"

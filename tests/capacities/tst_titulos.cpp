#include "capacities/ArchivoTitulos.h"
#include "capacities/FRMNuevoTitulo.h"
#include "common/base/MDLTipos.h"
#include "common/ventanas/CajaMayusculas.h"
#include "support/DialogosGuion.h"
#include "support/Teclear.h"
#include "support/VentanasGuion.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A record as the registry's program wrote it: the length, the scrambled text, zeros to 255 bytes.
QByteArray registro(const QByteArray& texto)
{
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
    void dialogo_data();
    void dialogo();
};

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
    QCOMPARE(ArchivoTitulos::Leer(ruta), QStringList());
    QVERIFY(QFile::exists(ruta));
    QCOMPARE(QFile(ruta).size(), 0);

    ArchivoTitulos::Agregar(ruta, u"INGENIERO CIVIL"_s);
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
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Accented letters stand in Windows-1252; a last record cut short reads what it holds.
        f.write(registro("INGENIERO EN CONSTRUCCI\xd3N") + registro("") + registro("ARQUITECTO") +
                registro("LICENCIADO").left(8));
    }
    QCOMPARE(ArchivoTitulos::Leer(ruta),
             (QStringList{u"INGENIERO EN CONSTRUCCIÓN"_s, QString(), u"ARQUITECTO"_s, u"LICENC"_s}));
    ArchivoTitulos::Agregar(ruta, u"AGRIMENSOR"_s);
    QCOMPARE(QFile(ruta).size(), 5 * 255); // the cut record is completed with zeros
    QCOMPARE(ArchivoTitulos::Leer(ruta).last(), u"AGRIMENSOR"_s);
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
    if (rechazado)
        guion.Mensaje(
            {u"El título debe ser de grado, expedido por Universidad"_s, Dialogos::TituloAplicacion()});
    FRMNuevoTitulo d;
    QCOMPARE(d.windowTitle(), u"Nuevo Título..."_s);
    d.show();
    Teclear(d.TXTTitulo, tecleado);
    QTest::mouseClick(d.ABTNGuardar, Qt::LeftButton);
    QCOMPARE(d.ModalResult(), aceptado);
    QCOMPARE(d.isVisible(), rechazado); // a refused title keeps the dialog open
    if (aceptado)
        QCOMPARE(d.TXTTitulo->text(), tecleado.toUpper());
    if (rechazado)
        QCOMPARE(d.TXTTitulo->selectedText(), tecleado.toUpper());
    QCOMPARE(guion.Pendientes(), 0);
}

QTEST_MAIN(TstTitulos)
#include "tst_titulos.moc"

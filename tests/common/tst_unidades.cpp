/*
 * Checks how removable drives are found, described and written to. Mount-table text and errno
 * numbers go through data-driven tests, with the hardware question replaced by a lambda. The
 * remaining tests work on temporary folders that environment variables, or a scripted folder
 * choice, put in the place of drives A: and B:. Those variables belong to the whole process and
 * some tests leave them set, so a test that depends on one being set or unset has to arrange it
 * itself before its first call.
 */
#include "common/base/Unidades.h"
#include "support/DialogosGuion.h"
#include "support/NoComun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// A machine with no removable volume mounted.
class SinMedios : public Unidades
{
protected:
    // An empty list keeps a pendrive plugged into the machine running the test from being taken
    // for drive A:.
    QStringList Montajes() const override { return {}; }
};

} // namespace

class TestUnidades : public QObject
{
    Q_OBJECT

private slots:
    void montajesExtraibles_data()
    {
        QTest::addColumn<QByteArray>("tabla");
        QTest::addColumn<QStringList>("esperados");
        // The lambda in montajesExtraibles accepts just /dev/sdc1 and /dev/fd0, so the root disk
        // and proc drop out here.
        QTest::newRow("sin medios extraíbles")
            << QByteArray("/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n") << QStringList();
        // The table names PENDRIVE first and the floppy last; the expected order is by path,
        // "/media/floppy" before "/media/usuario/PENDRIVE".
        QTest::newRow("ordenados por punto de montaje")
            << QByteArray("/dev/sdc1 /media/usuario/PENDRIVE vfat rw 0 0\n/dev/sda1 / ext4 rw 0 0\n"
                          "/dev/fd0 /media/floppy vfat rw 0 0\n")
            << QStringList{u"/media/floppy"_s, u"/media/usuario/PENDRIVE"_s};
        // The mount table writes a blank in a path as the four characters \040, its octal code;
        // the doubled backslash keeps the C++ compiler from turning it into a blank beforehand.
        QTest::newRow("blancos escapados en la ruta")
            << QByteArray("/dev/sdc1 /media/usuario/MI\\040DISCO vfat rw 0 0\n")
            << QStringList{u"/media/usuario/MI DISCO"_s};
        // Of the two mount points of /dev/sdc1 the one kept is first in path order, /media/a,
        // although the table lists /mnt/z before it.
        QTest::newRow("un dispositivo montado dos veces es una unidad")
            << QByteArray("/dev/sdc1 /mnt/z vfat rw 0 0\n/dev/sdc1 /media/a vfat rw 0 0\n")
            << QStringList{u"/media/a"_s};
        // The last line names a device the lambda accepts, so what leaves it out is the missing
        // mount point; an empty line is skipped too.
        QTest::newRow("sistemas virtuales y líneas rotas se ignoran")
            << QByteArray("tmpfs /media/x tmpfs rw 0 0\n\n/dev/sdc1\n") << QStringList();
    }

    void montajesExtraibles()
    {
        QFETCH(QByteArray, tabla);
        QFETCH(QStringList, esperados);
        // Passing the question in as a function makes the result depend on the table alone and not
        // on the disks of the machine.
        const auto extraible = [](const QString& dispositivo) {
            return dispositivo == u"/dev/sdc1" || dispositivo == u"/dev/fd0";
        };
        QCOMPARE(UnidadesSistema::MontajesExtraibles(tabla, extraible), esperados);
    }

    void fallaDeErrno_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<Unidades::Falla>("falla");
        // A used-up quota counts as a full disk, since in both cases there is no room for the
        // data.
        QTest::newRow("ENOSPC") << ENOSPC << Unidades::Falla::Llena;
        QTest::newRow("EDQUOT") << EDQUOT << Unidades::Falla::Llena;
        QTest::newRow("ENOENT") << ENOENT << Unidades::Falla::NoDisponible;
        QTest::newRow("ENODEV") << ENODEV << Unidades::Falla::NoDisponible;
        QTest::newRow("ENOMEDIUM") << ENOMEDIUM << Unidades::Falla::NoDisponible;
        QTest::newRow("EROFS") << EROFS << Unidades::Falla::NoPreparada;
        QTest::newRow("EACCES") << EACCES << Unidades::Falla::NoPreparada;
        QTest::newRow("EIO") << EIO << Unidades::Falla::NoPreparada;
        // A number outside the three known groups falls to Otra.
        QTest::newRow("EISDIR") << EISDIR << Unidades::Falla::Otra;
    }

    void fallaDeErrno()
    {
        QFETCH(int, numero);
        QFETCH(Unidades::Falla, falla);
        QCOMPARE(Unidades::FallaDeErrno(numero), falla);
    }

    void carpetaEnLugarDeUnidad()
    {
        QTemporaryDir raiz;
        const QString a = raiz.filePath(u"a"_s);
        qputenv("VORANE_UNIDAD_A", a.toUtf8());
        // This folder is not created at any point, so B: is configured and still does not exist.
        qputenv("VORANE_UNIDAD_B", raiz.filePath(u"b"_s).toUtf8());

        Unidades::Estado estado = unidades().Consultar(u'A');
        QVERIFY(!estado.existe);
        QVERIFY(!estado.lista);

        // The folder appears between two queries, and the second must see it: the state is read
        // anew and not kept from the first.
        QVERIFY(QDir().mkpath(a));
        estado = unidades().Consultar(u'A');
        QVERIFY(estado.existe);
        QVERIFY(estado.extraible);
        QVERIFY(estado.lista);
        QVERIFY(estado.libre > 0);
        QCOMPARE(estado.raiz, a);
        // B: has a variable that names a missing folder, while C: gets no variable in this test;
        // both have to come out as not existing.
        QVERIFY(!unidades().Consultar(u'B').existe);
        QVERIFY(!unidades().Consultar(u'C').existe);
    }

    // With no medium and no folder set, the user chooses once the folder that plays drive A:; it is
    // remembered, and a cancelled choice leaves nothing set.
    void carpetaElegidaUnaVezSinMedios()
    {
        QTemporaryDir datos;
        QTemporaryDir carpeta;
        qputenv("VORANE_HOME", datos.path().toUtf8());
        qunsetenv("VORANE_UNIDAD_A");
        SinMedios sinMedios;
        // The previous object is kept so it can be put back before sinMedios, a local, goes out of
        // scope; otherwise unidades() would refer to a destroyed object.
        Unidades* anterior = EstablecerUnidades(&sinMedios);
        {
            DialogosGuion guion;
            // nullopt plays the user cancelling the choice. The read then gives an empty path and
            // A: stays missing, so the next block can be asked again.
            guion.Carpeta(std::nullopt);
            QCOMPARE(unidades().CarpetaParaLeer(u'A'), QString());
            QCOMPARE(guion.Archivos().value(0).titulo, u"Elija la carpeta que hace de unidad A:"_s);
            QVERIFY(!unidades().Consultar(u'A').existe);
        }
        {
            DialogosGuion guion;
            guion.Carpeta(carpeta.path());
            QCOMPARE(unidades().CarpetaParaLeer(u'A'), carpeta.path());
        }
        {
            // No folder is scripted in this block, yet the read must give the one chosen before.
            DialogosGuion sinPreguntas;
            QCOMPARE(unidades().CarpetaParaLeer(u'A'), carpeta.path());
            QVERIFY(unidades().Consultar(u'A').lista);
            QVERIFY(!unidades().Consultar(u'B').existe);
        }
        EstablecerUnidades(anterior);
        qunsetenv("VORANE_HOME");
    }

    // The copy replaces the file whole and leaves no temporary: neither its own nor those that copies of
    // the same file killed before their rename left (".<name>.XXXXXX"); every other file stays.
    void copiaReemplazaSinDejarTemporales()
    {
        QTemporaryDir raiz;
        const QString a = raiz.filePath(u"a"_s);
        qputenv("VORANE_UNIDAD_A", a.toUtf8());
        QVERIFY(QDir().mkpath(a));
        const QString nombre = u"30712345679_02112006_AE.txt"_s;
        const QString origen = raiz.filePath(nombre);
        // Leftovers have the form dot, file name, dot, six characters.
        const QStringList restos{u"."_s + nombre + u".a1B2c3"_s, u"."_s + nombre + u".ZZZZZZ"_s};
        // Near misses, each outside the pattern for one reason: five characters instead of six, a
        // further suffix, the name of another file, no leading dot, and an ordinary file.
        // Loosening the pattern would delete one of them.
        const QStringList otros{u"."_s + nombre + u".a1B2c"_s, u"."_s + nombre + u".a1B2c3.bak"_s,
                                u".30712345679_02112006_I.txt.a1B2c3"_s, nombre + u".a1B2c3"_s,
                                u"30712345679_02112006_I.txt"_s};
        for (const QString& ruta : QStringList{origen, QDir(a).filePath(nombre)} + restos + otros) {
            // The source and the old copy come as full paths, which contain a slash; the bare
            // names are placed in the folder of A:.
            QFile f(ruta.contains(u'/') ? ruta : QDir(a).filePath(ruta));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old text is longer than the new one, so a copy that wrote over it without
            // cutting it would leave a tail and fail the last comparison.
            f.write(ruta == origen ? "nuevo" : "viejo y más largo");
        }
        unidades().Copiar(origen, u'A');
        QStringList quedan = otros + QStringList{nombre};
        quedan.sort();
        // entryList leaves out names that start with a dot unless Hidden is given, and the
        // leftovers would go unnoticed. Both lists are sorted alike so that the folder's order
        // does not matter.
        QStringList hay = QDir(a).entryList(QDir::Files | QDir::Hidden);
        hay.sort();
        QCOMPARE(hay, quedan);
        QFile copia(QDir(a).filePath(nombre));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), QByteArray("nuevo"));
    }

    void copiaDeUnArchivoQueNoExiste()
    {
        QTemporaryDir raiz;
        qputenv("VORANE_UNIDAD_A", raiz.path().toUtf8());
        try {
            // A missing file gives ENOENT, which fallaDeErrno_data maps to NoDisponible; a failure
            // of the source must therefore be told apart from one of the drive.
            unidades().Copiar(raiz.filePath(u"no/existe.txt"_s), u'A');
            QFAIL("copied a file that does not exist");
        } catch (const Unidades::Error& error) {
            // The source is not the diskette: no message about the diskette fits it.
            QCOMPARE(error.falla(), Unidades::Falla::Otra);
        }
    }

    void copiaDeAlgoQueNoEsArchivoComun_data() { NoComun::Filas(); }

    // A pipe, a folder or a device under the name of the file to copy is a file that cannot be copied:
    // it is neither waited on nor read, and the diskette gets nothing.
    void copiaDeAlgoQueNoEsArchivoComun()
    {
        QFETCH(NoComun::Tipo, tipo);
        QTemporaryDir raiz;
        const QString a = raiz.filePath(u"a"_s);
        QVERIFY(QDir().mkpath(a));
        qputenv("VORANE_UNIDAD_A", a.toUtf8());
        const QString origen = raiz.filePath(u"30712345679_02112006_AE.txt"_s);
        NoComun archivo(tipo, origen);
        QVERIFY(archivo.Hecho());
        DialogosGuion guion;
        guion.Mensaje({u"No se pudo copiar el archivo \"%1\" en el diskette."_s.arg(origen), u"VORANE"_s,
                       Dialogos::Icono::Critico});
        try {
            unidades().Copiar(origen, u'A');
            QFAIL("se copió algo que no es un archivo");
        } catch (const Unidades::Error& error) {
            // The error is turned into its message here, and the empty script below proves that
            // exactly the expected text was shown.
            Unidades::InformarFalla(error);
        }
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(!archivo.Abierta());
        // QDir::System is needed to list pipes and device files on Unix; without it one left on
        // the drive would be missed.
        QCOMPARE(QDir(a).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        qunsetenv("VORANE_UNIDAD_A");
    }
};

// A QCoreApplication is enough, as the dialogs are answered by the script and no widget is
// created.
QTEST_GUILESS_MAIN(TestUnidades)
#include "tst_unidades.moc"

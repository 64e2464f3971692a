/*
 * Qt Test suite for the command that copies a company's latest presentation file from the hard
 * disk to the diskette in A: or B:. Two folders under a temporary directory, named through
 * environment variables, stand for the drives: a test creates a folder to put a diskette in and
 * leaves it out for an empty drive. A typical test fills the presentations folder, scripts the
 * expected messages in a DialogosGuion, runs the command and then lists the drive folders. One
 * test also plays out a stop during delivery and the start-ups after it, and the last one goes
 * through the main window's menu.
 */
#include "common/base/ArchivoAparte.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/RestosEntrega.h"
#include "printing/PresentacionHechaRepo.h"
#include "shell/copias/CopiaDisquete.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/registro/Registro.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/PermisosEstrictos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

const QString kCuit = u"30712345679"_s;
// The request for the diskette: information icon, empty title.
const Dialogos::Mensaje kPedido{
    u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. En caso de tener más "
    u"de una disketera, el sistema explorará la unidad A: y luego la unidad B:. En la primera "
    u"unidad disponible se hará la copia."_s,
    QString(), Dialogos::Icono::Informacion};

// OK, no icon, the application's title.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// The drives as the system sees them, with the free space of one of them replaced.
class UnidadesConEspacio : public Unidades
{
public:
    // The object replaces the global drives from construction until destruction, so declaring it
    // before the command runs is enough to put it in force.
    UnidadesConEspacio(QChar letra, qint64 libre) : letra_(letra), libre_(libre)
    {
        anterior_ = EstablecerUnidades(this);
    }
    // Puts back the pointer received at construction. Two such objects must therefore end in the
    // reverse order of their creation, or a destroyed one would be reinstalled.
    ~UnidadesConEspacio() override { EstablecerUnidades(anterior_); }
    // Asks the base class first and changes only the free space of the chosen letter, so the rest
    // of the answer still depends on the real folder.
    Estado Consultar(QChar letra) const override
    {
        Estado estado = Unidades::Consultar(letra);
        if (letra == letra_)
            estado.libre = libre_;
        return estado;
    }

private:
    QChar letra_;
    qint64 libre_;
    // The drives in force before this object; kept only to be restored, never deleted here.
    Unidades* anterior_ = nullptr;
};

// A presentation file that opens with the control code, as the roads write it.
QByteArray archivoConCodigo(const QString& ruta, const QString& codigo)
{
    // Writing through ArchivoPresentacion keeps the file format out of the test, and reading the
    // result back after Terminar gives the exact bytes to compare with later.
    ArchivoPresentacion archivo(ruta);
    archivo.GrabarRegistro(1, codigo);
    archivo.GrabarInicio(2);
    archivo.GrabarRegistro(3, u"EMPRESAS"_s);
    archivo.GrabarFin(4);
    archivo.Terminar();
    QFile leido(ruta);
    // A file that cannot be opened gives an empty array and does not stop the test at this point.
    return leido.open(QIODevice::ReadOnly) ? leido.readAll() : QByteArray();
}

} // namespace

// The test functions share the temporary directory and the two drive paths, but not their
// contents: Qt Test calls init before each test function and each data row, so none may count on
// files left by another.
class TestCopiaDisquete : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir raiz_;
    // Only the path is set in init; the folder does not exist until a test creates it, and that is
    // what makes the drive available.
    QString unidadA_;
    QString unidadB_;

    QString presentaciones() const { return Rutas::CarpetaPresentaciones(); }

    // QVERIFY leaves only this helper when it fails: the test is marked as failed, but the caller
    // goes on. The file is flushed and closed when f goes out of scope.
    void escribir(const QString& nombre, const QByteArray& datos = QByteArray("contenido"))
    {
        QFile f(QDir(presentaciones()).filePath(nombre));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datos);
    }

    // Each file has its own content, so a copy shows which one it came from. The latest is
    // 02112006 (2 November 2006), although it sorts first as text, before 10042006 and 15032005; a
    // choice by name order would show up as a wrong file.
    void escribirTres()
    {
        escribir(kCuit + u"_15032005_I.txt"_s, "inscripcion");
        escribir(kCuit + u"_10042006_AO.txt"_s, "ordinaria");
        escribir(kCuit + u"_02112006_AE.txt"_s, "extraordinaria");
    }

    // Hidden files are listed too, so a temporary file whose name starts with a dot would break
    // the comparison. Subfolders are left out, and a folder that does not exist gives an empty
    // list.
    static QStringList archivosEn(const QString& carpeta)
    {
        return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Drops the folder, which changes with each run, so that the data rows can state plain file
    // names.
    QString ultimoPara(const QString& cuit) const
    {
        const QString ruta = CopiaDisquete::UltimoArchivoPresentacion(presentaciones(), cuit);
        return ruta.isEmpty() ? QString() : QFileInfo(ruta).fileName();
    }

private slots:
    void init()
    {
        // Must come first: an invalid QTemporaryDir has an empty path, which QDir takes as the
        // current directory, and the next step would delete that.
        QVERIFY(raiz_.isValid());
        // Clears the drives and presentations of the previous test or row. The root itself goes as
        // well, hence the mkpath after it.
        QDir(raiz_.path()).removeRecursively();
        QDir().mkpath(raiz_.path());
        qputenv("VORANE_HOME", raiz_.path().toUtf8());
        unidadA_ = raiz_.filePath(u"unidadA"_s);
        unidadB_ = raiz_.filePath(u"unidadB"_s);
        qputenv("VORANE_UNIDAD_A", unidadA_.toUtf8());
        qputenv("VORANE_UNIDAD_B", unidadB_.toUtf8());
        // Comes after the environment is set, so that the folder is created for this run's root.
        QDir().mkpath(presentaciones());
    }

    void ultimoArchivo_data()
    {
        QTest::addColumn<QStringList>("archivos");
        QTest::addColumn<QString>("esperado");
        const QString c = kCuit;
        QTest::newRow("sólo inscripción") << QStringList{c + u"_15032005_I.txt"} << c + u"_15032005_I.txt";
        // Dates in the names are day, month, year: 02112006 is later than 10042006, though smaller
        // as text or as a number.
        QTest::newRow("la actualización extraordinaria más reciente")
            << QStringList{c + u"_15032005_I.txt", c + u"_10042006_AO.txt", c + u"_02112006_AE.txt"}
            << c + u"_02112006_AE.txt";
        // On a tie between updates, name order decides: AE comes before AO, whatever the order in
        // which the files were written.
        QTest::newRow("misma fecha: la primera listada")
            << QStringList{c + u"_10042006_AO.txt", c + u"_10042006_AE.txt"} << c + u"_10042006_AE.txt";
        // Updates have no precedence of their own: 1 August 2007 beats 10 April 2006.
        QTest::newRow("inscripción posterior a las actualizaciones")
            << QStringList{c + u"_01082007_I.txt", c + u"_10042006_AO.txt"} << c + u"_01082007_I.txt";
        // This tie does not follow name order, where AO would come before I: on the same day the
        // registration wins.
        QTest::newRow("inscripción y actualización del mismo día")
            << QStringList{c + u"_10042006_I.txt", c + u"_10042006_AO.txt"} << c + u"_10042006_I.txt";
        // The IF file is the newest by date, from 2009, and is still passed over because of its
        // suffix.
        QTest::newRow("obras en ejecución no cuenta")
            << QStringList{c + u"_15032005_I.txt", c + u"_01012009_IF.txt"} << c + u"_15032005_I.txt";
        QTest::newRow("reimpresiones no cuentan")
            << QStringList{c + u"_10042006_AO.txt", c + u"_01012009_A_Reimp.txt",
                           c + u"_01012009_I_Reimp.txt"}
            << c + u"_10042006_AO.txt";
        // 31 February does not exist. If the date were read leniently it would fall in 2006 and
        // beat the registration of 2005.
        QTest::newRow("fecha inválida se salta")
            << QStringList{c + u"_15032005_I.txt", c + u"_31022006_AE.txt"} << c + u"_15032005_I.txt";
        // The second name has the CUIT followed by one more digit, so a search by prefix without
        // the underscore would take it and its later date.
        QTest::newRow("otras empresas no cuentan")
            << QStringList{u"20111111112_01012009_AE.txt"_s, c + u"5_01012009_AE.txt", c + u"_15032005_I.txt"}
            << c + u"_15032005_I.txt";
        // A lone update dated 1 January 1989 gives an empty result, not the only file there is.
        QTest::newRow("anterior a 1990 sin inscripción") << QStringList{c + u"_01011989_AO.txt"} << QString();
        QTest::newRow("ninguno") << QStringList{u"20111111112_15032005_I.txt"_s} << QString();
    }

    void ultimoArchivo()
    {
        QFETCH(QStringList, archivos);
        QFETCH(QString, esperado);
        for (const QString& nombre : archivos)
            escribir(nombre);
        QCOMPARE(ultimoPara(kCuit), esperado);
    }

    // A CUIT is digits: anything else would widen the mask (here "*" would take every company's file).
    void cuitNoNumericoNoBusca()
    {
        escribir(kCuit + u"_15032005_I.txt"_s);
        QCOMPARE(ultimoPara(u"*"_s), QString());
        DialogosGuion guion;
        guion.Mensaje(
            {u"La CUIT de la empresa debe tener sólo números."_s, u"VORANE"_s, Dialogos::Icono::Exclamacion});
        // The lookup above just returns nothing for such a CUIT; telling the user is left to the
        // command.
        CopiaDisquete::CopiarUltimoArchivo(u"*"_s);
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    void sinEmpresaNoHaceNada()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        {
            // No message is scripted because none is expected without a company. The block ends
            // this script before the next one is set up.
            DialogosGuion guion;
            CopiaDisquete::CopiarUltimoArchivo(std::nullopt);
        }
        // A company without CUIT has no file: the empty text must not become a mask for every file.
        DialogosGuion guion;
        guion.Mensaje(aviso(u"No existen archivos a copiar."_s));
        // An empty QString still fills the optional, so this is a different case from nullopt and
        // does reach the message.
        CopiaDisquete::CopiarUltimoArchivo(QString());
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    void copiaLaMasRecienteConSuNombre()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        QDir().mkpath(unidadB_);
        // The copy already on the diskette is longer than the new content, so writing over it
        // without truncating would leave its tail behind and the comparison of the bytes would
        // fail.
        QFile viejo(QDir(unidadA_).filePath(kCuit + u"_02112006_AE.txt"_s));
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("una copia anterior, más larga que la nueva");
        viejo.close();

        DialogosGuion guion;
        // The request is the only message scripted: replacing the earlier copy is not asked about,
        // nor is success announced.
        guion.Mensaje(kPedido);
        CopiaDisquete::CopiarUltimoArchivo(kCuit);

        QCOMPARE(archivosEn(unidadA_), QStringList{kCuit + u"_02112006_AE.txt"_s});
        QFile copia(QDir(unidadA_).filePath(kCuit + u"_02112006_AE.txt"_s));
        QVERIFY(copia.open(QIODevice::ReadOnly));
        QCOMPARE(copia.readAll(), QByteArray("extraordinaria"));
        // With both drives ready, A: is taken and B: stays untouched.
        QCOMPARE(archivosEn(unidadB_), QStringList());
    }

    void arranqueSinDiskette_data()
    {
        QTest::addColumn<bool>("copiar");
        QTest::newRow("copiado con el comando") << true;
        QTest::newRow("sin copiar") << false;
    }

    // A registration to the diskette stopped right after it was stored, and a start-up with the diskette
    // out: the start-up names the file of the hard disk and tells of the stop. With the diskette back, the
    // copy written by the command replaces the marked copy left on it; without the command, the next
    // start-up names that copy and says only that. Either way the diskette holds the one file, and the stop
    // is told once.
    void arranqueSinDiskette()
    {
        QFETCH(bool, copiar);
        Fixture::BaseDePrueba base;
        const QString cuit = Fixture::kCuitJuridica;
        const QString nombre = cuit + u"_10042025_I.txt"_s;
        // The same code goes into the stored record and opens both files. After the CUIT it
        // carries 10042025, the day given to the record and used in the file name.
        const QString codigo = u"*"_s + cuit + u"100420251234567*"_s;
        PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                       {{u"I"_s, u"O"_s, QDate(2025, 4, 10)}, codigo});
        // Has to precede the second connection opened below, which would not see changes still
        // pending in this one.
        base.Confirmar();
        Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(8, 0)));
        const QString carpeta = Rutas::CarpetaPresentaciones();
        QVERIFY(QDir().mkpath(carpeta));
        const QString marca = ArchivoAparte::kMarcaCompleto.toString();
        // A dot, the final name, a middle part and the completion mark form the name of a whole
        // file that had not yet taken its own name. The copy for the diskette differs only in the
        // middle part.
        const QByteArray bytes =
            archivoConCodigo(QDir(carpeta).filePath(u'.' + nombre + u".Ab12Cd"_s + marca), codigo);
        const QString fuera = raiz_.filePath(u"diskette"_s); // out of the drive
        QVERIFY(QDir().mkpath(fuera));
        archivoConCodigo(QDir(fuera).filePath(u'.' + nombre + u".Xy34Zw"_s + marca), codigo);

        Conexion inicio(Rutas::RutaBaseDatos());
        // First start-up, with no folder for either drive: only the hard disk file can be settled,
        // and the message gives the path it has after taking its name.
        QCOMPARE(
            RestosEntrega::Resolver(inicio).aviso,
            u"La presentación de \"%1\" (archivo \"%2\") quedó guardada, pero el programa se detuvo antes "
            u"de que su archivo tomara su nombre. El archivo completo quedó en \"%3\". Para terminar, "
            u"imprima los formularios, que no llegaron a imprimirse: realice otra vez la presentación con "
            u"la misma fecha; su archivo reemplazará a este."_s.arg(
                Fixture::kRazonSocialJuridica, nombre,
                QDir::toNativeSeparators(QDir(carpeta).filePath(nombre))));
        // The marked name is gone, since hidden files would be listed too.
        QCOMPARE(archivosEn(carpeta), QStringList{nombre});

        // Puts the diskette in: unidadA_ does not exist yet, so the rename makes the drive appear
        // with the marked copy already in it.
        QVERIFY(QDir().rename(fuera, unidadA_));
        if (copiar) {
            DialogosGuion guion;
            guion.Mensaje(kPedido);
            CopiaDisquete::CopiarUltimoArchivo(cuit);
            QCOMPARE(guion.Pendientes(), 0);
            // One name in the list proves both that the copy was written and that the marked one
            // was removed.
            QCOMPARE(archivosEn(unidadA_), QStringList{nombre});
        }
        // Second start-up. After the command there is no marked copy left to settle, so it stays
        // silent; otherwise the copy takes its name now and the message speaks of that alone.
        QCOMPARE(RestosEntrega::Resolver(inicio).aviso,
                 copiar ? QString()
                        : u"El archivo \"%1\" tomó su nombre en el diskette de la unidad A:."_s.arg(nombre));
        Reloj::FijarAhora(QDateTime());
        QCOMPARE(archivosEn(unidadA_), QStringList{nombre});
        QFile enDiskette(QDir(unidadA_).filePath(nombre));
        QVERIFY(enDiskette.open(QIODevice::ReadOnly));
        // Holds for both rows because the two files were written with the same records: the
        // content matches whether it came from the hard disk or was already on the diskette.
        QCOMPARE(enDiskette.readAll(), bytes);
        // A third call finds nothing left to tell, in either row.
        QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
    }

    void sinArchivosNoPideDiskette()
    {
        escribir(u"20111111112_15032005_I.txt"_s);
        QDir().mkpath(unidadA_);
        DialogosGuion guion;
        // The drive is ready, yet the request for the diskette is not scripted: the file is looked
        // for before the user is asked for anything.
        guion.Mensaje(aviso(u"No existen archivos a copiar."_s));
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    void sinUnidadAUsaB()
    {
        escribirTres();
        QDir().mkpath(unidadB_);
        DialogosGuion guion;
        guion.Mensaje(kPedido);
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
        // Looking for a diskette in A: must not create its folder as a side effect.
        QVERIFY(!QFileInfo::exists(unidadA_));
        QCOMPARE(archivosEn(unidadB_), QStringList{kCuit + u"_02112006_AE.txt"_s});
    }

    void ningunaUnidadNombraElArchivo()
    {
        escribirTres();
        // The second message has to carry the full path on the hard disk, because the user is told
        // to copy that file by other means.
        const QString ruta = QDir(presentaciones()).filePath(kCuit + u"_02112006_AE.txt"_s);
        DialogosGuion guion;
        guion.Mensaje(kPedido).Mensaje(aviso(u"Aún no ha ingresado el diskette en la unidad A: o B:. \n"
                                             u"Si desea copiar el archivo en un CD, utilice su "
                                             u"programa habitual \ny copie el siguiente archivo: \n"_s +
                                             ruta));
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
    }

    // A drive with no free space stops the command, even when the other one could take the file.
    void unidadSinEspacio_data()
    {
        QTest::addColumn<QChar>("letra");
        QTest::newRow("A:") << QChar(u'A');
        QTest::newRow("B:") << QChar(u'B');
    }

    void unidadSinEspacio()
    {
        QFETCH(QChar, letra);
        escribirTres();
        // In the B: row, A: is left out so that the command gets as far as B:. In the A: row both
        // exist, and B: has only its real free space to answer for, so an empty B: at the end
        // shows there was no second try.
        if (letra == u'A')
            QDir().mkpath(unidadA_);
        QDir().mkpath(unidadB_);
        UnidadesConEspacio llena(letra, 0);
        DialogosGuion guion;
        guion.Mensaje(kPedido).Mensaje(aviso(u"No hay espacio disponible en la unidad %1:"_s.arg(letra)));
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
        QCOMPARE(archivosEn(unidadA_), QStringList());
        QCOMPARE(archivosEn(unidadB_), QStringList());
    }

    void archivoMayorQueElEspacio()
    {
        escribir(kCuit + u"_02112006_AE.txt"_s, QByteArray(4096, 'x'));
        QDir().mkpath(unidadA_);
        // The file has 4096 bytes and the drive reports 100 free. As that is not zero, the case
        // differs from a full drive and ends in another message, with the critical icon.
        UnidadesConEspacio casiLlena(u'A', 100);
        DialogosGuion guion;
        guion.Mensaje(kPedido).Mensaje(
            {u"No hay espacio suficiente en el disco"_s, u"VORANE"_s, Dialogos::Icono::Critico});
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    // A medium that refuses writing (a write-protected diskette) is told as the roads that write the file
    // tell it, naming its cause; nothing is copied.
    void unidadProtegida()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        {
            PermisosEstrictos estrictos;
            // Root ignores permission bits, so the folder would accept the file and the refusal
            // could not be tested.
            if (!estrictos.Vigentes())
                QSKIP("root passes over folder permissions here");
            // Read and search permission remain, so the drive still looks present and only writing
            // into it fails.
            QFile::setPermissions(unidadA_, QFile::ReadOwner | QFile::ExeOwner);
            DialogosGuion guion;
            guion.Mensaje(kPedido).Mensaje({u"El diskette que ha ingresado está dañado. Intente con uno "
                                            u"nuevo.\nNo se permite escribir en el diskette."_s,
                                            u"VORANE"_s, Dialogos::Icono::Ninguno});
            CopiaDisquete::CopiarUltimoArchivo(kCuit);
            QCOMPARE(guion.Pendientes(), 0);
        }
        QFile::setPermissions(unidadA_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    // The drive went away between the choice and the copy.
    void unidadRetirada()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        // The file is chosen while the drive exists and the folder is removed afterwards. Copiar
        // is then called directly, since the whole command would look for a drive again and never
        // reach a copy to a missing one.
        const QString archivo = CopiaDisquete::UltimoArchivoPresentacion(presentaciones(), kCuit);
        QDir(unidadA_).removeRecursively();
        DialogosGuion guion;
        guion.Mensaje(aviso(u"No ha ingresado el diskette para guardar los datos."_s));
        try {
            unidades().Copiar(archivo, u'A');
            QFAIL("the copy went through");
        } catch (const Unidades::Error& error) {
            // Copiar reports by exception and shows nothing itself here; InformarFalla turns the
            // error into the scripted message.
            Unidades::InformarFalla(error);
        }
    }

    // A folder holding the file's name on the diskette is told as the roads that write the file tell it,
    // before anything is copied.
    void carpetaConElNombreEnLaUnidad()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        const QString enUnidad = QDir(unidadA_).filePath(kCuit + u"_02112006_AE.txt"_s);
        // The inner folder keeps the obstacle from being empty, so a plain removal of an empty
        // directory could not clear the way.
        QDir().mkpath(enUnidad + u"/x"_s);
        DialogosGuion guion;
        guion.Mensaje(kPedido).Mensaje(
            {u"No se puede guardar el archivo \"%1\" porque hay una carpeta con ese "
             u"nombre. Quítela o cámbiele el nombre y vuelva a intentarlo."_s.arg(enUnidad),
             u"VORANE"_s, Dialogos::Icono::Critico});
        CopiaDisquete::CopiarUltimoArchivo(kCuit);
        QCOMPARE(guion.Pendientes(), 0);
        // No temporary file is left beside the folder that stood in the way.
        QCOMPARE(archivosEn(unidadA_), QStringList());
        QVERIFY(QFileInfo(enUnidad).isDir());
    }

    // Any other failure is told, naming the file, instead of passing in silence: a file that cannot be read.
    void otraFallaSeInforma()
    {
        escribirTres();
        QDir().mkpath(unidadA_);
        const QString ruta = QDir(presentaciones()).filePath(kCuit + u"_02112006_AE.txt"_s);
        {
            PermisosEstrictos estrictos;
            if (!estrictos.Vigentes())
                QSKIP("root passes over file permissions here");
            // Without read permission the file is still listed, and its date is in its name, so it
            // is chosen as usual and fails only when its content is needed.
            QFile::setPermissions(ruta, QFile::WriteOwner);
            DialogosGuion guion;
            guion.Mensaje(kPedido).Mensaje(
                {u"No se pudo copiar el archivo \"%1\" en el diskette."_s.arg(ruta), u"VORANE"_s,
                 Dialogos::Icono::Critico});
            CopiaDisquete::CopiarUltimoArchivo(kCuit);
            QCOMPARE(guion.Pendientes(), 0);
        }
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(archivosEn(unidadA_), QStringList());
    }

    // From the main window's menu, for the company selected in its list.
    void desdeElMenuDeLaVentanaPrincipal()
    {
        Fixture::BaseDePrueba base;
        // The fixture's connection is closed before the main window starts up on the same
        // database.
        base.Cerrar();
        QDir().mkpath(presentaciones());
        QDir().mkpath(unidadA_);
        escribir(Fixture::kCuitJuridica + u"_15032005_I.txt"_s);
        escribir(Fixture::kCuitJuridica + u"_10042006_AO.txt"_s);
        // Another company's file with the latest date of the three, 2009: it would be copied if
        // the command ignored the selection.
        escribir(Fixture::kCuitFisica + u"_01012009_AE.txt"_s);
        // Declared before the window that receives it, so it is destroyed after it.
        VentanasRegistradas herramientas;
        RegistrarHerramientas(herramientas);
        FRMInicio inicio(herramientas);
        QVERIFY(inicio.Iniciar());
        // The test selects nothing itself; the file expected at the end depends on this company
        // being the current one after start-up.
        QCOMPARE(inicio.EmpresaActual()->Cuit, Fixture::kCuitJuridica);

        DialogosGuion guion;
        guion.Mensaje(kPedido);
        // The script must be in place before this call, because trigger runs the directly
        // connected code before returning and the copy is checked right after.
        inicio.AccionMenu(u"MNUCopiar"_s)->trigger();
        QCOMPARE(archivosEn(unidadA_), QStringList{Fixture::kCuitJuridica + u"_10042006_AO.txt"_s});
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the moc output has to be
// included here, after the class, for its meta-object code to be compiled.
QTEST_MAIN(TestCopiaDisquete)
#include "tst_copiadisquete.moc"

using namespace Qt::StringLiterals;

/*
 * Runs the backup and restore commands of CopiaSeguridad against a temporary database, with the
 * dialogs answered from a script and the clock fixed, and compares rows, raw bytes and folder
 * listings before and after. A test states the dialogs it expects in a DialogosGuion, calls
 * Realizar or Restaurar with the connection held in principal_, and then looks at that connection
 * and at recargas_, which counts list reloads. init and cleanup rebuild this shared state around
 * each data row. Kills are tested by running the work in a helper process with a step count. Two
 * copies at once are tested by starting that helper from inside SQLite's progress handler, through
 * aMitad.
 */
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "shell/copias/ArchivoBaseDatos.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/registro/Registro.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/DiscoLleno.h"
#include "support/Fixture.h"
#include "support/NoComun.h"
#include "support/PermisosEstrictos.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace {

// The two placeholders are bound in order, code then name, so a row added with 20 and CONFIRMADA
// is later looked for as "20|CONFIRMADA" in the output of filas.
const QString kAlta = u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (?, ?)"_s;

// The messages of these commands: OK, no icon, the application's title.
Dialogos::Mensaje aviso(const QString& texto)
{
    // Only text, title and icon are given; the buttons and the default answer keep the values that
    // Mensaje has by itself.
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// These constants are built during static initialization, before QTEST_MAIN creates the
// application object, so Dialogos::TituloAplicacion must work without one.
const Dialogos::Mensaje kCancelada = aviso(u"Copia de seguridad cancelada."_s);
// Expected when the user leaves a restore, by cancelling the file dialog or answering No. A
// restore that fails after a Yes ends with kCancelada instead.
const Dialogos::Mensaje kRestauracionCancelada = aviso(u"Restauración de copia de seguridad cancelada."_s);
const Dialogos::Mensaje kCopiaHecha = aviso(u"Se ha realizado exitosamente la copia de seguridad"_s);
const Dialogos::Mensaje kRestaurada = aviso(u"Se ha restaurado la copia de seguridad exitosamente"_s);

// The No in the last field belongs to the dialog that is expected; the answer the script gives is
// passed apart, as the second argument of DialogosGuion::Mensaje. Both paths go through one arg
// call, so a "%2" inside the first path would not be replaced.
Dialogos::Mensaje confirmacion(const QString& elegida, const QString& resguardo)
{
    return {
        u"La base de datos actual será reemplazada por la copia \"%1\".\n"
        u"Antes se guardará la base de datos actual en \"%2\".\n¿Desea continuar?"_s.arg(elegida, resguardo),
        Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion, Dialogos::Botones::SiNo,
        Dialogos::Respuesta::No};
}

// The companies and works of a database, as rows of text.
QStringList filas(Conexion& c)
{
    // Companies come first and works after them in a single list, so one comparison covers both
    // tables. The ORDER BY clauses make two databases with the same rows give equal lists,
    // whatever order the rows are stored in.
    QStringList filas;
    QSqlQuery q = c.Consulta(u"SELECT CODIGO, RAZONSOCIAL FROM EMPRESAIND ORDER BY CODIGO"_s);
    while (q.next())
        filas << q.value(0).toString() + u'|' + q.value(1).toString();
    q = c.Consulta(u"SELECT ID, DESIGNACION FROM OBRA ORDER BY ID"_s);
    while (q.next())
        filas << q.value(0).toString() + u'|' + q.value(1).toString();
    return filas;
}

// Reads a database file other than the one in use, such as a backup. The connection is read-only
// and closes on return, so the file is not held open for the steps that follow.
QStringList filas(const QString& ruta)
{
    Conexion conexion(ruta, Conexion::Modo::SoloLectura);
    return filas(conexion);
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file.
// Where that difference matters the caller also has to check that the file exists.
QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What runs once in the middle of the work of the next connection to be opened.
std::function<void()> aMitad;

// SQLite calls this again and again while statements run. The exchange empties aMitad before
// calling what it held, so the callback runs once even if the handler fires again.
int alAvanzar(void*)
{
    if (aMitad)
        std::exchange(aMitad, nullptr)();
    // Zero lets the running statement go on; any other value would make SQLite interrupt it.
    return 0;
}

// Has the shape of an extension's entry point so that sqlite3_auto_extension can have SQLite call
// it for each connection opened from then on. It reaches the connections of the Qt driver only if
// the driver and this test use the same SQLite library.
int conAvance(sqlite3* db, char**, const sqlite3_api_routines*)
{
    // The interval is about 20 virtual machine instructions, few enough for a short statement to
    // reach the handler.
    sqlite3_progress_handler(db, 20, alAvanzar, nullptr);
    return SQLITE_OK;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row with its own init and cleanup.
class TestCopiaSeguridad : public QObject
{
    Q_OBJECT

private:
    // Declared before principal_, so if a test object is destroyed with both set, the connection
    // goes first and the database it uses after it.
    std::unique_ptr<Fixture::BaseDePrueba> base_;
    // The commands get this pointer itself, since a unique_ptr cannot be copied, and may close the
    // connection and put another in its place. Comparing the raw address before and after tells
    // whether they did. Some tests reset it to work with no connection open.
    std::unique_ptr<Conexion> principal_;
    // Raised by the callback given to the commands. Tests that make a backup first set it back to
    // zero, so that only the reloads of the restore are counted.
    int recargas_ = 0;

    // Binds the commands to this object's connection and counter. The callback captures this, so
    // the result must not outlive the test object.
    CopiaSeguridad::Principal principal()
    {
        return CopiaSeguridad::Sobre(principal_, [this] { ++recargas_; });
    }

    // Gives a path in the test's home folder, away from the backups folder. It creates nothing, so
    // "no existe/copia.db" names a file in a folder that is not there.
    QString archivo(const QString& nombre) const { return QDir(base_->home()).filePath(nombre); }

    // Makes a backup through the command, answering the save dialog with ruta.
    void respaldar(const QString& ruta)
    {
        DialogosGuion guion;
        guion.Guardar(ruta).Mensaje(kCopiaHecha);
        // In a helper, QVERIFY returns from the helper alone: the failure is recorded but the
        // calling test goes on to its next line.
        QVERIFY(CopiaSeguridad::Realizar(principal()));
    }

    // The name comes from the moment fixed in init: 1 March 2006 at 10:30:00 gives
    // 2006_03_01_103000. A test that changes the clock cannot use this path.
    QString resguardo() const
    {
        return Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s;
    }

    // Only the database and its open connections' journals are left in its folder: no work file of a restore.
    static void soloLaBase()
    {
        // Hidden files are listed because the work files start with a dot. Journals pass the check
        // since "Registro.db-wal" and "Registro.db-shm" begin with the database's own name.
        for (const QString& nombre : QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(nombre.startsWith(u"Registro.db"_s), qPrintable(nombre));
    }

    // A backup in WAL mode with its log beside it, as a copy taken while the program ran leaves it: the log
    // holds the company 30, which the file alone does not.
    QString copiaConDiario(const QString& carpeta)
    {
        // The writing is done on an intermediate copy in the home folder, so the files SQLite
        // makes beside it never appear in carpeta, and the database in use does not get the row.
        const QString origen = archivo(u"origen.db"_s);
        const QString elegida = carpeta + u"/copia.db"_s;
        // An empty path tells the caller that the setup failed. A failure further down still
        // returns the path, so callers find it out by looking at the files.
        if (!QDir().mkpath(carpeta) || !QFile::copy(Rutas::RutaBaseDatos(), origen))
            return {};
        {
            // The block destroys the query and the connection handle before removeDatabase, which
            // requires that nothing uses the named connection any longer.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"diario"_s);
            db.setDatabaseName(origen);
            QSqlQuery q(db);
            // With automatic checkpoints off, the inserted row stays in the "-wal" file and is not
            // moved into the database file.
            if (db.open() && q.exec(u"PRAGMA wal_autocheckpoint = 0"_s) &&
                q.exec(u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (30, 'DEL DIARIO')"_s)) {
                // Both files are copied while the connection is open: closing the last connection
                // would fold the log into the database and delete it, and there would be no log
                // left to copy.
                QFile::copy(origen, elegida);
                QFile::copy(origen + u"-wal"_s, elegida + u"-wal"_s);
            }
        }
        QSqlDatabase::removeDatabase(u"diario"_s);
        return elegida;
    }

    // The committed state of the database changes: every work goes, the company is renamed.
    void cambiarBase()
    {
        // Gives the database a state that a copy made earlier does not have, so a later comparison
        // can tell the restored rows from the current ones. The commit is needed because the
        // commands discard a pending transaction.
        principal_->Ejecutar(u"DELETE FROM OBRA"_s);
        principal_->Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'OTRA' WHERE CODIGO = 1"_s);
        principal_->Confirmar();
    }

private slots:
    void init()
    {
        // A new database for each data row, so what one case damages or restores does not reach
        // the next.
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        // The main window's connection is the only one open while these commands run.
        base_->Cerrar();
        principal_ = std::make_unique<Conexion>();
        recargas_ = 0;
        // The names of backups and safety copies are made from this clock, so fixing it makes them
        // predictable: Registro_2006_03_01.db for a backup, and the same date with 103000 for a
        // safety copy.
        Reloj::FijarAhora(QDateTime(QDate(2006, 3, 1), QTime(10, 30, 0)));
    }

    void cleanup()
    {
        // The connection is closed before the database under it is removed. Resetting is harmless
        // in tests that have already let it go.
        principal_.reset();
        base_.reset();
        Reloj::FijarAhora(QDateTime());
    }

    void backupProponeNombreFechadoEnCarpetaCreada()
    {
        // A folder that already existed would make the later isDir check mean nothing.
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        const QString destino = Rutas::CarpetaBackups() + u"/Registro_2006_03_01.db"_s;
        DialogosGuion guion;
        guion.Guardar(destino).Mensaje(kCopiaHecha);
        QVERIFY(CopiaSeguridad::Realizar(principal()));

        QCOMPARE(guion.Archivos().size(), 1);
        // A reference into the script's own record, so guion has to stay alive while the fields
        // are compared.
        const Dialogos::Archivo& pedido = guion.Archivos().first();
        QCOMPARE(pedido.titulo, u"Guardar copia de seguridad como..."_s);
        QCOMPARE(pedido.carpeta, Rutas::CarpetaBackups());
        QCOMPARE(pedido.nombre, u"Registro_2006_03_01.db"_s);
        QCOMPARE(pedido.filtro, u"Base de datos (*.db);;Todos los archivos (*)"_s);
        QVERIFY(QFileInfo(Rutas::CarpetaBackups()).isDir());

        QVERIFY(principal_);
        // A backup that succeeds also reloads the list, because the connection is closed and
        // opened again for it.
        QCOMPARE(recargas_, 1);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
        QCOMPARE(filas(destino), filas(*principal_));
    }

    // The snapshot holds what was committed, also while it still lives only in the WAL, and nothing of
    // the main connection's pending transaction, which the command discards.
    void backupTomaLoConfirmadoYDescartaLoPendiente()
    {
        // The other connection has to commit before principal_ starts its own write, since SQLite
        // allows a single writer at a time.
        Conexion otra;
        otra.Ejecutar(kAlta, {20, u"CONFIRMADA"_s});
        otra.Confirmar();
        // No Confirmar follows, so this row stays in an open transaction when the command begins.
        principal_->Ejecutar(kAlta, {21, u"PENDIENTE"_s});

        const QString destino = archivo(u"copia.db"_s);
        respaldar(destino);
        const QStringList copiadas = filas(destino);
        QVERIFY(copiadas.contains(u"20|CONFIRMADA"_s));
        QVERIFY(!copiadas.contains(u"21|PENDIENTE"_s));
        // The main connection now sees the same rows as the copy: row 20 is there and row 21 was
        // rolled back, not committed on the way.
        QCOMPARE(filas(*principal_), copiadas);
    }

    void backupReemplazaArchivoDelMismoNombre()
    {
        const QString destino = archivo(u"copia.db"_s);
        QFile viejo(destino);
        // The old content is plain text, so the file can be recognized as a database afterwards
        // only if the backup took its place.
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("una copia anterior");
        viejo.close();
        respaldar(destino);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
        QCOMPARE(QDir(base_->home()).entryList({u".copia*"_s}, QDir::Files | QDir::Hidden), QStringList());
    }

    void backupCanceladoNoTocaLaConexion()
    {
        principal_->Ejecutar(kAlta, {21, u"PENDIENTE"_s});
        // Kept as a bare address to compare identity; it owns nothing and is not dereferenced.
        Conexion* antes = principal_.get();
        DialogosGuion guion;
        // An empty optional stands for the user closing the save dialog without choosing a file.
        guion.Guardar(std::nullopt).Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(principal_.get(), antes);
        // The user cancelled before anything was closed, so unlike in a finished backup the
        // pending row survives and no reload is counted.
        QVERIFY(principal_->EnTransaccion());
        QVERIFY(filas(*principal_).contains(u"21|PENDIENTE"_s));
        QCOMPARE(recargas_, 0);
    }

    // A copy that fails leaves the main connection open again and the list reloaded.
    void backupFallidoReabreLaConexion_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::newRow("carpeta inexistente") << u"no existe/copia.db"_s;
        // An empty text stands for the path of the database in use. Qt Test calls this function
        // before init, when base_ does not exist yet, so the real path can only be worked out in
        // the test itself.
        QTest::newRow("la base de datos en uso") << QString();
    }

    void backupFallidoReabreLaConexion()
    {
        QFETCH(QString, destino);
        const QStringList antes = filas(*principal_);
        DialogosGuion guion;
        // Turns the row into a path: empty becomes the live database, which a backup must refuse
        // to write over, and the other becomes a file in a missing folder under home.
        guion.Guardar(destino.isEmpty() ? Rutas::RutaBaseDatos() : archivo(destino)).Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QVERIFY(principal_);
        // The connection was closed before the copy failed, so it is reopened and the list
        // reloaded as after a success. A cancelled dialog counts zero.
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), antes);
    }

    void backupYRestauracionDevuelvenLasMismasFilas()
    {
        const QStringList originales = filas(*principal_);
        const QString copia = Rutas::CarpetaBackups() + u"/Registro_2006_03_01.db"_s;
        respaldar(copia);
        cambiarBase();
        const QStringList cambiadas = filas(*principal_);
        // Guards the test itself: with equal lists, the comparison after the restore would pass
        // even if nothing had been restored.
        QVERIFY(cambiadas != originales);

        const QString resguardo = Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s;
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        // The backup above already counted one reload; from here only the restore is measured.
        recargas_ = 0;
        QVERIFY(CopiaSeguridad::Restaurar(principal()));

        const Dialogos::Archivo& pedido = guion.Archivos().first();
        QCOMPARE(pedido.titulo, u"Seleccionar copia de seguridad..."_s);
        QCOMPARE(pedido.carpeta, Rutas::CarpetaBackups());
        // An open dialog proposes no file name, whereas the save dialog of a backup proposes the
        // dated one.
        QCOMPARE(pedido.nombre, QString());
        QCOMPARE(pedido.filtro, u"Base de datos (*.db);;Todos los archivos (*)"_s);

        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), originales);
        // The database as it was before the restore is kept, whole.
        QCOMPARE(filas(resguardo), cambiadas);
        // Nothing but the database and the open connection's journals stays in its folder.
        for (const QString& nombre : QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(nombre.startsWith(u"Registro.db"_s), qPrintable(nombre));
        // The restored file works as the database: the next write goes through.
        principal_->Ejecutar(u"INSERT INTO OBRA (ID, DESIGNACION) VALUES (?, ?)"_s,
                             {u"1_000009901012025"_s, u"NUEVA"_s});
        principal_->Confirmar();
    }

    void restauracionRechazada_data()
    {
        // The value selects a branch in the test. "vacía" has no branch of its own: it falls into
        // the last one, where nothing is written and the file stays at zero bytes.
        QTest::addColumn<QByteArray>("tipo");
        QTest::newRow("texto") << QByteArray("texto");
        QTest::newRow("dañada") << QByteArray("dañada");
        QTest::newRow("ajena") << QByteArray("ajena");
        QTest::newRow("vacía") << QByteArray("vacía");
        // Every table is there, but the schema cannot be read whole.
        QTest::newRow("vista sobre una columna que no existe") << QByteArray("vista");
    }

    void restauracionRechazada()
    {
        QFETCH(QByteArray, tipo);
        const QString elegido = archivo(u"elegido.db"_s);
        if (tipo == "dañada") {
            // Starts from a valid copy, so the damage made below is the only thing wrong with the
            // file.
            ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 pagina = 4096;
            // Rounds the middle of the file down to the start of a page. With 45056 bytes, half is
            // 22528, which divided by 4096 gives 5, so writing starts at 20480. The header at the
            // start stays intact and the file still looks like a database until its pages are
            // checked.
            f.seek((f.size() / 2) / pagina * pagina);
            f.write(QByteArray(pagina, '\x55'));
        } else if (tipo == "vista") {
            ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"vista"_s);
                db.setDatabaseName(elegido);
                QVERIFY(db.open());
                QSqlQuery q(db);
                // SQLite accepts a view over a missing column when it is created and complains
                // only when the view is used, so this statement succeeds.
                QVERIFY(q.exec(u"CREATE VIEW SIN_COLUMNA AS SELECT NO_EXISTE FROM EMPRESAIND"_s));
            }
            QSqlDatabase::removeDatabase(u"vista"_s);
        } else if (tipo == "ajena") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"ajena"_s);
                db.setDatabaseName(elegido);
                QVERIFY(db.open());
                QSqlQuery q(db);
                // A sound SQLite file that has none of the expected tables, so an integrity check
                // alone would not reject it.
                QVERIFY(q.exec(u"CREATE TABLE CLIENTES (ID INTEGER, NOMBRE TEXT)"_s));
            }
            QSqlDatabase::removeDatabase(u"ajena"_s);
        } else {
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text holds table names, so a search for those names in the raw bytes would not
            // be enough to accept the file.
            if (tipo == "texto")
                f.write("EMPRESAS;EMPRESAIND;DATOSEMP;OBRA\n");
        }
        const QByteArray bytesElegido = contenido(elegido);
        // Taken before the pending insert. That is why the transaction is undone further down
        // before the rows are compared with this list.
        const QStringList antes = filas(*principal_);
        principal_->Ejecutar(kAlta, {21, u"PENDIENTE"_s});
        Conexion* conexionAntes = principal_.get();

        DialogosGuion guion;
        // One message is scripted and no question, since the refusal has to come before the user
        // is asked to confirm anything.
        guion.Abrir(elegido).Mensaje({u"El archivo \"%1\" no es una copia de seguridad de la base "
                                      u"de datos de VORANE o está dañado. La base de datos no se "
                                      u"ha modificado."_s.arg(elegido),
                                      u"VORANE"_s, Dialogos::Icono::Critico});
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));

        // Refused before anything was closed: the main connection still holds its pending row.
        QCOMPARE(principal_.get(), conexionAntes);
        // Checked before Deshacer, because the transaction still being open is what shows that the
        // command did not touch the connection.
        QVERIFY(principal_->EnTransaccion());
        principal_->Deshacer();
        QCOMPARE(filas(*principal_), antes);
        // Refusing the file must not even create the folder where the safety copy would have gone.
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        QCOMPARE(contenido(elegido), bytesElegido);
        QCOMPARE(recargas_, 0);
    }

    void restauracionDeArchivoNoComun_data() { NoComun::Filas(); }

    // A pipe, a folder or a device chosen as the backup is a copy that cannot be read: refused as such,
    // neither waited on nor read, before anything was closed.
    void restauracionDeArchivoNoComun()
    {
        QFETCH(NoComun::Tipo, tipo);
        const QString elegido = archivo(u"elegido.db"_s);
        // This object makes the special file at the path and is asked about it again after the
        // restore, so it has to live until the end of the test.
        NoComun copia(tipo, elegido);
        QVERIFY(copia.Hecho());
        const QStringList antes = filas(*principal_);
        Conexion* conexionAntes = principal_.get();

        DialogosGuion guion;
        guion.Abrir(elegido).Mensaje({u"El archivo \"%1\" no es una copia de seguridad de la base "
                                      u"de datos de VORANE o está dañado. La base de datos no se "
                                      u"ha modificado."_s.arg(elegido),
                                      u"VORANE"_s, Dialogos::Icono::Critico});
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        // Zero means that each scripted dialog was shown; one left over would mean the command
        // took a shorter path.
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(!copia.Abierta());
        QCOMPARE(principal_.get(), conexionAntes);
        QCOMPARE(filas(*principal_), antes);
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        QCOMPARE(recargas_, 0);
    }

    // A database of ours in all but its schema: the program would stop on it at the next start.
    void restauracionDeOtroEsquema_data()
    {
        // Each row pairs a statement that alters a valid copy with the phrase that has to appear
        // in the message as the reason for the refusal.
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<QString>("diferencia");
        QTest::newRow("sin una columna")
            << u"ALTER TABLE EMPRESAIND DROP COLUMN CUIT"_s << u"le faltan las columnas EMPRESAIND.CUIT"_s;
        QTest::newRow("marca ajena") << u"PRAGMA application_id = 1"_s
                                     << u"no lleva la marca de las bases de datos del sistema"_s;
        // The wanted version is filled in from BaseDatos::kVersionEsquema, so this row stays right
        // when the schema version goes up, as long as it does not reach 99.
        QTest::newRow("otra versión")
            << u"PRAGMA user_version = 99"_s
            << u"es de la versión 99 de la base de datos y el programa usa la versión %1"_s.arg(
                   BaseDatos::kVersionEsquema);
        // The trigger would delete the works each time a company is added. The tables and columns
        // are all as expected, so only a look at the triggers finds it.
        QTest::newRow("con un disparador")
            << u"CREATE TRIGGER BORRAR_OBRAS AFTER INSERT ON EMPRESAIND BEGIN DELETE FROM OBRA; END"_s
            << u"tiene disparadores (triggers) que el sistema no define: BORRAR_OBRAS"_s;
    }

    void restauracionDeOtroEsquema()
    {
        QFETCH(QString, cambio);
        QFETCH(QString, diferencia);
        const QString elegido = archivo(u"elegido.db"_s);
        // A snapshot of the live database is acceptable as it is, so the single statement run on
        // it below is the cause of the refusal.
        ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"cambiada"_s);
            db.setDatabaseName(elegido);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY2(q.exec(cambio), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(u"cambiada"_s);
        const QStringList antes = filas(*principal_);

        DialogosGuion guion;
        // The row's phrase goes in as the second argument, so the test requires the exact reason
        // and not just some refusal.
        guion.Abrir(elegido).Mensaje(
            {u"El archivo \"%1\" no es una copia de seguridad que esta versión de "
             u"VORANE pueda usar: %2. La base de datos no se ha modificado."_s.arg(elegido, diferencia),
             u"VORANE"_s, Dialogos::Icono::Critico});
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), antes);
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        QCOMPARE(recargas_, 0);
    }

    void restauracionCanceladaNoCambiaNada_data()
    {
        QTest::addColumn<bool>("eligeArchivo");
        // False is the case where no file is chosen, so no question follows. True chooses a file
        // and answers No to the question.
        QTest::newRow("diálogo cancelado") << false;
        QTest::newRow("respuesta No") << true;
    }

    void restauracionCanceladaNoCambiaNada()
    {
        QFETCH(bool, eligeArchivo);
        const QString copia = archivo(u"copia.db"_s);
        respaldar(copia);
        // Makes the database differ from the copy; otherwise a restore that went ahead despite the
        // cancellation would leave the same rows and go unnoticed.
        cambiarBase();
        const QStringList antes = filas(*principal_);

        DialogosGuion guion;
        if (eligeArchivo) {
            const QString resguardo = Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s;
            guion.Abrir(copia).Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::No);
        } else {
            guion.Abrir(std::nullopt);
        }
        guion.Mensaje(kRestauracionCancelada);
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(filas(*principal_), antes);
    }

    // A restore that fails after the connection was closed leaves the database as it was and the main
    // connection open again.
    void restauracionFallidaReabreLaConexion()
    {
        const QString copia = archivo(u"copia.db"_s);
        respaldar(copia);
        cambiarBase();
        const QStringList antes = filas(*principal_);
        // The safety copy cannot be kept: the backups folder's name is taken by a file.
        QVERIFY(QDir(Rutas::CarpetaBackups()).removeRecursively());
        // With a plain file under that name the folder cannot be created again, and the restore
        // fails at the safety copy, after the user has said yes.
        QFile estorbo(Rutas::CarpetaBackups());
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();

        const QString resguardo = Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s;
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje(kCancelada);
        recargas_ = 0;
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QVERIFY(principal_);
        // The one reload shows that the connection was reopened after the failure; the backup's
        // own reload was cleared just before.
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), antes);
    }

    // From the main window's menu: after the restore its list shows the companies of the restored file.
    // Another program holds the database: the restore takes nothing from under it.
    void restauracionConOtroProgramaAbierto()
    {
        const QString copia = archivo(u"copia.db"_s);
        respaldar(copia);
        cambiarBase();
        const QStringList antes = filas(*principal_);

        QProcess otro;
        // Needs the sqlite3 command line tool to be found on the PATH; without it the test fails
        // at waitForStarted.
        otro.start(u"sqlite3"_s, {Rutas::RutaBaseDatos()});
        QVERIFY(otro.waitForStarted());
        // The shell may not touch the file until it runs a statement. Waiting for the answer to
        // this query makes sure that it really holds the database when the restore begins.
        otro.write("SELECT COUNT(*) FROM EMPRESAIND;\n");
        QVERIFY(otro.waitForReadyRead(5000));
        // Discards the count, so that the later comparison with "listo" does not find it in front.
        otro.readAll();

        const QString resguardo = Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s;
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje({u"La base de datos está siendo usada por otro programa (otra copia del "
                      u"sistema o una herramienta de bases de datos). Ciérrelo e intente "
                      u"nuevamente. La base de datos no se ha modificado."_s,
                      Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
            .Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), antes);
        // The other program has to be noticed before the safety copy is written, so a refused
        // attempt leaves no file behind.
        QVERIFY(!QFileInfo::exists(resguardo));

        // The other program's next write lands in the database everyone reads.
        otro.write("INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (77, 'DEL OTRO');\n"
                   "SELECT 'listo';\n");
        QVERIFY(otro.waitForReadyRead(5000));
        QCOMPARE(otro.readAll().trimmed(), QByteArray("listo"));
        // The end of its input makes the shell exit, which lets waitForFinished return.
        otro.closeWriteChannel();
        QVERIFY(otro.waitForFinished(5000));
        // If the restore had swapped the file, the shell would have written to the old one and row
        // 77 would be missing here.
        QVERIFY(filas(*principal_).contains(u"77|DEL OTRO"_s));
    }

    void restauracionSobreBaseDanada_data()
    {
        QTest::addColumn<bool>("conDiario");
        QTest::newRow("sin diario") << false;
        QTest::newRow("con su diario") << true;
    }

    // A live database too damaged to be copied is still replaced by a good backup; its raw file is kept, with
    // the log that a program killed after its commit left beside it.
    void restauracionSobreBaseDanada()
    {
        QFETCH(bool, conDiario);
        const QString copia = archivo(u"copia.db"_s);
        respaldar(copia);
        const QStringList buenas = filas(copia);
        const QString ruta = Rutas::RutaBaseDatos();
        {
            // The names alone add up to 120000 bytes, about 29 pages of 4096, so the middle of the
            // file lies well past its first pages. Adding i keeps the document numbers different.
            for (int i = 0; i < 2000; ++i)
                principal_->Ejecutar(u"INSERT INTO PERSONA (TIPODOC, NUMERODOC, NOMBRE) "
                                     u"VALUES ('DNI', ?, ?)"_s,
                                     {QString::number(10000000 + i), QString(60, u'X')});
            principal_->Confirmar();
            // Closing the last connection moves the log into the file, so the bytes overwritten
            // next are the current ones and no log holds a good copy of that page.
            principal_.reset();
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The division by 4096 before multiplying again drops the remainder, so exactly one
            // whole page is overwritten.
            f.seek((f.size() / 2 / 4096) * 4096);
            f.write(QByteArray(4096, '\x5A'));
        }
        if (conDiario) {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(ruta).constData(), &db), SQLITE_OK);
            // A normal close would fold the log into the database and delete it. This option keeps
            // the log on disk, as a killed process would leave it.
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const int hecho = sqlite3_exec(db,
                                           "PRAGMA wal_autocheckpoint = 0; INSERT INTO EMPRESAIND (CODIGO, "
                                           "RAZONSOCIAL) VALUES (30, 'DEL DIARIO');",
                                           nullptr, nullptr, nullptr);
            // Closed before the result is compared, because a failing QCOMPARE returns at once and
            // would leave the handle open.
            sqlite3_close(db);
            QCOMPARE(hecho, SQLITE_OK);
            // Guards the setup: without a log that has content this row would repeat the other
            // one.
            QVERIFY(QFileInfo(ruta + u"-wal"_s).size() > 0);
        } else {
            // Only the row without a log has a connection open when the restore starts. With a log
            // principal_ stays null, so the command also has to work from an empty pointer and
            // nothing touches the log beforehand.
            principal_ = std::make_unique<Conexion>();
        }
        // Read as the last step before the restore, so it holds the exact bytes that the kept file
        // must have.
        const QByteArray danada = contenido(ruta);
        const QByteArray diario = contenido(ruta + u"-wal"_s);

        const QString carpeta = Rutas::CarpetaBackups();
        const QString danado = carpeta + u"/Registro_2006_03_01_103000_dañado.db"_s;
        DialogosGuion guion;
        // The question still promises a file ending in "anterior", since the damage shows only
        // when that copy is attempted after the answer. The next message then gives the name
        // really used.
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, carpeta + u"/Registro_2006_03_01_103000_anterior.db"_s),
                     Dialogos::Respuesta::Si)
            .Mensaje(aviso(u"La base de datos reemplazada estaba dañada: se guardó tal como "
                           u"estaba en \"%1\"."_s.arg(danado)))
            .Mensaje(kRestaurada);
        QVERIFY(CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), buenas);
        QCOMPARE(contenido(danado), danada);
        // Existence is checked apart from content, because contenido gives an empty array both for
        // a missing log and for an empty one.
        QCOMPARE(QFileInfo::exists(danado + u"-wal"_s), conDiario);
        QCOMPARE(contenido(danado + u"-wal"_s), diario);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(ruta));
    }

    // A killed backup or restore leaves work files and their logs: the next backup removes those of ours
    // only, told by the whole shape of their names.
    void restosDeUnaCopiaInterrumpida()
    {
        QVERIFY(QDir().mkpath(Rutas::CarpetaBackups()));
        const QString backups = Rutas::CarpetaBackups() + u'/';
        // These have the full shape: the prefix, a file name, a dot and six letters or digits,
        // then at most a journal suffix. The last one is in the database's folder, so the cleaning
        // has to cover that folder too.
        const QStringList viejos{backups + u".vorane-tmp-Registro.db.AbC123"_s,
                                 backups + u".vorane-tmp-Registro.db.AbC123-wal"_s,
                                 backups + u".vorane-tmp-Registro.db.AbC123-shm"_s,
                                 backups + u".vorane-tmp-copia.db.4fG7hJ-journal"_s,
                                 Rutas::CarpetaBaseDatos() + u"/.vorane-tmp-Registro.db.XyZ987"_s};
        // Each name breaks the shape in a way of its own: another prefix, capitals in the prefix,
        // an ending of three characters, a dash among the six, an extra extension, and no file
        // name between the prefix and the last dot.
        const QStringList ajenos{backups + u".otro-programa.tmp"_s,
                                 backups + u".VORANE-TMP-Registro.db.AbC123"_s,
                                 backups + u".vorane-tmp-notas.txt"_s,
                                 backups + u".vorane-tmp-Registro.db.AbC12-3"_s,
                                 backups + u".vorane-tmp-Registro.db.AbC123.bak"_s,
                                 backups + u".vorane-tmp-.AbC123"_s};
        // A minute before this process began, so by their dates the files cannot belong to the
        // current run. The names are then what separates the two lists.
        const QDateTime antes = ArchivoBaseDatos::InicioProceso().addSecs(-60);
        for (const QString& ruta : viejos + ajenos) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000, 'x'));
            f.close();
            // The date is set after the file is closed and reopened; set before, the buffered
            // write would be flushed later and bring the date back to now.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(antes, QFileDevice::FileModificationTime));
        }
        // One of this run (a restore working now) is left alone.
        const QString actual = Rutas::CarpetaBackups() + u"/.vorane-tmp-en-curso.db.Q1w2E3"_s;
        {
            // Its name has the right shape but its date is later than the start of this process,
            // so age is the only thing that saves it.
            QFile f(actual);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        respaldar(Rutas::CarpetaBackups() + u"/Registro_2006_03_01.db"_s);
        for (const QString& ruta : viejos)
            QVERIFY2(!QFileInfo::exists(ruta), qPrintable(ruta));
        for (const QString& ruta : ajenos)
            QVERIFY2(QFileInfo::exists(ruta), qPrintable(ruta));
        QVERIFY(QFileInfo::exists(actual));
    }

    void restauracionSoloLeeLaElegida_data()
    {
        QTest::addColumn<bool>("si");
        QTest::newRow("respuesta No") << false;
        QTest::newRow("respuesta Sí") << true;
    }

    // The chosen file is only read, whatever the answer: its log is neither folded into it nor removed, and
    // nothing is left beside it. What SQLite reads of it, its log included, is what is restored.
    void restauracionSoloLeeLaElegida()
    {
        QFETCH(bool, si);
        const QString carpeta = archivo(u"copias"_s);
        const QString elegida = copiaConDiario(carpeta);
        const QStringList archivos{u"copia.db"_s, u"copia.db-wal"_s};
        // Checks the setup: the log is there and no "-shm" came along, so one found after the
        // restore could only have been left by the restore.
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), archivos);
        const QByteArray bytes = contenido(elegida);
        const QByteArray diario = contenido(elegida + u"-wal"_s);
        // Row 30 exists only in the log of the copy, so finding it in the database later shows
        // that the log was read.
        QVERIFY(!filas(*principal_).contains(u"30|DEL DIARIO"_s));

        DialogosGuion guion;
        guion.Abrir(elegida)
            .Mensaje(confirmacion(elegida, resguardo()),
                     si ? Dialogos::Respuesta::Si : Dialogos::Respuesta::No)
            .Mensaje(si ? kRestaurada : kRestauracionCancelada);
        // The command returns true for Yes and false for No, which is why the answer itself serves
        // as the expected value.
        QCOMPARE(CopiaSeguridad::Restaurar(principal()), si);
        QCOMPARE(guion.Pendientes(), 0);

        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), archivos);
        QCOMPARE(contenido(elegida), bytes);
        QCOMPARE(contenido(elegida + u"-wal"_s), diario);
        QCOMPARE(filas(*principal_).contains(u"30|DEL DIARIO"_s), si);
        soloLaBase();
    }

    // A backup copied while another program was writing it in rollback mode carries the undo of that write in
    // its "-journal": what is restored is the database without the unfinished write, and the chosen file and
    // its journal stay as they were.
    void restauracionConEscrituraAMedias()
    {
        const QString carpeta = archivo(u"copias"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString origen = archivo(u"origen.db"_s);
        const QString elegida = carpeta + u"/copia.db"_s;
        QVERIFY(QFile::copy(Rutas::RutaBaseDatos(), origen));
        // Read before cambiarBase, so it matches what origen held before the unfinished write.
        // Three states can then be told apart: these rows, 'OTRA' in the live database and 'A
        // MEDIAS' in the copy.
        const QStringList originales = filas(*principal_);
        cambiarBase();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"a medias"_s);
            db.setDatabaseName(origen);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // A cache of one page writes the changed pages into the file before the commit.
            for (const QString& sql :
                 {u"PRAGMA journal_mode = DELETE"_s, u"PRAGMA cache_size = 1"_s, u"BEGIN"_s,
                  u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'A MEDIAS'"_s, u"DELETE FROM OBRA"_s})
                QVERIFY2(q.exec(sql), qPrintable(sql + u": "_s + q.lastError().text()));
            // Both copies are made with the transaction open: the ROLLBACK below puts the old
            // pages back and deletes the journal.
            QVERIFY(QFile::copy(origen, elegida));
            QVERIFY(QFile::copy(origen + u"-journal"_s, elegida + u"-journal"_s));
            QVERIFY(q.exec(u"ROLLBACK"_s));
        }
        QSqlDatabase::removeDatabase(u"a medias"_s);
        const QByteArray bytes = contenido(elegida);
        const QByteArray diario = contenido(elegida + u"-journal"_s);

        DialogosGuion guion;
        guion.Abrir(elegida)
            .Mensaje(confirmacion(elegida, resguardo()), Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        QVERIFY(CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        // Equal to the rows before the write: the journal was applied to what was restored, so
        // neither 'A MEDIAS' nor 'OTRA' appears and the deleted works are back.
        QCOMPARE(filas(*principal_), originales);
        QCOMPARE(contenido(elegida), bytes);
        QCOMPARE(contenido(elegida + u"-journal"_s), diario);
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{u"copia.db"_s, u"copia.db-journal"_s}));
        soloLaBase();
    }

    // A backup in WAL mode in a folder that cannot be written (a read-only medium, another user's folder) is
    // restored like any other.
    void restauracionDesdeCarpetaDeSoloLectura()
    {
        const QString carpeta = archivo(u"solo lectura"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString elegida = carpeta + u"/copia.db"_s;
        QVERIFY(QFile::copy(Rutas::RutaBaseDatos(), elegida));
        // Bytes 18 and 19 of an SQLite header are its write and read versions, and 2 in both means
        // WAL mode. Opening such a file normally needs to create files beside it, which this
        // folder will not allow.
        QCOMPARE(contenido(elegida).mid(18, 2), QByteArray("\x02\x02"));
        const QStringList originales = filas(*principal_);
        cambiarBase();

        // The owner keeps the right to list and enter the folder but not to create anything in it.
        QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Stays empty if the restore is never run, which keeps a skipped test apart from a restore
        // that returned false.
        std::optional<bool> restaurada;
        {
            // The folder's permissions mean nothing to root, so the restore runs only if Vigentes
            // confirms that they apply. The block limits this to the command itself.
            PermisosEstrictos estrictos;
            if (estrictos.Vigentes()) {
                DialogosGuion guion;
                guion.Abrir(elegida)
                    .Mensaje(confirmacion(elegida, resguardo()), Dialogos::Respuesta::Si)
                    .Mensaje(kRestaurada);
                restaurada = CopiaSeguridad::Restaurar(principal());
            }
        }
        // Write permission comes back before the checks, which can return early; otherwise the
        // temporary folder could not be emptied.
        QVERIFY(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
        if (!restaurada)
            QSKIP("root could not give up passing over the folder's permissions");
        QVERIFY(*restaurada);
        QCOMPARE(filas(*principal_), originales);
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{u"copia.db"_s});
    }

    // A restore killed at any point leaves nothing beside the chosen file, and the database whole: the one in
    // use or the chosen one.
    void restauracionInterrumpida()
    {
        const QString carpeta = archivo(u"copias"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString elegida = carpeta + u"/copia.db"_s;
        QVERIFY(QFile::copy(Rutas::RutaBaseDatos(), elegida));
        const QStringList elegidas = filas(*principal_);
        cambiarBase();
        const QStringList enUso = filas(*principal_);
        // The helper process must find the database free; a connection left open here would count
        // as another program using it.
        principal_.reset();
        const QByteArray bytes = contenido(elegida);
        // Opens and closes a connection at each call, so none is open when the next round starts
        // its process.
        const auto filasDeLaBase = [] {
            Conexion conexion;
            return filas(conexion);
        };

        bool terminada = false;
        // The helper gets 1, 2, 4 and so on up to 524288 steps, so the kills fall close together
        // early in the work and further apart later. The loop ends at the first round that
        // finishes.
        for (int pasos = 1; !terminada && pasos < (1 << 20); pasos *= 2) {
            QProcess interrumpido;
            interrumpido.start(QString::fromUtf8(VORANE_INTERRUMPIDO),
                               {u"restaurar"_s, elegida, QString::number(pasos)});
            QVERIFY(interrumpido.waitForFinished(60000));
            // A killed process reports a crash exit. A normal one means that the restore got to
            // its end within the steps allowed, and then its exit code must be zero.
            terminada = interrumpido.exitStatus() == QProcess::NormalExit;
            if (terminada)
                QVERIFY2(interrumpido.exitCode() == 0, interrumpido.readAllStandardError().constData());
            QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{u"copia.db"_s});
            QCOMPARE(contenido(elegida), bytes);
            const QStringList ahora = filasDeLaBase();
            // Both outcomes are right for a kill, depending on whether it came before or after the
            // replacement. A mixture of the two lists is not.
            QVERIFY2(ahora == enUso || ahora == elegidas, qPrintable(QString::number(pasos)));
        }
        // Fails if even the largest step count was not enough, in which case the finished restore
        // would never have been checked.
        QVERIFY(terminada);
        QCOMPARE(filasDeLaBase(), elegidas);
    }

    void restauracionSinPermisoDeLectura_data()
    {
        QTest::addColumn<QString>("sufijo");
        QTest::newRow("la copia") << QString();
        QTest::newRow("su diario") << u"-wal"_s;
    }

    // A backup, or its log, that the user may not read is not called damaged: the permission is the cause.
    void restauracionSinPermisoDeLectura()
    {
        QFETCH(QString, sufijo);
        const QString elegida = copiaConDiario(archivo(u"copias"_s));
        // The file whose reading is withheld, either the copy or its "-wal". The message has to
        // name this one, not the chosen file in both cases.
        const QString vedado = elegida + sufijo;
        const QStringList antes = filas(*principal_);
        // Leaves only the permission to write, so reading fails even for the owner.
        QVERIFY(QFile::setPermissions(vedado, QFileDevice::WriteOwner));
        std::optional<bool> restaurada;
        // Declared outside the block because its pending dialogs are counted after the permissions
        // are restored.
        DialogosGuion guion;
        {
            PermisosEstrictos estrictos;
            if (estrictos.Vigentes()) {
                guion.Abrir(elegida).Mensaje(
                    {u"No tiene permiso para leer el archivo \"%1\". La base de datos no se ha modificado: "
                     u"pida a quien administra el equipo que le dé permiso de lectura sobre ese archivo."_s
                         .arg(vedado),
                     u"VORANE"_s, Dialogos::Icono::Critico});
                restaurada = CopiaSeguridad::Restaurar(principal());
            }
        }
        QVERIFY(QFile::setPermissions(vedado, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (!restaurada)
            QSKIP("root could not give up passing over the files' permissions");
        QVERIFY(!*restaurada);
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), antes);
        QCOMPARE(recargas_, 0);
        soloLaBase();
    }

    // A backup to a folder of the user's, killed at any point, leaves there a work file that the next start
    // removes, also when no backup goes to that folder again.
    void respaldoInterrumpidoFueraDeLasCarpetas()
    {
        const QString carpeta = archivo(u"pendrive"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString destino = carpeta + u"/copia.db"_s;
        principal_.reset();
        // Lists the work files by the program's own prefix. Hidden is needed because the prefix
        // starts with a dot.
        const auto ocultos = [&carpeta] {
            return QDir(carpeta).entryList({ArchivoBaseDatos::PrefijoTemporal() + u'*'},
                                           QDir::Files | QDir::Hidden);
        };
        // True only if the process ended by itself within a minute; a killed one gives false, and
        // that keeps the loop below going.
        const auto correr = [](const QStringList& argumentos) {
            QProcess interrumpido;
            interrumpido.start(QString::fromUtf8(VORANE_INTERRUMPIDO), argumentos);
            return interrumpido.waitForFinished(60000) && interrumpido.exitStatus() == QProcess::NormalExit;
        };

        bool terminada = false;
        int dejados = 0;
        for (int pasos = 1; !terminada && pasos < (1 << 20); pasos *= 2) {
            terminada = correr({u"respaldar"_s, destino, QString::number(pasos)});
            if (!ocultos().isEmpty())
                ++dejados;
            // The next start.
            QVERIFY(correr({u"limpiar"_s}));
            QCOMPARE(ocultos(), QStringList());
        }
        QVERIFY(terminada);
        // Without at least one round that left a work file, the check that the folder is clean
        // would have had nothing to clean.
        QVERIFY(dejados > 0);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
    }

    // Another copy of the program that starts on the same data root while a backup is being written leaves
    // that backup alone: its work file, and the record of its folder that lets a later start remove that file
    // should this copy be killed. The same in a folder of the user's and in the program's own backups folder.
    void respaldoEnCursoAlIniciarOtraCopia_data()
    {
        QTest::addColumn<bool>("propia");
        QTest::newRow("carpeta del usuario") << false;
        QTest::newRow("carpeta de copias del programa") << true;
    }

    void respaldoEnCursoAlIniciarOtraCopia()
    {
        QFETCH(bool, propia);
        const QString carpeta = propia ? Rutas::CarpetaBackups() : archivo(u"pendrive"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString lista = QDir(Rutas::RaizDatos()).filePath(u"copias-en-curso.txt"_s);
        QStringList trabajo;
        QByteArray anotadas;
        bool iniciada = false;
        // The callback only stores what it sees and the checks come later: a failing QVERIFY here
        // would leave the lambda alone, with the backup still in the middle of its work. It
        // captures locals by reference, so it must not outlive this function.
        aMitad = [&] {
            QProcess otra;
            otra.start(QString::fromUtf8(VORANE_INTERRUMPIDO), {u"limpiar"_s});
            iniciada = otra.waitForFinished(60000) && otra.exitStatus() == QProcess::NormalExit;
            trabajo = QDir(carpeta).entryList({ArchivoBaseDatos::PrefijoTemporal() + u'*'},
                                              QDir::Files | QDir::Hidden);
            anotadas = contenido(lista);
        };
        // The cast is needed because SQLite declares the parameter as a function without
        // arguments, though it calls it with those of conAvance.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(conAvance));
        respaldar(carpeta + u"/copia.db"_s);
        // Removed at once, so that connections opened by later checks and tests do not get the
        // handler.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(conAvance));
        // If the callback never ran it would still refer to locals of this function; emptying it
        // keeps a later connection from calling it.
        aMitad = nullptr;
        QVERIFY(iniciada);
        // The other process had already done its cleaning when the folder was listed, so one file
        // here means that it respected the work in progress.
        QCOMPARE(trabajo.size(), 1);
        QVERIFY2(anotadas.contains(QFile::encodeName(carpeta)), anotadas.constData());
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(carpeta + u"/copia.db"_s));
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{u"copia.db"_s});
        // The record lasts only as long as the backup: it was there halfway through and is gone at
        // the end.
        QVERIFY(!QFileInfo::exists(lista));
    }

    // The same for a restore: another copy that starts while the copy of the chosen file is being checked
    // leaves its work files beside the database, and the restore goes through.
    void restauracionEnCursoAlIniciarOtraCopia()
    {
        const QStringList originales = filas(*principal_);
        const QString copia = Rutas::CarpetaBackups() + u"/Registro_2006_03_01.db"_s;
        respaldar(copia);
        cambiarBase();
        QStringList trabajo;
        bool iniciada = false;
        // Looks in the database's folder, since a restore prepares its work files there and not
        // beside the chosen copy.
        aMitad = [&] {
            QProcess otra;
            otra.start(QString::fromUtf8(VORANE_INTERRUMPIDO), {u"limpiar"_s});
            iniciada = otra.waitForFinished(60000) && otra.exitStatus() == QProcess::NormalExit;
            trabajo =
                QDir(Rutas::CarpetaBaseDatos())
                    .entryList({ArchivoBaseDatos::PrefijoTemporal() + u'*'}, QDir::Files | QDir::Hidden);
        };
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo()), Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        // Hooked only after the first backup, so the callback is spent on a connection opened by
        // the restore.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(conAvance));
        // The result is kept and checked further down, because a QVERIFY here could return with
        // the hook still in place and aMitad pointing at dead locals.
        const bool restaurada = CopiaSeguridad::Restaurar(principal());
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(conAvance));
        aMitad = nullptr;
        QVERIFY(iniciada);
        QVERIFY(!trabajo.isEmpty());
        QVERIFY(restaurada);
        QCOMPARE(filas(*principal_), originales);
        soloLaBase();
        QVERIFY(!QFileInfo::exists(QDir(Rutas::RaizDatos()).filePath(u"copias-en-curso.txt"_s)));
    }

    // The list of an earlier build named the folders alone: a start takes their backups for killed ones.
    void respaldoInterrumpidoAnotadoSinProceso()
    {
        const QString carpeta = archivo(u"pendrive"_s);
        QVERIFY(QDir().mkpath(carpeta));
        const QString resto = carpeta + u"/.vorane-tmp-copia.db.AbC123"_s;
        {
            QFile f(resto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Older than this process, so the file's date does not mark it as work of the current
            // run.
            QVERIFY(f.setFileTime(ArchivoBaseDatos::InicioProceso().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        }
        const QString lista = QDir(Rutas::RaizDatos()).filePath(u"copias-en-curso.txt"_s);
        {
            QFile f(lista);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // One folder per line and nothing else, so there is no process to ask whether the
            // backup is still being made.
            f.write(QFile::encodeName(carpeta) + '\n');
        }
        CopiaSeguridad::LimpiarTemporales();
        QVERIFY(!QFileInfo::exists(resto));
        // Once its folder has been cleaned the list has no entry left and is removed as well.
        QVERIFY(!QFileInfo::exists(lista));
    }

    void restauracionSinLugarEnElDisco_data()
    {
        QTest::addColumn<bool>("antesDeLaPregunta");
        QTest::newRow("sin lugar para leer la copia") << true;
        QTest::newRow("sin lugar para prepararla") << false;
    }

    // A disk that runs out of room during a restore is named as the cause, before the question or after it;
    // the database is as it was.
    void restauracionSinLugarEnElDisco()
    {
        QFETCH(bool, antesDeLaPregunta);
        DiscoDePrueba disco; // before the connections that the restore opens
        const QString copia = archivo(u"copia.db"_s);
        respaldar(copia);
        cambiarBase();
        const QStringList antes = filas(*principal_);
        // Another window keeps the database's shared index, which cannot grow while the disk is full.
        Conexion otra;
        QCOMPARE(filas(otra), antes);

        DialogosGuion guion;
        guion.Abrir(copia);
        // When the room runs out while the copy is being read, the error comes first: no question
        // is asked, and so no cancellation message follows either.
        if (!antesDeLaPregunta)
            guion.Mensaje(confirmacion(copia, resguardo()), Dialogos::Respuesta::Si);
        guion.Mensaje(
            {u"No se pudo restaurar la copia de seguridad porque el disco está lleno. Libere espacio "
             u"en el disco e intente nuevamente. La base de datos no se ha modificado."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Critico});
        if (!antesDeLaPregunta)
            guion.Mensaje(kCancelada);
        // Starts as true so that the check below passes only if the command really ran and
        // returned false.
        bool restaurada = true;
        {
            // The optional lets the limit exist in one of the two cases and still last until the
            // end of the block, past the restore.
            std::optional<DiscoLleno> limite;
            if (antesDeLaPregunta)
                limite.emplace(64 * 1024);
            else
                disco.Llenar();
            restaurada = CopiaSeguridad::Restaurar(principal());
            // The room is given back before the rows are read again. It is called in both cases,
            // also when Llenar was not.
            disco.Liberar();
        }
        QVERIFY(!restaurada);
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(principal_);
        QCOMPARE(filas(*principal_), antes);
        soloLaBase();
    }

    void desdeElMenuDeLaVentanaPrincipal()
    {
        // The window opens a connection of its own, so the one made in init has to go; otherwise
        // the restore would find the database in use.
        principal_.reset();
        // Declared before the window that receives it, so it is destroyed after it.
        VentanasRegistradas herramientas;
        RegistrarHerramientas(herramientas);
        FRMInicio inicio(herramientas);
        QVERIFY(inicio.Iniciar());
        const QString original = inicio.EmpresaActual()->RazonSocial;
        const QString copia = Rutas::CarpetaBackups() + u"/Registro_2006_03_01.db"_s;
        {
            // The block ends this script before the next one is created, so only one is answering
            // dialogs at a time.
            DialogosGuion guion;
            guion.Guardar(copia).Mensaje(kCopiaHecha);
            inicio.AccionMenu(u"MNUBackup"_s)->trigger();
        }
        {
            // The change is made from outside the window, and the connection closes at the end of
            // the block so that the restore does not meet a second user.
            Conexion otra;
            otra.Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'A OTRA' WHERE CODIGO = 1"_s);
            otra.Confirmar();
        }
        inicio.CargarEmpresas();
        // Confirms that the window shows the changed name; otherwise finding the original one
        // after the restore would prove nothing.
        QCOMPARE(inicio.findChild<QLabel*>(u"LBLRazonSocial"_s)->text(), u"A OTRA"_s);

        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(
                confirmacion(copia, Rutas::CarpetaBackups() + u"/Registro_2006_03_01_103000_anterior.db"_s),
                Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        inicio.AccionMenu(u"MNURestaurarCopia"_s)->trigger();
        // CargarEmpresas is not called this time: the window has to refresh its list by itself as
        // part of the restore.
        QCOMPARE(inicio.EmpresaActual()->RazonSocial, original);
        QCOMPARE(inicio.findChild<QLabel*>(u"LBLRazonSocial"_s)->text(), original);
        // Asks the database through the window's own connection, so the name on screen and the
        // restored file are both checked.
        QCOMPARE(inicio.ConexionPrincipal().Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = 1"_s),
                 QVariant(original));
    }
};

// Supplies main with the application object that the window test needs. The moc file is included
// after it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCopiaSeguridad)
#include "tst_copiaseguridad.moc"

using namespace Qt::StringLiterals;

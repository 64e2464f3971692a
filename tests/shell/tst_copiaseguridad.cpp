#include "GuionDialogos.h"
#include "common/Conexion.h"
#include "common/Reloj.h"
#include "common/Rutas.h"
#include "shell/ArchivoBaseDatos.h"
#include "shell/CopiaSeguridad.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kCancelada = QStringLiteral("Copia de seguridad cancelada.");
const QString kRestauracionCancelada = QStringLiteral("Restauración de copia de seguridad cancelada.");
const QString kCopiaHecha = QStringLiteral("Se ha realizado exitosamente la copia de seguridad");
const QString kRestaurada = QStringLiteral("Se ha restaurado la copia de seguridad exitosamente");

// A small database of ours: the key tables and a company with enough works to span many pages.
void crearBaseDatos(const QString& ruta)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crear"));
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"PRAGMA journal_mode=WAL",
              "CREATE TABLE EMPRESAS (CODIGO INTEGER PRIMARY KEY, TIPO TEXT, CODIGOQERN TEXT)",
              "CREATE TABLE EMPRESAIND (CODIGO INTEGER PRIMARY KEY, RAZONSOCIAL TEXT, CUIT TEXT)",
              "CREATE TABLE DATOSEMP (EMPRESA INTEGER, TIPOTRAMITE TEXT)",
              "CREATE TABLE OBRA (ID INTEGER PRIMARY KEY, DESIGNACION TEXT)",
              "INSERT INTO EMPRESAS VALUES (1, 'I', NULL)",
              "INSERT INTO EMPRESAIND VALUES (1, 'CONSTRUCTORA DEL VALLE S.A.', '30712345679')",
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
              "INSERT INTO OBRA SELECT i, 'PAVIMENTACIÓN TRAMO ' || i FROM n"})
            QVERIFY2(q.exec(QString::fromUtf8(sql)), sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crear"));
}

QStringList empresas(Conexion& c)
{
    QStringList filas;
    QSqlQuery q = c.Consulta(QStringLiteral("SELECT CODIGO, RAZONSOCIAL FROM EMPRESAIND ORDER BY CODIGO"));
    while (q.next())
        filas << q.value(0).toString() + u'|' + q.value(1).toString();
    filas << QStringLiteral("obras=") + c.Valor(QStringLiteral("SELECT COUNT(*) FROM OBRA")).toString();
    return filas;
}

QByteArray contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCopiaSeguridad : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir raiz_;
    std::unique_ptr<Conexion> principal_;
    int recargas_ = 0;
    CopiaSeguridad::Principal principal()
    {
        return CopiaSeguridad::Sobre(principal_, [this] { ++recargas_; });
    }

    // Makes a backup through the command, answering the save dialog with ruta.
    void respaldar(const QString& ruta)
    {
        GuionDialogos guion;
        guion.rutas.enqueue(ruta);
        QVERIFY(CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCopiaHecha});
    }

    // Files left in the database folder besides the database and its live journals.
    QStringList restos() { return QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        QVERIFY(raiz_.isValid());
        qputenv("VORANE_HOME", raiz_.path().toUtf8());
        QDir(raiz_.path()).removeRecursively();
        QDir().mkpath(raiz_.path());
        crearBaseDatos(Rutas::RutaBaseDatos());
        principal_ = std::make_unique<Conexion>();
        recargas_ = 0;
        Reloj::FijarAhora(QDateTime(QDate(2006, 3, 1), QTime(10, 30, 0)));
    }

    void cleanup()
    {
        principal_.reset();
        Reloj::FijarAhora(QDateTime());
    }

    void backupProponeNombreFechadoEnCarpetaCreada()
    {
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        GuionDialogos guion;
        const QString destino = Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db");
        guion.rutas.enqueue(destino);
        QVERIFY(CopiaSeguridad::Realizar(principal()));

        QCOMPARE(guion.archivos.size(), 1);
        const Dialogos::Archivo& pedido = guion.archivos.first();
        QCOMPARE(pedido.titulo, QStringLiteral("Guardar copia de seguridad como..."));
        QCOMPARE(pedido.carpeta, Rutas::CarpetaBackups());
        QCOMPARE(pedido.nombre, QStringLiteral("Registro_2006_03_01.db"));
        QCOMPARE(pedido.filtro, QStringLiteral("Base de datos (*.db);;Todos los archivos (*)"));
        QVERIFY(QFileInfo(Rutas::CarpetaBackups()).isDir());

        QCOMPARE(guion.mensajes.size(), 1);
        QCOMPARE(guion.mensajes.first().texto, kCopiaHecha);
        QCOMPARE(guion.mensajes.first().titulo, QStringLiteral("VORANE"));
        QCOMPARE(guion.mensajes.first().icono, Dialogos::Icono::Ninguno);

        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(ArchivoBaseDatos::Verificar(destino), ArchivoBaseDatos::Rechazo::Ninguno);
        Conexion copia(destino, Conexion::Modo::SoloLectura);
        QCOMPARE(empresas(copia), empresas(*principal_));
    }

    // The snapshot holds what was committed, also while it still lives only in the WAL, and nothing of
    // the main connection's pending transaction, which the command discards.
    void backupTomaLoConfirmadoYDescartaLoPendiente()
    {
        Conexion otra;
        otra.Ejecutar(QStringLiteral("INSERT INTO EMPRESAIND VALUES (2, 'CONFIRMADA', '20111111112')"));
        otra.Confirmar();
        principal_->Ejecutar(QStringLiteral("INSERT INTO EMPRESAIND VALUES (3, 'PENDIENTE', '20222222223')"));

        const QString destino = raiz_.filePath(QStringLiteral("copia.db"));
        respaldar(destino);
        Conexion copia(destino, Conexion::Modo::SoloLectura);
        QCOMPARE(empresas(copia).mid(0, 2), (QStringList{QStringLiteral("1|CONSTRUCTORA DEL VALLE S.A."),
                                                         QStringLiteral("2|CONFIRMADA")}));
        QCOMPARE(empresas(*principal_), empresas(copia));
    }

    void backupReemplazaArchivoDelMismoNombre()
    {
        const QString destino = raiz_.filePath(QStringLiteral("copia.db"));
        QFile viejo(destino);
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("una copia anterior");
        viejo.close();
        respaldar(destino);
        QCOMPARE(ArchivoBaseDatos::Verificar(destino), ArchivoBaseDatos::Rechazo::Ninguno);
        QCOMPARE(QDir(raiz_.path()).entryList({QStringLiteral(".copia*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void backupCanceladoNoTocaLaConexion()
    {
        principal_->Ejecutar(QStringLiteral("INSERT INTO EMPRESAIND VALUES (2, 'PENDIENTE', '20222222223')"));
        Conexion* antes = principal_.get();
        GuionDialogos guion;
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCancelada});
        QCOMPARE(principal_.get(), antes);
        QVERIFY(principal_->EnTransaccion());
        QCOMPARE(principal_->Valor(QStringLiteral("SELECT COUNT(*) FROM EMPRESAIND")).toInt(), 2);
        QCOMPARE(recargas_, 0);
    }

    // A copy that fails leaves the main connection open again and the list reloaded.
    void backupFallidoReabreLaConexion()
    {
        GuionDialogos guion;
        guion.rutas.enqueue(raiz_.filePath(QStringLiteral("no existe/copia.db")));
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCancelada});
        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(empresas(*principal_).size(), 2);
    }

    void backupNoPisaLaBaseDeDatosEnUso()
    {
        const QStringList antes = empresas(*principal_);
        GuionDialogos guion;
        guion.rutas.enqueue(Rutas::RutaBaseDatos());
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCancelada});
        QCOMPARE(empresas(*principal_), antes);
    }

    void backupYRestauracionDevuelvenLasMismasFilas()
    {
        const QStringList originales = empresas(*principal_);
        const QString copia = Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db");
        respaldar(copia);

        principal_->Ejecutar(QStringLiteral("DELETE FROM OBRA WHERE ID > 10"));
        principal_->Ejecutar(QStringLiteral("UPDATE EMPRESAIND SET RAZONSOCIAL = 'OTRA' WHERE CODIGO = 1"));
        principal_->Confirmar();
        const QStringList cambiadas = empresas(*principal_);
        QVERIFY(cambiadas != originales);

        GuionDialogos guion;
        guion.rutas.enqueue(copia);
        guion.respuestas.enqueue(Dialogos::Respuesta::Si);
        recargas_ = 0;
        QVERIFY(CopiaSeguridad::Restaurar(principal()));

        QCOMPARE(guion.archivos.size(), 1);
        QCOMPARE(guion.archivos.first().titulo, QStringLiteral("Seleccionar copia de seguridad..."));
        QCOMPARE(guion.archivos.first().carpeta, Rutas::CarpetaBackups());
        QCOMPARE(guion.archivos.first().nombre, QString());
        QCOMPARE(guion.mensajes.size(), 2);
        const QString resguardo =
            Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01_103000_anterior.db");
        QCOMPARE(guion.mensajes.at(0).botones, Dialogos::Botones::SiNo);
        QCOMPARE(guion.mensajes.at(0).predeterminada, Dialogos::Respuesta::No);
        QVERIFY(guion.mensajes.at(0).texto.contains(resguardo));
        QCOMPARE(guion.mensajes.at(1).texto, kRestaurada);
        QCOMPARE(guion.mensajes.at(1).icono, Dialogos::Icono::Ninguno);

        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(empresas(*principal_), originales);
        // The database as it was before the restore is kept, whole.
        Conexion anterior(resguardo, Conexion::Modo::SoloLectura);
        QCOMPARE(empresas(anterior), cambiadas);
        // Nothing but the database and the open connection's journals stays in its folder.
        for (const QString& nombre : restos())
            QVERIFY2(nombre.startsWith(QStringLiteral("Registro.db")), qPrintable(nombre));
        // The restored file works as the database: the next write goes through.
        principal_->Ejecutar(QStringLiteral("INSERT INTO OBRA VALUES (9999, 'NUEVA')"));
        principal_->Confirmar();
    }

    void restauracionRechazada_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("texto") << QByteArray("texto")
                               << QStringLiteral(
                                      "El archivo \"%1\" no es una base de datos. La base de datos no "
                                      "se ha modificado.");
        QTest::newRow("dañada") << QByteArray("dañada")
                                << QStringLiteral(
                                       "El archivo \"%1\" está dañado y no puede restaurarse. La base "
                                       "de datos no se ha modificado.");
        QTest::newRow("ajena") << QByteArray("ajena")
                               << QStringLiteral(
                                      "El archivo \"%1\" no es una copia de seguridad de la base de "
                                      "datos de VORANE. La base de datos no se ha modificado.");
        QTest::newRow("vacía") << QByteArray("vacía")
                               << QStringLiteral(
                                      "El archivo \"%1\" no es una copia de seguridad de la base de "
                                      "datos de VORANE. La base de datos no se ha modificado.");
    }

    void restauracionRechazada()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QString, mensaje);
        const QString elegido = raiz_.filePath(QStringLiteral("elegido.db"));
        if (tipo == "texto") {
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("EMPRESAS;EMPRESAIND;DATOSEMP;OBRA\n");
        } else if (tipo == "dañada") {
            ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 pagina = 4096;
            f.seek((f.size() / 2) / pagina * pagina);
            f.write(QByteArray(pagina, '\x55'));
        } else if (tipo == "ajena") {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ajena"));
            db.setDatabaseName(elegido);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER, NOMBRE TEXT)")));
            q = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("ajena"));
        } else {
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray bytesElegido = contenido(elegido);
        principal_->Ejecutar(QStringLiteral("INSERT INTO EMPRESAIND VALUES (2, 'PENDIENTE', '20222222223')"));
        Conexion* antes = principal_.get();

        GuionDialogos guion;
        guion.rutas.enqueue(elegido);
        guion.respuestas.enqueue(Dialogos::Respuesta::Si);
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));

        QCOMPARE(guion.Textos(), QStringList{mensaje.arg(elegido)});
        QCOMPARE(guion.mensajes.first().icono, Dialogos::Icono::Critico);
        QCOMPARE(principal_.get(), antes);
        QVERIFY(principal_->EnTransaccion());
        QCOMPARE(empresas(*principal_).size(), 3);
        principal_->Deshacer();
        QCOMPARE(empresas(*principal_), (QStringList{QStringLiteral("1|CONSTRUCTORA DEL VALLE S.A."),
                                                     QStringLiteral("obras=1500")}));
        QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
        QCOMPARE(contenido(elegido), bytesElegido);
        QCOMPARE(recargas_, 0);
    }

    void restauracionCanceladaNoCambiaNada_data()
    {
        QTest::addColumn<bool>("eligeArchivo");
        QTest::newRow("diálogo cancelado") << false;
        QTest::newRow("respuesta No") << true;
    }

    void restauracionCanceladaNoCambiaNada()
    {
        QFETCH(bool, eligeArchivo);
        const QString copia = raiz_.filePath(QStringLiteral("copia.db"));
        respaldar(copia);
        principal_->Ejecutar(QStringLiteral("DELETE FROM OBRA"));
        principal_->Confirmar();

        GuionDialogos guion;
        if (eligeArchivo) {
            guion.rutas.enqueue(copia);
            guion.respuestas.enqueue(Dialogos::Respuesta::No);
        }
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Textos().last(), kRestauracionCancelada);
        QCOMPARE(guion.mensajes.size(), eligeArchivo ? 2 : 1);
        QCOMPARE(principal_->Valor(QStringLiteral("SELECT COUNT(*) FROM OBRA")).toInt(), 0);
    }

    // A restore that fails after the connection was closed leaves the database as it was and the main
    // connection open again.
    void restauracionFallidaReabreLaConexion()
    {
        const QString copia = raiz_.filePath(QStringLiteral("copia.db"));
        respaldar(copia);
        principal_->Ejecutar(QStringLiteral("DELETE FROM OBRA"));
        principal_->Confirmar();
        // The safety copy cannot be kept: the backups folder's name is taken by a file.
        QVERIFY(QDir(Rutas::CarpetaBackups()).removeRecursively());
        QFile estorbo(Rutas::CarpetaBackups());
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();

        GuionDialogos guion;
        guion.rutas.enqueue(copia);
        guion.respuestas.enqueue(Dialogos::Respuesta::Si);
        recargas_ = 0;
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Textos().last(), kCancelada);
        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(principal_->Valor(QStringLiteral("SELECT COUNT(*) FROM OBRA")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCopiaSeguridad)
#include "tst_copiaseguridad.moc"

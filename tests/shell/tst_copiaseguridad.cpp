#include "GuionDialogos.h"
#include "common/BaseDatos.h"
#include "common/Conexion.h"
#include "common/Reloj.h"
#include "common/Rutas.h"
#include "shell/ArchivoBaseDatos.h"
#include "shell/CopiaSeguridad.h"
#include "support/Fixture.h"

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
const QString kAlta = QStringLiteral("INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (?, ?)");

QStringList empresas(Conexion& c)
{
    QStringList filas;
    QSqlQuery q = c.Consulta(QStringLiteral("SELECT CODIGO, RAZONSOCIAL FROM EMPRESAIND ORDER BY CODIGO"));
    while (q.next())
        filas << q.value(0).toString() + u'|' + q.value(1).toString();
    q = c.Consulta(QStringLiteral("SELECT ID, DESIGNACION FROM OBRA ORDER BY ID"));
    while (q.next())
        filas << q.value(0).toString() + u'|' + q.value(1).toString();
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
    std::unique_ptr<Fixture::BaseDePrueba> base_;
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

    QString archivo(const QString& nombre) const { return QDir(base_->home()).filePath(nombre); }

    // Files left in the database folder besides the database and its live journals.
    QStringList restos() { return QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        // The main window's connection is the only one open while these commands run.
        base_->Cerrar();
        principal_ = std::make_unique<Conexion>();
        recargas_ = 0;
        Reloj::FijarAhora(QDateTime(QDate(2006, 3, 1), QTime(10, 30, 0)));
    }

    void cleanup()
    {
        principal_.reset();
        base_.reset();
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
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
        Conexion copia(destino, Conexion::Modo::SoloLectura);
        QCOMPARE(empresas(copia), empresas(*principal_));
    }

    // The snapshot holds what was committed, also while it still lives only in the WAL, and nothing of
    // the main connection's pending transaction, which the command discards.
    void backupTomaLoConfirmadoYDescartaLoPendiente()
    {
        Conexion otra;
        otra.Ejecutar(kAlta, {20, QStringLiteral("CONFIRMADA")});
        otra.Confirmar();
        principal_->Ejecutar(kAlta, {21, QStringLiteral("PENDIENTE")});

        const QString destino = archivo(QStringLiteral("copia.db"));
        respaldar(destino);
        Conexion copia(destino, Conexion::Modo::SoloLectura);
        QVERIFY(empresas(copia).contains(QStringLiteral("20|CONFIRMADA")));
        QVERIFY(!empresas(copia).contains(QStringLiteral("21|PENDIENTE")));
        QCOMPARE(empresas(*principal_), empresas(copia));
    }

    void backupReemplazaArchivoDelMismoNombre()
    {
        const QString destino = archivo(QStringLiteral("copia.db"));
        QFile viejo(destino);
        QVERIFY(viejo.open(QIODevice::WriteOnly));
        viejo.write("una copia anterior");
        viejo.close();
        respaldar(destino);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
        QCOMPARE(QDir(base_->home()).entryList({QStringLiteral(".copia*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void backupCanceladoNoTocaLaConexion()
    {
        principal_->Ejecutar(kAlta, {21, QStringLiteral("PENDIENTE")});
        Conexion* antes = principal_.get();
        GuionDialogos guion;
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCancelada});
        QCOMPARE(principal_.get(), antes);
        QVERIFY(principal_->EnTransaccion());
        QVERIFY(empresas(*principal_).contains(QStringLiteral("21|PENDIENTE")));
        QCOMPARE(recargas_, 0);
    }

    // A copy that fails leaves the main connection open again and the list reloaded.
    void backupFallidoReabreLaConexion()
    {
        const QStringList filas = empresas(*principal_);
        GuionDialogos guion;
        guion.rutas.enqueue(archivo(QStringLiteral("no existe/copia.db")));
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(guion.Textos(), QStringList{kCancelada});
        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(empresas(*principal_), filas);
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

        principal_->Ejecutar(QStringLiteral("DELETE FROM OBRA"));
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
        principal_->Ejecutar(QStringLiteral("INSERT INTO OBRA (ID, DESIGNACION) VALUES (?, ?)"),
                             {QStringLiteral("1_000009901012025"), QStringLiteral("NUEVA")});
        principal_->Confirmar();
    }

    void restauracionRechazada_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::newRow("texto") << QByteArray("texto");
        QTest::newRow("dañada") << QByteArray("dañada");
        QTest::newRow("ajena") << QByteArray("ajena");
        QTest::newRow("vacía") << QByteArray("vacía");
    }

    void restauracionRechazada()
    {
        QFETCH(QByteArray, tipo);
        const QString elegido = archivo(QStringLiteral("elegido.db"));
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
        const QStringList filas = empresas(*principal_);
        principal_->Ejecutar(kAlta, {21, QStringLiteral("PENDIENTE")});
        Conexion* antes = principal_.get();

        GuionDialogos guion;
        guion.rutas.enqueue(elegido);
        guion.respuestas.enqueue(Dialogos::Respuesta::Si);
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));

        QCOMPARE(guion.Textos(),
                 QStringList{QStringLiteral("El archivo \"%1\" no es una copia de seguridad de "
                                            "la base de datos de VORANE o está dañado. La base "
                                            "de datos no se ha modificado.")
                                 .arg(elegido)});
        QCOMPARE(guion.mensajes.first().icono, Dialogos::Icono::Critico);
        QCOMPARE(principal_.get(), antes);
        QVERIFY(principal_->EnTransaccion());
        QVERIFY(empresas(*principal_).contains(QStringLiteral("21|PENDIENTE")));
        principal_->Deshacer();
        QCOMPARE(empresas(*principal_), filas);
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
        const QString copia = archivo(QStringLiteral("copia.db"));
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
        const QString copia = archivo(QStringLiteral("copia.db"));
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

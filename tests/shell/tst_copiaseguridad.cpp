#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "shell/copias/ArchivoBaseDatos.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/registro/Registro.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kAlta = QStringLiteral("INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (?, ?)");

// The messages of these commands: OK, no icon, the application's title.
Dialogos::Mensaje aviso(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

const Dialogos::Mensaje kCancelada = aviso(QStringLiteral("Copia de seguridad cancelada."));
const Dialogos::Mensaje kRestauracionCancelada =
    aviso(QStringLiteral("Restauración de copia de seguridad cancelada."));
const Dialogos::Mensaje kCopiaHecha =
    aviso(QStringLiteral("Se ha realizado exitosamente la copia de seguridad"));
const Dialogos::Mensaje kRestaurada =
    aviso(QStringLiteral("Se ha restaurado la copia de seguridad exitosamente"));

Dialogos::Mensaje confirmacion(const QString& elegida, const QString& resguardo)
{
    return {QStringLiteral("La base de datos actual será reemplazada por la copia \"%1\".\n"
                           "Antes se guardará la base de datos actual en \"%2\".\n¿Desea continuar?")
                .arg(elegida, resguardo),
            Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion, Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No};
}

// The companies and works of a database, as rows of text.
QStringList filas(Conexion& c)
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

QStringList filas(const QString& ruta)
{
    Conexion conexion(ruta, Conexion::Modo::SoloLectura);
    return filas(conexion);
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

    QString archivo(const QString& nombre) const { return QDir(base_->home()).filePath(nombre); }

    // Makes a backup through the command, answering the save dialog with ruta.
    void respaldar(const QString& ruta)
    {
        DialogosGuion guion;
        guion.Guardar(ruta).Mensaje(kCopiaHecha);
        QVERIFY(CopiaSeguridad::Realizar(principal()));
    }

    // The committed state of the database changes: every work goes, the company is renamed.
    void cambiarBase()
    {
        principal_->Ejecutar(QStringLiteral("DELETE FROM OBRA"));
        principal_->Ejecutar(QStringLiteral("UPDATE EMPRESAIND SET RAZONSOCIAL = 'OTRA' WHERE CODIGO = 1"));
        principal_->Confirmar();
    }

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
        const QString destino = Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db");
        DialogosGuion guion;
        guion.Guardar(destino).Mensaje(kCopiaHecha);
        QVERIFY(CopiaSeguridad::Realizar(principal()));

        QCOMPARE(guion.Archivos().size(), 1);
        const Dialogos::Archivo& pedido = guion.Archivos().first();
        QCOMPARE(pedido.titulo, QStringLiteral("Guardar copia de seguridad como..."));
        QCOMPARE(pedido.carpeta, Rutas::CarpetaBackups());
        QCOMPARE(pedido.nombre, QStringLiteral("Registro_2006_03_01.db"));
        QCOMPARE(pedido.filtro, QStringLiteral("Base de datos (*.db);;Todos los archivos (*)"));
        QVERIFY(QFileInfo(Rutas::CarpetaBackups()).isDir());

        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(destino));
        QCOMPARE(filas(destino), filas(*principal_));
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
        const QStringList copiadas = filas(destino);
        QVERIFY(copiadas.contains(QStringLiteral("20|CONFIRMADA")));
        QVERIFY(!copiadas.contains(QStringLiteral("21|PENDIENTE")));
        QCOMPARE(filas(*principal_), copiadas);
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
        DialogosGuion guion;
        guion.Guardar(std::nullopt).Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QCOMPARE(principal_.get(), antes);
        QVERIFY(principal_->EnTransaccion());
        QVERIFY(filas(*principal_).contains(QStringLiteral("21|PENDIENTE")));
        QCOMPARE(recargas_, 0);
    }

    // A copy that fails leaves the main connection open again and the list reloaded.
    void backupFallidoReabreLaConexion_data()
    {
        QTest::addColumn<QString>("destino");
        QTest::newRow("carpeta inexistente") << QStringLiteral("no existe/copia.db");
        QTest::newRow("la base de datos en uso") << QString();
    }

    void backupFallidoReabreLaConexion()
    {
        QFETCH(QString, destino);
        const QStringList antes = filas(*principal_);
        DialogosGuion guion;
        guion.Guardar(destino.isEmpty() ? Rutas::RutaBaseDatos() : archivo(destino)).Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Realizar(principal()));
        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), antes);
    }

    void backupYRestauracionDevuelvenLasMismasFilas()
    {
        const QStringList originales = filas(*principal_);
        const QString copia = Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db");
        respaldar(copia);
        cambiarBase();
        const QStringList cambiadas = filas(*principal_);
        QVERIFY(cambiadas != originales);

        const QString resguardo =
            Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01_103000_anterior.db");
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        recargas_ = 0;
        QVERIFY(CopiaSeguridad::Restaurar(principal()));

        const Dialogos::Archivo& pedido = guion.Archivos().first();
        QCOMPARE(pedido.titulo, QStringLiteral("Seleccionar copia de seguridad..."));
        QCOMPARE(pedido.carpeta, Rutas::CarpetaBackups());
        QCOMPARE(pedido.nombre, QString());
        QCOMPARE(pedido.filtro, QStringLiteral("Base de datos (*.db);;Todos los archivos (*)"));

        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), originales);
        // The database as it was before the restore is kept, whole.
        QCOMPARE(filas(resguardo), cambiadas);
        // Nothing but the database and the open connection's journals stays in its folder.
        for (const QString& nombre : QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden))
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
        if (tipo == "dañada") {
            ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), elegido);
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 pagina = 4096;
            f.seek((f.size() / 2) / pagina * pagina);
            f.write(QByteArray(pagina, '\x55'));
        } else if (tipo == "ajena") {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ajena"));
                db.setDatabaseName(elegido);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("CREATE TABLE CLIENTES (ID INTEGER, NOMBRE TEXT)")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("ajena"));
        } else {
            QFile f(elegido);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (tipo == "texto")
                f.write("EMPRESAS;EMPRESAIND;DATOSEMP;OBRA\n");
        }
        const QByteArray bytesElegido = contenido(elegido);
        const QStringList antes = filas(*principal_);
        principal_->Ejecutar(kAlta, {21, QStringLiteral("PENDIENTE")});
        Conexion* conexionAntes = principal_.get();

        DialogosGuion guion;
        guion.Abrir(elegido).Mensaje(
            {QStringLiteral("El archivo \"%1\" no es una copia de seguridad de la base "
                            "de datos de VORANE o está dañado. La base de datos no se "
                            "ha modificado.")
                 .arg(elegido),
             QStringLiteral("VORANE"), Dialogos::Icono::Critico});
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));

        // Refused before anything was closed: the main connection still holds its pending row.
        QCOMPARE(principal_.get(), conexionAntes);
        QVERIFY(principal_->EnTransaccion());
        principal_->Deshacer();
        QCOMPARE(filas(*principal_), antes);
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
        cambiarBase();
        const QStringList antes = filas(*principal_);

        DialogosGuion guion;
        if (eligeArchivo) {
            const QString resguardo =
                Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01_103000_anterior.db");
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
        const QString copia = archivo(QStringLiteral("copia.db"));
        respaldar(copia);
        cambiarBase();
        const QStringList antes = filas(*principal_);
        // The safety copy cannot be kept: the backups folder's name is taken by a file.
        QVERIFY(QDir(Rutas::CarpetaBackups()).removeRecursively());
        QFile estorbo(Rutas::CarpetaBackups());
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();

        const QString resguardo =
            Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01_103000_anterior.db");
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje(kCancelada);
        recargas_ = 0;
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QVERIFY(principal_);
        QCOMPARE(recargas_, 1);
        QCOMPARE(filas(*principal_), antes);
    }

    // From the main window's menu: after the restore its list shows the companies of the restored file.
    // Another program holds the database: the restore takes nothing from under it.
    void restauracionConOtroProgramaAbierto()
    {
        const QString copia = archivo(QStringLiteral("copia.db"));
        respaldar(copia);
        cambiarBase();
        const QStringList antes = filas(*principal_);

        QProcess otro;
        otro.start(QStringLiteral("sqlite3"), {Rutas::RutaBaseDatos()});
        QVERIFY(otro.waitForStarted());
        otro.write("SELECT COUNT(*) FROM EMPRESAIND;\n");
        QVERIFY(otro.waitForReadyRead(5000));
        otro.readAll();

        const QString resguardo =
            Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01_103000_anterior.db");
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, resguardo), Dialogos::Respuesta::Si)
            .Mensaje({QStringLiteral("La base de datos está siendo usada por otro programa (otra copia del "
                                     "sistema o una herramienta de bases de datos). Ciérrelo e intente "
                                     "nuevamente. La base de datos no se ha modificado."),
                      Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
            .Mensaje(kCancelada);
        QVERIFY(!CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), antes);
        QVERIFY(!QFileInfo::exists(resguardo));

        // The other program's next write lands in the database everyone reads.
        otro.write("INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL) VALUES (77, 'DEL OTRO');\n"
                   "SELECT 'listo';\n");
        QVERIFY(otro.waitForReadyRead(5000));
        QCOMPARE(otro.readAll().trimmed(), QByteArray("listo"));
        otro.closeWriteChannel();
        QVERIFY(otro.waitForFinished(5000));
        QVERIFY(filas(*principal_).contains(QStringLiteral("77|DEL OTRO")));
    }

    // A live database too damaged to be copied is still replaced by a good backup; its raw file is kept.
    void restauracionSobreBaseDanada()
    {
        const QString copia = archivo(QStringLiteral("copia.db"));
        respaldar(copia);
        const QStringList buenas = filas(copia);
        {
            for (int i = 0; i < 2000; ++i)
                principal_->Ejecutar(QStringLiteral("INSERT INTO PERSONA (TIPODOC, NUMERODOC, NOMBRE) "
                                                    "VALUES ('DNI', ?, ?)"),
                                     {QString::number(10000000 + i), QString(60, u'X')});
            principal_->Confirmar();
            principal_.reset();
            QFile f(Rutas::RutaBaseDatos());
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek((f.size() / 2 / 4096) * 4096);
            f.write(QByteArray(4096, '\x5A'));
        }
        const QByteArray danada = contenido(Rutas::RutaBaseDatos());
        principal_ = std::make_unique<Conexion>();

        const QString carpeta = Rutas::CarpetaBackups();
        const QString danado = carpeta + QStringLiteral("/Registro_2006_03_01_103000_dañado.db");
        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, carpeta + QStringLiteral("/Registro_2006_03_01_103000_anterior.db")),
                     Dialogos::Respuesta::Si)
            .Mensaje(aviso(QStringLiteral("La base de datos reemplazada estaba dañada: se guardó tal como "
                                          "estaba en \"%1\".")
                               .arg(danado)))
            .Mensaje(kRestaurada);
        QVERIFY(CopiaSeguridad::Restaurar(principal()));
        QCOMPARE(guion.Pendientes(), 0);
        QCOMPARE(filas(*principal_), buenas);
        // Its bytes as they were; only the header's journal mode and change counter differ, since the
        // restore took the file for itself first.
        QCOMPARE(contenido(danado).mid(100), danada.mid(100));
        QVERIFY(BaseDatos::EsBaseDeDatosPropia(Rutas::RutaBaseDatos()));
    }

    // A killed backup or restore leaves work files: the next backup removes those of ours only.
    void restosDeUnaCopiaInterrumpida()
    {
        QVERIFY(QDir().mkpath(Rutas::CarpetaBackups()));
        const QString viejo = Rutas::CarpetaBackups() + QStringLiteral("/.vorane-tmp-Registro.db.AbC123");
        const QString viejoBase =
            Rutas::CarpetaBaseDatos() + QStringLiteral("/.vorane-tmp-Registro.db.XyZ987");
        const QString ajeno = Rutas::CarpetaBackups() + QStringLiteral("/.otro-programa.tmp");
        const QDateTime antes = ArchivoBaseDatos::InicioProceso().addSecs(-60);
        for (const QString& ruta : {viejo, viejoBase, ajeno}) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(1000, 'x'));
            f.close();
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(antes, QFileDevice::FileModificationTime));
        }
        // One of this run (a restore working now) is left alone.
        const QString actual = Rutas::CarpetaBackups() + QStringLiteral("/.vorane-tmp-en-curso.db.Q1w2E3");
        {
            QFile f(actual);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        respaldar(Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db"));
        QVERIFY(!QFileInfo::exists(viejo));
        QVERIFY(!QFileInfo::exists(viejoBase));
        QVERIFY(QFileInfo::exists(ajeno));
        QVERIFY(QFileInfo::exists(actual));
    }

    void desdeElMenuDeLaVentanaPrincipal()
    {
        principal_.reset();
        VentanasRegistradas herramientas;
        RegistrarHerramientas(herramientas);
        FRMInicio inicio(herramientas);
        QVERIFY(inicio.Iniciar());
        const QString original = inicio.EmpresaActual()->RazonSocial;
        const QString copia = Rutas::CarpetaBackups() + QStringLiteral("/Registro_2006_03_01.db");
        {
            DialogosGuion guion;
            guion.Guardar(copia).Mensaje(kCopiaHecha);
            inicio.AccionMenu(QStringLiteral("MNUBackup"))->trigger();
        }
        {
            Conexion otra;
            otra.Ejecutar(QStringLiteral("UPDATE EMPRESAIND SET RAZONSOCIAL = 'A OTRA' WHERE CODIGO = 1"));
            otra.Confirmar();
        }
        inicio.CargarEmpresas();
        QCOMPARE(inicio.findChild<QLabel*>(QStringLiteral("LBLRazonSocial"))->text(),
                 QStringLiteral("A OTRA"));

        DialogosGuion guion;
        guion.Abrir(copia)
            .Mensaje(confirmacion(copia, Rutas::CarpetaBackups() +
                                             QStringLiteral("/Registro_2006_03_01_103000_anterior.db")),
                     Dialogos::Respuesta::Si)
            .Mensaje(kRestaurada);
        inicio.AccionMenu(QStringLiteral("MNURestaurarCopia"))->trigger();
        QCOMPARE(inicio.EmpresaActual()->RazonSocial, original);
        QCOMPARE(inicio.findChild<QLabel*>(QStringLiteral("LBLRazonSocial"))->text(), original);
        QCOMPARE(inicio.ConexionPrincipal().Valor(
                     QStringLiteral("SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = 1")),
                 QVariant(original));
    }
};

QTEST_MAIN(TestCopiaSeguridad)
#include "tst_copiaseguridad.moc"

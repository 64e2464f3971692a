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

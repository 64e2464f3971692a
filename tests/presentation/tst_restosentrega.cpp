#include "common/base/ArchivoAparte.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "presentation/ArchivoPresentacion.h"
#include "presentation/ArchivosAvisados.h"
#include "presentation/RestosEntrega.h"
#include "printing/PresentacionHechaRepo.h"
#include "support/Fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kNombre = Fixture::kCuitJuridica + u"_10042025_I.txt"_s;
const QString kCodigo = u"*"_s + Fixture::kCuitJuridica + u"100420251234567*"_s;

// A presentation file that opens with the control code, as the roads write it.
QByteArray escribir(const QString& ruta, const QString& codigo)
{
    ArchivoPresentacion archivo(ruta);
    archivo.GrabarRegistro(1, codigo);
    archivo.GrabarRegistro(2, u"CONSTRUCTORA DEL VALLE S.A."_s);
    archivo.GrabarInicio(3);
    archivo.GrabarRegistro(4, u"EMPRESAS"_s);
    archivo.GrabarFin(5);
    archivo.Terminar();
    QFile leido(ruta);
    return leido.open(QIODevice::ReadOnly) ? leido.readAll() : QByteArray();
}

QStringList archivos(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TstRestosEntrega : public QObject
{
    Q_OBJECT

private slots:
    void soloElArchivoGuardadoYEnteroTomaSuNombre_data();
    void soloElArchivoGuardadoYEnteroTomaSuNombre();
    void nombreOcupadoAlArrancar();
    void avisadosQuedanHastaQueOtroTomaElNombre();
};

void TstRestosEntrega::soloElArchivoGuardadoYEnteroTomaSuNombre_data()
{
    QTest::addColumn<QString>("temporal");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("nombrado");
    const QString entero = u"."_s + kNombre + u".Ab12Cd"_s + ArchivoAparte::kMarcaCompleto.toString();
    QTest::newRow("entero, con el código guardado") << entero << kCodigo << true;
    // Stopped before the commit: a fresh code that was never stored.
    QTest::newRow("entero, con otro código") << entero << (kCodigo.chopped(2) + u"8*"_s) << false;
    // Cut short while written: never marked whole, whatever it carries.
    QTest::newRow("sin la marca de entero") << (u"."_s + kNombre + u".Ab12Cd"_s) << kCodigo << false;
    // The code of another company's CUIT under this one's name.
    QTest::newRow("código de otra CUIT")
        << entero << (u"*"_s + Fixture::kCuitFisica + u"100420251234567*"_s) << false;
}

// The start-up names a temporary only when it is marked whole and carries the presentation stored; any
// other goes. The file named is the temporary, byte for byte, and replaces the company's older file of
// its kind; another company's files and look-alikes stay.
void TstRestosEntrega::soloElArchivoGuardadoYEnteroTomaSuNombre()
{
    QFETCH(QString, temporal);
    QFETCH(QString, codigo);
    QFETCH(bool, nombrado);
    Fixture::BaseDePrueba base;
    PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                   {{u"I"_s, u"O"_s, QDate(2025, 4, 10)}, kCodigo});
    base.Confirmar();
    const QString carpeta = Rutas::CarpetaPresentaciones();
    QVERIFY(QDir().mkpath(carpeta));
    const QString anterior = Fixture::kCuitJuridica + u"_01032025_I.txt"_s;
    const QString ajeno = Fixture::kCuitFisica + u"_01032025_I.txt"_s;
    const QString parecido = kNombre + u".Ab12Cd"_s; // kept aside by a road: no leading dot
    for (const QString& n : {anterior, ajeno, parecido})
        escribir(QDir(carpeta).filePath(n), kCodigo);
    const QByteArray bytes = escribir(QDir(carpeta).filePath(temporal), codigo);

    Conexion inicio(Rutas::RutaBaseDatos());
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    QCOMPARE(r.completados, nombrado ? 1 : 0);
    QCOMPARE(r.borrados, nombrado ? 0 : 1);
    QCOMPARE(r.aviso.isEmpty(), !nombrado);
    QStringList quedan{ajeno, parecido};
    if (nombrado)
        quedan.append(kNombre);
    else
        quedan.append(anterior);
    quedan.sort();
    QCOMPARE(archivos(carpeta), quedan);
    if (nombrado) {
        QFile archivo(QDir(carpeta).filePath(kNombre));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.readAll(), bytes);
    }
}

// A folder holds the file's name at the start-up: the whole file is kept beside it, and the message says
// so, what to rename, and then how to finish that day. Told once.
void TstRestosEntrega::nombreOcupadoAlArrancar()
{
    Fixture::BaseDePrueba base;
    PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                   {{u"I"_s, u"O"_s, QDate(2025, 4, 10)}, kCodigo});
    base.Confirmar();
    Reloj::FijarAhora(QDateTime(QDate(2025, 4, 10), QTime(8, 0)));
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString anterior = Fixture::kCuitJuridica + u"_01032025_I.txt"_s;
    QVERIFY(QDir().mkpath(QDir(carpeta).filePath(kNombre)));
    escribir(QDir(carpeta).filePath(anterior), kCodigo);
    const QByteArray bytes = escribir(
        QDir(carpeta).filePath(u"."_s + kNombre + u".Ab12Cd"_s + ArchivoAparte::kMarcaCompleto.toString()),
        kCodigo);

    Conexion inicio(Rutas::RutaBaseDatos());
    const RestosEntrega::Resultado r = RestosEntrega::Resolver(inicio);
    Reloj::FijarAhora(QDateTime());
    const QString aparte = QDir(carpeta).filePath(kNombre + u".Ab12Cd"_s);
    QCOMPARE(
        r.aviso,
        u"La presentación de \"%1\" (archivo \"%2\") quedó guardada, pero el programa se detuvo antes de "
        u"que su archivo tomara su nombre, y ahora no pudo tomar el nombre \"%3\". Hay una carpeta con el "
        u"nombre del archivo. El archivo completo quedó en \"%4\". Para terminar, quite lo que ocupa el "
        u"nombre \"%2\" y cámbiele el nombre al archivo por ese. Después, imprima los formularios, que no "
        u"llegaron a imprimirse: realice otra vez la presentación con la misma fecha; su archivo "
        u"reemplazará a este."_s.arg(Fixture::kRazonSocialJuridica, kNombre,
                                     QDir::toNativeSeparators(QDir(carpeta).filePath(kNombre)),
                                     QDir::toNativeSeparators(aparte)));
    QCOMPARE(r.completados, 0);
    // Nothing named: the older file stays, as on the road.
    QCOMPARE(archivos(carpeta), (QStringList{anterior, kNombre + u".Ab12Cd"_s}));
    QFile guardado(aparte);
    QVERIFY(guardado.open(QIODevice::ReadOnly));
    QCOMPARE(guardado.readAll(), bytes);
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
}

// Two files of one name kept aside, each told of where it is: an earlier one, whose presentation another
// replaced, and the one stored. While a folder holds the name both stay and nothing more is said; once the
// stored one takes the name, the earlier one goes.
void TstRestosEntrega::avisadosQuedanHastaQueOtroTomaElNombre()
{
    Fixture::BaseDePrueba base;
    PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                   {{u"I"_s, u"O"_s, QDate(2025, 4, 10)}, kCodigo});
    base.Confirmar();
    const QString carpeta = Rutas::CarpetaPresentaciones();
    const QString ocupado = QDir(carpeta).filePath(kNombre);
    QVERIFY(QDir().mkpath(ocupado));
    const QString marca = ArchivoAparte::kMarcaCompleto.toString();
    const QString anterior = u"."_s + kNombre + u".Ab12Cd"_s + marca;
    const QString guardado = u"."_s + kNombre + u".Xy34Zw"_s + marca;
    const QString codigoAnterior = kCodigo.chopped(2) + u"8*"_s;
    escribir(QDir(carpeta).filePath(anterior), codigoAnterior);
    const QByteArray bytes = escribir(QDir(carpeta).filePath(guardado), kCodigo);
    QFile viejo(QDir(carpeta).filePath(anterior));
    QVERIFY(viejo.open(QIODevice::ReadWrite));
    QVERIFY(viejo.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    viejo.close();
    ArchivosAvisados::Anotar(kNombre, codigoAnterior);
    ArchivosAvisados::Anotar(kNombre, kCodigo);

    Conexion inicio(Rutas::RutaBaseDatos());
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
    QStringList quedan{anterior, guardado};
    quedan.sort();
    QCOMPARE(archivos(carpeta), quedan);

    QVERIFY(QDir(carpeta).rmdir(kNombre));
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso,
             u"El archivo \"%1\" tomó su nombre."_s.arg(QDir::toNativeSeparators(ocupado)));
    QCOMPARE(archivos(carpeta), QStringList{kNombre});
    QFile archivo(ocupado);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    QCOMPARE(archivo.readAll(), bytes);
    QCOMPARE(RestosEntrega::Resolver(inicio).aviso, QString());
}

QTEST_GUILESS_MAIN(TstRestosEntrega)
#include "tst_restosentrega.moc"

// The file's way to the diskette shared by every road that hands in a presentation file: only a complete
// file reaches the drive under its name, and a failed copy is told by what failed.

#include "common/base/Dialogos.h"
#include "common/base/Unidades.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/DestinoArchivo.h"
#include "presentation/EntregaArchivo.h"
#include "support/DialogosGuion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

const QString kNombre = u"30712345671_15062025_IF.txt"_s;

// Drive A: as a folder, with or without a medium in it, with the room given.
class UnidadA : public Unidades
{
public:
    UnidadA(const QString& raiz, bool lista, qint64 libre = qint64(1) << 20)
        : anterior_(EstablecerUnidades(this))
    {
        estado_ = {raiz, true, true, lista, libre};
    }
    ~UnidadA() override { EstablecerUnidades(anterior_); }
    UnidadA(const UnidadA&) = delete;
    UnidadA& operator=(const UnidadA&) = delete;
    Estado Consultar(QChar letra) const override { return letra == u'A' ? estado_ : Estado{}; }

private:
    Estado estado_;
    Unidades* anterior_;
};

} // namespace

class TstDestinoArchivo : public QObject
{
    Q_OBJECT

private slots:
    // The presentations folder, where a file for the diskette alone is written aside, is the test's.
    void initTestCase() { qputenv("VORANE_HOME", datos_.path().toLocal8Bit()); }
    void cleanupTestCase() { qunsetenv("VORANE_HOME"); }
    void escrituraEnUnidad_data();
    void escrituraEnUnidad();
    void fallaDeCopia_data();
    void fallaDeCopia();
    void entrega_data();
    void entrega();

private:
    QTemporaryDir datos_;
};

void TstDestinoArchivo::escrituraEnUnidad_data()
{
    QTest::addColumn<bool>("lista");
    QTest::addColumn<bool>("escrito");  // what the writer answers
    QTest::addColumn<QString>("falla"); // the copy's failure, empty when none
    QTest::newRow("completo") << true << true << QString();
    QTest::newRow("rechazado por quien escribe") << true << false << QString();
    QTest::newRow("unidad sin diskette") << false << true << u"no preparada"_s;
}

// The writer works on a file aside; the drive gets that file whole or keeps its older one.
void TstDestinoArchivo::escrituraEnUnidad()
{
    QFETCH(bool, lista);
    QFETCH(bool, escrito);
    QFETCH(QString, falla);
    QTemporaryDir dir;
    const QString destino = QDir(dir.path()).filePath(kNombre);
    {
        QFile anterior(destino);
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
    }
    UnidadA unidad(dir.path(), lista);

    QString aparte;
    const auto escribir = [&](const QString& ruta) {
        aparte = ruta;
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::WriteOnly))
            return false;
        archivo.write(escrito ? "nuevo" : "a medias");
        return escrito;
    };
    bool resultado = false;
    QString fallaVista;
    try {
        resultado = DestinoArchivo::EscribirEnUnidad(u'A', kNombre, escribir, u"sin temporal"_s);
    } catch (const Unidades::Error& e) {
        QCOMPARE(e.falla(), Unidades::Falla::NoPreparada);
        fallaVista = u"no preparada"_s;
    }
    QCOMPARE(fallaVista, falla);
    QCOMPARE(resultado, escrito && falla.isEmpty());
    QVERIFY(!aparte.startsWith(dir.path()));
    QVERIFY(!QFile::exists(aparte)); // the temporary folder goes with the call
    QFile enUnidad(destino);
    QVERIFY(enUnidad.open(QIODevice::ReadOnly));
    QCOMPARE(enUnidad.readAll(), resultado ? QByteArray("nuevo") : QByteArray("anterior"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kNombre});
}

void TstDestinoArchivo::fallaDeCopia_data()
{
    QTest::addColumn<int>("falla");
    QTest::addColumn<Dialogos::Icono>("iconoDanado");
    QTest::addColumn<Dialogos::Mensaje>("mensaje");
    const QString danado =
        u"El diskette que ha ingresado está dañado. Intente con uno nuevo.\nFalló la lectura o la escritura del disco."_s;
    QTest::newRow("dañado, sin ícono")
        << int(Unidades::Falla::Otra) << Dialogos::Icono::Ninguno
        << Dialogos::Mensaje{danado, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
    QTest::newRow("dañado, crítico") << int(Unidades::Falla::Otra) << Dialogos::Icono::Critico
                                     << Dialogos::Mensaje{danado, Dialogos::TituloAplicacion(),
                                                          Dialogos::Icono::Critico};
    QTest::newRow("lleno") << int(Unidades::Falla::Llena) << Dialogos::Icono::Critico
                           << Dialogos::Mensaje{u"No hay espacio suficiente en el disco"_s,
                                                Dialogos::TituloAplicacion(), Dialogos::Icono::Critico};
    QTest::newRow("sin diskette") << int(Unidades::Falla::NoPreparada) << Dialogos::Icono::Critico
                                  << Dialogos::Mensaje{u"Coloque el diskette en la unidad correspondiente."_s,
                                                       QString(), Dialogos::Icono::Informacion};
}

void TstDestinoArchivo::fallaDeCopia()
{
    QFETCH(int, falla);
    QFETCH(Dialogos::Icono, iconoDanado);
    QFETCH(Dialogos::Mensaje, mensaje);
    DialogosGuion guion;
    guion.Mensaje(mensaje);
    DestinoArchivo::InformarFallaCopia(
        Unidades::Error(Unidades::Falla(falla), u"/media/a/"_s + kNombre, Unidades::DescripcionFalla(EIO)),
        iconoDanado);
    QCOMPARE(guion.Pendientes(), 0);
}

void TstDestinoArchivo::entrega_data()
{
    QTest::addColumn<bool>("enCarpeta"); // the hard disk keeps the file
    QTest::addColumn<bool>("enUnidad");  // the diskette gets a copy
    QTest::addColumn<QString>("falla");  // where it stops: "" none, "rechazo", "escritura", "copia"
    for (const auto& [carpeta, unidad, nombre] : {std::tuple{true, true, "carpeta y diskette"},
                                                  {true, false, "disco rígido"},
                                                  {false, true, "diskette"}}) {
        for (const char* falla : {"", "rechazo", "escritura"})
            QTest::addRow("%s, %s", nombre, *falla ? falla : "completo")
                << carpeta << unidad << QString::fromLatin1(falla);
        if (unidad)
            QTest::addRow("%s, copia", nombre) << carpeta << unidad << u"copia"_s;
    }
}

// Before Nombrar the older files of the name stay, and the new file is nowhere under its name; a road
// that stops leaves nothing of its own, on the hard disk or the diskette.
void TstDestinoArchivo::entrega()
{
    QFETCH(bool, enCarpeta);
    QFETCH(bool, enUnidad);
    QFETCH(QString, falla);
    QTemporaryDir carpeta;
    QTemporaryDir disco;
    for (const QTemporaryDir* d : {&carpeta, &disco}) {
        QFile anterior(d->filePath(kNombre));
        QVERIFY(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
    }
    // Room for the older file and little more: the new one does not fit when the copy is to fail.
    UnidadA unidad(disco.path(), true, falla == u"copia" ? 4 : qint64(1) << 20);
    const auto listado = [](const QTemporaryDir& d) {
        return QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    };
    const auto contenido = [](const QTemporaryDir& d) {
        QFile f(d.filePath(kNombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    std::optional<EntregaArchivo> entrega(std::in_place, kNombre, enCarpeta ? carpeta.path() : QString(),
                                          enUnidad ? QChar(u'A') : QChar());
    QString escrita;
    bool preparada = false;
    QString fallaVista;
    try {
        preparada = entrega->Preparar([&](const QString& ruta) {
            escrita = ruta;
            QFile archivo(ruta);
            if (!archivo.open(QIODevice::WriteOnly))
                return false;
            archivo.write(falla == u"rechazo" ? "a medias" : "nuevo");
            if (falla == u"escritura")
                throw ErrorContenedor(u"\"%1\" no cabe"_s.arg(QDir::toNativeSeparators(ruta)));
            return falla != u"rechazo";
        });
    } catch (const ErrorContenedor& e) {
        fallaVista = u"escritura"_s;
        // Named as the user knows the file, never by the temporary that is gone.
        QCOMPARE(e.Mensaje(), u"\"%1\" no cabe"_s.arg(
                                  QDir::toNativeSeparators(enCarpeta ? carpeta.filePath(kNombre) : kNombre)));
    } catch (const Unidades::Error& e) {
        QCOMPARE(e.falla(), Unidades::Falla::Llena);
        fallaVista = u"copia"_s;
    }
    QCOMPARE(preparada, falla.isEmpty());
    QCOMPARE(fallaVista, falla == u"rechazo" ? QString() : falla);
    QCOMPARE(escrita.startsWith(carpeta.path()), enCarpeta);
    // Nothing under the name yet; on a failure nothing else either.
    QCOMPARE(contenido(carpeta), QByteArray("anterior"));
    QCOMPARE(contenido(disco), QByteArray("anterior"));
    if (!preparada) {
        QCOMPARE(listado(carpeta), QStringList{kNombre});
        QCOMPARE(listado(disco), QStringList{kNombre});
        QVERIFY(!QFile::exists(escrita));
        return;
    }
    entrega->Nombrar();
    entrega.reset();
    QCOMPARE(contenido(carpeta), enCarpeta ? QByteArray("nuevo") : QByteArray("anterior"));
    QCOMPARE(contenido(disco), enUnidad ? QByteArray("nuevo") : QByteArray("anterior"));
    QCOMPARE(listado(carpeta), QStringList{kNombre});
    QCOMPARE(listado(disco), QStringList{kNombre});
    QVERIFY(!QFile::exists(escrita));
}

QTEST_GUILESS_MAIN(TstDestinoArchivo)
#include "tst_destinoarchivo.moc"

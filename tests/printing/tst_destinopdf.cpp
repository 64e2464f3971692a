// The PDF of a print run as the user meets its failures: a folder that cannot take the file and a disk
// that fills up half-way are told with the file's name and the cause, and leave the folder as it was; a
// temporary that a killed run of the same file left behind goes at the next run; a machine that stops
// finds the earlier file or the whole new one.
#include "printing/DestinoImpresion.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// What the program asked of the disk, in order: {"fsync", path} and {"rename", from, to}.
QMutex mutexPasos;
QList<QStringList> pasosDelDisco;

void anotar(const QStringList& paso)
{
    const QMutexLocker bloqueo(&mutexPasos);
    pasosDelDisco.append(paso);
}

} // namespace

// The program's calls reach these before the system's, which they then call: each is noted.
extern "C" int fsync(int fd)
{
    char ruta[4096];
    const ssize_t largo = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), ruta, sizeof ruta);
    anotar({u"fsync"_s, QFile::decodeName(QByteArray(ruta, largo > 0 ? largo : 0))});
    static const auto sistema = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return sistema(fd);
}

extern "C" int rename(const char* de, const char* a) noexcept
{
    anotar({u"rename"_s, QFile::decodeName(de), QFile::decodeName(a)});
    static const auto sistema =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return sistema(de, a);
}

namespace {

const QString kNombre = u"20123456786_10042025_I.pdf"_s;

// Pages that take some room in a PDF: a grid of boxes on each, no two pages alike.
Reporte::Documento paginas(int cantidad)
{
    Reporte::Documento documento;
    documento.nombre = u"Prueba"_s;
    for (int p = 0; p < cantidad; ++p) {
        Reporte::Pagina pagina;
        for (int i = 0; i < 300; ++i)
            pagina.cajas.append({QRectF(10 + i % 20 * 27, 10 + i / 20 * 50 + p, 20 + p % 5, 40), 0.5, {}});
        documento.paginas.append(pagina);
    }
    return documento;
}

QString escribirAnterior(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write("anterior") != 8)
        return u"no se pudo preparar %1"_s.arg(ruta);
    return QString();
}

} // namespace

class TstDestinoPdf : public QObject
{
    Q_OBJECT

private slots:
    void fallaConElArchivoYSuCausa_data()
    {
        QTest::addColumn<QString>("subcarpeta");
        QTest::addColumn<bool>("lleno");
        QTest::addColumn<QString>("mensaje");
        QTest::addRow("carpeta que no existe") << u"Presentaciones"_s << false
                                               << u"No se puede crear el archivo \"%1\". Compruebe que la "
                                                  u"carpeta exista y que se pueda escribir "
                                                  u"en ella."_s;
        QTest::addRow("disco lleno a mitad de la corrida")
            << QString() << true
            << u"No se pudo guardar el archivo \"%1\". Compruebe que haya espacio en el disco y que no se "
               u"haya "
               u"retirado."_s;
    }

    void fallaConElArchivoYSuCausa()
    {
        QFETCH(QString, subcarpeta);
        QFETCH(bool, lleno);
        QFETCH(QString, mensaje);
        QTemporaryDir raiz;
        const QString carpeta = subcarpeta.isEmpty() ? raiz.path() : raiz.filePath(subcarpeta);
        const QString ruta = QDir(carpeta).filePath(kNombre);
        if (QFileInfo::exists(carpeta))
            QCOMPARE(escribirAnterior(ruta), QString());
        const Reporte::Documento documento = paginas(12);

        QString dicho;
        {
            std::optional<DiscoLleno> disco;
            if (lleno)
                disco.emplace(8 * 1024);
            try {
                DestinoPdf destino(ruta);
                destino.Imprimir(documento, {});
                destino.Imprimir(documento, {});
                destino.Terminar();
            } catch (const Reporte::ErrorSalida& e) {
                dicho = e.Mensaje();
            }
        }
        QCOMPARE(dicho, mensaje.arg(ruta));
        // The earlier file of the name as it was, and nothing beside it.
        if (QFileInfo::exists(carpeta)) {
            QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{kNombre});
            QFile anterior(ruta);
            QVERIFY(anterior.open(QIODevice::ReadOnly));
            QCOMPARE(anterior.readAll(), QByteArray("anterior"));
        }
    }

    // The pages reach the disk under the temporary's name before it is renamed, and the rename reaches
    // it after: the folder is flushed.
    void llegaAlDiscoAntesDeTomarSuNombre()
    {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(kNombre);
        QCOMPARE(escribirAnterior(ruta), QString());
        DestinoPdf destino(ruta);
        QCOMPARE(destino.Imprimir(paginas(2), {}), 2);
        {
            const QMutexLocker bloqueo(&mutexPasos);
            pasosDelDisco.clear();
        }
        destino.Terminar();
        const QMutexLocker bloqueo(&mutexPasos);
        QCOMPARE(pasosDelDisco.size(), 3);
        const QString temporal = pasosDelDisco.at(0).value(1);
        const QString real = QFileInfo(carpeta.path()).canonicalFilePath();
        QVERIFY2(temporal.startsWith(real + u"/."_s + kNombre + u'.'), qPrintable(temporal));
        QCOMPARE(pasosDelDisco.at(0), (QStringList{u"fsync"_s, temporal}));
        QCOMPARE(pasosDelDisco.at(1),
                 (QStringList{u"rename"_s, carpeta.filePath(QFileInfo(temporal).fileName()), ruta}));
        QCOMPARE(pasosDelDisco.at(2), (QStringList{u"fsync"_s, real}));
    }

    // A run killed before its rename leaves ".<name>.XXXXXX"; the next run of the file removes it.
    void sinRestosDeUnaCorridaInterrumpida()
    {
        QTemporaryDir carpeta;
        const QString resto = u"."_s + kNombre + u".k1LL3d"_s;
        QCOMPARE(escribirAnterior(carpeta.filePath(resto)), QString());
        DestinoPdf destino(carpeta.filePath(kNombre));
        QCOMPARE(destino.Imprimir(paginas(2), {}), 2);
        destino.Terminar();
        QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kNombre});
    }
};

QTEST_MAIN(TstDestinoPdf)
#include "tst_destinopdf.moc"

// Imports arbitrary bytes as a company data file into a fresh database holding the company of
// registry code 123. The import never crashes nor hangs, and when it refuses the file the database is
// exactly as it was. Run: fuzz_import -max_len=20000 fuzz/import/corpus
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir* carpeta = nullptr;
QString plantilla;
QString trabajo;
QByteArray huellaPlantilla;

QByteArray Huella(Conexion& c)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QSqlQuery tablas = c.Consulta(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s);
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        hash.addData(tabla.toUtf8());
        QSqlQuery q = c.Consulta(u"SELECT * FROM \"%1\" ORDER BY rowid"_s.arg(tabla));
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i)
                hash.addData((q.value(i).isNull() ? u"\1"_s : q.value(i).toString() + u'\2').toUtf8());
        }
    }
    return hash.result();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // Memory-backed when the system offers it: every input starts from a copy of the template.
    carpeta = QFileInfo(u"/dev/shm"_s).isWritable() ? new QTemporaryDir(u"/dev/shm/vorane-fuzz-XXXXXX"_s)
                                                    : new QTemporaryDir;
    plantilla = carpeta->filePath(u"plantilla.db"_s);
    trabajo = carpeta->filePath(u"trabajo.db"_s);
    BaseDatos::Crear(plantilla);
    // Closing the only connection folds the journal into the file, so the file alone is the template.
    Conexion c(plantilla);
    c.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO, CODIGOQERN) VALUES (1, 'I', '123')"_s);
    c.Ejecutar(u"INSERT INTO EMPRESAIND (CODIGO, RAZONSOCIAL, CODIGOQERN) VALUES (1, 'OBRAS S.A.', '123')"_s);
    c.Ejecutar(u"INSERT INTO ACTIVIDADESEMP (ACTIVIDAD, EMPRESA) VALUES ('4520', 1)"_s);
    c.Confirmar();
    huellaPlantilla = Huella(c);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo)
{
    QFile::remove(trabajo);
    QFile::remove(trabajo + u"-wal"_s);
    QFile::remove(trabajo + u"-shm"_s);
    if (!QFile::copy(plantilla, trabajo))
        std::abort();
    Conexion c(trabajo);
    try {
        ImportarArchivoDatosEmpresa(c, QByteArray(reinterpret_cast<const char*>(datos), qsizetype(largo)));
    } catch (const ErrorImportacion&) {
        if (c.EnTransaccion() || Huella(c) != huellaPlantilla)
            std::abort();
    } catch (const ErrorBaseDatos&) {
        if (c.EnTransaccion() || Huella(c) != huellaPlantilla)
            std::abort();
    }
    return 0;
}

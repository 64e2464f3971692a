// Imports arbitrary bytes as a company data file into a fresh database holding the company of
// registry code 123, as the program reads the file: written to a file on disk, opened as a file from
// outside and read piece by piece as the import goes. The import never crashes nor hangs, and when it
// refuses the file the database is exactly as it was. make fuzz runs it (run-fuzzers.sh).
#include "CarpetaTrabajo.h"
#include "common/base/ArchivoComun.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString plantilla;
QString trabajo;
QString datos;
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
    // Every input starts from a copy of the template.
    const QTemporaryDir& carpeta = CarpetaTrabajo();
    plantilla = carpeta.filePath(u"plantilla.db"_s);
    trabajo = carpeta.filePath(u"trabajo.db"_s);
    datos = carpeta.filePath(u"DatosEmpresa.txt"_s);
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t largo)
{
    {
        QFile escrito(datos);
        if (!escrito.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            escrito.write(reinterpret_cast<const char*>(bytes), qint64(largo)) != qint64(largo))
            std::abort();
    }
    ArchivoComun archivo(datos);
    if (!archivo.open(QIODevice::ReadOnly))
        std::abort();
    // What the program refuses before it reads the file: an empty file, one past the format's records.
    if (archivo.size() == 0 || archivo.size() > kRegistrosMaximosDatosEmpresa * 255)
        return 0;
    std::unique_ptr<LectorContenedor> lector;
    try {
        lector = std::make_unique<LectorContenedor>(archivo, archivo.size());
    } catch (const ErrorContenedor&) {
        return 0; // told as a file that cannot be read, as the program does
    }

    QFile::remove(trabajo);
    QFile::remove(trabajo + u"-wal"_s);
    QFile::remove(trabajo + u"-shm"_s);
    if (!QFile::copy(plantilla, trabajo))
        std::abort();
    Conexion c(trabajo);
    try {
        ImportarArchivoDatosEmpresa(c, *lector);
    } catch (const ErrorImportacion&) {
        if (c.EnTransaccion() || Huella(c) != huellaPlantilla)
            std::abort();
    } catch (const ErrorBaseDatos&) {
        if (c.EnTransaccion() || Huella(c) != huellaPlantilla)
            std::abort();
    }
    return 0;
}

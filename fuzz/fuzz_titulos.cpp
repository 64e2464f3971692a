// The titles file on any bytes: reading ends with the titles found or with ArchivoTitulos::Error; a
// title appended to a readable file is read back at the record the file reserves for it, and a file
// that reading refuses is refused by the append too and left as it was.
#include "CarpetaTrabajo.h"
#include "capacities/ArchivoTitulos.h"

#include <QCoreApplication>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString ruta;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    ruta = CarpetaTrabajo().filePath(u"Titulos.dat"_s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    archivo.write(reinterpret_cast<const char*>(datos), qint64(tamano));
    archivo.close();

    try {
        (void)ArchivoTitulos::Leer(ruta);
    } catch (const ArchivoTitulos::Error& e) {
        if (e.Mensaje().isEmpty())
            std::abort();
        try {
            ArchivoTitulos::Agregar(ruta, u"INGENIERO CIVIL"_s);
            std::abort();
        } catch (const ArchivoTitulos::Error&) {
        }
        if (!archivo.open(QIODevice::ReadOnly) ||
            archivo.readAll() !=
                QByteArray::fromRawData(reinterpret_cast<const char*>(datos), qsizetype(tamano)))
            std::abort();
        return 0;
    }
    const qint64 registro = ArchivoTitulos::RegistroNuevo(qint64(tamano));
    const QString titulo = u"INGENIERO CIVIL"_s;
    try {
        ArchivoTitulos::Agregar(ruta, titulo);
        const QStringList titulos = ArchivoTitulos::Leer(ruta);
        if (registro < 1 || titulos.size() < registro || titulos.at(registro - 1) != titulo)
            std::abort();
    } catch (const ArchivoTitulos::Error&) {
        std::abort(); // a readable file takes a title, and stays readable
    }
    return 0;
}

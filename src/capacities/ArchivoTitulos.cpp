#include "capacities/ArchivoTitulos.h"

#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ArchivoTitulos {

Error::Error(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

namespace {

void abrir(QFile& archivo, QIODevice::OpenMode modo)
{
    QDir().mkpath(QFileInfo(archivo.fileName()).absolutePath());
    if (!archivo.open(modo))
        throw Error(u"No se puede abrir el archivo de títulos %1: %2"_s.arg(
            QDir::toNativeSeparators(archivo.fileName()), archivo.errorString()));
}

} // namespace

QStringList Leer(const QString& ruta)
{
    QFile archivo(ruta);
    abrir(archivo, QIODevice::ReadWrite); // creates the file when there is none
    const QByteArray datos = archivo.readAll();
    QStringList titulos;
    for (qsizetype inicio = 0; inicio < datos.size(); inicio += kLargoRegistro) {
        const QByteArray registro = datos.mid(inicio, kLargoRegistro);
        if (registro.size() < 2) {
            titulos.append(QString());
            continue;
        }
        const int largo = quint8(registro.at(0)) | (quint8(registro.at(1)) << 8);
        QByteArray texto = registro.mid(2, std::min(largo, kMaximoTexto));
        for (char& b : texto)
            b = char(MDLTipos::DecodificarByte(quint8(b)));
        titulos.append(cp1252::decode(texto));
    }
    return titulos;
}

qint64 RegistroNuevo(qint64 bytes)
{
    if (bytes == 0)
        return 1;
    return qint64(std::llround(double(bytes + kLargoRegistro) / kLargoRegistro + 1));
}

bool Cabe(const QString& titulo)
{
    return titulo.size() <= kMaximoTexto && !cp1252::firstUnencodable(titulo);
}

void Agregar(const QString& ruta, const QString& titulo)
{
    const auto bytes = cp1252::encode(titulo);
    if (!bytes || bytes->size() > kMaximoTexto)
        throw Error(u"El título no puede guardarse en el archivo de títulos."_s);
    QFile archivo(ruta);
    abrir(archivo, QIODevice::ReadWrite);
    const qint64 largo = archivo.size();
    const qint64 posicion = (RegistroNuevo(largo) - 1) * kLargoRegistro;
    QByteArray registro(kLargoRegistro, '\0');
    registro[0] = char(bytes->size() & 0xFF);
    registro[1] = char((bytes->size() >> 8) & 0xFF);
    for (qsizetype i = 0; i < bytes->size(); ++i)
        registro[2 + i] = char(MDLTipos::CodificarByte(quint8(bytes->at(i))));
    // The records skipped are written as empty ones, so the file never holds undefined bytes.
    QByteArray escrito = QByteArray(std::max<qint64>(0, posicion - largo), '\0') + registro;
    if (!archivo.seek(std::min(largo, posicion)) || archivo.write(escrito) != escrito.size() ||
        !archivo.flush())
        throw Error(u"No se puede escribir el archivo de títulos %1: %2"_s.arg(QDir::toNativeSeparators(ruta),
                                                                               archivo.errorString()));
}

} // namespace ArchivoTitulos

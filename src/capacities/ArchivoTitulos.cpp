#include "capacities/ArchivoTitulos.h"

#include "common/base/ArchivoComun.h"
#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ArchivoTitulos {

Error::Error(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

namespace {

// Records are numbered with a 16-bit signed number, as in the company data file: a larger file is not
// a titles file, and is refused before it is read.
constexpr qint64 kLimiteArchivo = qint64(32767) * kLargoRegistro;

QString nativa(const QFile& archivo)
{
    return QDir::toNativeSeparators(archivo.fileName());
}

// A pipe, a device or a folder under the file's name is a file that cannot be opened.
void abrir(ArchivoComun& archivo, QIODevice::OpenMode modo)
{
    QDir().mkpath(QFileInfo(archivo.fileName()).absolutePath());
    if (!archivo.open(modo))
        throw Error(
            u"No se puede abrir el archivo de títulos %1: %2"_s.arg(nativa(archivo), archivo.errorString()));
    if (archivo.size() > kLimiteArchivo)
        throw Error(u"El archivo %1 no es un archivo de títulos: supera los 32.767 registros que admite el "
                    u"formato."_s.arg(nativa(archivo)));
}

// A title as typed: no control character (a record's junk bytes decode to them).
bool esTexto(const QString& texto)
{
    return std::none_of(texto.begin(), texto.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The titles of an open file, every record checked: a length no record can hold, or characters no
// one types, mean the file is something else, and nothing of it is offered.
QStringList titulosDe(QFile& archivo)
{
    const QByteArray datos = archivo.readAll();
    if (datos.size() != archivo.size())
        throw Error(
            u"No se puede leer el archivo de títulos %1: %2"_s.arg(nativa(archivo), archivo.errorString()));
    QStringList titulos;
    for (qsizetype inicio = 0; inicio < datos.size(); inicio += kLargoRegistro) {
        const QByteArray registro = datos.mid(inicio, kLargoRegistro);
        // A record cut after its first byte is read as the next append completes it: with a zero.
        const int largo = quint8(registro.at(0)) | (registro.size() > 1 ? quint8(registro.at(1)) << 8 : 0);
        QByteArray texto = registro.mid(2, largo);
        for (char& b : texto)
            b = char(MDLTipos::DecodificarByte(quint8(b)));
        // Zeros are filler, not text: the end of a record cut short, completed by the next append.
        if (const qsizetype cero = texto.indexOf('\0'); cero >= 0)
            texto.truncate(cero);
        const QString titulo = cp1252::decode(texto);
        if (largo > kMaximoTexto || !esTexto(titulo))
            throw Error(
                u"El archivo %1 no es un archivo de títulos: el registro %2 no guarda un título."_s.arg(
                    nativa(archivo), QString::number(inicio / kLargoRegistro + 1)));
        titulos.append(titulo);
    }
    return titulos;
}

} // namespace

QStringList Leer(const QString& ruta)
{
    ArchivoComun archivo(ruta);
    // Read only: only a title added writes the file. Opening creates it when there is none.
    abrir(archivo, QFileInfo::exists(ruta) ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    return titulosDe(archivo);
}

qint64 RegistroNuevo(qint64 bytes)
{
    if (bytes == 0)
        return 1;
    return qint64(std::llround(double(bytes + kLargoRegistro) / kLargoRegistro + 1));
}

bool Cabe(const QString& titulo)
{
    return titulo.size() <= kMaximoTexto && !cp1252::firstUnencodable(titulo) && esTexto(titulo);
}

void Agregar(const QString& ruta, const QString& titulo)
{
    const auto bytes = cp1252::encode(titulo);
    if (!bytes || bytes->size() > kMaximoTexto || !esTexto(titulo))
        throw Error(u"El título no puede guardarse en el archivo de títulos."_s);
    ArchivoComun archivo(ruta);
    abrir(archivo, QIODevice::ReadWrite);
    (void)titulosDe(archivo); // a file that is not a titles file is left as it is
    const qint64 largo = archivo.size();
    const qint64 posicion = (RegistroNuevo(largo) - 1) * kLargoRegistro;
    if (posicion + kLargoRegistro > kLimiteArchivo)
        throw Error(u"El archivo de títulos %1 está completo: no admite más títulos."_s.arg(nativa(archivo)));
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

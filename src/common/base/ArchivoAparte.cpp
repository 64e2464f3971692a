#include "common/base/ArchivoAparte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ArchivoAparte {

namespace {

QString prefijo(const QFileInfo& archivo)
{
    return u'.' + archivo.fileName() + u'.';
}

} // namespace

int BorrarRestos(const QString& ruta)
{
    const QFileInfo archivo(ruta);
    const QDir carpeta = archivo.absoluteDir();
    // The six characters that both QTemporaryFile and mkstemp put in place of XXXXXX.
    const QRegularExpression resto(u"^"_s + QRegularExpression::escape(prefijo(archivo)) +
                                   u"[A-Za-z0-9]{6}$"_s);
    int borrados = 0;
    const QStringList candidatos = carpeta.entryList(
        {prefijo(archivo) + u'*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nombre : candidatos) {
        if (resto.match(nombre).hasMatch() && QFile::remove(carpeta.filePath(nombre)))
            ++borrados;
    }
    return borrados;
}

QString PrepararTemporal(const QString& ruta)
{
    BorrarRestos(ruta);
    const QFileInfo archivo(ruta);
    return archivo.absoluteDir().filePath(prefijo(archivo) + u"XXXXXX"_s);
}

bool Sincronizar(const QString& ruta)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool hecho = ::fsync(fd) == 0;
    const int numero = errno;
    ::close(fd);
    errno = numero;
    return hecho;
}

bool DarNombre(const QString& temporal, const QString& ruta)
{
    if (!Sincronizar(temporal) ||
        ::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0)
        return false;
    Sincronizar(QFileInfo(ruta).absolutePath());
    return true;
}

QString NoSePuedeCrear(const QString& ruta)
{
    return u"No se puede crear el archivo \"%1\". Compruebe que la carpeta exista y que se pueda escribir "
           u"en ella."_s.arg(QDir::toNativeSeparators(ruta));
}

QString NoSePudoGuardar(const QString& ruta)
{
    return u"No se pudo guardar el archivo \"%1\". Compruebe que haya espacio en el disco y que no se haya "
           u"retirado."_s.arg(QDir::toNativeSeparators(ruta));
}

} // namespace ArchivoAparte

#include "common/base/ArchivoComun.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

ArchivoComun::ArchivoComun(const QString& ruta) : QFile(ruta), ruta_(ruta) {}

QString ArchivoComun::NoEsComun()
{
    return u"no es un archivo común"_s;
}

bool ArchivoComun::EsComun(const QString& ruta)
{
    struct stat datos
    {
    };
    return ::stat(QFile::encodeName(ruta).constData(), &datos) == 0 && S_ISREG(datos.st_mode);
}

bool ArchivoComun::open(OpenMode modo)
{
    Q_ASSERT((modo & ReadOnly) && !(modo & (Append | Truncate | NewOnly)));
    const QByteArray ruta = QFile::encodeName(ruta_);
    const auto fallar = [this](const QString& causa) {
        setErrorString(causa);
        return false;
    };
    // What is there now is not opened at all when it is not a file.
    struct stat datos
    {
    };
    if (::stat(ruta.constData(), &datos) == 0 && !S_ISREG(datos.st_mode))
        return fallar(NoEsComun());

    // Opened without waiting, and looked at again: a pipe put in the file's place meanwhile is open
    // then, but never read.
    const int banderas =
        O_CLOEXEC | O_NOCTTY | O_NONBLOCK | ((modo & WriteOnly) ? O_RDWR | O_CREAT : O_RDONLY);
    const int fd = ::open(ruta.constData(), banderas, 0666);
    sinPermiso_ = fd < 0 && (errno == EACCES || errno == EPERM);
    if (fd < 0)
        return fallar(errno == EISDIR ? NoEsComun() : QString::fromLocal8Bit(std::strerror(errno)));
    const bool comun = ::fstat(fd, &datos) == 0 && S_ISREG(datos.st_mode);
    if (!comun || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const int numero = errno;
        ::close(fd);
        return fallar(comun ? QString::fromLocal8Bit(std::strerror(numero)) : NoEsComun());
    }
    // From here the device owns the descriptor, also when it fails.
    return QFile::open(fd, modo, AutoCloseHandle);
}

QString ArchivoComun::fileName() const
{
    return ruta_;
}

void ArchivoComun::close()
{
    QFile::close();
    // Opened on its descriptor, the device forgot its name: it takes it back for what follows.
    setFileName(ruta_);
}

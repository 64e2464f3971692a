/*
 * Ties the steps of a write aside to one naming scheme: prefijo builds the start of a temporary's
 * name, and borrar recognises leftovers by that shape. A write runs from PrepararTemporal, through
 * the caller's own writing, to DarNombre, or to MarcarCompleto when the complete bytes must be
 * recognisable before they take their name. Nothing is remembered between calls: the state of a
 * write is read from the file names in the folder.
 */
#include "common/base/ArchivoAparte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ArchivoAparte {

namespace {

// For "acta.pdf" this gives ".acta.pdf."; the folder is not part of it.
QString prefijo(const QFileInfo& archivo)
{
    return u'.' + archivo.fileName() + u'.';
}

// The six characters that both QTemporaryFile and mkstemp put in place of XXXXXX.
const QString kSufijo = u"[A-Za-z0-9]{6}"_s;

// completos: the temporaries marked complete go too, not only those cut short.
int borrar(const QDir& carpeta, const QString& patronNombre, const QString& filtro, bool completos = true)
{
    // With completos both ".acta.pdf.Ab12Cd" and ".acta.pdf.Ab12Cd.completo" match; without it
    // only the first does.
    const QString marca =
        completos ? u"(?:"_s + QRegularExpression::escape(kMarcaCompleto.toString()) + u")?"_s : QString();
    // The group around patronNombre keeps an alternation such as "a|b" inside the anchors and
    // before the suffix.
    const QRegularExpression resto(u"^\\.(?:"_s + patronNombre + u")\\."_s + kSufijo + marca + u'$');
    int borrados = 0;
    // The filter only narrows the listing, and the expression decides. Names with a leading dot
    // are listed only with QDir::Hidden.
    const QStringList candidatos =
        carpeta.entryList({filtro}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& nombre : candidatos) {
        if (resto.match(nombre).hasMatch() && QFile::remove(carpeta.filePath(nombre)))
            ++borrados;
    }
    return borrados;
}

} // namespace

int BorrarRestos(const QString& ruta)
{
    const QFileInfo archivo(ruta);
    return borrar(archivo.absoluteDir(), QRegularExpression::escape(archivo.fileName()),
                  prefijo(archivo) + u'*');
}

int BorrarCortados(const QString& ruta)
{
    const QFileInfo archivo(ruta);
    return borrar(archivo.absoluteDir(), QRegularExpression::escape(archivo.fileName()),
                  prefijo(archivo) + u'*', false);
}

int BorrarTemporales(const QString& carpeta, const QString& patronNombre)
{
    return borrar(QDir(carpeta), patronNombre, u".*"_s);
}

std::optional<QString> NombreOcupado(const QString& ruta)
{
    struct stat datos;
    // lstat does not follow links, so a symbolic link counts as something that is not a file, even
    // when it points to one.
    if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0 || S_ISREG(datos.st_mode))
        return std::nullopt; // nothing there, or a folder that cannot be read: the write tells why
    const QString archivo = QDir::toNativeSeparators(ruta);
    if (S_ISDIR(datos.st_mode))
        return u"No se puede guardar el archivo \"%1\" porque hay una carpeta con ese nombre. Quítela o "
               u"cámbiele el nombre y vuelva a intentarlo."_s.arg(archivo);
    return u"No se puede guardar el archivo \"%1\" porque ese nombre lo tiene algo que no es un archivo. "
           u"Quítelo o cámbiele el nombre y vuelva a intentarlo."_s.arg(archivo);
}

QString Conservar(const QString& temporal)
{
    const QFileInfo info(temporal);
    QString visible = info.fileName();
    // ".acta.pdf.Ab12Cd.completo" becomes "acta.pdf.Ab12Cd", which borrar's expression no longer
    // matches for want of the leading dot.
    if (visible.startsWith(u'.'))
        visible.remove(0, 1);
    if (visible.endsWith(kMarcaCompleto))
        visible.chop(kMarcaCompleto.size());
    const QString ruta = info.absoluteDir().filePath(visible);
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0)
        return temporal;
    Sincronizar(info.absolutePath());
    return ruta;
}

QString MarcarCompleto(const QString& temporal)
{
    const QString marcado = temporal + kMarcaCompleto;
    // The flush must come first, since the mark vouches for bytes already on the medium; when it
    // fails, the rename is not tried.
    if (!Sincronizar(temporal) ||
        ::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(marcado).constData()) != 0)
        return QString();
    // As in DarNombre: a folder that cannot be flushed is left to the system.
    Sincronizar(QFileInfo(marcado).absolutePath());
    return marcado;
}

QString PrepararTemporal(const QString& ruta)
{
    // Temporaries marked complete are spared here, because the new write may still fail and they
    // may be the only whole copy.
    BorrarCortados(ruta);
    const QFileInfo archivo(ruta);
    return archivo.absoluteDir().filePath(prefijo(archivo) + u"XXXXXX"_s);
}

bool Sincronizar(const QString& ruta)
{
    // Read-only is enough for fsync, and it is the only mode in which a folder can be opened.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool hecho = ::fsync(fd) == 0;
    // close may overwrite errno, so the value left by fsync is put back for the caller.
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
    // The file already has its name by now, so the result of flushing the folder does not change
    // the answer.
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

/*
 * Maps the letters A and B to folders and copies files into them so that a final name appears only
 * once its content is whole. Consultar resolves a letter anew on each call, from an environment
 * variable, then the sorted removable mounts, then a stored setting. A copy passes through
 * Preparada, a temporary file beside its destination, a flush and a rename; a failed step throws
 * an Error whose Falla picks the message in InformarFalla. The free functions at the end choose
 * the service in force and read the system's mount and block device data.
 */
#include "common/base/Unidades.h"

#include "common/base/Ajustes.h"
#include "common/base/ArchivoAparte.h"
#include "common/base/ArchivoComun.h"
#include "common/base/Dialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStorageInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives a reference to the pointer, so that EstablecerUnidades can assign through it; null means
// the system's drives.
Unidades*& servicio()
{
    static Unidades* actual = nullptr;
    return actual;
}

// Closes a file descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result: on some media the data only reach the device on close.
    int cerrar()
    {
        // The descriptor is forgotten even when close fails, so the destructor cannot close a
        // number that may by then belong to another file. errno is left for the caller.
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

bool escribirTodo(int fd, const char* datos, ssize_t cantidad)
{
    while (cantidad > 0) {
        // write may take only part of the data: if 4096 of 65536 bytes go out, the next turn
        // starts 4096 further on with 61440 left. On failure errno still holds the cause.
        const ssize_t escritos = ::write(fd, datos, static_cast<size_t>(cantidad));
        if (escritos < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        datos += escritos;
        cantidad -= escritos;
    }
    return true;
}

// /proc/mounts writes blanks, tabs, newlines and backslashes of a path as octal escapes.
QString decodificarCampo(const QByteArray& campo)
{
    QByteArray salida;
    for (qsizetype i = 0; i < campo.size(); ++i) {
        // The first digit stops at 3 because \377 is 255, the largest byte. "\040" gives 32, a
        // blank; i moves 3 here and 1 more in the loop, past the four characters.
        if (campo[i] == '\\' && i + 3 < campo.size() && campo[i + 1] >= '0' && campo[i + 1] <= '3') {
            bool ok = false;
            const int valor = campo.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                salida.append(static_cast<char>(valor));
                i += 3;
                continue;
            }
        }
        salida.append(campo[i]);
    }
    return QFile::decodeName(salida);
}

QString variableUnidad(QChar letra)
{
    return letra == u'A' ? u"VORANE_UNIDAD_A"_s : u"VORANE_UNIDAD_B"_s;
}

// The setting that names the folder playing the drive on a machine without removable media.
QString claveAjuste(QChar letra)
{
    return u"Unidades/"_s + letra;
}

} // namespace

Unidades::Error::Error(Falla falla, const QString& archivo, const QString& detalle)
    : std::runtime_error(detalle.toStdString()), falla_(falla), archivo_(archivo), detalle_(detalle)
{
}

Unidades::Estado Unidades::Consultar(QChar letra) const
{
    Estado estado;
    // Any other letter, a lower-case one included, gives a state with no root that does not exist.
    if (letra != u'A' && letra != u'B')
        return estado;

    QString carpeta = qEnvironmentVariable(variableUnidad(letra).toLatin1().constData());
    if (carpeta.isEmpty()) {
        const QStringList montajes = Montajes();
        // With a single removable volume, A takes it and B falls back on its setting. A volume
        // that is mounted comes before the setting.
        const int posicion = letra == u'A' ? 0 : 1;
        if (posicion < montajes.size()) {
            estado.raiz = montajes.at(posicion);
            estado.existe = true;
            estado.extraible = true;
            const QStorageInfo volumen(estado.raiz);
            estado.lista = volumen.isValid() && volumen.isReady();
        } else {
            carpeta = Ajustes::Texto(claveAjuste(letra), QString());
        }
    }
    if (!carpeta.isEmpty()) {
        // A folder that plays the drive counts as a removable medium that is always in it.
        const QFileInfo info(carpeta);
        estado.raiz = info.absoluteFilePath();
        estado.existe = info.isDir();
        estado.extraible = true;
        estado.lista = estado.existe && info.isReadable() && info.isExecutable();
    }
    if (estado.lista)
        estado.libre = QStorageInfo(estado.raiz).bytesAvailable();
    return estado;
}

QStringList Unidades::Montajes() const
{
    QFile tabla(u"/proc/mounts"_s);
    // Without a mount table there are no volumes, and Consultar goes on to the setting.
    if (!tabla.open(QIODevice::ReadOnly))
        return {};
    return UnidadesSistema::MontajesExtraibles(tabla.readAll(), UnidadesSistema::DispositivoExtraible);
}

QString Unidades::CarpetaParaLeer(QChar letra) const
{
    const Estado estado = Consultar(letra);
    // A drive that has a root but cannot be read gives an empty path without a question; only a
    // drive with no root at all leads to the dialog.
    if (!estado.raiz.isEmpty())
        return estado.lista ? estado.raiz : QString();
    const QString unidad = QString(letra) + u':';
    const auto carpeta = dialogos().ElegirCarpeta(
        {u"Elija la carpeta que hace de unidad %1"_s.arg(unidad), QDir::homePath(), QString(), QString()});
    if (!carpeta || carpeta->isEmpty())
        return QString();
    const QString raiz = QFileInfo(*carpeta).absoluteFilePath();
    // Kept under the key that Consultar reads, so the next call finds the folder unless a mounted
    // volume or the variable takes the drive first.
    Ajustes::EstablecerTexto(claveAjuste(letra), raiz);
    return raiz;
}

// Several causes share one Falla, which decides the message the user sees; the exact cause stays
// in the detail of the Error, from DescripcionFalla.
Unidades::Falla Unidades::FallaDeErrno(int numero)
{
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Falla::Llena;
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
        return Falla::NoDisponible;
    case EIO:
    case EROFS:
    case EACCES:
    case EPERM:
    case EBUSY:
    case EMEDIUMTYPE:
        return Falla::NoPreparada;
    default:
        return Falla::Otra;
    }
}

QString Unidades::DescripcionFalla(int numero)
{
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
        return u"El disco está lleno."_s;
    case EFBIG:
        return u"El archivo no cabe en el disco."_s;
    case EROFS:
        return u"El diskette está protegido contra escritura."_s;
    case EACCES:
    case EPERM:
        return u"No se permite escribir en el diskette."_s;
    case EIO:
        return u"Falló la lectura o la escritura del disco."_s;
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
        return u"La unidad no está disponible."_s;
    case ENOMEDIUM:
        return u"No hay un diskette en la unidad."_s;
    case EBUSY:
        return u"La unidad está ocupada."_s;
    case EMEDIUMTYPE:
        return u"El diskette no tiene un formato que se pueda leer."_s;
    // FallaDeErrno gives Otra for these, so only the detail tells of the folder.
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return u"Hay una carpeta con el nombre del archivo."_s;
    default:
        return u"El sistema informó el error número %1."_s.arg(numero);
    }
}

Unidades::Estado Unidades::Preparada(QChar letra, const QString& archivo) const
{
    Estado estado = Consultar(letra);
    const QString unidad = QString(letra) + u':';
    // Tested before lista, since a drive that does not exist is not ready either and would be
    // reported with the wrong Falla.
    if (!estado.existe)
        throw Error(Falla::NoDisponible, archivo, u"La unidad %1 no existe."_s.arg(unidad));
    if (!estado.lista)
        throw Error(Falla::NoPreparada, archivo, u"La unidad %1 no está lista."_s.arg(unidad));
    return estado;
}

int Unidades::CrearTemporal(const QString& raiz, const QString& nombre, QByteArray& ruta)
{
    // ruta goes in as a template, and mkostemp writes the chosen characters over its X's in place,
    // so the caller can then rename or remove the real file.
    ruta = QFile::encodeName(ArchivoAparte::PrepararTemporal(QDir(raiz).filePath(nombre)));
    return ::mkostemp(ruta.data(), O_CLOEXEC);
}

// On success the temporary is left to the caller, who must pass it to DarNombreCopia or remove it.
QString Unidades::CopiarAparte(const QString& archivo, QChar letra, const QString& nombre) const
{
    Estado estado = Preparada(letra, archivo);

    // Only a regular file is read: a pipe would hold the copy for ever, a device may never end.
    ArchivoComun origen(archivo);
    if (!origen.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw Error(Falla::Otra, archivo, u"No se pudo leer el archivo que se copia."_s);
    const QString ruta = QDir(estado.raiz).filePath(nombre);
    // Copies of the file killed half-way left temporaries that take the room this copy needs.
    if (ArchivoAparte::BorrarRestos(ruta) > 0)
        estado = Consultar(letra);
    // A file about to be replaced still takes its room, as the copy stands beside it until the
    // rename: replacing 1 MB with 1 MB needs 1 MB free.
    if (origen.size() > estado.libre)
        throw Error(Falla::Llena, archivo, DescripcionFalla(ENOSPC));

    QByteArray temporal;
    Descriptor copia(CrearTemporal(estado.raiz, nombre, temporal));
    if (copia.get() < 0) {
        // Saved at once, because building the texts of the Error may change errno.
        const int numero = errno;
        throw Error(FallaDeErrno(numero), archivo, DescripcionFalla(numero));
    }
    // Takes errno by value, so the close and the unlink cannot alter the number reported. The test
    // on get() avoids a second close when cerrar itself failed.
    auto fallar = [&](int numero) {
        if (copia.get() >= 0)
            copia.cerrar();
        ::unlink(temporal.constData());
        throw Error(FallaDeErrno(numero), archivo, DescripcionFalla(numero));
    };

    char bufer[64 * 1024];
    for (;;) {
        const ssize_t leidos = ::read(origen.handle(), bufer, sizeof bufer);
        if (leidos < 0) {
            if (errno == EINTR)
                continue;
            const int numero = errno;
            copia.cerrar();
            ::unlink(temporal.constData());
            // Reading the source failed, not the drive: through fallar an EIO would become
            // NoPreparada and ask the user for a diskette.
            throw Error(Falla::Otra, archivo, DescripcionFalla(numero));
        }
        if (leidos == 0)
            break;
        if (!escribirTodo(copia.get(), bufer, leidos))
            fallar(errno);
    }
    // mkostemp creates the file for its owner alone, hence the wider mode. fsync brings out late
    // write errors here, before the copy gets its final name.
    if (::fchmod(copia.get(), 0644) != 0 || ::fsync(copia.get()) != 0)
        fallar(errno);
    if (copia.cerrar() != 0)
        fallar(errno);
    return QFile::decodeName(temporal);
}

// The folder comes from temporal, so the rename stays within one volume. archivo serves only to
// name the source in the Error.
void Unidades::DarNombreCopia(const QString& temporal, const QString& nombre, const QString& archivo)
{
    // The copy and then its name reach the medium before the user takes the diskette out.
    const QString ruta = QFileInfo(temporal).absoluteDir().filePath(nombre);
    if (!ArchivoAparte::DarNombre(temporal, ruta)) {
        const int numero = errno;
        ::unlink(QFile::encodeName(temporal).constData());
        throw Error(FallaDeErrno(numero), archivo, DescripcionFalla(numero));
    }
}

void Unidades::Copiar(const QString& archivo, QChar letra) const
{
    const QString nombre = QFileInfo(archivo).fileName();
    DarNombreCopia(CopiarAparte(archivo, letra, nombre), nombre, archivo);
}

void Unidades::InformarFalla(const Error& error)
{
    const QString titulo = Dialogos::TituloAplicacion();
    switch (error.falla()) {
    case Falla::NoPreparada:
        dialogos().Informar(u"Coloque el diskette en la unidad correspondiente."_s, QString(),
                            Dialogos::Icono::Informacion);
        return;
    case Falla::Llena:
        dialogos().Informar(u"No hay espacio suficiente en el disco"_s, titulo, Dialogos::Icono::Critico);
        return;
    case Falla::NoDisponible:
        dialogos().Informar(u"No ha ingresado el diskette para guardar los datos."_s, titulo,
                            Dialogos::Icono::Ninguno);
        return;
    // Leaves the switch for the message below, the only one that names the file.
    case Falla::Otra:
        break;
    }
    dialogos().Informar(u"No se pudo copiar el archivo \"%1\" en el diskette."_s.arg(
                            QDir::toNativeSeparators(error.archivo())),
                        titulo, Dialogos::Icono::Critico);
}

Unidades& unidades()
{
    if (servicio())
        return *servicio();
    static Unidades sistema;
    return sistema;
}

// The previous pointer is null when the system's drives were in force, and passing it back
// restores them. Only the pointer is kept, so the service must outlive its use.
Unidades* EstablecerUnidades(Unidades* nuevo)
{
    Unidades* anterior = servicio();
    servicio() = nuevo;
    return anterior;
}

namespace UnidadesSistema {

QStringList MontajesExtraibles(const QByteArray& tablaMontajes,
                               const std::function<bool(const QString& dispositivo)>& esExtraible)
{
    // A device mounted at several points (bind mounts) is one drive, found at the first of them.
    QMap<QString, QString> porDispositivo;
    for (const QByteArray& linea : tablaMontajes.split('\n')) {
        // Splitting at blanks comes before decoding, as a blank within a path is still escaped
        // here.
        const QList<QByteArray> campos = linea.simplified().split(' ');
        if (campos.size() < 2 || !campos.at(0).startsWith("/dev/"))
            continue;
        const QString dispositivo = decodificarCampo(campos.at(0));
        const QString montaje = decodificarCampo(campos.at(1));
        auto it = porDispositivo.find(dispositivo);
        if (it == porDispositivo.end()) {
            if (esExtraible(dispositivo))
                porDispositivo.insert(dispositivo, montaje);
        } else if (montaje < it.value()) {
            it.value() = montaje;
        }
    }
    QStringList montajes = porDispositivo.values();
    // The values come in order of device, but A and B go by mount point: sdb1 on /media/y and sdc1
    // on /media/x make /media/x drive A.
    montajes.sort();
    return montajes;
}

bool DispositivoExtraible(const QString& dispositivo)
{
    QString real = QFileInfo(dispositivo).canonicalFilePath();
    if (real.isEmpty())
        real = dispositivo;
    // The entry in /sys/class/block is a link; once resolved, a partition's folder lies inside its
    // disk's, which the step to the parent below relies on. A device without an entry counts as
    // not removable.
    QString bloque = QFileInfo(u"/sys/class/block/"_s + QFileInfo(real).fileName()).canonicalFilePath();
    if (bloque.isEmpty())
        return false;
    // A partition carries no flag of its own: the disk that holds it does.
    if (QFileInfo::exists(bloque + u"/partition"_s))
        bloque = QFileInfo(bloque).absolutePath();
    QFile marca(bloque + u"/removable"_s);
    if (!marca.open(QIODevice::ReadOnly))
        return false;
    return marca.readAll().trimmed() == "1";
}

} // namespace UnidadesSistema

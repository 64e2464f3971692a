#include "presentation/EntregaArchivo.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ArchivosAvisados.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/DestinoArchivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString nativa(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

} // namespace

QString EntregaArchivo::CausaEnCarpeta(int numero)
{
    switch (numero) {
    case EROFS:
        return u"La carpeta está en un disco que no permite escribir."_s;
    case EACCES:
    case EPERM:
        return u"No se permite escribir en la carpeta."_s;
    case ENOENT:
    case ENOTDIR:
        return u"La carpeta ya no existe."_s;
    case EBUSY:
        return u"El archivo está en uso."_s;
    default:
        return Unidades::DescripcionFalla(numero);
    }
}

QString EntregaArchivo::ComoDarNombre(int numero, const QString& nombre)
{
    // A name that something holds is freed first; one the folder refused is taken once it allows it.
    if (numero == EISDIR || numero == ENOTEMPTY || numero == EEXIST)
        return u"quite lo que ocupa el nombre \"%1\" y cámbiele el nombre al archivo por ese."_s.arg(nombre);
    return u"cámbiele el nombre al archivo por \"%1\"."_s.arg(nombre);
}

EntregaArchivo::EntregaArchivo(const QString& nombre, const QString& carpeta, QChar unidad,
                               bool copiaDesdeInicio)
    : nombre_(nombre), carpeta_(carpeta),
      trabajo_(carpeta.isEmpty() ? Rutas::CarpetaPresentaciones() : carpeta), unidad_(unidad),
      copiaDesdeInicio_(copiaDesdeInicio)
{
}

EntregaArchivo::~EntregaArchivo()
{
    descartar();
}

void EntregaArchivo::descartar() noexcept
{
    if (!copiaTemporal_.isEmpty())
        QFile::remove(copiaTemporal_);
    if (!temporal_.isEmpty())
        QFile::remove(temporal_);
    copiaTemporal_.clear();
    temporal_.clear();
}

bool EntregaArchivo::Preparar(const std::function<bool(const QString& ruta)>& escribir)
{
    descartar();
    if (!QDir().mkpath(trabajo_))
        throw ErrorContenedor(u"No se pudo crear la carpeta \"%1\"."_s.arg(nativa(trabajo_)));
    const QString ruta = QDir(trabajo_).filePath(nombre_);
    // Every name is checked before anything is written: the names are taken only after the commit.
    if (!carpeta_.isEmpty())
        DestinoArchivo::ComprobarNombre(ruta);
    if (!unidad_.isNull())
        DestinoArchivo::ComprobarNombre(
            QDir(DestinoArchivo::ProbarUnidad(unidad_, nombre_)).filePath(nombre_));

    // The file's own temporary, made here so that no other write takes its name; the writer replaces it.
    // An earlier file's copy kept marked complete stays until this file takes the name (Nombrar).
    QByteArray temporal;
    const int fd = Unidades::CrearTemporal(trabajo_, nombre_, temporal);
    if (fd < 0)
        throw ErrorContenedor(ArchivoAparte::NoSePuedeCrear(ruta));
    temporal_ = QFile::decodeName(temporal);
    ::fchmod(fd, 0644);
    ::close(fd);

    try {
        bool escrito = false;
        try {
            escrito = escribir(temporal_);
        } catch (const ErrorContenedor& e) {
            // The user knows the file by its name, never by the temporary's, which is gone by then.
            QString mensaje = e.Mensaje();
            mensaje.replace(nativa(temporal_), nativa(carpeta_.isEmpty() ? nombre_ : ruta));
            throw ErrorContenedor(mensaje, e.Registro());
        }
        if (!escrito) {
            descartar();
            return false;
        }
        // Whole on the medium, and marked so, before the commit: a stop after it finds the file complete
        // and the start-up gives it its name (RestosEntrega).
        const QString completo = ArchivoAparte::MarcarCompleto(temporal_);
        if (completo.isEmpty())
            throw ErrorContenedor(ArchivoAparte::NoSePudoGuardar(carpeta_.isEmpty() ? nombre_ : ruta));
        temporal_ = completo;
        codigo_ = ArchivosAvisados::CodigoDelArchivo(temporal_);
        if (!unidad_.isNull()) {
            copiaTemporal_ = unidades().CopiarAparte(temporal_, unidad_, nombre_);
            const QString copia = ArchivoAparte::MarcarCompleto(copiaTemporal_);
            if (copia.isEmpty()) {
                const int numero = errno;
                throw Unidades::Error(Unidades::FallaDeErrno(numero), temporal_,
                                      Unidades::DescripcionFalla(numero));
            }
            copiaTemporal_ = copia;
        }
    } catch (...) {
        descartar();
        throw;
    }
    return true;
}

EntregaArchivo::Nombrado EntregaArchivo::Nombrar()
{
    Nombrado nombrado;
    const QString ruta = QDir(trabajo_).filePath(nombre_);
    int fallaCarpeta = 0;
    bool tomado = false; // the file took its name where it is kept
    if (!carpeta_.isEmpty() && !temporal_.isEmpty()) {
        tomado = ArchivoAparte::DarNombre(temporal_, ruta);
        if (tomado)
            temporal_.clear();
        else
            fallaCarpeta = errno;
    }
    bool enUnidad = false;
    int fallaUnidad = 0;
    if (!copiaTemporal_.isEmpty()) {
        // The drive's copy under a temporary name would be a second file on the diskette handed in.
        enUnidad =
            ArchivoAparte::DarNombre(copiaTemporal_, QFileInfo(copiaTemporal_).dir().filePath(nombre_));
        if (!enUnidad) {
            fallaUnidad = errno;
            QFile::remove(copiaTemporal_);
        }
        copiaTemporal_.clear();
    }
    if (carpeta_.isEmpty() && !temporal_.isEmpty()) {
        if (enUnidad) {
            QFile::remove(temporal_); // the diskette alone keeps the file
            temporal_.clear();
            tomado = true;
        } else if (ArchivoAparte::DarNombre(temporal_, ruta)) {
            temporal_.clear();
            tomado = true;
        }
    }
    if (tomado) {
        // The copies of earlier files of the name kept in the folder, and what the user was told of them,
        // stood until now.
        ArchivoAparte::BorrarRestos(ruta);
        ArchivosAvisados::Olvidar(nombre_);
    }

    QString enDisco = ruta;
    if (!temporal_.isEmpty()) {
        enDisco = ArchivoAparte::Conservar(temporal_);
        temporal_.clear();
    }
    nombrado.enCarpeta = enDisco == ruta && !(carpeta_.isEmpty() && enUnidad);
    if (fallaCarpeta != 0 || fallaUnidad != 0)
        nombrado.aviso = aviso(enDisco, fallaCarpeta, fallaUnidad, enUnidad);
    return nombrado;
}

void EntregaArchivo::Avisado() const
{
    ArchivosAvisados::Anotar(nombre_, codigo_);
}

QString EntregaArchivo::aviso(const QString& enDisco, int fallaCarpeta, int fallaUnidad, bool enUnidad) const
{
    const QString ruta = QDir(trabajo_).filePath(nombre_);
    QString texto = u"La presentación quedó guardada, pero "_s;
    if (fallaCarpeta != 0)
        texto += u"el archivo no pudo tomar el nombre \"%1\". %2"_s.arg(nativa(ruta),
                                                                        CausaEnCarpeta(fallaCarpeta));
    else
        texto += u"no se pudo copiar el archivo en el diskette. "_s + Unidades::DescripcionFalla(fallaUnidad);
    if (fallaCarpeta != 0 && fallaUnidad != 0)
        texto += u" Tampoco se pudo copiar en el diskette. "_s + Unidades::DescripcionFalla(fallaUnidad);
    texto += u" El archivo completo quedó en \"%1\". Para terminar, "_s.arg(nativa(enDisco));

    const bool conNombre = enDisco == ruta;
    QString copiar;
    if (!unidad_.isNull() && !enUnidad) {
        if (copiaDesdeInicio_ && !carpeta_.isEmpty())
            copiar =
                u"cópielo en el diskette con \"Copiar último archivo Inscripción/Actualización\" del menú "
                u"Herramientas de la ventana principal."_s;
        else if (conNombre)
            copiar = u"cópielo en el diskette."_s;
        else
            copiar = u"cópielo en el diskette con el nombre \"%1\"."_s.arg(nombre_);
    }
    if (conNombre || carpeta_.isEmpty())
        return texto + copiar;
    texto += ComoDarNombre(fallaCarpeta, nombre_);
    if (!copiar.isEmpty())
        texto += u" Después, "_s + copiar;
    return texto;
}

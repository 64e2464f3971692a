#include "presentation/EntregaArchivo.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Unidades.h"
#include "presentation/ContenedorPresentacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

EntregaArchivo::EntregaArchivo(const QString& nombre, const QString& carpeta, QChar unidad)
    : nombre_(nombre), carpeta_(carpeta), unidad_(unidad)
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
    QString carpeta = carpeta_;
    if (carpeta.isEmpty()) {
        aparte_ = std::make_unique<QTemporaryDir>();
        if (!aparte_->isValid())
            throw ErrorContenedor(u"No se pudo crear una carpeta temporal para preparar el archivo."_s);
        carpeta = aparte_->path();
    }
    // The file's own temporary, made here so that no other write takes its name; the writer replaces it.
    const QString ruta = QDir(carpeta).filePath(nombre_);
    QByteArray temporal;
    const int fd = Unidades::CrearTemporal(carpeta, nombre_, temporal);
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
            mensaje.replace(QDir::toNativeSeparators(temporal_),
                            QDir::toNativeSeparators(carpeta_.isEmpty() ? nombre_ : ruta));
            throw ErrorContenedor(mensaje, e.Registro());
        }
        if (!escrito) {
            descartar();
            return false;
        }
        if (!unidad_.isNull())
            copiaTemporal_ = unidades().CopiarAparte(temporal_, unidad_, nombre_);
    } catch (...) {
        descartar();
        throw;
    }
    return true;
}

void EntregaArchivo::Nombrar()
{
    if (!carpeta_.isEmpty()) {
        const QString ruta = QDir(carpeta_).filePath(nombre_);
        if (!ArchivoAparte::DarNombre(temporal_, ruta))
            throw ErrorContenedor(ArchivoAparte::NoSePudoGuardar(ruta));
        temporal_.clear();
    }
    if (!copiaTemporal_.isEmpty()) {
        const QString copia = copiaTemporal_;
        copiaTemporal_.clear(); // removed by DarNombreCopia when it fails
        Unidades::DarNombreCopia(copia, nombre_,
                                 carpeta_.isEmpty() ? nombre_ : QDir(carpeta_).filePath(nombre_));
    }
}

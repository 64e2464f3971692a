#include "presentation/DestinoArchivo.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/ReglasCamino.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace DestinoArchivo {
namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

bool conMedio(const Unidades::Estado& estado)
{
    return estado.existe && estado.extraible;
}

} // namespace

std::optional<Destino> Elegir(const QString& nombreArchivo, const Opciones& opciones)
{
    dialogos().Informar(u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                        u"En caso de tener más de una disketera, el sistema explorará la unidad A: "
                        u"y luego la unidad B:. En la primera unidad disponible se hará la copia."_s,
                        QString(), Dialogos::Icono::Informacion);
    Unidades::Estado b;
    for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
        Unidades::Estado estado = unidades().Consultar(letra);
        if (letra == u'B')
            b = estado;
        if (!conMedio(estado) || !estado.lista)
            continue;
        // Copies of this file killed half-way left temporaries that may have filled the medium.
        if (ArchivoAparte::BorrarRestos(QDir(estado.raiz).filePath(nombreArchivo)) > 0)
            estado = unidades().Consultar(letra);
        if (estado.libre <= 0) {
            avisar(u"No hay espacio disponible en la unidad %1:"_s.arg(letra));
            return std::nullopt;
        }
        return Destino{letra, estado.raiz};
    }

    const QString falta = conMedio(b) ? u"Aún no ha ingresado el diskette en la unidad A: o B:. "_s
                                      : u"Aún no ha ingresado el diskette en la unidad A:. "_s;
    if (dialogos().Mostrar({falta + opciones.saltoPregunta + u"¿Guarda el archivo en el disco rígido?"_s,
                            u"Información..."_s, Dialogos::Icono::Ninguno,
                            Dialogos::Botones::AceptarCancelar}) != Dialogos::Respuesta::Aceptar)
        return std::nullopt;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    avisar(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
        nombreArchivo, QDir::toNativeSeparators(carpeta)));
    if (opciones.crearCarpeta && !QDir().mkpath(carpeta))
        throw ErrorContenedor(
            u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(carpeta)));
    return Destino{QChar(), carpeta};
}

void ComprobarNombre(const QString& ruta)
{
    if (const auto ocupado = ArchivoAparte::NombreOcupado(ruta))
        throw NombreOcupado(*ocupado);
}

bool EscribirEnUnidad(QChar unidad, const QString& nombreArchivo,
                      const std::function<bool(const QString& ruta)>& escribir, const QString& sinTemporal)
{
    // A diskette that takes no file, or a name that a folder holds, is told as on the roads that store a
    // presentation.
    ComprobarNombre(QDir(ProbarUnidad(unidad, nombreArchivo)).filePath(nombreArchivo));
    QTemporaryDir aparte;
    if (!aparte.isValid())
        throw ErrorContenedor(sinTemporal);
    const QString ruta = aparte.filePath(nombreArchivo);
    if (!escribir(ruta))
        return false;
    unidades().Copiar(ruta, unidad);
    return true;
}

void AvisarDisketteDanado(const QString& detalle, Dialogos::Icono icono)
{
    QString texto = u"El diskette que ha ingresado está dañado. Intente con uno nuevo."_s;
    if (!detalle.isEmpty())
        texto += u"\n"_s + detalle;
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), icono);
}

void InformarFallaCopia(const Unidades::Error& error, Dialogos::Icono iconoDanado)
{
    if (error.falla() == Unidades::Falla::Otra)
        AvisarDisketteDanado(error.detalle(), iconoDanado);
    else
        Unidades::InformarFalla(error);
}

std::optional<QChar> ElegirDestinoArchivo(const QString& nombreArchivo)
{
    const auto destino = Elegir(nombreArchivo, {});
    if (!destino)
        return std::nullopt;
    return destino->EsDiscoRigido() ? kDiscoRigido : destino->unidad;
}

QStringList BorrarArchivosAnteriores(const QString& carpeta, const QString& cuit, const QStringList& tipos,
                                     const QString& conservar)
{
    QStringList fallidos;
    QDir dir(carpeta);
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (nombre == conservar || !ReglasCamino::EsArchivoDeTipo(nombre, cuit, tipos))
            continue;
        if (!dir.remove(nombre))
            fallidos.append(nombre);
    }
    return fallidos;
}

namespace {

// A failure of the probe: a medium that is write-protected or refuses the file counts as damaged, as
// any other file error on it; full and missing media keep their names.
Unidades::Falla fallaSonda(int numero)
{
    switch (numero) {
    case EROFS:
    case EACCES:
    case EPERM:
        return Unidades::Falla::Otra;
    default:
        return Unidades::FallaDeErrno(numero);
    }
}

} // namespace

QString ProbarUnidad(QChar destino, const QString& nombreArchivo)
{
    if (destino == kDiscoRigido)
        return QString();
    const Unidades::Estado estado = unidades().Preparada(destino, nombreArchivo);
    // A file of another name, gone at once: the medium's earlier file of this name stays until the copy
    // replaces it whole, and a road that stops half-way leaves nothing of its own on the drive.
    const QString ruta = QDir(estado.raiz).filePath(nombreArchivo);
    QByteArray prueba;
    const int fd = Unidades::CrearTemporal(estado.raiz, nombreArchivo, prueba);
    if (fd < 0) {
        const int numero = errno;
        throw Unidades::Error(fallaSonda(numero), ruta, Unidades::DescripcionFalla(numero));
    }
    ::close(fd);
    ::unlink(prueba.constData());
    return estado.raiz;
}

} // namespace DestinoArchivo

#include "shell/inicio/ArranqueBaseDatos.h"

#include "common/base/ArchivoComun.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Rutas.h"
#include "shell/copias/ActualizacionBaseDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QtEndian>
#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A database this program created carries its mark and the schema's version in the file's 100-byte
// header (big-endian, at bytes 68 and 60): read there, they need no connection. A log beside it may hold
// a later header, which only SQLite reads.
bool cabeceraPropia(const QString& ruta)
{
    if (QFileInfo(ruta + u"-wal"_s).size() > 0)
        return false;
    ArchivoComun archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    const QByteArray cabecera = archivo.read(100);
    return cabecera.size() == 100 && cabecera.startsWith(QByteArrayView("SQLite format 3", 16)) &&
           qFromBigEndian<qint32>(cabecera.constData() + 68) == BaseDatos::kIdAplicacion &&
           qFromBigEndian<qint32>(cabecera.constData() + 60) == BaseDatos::kVersionEsquema;
}

// Throws unless the database is one that the program goes on with: its header carries the program's mark and
// version, or it has every table under a mark and version that the program uses (its own, an earlier one
// that it brings to its own, or none at all, as the first builds left them). Nothing is written.
void comprobarIdentidad(const QString& ruta)
{
    if (cabeceraPropia(ruta))
        return;
    const BaseDatos::Identidad identidad = BaseDatos::Identificar(ruta);
    // The full check gives the user the reason.
    if (!identidad.faltan.isEmpty())
        BaseDatos::Verificar(ruta);
    if (const QString diferencias = BaseDatos::DiferenciasIdentidad(identidad); !diferencias.isEmpty())
        throw BaseDatos::NoUsable(ruta, diferencias);
}

QString rutaEstado()
{
    return QDir(Rutas::RaizDatos()).filePath(u"estado-base-datos.txt"_s);
}

// The file's size and modification time as one line.
QString huella(const QString& ruta)
{
    const QFileInfo info(ruta);
    return u"%1 %2"_s.arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

int errnoDeAcceso(const QString& ruta, int modo)
{
    return ::access(QFile::encodeName(ruta).constData(), modo) == 0 ? 0 : errno;
}

void verificarPaginas(const QString& ruta)
{
    QString problemas;
    try {
        Conexion lectura(ruta, Conexion::Modo::SoloLectura);
        QSqlQuery q = lectura.Consulta(u"PRAGMA quick_check"_s);
        QStringList filas;
        while (q.next())
            filas << q.value(0).toString();
        if (q.lastError().isValid()) {
            const ErrorBaseDatos error = Conexion::Traducir(q.lastError());
            if (error.Ocupada() || error.DelDisco())
                throw error;
            filas << q.lastError().text();
        }
        if (filas != QStringList{u"ok"_s})
            problemas = filas.join(u"; "_s);
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        problemas = e.Detalle();
    }
    if (!problemas.isEmpty())
        throw BaseDatos::Danada(ruta, problemas);
}

} // namespace

QString MotivoAcceso(const QString& ruta, int errLectura, int errEscritura, int errCarpeta)
{
    const QString archivo = QDir::toNativeSeparators(ruta);
    const QString carpeta = QDir::toNativeSeparators(QFileInfo(ruta).absolutePath());
    const auto sinPermiso = [&] {
        return u"No tiene permiso para usar la base de datos \"%1\". No se ha modificado: pida a quien "
               u"administra el equipo que le dé permiso de lectura y escritura sobre ese archivo y su carpeta."_s
                   .arg(archivo);
    };
    const auto soloLectura = [&] {
        return u"La base de datos \"%1\" está en una carpeta o un medio de solo lectura (\"%2\"), y el "
               u"sistema necesita escribir allí. No se ha modificado: habilite la escritura en esa carpeta."_s
                   .arg(archivo, carpeta);
    };
    if (errLectura == EACCES || errLectura == EPERM)
        return sinPermiso();
    if (errEscritura == EROFS || errCarpeta == EROFS)
        return soloLectura();
    if (errEscritura == EACCES || errEscritura == EPERM)
        return sinPermiso();
    if (errCarpeta == EACCES || errCarpeta == EPERM)
        return soloLectura();
    return {};
}

bool Restaurable(const QString& ruta, const ErrorBaseDatos& error)
{
    if (error.tipo() == ErrorBaseDatos::Tipo::Danada)
        return true;
    if (error.tipo() != ErrorBaseDatos::Tipo::Invalida)
        return false;
    try {
        return BaseDatos::Identificar(ruta).faltan.isEmpty();
    } catch (const ErrorBaseDatos&) {
        return false;
    }
}

ErrorBaseDatos MotivoDisco(const QString& ruta, const ErrorBaseDatos& error)
{
    const QString archivo = QDir::toNativeSeparators(ruta);
    if (error.tipo() == ErrorBaseDatos::Tipo::DiscoLleno)
        return ErrorBaseDatos(error.tipo(),
                              u"El disco donde está la base de datos \"%1\" está lleno. No se ha modificado: "
                              u"libere espacio en ese disco y vuelva a abrir el programa."_s.arg(archivo),
                              error.Detalle());
    return ErrorBaseDatos(error.tipo(),
                          u"No se pudo leer o escribir la base de datos \"%1\" en el disco. No se ha "
                          u"modificado: revise el disco y vuelva a abrir el programa."_s.arg(archivo),
                          error.Detalle());
}

void AsegurarBaseDatos()
{
    const QString ruta = Rutas::RutaBaseDatos();
    const QFileInfo info(ruta);
    if (!info.exists() && !info.isSymLink()) {
        BaseDatos::Crear(ruta);
        RecordarBaseDatosSana();
        return;
    }
    // A file that cannot be used where it stands is not damaged: restoring over it would be wrong.
    const QString motivo = MotivoAcceso(ruta, errnoDeAcceso(ruta, R_OK), errnoDeAcceso(ruta, W_OK),
                                        errnoDeAcceso(info.absolutePath(), W_OK));
    if (!motivo.isEmpty())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre, motivo);
    comprobarIdentidad(ruta);

    QFile estado(rutaEstado());
    const bool igual =
        estado.open(QIODevice::ReadOnly) && QString::fromUtf8(estado.readAll()) == huella(ruta);
    if (!igual) {
        verificarPaginas(ruta);
        RecordarBaseDatosSana();
    }
    // A sound database of an earlier version is brought to the program's; one whose header carries the
    // program's mark and version needs no connection to say it is not.
    if (!cabeceraPropia(ruta) && ActualizarBaseDatos(ruta))
        RecordarBaseDatosSana();
}

void RecordarBaseDatosSana()
{
    const QString ruta = Rutas::RutaBaseDatos();
    if (!QFileInfo::exists(ruta))
        return;
    QSaveFile estado(rutaEstado());
    // Not being able to record it only means the next start checks the pages again.
    if (estado.open(QIODevice::WriteOnly)) {
        estado.write(huella(ruta).toUtf8());
        estado.commit();
    }
}

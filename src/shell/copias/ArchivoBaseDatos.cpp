#include "shell/copias/ArchivoBaseDatos.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ArchivoBaseDatos {
namespace {

ErrorBaseDatos errorArchivo(const QString& mensaje, const QString& detalle)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General, mensaje, detalle);
}

QString textoErrno()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An empty file with a unique name in the folder of destino: VACUUM INTO accepts an empty target.
QString temporalJunto(const QString& destino)
{
    const QFileInfo info(destino);
    QTemporaryFile temporal(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                            QStringLiteral(".XXXXXX"));
    if (!temporal.open())
        throw errorArchivo(
            QStringLiteral("No se pudo escribir en la carpeta \"%1\".").arg(info.absolutePath()),
            temporal.errorString());
    temporal.setAutoRemove(false);
    return temporal.fileName();
}

void sincronizar(const QString& ruta, int banderas)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), banderas | O_CLOEXEC);
    if (fd < 0)
        throw errorArchivo(QStringLiteral("No se pudo guardar el archivo \"%1\".").arg(ruta), textoErrno());
    const int resultado = ::fsync(fd);
    const QString detalle = resultado != 0 ? textoErrno() : QString();
    ::close(fd);
    if (resultado != 0)
        throw errorArchivo(QStringLiteral("No se pudo guardar el archivo \"%1\".").arg(ruta), detalle);
}

// Writes the snapshot of origen into the empty file temporal and flushes it to disk.
void volcar(const QString& origen, const QString& temporal)
{
    {
        Conexion conexion(origen, Conexion::Modo::SoloLectura);
        QSqlQuery consulta(conexion.db());
        if (!consulta.prepare(QStringLiteral("VACUUM INTO ?")))
            throw Conexion::Traducir(consulta.lastError());
        consulta.addBindValue(temporal);
        if (!consulta.exec())
            throw Conexion::Traducir(consulta.lastError());
    }
    sincronizar(temporal, O_RDONLY);
}

void renombrar(const QString& de, const QString& a)
{
    if (::rename(QFile::encodeName(de).constData(), QFile::encodeName(a).constData()) != 0)
        throw errorArchivo(QStringLiteral("No se pudo reemplazar el archivo \"%1\".").arg(a), textoErrno());
    // The rename must reach the disk too, or a crash could bring the old file back.
    try {
        sincronizar(QFileInfo(a).absolutePath(), O_RDONLY | O_DIRECTORY);
    } catch (const ErrorBaseDatos&) {
        // The new file is in place; a folder that cannot be flushed is left to the system.
    }
}

bool mismoArchivo(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Leaves destino with no journal of its own beside it. Whatever its WAL holds is first written into
// the file by a checkpoint; a WAL that stays means another connection is still open on it.
void retirarDiarios(const QString& destino)
{
    const QString wal = destino + QStringLiteral("-wal");
    const QString journal = destino + QStringLiteral("-journal");
    if (QFileInfo::exists(destino) && (QFileInfo::exists(wal) || QFileInfo::exists(journal))) {
        Conexion conexion(destino);
        conexion.Valor(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    if (QFileInfo(wal).size() > 0)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::Ocupada,
                             QStringLiteral("La base de datos está siendo usada por otra ventana. Cierre "
                                            "esa ventana e intente nuevamente."));
    for (const QString& sufijo :
         {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        const QString ruta = destino + sufijo;
        if (QFileInfo::exists(ruta) && !QFile::remove(ruta))
            throw errorArchivo(QStringLiteral("No se pudo eliminar el archivo \"%1\".").arg(ruta),
                               QFile(ruta).errorString());
    }
}

} // namespace

void CopiarInstantanea(const QString& origen, const QString& destino)
{
    if (mismoArchivo(origen, destino))
        throw errorArchivo(QStringLiteral("La copia no puede reemplazar la base de datos en uso."), destino);
    const QString temporal = temporalJunto(destino);
    try {
        volcar(origen, temporal);
        renombrar(temporal, destino);
    } catch (...) {
        QFile::remove(temporal);
        throw;
    }
}

void Reemplazar(const QString& origen, const QString& destino)
{
    const QString temporal = temporalJunto(destino);
    try {
        volcar(origen, temporal);
        BaseDatos::Verificar(temporal);
        retirarDiarios(destino);
        renombrar(temporal, destino);
    } catch (...) {
        QFile::remove(temporal);
        throw;
    }
}

} // namespace ArchivoBaseDatos

#include "common/base/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Rutas {
namespace {

QString home()
{
    return qEnvironmentVariable("VORANE_HOME");
}

} // namespace

QString RaizDatos()
{
    if (!home().isEmpty())
        return home();
    return QDir::homePath() + QStringLiteral("/.local/share/vorane");
}

QString CarpetaBaseDatos()
{
    return RaizDatos() + QStringLiteral("/Base de Datos");
}

QString RutaBaseDatos()
{
    return CarpetaBaseDatos() + QStringLiteral("/Registro.db");
}

QString CarpetaBackups()
{
    return CarpetaBaseDatos() + QStringLiteral("/Backups");
}

QString RutaTitulos()
{
    return CarpetaBaseDatos() + QStringLiteral("/TitulosRepTec.txt");
}

QString RaizDocumentos()
{
    if (!home().isEmpty())
        return home() + QStringLiteral("/Meridal");
    return QDir::homePath() + QStringLiteral("/Meridal");
}

QString CarpetaPresentaciones()
{
    return RaizDocumentos() + QStringLiteral("/Presentaciones");
}

QString CarpetaNotas()
{
    return RaizDocumentos() + QStringLiteral("/Notas A QERN");
}

QString RutaRecursos()
{
    const QString junto = QCoreApplication::applicationDirPath();
    // Build tree: executables live below build/, the resources at the source root, copied by CMake
    // into the build folder as resources/.
    for (QDir dir(junto); !dir.isRoot(); dir.cdUp()) {
        if (dir.exists(QStringLiteral("resources/Plantillas")) || dir.exists(QStringLiteral("resources")))
            return dir.filePath(QStringLiteral("resources"));
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            break;
    }
    return QDir(junto).absoluteFilePath(QStringLiteral("../share/vorane"));
}

QString RutaPlantillas()
{
    return RutaRecursos() + QStringLiteral("/Plantillas");
}

} // namespace Rutas

/*
 * Builds the program's paths from two roots, one for data and one for documents, and finds the
 * resources by searching from the executable. The functions only compose names; none creates a
 * folder.
 */
#include "common/base/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Rutas {
namespace {

QString home()
{
    // Read at each call, so a changed variable takes effect on the next path asked for; set but
    // empty counts as not set.
    return qEnvironmentVariable("VORANE_HOME");
}

} // namespace

QString RaizDatos()
{
    if (!home().isEmpty())
        return home();
    return QDir::homePath() + u"/.local/share/vorane"_s;
}

QString CarpetaBaseDatos()
{
    return RaizDatos() + u"/Base de Datos"_s;
}

QString RutaBaseDatos()
{
    return CarpetaBaseDatos() + u"/Registro.db"_s;
}

QString CarpetaBackups()
{
    return CarpetaBaseDatos() + u"/Backups"_s;
}

QString RutaTitulos()
{
    return CarpetaBaseDatos() + u"/TitulosRepTec.txt"_s;
}

QString RaizDocumentos()
{
    if (!home().isEmpty())
        return home() + u"/Meridal"_s;
    return QDir::homePath() + u"/Meridal"_s;
}

QString CarpetaPresentaciones()
{
    return RaizDocumentos() + u"/Presentaciones"_s;
}

QString PdfPresentacion(const QString& nombreArchivo)
{
    // Folders in the name are dropped, and only the last extension is replaced: "x/a.b.txt" gives
    // "a.b.pdf".
    return QDir(CarpetaPresentaciones()).filePath(QFileInfo(nombreArchivo).completeBaseName() + u".pdf"_s);
}

QString CarpetaNotas()
{
    return RaizDocumentos() + u"/Notas A QERN"_s;
}

QString RutaRecursos()
{
    const QString junto = QCoreApplication::applicationDirPath();
    // Build tree: executables live below build/, the resources at the source root, copied by CMake
    // into the build folder as resources/.
    for (QDir dir(junto); !dir.isRoot(); dir.cdUp()) {
        if (dir.exists(u"resources/Plantillas"_s) || dir.exists(u"resources"_s))
            return dir.filePath(u"resources"_s);
        // The top of the build tree ends the climb, so that a "resources" folder further up is not
        // taken. Tested after the resources, which may lie in this same folder.
        if (dir.exists(u"CMakeCache.txt"_s))
            break;
    }
    return QDir(junto).absoluteFilePath(u"../share/vorane"_s);
}

QString RutaPlantillas()
{
    return RutaRecursos() + u"/Plantillas"_s;
}

} // namespace Rutas

#include "shell/copias/ActualizacionBaseDatos.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/VersionesEsquema.h"
#include "shell/copias/ArchivoBaseDatos.h"

#include <QDir>
#include <QRegularExpression>
#include <QtDebug>

using namespace Qt::StringLiterals;

namespace {

// A busy database and a full or failing disk are told by the start-up in its own words.
bool propioDeArranque(const ErrorBaseDatos& e)
{
    return e.Ocupada() || e.DelDisco();
}

int versionDe(const QString& ruta)
{
    Conexion lectura(ruta, Conexion::Modo::SoloLectura);
    return VersionesEsquema::Version(lectura);
}

// Every step on the connection's transaction, committed whole; on failure nothing of them stays.
void aplicarPasos(Conexion& conexion)
{
    try {
        VersionesEsquema::Actualizar(conexion);
        conexion.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        if (!e.Detalle().isEmpty())
            qWarning().noquote() << e.Detalle();
        // The transaction is undone here, or was by the failed commit.
        conexion.DeshacerLoQueQuede();
        throw;
    }
}

// The copies kept before an update of a database of version, in the backups folder: of this database or of
// another one that was in its place.
QStringList copiasDeVersion(const QString& carpeta, int version)
{
    const QRegularExpression nombre(uR"(^Registro_\d{4}_\d{2}_\d{2}_\d{6}_version%1\.db$)"_s.arg(version));
    QStringList copias;
    const QStringList archivos = QDir(carpeta).entryList(QDir::Files, QDir::Name);
    for (const QString& archivo : archivos) {
        if (nombre.match(archivo).hasMatch())
            copias << QDir(carpeta).filePath(archivo);
    }
    return copias;
}

} // namespace

QString NombreCopiaAnterior(const QDateTime& momento, int version)
{
    return u"Registro_%1_version%2.db"_s.arg(momento.toString(u"yyyy_MM_dd_HHmmss"_s)).arg(version);
}

bool ActualizarBaseDatos(const QString& ruta)
{
    const int version = versionDe(ruta);
    if (!VersionesEsquema::PorActualizar(version))
        return false;
    const QString archivo = QDir::toNativeSeparators(ruta);

    // The writer's lock is taken before the copy, so that the copy is the very database the steps change.
    Conexion conexion(ruta);
    conexion.IniciarEscritura();
    const QString carpeta = Rutas::CarpetaBackups();
    QString copia;
    try {
        if (!QDir().mkpath(carpeta))
            throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, u"No se pudo crear la carpeta \"%1\"."_s.arg(
                                                                    QDir::toNativeSeparators(carpeta)));
        // One copy for each version of this database: a start killed before its commit, or one whose update
        // failed, left the very same database there, and that copy stays in place of a new one. A copy of
        // another database is never taken for this one's.
        copia = ArchivoBaseDatos::CopiarInstantaneaSalvoIgual(
            ruta, QDir(carpeta).filePath(NombreCopiaAnterior(Reloj::Ahora(), version)),
            copiasDeVersion(carpeta, version));
    } catch (const ErrorBaseDatos& e) {
        if (propioDeArranque(e))
            throw;
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                             u"La base de datos \"%1\" es de una versión anterior del programa y debe "
                             u"actualizarse, pero antes no se pudo guardar una copia de ella. No se ha "
                             u"modificado.\nCausa: %2"_s.arg(archivo, e.Mensaje()),
                             e.Detalle());
    }

    try {
        aplicarPasos(conexion);
    } catch (const ErrorBaseDatos& e) {
        // The database is as it was, and so is its copy.
        if (propioDeArranque(e))
            throw;
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::NoAbre,
                             u"La base de datos \"%1\" es de una versión anterior del programa y no se pudo "
                             u"actualizar a la versión %2. No se ha modificado; una copia de ella quedó en "
                             u"\"%3\".\nCausa: %4"_s.arg(archivo, QString::number(BaseDatos::kVersionEsquema),
                                                         QDir::toNativeSeparators(copia), e.Mensaje()),
                             e.Detalle());
    }
    return true;
}

void ActualizarCopia(const QString& ruta, const QString& elegida)
{
    if (!VersionesEsquema::PorActualizar(versionDe(ruta)))
        return;
    Conexion conexion(ruta);
    try {
        aplicarPasos(conexion);
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada() || e.DelDisco())
            throw;
        throw ErrorBaseDatos(
            ErrorBaseDatos::Tipo::NoAbre,
            u"La copia de seguridad \"%1\" es de una versión anterior del programa y no se "
            u"pudo actualizar a la versión %2. La base de datos no se ha modificado.\nCausa: "
            u"%3"_s.arg(QDir::toNativeSeparators(elegida), QString::number(BaseDatos::kVersionEsquema),
                        e.Mensaje()),
            e.Detalle());
    }
}

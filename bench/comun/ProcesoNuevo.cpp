/*
 * Gives each measurement a cold start: a snapshot of the database is taken once, then every run
 * copies it into its own temporary data folder and starts this executable there, waiting for it to
 * end.
 */
#include "ProcesoNuevo.h"

#include "common/base/Conexion.h"
#include "common/base/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ProcesoNuevo {

void CopiarBase(Conexion& conexion, const QString& archivo)
{
    // VACUUM INTO refuses a target that already has content, so an earlier copy must go first.
    QFile::remove(archivo);
    // This also commits whatever the caller had pending.
    conexion.Confirmar();
    conexion.Consulta(u"VACUUM INTO ?"_s, {archivo}); // outside any transaction
}

QStringList Correr(const QString& base, const QStringList& argumentos)
{
    QTemporaryDir home;
    // The database's place under a data folder, as the program finds it.
    const QString relativa = Rutas::RutaBaseDatos().mid(Rutas::RaizDatos().size());
    // Joined without a separator, so the relative part must bring its own slash: /r/x.db under /r
    // gives /x.db.
    const QString destino = home.path() + relativa;
    if (!QDir().mkpath(QFileInfo(destino).absolutePath()) || !QFile::copy(base, destino)) {
        std::fprintf(stderr, "no se pudo copiar la base %s\n", qPrintable(base));
        std::exit(1);
    }
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(u"VORANE_HOME"_s, home.path());
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(), argumentos);
    // The limit is in milliseconds, ten minutes; a crash and a nonzero exit code both count as
    // failure.
    if (!hijo.waitForFinished(600000) || hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0) {
        std::fprintf(stderr, "falló el proceso %s\n", qPrintable(argumentos.join(u' ')));
        std::exit(1);
    }
    return QString::fromUtf8(hijo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace ProcesoNuevo

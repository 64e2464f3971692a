#include "shell/inicio/InstanciaUnica.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

using namespace Qt::StringLiterals;

QString RutaBloqueoInstancia()
{
    return QDir(Rutas::RaizDatos()).filePath(u"vorane.lock"_s);
}

std::unique_ptr<QLockFile> TomarInstanciaUnica()
{
    QDir().mkpath(Rutas::RaizDatos());
    auto bloqueo = std::make_unique<QLockFile>(RutaBloqueoInstancia());
    // Held for the whole run, however long: only a copy that is gone leaves a stale lock.
    bloqueo->setStaleLockTime(0);
    if (bloqueo->tryLock(0))
        return bloqueo;
    if (bloqueo->error() != QLockFile::LockFailedError)
        return bloqueo;
    dialogos().Informar(u"El programa ya se está ejecutando. Use la ventana que está abierta."_s,
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion);
    return nullptr;
}

bool SolaCopiaEnEjecucion()
{
    QDir().mkpath(Rutas::RaizDatos());
    QLockFile prueba(RutaBloqueoInstancia());
    qint64 proceso = 0;
    QString equipo;
    QString aplicacion;
    if (prueba.getLockInfo(&proceso, &equipo, &aplicacion) && proceso == QCoreApplication::applicationPid() &&
        equipo == QSysInfo::machineHostName())
        return true;
    // A lock that nobody holds any longer is taken (and let go) as the start-up of a new copy would.
    prueba.setStaleLockTime(0);
    if (!prueba.tryLock(0))
        return false;
    prueba.unlock();
    return true;
}

#include "shell/inicio/InstanciaUnica.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"

#include <QDir>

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

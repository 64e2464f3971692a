#include "shell/copias/CopiasEnCurso.h"

#include "common/base/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <cerrno>
#include <functional>
#include <signal.h>

using namespace Qt::StringLiterals;

namespace CopiasEnCurso {
namespace {

struct Entrada
{
    qint64 proceso = 0; // 0: a line of an earlier build, which recorded none
    QString carpeta;

    bool operator==(const Entrada&) const = default;
};

QString ruta()
{
    return QDir(Rutas::RaizDatos()).filePath(u"copias-en-curso.txt"_s);
}

QList<Entrada> leer()
{
    QFile archivo(ruta());
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QList<Entrada> entradas;
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = linea.indexOf(u'\t');
        bool numero = false;
        const qint64 proceso = tab > 0 ? linea.left(tab).toLongLong(&numero) : 0;
        if (numero && proceso > 0)
            entradas.append({proceso, linea.mid(tab + 1)});
        else
            entradas.append({0, linea});
    }
    return entradas;
}

void escribir(const QList<Entrada>& entradas)
{
    if (entradas.isEmpty()) {
        QFile::remove(ruta());
        return;
    }
    QStringList lineas;
    for (const Entrada& e : entradas)
        lineas << QString::number(e.proceso) + u'\t' + e.carpeta;
    QSaveFile archivo(ruta());
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write(lineas.join(u'\n').toUtf8());
        archivo.commit();
    }
}

// Runs cambio on the list and writes it back when it changed, all under the lock: another copy of the
// program changes it only between two of these. Without the lock (a data root that cannot be written) the
// list is only read.
void cambiar(const std::function<void(QList<Entrada>&)>& cambio)
{
    QLockFile bloqueo(ruta() + u".lock"_s);
    const bool tomado = bloqueo.tryLock(5000);
    QList<Entrada> entradas = leer();
    const QList<Entrada> antes = entradas;
    cambio(entradas);
    if (tomado && entradas != antes)
        escribir(entradas);
}

// Whether the process that recorded an entry still runs. An id that the system no longer knows, or this
// process's own, is of a process that is gone.
bool vive(qint64 proceso)
{
    if (proceso <= 0 || proceso == QCoreApplication::applicationPid())
        return false;
    return ::kill(pid_t(proceso), 0) == 0 || errno == EPERM;
}

} // namespace

void Anotar(const QString& carpeta)
{
    const Entrada propia{QCoreApplication::applicationPid(), carpeta};
    cambiar([&](QList<Entrada>& entradas) {
        if (!entradas.contains(propia))
            entradas.append(propia);
    });
}

void Quitar(const QString& carpeta)
{
    const Entrada propia{QCoreApplication::applicationPid(), carpeta};
    cambiar([&](QList<Entrada>& entradas) { entradas.removeAll(propia); });
}

bool EnCurso(const QString& carpeta)
{
    const auto real = [](const QString& ruta) {
        const QString canonica = QFileInfo(ruta).canonicalFilePath();
        return canonica.isEmpty() ? QDir::cleanPath(ruta) : canonica;
    };
    const QString buscada = real(carpeta);
    for (const Entrada& e : leer())
        if (vive(e.proceso) && real(e.carpeta) == buscada)
            return true;
    return false;
}

QStringList Abandonadas()
{
    QStringList carpetas;
    for (const Entrada& e : leer()) {
        if (!vive(e.proceso) && QFileInfo(e.carpeta).isDir() && !carpetas.contains(e.carpeta))
            carpetas.append(e.carpeta);
    }
    return carpetas;
}

void Olvidar(const QStringList& carpetas)
{
    if (carpetas.isEmpty())
        return;
    cambiar([&](QList<Entrada>& entradas) {
        entradas.removeIf([&](const Entrada& e) { return !vive(e.proceso) && carpetas.contains(e.carpeta); });
    });
}

} // namespace CopiasEnCurso

/*
 * Remembers, in a small text file, which codes have been told of under each file name. Nothing is
 * held in memory between calls: a question reads the whole file again, and a change goes through
 * one function that takes the lock, reads, alters the map and rewrites the file if the map
 * differs. Questions take no lock and rely on the file being replaced whole.
 */
#include "presentation/ArchivosAvisados.h"

#include "common/base/Rutas.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/LectorContenedor.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QSaveFile>
#include <functional>

using namespace Qt::StringLiterals;

namespace ArchivosAvisados {
namespace {

QString ruta()
{
    return QDir(Rutas::RaizDatos()).filePath(u"archivos-avisados.txt"_s);
}

// The control codes of the copies told of, by name.
using Avisados = QMap<QString, QStringList>;

Avisados leer()
{
    QFile archivo(ruta());
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    Avisados avisados;
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = linea.indexOf(u'\t');
        // Skips a line with no tab (-1), no name (0) or no code: "a\t" has its tab at 1 and a size
        // of 2. Done before the map is indexed, this keeps names without codes out of it.
        if (tab <= 0 || tab + 1 == linea.size())
            continue;
        QStringList& codigos = avisados[linea.left(tab)];
        if (const QString codigo = linea.mid(tab + 1); !codigos.contains(codigo))
            codigos.append(codigo);
    }
    return avisados;
}

void escribir(const Avisados& avisados)
{
    if (avisados.isEmpty()) {
        QFile::remove(ruta());
        return;
    }
    QStringList lineas;
    for (auto it = avisados.cbegin(); it != avisados.cend(); ++it)
        for (const QString& codigo : it.value())
            lineas << it.key() + u'\t' + codigo;
    QDir().mkpath(Rutas::RaizDatos());
    QSaveFile archivo(ruta()); // flushed to the medium by its commit
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write((lineas.join(u'\n') + u'\n').toUtf8());
        archivo.commit();
    }
}

// Runs cambio on the record and writes it back when it changed, under the lock: another copy of the
// program changes it only between two of these.
void cambiar(const std::function<void(Avisados&)>& cambio)
{
    // The folder must exist before the lock file can be created in it.
    QDir().mkpath(Rutas::RaizDatos());
    QLockFile bloqueo(ruta() + u".lock"_s);
    const bool tomado = bloqueo.tryLock(5000);
    // Read after taking the lock, so that what another process has just added is kept. Without the
    // lock after five seconds, the change is made on the map but not saved.
    Avisados avisados = leer();
    const Avisados antes = avisados;
    cambio(avisados);
    if (tomado && avisados != antes)
        escribir(avisados);
}

} // namespace

QString CodigoDelArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return QString();
    try {
        return LectorRegistros(archivo, archivo.size()).Texto(Contenedor::kPrimerRegistro);
    } catch (const ErrorContenedor&) {
    } catch (const ArchivoIlegible&) {
    }
    return QString();
}

void Anotar(const QString& nombre, const QString& codigo)
{
    if (nombre.isEmpty() || codigo.isEmpty())
        return;
    cambiar([&](Avisados& avisados) {
        if (QStringList& codigos = avisados[nombre]; !codigos.contains(codigo))
            codigos.append(codigo);
    });
}

void Olvidar(const QString& nombre, const QString& salvo)
{
    // Nothing to write when nothing but salvo's is told of the name.
    if (const QStringList codigos = leer().value(nombre); codigos.size() <= (codigos.contains(salvo) ? 1 : 0))
        return;
    // The codes are looked at again here, as they may have changed since the first reading. With A
    // and B told of and salvo B, B alone stays; with salvo empty the name goes.
    cambiar([&](Avisados& avisados) {
        if (avisados.value(nombre).contains(salvo))
            avisados.insert(nombre, {salvo});
        else
            avisados.remove(nombre);
    });
}

bool Avisado(const QString& nombre, const QString& codigo)
{
    return !codigo.isEmpty() && leer().value(nombre).contains(codigo);
}

} // namespace ArchivosAvisados

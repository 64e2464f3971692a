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

QMap<QString, QString> leer()
{
    QFile archivo(ruta());
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> avisados;
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = linea.indexOf(u'\t');
        if (tab > 0)
            avisados.insert(linea.left(tab), linea.mid(tab + 1));
    }
    return avisados;
}

void escribir(const QMap<QString, QString>& avisados)
{
    if (avisados.isEmpty()) {
        QFile::remove(ruta());
        return;
    }
    QStringList lineas;
    for (auto it = avisados.cbegin(); it != avisados.cend(); ++it)
        lineas << it.key() + u'\t' + it.value();
    QDir().mkpath(Rutas::RaizDatos());
    QSaveFile archivo(ruta()); // flushed to the medium by its commit
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write((lineas.join(u'\n') + u'\n').toUtf8());
        archivo.commit();
    }
}

// Runs cambio on the record and writes it back when it changed, under the lock: another copy of the
// program changes it only between two of these.
void cambiar(const std::function<void(QMap<QString, QString>&)>& cambio)
{
    QDir().mkpath(Rutas::RaizDatos());
    QLockFile bloqueo(ruta() + u".lock"_s);
    const bool tomado = bloqueo.tryLock(5000);
    QMap<QString, QString> avisados = leer();
    const QMap<QString, QString> antes = avisados;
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
    cambiar([&](QMap<QString, QString>& avisados) { avisados.insert(nombre, codigo); });
}

void Olvidar(const QString& nombre)
{
    if (!leer().contains(nombre))
        return;
    cambiar([&](QMap<QString, QString>& avisados) { avisados.remove(nombre); });
}

bool Avisado(const QString& nombre, const QString& codigo)
{
    return !codigo.isEmpty() && leer().value(nombre) == codigo;
}

} // namespace ArchivosAvisados

/*
 * Copies the files of some folders into memory at a commit and later makes the folders match that
 * copy. The constructor registers an action that fills archivos_, keyed by path; the other methods
 * only read that map. Dejar therefore needs a commit that took something first: with an empty map
 * it removes the files the folders hold.
 */
#include "support/MuerteAlConfirmar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList archivos(const QDir& dir)
{
    // QDir leaves dot names out unless Hidden is given, and the temporaries have such names.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
}

bool hayTemporales(const QDir& dir)
{
    for (const QString& nombre : archivos(dir))
        if (nombre.startsWith(u'.'))
            return true;
    return false;
}

} // namespace

MuerteAlConfirmar::MuerteAlConfirmar(const QStringList& carpetas)
    : carpetas_(carpetas), alConfirmar_([this] {
          // The first copy stands: a later commit must not replace it.
          if (!archivos_.isEmpty())
              return;
          bool temporales = false;
          for (const QString& carpeta : carpetas_)
              temporales = temporales || hayTemporales(QDir(carpeta));
          if (!temporales)
              return;
          for (const QString& carpeta : carpetas_) {
              const QDir dir(carpeta);
              for (const QString& nombre : archivos(dir)) {
                  QFile archivo(dir.filePath(nombre));
                  if (archivo.open(QIODevice::ReadOnly))
                      archivos_.insert(archivo.fileName(), archivo.readAll());
              }
          }
      })
{
}

QStringList MuerteAlConfirmar::Tomados() const
{
    QStringList r;
    for (auto it = archivos_.cbegin(); it != archivos_.cend(); ++it)
        if (QFileInfo(it.key()).fileName().startsWith(u'.'))
            r.append(it.key());
    return r;
}

QByteArray MuerteAlConfirmar::Temporal(const QString& carpeta, const QString& nombre) const
{
    // For a.pdf in /x the prefix is "/x/.a.pdf."; its closing dot keeps out a temporary made for
    // a.pdfx.
    const QString prefijo = QDir(carpeta).filePath(u'.' + nombre + u'.');
    for (auto it = archivos_.cbegin(); it != archivos_.cend(); ++it)
        if (it.key().startsWith(prefijo))
            return it.value();
    return {};
}

bool MuerteAlConfirmar::ComoElTemporal(const QString& carpeta, const QString& nombre) const
{
    const QByteArray temporal = Temporal(carpeta, nombre);
    QFile archivo(QDir(carpeta).filePath(nombre));
    // An empty temporary counts as none, so two empty files do not match.
    return !temporal.isEmpty() && archivo.open(QIODevice::ReadOnly) && archivo.readAll() == temporal;
}

void MuerteAlConfirmar::Dejar() const
{
    for (const QString& carpeta : carpetas_) {
        const QDir dir(carpeta);
        for (const QString& nombre : archivos(dir))
            if (!archivos_.contains(dir.filePath(nombre)))
                QFile::remove(dir.filePath(nombre));
    }
    for (auto it = archivos_.cbegin(); it != archivos_.cend(); ++it) {
        QFile archivo(it.key());
        // WriteOnly truncates, so a file that grew after the copy keeps none of its later bytes.
        if (archivo.open(QIODevice::WriteOnly))
            archivo.write(it.value());
    }
}

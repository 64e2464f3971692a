#include "support/MuerteAlConfirmar.h"

#include <QDir>
#include <QFile>

MuerteAlConfirmar::MuerteAlConfirmar(const QStringList& carpetas)
    : alConfirmar_([this, carpetas] {
          if (!archivos_.isEmpty())
              return;
          for (const QString& carpeta : carpetas) {
              const QDir dir(carpeta);
              for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden)) {
                  QFile archivo(dir.filePath(nombre));
                  if (nombre.startsWith(u'.') && archivo.open(QIODevice::ReadOnly))
                      archivos_.insert(archivo.fileName(), archivo.readAll());
              }
          }
      })
{
}

void MuerteAlConfirmar::Dejar() const
{
    for (auto it = archivos_.cbegin(); it != archivos_.cend(); ++it) {
        QFile archivo(it.key());
        if (archivo.open(QIODevice::WriteOnly))
            archivo.write(it.value());
    }
}

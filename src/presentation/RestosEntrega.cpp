#include "presentation/RestosEntrega.h"

#include "common/base/ArchivoAparte.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace RestosEntrega {
namespace {

// The names of the files the roads hand in: registration and updates, corrections ("_Reimp") and the
// certificate to bid.
const QString kNombrePresentacion = u"\\d+_\\d{8}_[A-Za-z]+(?:_Reimp)?\\.txt"_s;

// The folders QTemporaryDir made for the program ("<name>-XXXXXX"): their hand-in temporaries go, and
// the folder with them when nothing else is left in it.
int borrarEnTemporales()
{
    const QDir temporales(QDir::tempPath());
    const QString aplicacion = QCoreApplication::applicationName();
    const QString nombre = aplicacion.isEmpty() ? u"qt_temp"_s : aplicacion;
    int borrados = 0;
    for (const QString& carpeta : temporales.entryList({nombre + u"-??????"_s}, QDir::Dirs | QDir::Hidden)) {
        const QString ruta = temporales.filePath(carpeta);
        const int aqui = ArchivoAparte::BorrarTemporales(ruta, kNombrePresentacion);
        if (aqui > 0)
            temporales.rmdir(carpeta); // only when empty
        borrados += aqui;
    }
    return borrados;
}

} // namespace

int Borrar()
{
    int borrados = ArchivoAparte::BorrarTemporales(Rutas::CarpetaPresentaciones(), kNombrePresentacion);
    for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
        const Unidades::Estado estado = unidades().Consultar(letra);
        if (estado.lista)
            borrados += ArchivoAparte::BorrarTemporales(estado.raiz, kNombrePresentacion);
    }
    return borrados + borrarEnTemporales();
}

} // namespace RestosEntrega

#include "shell/copias/ActualizacionBaseDatos.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/base/VersionesEsquema.h"
#include "shell/copias/ArchivoBaseDatos.h"

#include <QDir>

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
    const QString copia = QDir(carpeta).filePath(NombreCopiaAnterior(Reloj::Ahora(), version));
    try {
        if (!QDir().mkpath(carpeta))
            throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General, u"No se pudo crear la carpeta \"%1\"."_s.arg(
                                                                    QDir::toNativeSeparators(carpeta)));
        ArchivoBaseDatos::CopiarInstantanea(ruta, copia);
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
        VersionesEsquema::Actualizar(conexion);
        conexion.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        // Nothing of the steps stays: the transaction is undone here, or was by the failed commit.
        try {
            conexion.Deshacer();
        } catch (const ErrorBaseDatos&) {
            // Closing the connection discards it all the same.
        }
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

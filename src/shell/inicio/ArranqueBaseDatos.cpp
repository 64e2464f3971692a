#include "shell/inicio/ArranqueBaseDatos.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Rutas.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool tieneLasTablas(const QString& ruta)
{
    try {
        Conexion lectura(ruta, Conexion::Modo::SoloLectura);
        // A database this program created carries its mark and the schema's version: no need to read
        // its tables.
        if (lectura.Valor(u"PRAGMA application_id"_s).toInt() == BaseDatos::kIdAplicacion &&
            lectura.Valor(u"PRAGMA user_version"_s).toInt() == BaseDatos::kVersionEsquema)
            return true;
        QSqlQuery q = lectura.Consulta(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"_s);
        QSet<QString> presentes;
        while (q.next())
            presentes.insert(q.value(0).toString().toUpper());
        for (const QString& tabla : BaseDatos::TablasEsperadas()) {
            if (!presentes.contains(tabla.toUpper()))
                return false;
        }
        return true;
    } catch (const ErrorBaseDatos& e) {
        if (e.Ocupada())
            throw;
        return false;
    }
}

} // namespace

void AsegurarBaseDatos()
{
    const QString ruta = Rutas::RutaBaseDatos();
    const QFileInfo info(ruta);
    if (!info.exists() && !info.isSymLink()) {
        BaseDatos::Crear(ruta);
        return;
    }
    // The full check gives the user the reason.
    if (!tieneLasTablas(ruta))
        BaseDatos::Verificar(ruta);
}

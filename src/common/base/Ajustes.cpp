/*
 * Reads and writes text settings in one INI file under the data root, opening its own QSettings on
 * each call.
 */
#include "common/base/Ajustes.h"

#include "common/base/Rutas.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace Ajustes {

QString RutaArchivo()
{
    return Rutas::RaizDatos() + u"/vorane.ini"_s;
}

QString Texto(const QString& clave, const QString& predeterminado)
{
    const QSettings ajustes(RutaArchivo(), QSettings::IniFormat);
    return ajustes.value(clave, predeterminado).toString();
}

void EstablecerTexto(const QString& clave, const QString& valor)
{
    QSettings ajustes(RutaArchivo(), QSettings::IniFormat);
    ajustes.setValue(clave, valor);
    // Writes the change out now instead of leaving the moment to Qt.
    ajustes.sync();
}

} // namespace Ajustes

/*
 * Opens the instructions page in the desktop's viewer, and turns a missing file and a viewer that
 * does not open into two different messages, each showing the path in the platform's own notation.
 */
#include "shell/inicio/Instructivo.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Instructivo {

QString Ruta()
{
    return Rutas::RutaRecursos() + u"/Instructivo.html"_s;
}

void Abrir()
{
    AbrirDocumento(Ruta());
}

void AbrirDocumento(const QString& ruta)
{
    // isFile is also false for a folder, so only an actual file goes on to the viewer.
    if (!QFileInfo(ruta).isFile()) {
        dialogos().Informar(
            u"No se encuentra el instructivo del sistema:\n%1"_s.arg(QDir::toNativeSeparators(ruta)),
            Dialogos::TituloAplicacion());
        return;
    }
    if (!Escritorio::Abrir(ruta)) {
        dialogos().Informar(u"No se pudo abrir el instructivo del sistema. Verifique que haya un programa "
                            "instalado para ver documentos HTML.\nEl instructivo se encuentra en:\n%1"_s.arg(
                                QDir::toNativeSeparators(ruta)),
                            Dialogos::TituloAplicacion());
    }
}

} // namespace Instructivo

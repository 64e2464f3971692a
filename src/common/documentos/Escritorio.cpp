#include "common/documentos/Escritorio.h"

#include <QDesktopServices>

namespace Escritorio {
namespace {

Abridor& abridor()
{
    static Abridor actual;
    return actual;
}

} // namespace

bool Abrir(const QString& ruta)
{
    const QUrl documento = QUrl::fromLocalFile(ruta);
    return abridor() ? abridor()(documento) : QDesktopServices::openUrl(documento);
}

Abridor EstablecerAbridor(Abridor nuevo)
{
    Abridor anterior = std::move(abridor());
    abridor() = std::move(nuevo);
    return anterior;
}

} // namespace Escritorio

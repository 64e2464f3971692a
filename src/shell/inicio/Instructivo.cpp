#include "shell/inicio/Instructivo.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/documentos/Escritorio.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Instructivo {
namespace {

Abridor& abridor()
{
    static Abridor actual;
    return actual;
}

} // namespace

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
    if (!QFileInfo(ruta).isFile()) {
        dialogos().Informar(
            u"No se encuentra el instructivo del sistema:\n%1"_s.arg(QDir::toNativeSeparators(ruta)),
            Dialogos::TituloAplicacion());
        return;
    }
    const bool abierto = abridor() ? abridor()(QUrl::fromLocalFile(ruta)) : Escritorio::Abrir(ruta);
    if (!abierto) {
        dialogos().Informar(u"No se pudo abrir el instructivo del sistema. Verifique que haya un programa "
                            "instalado para ver documentos HTML.\nEl instructivo se encuentra en:\n%1"_s.arg(
                                QDir::toNativeSeparators(ruta)),
                            Dialogos::TituloAplicacion());
    }
}

Abridor EstablecerAbridor(Abridor nuevo)
{
    Abridor anterior = std::move(abridor());
    abridor() = std::move(nuevo);
    return anterior;
}

} // namespace Instructivo

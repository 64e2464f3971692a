#include "common/documentos/Escritorio.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace Escritorio {
namespace {

Abridor& abridor()
{
    static Abridor actual;
    return actual;
}

} // namespace

// The desktop's opener (xdg-open) starts even when no program takes the document's kind, and then fails
// where the user cannot see it; xdg-mime tells beforehand.
bool HayPrograma(const QString& ruta)
{
    const QString xdgMime = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (xdgMime.isEmpty())
        return true; // nothing to ask: the desktop's opener says whether it could
    QProcess consulta;
    consulta.start(xdgMime, {u"query"_s, u"default"_s, QMimeDatabase().mimeTypeForFile(ruta).name()});
    if (!consulta.waitForFinished(5000)) {
        consulta.kill();
        consulta.waitForFinished(1000);
        return true;
    }
    // 0: answered; 4: the query itself failed for want of a program. Other codes say nothing of programs.
    const bool respondio = consulta.exitStatus() == QProcess::NormalExit &&
                           (consulta.exitCode() == 0 || consulta.exitCode() == 4);
    return !respondio || !consulta.readAllStandardOutput().trimmed().isEmpty();
}

bool Abrir(const QString& ruta)
{
    const QUrl documento = QUrl::fromLocalFile(ruta);
    if (abridor())
        return abridor()(documento);
    return HayPrograma(ruta) && QDesktopServices::openUrl(documento);
}

Abridor EstablecerAbridor(Abridor nuevo)
{
    Abridor anterior = std::move(abridor());
    abridor() = std::move(nuevo);
    return anterior;
}

} // namespace Escritorio

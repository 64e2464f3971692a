#include "common/ventanas/CifraRechazada.h"

#include "common/base/Dialogos.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace CifraRechazada {

namespace {

// The message, the text shown and whether it was typed over ride on the box, so that whatever checks it
// finds them there.
constexpr const char* kRechazo = "vorane_cifraRechazada";
constexpr const char* kMostrado = "vorane_cifraRechazadaMostrada";
constexpr const char* kTecleada = "vorane_cifraRechazadaTecleada";
constexpr const char* kVacia = "vorane_cifraRechazadaVacia";

} // namespace

void Mostrar(QLineEdit* caja, const CifraGuardada::ParaEditar& leida, std::optional<int> decimales)
{
    Mostrar(caja, leida.Texto(decimales), leida.mensaje);
}

void Mostrar(QLineEdit* caja, const QString& texto, const QString& rechazo, Vacia vacia)
{
    caja->setText(texto);
    caja->setProperty(kRechazo, rechazo.isEmpty() ? QVariant() : QVariant(rechazo));
    caja->setProperty(kMostrado, texto);
    caja->setProperty(kTecleada, false);
    caja->setProperty(kVacia, vacia == Vacia::Rechazada);
    if (rechazo.isEmpty())
        return;
    // Typing is the user's correction: from then on the box is checked as its window checks it.
    QObject::connect(
        caja, &QLineEdit::textEdited, caja, [caja] { caja->setProperty(kTecleada, true); },
        Qt::SingleShotConnection);
}

QString Rechazo(const QLineEdit* caja)
{
    const QString rechazo = caja->property(kRechazo).toString();
    if (rechazo.isEmpty())
        return {};
    if (caja->text().isEmpty() && caja->property(kVacia).toBool())
        return rechazo;
    // A box the window filled again since shows something else.
    if (caja->property(kTecleada).toBool() || caja->text() != caja->property(kMostrado).toString())
        return {};
    return rechazo;
}

bool Comprobar(QLineEdit* caja)
{
    const QString rechazo = Rechazo(caja);
    if (rechazo.isEmpty())
        return true;
    dialogos().Mostrar({rechazo, Dialogos::TituloAplicacion()});
    caja->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace CifraRechazada

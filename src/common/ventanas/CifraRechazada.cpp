#include "common/ventanas/CifraRechazada.h"

#include "common/base/Dialogos.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace CifraRechazada {

namespace {

// The message and the text shown ride on the box, so that whatever checks it finds them there.
constexpr const char* kRechazo = "vorane_cifraRechazada";
constexpr const char* kMostrado = "vorane_cifraRechazadaMostrada";

} // namespace

void Mostrar(QLineEdit* caja, const CifraGuardada::ParaEditar& leida, std::optional<int> decimales)
{
    Mostrar(caja, leida.Texto(decimales), leida.mensaje);
}

void Mostrar(QLineEdit* caja, const QString& texto, const QString& rechazo)
{
    caja->setText(texto);
    caja->setProperty(kRechazo, rechazo.isEmpty() ? QVariant() : QVariant(rechazo));
    caja->setProperty(kMostrado, texto);
    if (rechazo.isEmpty())
        return;
    // Typing is the user's correction: from then on the box is checked as its window checks it.
    QObject::connect(
        caja, &QLineEdit::textEdited, caja, [caja] { caja->setProperty(kRechazo, QVariant()); },
        Qt::SingleShotConnection);
}

QString Rechazo(const QLineEdit* caja)
{
    // A box the window filled again since shows something else.
    if (caja->text() != caja->property(kMostrado).toString())
        return {};
    return caja->property(kRechazo).toString();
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

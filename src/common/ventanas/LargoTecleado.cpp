#include "common/ventanas/LargoTecleado.h"

#include <QLineEdit>
#include <algorithm>

namespace {

constexpr const char* kLimite = "largoTecleado";

int Limite(const QLineEdit* caja)
{
    return caja->property(kLimite).toInt();
}

// The box's own limit, raised to its text while the text is longer: typing can add nothing to it.
void Ajustar(QLineEdit* caja)
{
    const int largo = std::max(Limite(caja), int(caja->text().size()));
    if (caja->maxLength() == largo)
        return;
    // Setting the limit sets the text again, which moves the cursor to its end.
    const int cursor = caja->cursorPosition();
    caja->setMaxLength(largo);
    caja->setCursorPosition(cursor);
}

} // namespace

void LimitarTecleo(QLineEdit* caja, int largo)
{
    const bool primera = !caja->property(kLimite).isValid();
    caja->setProperty(kLimite, largo);
    Ajustar(caja);
    if (primera)
        QObject::connect(caja, &QLineEdit::textChanged, caja, [caja] { Ajustar(caja); });
}

void MostrarTexto(QLineEdit* caja, const QString& texto)
{
    if (!caja->property(kLimite).isValid())
        LimitarTecleo(caja, caja->maxLength());
    caja->setMaxLength(std::max(Limite(caja), int(texto.size())));
    caja->setText(texto);
}

#include "common/ventanas/ValorIntacto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace ValorIntacto {

namespace {

// The text a box showed when its window had loaded, carried by the box itself.
constexpr const char* kCargado = "vorane_textoCargado";

} // namespace

QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada)
{
    const bool marcada = caja->isChecked();
    if (guardada && marcada == (*guardada == u"S"_s))
        return *guardada;
    return marcada ? u"S"_s : u"N"_s;
}

void Tomar(QWidget* raiz)
{
    if (auto* caja = qobject_cast<QLineEdit*>(raiz))
        caja->setProperty(kCargado, caja->text());
    else if (auto* texto = qobject_cast<QPlainTextEdit*>(raiz))
        texto->setProperty(kCargado, texto->toPlainText());
    for (QLineEdit* caja : raiz->findChildren<QLineEdit*>())
        caja->setProperty(kCargado, caja->text());
    for (QPlainTextEdit* texto : raiz->findChildren<QPlainTextEdit*>())
        texto->setProperty(kCargado, texto->toPlainText());
}

bool Editado(const QLineEdit* caja)
{
    const QVariant cargado = caja->property(kCargado);
    return cargado.isValid() ? caja->text() != cargado.toString() : caja->isModified();
}

bool Editado(const QPlainTextEdit* caja)
{
    const QVariant cargado = caja->property(kCargado);
    return cargado.isValid() ? caja->toPlainText() != cargado.toString() : caja->document()->isModified();
}

void Reescribir(QLineEdit* caja, const QString& texto)
{
    const bool intacta = !Editado(caja);
    const bool modificada = caja->isModified();
    caja->setText(texto);
    caja->setModified(modificada);
    if (intacta && caja->property(kCargado).isValid())
        caja->setProperty(kCargado, texto);
}

} // namespace ValorIntacto

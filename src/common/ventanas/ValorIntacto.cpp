#include "common/ventanas/ValorIntacto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace ValorIntacto {

QString Marca(const QCheckBox* caja, const std::optional<QString>& guardada)
{
    const bool marcada = caja->isChecked();
    if (guardada && marcada == (*guardada == u"S"_s))
        return *guardada;
    return marcada ? u"S"_s : u"N"_s;
}

bool Editado(const QLineEdit* caja)
{
    return caja->isModified();
}

bool Editado(const QPlainTextEdit* caja)
{
    return caja->document()->isModified();
}

} // namespace ValorIntacto

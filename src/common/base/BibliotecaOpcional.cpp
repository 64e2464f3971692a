/*
 * Picks the library name once, at construction: the environment variable's value if set, otherwise
 * nombre; the missing-library message quotes that choice.
 */
#include "common/base/BibliotecaOpcional.h"

using namespace Qt::StringLiterals;

BibliotecaOpcional::BibliotecaOpcional(const QString& variable, const QString& nombre, const QString& uso)
    : biblioteca_(qEnvironmentVariable(variable.toLatin1().constData(), nombre)), uso_(uso)
{
}

QString BibliotecaOpcional::Falta() const
{
    return u"Falta en esta instalación la biblioteca %1, con la que el programa %2."_s.arg(
        biblioteca_.fileName(), uso_);
}

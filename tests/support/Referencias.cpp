/*
 * Compares a test's text with a stored one line by line, or rewrites the stored one, and counts
 * the pages of a PDF by pattern. The functions share no state: the environment is read on each
 * call, so a variable set between two calls takes effect.
 */
#include "Referencias.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Referencias {

bool Comparar(const QString& carpeta, const QString& nombre, const QString& texto, QString* diferencia)
{
    const QString ruta = carpeta + u'/' + nombre + u".txt"_s;
    // An unset or non-numeric value reads as 0, which means compare.
    const bool regenerar = qEnvironmentVariableIntValue("VORANE_REGENERAR_REFERENCIAS") == 1;
    QFile archivo(ruta);
    if (!regenerar && !archivo.exists()) {
        *diferencia = u"Falta la referencia %1 (VORANE_REGENERAR_REFERENCIAS=1 la escribe)"_s.arg(ruta);
        return false;
    }
    if (regenerar) {
        QDir().mkpath(carpeta);
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *diferencia = u"No se puede escribir "_s + ruta;
            return false;
        }
        archivo.write(texto.toUtf8());
        return true;
    }
    if (!archivo.open(QIODevice::ReadOnly)) {
        *diferencia = u"No se puede leer "_s + ruta;
        return false;
    }
    const QString esperado = QString::fromUtf8(archivo.readAll());
    if (esperado == texto)
        return true;
    const QStringList a = esperado.split(u'\n');
    const QStringList b = texto.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QString();
        const QString y = i < b.size() ? b[i] : QString();
        // Both lines go into the last arg call together, so a "%1" inside the compared text is not
        // taken for a placeholder. Past the end of the shorter text an empty string stands in.
        if (x != y) {
            *diferencia = u"%1 línea %2:\n  esperado: %3\n  obtenido: %4\n"
                          u"(VORANE_REGENERAR_REFERENCIAS=1 la reescribe)"_s.arg(ruta)
                              .arg(i + 1)
                              .arg(x, y);
            return false;
        }
    }
    return true;
}

int PaginasPdf(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead leaves out the page tree: "/Type /Page" counts, "/Type /Pages" does not.
    // Latin-1 turns each byte into one character, so binary streams cannot upset the search.
    static const QRegularExpression pagina(u"/Type\\s*/Page(?![s\\w])"_s);
    return static_cast<int>(QString::fromLatin1(archivo.readAll()).count(pagina));
}

QString CarpetaArtefactos()
{
    const QString carpeta = qEnvironmentVariable("VORANE_TEST_ARTIFACTS");
    if (!carpeta.isEmpty())
        QDir().mkpath(carpeta);
    return carpeta;
}

} // namespace Referencias

/*
 * Composes the note's fixed texts and its file path from values alone, without a database.
 * RutaNota relies on ParteDeNombre for the parts that come from outside, then checks the finished
 * path against the folder.
 */
#include "requests/TextoNota.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace TextoNota {

QString FechaLarga(const QDate& fecha)
{
    if (!fecha.isValid())
        return {};
    // The locale is named outright so that the month comes out in Spanish whatever the system's
    // language.
    const QLocale espanol(QLocale::Spanish, QLocale::Argentina);
    return fecha.toString(u"dd"_s) + u" de "_s + espanol.standaloneMonthName(fecha.month()).toLower() +
           u" de "_s + fecha.toString(u"yyyy"_s);
}

QString Domicilio(const QVariant& direccion, const QVariant& localidad, const QVariant& provincia,
                  const QVariant& cp)
{
    const QString loc = localidad.toString();
    const QString prov = provincia.toString();
    QString texto = direccion.toString() + u'-' + loc;
    if (prov != loc)
        texto += u'-' + prov;
    if (!cp.isNull())
        texto += u" (CP "_s + cp.toString() + u')';
    return texto;
}

QString ParteDeNombre(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    // One character gives one character, so the length is kept: "A/B.1" becomes "A_B_1".
    for (const QChar c : texto)
        r += (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') ? c : u'_';
    return r;
}

QString RutaNota(const QString& carpeta, const QString& cuit, const QDate& fecha, const QString& referencia)
{
    const QDir dir(carpeta);
    const QString nombre = ParteDeNombre(cuit) + u'_' + fecha.toString(u"ddMMyyyy"_s) + u'_' +
                           ParteDeNombre(referencia) + u".docx"_s;
    const QString ruta = QDir::cleanPath(dir.filePath(nombre));
    // Both sides are made absolute, so a relative carpeta compares properly; the file's parent
    // must be the folder itself, not one below it.
    if (QFileInfo(ruta).absolutePath() != QFileInfo(QDir::cleanPath(dir.absolutePath())).absoluteFilePath())
        return {};
    return ruta;
}

} // namespace TextoNota

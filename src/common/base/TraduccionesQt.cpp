#include "common/base/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

bool CargarTraduccionesQt()
{
    // Lives as long as the application, which does not take ownership.
    static QTranslator traductor;
    if (!traductor.isEmpty())
        return true;
    if (!traductor.load(QLocale(QLocale::Spanish), u"qtbase"_s, u"_"_s,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traductor);
}

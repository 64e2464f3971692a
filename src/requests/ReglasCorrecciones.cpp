/*
 * Joins the parts of the corrections file's name exactly as they come.
 */
#include "requests/ReglasCorrecciones.h"

using namespace Qt::StringLiterals;

namespace ReglasCorrecciones {

QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion, const QString& tipoTramite)
{
    // 5 March 2009 and "A" end the name in "_05032009_A_Reimp.txt".
    return cuit + u'_' + fechaPresentacion.toString(u"ddMMyyyy"_s) + u'_' + tipoTramite + u"_Reimp.txt"_s;
}

} // namespace ReglasCorrecciones

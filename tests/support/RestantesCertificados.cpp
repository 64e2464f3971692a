/*
 * Reads the remaining amount and months from the work's first OBRAEJECUCION row by ID and joins
 * them with a space; both figures go through LeerOCero under the same name.
 */
#include "RestantesCertificados.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QString RestantesCertificados(const QString& obra)
{
    Conexion otra;
    QSqlQuery q = otra.Consulta(
        u"SELECT MONTORESTANTE, TIEMPORESTANTE FROM OBRAEJECUCION WHERE OBRA = ? ORDER BY ID"_s, {obra});
    if (!q.next())
        return {};
    const CifraGuardada::Nombre nombre{u"el restante"_s, u"la obra "_s + obra};
    return CifraGuardada::LeerOCero(q.value(u"MONTORESTANTE"_s), nombre).TextoC(2) + u' ' +
           CifraGuardada::LeerOCero(q.value(u"TIEMPORESTANTE"_s), nombre).TextoC();
}

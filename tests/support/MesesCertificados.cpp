/*
 * Opens a new connection, reads the months certified for one work and returns a line of text for
 * each row.
 */
#include "MesesCertificados.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

QStringList MesesCertificados(const QString& obra)
{
    Conexion otra;
    // The year sorts ahead of the month, so 12/2023 comes before 1/2024; a work without rows gives
    // an empty list.
    QSqlQuery q = otra.Consulta(u"SELECT MES, ANIO, MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? "
                                "ORDER BY ANIO, MES"_s,
                                {obra});
    QStringList filas;
    while (q.next())
        filas << u"%1/%2 %3"_s.arg(q.value(u"MES"_s).toInt())
                     .arg(q.value(u"ANIO"_s).toInt())
                     .arg(CifraGuardada::LeerOCero(q.value(u"MONTOCERT"_s),
                                                   {u"el monto"_s, u"la obra "_s + obra})
                              .TextoC(2));
    return filas;
}

/*
 * Reads a company's legal address with one query and leaves its wording to TextoNota::Domicilio.
 */
#include "requests/NotaRepo.h"

#include "common/base/Conexion.h"
#include "requests/TextoNota.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace NotaRepo {

QString DomicilioLegal(Conexion& conexion, qint64 empresa)
{
    // Localities are matched by province and code together. The joins are inner, so an address
    // whose province or locality is not in its table gives no row. With several legal addresses,
    // the lowest ID wins.
    QSqlQuery q =
        conexion.Consulta(u"SELECT D.DIRECCION, D.CP, P.NOMBRE AS PROVINCIA, L.NOMBRE AS LOCALIDAD "
                          "FROM ((DOMICILIO D INNER JOIN DOMICILIOSEMP DE ON D.ID = DE.IDDOMICILIO) "
                          "INNER JOIN PROVINCIA P ON D.PROVINCIA = P.CODIGOPROV) INNER JOIN LOCALIDAD L ON "
                          "D.PROVINCIA = L.PROVINCIA AND D.LOCALIDAD = L.CODIGOLOC "
                          "WHERE D.TIPO = 'L' AND DE.EMPRESA = ? ORDER BY D.ID LIMIT 1"_s,
                          {empresa});
    if (!q.next())
        return {};
    return TextoNota::Domicilio(q.value(u"DIRECCION"_s), q.value(u"LOCALIDAD"_s), q.value(u"PROVINCIA"_s),
                                q.value(u"CP"_s));
}

} // namespace NotaRepo

/*
 * Builds the text and bindings of the query that lists a company's capacities; running it is left
 * to the caller.
 */
#include "capacities/CapacidadesRepo.h"

using namespace Qt::StringLiterals;

namespace CapacidadesRepo {

// The company is bound three times, once per positional mark. Two 'T' rows and one 'J' row for a
// speciality give two lines.
Consulta Lista(qint64 empresa)
{
    // Every combination of matching rows is listed, as the registry's program did.
    return {u"SELECT E.NOMBRE AS ESPECIALIDAD, E.ID, C.CAPACIDADCALC AS CAPTECNICA, "
            u"C1.CAPACIDADCALC AS CAPEJECUCION "
            u"FROM ESPECEMPRESA EE INNER JOIN ESPECIALIDAD E ON E.ID = EE.ESPECIALIDAD "
            u"INNER JOIN CAPACIDAD C ON C.ESPECIALIDAD = E.ID "
            u"INNER JOIN CAPACIDAD C1 ON C1.ESPECIALIDAD = E.ID "
            u"WHERE EE.EMPRESA = ? AND C.EMPRESA = ? AND C.TIPO = 'T' "
            u"AND C1.EMPRESA = ? AND C1.TIPO = 'J' "
            u"ORDER BY ESPANOL(E.NOMBRE)"_s,
            {empresa, empresa, empresa}};
}

} // namespace CapacidadesRepo

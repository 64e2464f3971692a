/*
 * Rewrites one company's rows so that its equipment adds up to an amount that doubles lose on the
 * way. Near 9e12 a double moves in steps of about 0.00195, so each 0.04 added to the large item
 * counts as 0.0390625: six give 0.234375, which rounds to 0.23 and not 0.24.
 */
#include "support/BienesDeUsoExactos.h"

#include "common/base/Conexion.h"
#include "support/Fixture.h"

namespace Fixture {

void CargarBienesDeUsoExactos(Conexion& c)
{
    const int empresa = kJuridica;
    // Zeroes every item first, so that the rows set below are the ones that make the sum.
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = 0 WHERE EMPRESA = ?"_s, {empresa});
    c.Ejecutar(u"UPDATE EQUIPOEMP SET VALORNETOAMORT = ?, ENBALANCE = 'S' WHERE EMPRESA = ? AND EQUIPO = ?"_s,
               {9000000000000.0, empresa, kEquipoAfectadoJuridica});
    for (int i = 0; i < 6; ++i)
        c.Ejecutar(
            u"INSERT INTO EQUIPOEMP (EMPRESA, EQUIPO, ENBALANCE, VALORNETOAMORT) VALUES (?, ?, 'S', ?)"_s,
            {empresa, kPrimerEquipoChico + i, 0.04});
    c.Ejecutar(u"DELETE FROM BIENESRAICESEMP WHERE EMPRESA = ?"_s, {empresa});
    c.Ejecutar(u"UPDATE ESTPATRIMONIAL SET SALDOHISTORICO = ? WHERE EMPRESA = ? AND CUENTA = 9"_s,
               {9000000000000.24, empresa});
}

} // namespace Fixture

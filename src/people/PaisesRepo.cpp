/*
 * Lists the countries for a combo and adds new ones, drawing the key and inserting the row in one
 * Paso.
 */
#include "people/PaisesRepo.h"

#include "common/base/Conexion.h"
#include "common/ventanas/ListaCombo.h"

using namespace Qt::StringLiterals;

namespace PaisesRepo {

CLSList Lista(Conexion& conexion)
{
    // IDPAIS breaks ties, so countries with equal names keep a fixed order.
    return ListaDesdeConsulta(conexion, CLSList::Paises,
                              u"SELECT IDPAIS, NOMBRE FROM PAIS ORDER BY ESPANOL(NOMBRE), IDPAIS"_s);
}

qint64 Agregar(Conexion& conexion, const QString& nombre)
{
    Paso paso(conexion);
    const qint64 id = conexion.SiguienteClave(u"PAIS"_s, u"IDPAIS"_s);
    conexion.Ejecutar(u"INSERT INTO PAIS(IDPAIS, NOMBRE) VALUES(?, ?)"_s, {id, nombre});
    // An exception from the insert skips this confirmation.
    paso.Confirmar();
    return id;
}

} // namespace PaisesRepo

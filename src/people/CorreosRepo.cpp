/*
 * Reads and writes the addresses of CORREO: listing goes by company, while changes and removals go
 * by id alone.
 */
#include "people/CorreosRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace CorreosRepo {

Consulta Lista(qint64 empresa)
{
    return {u"SELECT ID, CODEMP, EMAIL, NOMBRE, NOTIFICADOVENC FROM CORREO WHERE CODEMP = ?"_s, {empresa}};
}

qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSCorreo& correo)
{
    // The id is worked out before the insert, so both must share one transaction; with 7 as the
    // highest id, the new row takes 8.
    const qint64 id = conexion.SiguienteClave(u"CORREO"_s, u"ID"_s);
    conexion.Ejecutar(
        u"INSERT INTO CORREO (ID, CODEMP, EMAIL, NOMBRE, NOTIFICADOVENC) VALUES (?, ?, ?, ?, 'N')"_s,
        {id, empresa, correo.Direccion, correo.Nombre});
    return id;
}

void Modificar(Conexion& conexion, qint64 id, const CLSCorreo& correo)
{
    // NOTIFICADOVENC is left as it was, even when the address changes.
    conexion.Ejecutar(u"UPDATE CORREO SET EMAIL = ?, NOMBRE = ? WHERE ID = ?"_s,
                      {correo.Direccion, correo.Nombre, id});
}

void Eliminar(Conexion& conexion, qint64 id)
{
    conexion.Ejecutar(u"DELETE FROM CORREO WHERE ID = ?"_s, {id});
}

} // namespace CorreosRepo

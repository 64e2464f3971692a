/*
 * Adds a province, drawing its code and inserting the row within one Paso.
 */
#include "people/ProvinciasRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ProvinciasRepo {

qint64 Agregar(Conexion& conexion, const QString& nombre)
{
    Paso paso(conexion);
    const qint64 codigo = conexion.SiguienteClave(u"PROVINCIA"_s, u"CODIGOPROV"_s);
    conexion.Ejecutar(u"INSERT INTO PROVINCIA(CODIGOPROV, NOMBRE) VALUES(?, ?)"_s, {codigo, nombre});
    // Reached only when the insert has not thrown.
    paso.Confirmar();
    return codigo;
}

} // namespace ProvinciasRepo

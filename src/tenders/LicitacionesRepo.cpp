#include "tenders/LicitacionesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace LicitacionesRepo {

bool Existe(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT 1 FROM OBRALICITACION WHERE \"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? "
               "AND TIPOLIC = ?"_s,
               {licitacion.AnioLic, licitacion.NroLic, licitacion.Comitente.toInt(), licitacion.TipoLic})
        .isValid();
}

void InsertarClave(Conexion& conexion, const CLSLicitacion& licitacion)
{
    conexion.Ejecutar(u"INSERT INTO OBRALICITACION (COMITENTE, \"AÑO\", NUMERO, TIPOLIC) VALUES (?, ?, ?, ?)"_s,
                      {licitacion.Comitente.toInt(), licitacion.AnioLic, licitacion.NroLic, licitacion.TipoLic});
}

} // namespace LicitacionesRepo

/*
 * Flags a company's presentation row as modified with a single UPDATE.
 */
#include "common/base/MarcaPresentacion.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

void MarcarDatosModificados(Conexion& conexion, const QString& empresa)
{
    bool numero = false;
    const qint64 codigo = empresa.toLongLong(&numero);
    // IFNULL keeps rows with a Null TIPOTRAMITE in: Null <> 'L' is not true and would skip them.
    conexion.Ejecutar(u"UPDATE DATOSEMP SET MODIFICADO = 'S' "
                      u"WHERE EMPRESA = ? AND IFNULL(TIPOTRAMITE, '') <> 'L'"_s,
                      {numero ? QVariant(codigo) : QVariant(empresa)});
}

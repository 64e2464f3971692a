#include "common/base/MarcaPresentacion.h"

#include "common/base/Conexion.h"

void MarcarDatosModificados(Conexion& conexion, const QString& empresa)
{
    bool numero = false;
    const qint64 codigo = empresa.toLongLong(&numero);
    conexion.Ejecutar(QStringLiteral("UPDATE DATOSEMP SET MODIFICADO = 'S' "
                                     "WHERE EMPRESA = ? AND IFNULL(TIPOTRAMITE, '') <> 'L'"),
                      {numero ? QVariant(codigo) : QVariant(empresa)});
}

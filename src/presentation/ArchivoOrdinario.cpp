#include "presentation/ArchivoOrdinario.h"

#include "presentation/ArchivoPresentacionRepo.h"

using namespace Qt::StringLiterals;

bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos, const QString& ruta,
                    const std::function<void(int)>& avanzar)
{
    return GenerarArchivo(conexion, datos, BloquesOrdinarios(datos.resultadosOpcionales), ruta, avanzar);
}

bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos,
                    const QList<GeneradorArchivo::Bloque>& bloques, const QString& ruta,
                    const std::function<void(int)>& avanzar)
{
    const std::optional<QString> presentador = LineaPresentador(conexion, datos.empresa, datos.presentador);
    if (!presentador)
        return false;

    GeneradorArchivo::Archivo archivo;
    archivo.encabezados = {datos.codigoControl, *presentador, datos.codigoQern, datos.razonSocial,
                           datos.cuit};
    archivo.parametros = {{u":empresa"_s, datos.empresa},
                          {u":balance"_s, ArchivoPresentacionRepo::FechaBalance(conexion, datos.empresa)}};
    archivo.bloques = bloques;
    return GeneradorArchivo::Generar(conexion, archivo, ruta, avanzar);
}

#include "presentation/ArchivoOrdinario.h"

#include "presentation/ArchivoPresentacionRepo.h"

using namespace Qt::StringLiterals;

namespace {

// The company and the closing date of the balance presented, which the blocks' queries bind.
QList<QPair<QString, QVariant>> parametros(Conexion& conexion, qint64 empresa)
{
    return {{u":empresa"_s, empresa},
            {u":balance"_s, ArchivoPresentacionRepo::FechaBalance(conexion, empresa)}};
}

} // namespace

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
    archivo.parametros = parametros(conexion, datos.empresa);
    archivo.bloques = bloques;
    return GeneradorArchivo::Generar(conexion, archivo, ruta, avanzar);
}

void ComprobarCifrasArchivo(Conexion& conexion, qint64 empresa,
                            const QList<GeneradorArchivo::Bloque>& bloques)
{
    GeneradorArchivo::Archivo archivo;
    archivo.parametros = parametros(conexion, empresa);
    archivo.bloques = bloques;
    GeneradorArchivo::ComprobarCifras(conexion, archivo);
}

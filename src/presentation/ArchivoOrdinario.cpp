/*
 * Assembles the description of a presentation file (header records, query parameters and blocks)
 * and hands it to GeneradorArchivo, which does the checking, building and writing. A file can be
 * made in one call, or in stages: ComprobarArchivo, then ConstruirArchivo with its result, then
 * the GenerarArchivo that takes the built content. Each of these first obtains the presenter's
 * line and stops if it is refused.
 */
#include "presentation/ArchivoOrdinario.h"

#include "presentation/ArchivoPresentacionRepo.h"

using namespace Qt::StringLiterals;

namespace {

// The company and the closing date of the balance presented, which the blocks' queries bind.
QList<QPair<QString, QVariant>> parametros(Conexion& conexion, qint64 empresa)
{
    // The names must match the placeholders in the blocks' queries. The balance date is read from
    // the database on every call.
    return {{u":empresa"_s, empresa},
            {u":balance"_s, ArchivoPresentacionRepo::FechaBalance(conexion, empresa)}};
}

// The file with its header; nothing when the presenter's line is refused (told).
std::optional<GeneradorArchivo::Archivo> archivo(Conexion& conexion, const DatosArchivoPresentacion& datos,
                                                 const QList<GeneradorArchivo::Bloque>& bloques)
{
    // Asked for first, so a refusal ends the work before the balance date is queried.
    const std::optional<QString> presentador = LineaPresentador(conexion, datos.empresa, datos.presentador);
    if (!presentador)
        return std::nullopt;
    GeneradorArchivo::Archivo a;
    // The order is the order of the header records. An empty registry code still takes its place,
    // so there are always five entries.
    a.encabezados = {datos.codigoControl, *presentador, datos.codigoQern, datos.razonSocial, datos.cuit};
    a.parametros = parametros(conexion, datos.empresa);
    a.bloques = bloques;
    return a;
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
    const auto a = archivo(conexion, datos, bloques);
    // The && skips Generar when the presenter's line was refused, and the result is then false.
    return a && GeneradorArchivo::Generar(conexion, *a, ruta, avanzar);
}

std::optional<GeneradorArchivo::Comprobado> ComprobarArchivo(Conexion& conexion,
                                                             const DatosArchivoPresentacion& datos,
                                                             const QList<GeneradorArchivo::Bloque>& bloques)
{
    const auto a = archivo(conexion, datos, bloques);
    if (!a)
        return std::nullopt;
    // Comprobar's own result is passed on, so an empty return can come from the presenter's line
    // or from the blocks.
    return GeneradorArchivo::Comprobar(conexion, *a);
}

std::optional<GeneradorArchivo::Construido> ConstruirArchivo(Conexion& conexion,
                                                             const DatosArchivoPresentacion& datos,
                                                             const QList<GeneradorArchivo::Bloque>& bloques,
                                                             const GeneradorArchivo::Comprobado& comprobado,
                                                             const std::function<void(int)>& avanzar)
{
    // The description is made anew, not kept from ComprobarArchivo: the presenter's line is
    // evaluated again and the balance date reread. Callers should pass the same data and blocks at
    // each stage, since the earlier result is combined with this description.
    const auto a = archivo(conexion, datos, bloques);
    if (!a)
        return std::nullopt;
    return GeneradorArchivo::Construir(conexion, *a, comprobado, avanzar);
}

bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos,
                    const QList<GeneradorArchivo::Bloque>& bloques,
                    const GeneradorArchivo::Construido& construido, const QString& ruta)
{
    const auto a = archivo(conexion, datos, bloques);
    if (!a)
        return false;
    // No result is tested here: true means that the presenter's line was accepted and the call
    // returned without throwing.
    GeneradorArchivo::Generar(*a, construido, ruta);
    return true;
}

void ComprobarCifrasArchivo(Conexion& conexion, qint64 empresa,
                            const QList<GeneradorArchivo::Bloque>& bloques)
{
    // The headers stay empty and no presenter's line is requested, so this check needs only the
    // company and the blocks. The local variable hides the helper function of the same name.
    GeneradorArchivo::Archivo archivo;
    archivo.parametros = parametros(conexion, empresa);
    archivo.bloques = bloques;
    GeneradorArchivo::ComprobarCifras(conexion, archivo);
}

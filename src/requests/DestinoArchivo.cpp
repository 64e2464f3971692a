/*
 * Picks the folder where a presentation file is to be written. It asks for a diskette, takes the
 * first removable drive that is ready, and otherwise offers the hard disk. An empty result means
 * the user has already been told or has declined, so the caller just stops.
 */
#include "requests/DestinoArchivo.h"

#include "common/base/Dialogos.h"
#include "common/base/Rutas.h"
#include "common/base/Unidades.h"
#include "presentation/ContenedorPresentacion.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace DestinoArchivo {

std::optional<QString> Elegir(const QString& nombreArchivo)
{
    dialogos().Informar(u"Por favor, ingrese el diskette en la unidad que corresponda, A: o B:. "
                        u"En caso de tener más de una disketera, el sistema explorará la unidad A: "
                        u"y luego la unidad B:. En la primera unidad disponible se hará la copia."_s,
                        QString(), Dialogos::Icono::Informacion);
    // Keeps the state of B: beyond the loop for the wording of the question below; it is filled
    // whenever the loop runs to its end.
    Unidades::Estado b;
    for (const QChar letra : {QChar(u'A'), QChar(u'B')}) {
        const Unidades::Estado estado = unidades().Consultar(letra);
        if (letra == u'B')
            b = estado;
        if (!estado.existe || !estado.extraible || !estado.lista)
            continue;
        // A full diskette ends the search: with A: ready but full, B: is not tried and the hard
        // disk is not offered.
        if (estado.libre <= 0) {
            dialogos().Informar(u"No hay espacio disponible en la unidad %1:"_s.arg(letra),
                                Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
            return std::nullopt;
        }
        return estado.raiz;
    }
    const QString pregunta = b.existe && b.extraible
                                 ? u"Aún no ha ingresado el diskette en la unidad A: o B:. "_s
                                 : u"Aún no ha ingresado el diskette en la unidad A:. "_s;
    if (dialogos().Mostrar({pregunta + u"\n¿Guarda el archivo en el disco rígido?"_s, u"Información..."_s,
                            Dialogos::Icono::Ninguno, Dialogos::Botones::AceptarCancelar}) !=
        Dialogos::Respuesta::Aceptar)
        return std::nullopt;
    const QString carpeta = Rutas::CarpetaPresentaciones();
    dialogos().Informar(u"El archivo se guardará con el nombre \"%1\" en el directorio %2"_s.arg(
                            nombreArchivo, QDir::toNativeSeparators(carpeta)),
                        Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
    // mkpath also succeeds when the folder already exists, so only a real failure throws.
    if (!QDir().mkpath(carpeta))
        throw ErrorContenedor(
            u"No se pudo crear la carpeta \"%1\"."_s.arg(QDir::toNativeSeparators(carpeta)));
    return carpeta;
}

} // namespace DestinoArchivo

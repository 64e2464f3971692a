#include "company/AccionesMarco.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/ventanas/Preguntas.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

QPushButton* BotonMarco(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setToolTip(texto);
    b->setAutoDefault(false);
    return b;
}

bool ConfirmarEliminacionDato()
{
    return Preguntas::Afirmativa(Preguntas::Eliminacion(u"¿Confirma la eliminación del dato seleccionado?"_s,
                                                        Preguntas::Forma::Advertencia));
}

bool EscribirEnMarco(Conexion& conexion, const std::function<void()>& paso, const QString& fallo,
                     const QString& duplicado)
{
    try {
        Paso entero(conexion);
        paso();
        entero.Confirmar();
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, e.ClaveDuplicada() && !duplicado.isEmpty() ? duplicado : fallo);
        return false;
    }
    return true;
}

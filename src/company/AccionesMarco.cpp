/*
 * Gives the frames their row buttons, their delete question and a way to run a write at once, with
 * the outcome returned as a bool.
 */
#include "company/AccionesMarco.h"

#include "common/ventanas/EscrituraAlAceptar.h"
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

bool EscribirEnMarco(QWidget* desde, Conexion& conexion, std::function<void()> paso, const QString& fallo,
                     const QString& duplicado)
{
    // Lives only for this call, so a paso that captures the caller's locals by reference runs
    // while they still exist.
    EscrituraAlAceptar escritura;
    escritura.Establecer(conexion, std::move(paso), fallo, duplicado);
    return escritura.Escribir(desde);
}

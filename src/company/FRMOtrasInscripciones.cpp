/*
 * Lays out four required boxes for a registration with another body and checks them on acceptance.
 * The dialog builds no record: the values stay in the public boxes, where the caller puts and
 * reads them. Validation relies on two helpers in turn, the date box's own check and then the
 * common check for required boxes.
 */
#include "company/FRMOtrasInscripciones.h"

#include "common/base/Dialogos.h"
#include "common/base/LargosColumnas.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/LargoTecleado.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

FRMOtrasInscripciones::FRMOtrasInscripciones(QWidget* padre)
    : DialogoRegistro(u"Otras Inscripciones..."_s, u"Otras Inscripciones..."_s, padre),
      TXTFechaInscr(new CajaFecha(Contenido())), TXTNroInscr(new CajaMayusculas(Contenido())),
      TXTOrganismo(new CajaMayusculas(Contenido())), TXTImpuesto(new CajaMayusculas(Contenido()))
{
    TXTFechaInscr->setObjectName(u"TXTFechaInscr"_s);
    TXTNroInscr->setObjectName(u"TXTNroInscr"_s);
    TXTOrganismo->setObjectName(u"TXTOrganismo"_s);
    TXTImpuesto->setObjectName(u"TXTImpuesto"_s);
    BotonAceptar()->setObjectName(u"CMDAceptar"_s);
    BotonCancelar()->setObjectName(u"CMDCancelar"_s);
    // Typing is limited by the shared column lengths, so a change of a column's length is made
    // there and not here.
    LimitarTecleo(TXTNroInscr, LargosColumnas::kNumeroInscripcion.largo);
    LimitarTecleo(TXTOrganismo, LargosColumnas::kOrganismoInscripcion.largo);
    LimitarTecleo(TXTImpuesto, LargosColumnas::kImpuestoInscripcion.largo);

    // A text with no digit at all is cleaned to "//": the box is emptied and "Aceptar" asks for it.
    ReglaFecha::Opciones opciones;
    opciones.soloBarrasVacia = true;
    TXTFechaInscr->EstablecerOpciones(opciones);
    TXTFechaInscr->EstablecerMensajes(u"La fecha de inscripción no es válida."_s);
    TXTFechaInscr->MostrarMascara();
    TXTFechaInscr->SeleccionarAlEntrar(true);

    auto* g = new QGridLayout(Contenido());
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, Contenido()); };
    g->addWidget(etiqueta(u"Fecha Inscr.:"_s), 0, 0);
    g->addWidget(TXTFechaInscr, 0, 1);
    g->addWidget(etiqueta(u"Nº Inscr.:"_s), 0, 2);
    g->addWidget(TXTNroInscr, 0, 3);
    g->addWidget(etiqueta(u"Organismo:"_s), 1, 0);
    g->addWidget(TXTOrganismo, 1, 1, 1, 3);
    g->addWidget(etiqueta(u"Impuesto/ Régimen:"_s), 2, 0);
    g->addWidget(TXTImpuesto, 2, 1, 1, 3);
    TXTOrganismo->setMinimumWidth(380);

    // The list type is spelled out because the pointers belong to two classes, and a bare braced
    // list would not deduce a common type.
    for (QWidget* c : std::initializer_list<QWidget*>{TXTFechaInscr, TXTNroInscr, TXTOrganismo, TXTImpuesto})
        requeridos_.Agregar(c);
    // Runs after the loop, once all four boxes are registered.
    requeridos_.PintarTodos();
}

// An empty date skips the first check and is caught by the required boxes below. A date that fails
// its check gets the focus back and ends the validation, so the user deals with one problem at a
// time.
bool FRMOtrasInscripciones::Validar()
{
    // The date box's own check first, in case its text was never left: it may empty the box.
    if (!TXTFechaInscr->Vacia() && !TXTFechaInscr->Comprobar()) {
        TXTFechaInscr->setFocus();
        return false;
    }
    return requeridos_.Comprobar({u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                                  Dialogos::TituloAplicacion()});
}

/*
 * Fills a form from a client, checks it and turns the boxes back into a CLSComitente. The place
 * lists are loaded by CargarDatos, which needs them to select the client's place, or else by
 * showEvent, so a connection given by the caller must be set before either. Aceptado builds the
 * record handed out by Devolverdatos.
 */
#include "works/FRMNuevoComitente.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/ValorIntacto.h"
#include "works/SelectorLugar.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

FRMNuevoComitente::FRMNuevoComitente(QWidget* padre)
    : DialogoRegistro(u"Nuevo Comitente..."_s, u"Nuevo Comitente..."_s, padre),
      TXTNombre(new CajaMayusculas(Contenido())), TXTDomicilio(new CajaMayusculas(Contenido())),
      TXTTelefono(new QLineEdit(Contenido())), TXTEmail(new QLineEdit(Contenido())),
      Lugar(new SelectorLugar(
          {.conPais = false, .textoNuevaLocalidad = u"Nueva Loc."_s, .avisarSinProvincia = false},
          Contenido()))
{
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTDomicilio->setObjectName(u"TXTDomicilio"_s);
    TXTTelefono->setObjectName(u"TXTTelefono"_s);
    TXTEmail->setObjectName(u"TXTEmail"_s);
    TXTNombre->setMinimumWidth(340);
    auto* f = new QFormLayout(Contenido());
    f->addRow(u"Nombre: "_s, TXTNombre);
    f->addRow(u"Domicilio:"_s, TXTDomicilio);
    f->addRow(Lugar);
    f->addRow(u"Teléfono:"_s, TXTTelefono);
    f->addRow(u"Email:"_s, TXTEmail);
    OrdenTabulacion({TXTNombre, TXTDomicilio, Lugar, TXTTelefono, TXTEmail});
}

bool FRMNuevoComitente::cargar()
{
    // Set only after both steps below succeed, so a load that failed in CargarDatos is tried again
    // when the dialog shows.
    if (cargado_)
        return true;
    try {
        Lugar->EstablecerConexion(&conexion());
        Lugar->Cargar();
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
        return false;
    }
    cargado_ = true;
    return true;
}

void FRMNuevoComitente::CargarDatos(const CLSComitente& comitente)
{
    comitente_ = comitente;
    // Kept apart from comitente_, which Aceptado overwrites: the untouched boxes are compared with
    // this copy.
    guardado_ = comitente;
    TXTNombre->setText(comitente.Nombre);
    TXTDomicilio->setText(comitente.Domicilio);
    if (cargar())
        Lugar->MostrarCodigos(comitente.Provincia, comitente.Localidad);
    TXTTelefono->setText(comitente.Telefono);
    TXTEmail->setText(comitente.Email);
}

void FRMNuevoComitente::showEvent(QShowEvent* evento)
{
    cargar();
    DialogoRegistro::showEvent(evento);
    TXTNombre->setFocus();
}

bool FRMNuevoComitente::Validar()
{
    if (TXTNombre->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el nombre del comitente"_s, QString());
        return false;
    }
    // Either one is enough: an empty address with a phone passes, both empty stops here. An e-mail
    // or a place does not replace them.
    if (TXTDomicilio->text().isEmpty() && TXTTelefono->text().isEmpty()) {
        dialogos().Informar(u"Ingrese el domicilio o el número de teléfono del comitente."_s, QString());
        return false;
    }
    return true;
}

void FRMNuevoComitente::Aceptado()
{
    // Modifying, a box left untouched keeps the stored text: a NULL stays NULL.
    CLSComitente c;
    c.Nombre = ValorIntacto::Texto(TXTNombre, guardado_, &CLSComitente::Nombre);
    c.Domicilio = ValorIntacto::Texto(TXTDomicilio, guardado_, &CLSComitente::Domicilio);
    // No selection becomes code 0. Unlike the texts, the codes come straight from the selector and
    // are not compared with guardado_.
    c.Provincia = static_cast<qint32>(Lugar->CodigoProvincia().value_or(0));
    c.Localidad = static_cast<qint32>(Lugar->CodigoLocalidad().value_or(0));
    c.Telefono = ValorIntacto::Texto(TXTTelefono, guardado_, &CLSComitente::Telefono);
    c.Email = ValorIntacto::Texto(TXTEmail, guardado_, &CLSComitente::Email);
    // Replaces the whole record, built from a blank one: a field added to CLSComitente must be
    // copied above too, or a modified client loses it here.
    comitente_ = c;
}

/*
 * Extends the person dialog with a member's address, nationality, office, start date and term, and
 * builds the member's record from them. Loading fills the boxes and keeps the record in
 * integrante_; Validar checks the date and the term before the base class checks the rest;
 * Aceptado then merges the edited boxes into a copy of the loaded record. The term passes from its
 * check to Aceptado through plazo_, so the check has to run first.
 */
#include "people/FRMNuevoIntegrante.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ValorIntacto.h"
#include "people/IntegrantesRepo.h"

#include <QCheckBox>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

CajaMayusculas* caja(const QString& nombre, QWidget* padre)
{
    auto* c = new CajaMayusculas(padre);
    c->setObjectName(nombre);
    return c;
}

} // namespace

FRMNuevoIntegrante::FRMNuevoIntegrante(QWidget* padre)
    : DialogoPersona(u"Nuevo Integrante..."_s, u"Editar Datos Integrante de la Sociedad..."_s, padre)
{
    TXTDomicilio = caja(u"TXTDomicilio"_s, Contenido());
    TXTNacionalidad = caja(u"TXTNacionalidad"_s, Contenido());
    TXTCaracter = caja(u"TXTCaracter"_s, Contenido());
    TXTFechaInicio = new CajaFecha(Contenido());
    TXTFechaInicio->setObjectName(u"TXTFechaInicio"_s);
    TXTFechaInicio->EstablecerMensajes(u"La fecha de inicio en el cargo no es válida."_s);
    TXTFechaInicio->EstablecerOpciones({.orden = ReglaFecha::Orden::LongitudPrimero});
    TXTFechaInicio->SeleccionarAlEntrar(true);
    TXTFechaInicio->MostrarMascara();
    TXTPlazo = new QLineEdit(Contenido());
    TXTPlazo->setObjectName(u"TXTPlazo"_s);
    CHKRepresenta = new QCheckBox(u"Tiene representatividad ante el QERN"_s, Contenido());
    CHKRepresenta->setObjectName(u"CHKRepresenta"_s);

    AgregarFila(u"Domicilio:"_s, TXTDomicilio);
    AgregarFila(u"Nacionalidad:"_s, TXTNacionalidad);
    AgregarFila(u"Cargo:"_s, TXTCaracter);
    AgregarFila(u"Fecha Inicio:"_s, TXTFechaInicio);
    AgregarFila(u"Plazo (años):"_s, TXTPlazo);
    AgregarFila({}, CHKRepresenta);
    TXTFechaInicio->setMaximumWidth(100);
    TXTPlazo->setMaximumWidth(100);

    Requerir(TXTDomicilio);
    Requerir(TXTCaracter);
    Requerir(TXTFechaInicio);
    Requerir(TXTPlazo);

    // The same check runs on leaving the box and again in Validar, which covers a term accepted
    // without leaving the box.
    ComprobarAlSalir(TXTPlazo, [this] { return comprobarPlazo(); });

    // The address is the person's, shared by every company: a stored person's shows, and is kept unless
    // edited.
    Documento()->AgregarDato(TXTDomicilio, DocumentoPersona::DatoPersona(&PersonasRepo::Persona::domicilio));
    // A stored person brings its nationality as a member of any company.
    Documento()->AlEncontrar([this](const PersonasRepo::Persona&) {
        // The focus stops at the nationality, to be typed when none is stored; when one is found
        // it is filled in and the focus moves on to the office.
        TXTNacionalidad->setFocus();
        const std::optional<QString> nacionalidad =
            IntegrantesRepo::Nacionalidad(conexion(), DocumentoIngresado());
        if (!nacionalidad)
            return;
        TXTNacionalidad->setText(*nacionalidad);
        TXTCaracter->setFocus();
    });
}

void FRMNuevoIntegrante::CargarDatosIntegranteSoc(const CLSIntegranteSoc& datos)
{
    MostrarPersona(datos.Documento(), datos.Nombre, datos.Apellido);
    TXTCaracter->setText(datos.Caracter);
    TXTNacionalidad->setText(datos.Nacionalidad);
    // Goes through CifraRechazada rather than setText because comprobarPlazo asks the same helper
    // about this box before reading it.
    CifraRechazada::Mostrar(TXTPlazo, datos.plazoLeido);
    TXTFechaInicio->setText(datos.fechainicio);
    // An empty date needs the mask put back, as the setText above has just cleared it.
    if (datos.fechainicio.isEmpty())
        TXTFechaInicio->MostrarMascara();
    Documento()->MostrarDato(TXTDomicilio, datos.Domicilio);
    CHKRepresenta->setChecked(datos.Representa == u"S"_s);
    // Aceptado reads this copy for each box left unedited, and mode 1 is what makes it do so.
    integrante_ = datos;
    EstablecerModo(1);
}

bool FRMNuevoIntegrante::comprobarPlazo()
{
    // The term in years, read once here for Aceptado.
    if (!CifraRechazada::Comprobar(TXTPlazo))
        return false;
    // No value results both from an empty box and from a text that can't be read within the
    // column's range. The next test separates them: an empty box passes here, since a missing term
    // is a matter for the required boxes, while an unreadable one gets the message.
    plazo_ = Formato::LeerCifra(TXTPlazo->text(), RangosColumnas::kPlazoIntegrante.rango);
    if (TXTPlazo->text().isEmpty() || plazo_)
        return true;
    dialogos().Mostrar({Formato::MensajeCifra(u"El plazo ingresado no es un número válido."_s,
                                              TXTPlazo->text(), RangosColumnas::kPlazoIntegrante.rango),
                        Dialogos::TituloAplicacion()});
    return false;
}

bool FRMNuevoIntegrante::Validar()
{
    // A date or term typed and never left is checked as leaving it would.
    if (!TXTFechaInicio->Comprobar() || !comprobarPlazo())
        return false;
    return DialogoPersona::Validar();
}

void FRMNuevoIntegrante::Aceptado()
{
    // A box the user did not edit keeps the stored value: a Null stays Null, a term its figure.
    const bool edicion = Modo() == 1;
    // For a new member every box counts as edited, so each text is taken from the screen.
    const auto editada = [edicion](const QLineEdit* caja) { return !edicion || ValorIntacto::Editado(caja); };
    // Starting from the loaded record carries over the fields no box changes. integrante_ itself
    // isn't altered, so accepting a second time compares with the same stored values.
    CLSIntegranteSoc i = integrante_;
    const PersonasRepo::Documento documento = DocumentoIngresado();
    i.TipoDoc = documento.tipo;
    i.NroDoc = documento.numero;
    i.Apellido = TXTApellido->text();
    i.Nombre = TXTNombre->text();
    if (editada(TXTCaracter))
        i.Caracter = TXTCaracter->text();
    if (editada(TXTNacionalidad))
        i.Nacionalidad = TXTNacionalidad->text();
    // The text and the stored form of the date change together or not at all; an unedited box
    // keeps both as loaded.
    if (editada(TXTFechaInicio)) {
        i.fechainicio = TXTFechaInicio->text();
        i.fechaGuardada = Formato::LeerFecha(i.fechainicio);
    }
    // plazo_ holds the figure from the check made in Validar. An unedited box ignores it and keeps
    // the loaded term.
    if (editada(TXTPlazo))
        i.plazo = plazo_;
    i.Domicilio = Documento()->Escrito(TXTDomicilio); // the person's shown: as stored while untouched
    i.Representa =
        ValorIntacto::Marca(CHKRepresenta, edicion ? std::optional(integrante_.Representa) : std::nullopt);
    aceptado_ = i;
}

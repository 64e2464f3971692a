/*
 * Edits one bank or commercial reference and leaves the result in referencia_. The province combo
 * rules the locality combo: a change of province runs provinciaElegida, which loads that
 * province's localities. CargarProvincias needs the connection and must run before CargarDatos,
 * which looks up the stored IDs in the loaded lists. Validar refuses missing data, and Aceptado
 * turns the chosen names back into IDs and keeps untouched texts as stored.
 */
#include "people/FRMNuevaReferencia.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/NuevaLocalidad.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/ValorIntacto.h"
#include "company/LugaresRepo.h"
#include "people/ProvinciasRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

FRMNuevaReferencia::FRMNuevaReferencia(QWidget* padre)
    : DialogoRegistro(u"Nueva Referencia..."_s, u"Editar Referencia..."_s, padre),
      CBTipoReferencia(new QComboBox(Contenido())), TXTNombre(new CajaMayusculas(Contenido())),
      TXTDomicilio(new QLineEdit(Contenido())), DCProvincia(new QComboBox(Contenido())),
      DCLocalidad(new QComboBox(Contenido())), TXTCP(new QLineEdit(Contenido())),
      TXTTelefono(new QLineEdit(Contenido())), TXTEmail(new QLineEdit(Contenido())),
      CMDNuevaProvincia(new QPushButton(u"Nueva Provincia"_s, Contenido())),
      CMDNuevaLocalidad(new QPushButton(u"Nueva Localidad"_s, Contenido()))
{
    CBTipoReferencia->setObjectName(u"CBTipoReferencia"_s);
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTDomicilio->setObjectName(u"TXTDomicilio"_s);
    DCProvincia->setObjectName(u"DCProvincia"_s);
    DCLocalidad->setObjectName(u"DCLocalidad"_s);
    TXTCP->setObjectName(u"TXTCP"_s);
    TXTTelefono->setObjectName(u"TXTTelefono"_s);
    TXTEmail->setObjectName(u"TXTEmail"_s);
    CMDNuevaProvincia->setObjectName(u"CMDNuevaProvincia"_s);
    CMDNuevaLocalidad->setObjectName(u"CMDNuevaLocalidad"_s);
    CBTipoReferencia->addItems({u"BANCARIA"_s, u"COMERCIAL"_s});
    // No type is preselected, so Validar can tell that the user has chosen none.
    CBTipoReferencia->setCurrentIndex(-1);
    // With autoDefault on, Enter in a box could press one of these buttons instead of the dialog's
    // default one.
    for (QPushButton* b : {CMDNuevaProvincia, CMDNuevaLocalidad})
        b->setAutoDefault(false);
    // Every box but the postcode is painted as required, the name too although it is not checked.
    for (QWidget* c : {static_cast<QWidget*>(CBTipoReferencia), static_cast<QWidget*>(TXTNombre),
                       static_cast<QWidget*>(TXTDomicilio), static_cast<QWidget*>(DCProvincia),
                       static_cast<QWidget*>(DCLocalidad), static_cast<QWidget*>(TXTTelefono),
                       static_cast<QWidget*>(TXTEmail)})
        Aspecto::PintarFondo(c, Aspecto::kRequerido);
    TXTDomicilio->setMinimumWidth(300);

    auto* g = new QGridLayout(Contenido());
    int fila = 0;
    const auto etiqueta = [this](const QString& texto) { return new QLabel(texto, Contenido()); };
    g->addWidget(etiqueta(u"Tipo de referencia:"_s), fila, 0);
    g->addWidget(CBTipoReferencia, fila++, 1);
    g->addWidget(etiqueta(u"Nombre:"_s), fila, 0);
    g->addWidget(TXTNombre, fila++, 1, 1, 2);
    g->addWidget(etiqueta(u"Domicilio:"_s), fila, 0);
    g->addWidget(TXTDomicilio, fila++, 1, 1, 2);
    g->addWidget(etiqueta(u"Provincia:"_s), fila, 0);
    g->addWidget(DCProvincia, fila, 1);
    g->addWidget(CMDNuevaProvincia, fila++, 2);
    g->addWidget(etiqueta(u"Localidad:"_s), fila, 0);
    g->addWidget(DCLocalidad, fila, 1);
    g->addWidget(CMDNuevaLocalidad, fila++, 2);
    g->addWidget(etiqueta(u"CP:"_s), fila, 0);
    g->addWidget(TXTCP, fila++, 1);
    g->addWidget(etiqueta(u"Teléfono:"_s), fila, 0);
    g->addWidget(TXTTelefono, fila++, 1);
    g->addWidget(etiqueta(u"Email:"_s), fila, 0);
    g->addWidget(TXTEmail, fila++, 1, 1, 2);
    OrdenTabulacion({CBTipoReferencia, TXTNombre, TXTDomicilio, DCProvincia, CMDNuevaProvincia, DCLocalidad,
                     CMDNuevaLocalidad, TXTCP, TXTTelefono, TXTEmail});

    connect(DCProvincia, &QComboBox::currentIndexChanged, this, &FRMNuevaReferencia::provinciaElegida);
    connect(CMDNuevaProvincia, &QPushButton::clicked, this, &FRMNuevaReferencia::nuevaProvincia);
    connect(CMDNuevaLocalidad, &QPushButton::clicked, this, &FRMNuevaReferencia::nuevaLocalidad);
}

void FRMNuevaReferencia::CargarProvincias()
{
    provincias_ = LugaresRepo::Provincias(conexion());
    llenarProvincias();
}

// Shared by the first load and nuevaProvincia. The old localities go with the old selection, and
// -1 marks that no province is chosen, which nuevaLocalidad tests.
void FRMNuevaReferencia::llenarProvincias()
{
    LlenarCombo(DCProvincia, provincias_);
    DCLocalidad->clear();
    provincia_ = -1;
}

void FRMNuevaReferencia::provinciaElegida()
{
    const QString nombre = DCProvincia->currentText();
    // The index signal also comes when the selection is cleared, and then there is no name to look
    // up.
    if (nombre.isEmpty())
        return;
    // The choice is looked up by name: of two provinces with one name, the first of the list counts.
    const auto provincia = provincias_.EncontrarDato<ClsInfoprov>(nombre);
    if (!provincia)
        return;
    // Kept for nuevaLocalidad too, which adds its place to this province.
    provincia_ = provincia->id;
    try {
        localidades_ =
            LugaresRepo::Localidades(conexion(), static_cast<int>(provincia_), LugaresRepo::Orden::PorNombre);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
        // A throw leaves the assignment undone, so the previous province's localities would stay
        // on offer; an empty list of the same kind takes their place.
        localidades_ = CLSList();
        localidades_.EstablecerTipo(CLSList::Localidades);
    }
    LlenarCombo(DCLocalidad, localidades_);
}

void FRMNuevaReferencia::CargarDatos(const CLSReferencia& datos)
{
    // Kept so that Aceptado can tell edited boxes from untouched ones.
    cargada_ = datos;
    TXTDomicilio->setText(datos.Domicilio);
    const auto provincia = provincias_.EncontrarDatoPorID<ClsInfoprov>(datos.Provincia);
    // A changed index runs provinciaElegida at once through its signal, so localidades_ holds this
    // province's places before the next search; in the reverse order the search would miss them.
    // An unknown province ID gives -1, no selection.
    DCProvincia->setCurrentIndex(provincia ? DCProvincia->findText(provincia->Descripcion) : -1);
    const auto localidad = localidades_.EncontrarDatoPorID<ClsInfoLoc>(datos.Localidad);
    // The province must have been found too; otherwise localidades_ need not belong to this
    // reference.
    DCLocalidad->setCurrentIndex(provincia && localidad ? DCLocalidad->findText(localidad->Descripcion) : -1);
    TXTCP->setText(datos.CodigoPostal);
    TXTNombre->setText(datos.Nombre);
    // The first letter picks the item in the order of the constructor's addItems: B gives 0,
    // BANCARIA, and C gives 1, COMERCIAL. Another value leaves the combo as it was, which in a
    // fresh dialog means unselected, so Validar asks for the type.
    if (datos.Tipo.startsWith(u'B'))
        CBTipoReferencia->setCurrentIndex(0);
    else if (datos.Tipo.startsWith(u'C'))
        CBTipoReferencia->setCurrentIndex(1);
    TXTTelefono->setText(datos.Telefono);
    TXTEmail->setText(datos.Email);
}

void FRMNuevaReferencia::nuevaProvincia()
{
    // With the caller's work pending, committing would save it behind the user's back: the place then
    // waits for the caller's "Guardar".
    const auto nombre =
        NuevoLugar(this, conexion(),
                   {u"Datos de la Provincia..."_s,
                    [&](const QString& n) {
                        ProvinciasRepo::Agregar(conexion(), n);
                        // Read again right after the insert, so the list contains the new province
                        // before the combo is refilled from it.
                        provincias_ = LugaresRepo::Provincias(conexion());
                    },
                    ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva provincia."_s});
    if (!nombre)
        return;
    llenarProvincias();
    // The refill dropped the selection; choosing the new name runs provinciaElegida, which sets
    // provincia_ and loads its localities.
    DCProvincia->setCurrentIndex(DCProvincia->findText(*nombre));
}

void FRMNuevaReferencia::nuevaLocalidad()
{
    // Without a province the button does nothing here.
    const auto nombre =
        NuevaLocalidad(this, conexion(),
                       {provincia_ < 0 ? QString() : DCProvincia->currentText(), false,
                        [&](const QString& n) {
                            LugaresRepo::AgregarLocalidad(conexion(), static_cast<int>(provincia_), n);
                        },
                        ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva localidad."_s});
    if (!nombre)
        return;
    // The province has not changed, so no signal comes; the direct call reads the localities
    // again, and then the new one can be found by name.
    provinciaElegida();
    DCLocalidad->setCurrentIndex(DCLocalidad->findText(*nombre));
}

bool FRMNuevaReferencia::Validar()
{
    const auto falta = [](const QString& mensaje) {
        dialogos().Informar(mensaje, QString(), Dialogos::Icono::Informacion);
        return false;
    };
    // The checks stop at the first one that fails, so one message shows at a time.
    if (CBTipoReferencia->currentText().isEmpty())
        return falta(u"Debe seleccionar el tipo de referencia."_s);
    if (DCProvincia->currentText().isEmpty())
        return falta(u"Debe seleccionar la provincia a la que pertenece la referencia."_s);
    if (DCLocalidad->currentText().isEmpty())
        return falta(u"Debe seleccionar la localidad a la que pertenece la referencia."_s);
    if (TXTDomicilio->text().isEmpty())
        return falta(u"Debe ingresar el domicilio de la referencia."_s);
    // One of the two is enough: a phone with an empty email passes, and only both empty is
    // refused.
    if (TXTTelefono->text().isEmpty() && TXTEmail->text().isEmpty())
        return falta(u"Debe ingresar el teléfono o el email de la referencia."_s);
    return true;
}

void FRMNuevaReferencia::Aceptado()
{
    CLSReferencia r;
    // Anything but BANCARIA becomes C, which relies on Validar having refused an empty combo.
    r.Tipo = CBTipoReferencia->currentText() == u"BANCARIA"_s ? u"B"_s : u"C"_s;
    // The IDs come from the lists that filled the combos, searched by the chosen name; a name not
    // found leaves the field at its default.
    if (const auto p = provincias_.EncontrarDato<ClsInfoprov>(DCProvincia->currentText()))
        r.Provincia = p->id;
    if (const auto l = localidades_.EncontrarDato<ClsInfoLoc>(DCLocalidad->currentText()))
        r.Localidad = l->id;
    // Editing, a box left untouched keeps the stored text: a NULL stays NULL.
    r.Domicilio = ValorIntacto::Texto(TXTDomicilio, cargada_, &CLSReferencia::Domicilio);
    r.Nombre = ValorIntacto::Texto(TXTNombre, cargada_, &CLSReferencia::Nombre);
    r.CodigoPostal = ValorIntacto::Texto(TXTCP, cargada_, &CLSReferencia::CodigoPostal);
    r.Telefono = ValorIntacto::Texto(TXTTelefono, cargada_, &CLSReferencia::Telefono);
    r.Email = ValorIntacto::Texto(TXTEmail, cargada_, &CLSReferencia::Email);
    referencia_ = r;
}

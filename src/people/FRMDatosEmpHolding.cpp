/*
 * Edits one company of a holding group: its identity, legal address and participation. CargarDatos
 * keeps a copy of the member, MostrarFormulario fills the boxes and runs the dialog, Validar
 * checks them and Devolverdatos builds a new MiembroGrupo. The three address lists form a chain:
 * choosing a country loads the provinces, choosing a province loads its localities, and the
 * handlers keep the chosen codes. Code that fills a list blocks its signals and calls the next
 * handler itself where the chain must go on.
 */
#include "people/FRMDatosEmpHolding.h"

#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/Modal.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/NuevaLocalidad.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "common/ventanas/ValorIntacto.h"
#include "company/LugaresRepo.h"
#include "people/MarcoParticipacion.h"
#include "people/PaisesRepo.h"
#include "people/ProvinciasRepo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

// An empty name clears the choice without a search. A name not in the list clears it too, because
// findText returns -1.
void elegirNombre(QComboBox* combo, const QString& nombre)
{
    combo->setCurrentIndex(nombre.isEmpty() ? -1 : combo->findText(nombre, Qt::MatchExactly));
}

} // namespace

FRMDatosEmpHolding::FRMDatosEmpHolding(QWidget* padre)
    : DialogoRegistro(u"Datos de la empresa que participa en el grupo..."_s,
                      u"Datos de la empresa que participa en el grupo..."_s, padre),
      TXTRazonSocial(new CajaMayusculas(Contenido())), TXTCuit(new QLineEdit(Contenido())),
      TXTActPrincipal(new QLineEdit(Contenido())), TXTCodigoQERN(new QLineEdit(Contenido())),
      DCPAIS(new QComboBox), DCProvincia(new QComboBox), DCLocalidad(new QComboBox),
      CMDNuevoPais(new QPushButton(u"Nuevo País"_s)),
      CMDNuevaProvincia(new QPushButton(u"Nueva Provincia"_s)),
      CMDNuevaLocalidad(new QPushButton(u"Nueva Localidad"_s)), TXTDireccion(new CajaMayusculas),
      TXTTelefono(new QLineEdit),
      FRMParticipacion(new MarcoParticipacion(u" Participación de la Empresa en el grupo "_s, Contenido()))
{
    TXTRazonSocial->setObjectName(u"TXTRazonSocial"_s);
    TXTCuit->setObjectName(u"TXTCuit"_s);
    TXTActPrincipal->setObjectName(u"TXTActPrincipal"_s);
    TXTCodigoQERN->setObjectName(u"TXTCodigoQERN"_s);
    DCPAIS->setObjectName(u"DCPAIS"_s);
    DCProvincia->setObjectName(u"DCProvincia"_s);
    DCLocalidad->setObjectName(u"DCLocalidad"_s);
    CMDNuevoPais->setObjectName(u"CMDNuevoPais"_s);
    CMDNuevaProvincia->setObjectName(u"CMDNuevaProvincia"_s);
    CMDNuevaLocalidad->setObjectName(u"CMDNuevaLocalidad"_s);
    TXTDireccion->setObjectName(u"TXTDireccion"_s);
    TXTTelefono->setObjectName(u"TXTTelefono"_s);
    // In a dialog, push buttons are auto-default, so Enter in a box could press one of these and
    // open a prompt.
    for (QPushButton* b : {CMDNuevoPais, CMDNuevaProvincia, CMDNuevaLocalidad})
        b->setAutoDefault(false);
    for (QComboBox* c : {DCPAIS, DCProvincia, DCLocalidad}) {
        c->setMinimumWidth(320);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    TXTRazonSocial->setMinimumWidth(360);

    auto* g = new QGridLayout(Contenido());
    // Lays out one row: label in column 0, box in column 1, optional button in column 2. The
    // country's row fills all three, the telephone's only the first two. Adding a box also gives
    // it a parent, which the combos and buttons were created without.
    const auto fila = [this](QGridLayout* en, int n, const QString& etiqueta, QWidget* cuadro,
                             QWidget* boton = nullptr) {
        en->addWidget(new QLabel(etiqueta, Contenido()), n, 0);
        en->addWidget(cuadro, n, 1);
        if (boton)
            en->addWidget(boton, n, 2);
    };
    fila(g, 0, u"Razón Social:"_s, TXTRazonSocial);
    fila(g, 1, u"CUIT:"_s, TXTCuit);
    fila(g, 2, u"Actividad Principal:"_s, TXTActPrincipal);
    fila(g, 3, u"Código QERN:"_s, TXTCodigoQERN);
    auto* domicilio = new QGroupBox(u" Datos del Domicilio Legal "_s, Contenido());
    auto* d = new QGridLayout(domicilio);
    fila(d, 0, u"País:"_s, DCPAIS, CMDNuevoPais);
    fila(d, 1, u"Provincia:"_s, DCProvincia, CMDNuevaProvincia);
    fila(d, 2, u"Localidad:"_s, DCLocalidad, CMDNuevaLocalidad);
    fila(d, 3, u"Dirección:"_s, TXTDireccion);
    fila(d, 4, u"Teléfono:"_s, TXTTelefono);
    d->setColumnStretch(1, 1);
    // Both frames span the three columns under the four rows of identity data, 0 to 3.
    g->addWidget(domicilio, 4, 0, 1, 3);
    g->addWidget(FRMParticipacion, 5, 0, 1, 3);
    // The participation's frame, built first, below the address.
    OrdenTabulacion({TXTCodigoQERN, domicilio, FRMParticipacion});

    // From here on a choice made in code runs the same handlers as one made by the user; cargar
    // relies on this to fill the dependent lists.
    connect(DCPAIS, &QComboBox::currentIndexChanged, this, &FRMDatosEmpHolding::paisElegido);
    connect(DCProvincia, &QComboBox::currentIndexChanged, this, &FRMDatosEmpHolding::provinciaElegida);
    connect(DCLocalidad, &QComboBox::currentIndexChanged, this, &FRMDatosEmpHolding::localidadElegida);
    connect(CMDNuevoPais, &QPushButton::clicked, this, &FRMDatosEmpHolding::nuevoPais);
    connect(CMDNuevaProvincia, &QPushButton::clicked, this, &FRMDatosEmpHolding::nuevaProvincia);
    connect(CMDNuevaLocalidad, &QPushButton::clicked, this, &FRMDatosEmpHolding::nuevaLocalidad);
}

// Only keeps the copy. The boxes are filled when MostrarFormulario runs in mode 1, so this must be
// called before it.
void FRMDatosEmpHolding::CargarDatos(const MiembroGrupo& datos)
{
    datos_ = datos;
}

void FRMDatosEmpHolding::MostrarFormulario(int modo)
{
    // The mode is stored first because Devolverdatos later asks Modo() whether stored figures
    // exist.
    EstablecerModo(modo);
    try {
        cargar(modo);
    } catch (const ErrorBaseDatos& e) {
        // When the initial load fails the dialog is not opened, so the user does not edit
        // half-filled boxes.
        AvisarFalla(this, conexion(), e);
        return;
    }
    EjecutarModal(*this);
}

void FRMDatosEmpHolding::cargar(int modo)
{
    // The countries come first: the names below can be chosen only from lists already filled.
    cargarPaises(std::nullopt);
    if (modo == 1 && datos_) {
        const MiembroGrupo& m = *datos_;
        FRMParticipacion->CHKControla->setChecked(m.Controla);
        TXTRazonSocial->setText(m.RazonSocial);
        TXTCuit->setText(m.Cuit);
        TXTActPrincipal->setText(m.ActPcpal);
        TXTCodigoQERN->setText(m.CodigoQERN);
        // The order matters. Choosing the country fills the provinces, and choosing the province
        // fills the localities, so each name is looked up in a list that its predecessor has just
        // loaded.
        elegirNombre(DCPAIS, m.Pais);
        // For another country both lists are disabled, so there is nothing to choose in them.
        if (argentina()) {
            elegirNombre(DCProvincia, m.Provincia);
            elegirNombre(DCLocalidad, m.Localidad);
        }
        TXTDireccion->setText(m.Direccion);
        TXTTelefono->setText(m.Telefono);
        // Setting text leaves the cursor at its end; moving it back shows the beginning of a long
        // value.
        for (QLineEdit* cuadro : {static_cast<QLineEdit*>(TXTRazonSocial), TXTCuit, TXTActPrincipal,
                                  TXTCodigoQERN, static_cast<QLineEdit*>(TXTDireccion)})
            cuadro->setCursorPosition(0);
        // A figure refused shows as stored, refused until typed over.
        const auto mostrar = [](QLineEdit* caja, const std::optional<Decimal>& cifra,
                                const CifraGuardada::ParaEditar& leida) {
            // Three cases: a refused figure shows its stored text, a valid one its plain number,
            // and a missing one an empty box. The message goes along so that Validar can refuse
            // the box later.
            CifraRechazada::Mostrar(caja,
                                    leida.Rechazado() ? leida.guardado
                                    : cifra           ? Formato::NumeroPlano(*cifra)
                                                      : QString(),
                                    leida.mensaje);
        };
        mostrar(FRMParticipacion->TXTPorcentaje, m.Participacion, m.participacionLeida);
        mostrar(FRMParticipacion->TXTCapital, m.Capital, m.capitalLeido);
    } else {
        // A new member starts with the country that has provinces, which also brings up their
        // list.
        elegirNombre(DCPAIS, kPaisConProvincias);
    }
}

// Goes by the name shown in the combo, not by codigoPais_, so it is right even before the handler
// has recorded the code.
bool FRMDatosEmpHolding::argentina() const
{
    return DCPAIS->currentText() == kPaisConProvincias;
}

void FRMDatosEmpHolding::cargarPaises(std::optional<qint64> elegido)
{
    paises_ = PaisesRepo::Lista(conexion());
    {
        // Filling the list would fire the handler on passing selections. The signals stay blocked
        // until the end of this block, and paisElegido is then called once by hand, even if the
        // index ended where it was.
        const QSignalBlocker bloqueo(DCPAIS);
        LlenarCombo(DCPAIS, paises_);
        if (elegido)
            SeleccionarPorId(DCPAIS, *elegido);
    }
    paisElegido();
}

// Does not catch database errors; paisElegido does. The locality list is emptied as well, since
// its entries belonged to a province of the earlier selection.
void FRMDatosEmpHolding::cargarProvincias()
{
    provincias_ = LugaresRepo::Provincias(conexion());
    const QSignalBlocker bloqueo(DCProvincia);
    LlenarCombo(DCProvincia, provincias_);
    const QSignalBlocker bloqueoLocalidad(DCLocalidad);
    DCLocalidad->clear();
}

// Records the country's code, then loads and enables the provinces or disables the address lists
// that depend on them. It runs both as a slot and from cargarPaises.
void FRMDatosEmpHolding::paisElegido()
{
    const QString nombre = DCPAIS->currentText();
    if (nombre.isEmpty())
        return;
    if (const auto pais = paises_.EncontrarDato(nombre))
        codigoPais_ = pais->IdDato();
    const bool conProvincias = argentina();
    if (conProvincias) {
        // Caught here because an exception must not escape from a slot into Qt's event loop. The
        // window stays open and the user is told.
        try {
            cargarProvincias();
        } catch (const ErrorBaseDatos& e) {
            AvisarFalla(this, conexion(), e);
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(DCProvincia), static_cast<QWidget*>(DCLocalidad),
                       static_cast<QWidget*>(CMDNuevaProvincia), static_cast<QWidget*>(CMDNuevaLocalidad)})
        w->setEnabled(conProvincias);
}

// Records the province's code and replaces the localities. Besides being a slot, it is called by
// nuevaLocalidad to read the list again for the same province.
void FRMDatosEmpHolding::provinciaElegida()
{
    const QString nombre = DCProvincia->currentText();
    if (nombre.isEmpty())
        return;
    // Of two provinces with one name, the first of the list counts.
    const auto provincia = provincias_.EncontrarDato(nombre);
    if (!provincia)
        return;
    codigoProv_ = provincia->IdDato();
    const QSignalBlocker bloqueo(DCLocalidad);
    DCLocalidad->clear();
    try {
        localidades_ = LugaresRepo::Localidades(conexion(), static_cast<int>(*codigoProv_),
                                                LugaresRepo::Orden::PorNombre);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
        // After a failed read the list is made empty but keeps its type, so the combo is filled
        // with nothing rather than with another province's localities.
        localidades_ = CLSList();
        localidades_.EstablecerTipo(CLSList::Localidades);
    }
    LlenarCombo(DCLocalidad, localidades_);
}

void FRMDatosEmpHolding::localidadElegida()
{
    const QString nombre = DCLocalidad->currentText();
    if (nombre.isEmpty())
        return;
    // The combo gives only a name; the code comes from the list last loaded for the province.
    if (const auto localidad = localidades_.EncontrarDato(nombre))
        codigoLoc_ = localidad->IdDato();
}

void FRMDatosEmpHolding::nuevoPais()
{
    // Set by the function that NuevoLugar runs to store the name, and read only if NuevoLugar
    // reports success.
    qint64 id = 0;
    if (!NuevoLugar(this, conexion(),
                    {u"Datos del País..."_s,
                     [&](const QString& n) { id = PaisesRepo::Agregar(conexion(), n); },
                     ConfirmacionLugar::SinPendientes, u"No se pudo cargar el nuevo país."_s}))
        return;
    try {
        // Loading with the new id chooses that country and runs paisElegido, which records its
        // code and sets the province lists accordingly.
        cargarPaises(id);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
    }
}

// Unlike a new country, a new province is not chosen; it is only made available in the list.
void FRMDatosEmpHolding::nuevaProvincia()
{
    if (!NuevoLugar(this, conexion(),
                    {u"Datos de la Provincia..."_s,
                     [&](const QString& n) { ProvinciasRepo::Agregar(conexion(), n); },
                     ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva provincia."_s}))
        return;
    // The list takes the new province; the one chosen stays chosen, with its localities.
    const QString elegida = DCProvincia->currentText();
    try {
        provincias_ = LugaresRepo::Provincias(conexion());
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, conexion(), e);
        return;
    }
    // With the signals blocked, provinciaElegida does not run while the list is refilled and the
    // earlier choice restored, so the localities on screen are not reloaded.
    const QSignalBlocker bloqueo(DCProvincia);
    LlenarCombo(DCProvincia, provincias_);
    elegirNombre(DCProvincia, elegida);
}

void FRMDatosEmpHolding::nuevaLocalidad()
{
    const auto nombre =
        NuevaLocalidad(this, conexion(),
                       {codigoProv_ ? DCProvincia->currentText() : QString(), true,
                        [&](const QString& n) {
                            LugaresRepo::AgregarLocalidad(conexion(), static_cast<int>(*codigoProv_), n);
                        },
                        ConfirmacionLugar::SinPendientes, u"No se pudo cargar la nueva localidad."_s});
    if (!nombre)
        return;
    // The province has not changed and its combo sends no signal, so the list is reloaded by hand.
    // The new locality is then chosen with signals active, which lets localidadElegida record its
    // code.
    provinciaElegida();
    elegirNombre(DCLocalidad, *nombre);
}

// Refused figures are checked first and stop at the first one found; the required boxes come
// after. The QERN code is not among them and may stay empty.
bool FRMDatosEmpHolding::Validar()
{
    for (QLineEdit* cifra : {static_cast<QLineEdit*>(FRMParticipacion->TXTPorcentaje),
                             static_cast<QLineEdit*>(FRMParticipacion->TXTCapital)})
        if (!CifraRechazada::Comprobar(cifra))
            return false;
    CuadrosRequeridos requeridos;
    for (QWidget* c : {static_cast<QWidget*>(TXTRazonSocial), static_cast<QWidget*>(TXTActPrincipal),
                       static_cast<QWidget*>(TXTCuit), static_cast<QWidget*>(DCPAIS)})
        requeridos.Agregar(c);
    // Province and locality are required only when their lists are enabled; for another country
    // they could not be filled in.
    if (argentina()) {
        requeridos.Agregar(DCProvincia);
        requeridos.Agregar(DCLocalidad);
    }
    for (QWidget* c : {static_cast<QWidget*>(TXTDireccion), static_cast<QWidget*>(TXTTelefono),
                       static_cast<QWidget*>(FRMParticipacion->TXTPorcentaje),
                       static_cast<QWidget*>(FRMParticipacion->TXTCapital)})
        requeridos.Agregar(c);
    return requeridos.Comprobar(
        Dialogos::Mensaje{u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                          Dialogos::TituloAplicacion()});
}

// Builds the member from the boxes and the recorded codes and leaves datos_ unchanged. The caller
// gets a separate value.
MiembroGrupo FRMDatosEmpHolding::Devolverdatos() const
{
    MiembroGrupo m;
    m.RazonSocial = TXTRazonSocial->text();
    m.ActPcpal = TXTActPrincipal->text();
    m.Cuit = TXTCuit->text();
    m.CodigoQERN = TXTCodigoQERN->text();
    m.Pais = DCPAIS->currentText();
    // The country's code falls back to 0 when none was recorded, while the province and locality
    // codes are passed on as optionals and can stay empty.
    m.CodigoPais = codigoPais_.value_or(0);
    m.CodigoProv = codigoProv_;
    m.CodigoLoc = codigoLoc_;
    m.Provincia = DCProvincia->currentText();
    m.Localidad = DCLocalidad->currentText();
    m.Direccion = TXTDireccion->text();
    m.Telefono = TXTTelefono->text();
    // A figure the user did not edit keeps its stored value, every decimal of it.
    const CajaDecimal* porcentaje = FRMParticipacion->TXTPorcentaje;
    const CajaDecimal* capital = FRMParticipacion->TXTCapital;
    // A copy in datos_ is not enough: its figures are put in the boxes only in mode 1, so in
    // another mode there is nothing to compare them with.
    const bool cargado = datos_ && Modo() == 1;
    // The box may show less than what is stored, so reading it back could lose decimals.
    // ValorIntacto receives the box, its figure and the stored value to choose between the two.
    m.Participacion = cargado ? ValorIntacto::Valor(porcentaje, porcentaje->Cifra(), datos_->Participacion)
                              : porcentaje->Cifra();
    m.Capital = cargado ? ValorIntacto::Valor(capital, capital->Cifra(), datos_->Capital) : capital->Cifra();
    m.Controla = FRMParticipacion->CHKControla->isChecked();
    return m;
}

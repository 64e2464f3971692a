/*
 * Lets the user choose a country, a province and a locality, and add countries and localities on
 * the spot. Each list is read through SelectorLugarRepo and put in its box, and the boxes' own
 * change signals carry the choice onward: the country enables or disables what lies below it, and
 * the province loads its localities. The methods that show stored places rely on those signals, so
 * they choose from the top down. EstablecerConexion and then Cargar must come before any of this,
 * since the connection is used without a check for null.
 */
#include "works/SelectorLugar.h"

#include "common/base/Conexion.h"
#include "common/ventanas/ListaCombo.h"
#include "common/ventanas/NuevaLocalidad.h"
#include "common/ventanas/OrdenTabulacion.h"
#include "common/ventanas/PerdidaTransaccion.h"
#include "works/SelectorLugarRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kArgentina = u"ARGENTINA"_s;

void elegirNombre(QComboBox* combo, const QString& nombre)
{
    // findText gives -1 for a name not in the list, so an unknown name clears the choice just as
    // an empty one does.
    combo->setCurrentIndex(nombre.isEmpty() ? -1 : combo->findText(nombre, Qt::MatchExactly));
}

} // namespace

SelectorLugar::SelectorLugar(const Opciones& opciones, QWidget* padre)
    : QWidget(padre), DCPais(new QComboBox(this)), DCProvincia(new QComboBox(this)),
      DCLocalidad(new QComboBox(this)), CMDNuevoPais(new QPushButton(u"Nuevo País"_s, this)),
      CMDNuevaLoc(new QPushButton(opciones.textoNuevaLocalidad, this)), opciones_(opciones)
{
    DCPais->setObjectName(u"DCPais"_s);
    DCProvincia->setObjectName(u"DCProvincia"_s);
    DCLocalidad->setObjectName(u"DCLocalidad"_s);
    CMDNuevoPais->setObjectName(u"CMDNuevoPais"_s);
    CMDNuevaLoc->setObjectName(u"CMDNuevaLoc"_s);
    for (QComboBox* c : {DCPais, DCProvincia, DCLocalidad}) {
        c->setMinimumWidth(220);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // one of these instead of the dialog's own default button.
    for (QPushButton* b : {CMDNuevoPais, CMDNuevaLoc})
        b->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    int fila = 0;
    if (opciones_.conPais) {
        g->addWidget(new QLabel(u"País:"_s, this), fila, 0);
        g->addWidget(DCPais, fila, 1);
        g->addWidget(CMDNuevoPais, fila++, 2);
    } else {
        // The boxes exist even without a country row, so code that reads or enables them needs no
        // null check. Being outside the layout, they would be drawn over the widget's corner if
        // they were not hidden.
        DCPais->hide();
        CMDNuevoPais->hide();
    }
    // The label's call already moves `fila` on, hence `fila - 1` for the box beside it. Without a
    // country the provinces take row 0 and the localities row 1; with one, rows 1 and 2.
    g->addWidget(new QLabel(u"Provincia:"_s, this), fila++, 0);
    g->addWidget(DCProvincia, fila - 1, 1);
    g->addWidget(new QLabel(u"Localidad:"_s, this), fila, 0);
    g->addWidget(DCLocalidad, fila, 1);
    g->addWidget(CMDNuevaLoc, fila, 2);
    g->setColumnStretch(1, 1);
    // Along the rows: a box, then the button beside it.
    OrdenTabulacion({DCPais, CMDNuevoPais, DCProvincia, DCLocalidad, CMDNuevaLoc});

    connect(DCPais, &QComboBox::currentTextChanged, this, &SelectorLugar::cambioPais);
    // By the entry chosen, not its name: two provinces of one name are two choices.
    connect(DCProvincia, &QComboBox::currentIndexChanged, this, &SelectorLugar::cambioProvincia);
    connect(CMDNuevaLoc, &QPushButton::clicked, this, &SelectorLugar::nuevaLocalidad);
    connect(CMDNuevoPais, &QPushButton::clicked, this, &SelectorLugar::nuevoPais);
}

void SelectorLugar::Cargar()
{
    if (opciones_.conPais)
        cargarPaises(std::nullopt);
    provincias_ = SelectorLugarRepo::Provincias(*conexion_);
    LlenarCombo(DCProvincia, provincias_);
    DCLocalidad->clear();
    provincia_.reset();
}

void SelectorLugar::cargarPaises(std::optional<qint64> elegido)
{
    paises_ = SelectorLugarRepo::Paises(*conexion_);
    LlenarCombo(DCPais, paises_);
    if (elegido)
        SeleccionarPorId(DCPais, *elegido);
    // Called directly as well, because the signal comes only when the text changes: a list that
    // starts and stays with no choice would leave the boxes below enabled.
    cambioPais();
}

void SelectorLugar::MostrarNombres(const QString& pais, const QString& provincia, const QString& localidad)
{
    if (opciones_.conPais) {
        elegirNombre(DCPais, pais);
        if (pais != kArgentina)
            return;
    }
    // The province goes first: choosing it runs cambioProvincia, which loads the localities that
    // the next search looks through.
    elegirNombre(DCProvincia, provincia);
    elegirNombre(DCLocalidad, localidad);
}

void SelectorLugar::MostrarCodigos(qint64 provincia, qint64 localidad)
{
    if (provincia == 0 || !SeleccionarPorId(DCProvincia, provincia)) {
        // Clearing the province does not empty the localities, as cambioProvincia returns when
        // nothing is chosen, so the locality is cleared separately. Its code means nothing without
        // its province.
        DCProvincia->setCurrentIndex(-1);
        DCLocalidad->setCurrentIndex(-1);
        return;
    }
    if (localidad == 0 || !SeleccionarPorId(DCLocalidad, localidad))
        DCLocalidad->setCurrentIndex(-1);
}

void SelectorLugar::MostrarCodigos(std::optional<qint64> pais, qint64 provincia, qint64 localidad)
{
    if (!pais || !SeleccionarPorId(DCPais, *pais))
        elegirNombre(DCPais, kArgentina);
    // Tests the text shown, not the code received, so the fallback to ARGENTINA above goes on to
    // the province and locality too.
    if (DCPais->currentText() == kArgentina)
        MostrarCodigos(provincia, localidad);
}

std::optional<qint64> SelectorLugar::CodigoPais() const
{
    return IdSeleccionado(DCPais);
}

std::optional<qint64> SelectorLugar::CodigoProvincia() const
{
    return IdSeleccionado(DCProvincia);
}

std::optional<qint64> SelectorLugar::CodigoLocalidad() const
{
    return IdSeleccionado(DCLocalidad);
}

void SelectorLugar::cambioPais()
{
    if (!opciones_.conPais)
        return;
    // The country is recognised by its exact name, capitals included: a differently written row in
    // PAIS would leave the three controls disabled.
    const bool argentina = DCPais->currentText() == kArgentina;
    for (QWidget* w : {static_cast<QWidget*>(DCProvincia), static_cast<QWidget*>(DCLocalidad),
                       static_cast<QWidget*>(CMDNuevaLoc)})
        w->setEnabled(argentina);
}

void SelectorLugar::cambioProvincia()
{
    const auto elegida = IdSeleccionado(DCProvincia);
    if (!elegida)
        return;
    provincia_ = elegida;
    // Told here because this runs as a slot, and an exception must not travel back through Qt's
    // signal delivery.
    try {
        localidades_ = SelectorLugarRepo::Localidades(*conexion_, *provincia_);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e);
        return;
    }
    LlenarCombo(DCLocalidad, localidades_);
}

void SelectorLugar::nuevaLocalidad()
{
    // A copy taken before the dialog opens, so the locality is stored under the province held when
    // the button was pressed.
    const auto provincia = provincia_;
    qint64 codigoLocalidad = 0;
    const auto nombre =
        NuevaLocalidad(this, *conexion_,
                       {provincia ? DCProvincia->currentText() : QString(), opciones_.avisarSinProvincia,
                        [&](const QString& n) {
                            codigoLocalidad = SelectorLugarRepo::AgregarLocalidad(*conexion_, *provincia, n);
                        },
                        ConfirmacionLugar::Siempre, u"No se pudo agregar la localidad."_s});
    if (!nombre)
        return;
    // Reads the localities again so that the row just stored is in the box before it is looked
    // for.
    cambioProvincia();
    // The new entry, by its code: a name given twice is two localities.
    SeleccionarPorId(DCLocalidad, codigoLocalidad);
}

void SelectorLugar::nuevoPais()
{
    qint64 codigoPais = 0;
    const QString fallo = u"No se pudo agregar el país."_s;
    if (!NuevoLugar(this, *conexion_,
                    {u"Datos del País..."_s,
                     [&](const QString& n) { codigoPais = SelectorLugarRepo::AgregarPais(*conexion_, n); },
                     ConfirmacionLugar::Siempre, fallo, u"El país se agregó"_s}))
        return;
    try {
        cargarPaises(codigoPais);
    } catch (const ErrorBaseDatos& e) {
        AvisarFalla(this, *conexion_, e, fallo);
    }
}

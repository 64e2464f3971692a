/*
 * Edits one extension in a form whose value box holds a term or an amount, depending on the kind
 * chosen. A click on a kind runs elegir, which sets the box's range, shows the boxes that kind
 * needs and carries the term across; CargarDatos takes the same path before it fills in a stored
 * extension. Validar repeats the checks made on leaving the boxes, and Aceptado then builds the
 * record that Devolverdatos hands out. The loaded extension is kept beside the boxes so that texts
 * left as loaded go back as they were stored.
 */
#include "works/FRMNuevaAmpl.h"

#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ValorIntacto.h"
#include "works/ReglasObra.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The kinds as CLSAmpliacion::Tipo holds them: term, amount and both.
const QString kP = u"P"_s;
const QString kM = u"M"_s;
const QString kA = u"A"_s;

void simple(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

QString numero(const Decimal& valor)
{
    return Formato::NumeroPlano(valor);
}

// The stored figure, or the value refused as stored, refused until a figure is typed over it.
void mostrar(QLineEdit* caja, const Decimal& cifra, const CifraGuardada::ParaEditar& leida)
{
    CifraRechazada::Mostrar(caja, leida.Rechazado() ? leida.guardado : numero(cifra), leida.mensaje);
}

} // namespace

FRMNuevaAmpl::FRMNuevaAmpl(QWidget* padre)
    : DialogoRegistro(u"Datos Ampliacion..."_s, u"Datos Ampliacion..."_s, padre)
{
    QWidget* c = Contenido();
    auto* marco = new QGroupBox(u" Tipo de Ampliación "_s, c);
    OPPlazo = new QRadioButton(u"Plazo"_s, marco);
    OPMonto = new QRadioButton(u"Monto"_s, marco);
    OPAmbos = new QRadioButton(u"Plazo y Monto"_s, marco);
    auto* opciones = new QHBoxLayout(marco);
    for (QRadioButton* o : {OPPlazo, OPMonto, OPAmbos})
        opciones->addWidget(o);
    // setChecked does not emit clicked, and the connections are made further down, so elegir does
    // not run here: the ranges, labels and hidden boxes of a term are set by hand in this
    // constructor and agree with the initial anterior_.
    OPPlazo->setChecked(true);

    TXTFecha = new CajaFecha(c);
    TXTFecha->setObjectName(u"TXTFecha"_s);
    TXTFecha->MostrarMascara();
    TXTFecha->SeleccionarAlEntrar(true);
    TXTFecha->EstablecerMensajes(u"La fecha ingresada no es válida."_s);
    // The box starts with the mask as its text, so "nothing entered" has two forms here, empty and
    // the mask; the checks below test for both.
    TXTFechaBase = new QLineEdit(QString::fromUtf16(ReglasObra::kMascaraMonto), c);
    TXTFechaBase->setObjectName(u"TXTFechaBase"_s);
    LBLFechaBase = new QLabel(u"Fecha Base:"_s, c);
    TXTDatoAmpl = new CajaDecimal(c);
    TXTDatoAmpl->setObjectName(u"TXTDatoAmpl"_s);
    // A new extension starts as one of term.
    TXTDatoAmpl->EstablecerRango(RangosColumnas::kPlazoAmpliacion.rango);
    LBLTipoAmpl = new QLabel(u"Plazo:"_s, c);
    LBLMeses = new QLabel(u"(en meses)"_s, c);
    TXTPlazo = new CajaDecimal(c);
    TXTPlazo->setObjectName(u"TXTPlazo"_s);
    TXTPlazo->EstablecerRango(RangosColumnas::kPlazoAmpliacion.rango);
    LBLPlazo = new QLabel(u"Plazo:  (meses)"_s, c);

    auto* g = new QGridLayout(c);
    g->addWidget(marco, 0, 0, 1, 4);
    g->addWidget(new QLabel(u"Fecha:"_s, c), 1, 0);
    g->addWidget(TXTFecha, 1, 1);
    g->addWidget(LBLFechaBase, 1, 2);
    g->addWidget(TXTFechaBase, 1, 3);
    g->addWidget(LBLTipoAmpl, 2, 0);
    g->addWidget(TXTDatoAmpl, 2, 1);
    g->addWidget(LBLMeses, 2, 2);
    g->addWidget(LBLPlazo, 3, 0);
    g->addWidget(TXTPlazo, 3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTFechaBase, LBLFechaBase, TXTPlazo, LBLPlazo})
        w->hide();

    // clicked answers only to the user. CargarDatos, which ticks a button from code, therefore has
    // to call elegir itself.
    connect(OPPlazo, &QRadioButton::clicked, this, [this] { elegir(kP); });
    connect(OPMonto, &QRadioButton::clicked, this, [this] { elegir(kM); });
    connect(OPAmbos, &QRadioButton::clicked, this, [this] { elegir(kA); });
    ComprobarAlSalir(TXTDatoAmpl, [this] { return comprobarDato(); });
    ComprobarAlSalir(TXTPlazo, [this] { return comprobarPlazo(); });
    ComprobarAlSalir(TXTFechaBase, [this] { return comprobarFechaBase(); });
}

// Reshapes the form for a kind and moves the term so that it survives a change between "Plazo" and
// "Plazo y Monto". With 6 typed under "Plazo", choosing both puts 6 in TXTPlazo and empties
// TXTDatoAmpl for the amount; going back to "Plazo" writes the 6 over whatever amount was there.
// Clicking the kind already chosen moves nothing, since anterior_ equals it.
void FRMNuevaAmpl::elegir(const QString& tipo)
{
    const bool conMonto = tipo != kP;
    TXTDatoAmpl->EstablecerRango(conMonto ? RangosColumnas::kMontoAmpliacion.rango
                                          : RangosColumnas::kPlazoAmpliacion.rango);
    TXTDatoAmpl->EstablecerDecimales(conMonto ? std::optional<int>(Centavos::kDecimales) : std::nullopt);
    TXTFechaBase->setVisible(conMonto);
    LBLFechaBase->setVisible(conMonto);
    LBLMeses->setVisible(!conMonto);
    LBLTipoAmpl->setText(conMonto ? u"Monto:"_s : u"Plazo:"_s);
    TXTPlazo->setVisible(tipo == kA);
    LBLPlazo->setVisible(tipo == kA);
    if (tipo == kP && anterior_ == kA)
        TXTDatoAmpl->setText(TXTPlazo->text());
    if (tipo == kA && anterior_ == kP) {
        // The term is copied before its old box is cleared; the other way round it would be lost.
        TXTPlazo->setText(TXTDatoAmpl->text());
        TXTDatoAmpl->clear();
    }
    // Updated last, as the moves above compare the new kind with the one before it.
    anterior_ = tipo;
}

QString FRMNuevaAmpl::tipo() const
{
    // With neither the amount nor both ticked the kind is a term, the one a new form starts with.
    return OPAmbos->isChecked() ? kA : OPMonto->isChecked() ? kM : kP;
}

void FRMNuevaAmpl::CargarDatos(const CLSAmpliacion& a)
{
    // Set before elegir runs, so that it sees no change of kind and moves no text between the
    // boxes. The figures go in after elegir, once the box has the range of its kind.
    anterior_ = a.Tipo;
    if (a.Tipo == kP) {
        OPPlazo->setChecked(true);
        elegir(kP);
        mostrar(TXTDatoAmpl, a.plazo, a.plazoLeido);
    } else if (a.Tipo == kM || a.Tipo == kA) {
        (a.Tipo == kM ? OPMonto : OPAmbos)->setChecked(true);
        elegir(a.Tipo);
        mostrar(TXTDatoAmpl, a.Monto, a.montoLeido);
        TXTFechaBase->setText(a.FechaBase);
        if (a.Tipo == kA)
            mostrar(TXTPlazo, a.plazo, a.plazoLeido);
    }
    TXTFecha->setText(a.Fecha);
    // Aceptado compares against this copy; while it is empty, the extension is a new one.
    cargada_ = a;
}

bool FRMNuevaAmpl::comprobarDato()
{
    // A stored value shown as refused is dealt with first; the box's own test and the message for
    // the current kind come only after that.
    if (!CifraRechazada::Comprobar(TXTDatoAmpl))
        return false;
    if (TXTDatoAmpl->Admite())
        return true;
    simple(TXTDatoAmpl->MensajeCifra(tipo() == kP ? u"El plazo ingresado no es un número válido."_s
                                                  : u"El monto ingresado no es un número válido."_s));
    return false;
}

bool FRMNuevaAmpl::comprobarPlazo()
{
    if (!CifraRechazada::Comprobar(TXTPlazo))
        return false;
    if (TXTPlazo->Admite())
        return true;
    simple(TXTPlazo->MensajeCifra(u"El plazo ingresado no es un número válido."_s));
    return false;
}

bool FRMNuevaAmpl::comprobarFechaBase()
{
    const ReglasObra::FechaMonto r = ReglasObra::ComprobarFechaMonto(TXTFechaBase->text());
    // The month is put in its full form before it is judged, so the length test below sees
    // "03/2024" and not "3/2024".
    if (r.texto != TXTFechaBase->text())
        ValorIntacto::Reescribir(TXTFechaBase, r.texto); // "3/2024" is the stored month as much as "03/2024"
    if (r.error) {
        dialogos().Mostrar(*r.error);
        return false;
    }
    // An empty box or an untouched mask may be left, so that the user can move about the form;
    // Validar is what refuses them. Otherwise the text needs the 7 characters of mm/yyyy, as
    // "03/2024" has.
    if (r.texto.isEmpty() || r.texto == QStringView(ReglasObra::kMascaraMonto) || r.texto.size() == 7)
        return true;
    simple(u"Debe ingresar la fecha base con el formato mm/yyyy."_s);
    return false;
}

bool FRMNuevaAmpl::Validar()
{
    const auto info = [](const QString& texto) { dialogos().Informar(texto, QString()); };
    const QString t = tipo();
    // A term missing under "Plazo y Monto" is as incomplete as a missing value.
    if (TXTDatoAmpl->text().isEmpty() || (t == kA && TXTPlazo->text().isEmpty())) {
        info(u"Debe completar el dato correspondiente a la ampliación."_s);
        return false;
    }
    if (TXTFecha->Vacia()) {
        info(u"Debe ingresar la fecha de la ampliación."_s);
        return false;
    }
    // The term box is read only under "Plazo y Monto".
    if (!comprobarDato() || (t == kA && !comprobarPlazo()) || !TXTFecha->Comprobar())
        return false;
    if (t != kP) {
        const QString base = TXTFechaBase->text();
        // Tested here because comprobarFechaBase accepts both forms of a base date not entered.
        if (base.isEmpty() || base == QStringView(ReglasObra::kMascaraMonto)) {
            simple(u"Debe ingresar la fecha base del monto que se amplía."_s);
            return false;
        }
        if (!comprobarFechaBase())
            return false;
    }
    return true;
}

// Starts from a blank record and fills in only what the chosen kind uses. An extension loaded as
// both and accepted as a term carries neither its old amount nor its old base date.
void FRMNuevaAmpl::Aceptado()
{
    const QString t = tipo();
    CLSAmpliacion a;
    // A date left as loaded keeps its text as stored ('2022-02-10T00:00:00.000' too); one typed is written
    // from its text.
    const std::pair tecleada(TXTFecha->text(), QVariant());
    // The text and the stored value are assigned as one pair, so the record cannot join a typed
    // text to the stored value of another date.
    std::tie(a.Fecha, a.FechaGuardada) =
        cargada_
            ? ValorIntacto::Valor(TXTFecha, tecleada, std::pair(cargada_->Fecha, cargada_->FechaGuardada))
            : ValorIntacto::ValorNuevo(TXTFecha, tecleada);
    a.Tipo = t;
    if (t == kP) {
        a.plazo = TXTDatoAmpl->Cifra().value_or(Decimal(0));
    } else {
        a.Monto = TXTDatoAmpl->Cifra().value_or(Decimal(0));
        // A loaded term had no base date put in the box, so its stored FechaBase is not what the
        // user saw; the box's text is taken instead.
        a.FechaBase = cargada_ && cargada_->Tipo != kP
                          ? ValorIntacto::Valor(TXTFechaBase, TXTFechaBase->text(), cargada_->FechaBase)
                          : TXTFechaBase->text();
        if (t == kA)
            a.plazo = TXTPlazo->Cifra().value_or(Decimal(0));
    }
    // Devolverdatos gives a blank record until this assignment.
    ampliacion_ = a;
}

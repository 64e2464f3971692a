/*
 * Builds the form that asks for a contract date and, when the joint-venture box is ticked, a
 * share. The tick drives cambioUte, which shows or hides the share and empties it when hidden. The
 * getters read the widgets themselves, so the dialog object must still exist when the caller asks
 * for the values; Validar refuses a form with a missing date or share first.
 */
#include "works/FRMInfoNuevaObra.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "works/ReglasObra.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

FRMInfoNuevaObra::FRMInfoNuevaObra(QWidget* padre)
    : DialogoRegistro(u"Datos nueva obra..."_s, u"Datos nueva obra..."_s, padre),
      TXTFechaContrato(new CajaFecha(Contenido())), CHKObraUte(new QCheckBox(u"Obra en UTE"_s, Contenido())),
      LBLPorcentaje(new QLabel(u"Porcentaje:"_s, Contenido())), TXTPorcentaje(new CajaDecimal(Contenido()))
{
    TXTFechaContrato->setObjectName(u"TXTFechaContrato"_s);
    CHKObraUte->setObjectName(u"CHKObraUte"_s);
    TXTPorcentaje->setObjectName(u"TXTPorcentaje"_s);
    TXTPorcentaje->EstablecerRango(RangosColumnas::kPorcentajeUte.rango);
    TXTFechaContrato->EstablecerMensajes(u"La fecha de contrato ingresada no es válida."_s);
    TXTFechaContrato->MostrarMascara();
    TXTFechaContrato->SeleccionarAlEntrar(true);
    ComprobarAlSalir(TXTPorcentaje, [this] {
        if (TXTPorcentaje->Admite())
            return true;
        dialogos().Informar(TXTPorcentaje->MensajeCifra(u"El porcentaje ingresado no es un número válido."_s),
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        return false;
    });

    auto* g = new QGridLayout(Contenido());
    g->addWidget(new QLabel(u"Fecha de Contrato:"_s, Contenido()), 0, 0);
    g->addWidget(TXTFechaContrato, 0, 1);
    g->addWidget(CHKObraUte, 1, 0);
    g->addWidget(LBLPorcentaje, 1, 1, Qt::AlignRight);
    g->addWidget(TXTPorcentaje, 1, 2);
    TXTPorcentaje->setMaximumWidth(80);
    // Hidden by hand because toggled is emitted only on a change: cambioUte does not run for the
    // unticked state the box starts in.
    LBLPorcentaje->hide();
    TXTPorcentaje->hide();
    connect(CHKObraUte, &QCheckBox::toggled, this, &FRMInfoNuevaObra::cambioUte);
}

void FRMInfoNuevaObra::cambioUte()
{
    const bool ute = CHKObraUte->isChecked();
    LBLPorcentaje->setVisible(ute);
    TXTPorcentaje->setVisible(ute);
    // A share left behind a cleared tick is dropped, so ticking again starts from an empty box and
    // Validar asks for it anew.
    if (!ute)
        TXTPorcentaje->clear();
}

QDate FRMInfoNuevaObra::FechaContrato() const
{
    return TXTFechaContrato->Fecha();
}

bool FRMInfoNuevaObra::ObraEnUte() const
{
    return CHKObraUte->isChecked();
}

Decimal FRMInfoNuevaObra::Porcentaje() const
{
    // An unticked box gives 0 whatever the text, and so does a ticked one whose text yields no
    // figure.
    return ObraEnUte() ? TXTPorcentaje->Cifra().value_or(Decimal(0)) : Decimal(0);
}

bool FRMInfoNuevaObra::Validar()
{
    if (TXTFechaContrato->Vacia()) {
        dialogos().Informar(u"Debe ingresar la fecha de contrato de la obra."_s, QString());
        return false;
    }
    if (!FechaContrato().isValid()) {
        // An empty date was refused above with its own message; one filled in but not a date goes
        // through the box's own check, whose result is not needed because the answer is already
        // no.
        TXTFechaContrato->Comprobar();
        return false;
    }
    if (CHKObraUte->isChecked() && TXTPorcentaje->text().isEmpty()) {
        dialogos().Informar(u"Debe ingresar el porcentaje de participación en la UTE."_s, QString());
        return false;
    }
    return true;
}

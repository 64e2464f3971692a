/*
 * Builds the group box that asks for a company's share: two decimal boxes and a check box in a
 * grid. The constructor gives each decimal box the range of its database column and then attaches
 * a check that runs when the user leaves it. The widgets are public, and the dialogs read them
 * directly.
 */
#include "people/MarcoParticipacion.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// Tells the user and keeps the focus when the box holds something that is not a number in its range, or a
// stored value refused that was not typed over (CifraRechazada).
void comprobarNumero(CajaDecimal* caja, const QString& mensaje)
{
    // The lambda runs long after the constructor has returned, so it copies the message and the
    // pointer; a captured reference to the message would dangle.
    ComprobarAlSalir(caja, [caja, mensaje] {
        // A refused stored value ends the check here, so the range message below is not shown as
        // well.
        if (!CifraRechazada::Comprobar(caja))
            return false;
        if (caja->Admite())
            return true;
        dialogos().Informar(caja->MensajeCifra(mensaje), Dialogos::TituloAplicacion(),
                            Dialogos::Icono::Ninguno);
        return false;
    });
}

} // namespace

// The three widgets take this box as parent, so Qt deletes them with it.
MarcoParticipacion::MarcoParticipacion(const QString& titulo, QWidget* padre)
    : QGroupBox(titulo, padre), TXTPorcentaje(new CajaDecimal(this)), TXTCapital(new CajaDecimal(this)),
      CHKControla(new QCheckBox(u"Controla al grupo"_s, this))
{
    setObjectName(u"FRMParticipacion"_s);
    TXTPorcentaje->setObjectName(u"TXTPorcentaje"_s);
    TXTCapital->setObjectName(u"TXTCapital"_s);
    CHKControla->setObjectName(u"CHKControla"_s);
    // The limits come from RangosColumnas, which ties what can be typed to the columns. Only the
    // capital sets its decimals here; the percentage keeps the CajaDecimal default.
    TXTPorcentaje->EstablecerRango(RangosColumnas::kParticipacionGrupo.rango);
    TXTCapital->EstablecerRango(RangosColumnas::kCapitalGrupo.rango);
    TXTCapital->EstablecerDecimales(RangosColumnas::kCapitalGrupo.decimales);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(u"Porcentaje:"_s, this), 0, 0);
    g->addWidget(TXTPorcentaje, 0, 1);
    g->addWidget(new QLabel(u"Capital Aportado:"_s, this), 1, 0);
    g->addWidget(TXTCapital, 1, 1);
    g->addWidget(CHKControla, 2, 1);
    comprobarNumero(TXTPorcentaje, u"El porcentaje ingresado no es un número válido."_s);
    comprobarNumero(TXTCapital, u"El valor correspondiente al Capital Aportado no es un número válido."_s);
}

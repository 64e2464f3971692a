/*
 * Edits one partner held in socio_, which CargarDatos fills and Aceptado replaces, so a caller
 * reading it without an acceptance gets back what it loaded. The share passes one check,
 * comprobarPorcentaje, both when the cursor leaves its box and again in Validar.
 */
#include "works/FRMUte.h"

#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QFormLayout>

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

} // namespace

FRMUte::FRMUte(QWidget* padre)
    : DialogoRegistro(u"UTE..."_s, u"UTE..."_s, padre), TXTNombre(new CajaMayusculas(Contenido())),
      TXTporcentaje(new CajaDecimal(Contenido()))
{
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTporcentaje->setObjectName(u"TXTporcentaje"_s);
    // This range is what the share is tested against and what the refusal message quotes.
    TXTporcentaje->EstablecerRango(RangosColumnas::kPorcentajeUte.rango);
    TXTNombre->setMinimumWidth(320);
    auto* f = new QFormLayout(Contenido());
    f->addRow(u"Razón Social:"_s, TXTNombre);
    f->addRow(u"Porcentaje:"_s, TXTporcentaje);
    ComprobarAlSalir(TXTporcentaje, [this] { return comprobarPorcentaje(); });
}

void FRMUte::CargarDatos(const CLSUte& socio)
{
    socio_ = socio;
    TXTNombre->setText(socio.Nombre);
    // A stored share that was refused on reading is shown as it was stored, together with its
    // reason, instead of a number that does not represent it.
    CifraRechazada::Mostrar(TXTporcentaje,
                            socio.Rechazo.isEmpty() ? Formato::NumeroPlano(socio.Porcentaje) : socio.Guardado,
                            socio.Rechazo);
}

bool FRMUte::comprobarPorcentaje()
{
    // The refused stored value is dealt with first; the range test below is reached only once that
    // check passes.
    if (!CifraRechazada::Comprobar(TXTporcentaje))
        return false;
    if (TXTporcentaje->Admite())
        return true;
    avisar(Formato::MensajeCifra(u"El porcentaje ingresado no es un número válido."_s, TXTporcentaje->text(),
                                 TXTporcentaje->Rango()));
    return false;
}

bool FRMUte::Validar()
{
    // Missing data is reported before the share is examined, so an empty box gets the message
    // about required data.
    if (TXTNombre->text().isEmpty() || TXTporcentaje->text().isEmpty()) {
        avisar(u"Debe ingresar todos los datos requeridos."_s);
        return false;
    }
    if (!comprobarPorcentaje()) {
        TXTporcentaje->setFocus();
        return false;
    }
    return true;
}

void FRMUte::Aceptado()
{
    // Building a new record leaves the fields not named here at their defaults, so a refusal
    // loaded with the old share does not go along with the accepted one.
    socio_ = CLSUte{.Nombre = TXTNombre->text(), .Porcentaje = TXTporcentaje->Cifra().value_or(Decimal(0))};
}

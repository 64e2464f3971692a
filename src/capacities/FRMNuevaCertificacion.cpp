/*
 * Collects the total certification of one work and checks it before the caller reads it. The
 * caller gives the work's current amount and term first, then any stored figures, and shows the
 * dialog. Leaving the amount box works out the remainder from the current amount, and leaving the
 * time box compares it with the term. The exit checks let an empty box pass so that the user can
 * move about; Validar is where empty boxes are refused. The three getters read the boxes directly,
 * so their figures count only after acceptance.
 */
#include "capacities/FRMNuevaCertificacion.h"

#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/CajaDecimal.h"
#include "common/ventanas/CifraRechazada.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A text that is not a number within the box's range is told, with how to correct it when given, and keeps
// the focus.
bool numero(const CajaDecimal* caja, const QString& mensaje, Decimal* valor = nullptr,
            const QString& correccion = {})
{
    // Cifra gives no value both for text that is not a number and for a number outside the box's
    // range, so one message covers both.
    const std::optional<Decimal> v = caja->Cifra();
    if (!v) {
        dialogos().Informar(Formato::MensajeCifra(mensaje, caja->text(), caja->Rango()) + correccion,
                            QString());
        return false;
    }
    // Written only on success: after a refusal the caller's variable keeps what it had.
    if (valor)
        *valor = *v;
    return true;
}

const QString kMontoInvalido = u"El monto certificado no es un número válido."_s;
const QString kRestanteInvalido = u"El monto restante no es un número válido."_s;
const QString kTiempoInvalido = u"El tiempo transcurrido no es un número válido."_s;
// The remainder is not typed: the certified amount typed again works it out anew.
const QString kRestanteSeCalcula = u" Ingrese nuevamente el monto certificado para calcularlo."_s;

} // namespace

FRMNuevaCertificacion::FRMNuevaCertificacion(QWidget* padre)
    : DialogoRegistro(u"Nueva Certificación..."_s, u"Nueva Certificación..."_s, padre),
      TXTMontoCert(new CajaDecimal(this)), TXTMontoRestante(new CajaDecimal(this)),
      TXTTiempo(new CajaDecimal(this))
{
    TXTMontoCert->setObjectName(u"TXTMontoCert"_s);
    TXTMontoRestante->setObjectName(u"TXTMontoRestante"_s);
    TXTTiempo->setObjectName(u"TXTTiempo"_s);
    // The ranges are those of the columns the figures are stored in, and numero relies on them to
    // refuse a figure that is too large.
    TXTMontoCert->EstablecerRango(RangosColumnas::kMontoCertificado.rango);
    TXTMontoRestante->EstablecerRango(RangosColumnas::kMontoRestante.rango);
    TXTTiempo->EstablecerRango(RangosColumnas::kPlazoCertificado.rango);
    for (CajaDecimal* importe : {TXTMontoCert, TXTMontoRestante})
        importe->EstablecerDecimales(Centavos::kDecimales);
    // Not typed by the user: salidaMonto fills it.
    TXTMontoRestante->setReadOnly(true);
    auto* forma = new QFormLayout(Contenido());
    forma->addRow(u"Monto Certificado: "_s, TXTMontoCert);
    forma->addRow(u"Monto Restante:"_s, TXTMontoRestante);
    auto* tiempo = new QHBoxLayout;
    tiempo->addWidget(TXTTiempo);
    tiempo->addWidget(new QLabel(u"en Meses"_s, this));
    forma->addRow(u"Tiempo Trans.:"_s, tiempo);
    ComprobarAlSalir(TXTMontoCert, [this] { return salidaMonto(); });
    ComprobarAlSalir(TXTMontoRestante, [this] { return salidaRestante(); });
    ComprobarAlSalir(TXTTiempo, [this] { return salidaTiempo(); });
}

// Call it before showing the dialog. Both figures start at 0, and with a term of 0 salidaTiempo
// refuses any time above 0.
void FRMNuevaCertificacion::CargarDatosObra(const Decimal& montoActual, const Decimal& plazoActual)
{
    montoActual_ = montoActual;
    plazoActual_ = plazoActual;
}

void FRMNuevaCertificacion::CargarDatosCertificacionActual(const CifraGuardada::ParaEditar& montoCert,
                                                           const QString& montoRest,
                                                           const CifraGuardada::ParaEditar& tiempoTrans)
{
    CifraRechazada::Mostrar(TXTMontoCert, montoCert);
    TXTMontoRestante->setText(montoRest);
    CifraRechazada::Mostrar(TXTTiempo, tiempoTrans);
}

void FRMNuevaCertificacion::showEvent(QShowEvent* evento)
{
    DialogoRegistro::showEvent(evento);
    // The zero timer waits until the showing has been processed, so the focus set here is the last
    // one. With the box as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, TXTMontoCert, [this] { TXTMontoCert->setFocus(); });
}

// With a current amount of 1000, typing 250.50 leaves a remainder of 749.50, and typing 1200
// leaves -200. Every refusal returns before the remainder is touched.
bool FRMNuevaCertificacion::salidaMonto()
{
    if (!CifraRechazada::Comprobar(TXTMontoCert))
        return false;
    if (TXTMontoCert->text().isEmpty())
        return true;
    Decimal monto = 0;
    if (!numero(TXTMontoCert, kMontoInvalido, &monto))
        return false;
    // The remainder follows an amount typed; the stored one stays while the amount is the stored one.
    if (!TXTMontoCert->isModified())
        return true;
    // No bound: more than the current amount leaves a negative remainder.
    TXTMontoRestante->setText(Formato::NumeroPlano(montoActual_ - monto));
    // setText clears the modified mark in Qt, so it is set again by hand to show that this
    // remainder is no longer the stored one.
    TXTMontoRestante->setModified(true);
    return true;
}

bool FRMNuevaCertificacion::salidaRestante()
{
    return TXTMontoRestante->text().isEmpty() ||
           numero(TXTMontoRestante, kRestanteInvalido, nullptr, kRestanteSeCalcula);
}

bool FRMNuevaCertificacion::salidaTiempo()
{
    if (!CifraRechazada::Comprobar(TXTTiempo))
        return false;
    if (TXTTiempo->text().isEmpty())
        return true;
    Decimal tiempo = 0;
    if (!numero(TXTTiempo, kTiempoInvalido, &tiempo))
        return false;
    // The term itself is allowed: with a term of 12 months, 12 passes and 12.5 is refused.
    if (tiempo > plazoActual_) {
        dialogos().Mostrar({u"El tiempo transcurrido no puede ser mayor al plazo de la obra."_s,
                            Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
        return false;
    }
    return true;
}

// Empty boxes come first because salidaTiempo accepts an empty text. Each test stops at the first
// failure, so the user gets one message at a time.
bool FRMNuevaCertificacion::Validar()
{
    const QList<QPair<CajaDecimal*, QString>> requeridos{
        {TXTMontoCert, u"Debe ingresar el monto certificado a la fecha."_s},
        {TXTMontoRestante, u"Debe ingresar el monto que resta ejecutar."_s},
        {TXTTiempo, u"Debe ingresar el tiempo transcurrido a la fecha."_s}};
    for (const auto& [caja, mensaje] : requeridos)
        if (caja->text().isEmpty()) {
            dialogos().Informar(mensaje, QString());
            return false;
        }
    // The boxes are read as numbers once accepted: a text that was never left is checked here.
    return CifraRechazada::Comprobar(TXTMontoCert) && numero(TXTMontoCert, kMontoInvalido) &&
           numero(TXTMontoRestante, kRestanteInvalido, nullptr, kRestanteSeCalcula) && salidaTiempo();
}

// An empty or unreadable box also gives 0, which cannot be told from a typed 0; the same holds for
// the other two getters.
Decimal FRMNuevaCertificacion::MontoCertificado() const
{
    return TXTMontoCert->Cifra().value_or(Decimal(0));
}

Decimal FRMNuevaCertificacion::MontoRestante() const
{
    return TXTMontoRestante->Cifra().value_or(Decimal(0));
}

Decimal FRMNuevaCertificacion::TiempoTranscurrido() const
{
    return TXTTiempo->Cifra().value_or(Decimal(0));
}

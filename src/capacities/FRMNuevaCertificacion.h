#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaDecimal;

// "Nueva Certificación...": the total certification to date of a work in execution, typed against the
// work's current amount and term: the amount certified, the amount that remains (computed from the
// certified one, and editable) and the months elapsed, never more than the term. A stored figure refused
// (CifraGuardada::LeerParaEditar) shows as stored and is refused until a figure is typed over it.
//
//     FRMNuevaCertificacion d(this);
//     d.CargarDatosObra(montoActual, plazoActual);
//     d.CargarDatosCertificacionActual(monto, restante, tiempo);   // when changing one
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.MontoCertificado(), d.MontoRestante(), d.TiempoTranscurrido() ...
class FRMNuevaCertificacion : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaCertificacion(QWidget* padre = nullptr);

    void CargarDatosObra(const Decimal& montoActual, const Decimal& plazoActual);
    void CargarDatosCertificacionActual(const CifraGuardada::ParaEditar& montoCert, const QString& montoRest,
                                        const CifraGuardada::ParaEditar& tiempoTrans);

    // The three boxes as numbers, once accepted.
    Decimal MontoCertificado() const;
    Decimal MontoRestante() const;
    Decimal TiempoTranscurrido() const;

    CajaDecimal* TXTMontoCert;
    CajaDecimal* TXTMontoRestante;
    CajaDecimal* TXTTiempo;

protected:
    bool Validar() override;
    void showEvent(QShowEvent* evento) override;

private:
    bool salidaMonto();
    bool salidaRestante();
    bool salidaTiempo();

    Decimal montoActual_ = 0;
    Decimal plazoActual_ = 0;
};

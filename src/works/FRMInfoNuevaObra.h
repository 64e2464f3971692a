#pragma once

#include "common/base/Decimal.h"
#include "common/ventanas/DialogoRegistro.h"

#include <QDate>

class CajaDecimal;
class CajaFecha;
class QCheckBox;
class QLabel;

// Asks, before a new work, for its contract date and whether it is built in a joint venture with the
// company's share ("Datos nueva obra..."). The caller reads the boxes after "Aceptar". Use:
//
//     FRMInfoNuevaObra d(this);
//     EjecutarModal(d);
//     if (d.ModalResult()) editor.CargarFecha(d.FechaContrato(), empresa) ...
class FRMInfoNuevaObra : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMInfoNuevaObra(QWidget* padre = nullptr);

    QDate FechaContrato() const;
    bool ObraEnUte() const;
    Decimal Porcentaje() const; // 0 when not in a joint venture

    CajaFecha* TXTFechaContrato;
    QCheckBox* CHKObraUte;
    QLabel* LBLPorcentaje;
    CajaDecimal* TXTPorcentaje;

protected:
    bool Validar() override;

private:
    void cambioUte();
};

#pragma once

#include "common/personas/DialogoPersona.h"
#include "people/CLSApoderado.h"

class CajaFecha;
class QCheckBox;

// Enters or edits one attorney of the company: the person, the scope of the power, the optional expiry
// date of the power and whether the attorney represents the company before the QERN. Leaving the
// document fills a stored person's names and the scope of the power the person holds in any company
// (empty when the person is no attorney anywhere). Use:
//
//     FRMNuevoApoderado d(this);
//     d.CargarDatosApoderado(actual);              // edit only
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.RetornarApoderado()
class FRMNuevoApoderado : public DialogoPersona
{
    Q_OBJECT

public:
    explicit FRMNuevoApoderado(QWidget* padre = nullptr);

    void CargarDatosApoderado(const CLSApoderado& datos);
    CLSApoderado RetornarApoderado() const { return apoderado_; }

    CajaMayusculas* TXTTipoPoder;
    CajaFecha* TXTFechaVenc;
    QCheckBox* CHKRepresenta;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    CLSApoderado apoderado_;
};

#pragma once

#include "common/personas/DialogoPersona.h"
#include "people/CLSContador.h"

class QCheckBox;

// Enters or edits one accountant of the company: the person and what the accountant signs, the balance
// sheet, the forms presented to the QERN or both (at least one). Leaving the document fills a stored
// person's names and, for a person who is an accountant of any company, the two check boxes as stored.
// Use:
//
//     FRMNuevoContador d(this);
//     d.CargarDatosContadoresSoc(actual);          // edit only
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.RetornarContador()
class FRMNuevoContador : public DialogoPersona
{
    Q_OBJECT

public:
    explicit FRMNuevoContador(QWidget* padre = nullptr);

    void CargarDatosContadoresSoc(const CLSContador& datos);
    CLSContador RetornarContador() const { return contador_; }

    QCheckBox* CHKFirmaBalance;
    QCheckBox* CHKFirmaFormularios;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    CLSContador contador_;
};

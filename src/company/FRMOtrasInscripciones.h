#pragma once

#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaFecha;
class CajaMayusculas;

// Enters or edits one registration of the company with another body: date, number, body and tax or
// regime. It never touches the database: the caller fills the four boxes, shows it and reads them back
// when it was accepted. Use:
//
//     FRMOtrasInscripciones d(this);
//     d.TXTOrganismo->setText(...); ...          // a change: the row's values, the date "dd/mm/yyyy"
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.TXTOrganismo->text(), d.TXTFechaInscr->Fecha(), ...
class FRMOtrasInscripciones : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMOtrasInscripciones(QWidget* padre = nullptr);

    CajaFecha* TXTFechaInscr;
    CajaMayusculas* TXTNroInscr;
    CajaMayusculas* TXTOrganismo;
    CajaMayusculas* TXTImpuesto;

protected:
    bool Validar() override;

private:
    CuadrosRequeridos requeridos_;
};

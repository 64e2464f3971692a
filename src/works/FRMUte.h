#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "works/CLSUte.h"

class CajaDecimal;
class CajaMayusculas;

// One partner of a joint-venture work: its business name and its share ("UTE..."). It writes nothing;
// the partners dialog checks the share against what remains and stores it. Use:
//
//     FRMUte d(this);
//     d.CargarDatos(socio);                          // to modify
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.devolverdatosUte() ...
class FRMUte : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMUte(QWidget* padre = nullptr);

    void CargarDatos(const CLSUte& socio);
    CLSUte devolverdatosUte() const { return socio_; }

    CajaMayusculas* TXTNombre;
    CajaDecimal* TXTporcentaje;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    bool comprobarPorcentaje();

    CLSUte socio_;
};

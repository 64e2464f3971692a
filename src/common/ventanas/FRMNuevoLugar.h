#pragma once

#include "common/registros/DatosLista.h"
#include "common/ventanas/DialogoRegistro.h"

#include <memory>

class CajaMayusculas;

// The name of a new country, province or locality. The caller sets the caption ("Datos de la
// Localidad...", "Datos de la Provincia...", "Datos del País..."), shows it modally and, when ModalResult
// is -1, takes Devolverdatos() and inserts the row itself with the next free code. A blank name is refused
// with "Debe ingresar el nombre."
class FRMNuevoLugar : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoLugar(QWidget* padre = nullptr);

    // Puts the record's name in the box and keeps the record as the result.
    void CargarDatos(const std::shared_ptr<ClsInfoLoc>& datos);
    // The record built by "Aceptar" (only its Descripcion is set), or the one given to CargarDatos.
    std::shared_ptr<ClsInfoLoc> Devolverdatos() const { return datos_; }

    CajaMayusculas* TXTNombre;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    std::shared_ptr<ClsInfoLoc> datos_;
};

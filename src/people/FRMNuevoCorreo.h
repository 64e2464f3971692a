#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "people/CLSCorreo.h"

#include <optional>

class QLineEdit;

// Takes one e-mail address and its person's name, exactly as typed (no check, no change of case); a box
// not edited keeps the value loaded (ValorIntacto). It never touches the database. Use:
//
//     FRMNuevoCorreo d(this);
//     d.EstablecerModo(1);          // "Editar Correo..."; 0 "Nuevo Correo..."
//     d.CargarDatos(correo);
//     if (EditarEnDialogo(d, 1)) correo = d.Devolvercorreo();
class FRMNuevoCorreo : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoCorreo(QWidget* padre = nullptr);

    void CargarDatos(const CLSCorreo& correo);
    CLSCorreo Devolvercorreo() const { return correo_; }

    QLineEdit* CajaNombre() const { return nombre_; }
    QLineEdit* CajaDireccion() const { return direccion_; }

protected:
    void Aceptado() override;

private:
    QLineEdit* nombre_;
    QLineEdit* direccion_;
    std::optional<CLSCorreo> cargado_; // the address edited, as stored: a NULL is a null text
    CLSCorreo correo_;
};

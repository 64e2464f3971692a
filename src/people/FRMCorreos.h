#pragma once

#include "common/ventanas/VentanaLista.h"

// The company's e-mail addresses ("Correos Electrónicos de la Empresa..."), opened from the company
// window's toolbar ("Emails"). Every row added, changed or deleted waits in the window's transaction for
// "Guardar", which also marks the presentation data as modified; "Salir" discards it without asking.
//
//     FRMCorreos ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMCorreos : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMCorreos(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa);

protected:
    void Cargar() override;
    void Nuevo() override;
    void Modificar() override;
    void EliminarActual() override;
};

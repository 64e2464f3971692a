#pragma once

#include "common/personas/VentanaPersonas.h"

// The company's accountants ("Contadores de la empresa..."), each with what the accountant signs. Opened
// from the company window's toolbar ("Contador"), which saves first. "Guardar" only commits: the
// accountants never mark the presentation data as modified; "Salir" discards without asking.
//
//     FRMContadoresEmpresa ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMContadoresEmpresa : public VentanaPersonas
{
    Q_OBJECT

public:
    explicit FRMContadoresEmpresa(QWidget* padre = nullptr);

protected slots:
    void Eliminar() override;

protected:
    Consulta Lista() const override;
    void Editar(int modo) override;
};

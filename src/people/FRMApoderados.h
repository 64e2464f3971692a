#pragma once

#include "common/personas/VentanaPersonas.h"

// The company's attorneys ("Apoderados de la empresa..."): the persons with special powers, the scope of
// each power, its expiry date and whether the attorney represents the company before the QERN. Opened
// from the company window's toolbar ("Apoderados"), which saves first and re-reads its legal
// representatives and owner afterwards. "Guardar" marks the presentation data as modified; "Salir"
// discards without asking.
//
//     FRMApoderados ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMApoderados : public VentanaPersonas
{
    Q_OBJECT

public:
    explicit FRMApoderados(QWidget* padre = nullptr);

protected:
    Consulta Lista() const override;
    void Editar(int modo) override;
};

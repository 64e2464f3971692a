#pragma once

#include "balance/VentanaValorNeto.h"

// The net values after amortisation of all the company's equipment, in or out of the balance, ordered by
// designation ("Valor Neto de Amortización del Equipo..."); opened by the equipment window while it holds
// no unsaved change.
//
//     FRMValorNetoAmortEquipo editor(this);
//     editor.MostrarFormulario(empresa);
class FRMValorNetoAmortEquipo : public VentanaValorNeto
{
    Q_OBJECT

public:
    explicit FRMValorNetoAmortEquipo(QWidget* padre = nullptr);

protected:
    QList<FilaValorNeto> LeerFilas() override;
    void Actualizar(qint64 clave, const Decimal& valor) override;
};

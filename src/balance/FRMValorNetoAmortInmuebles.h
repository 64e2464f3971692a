#pragma once

#include "balance/VentanaValorNeto.h"

// The net values after amortisation of all the company's properties ("Valor Neto de Amortización de los
// Inmuebles..."); opened by the real estate window while it holds no unsaved change. A property whose
// province is not in the province table is not listed.
//
//     FRMValorNetoAmortInmuebles editor(this);
//     editor.MostrarFormulario(empresa);
class FRMValorNetoAmortInmuebles : public VentanaValorNeto
{
    Q_OBJECT

public:
    explicit FRMValorNetoAmortInmuebles(QWidget* padre = nullptr);

protected:
    QList<FilaValorNeto> LeerFilas() override;
    void Actualizar(qint64 clave, const Decimal& valor) override;
};

#pragma once

#include "common/personas/VentanaPersonas.h"

// The members of a company that is a legal person ("Integrantes de la Sociedad..."): partners, directors
// and authorities down to the management level. Opened from the company window's toolbar ("Integrantes"),
// which saves first and re-reads its legal representatives afterwards, since a member's corrected
// document moves them. Every change waits in the window's transaction for "Guardar", which also marks the
// presentation data as modified; "Salir" discards it without asking.
//
//     FRMIntegrantesSoc ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMIntegrantesSoc : public VentanaPersonas
{
    Q_OBJECT

public:
    explicit FRMIntegrantesSoc(QWidget* padre = nullptr);

protected:
    Consulta Lista() const override;
    void Editar(int modo) override;
    void TrasAgregar(const Registro& registro) override;
};

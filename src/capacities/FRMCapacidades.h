#pragma once

#include "common/ventanas/VentanaDatos.h"

class GrillaConsulta;

// "Capacidades de la empresa...": the technical and execution capacities that the registry granted
// the company, per speciality it applies for. It only reads; "Salir" rolls back and closes. Use:
//
//     FRMCapacidades().MostrarFormulario(codigoEmpresa);
class FRMCapacidades : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMCapacidades(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& codigo);

    GrillaConsulta* DGRDCapacidades;

protected:
    void Cargar() override;
};

#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "people/HoldingsRepo.h"

class CajaMayusculas;
class MarcoParticipacion;

// A new economic group ("Datos del grupo..."): its name and the registered company's own share in it
// (percentage, contributed capital, whether it controls the group). The groups window writes the rows:
//
//     FRMGrupoEmp d(this);
//     d.CargarEmpresa(razonSocial);             // " Participación de la Empresa <name> "
//     EjecutarModal(d);
//     if (d.ModalResult()) HoldingsRepo::CrearGrupo(conexion(), empresa, d.Devolverdatos());
class FRMGrupoEmp : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMGrupoEmp(QWidget* padre = nullptr);

    void CargarEmpresa(const QString& nombre);
    HoldingsRepo::NuevoGrupo Devolverdatos() const;

    CajaMayusculas* TXTNombre;
    MarcoParticipacion* FRMParticipacion;

protected:
    bool Validar() override;
};

#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaPorcentajeUte;
class QCheckBox;
class QLineEdit;

// The share of the company itself in a joint venture ("Datos de la Empresa..."), opened by "Modificar" of
// the tender window on the company's own row. It writes nothing: the caller reads the share box and the
// capacity box after acceptance. Use:
//
//     FRMNuevaEmpUte d(this);
//     d.EstablecerDatosEdicion(valdorina);
//     d.CargarDatos(codigo, {.cifra = Decimal(60)}, razonSocial, true);
//     EjecutarModal(d);
//     if (d.ModalResult()) guardar(d.TXTPorcentaje->text(), d.CHKAportaTecnica->isChecked());
class FRMNuevaEmpUte : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaEmpUte(QWidget* padre = nullptr);

    // True in a joint venture of the province: "Aporta Capacidad Técnica" is offered.
    void EstablecerDatosEdicion(bool valdorina);
    // porcCapital: the stored share; one that is no figure shows as stored, refused until a figure is typed.
    void CargarDatos(const QString& Empresa, const CifraGuardada::ParaEditar& porcCapital,
                     const QString& NombreEmp, bool Aporta);

    QLineEdit* TXTCodigo;
    QLineEdit* TXTRazonSocial;
    CajaPorcentajeUte* TXTPorcentaje;
    QCheckBox* CHKAportaTecnica;

protected:
    bool Validar() override;
};

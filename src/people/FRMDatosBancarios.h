#pragma once

#include "common/ventanas/VentanaLista.h"

#include <optional>

class CajaMayusculas;
class QLineEdit;
class QRadioButton;

// The company's one bank account and its holders ("Datos de Cuenta Bancaria..."), the data of Form 11,
// opened from the company window's toolbar ("Cuenta Bancaria"). A company without an account gets one at
// the first holder added or at the first "Guardar", which stores the account, points the company to it
// and marks the presentation data when something changed. Holders are written at once into the window's
// transaction; "Visualizar" shows Form 11 as last saved; "Salir" discards without asking.
//
//     FRMDatosBancarios ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMDatosBancarios : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMDatosBancarios(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& codigo);

    QRadioButton* OPCajaAhorro;
    QRadioButton* OPCtaCTe;
    QLineEdit* TXTNroCuenta;
    QLineEdit* TXTCBU;
    CajaMayusculas* TXTSucursal;
    CajaMayusculas* TXTDenominacion;

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    void Nuevo() override;
    void Modificar() override;
    void EliminarActual() override;

private:
    void elegirTipo(const QString& tipo);

    std::optional<qint64> cuenta_; // the account's id once it exists in the database
};

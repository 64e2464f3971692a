#pragma once

#include "common/ventanas/CuadrosRequeridos.h"
#include "presentation/VentanaPresentacion.h"
#include "requests/ComunicacionCuentaRepo.h"

#include <QString>
#include <optional>

class QPushButton;

// "Comunicación de Cuenta Bancaria a la Vista...": the communication of the company's current bank
// account to the registry (Form 11), one row per company, account and presentation date, with the person
// who files it. The main window opens it:
//
//     FRMPresentaCuenta f;
//     f.Mostrar_Formulario(empresa, razonSocial);   // modal; refused when the company has no account
//
// Accepting a date makes its communication current: the stored row of that date, or a new one that waits
// for "Guardar". A new row moves with the date while the window is open (also after "Guardar": the
// earlier row is deleted and the deletion stored at the next save).
class FRMPresentaCuenta : public VentanaPresentacion
{
    Q_OBJECT

public:
    explicit FRMPresentaCuenta(QWidget* padre = nullptr);
    ~FRMPresentaCuenta() override;

    void Mostrar_Formulario(const QString& codigo, const QString& nombre);

    // Paints the required boxes (empty ones yellow) and answers whether all are filled.
    bool DatosCompletos();

    QPushButton* ABTNVisualizar;
    QPushButton* ABTNImprimir;

public slots:
    void Seleccionar();
    void Visualizar();
    void Imprimir();

protected:
    void Cargar() override;
    bool GuardarDatos() override;

private:
    void construir();
    void CargarDatosCuenta();
    // The date box accepted a valid date: its communication becomes current.
    bool aceptarFecha();
    void mostrarPersona(const QString& tipoDoc, const QString& numeroDoc, const QString& caracter);

    QString nombre_;
    qint64 cuenta_ = -1;
    bool rechazada_ = false;
    std::optional<ComunicacionCuentaRepo::Comunicacion> actual_;
    bool agregada_ = false; // this window added the current row
    // The presenter's table ("T": a technical representative); empty while the person shown is not among
    // the company's presenters.
    QString tabla_;
    CuadrosRequeridos requeridos_;
};

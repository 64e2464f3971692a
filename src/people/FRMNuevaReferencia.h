#pragma once

#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"
#include "people/CLSReferencia.h"

#include <optional>

class CajaMayusculas;
class QComboBox;
class QLineEdit;

// Enters or edits one bank or commercial reference: type, name, address, province and locality (both
// from the shared lists, which "Nueva Provincia" and "Nueva Localidad" extend), postcode, phone and
// e-mail; editing, a box not edited keeps the value loaded (ValorIntacto). A new place is stored at once
// when the caller's connection holds nothing unsaved; otherwise it joins the caller's pending work. The
// caller reads the record after "Aceptar":
//
//     FRMNuevaReferencia d(this);
//     d.EstablecerConexion(&conexion());
//     d.CargarProvincias();
//     d.CargarDatos(referencia);                  // edit mode only
//     if (EditarEnDialogo(d, 1)) referencia = d.Devolverdatos();
class FRMNuevaReferencia : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaReferencia(QWidget* padre = nullptr);

    // Loads the province list. May throw ErrorBaseDatos.
    void CargarProvincias();
    // Fills the boxes from a reference of the list (its Tipo "BANCARIA" or "COMERCIAL").
    void CargarDatos(const CLSReferencia& datos);
    // The reference built by "Aceptar", with Tipo 'B' or 'C'.
    CLSReferencia Devolverdatos() const { return referencia_; }

    QComboBox* CBTipoReferencia;
    CajaMayusculas* TXTNombre;
    QLineEdit* TXTDomicilio;
    QComboBox* DCProvincia;
    QComboBox* DCLocalidad;
    QLineEdit* TXTCP;
    QLineEdit* TXTTelefono;
    QLineEdit* TXTEmail;
    QPushButton* CMDNuevaProvincia;
    QPushButton* CMDNuevaLocalidad;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    void provinciaElegida();
    void nuevaProvincia();
    void nuevaLocalidad();
    void llenarProvincias();

    CLSList provincias_;
    CLSList localidades_;
    qint64 provincia_ = -1;
    std::optional<CLSReferencia> cargada_; // the reference edited, as stored
    CLSReferencia referencia_;
};

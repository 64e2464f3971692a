#pragma once

#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/DialogoRegistro.h"
#include "company/CLSRepLegal.h"

class CajaMayusculas;
class DocumentoPersona;
class QComboBox;
class QLineEdit;

// Enters or edits one legal representative: document type and number, surname, name and phone. Leaving
// the number, or choosing its type, looks the person up and shows a stored person's names and the phone
// it has as a representative of any company (left as shown, it is kept as stored). The dialog only reads;
// the company window writes the record it returns. Use:
//
//     FRMNuevoRepLegal d(this);
//     d.EstablecerConexion(&conexion());          // the look-up sees the window's pending persons
//     d.CargarDatosRepresentanteLegal(actual);    // edit only
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.RetornarRepresentanteLegal()
class FRMNuevoRepLegal : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoRepLegal(QWidget* padre = nullptr);

    // Fills the boxes and switches to edit mode.
    void CargarDatosRepresentanteLegal(const CLSRepLegal& datos);
    CLSRepLegal RetornarRepresentanteLegal() const { return representante_; }

    QComboBox* CBTipoDoc;
    QLineEdit* TXTNroDocumento;
    CajaMayusculas* TXTApellido;
    CajaMayusculas* TXTNombre;
    QLineEdit* TXTTelefono;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    DocumentoPersona* documento_;
    CuadrosRequeridos requeridos_;
    CLSRepLegal representante_;
};

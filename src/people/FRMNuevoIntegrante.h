#pragma once

#include "common/personas/DialogoPersona.h"
#include "people/CLSIntegranteSoc.h"

class CajaFecha;
class QCheckBox;

// Enters or edits one member of the company: the person (document, names, address), the office, the
// nationality, the start date in the office, its term in years and whether the member represents the
// company before the QERN. A stored person's names and address, and the nationality stored for the person
// as a member of any company, fill the boxes when the document is left or its type chosen; the address
// left as shown keeps the person's stored one. Use:
//
//     FRMNuevoIntegrante d(this);
//     d.CargarDatosIntegranteSoc(actual);          // edit only
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.RetornarIntegrante()
class FRMNuevoIntegrante : public DialogoPersona
{
    Q_OBJECT

public:
    explicit FRMNuevoIntegrante(QWidget* padre = nullptr);

    void CargarDatosIntegranteSoc(const CLSIntegranteSoc& datos);
    CLSIntegranteSoc RetornarIntegrante() const { return aceptado_; }

    CajaMayusculas* TXTDomicilio;
    CajaMayusculas* TXTCaracter;
    CajaMayusculas* TXTNacionalidad;
    CajaFecha* TXTFechaInicio;
    QLineEdit* TXTPlazo;
    QCheckBox* CHKRepresenta;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    bool comprobarPlazo();
    // The boxes' texts: caracter, nacionalidad, fecha de inicio, plazo, domicilio.

    CLSIntegranteSoc integrante_;  // as loaded
    CLSIntegranteSoc aceptado_;    // built by "Aceptar", from the one loaded (accepted again when busy)
    std::optional<Decimal> plazo_; // the term as its check last read it
};

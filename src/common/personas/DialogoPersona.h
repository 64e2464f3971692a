#pragma once

#include "common/personas/PersonasRepo.h"
#include "common/ventanas/CuadrosRequeridos.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaMayusculas;
class DocumentoPersona;
class QComboBox;
class QGridLayout;
class QLineEdit;

// The record dialog of a person's role in the company (member, attorney, accountant): the document
// type and number, the surname and the names, then the role's own boxes. Leaving the number looks the
// person up on the dialog's own connection, which sees what other windows committed only; a stored
// person's names fill the boxes and the role adds its own follow-up (AlEncontrar). The dialog only reads:
// the list window writes the record it returns. When shown, the focus is on the document type; required
// boxes are painted while they fail. A role's dialog in short:
//
//     FRMNuevoContador::FRMNuevoContador(QWidget* padre)
//         : DialogoPersona(u"Contador de la empresa..."_s, u"Editar Datos Contador de la Sociedad..."_s,
//         padre)
//     {
//         CHKFirmaBalance = new QCheckBox(u"Firma Balance"_s, Contenido());
//         AgregarFila({}, CHKFirmaBalance);
//         Documento()->AlEncontrar([this](const PersonasRepo::Persona&) { ... });
//     }
//     ... DocumentoIngresado(), MostrarPersona(datos.Documento(), nombre, apellido)
class DialogoPersona : public DialogoRegistro
{
    Q_OBJECT

public:
    DialogoPersona(const QString& tituloNuevo, const QString& tituloEdicion, QWidget* padre = nullptr);

    QComboBox* CBTipoDoc;
    QLineEdit* TXTNroDocumento;
    CajaMayusculas* TXTApellido;
    CajaMayusculas* TXTNombre;

    // "Ingrese todos los datos señalados con amarillo." (OK, information icon, empty title).
    static Dialogos::Mensaje FaltanDatos();

protected:
    // A labelled box on the next row (a check box goes without label), required when the condition is
    // given (CuadrosRequeridos::TieneTexto for the default).
    void AgregarFila(const QString& etiqueta, QWidget* cuadro);
    void Requerir(QWidget* cuadro, CuadrosRequeridos::Condicion condicion = {});
    CuadrosRequeridos& Requeridos() { return requeridos_; }
    DocumentoPersona* Documento() const { return documento_; }

    PersonasRepo::Documento DocumentoIngresado() const;
    void MostrarPersona(const PersonasRepo::Documento& documento, const QString& nombre,
                        const QString& apellido);

    // Paints the required boxes and tells the user when one fails.
    bool Validar() override;
    void showEvent(QShowEvent* evento) override;

private:
    DocumentoPersona* documento_;
    QGridLayout* rejilla_;
    CuadrosRequeridos requeridos_;
};

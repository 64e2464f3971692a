#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "works/CLSComitente.h"

#include <optional>

class CajaMayusculas;
class QLineEdit;
class SelectorLugar;

// A client's name, address, phone, e-mail and the province and locality of its address ("Nuevo
// Comitente...", also when it modifies: a box not edited then keeps the value loaded, ValorIntacto). It
// writes no client: the caller writes the record of
// Devolverdatos(), on "Aceptar" (EstablecerEscritura). Its place lists read on the caller's connection when
// given (the work editor's), else on a connection of its own; a locality added here commits alone, the
// caller's unsaved work stays unsaved. Use:
//
//     FRMNuevoComitente d(this);
//     d.EstablecerConexion(&conexion);             // optional
//     d.CargarDatos(comitente);                    // to modify
//     d.EstablecerEscritura(conexion, [&] { ComitentesRepo::Insertar(conexion, d.Devolverdatos()); },
//                           u"No se pudo cargar el nuevo comitente."_s);
//     if (EjecutarModal(d), d.ModalResult()) ...written...
class FRMNuevoComitente : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoComitente(QWidget* padre = nullptr);

    void CargarDatos(const CLSComitente& comitente);
    CLSComitente Devolverdatos() const { return comitente_; }

    CajaMayusculas* TXTNombre;
    CajaMayusculas* TXTDomicilio;
    QLineEdit* TXTTelefono;
    QLineEdit* TXTEmail;
    SelectorLugar* Lugar;

protected:
    bool Validar() override;
    void Aceptado() override;
    void showEvent(QShowEvent* evento) override;

private:
    bool cargar();

    bool cargado_ = false;
    std::optional<CLSComitente> guardado_; // the client modified, as stored
    CLSComitente comitente_;
};

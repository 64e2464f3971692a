#pragma once

#include "common/ventanas/DialogoRegistro.h"

#include <memory>

class CajaFecha;
class GrillaConsulta;
class Paso;
class QLineEdit;

// The AFIP tax picker: the user finds a tax or regime by the first digits of its code or by a part of
// its name, or adds one the list lacks, types the registration date and accepts. The taxes added while
// it is open are kept only when it is accepted; "Cancelar" (and the close box) discards them. Works on a
// connection of its own unless the caller gives its own (a caller with pending writes must: the database
// has one writer); then the added taxes join the caller's pending work, or are committed on "Aceptar"
// when the caller had none. The caller's registration is written on "Aceptar", after the added taxes are
// kept: when it fails, the picker stays open with the choice. Use:
//
//     FRMInscrImpuestoAfip d(this);
//     d.EstablecerEscritura(conexion, [&] { ... d.codigo, d.TXTFechaInsc->text() ... }, u"No pudo..."_s);
//     EjecutarModal(d);
//     if (d.ModalResult()) ... written: d.codigo, d.TXTFechaInsc->text()   // "dd/mm/yyyy"
class FRMInscrImpuestoAfip : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMInscrImpuestoAfip(QWidget* padre = nullptr);
    ~FRMInscrImpuestoAfip() override;

    // The chosen tax's code, set by "Aceptar".
    QString codigo;

    GrillaConsulta* DGRDImpuestos;
    QLineEdit* TXTTextoBuscar;
    QPushButton* CMDTodas;
    QPushButton* CMDAgregarNuevoImpuesto;
    CajaFecha* TXTFechaInsc;

public slots:
    void reject() override; // "Cancelar": the added taxes are discarded

protected:
    bool Validar() override;
    void Aceptado() override;
    void showEvent(QShowEvent* evento) override;

private:
    void buscar();
    void mostrarTodos();
    void agregarImpuesto();

    bool cargado_ = false;
    std::unique_ptr<Paso> agregados_; // open from the first added tax on
    bool transaccionPropia_ = false;  // the first added tax began the connection's transaction
};

#pragma once

#include "common/registros/CLSLicitacion.h"
#include "common/ventanas/DialogoRegistro.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Names a tender by its client, number, year and kind ("Datos de la Licitación..."). Mode 0 (the
// certificate to bid) creates a tender that is not recorded yet, after a confirmation, and lets the
// user add a client; mode 1 (the works-in-execution statement) accepts only a recorded tender. The new
// tender's key row and a client added here are committed together, only when a tender is accepted.
// Use:
//
//     FRMNuevaLicitacion d(this);
//     d.EstablecerModo(0);
//     if (EjecutarModal(d), d.ModalResult()) abrir(d.Licitacion());
class FRMNuevaLicitacion : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaLicitacion(QWidget* padre = nullptr);

    QString GetTipoLicitacion() const { return TipoLic; }
    // The accepted tender: its key and the client's name.
    CLSLicitacion Licitacion() const;

    QString TipoLic;
    QComboBox* CBComitentes;
    QLineEdit* TXTNroLic;
    QLineEdit* TXTAnioLic;
    QComboBox* CBTipoObra;
    QPushButton* CMDAgregarComitente;

protected:
    bool Validar() override;
    void showEvent(QShowEvent* evento) override;

private:
    void cargarComitentes(int seleccionar);
    void agregarComitente();
    // Warns when the box holds a text that is no number; true when it did.
    bool avisarSiNoEsNumero(QLineEdit* caja, const QString& mensaje);

    bool cargado_ = false;
};

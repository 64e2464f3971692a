#pragma once

#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"
#include "company/CLSModifReg.h"

#include <optional>

class CajaFecha;
class CajaMayusculas;
class QComboBox;
class QLineEdit;

// Enters or edits one modification of the company's statutes in the public commerce registry: date and
// number of the registration, folio, book, the province whose registry holds it and the reason. It only
// reads the province list; the caller writes the record it returns, in which a box not edited keeps the
// value loaded (ValorIntacto). The caller may show it again after refusing the record: the boxes keep what
// was typed. Use:
//
//     FRMModifRegPubCom d(this);
//     d.EstablecerEstado(1);               // 0 new, 1 edit
//     d.CargarDatos(modificacion);         // edit only
//     EjecutarModal(d);
//     if (d.ModalResult()) ... d.Devolverdatos()
class FRMModifRegPubCom : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMModifRegPubCom(QWidget* padre = nullptr);

    void EstablecerEstado(int estado);
    // Fills the boxes from the record; the province list is loaded first.
    void CargarDatos(const CLSModifReg& datos);
    CLSModifReg Devolverdatos() const { return modificacion_; }

    CajaFecha* TXTFechaInsc;
    QLineEdit* TXTNroInsc;
    CajaMayusculas* TXTFolio;
    CajaMayusculas* TXTLibro;
    QComboBox* DCProvincia;
    QLineEdit* TXTMotivo;

protected:
    bool Validar() override;
    void Aceptado() override;
    void showEvent(QShowEvent* evento) override;

private:
    // The province list, read once; a database failure is told and leaves the list empty.
    void cargarProvincias();
    void provinciaElegida();

    int estado_ = 0;
    qint16 provincia_ = 0;
    bool cargada_ = false;
    CLSList provincias_;
    std::optional<CLSModifReg> guardada_; // the modification edited, as stored
    CLSModifReg modificacion_;
};

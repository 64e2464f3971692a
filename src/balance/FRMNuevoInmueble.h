#pragma once

#include "balance/CLSBienes.h"
#include "balance/CajasCargadas.h"
#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaDecimal;
class QCheckBox;
class QComboBox;
class QLineEdit;

// Enters a new property ("Nuevo Inmueble...") or edits one ("Editar Inmueble..."): its province, use,
// registry number, cadastral designation, whether it is used in the activity, years of acquisition and
// construction, land and covered areas, cost, net value, pledge and remarks. It reads the provinces on the
// caller's connection and writes nothing. Use:
//
//     FRMNuevoInmueble d(this);
//     d.EstablecerConexion(&conexion());
//     d.CargarProvincias();                  // may throw ErrorBaseDatos
//     d.CargarDatos(bien);                   // edit mode only
//     if (EditarEnDialogo(d, 1)) bien = d.Devolverdatos();
class FRMNuevoInmueble : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoInmueble(QWidget* padre = nullptr);

    void CargarProvincias();
    // Shows the property to edit, its province selected. A box accepted as shown keeps its column as stored.
    void CargarDatos(const CLSBienes& datos);
    // The record built by "Aceptar" (its id 0: the caller keys the rows).
    const CLSBienes& Devolverdatos() const { return bien_; }

    QComboBox* DCProvincia;
    QLineEdit* TXTDestino;
    QLineEdit* TXTNroInscr;
    QLineEdit* TXTNomenclatura;
    QComboBox* CBXAfectadoAct;
    QLineEdit* TXTAnioAdq;
    QLineEdit* TXTAnioConst;
    CajaDecimal* TXTSupTerreno;
    CajaDecimal* TXTSupCubierta;
    CajaDecimal* TXTCtoSBal;
    CajaDecimal* TXTValorAmort;
    QCheckBox* CHKPrendado;
    QLineEdit* TXTObservacion;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    CLSList provincias_;
    CLSBienes bien_;
    CajasCargadas cargadas_;
};

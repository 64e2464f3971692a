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
// caller's connection, and writes what its caller gives on "Aceptar". Use:
//
//     FRMNuevoInmueble d(this);
//     d.EstablecerConexion(&conexion());
//     d.CargarProvincias();                  // may throw ErrorBaseDatos
//     d.CargarDatos(bien);                   // edit mode only
//     d.EstablecerEscritura([&](CLSBienes& b) { InmueblesRepo::Modificar(conexion(), empresa, id, b); },
//                           u"No pudo actualizarse los datos del inmueble."_s);
//     if (EditarEnDialogo(d, 1)) ... written ...
class FRMNuevoInmueble : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoInmueble(QWidget* padre = nullptr);

    void CargarProvincias();
    // Shows the property to edit, its province selected. A box accepted as shown keeps its column as stored.
    void CargarDatos(const CLSBienes& datos);
    // What "Aceptar" writes (DialogoRegistro::EstablecerEscritura), on the caller's connection given
    // before: a failure (a database busy with another program) is told with the caller's words and the
    // dialog stays open with the user's edit, to accept again once the database is free.
    void EstablecerEscritura(std::function<void(CLSBienes&)> escribir, const QString& mensajeFallo);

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

private:
    // The record from the boxes, over the stored values kept.
    void construir();

    CLSList provincias_;
    CLSBienes bien_;
    CajasCargadas cargadas_;
};

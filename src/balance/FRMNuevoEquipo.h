#pragma once

#include "balance/CLSEquipos.h"
#include "balance/CajasCargadas.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaDecimal;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Enters a new equipment item ("Nuevo Equipo...") or edits one ("Editar Equipo..."): its designation from
// the catalogue (or one added with "Agregar especificación al listado", stored by the caller with the
// item), make, model, year, cost, state of use, quantity, location, net value, type, whether it is used in
// the activity, whether it was incorporated after the closing of the balance presented (then the
// accountant's certified report is due), and whether it is pledged. It reads the catalogue on the caller's
// connection, and writes what its caller gives on "Aceptar". Use:
//
//     FRMNuevoEquipo d(this);
//     d.EstablecerConexion(&conexion());
//     d.EstablecerEstado(1, empresa, enBalance);   // may throw ErrorBaseDatos
//     d.CargarDatos(equipo);                      // edit mode only
//     d.EstablecerEscritura([&](CLSEquipos& e) { EquiposRepo::Modificar(conexion(), empresa, id, e); },
//                           u"No se pudo actualizar el equipo."_s);
//     if (EditarEnDialogo(d, 1)) ... written ...
class FRMNuevoEquipo : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevoEquipo(QWidget* padre = nullptr);

    // modo 0 new, 1 edit; enBalance: opened from the tab of the items in the balance. In new mode loads
    // the catalogue and proposes the balance flag of the tab.
    void EstablecerEstado(int modo, qint64 codigo, bool enBalance);
    // Shows the item to edit; the designation cannot change. A box accepted as shown keeps its column as
    // stored.
    void CargarDatos(const CLSEquipos& datos);
    // What "Aceptar" writes (DialogoRegistro::EstablecerEscritura), on the caller's connection given
    // before: a failure (a database busy with another program) is told with the caller's words and the
    // dialog stays open with the user's edit, to accept again once the database is free.
    void EstablecerEscritura(std::function<void(CLSEquipos&)> escribir, const QString& mensajeFallo);

    QComboBox* CBDesignacion;
    QLineEdit* TXTDesignacionEdit;
    QPushButton* CMDNuevaEspecificacion;
    QLineEdit* TXTPotencia;
    QLineEdit* TXTCapacidad;
    QLineEdit* TXTMarca;
    QLineEdit* TXTModelo;
    QLineEdit* TXTAnioAdq;
    CajaDecimal* TXTCtoBalance;
    QComboBox* CBEstadoUso;
    CajaDecimal* TXTCantidad;
    QLineEdit* TXTUbicacion;
    CajaDecimal* TXTValorNetoAmort;
    QLineEdit* TXTTipo;
    QComboBox* CBXAfectadoAct;
    QComboBox* CBXEnBalance;
    QLabel* LBLCodigoAutorizacion;
    QCheckBox* CHKPrendado;

protected:
    bool Validar() override;

private:
    void nuevaEspecificacion();
    void mostrarNota();
    // The record from the boxes, over the one loaded.
    void construir();

    CLSEquipos cargado_;
    CLSEquipos equipo_;
    qint64 codigo_ = 0;
    CajasCargadas cargadas_;
};

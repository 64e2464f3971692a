#pragma once

#include "common/registros/CLSList.h"
#include "common/ventanas/DialogoRegistro.h"
#include "people/MiembroGrupo.h"

#include <optional>

class CajaMayusculas;
class MarcoParticipacion;
class QComboBox;
class QLineEdit;

// One company of an economic group ("Datos de la empresa que participa en el grupo..."): name, CUIT,
// main activity, registry code, legal address (country; province and locality for ARGENTINA only) and
// its share of the group. "Nuevo País", "Nueva Provincia" and "Nueva Localidad" add places at once for
// everyone; the groups window writes the member. Runs on the caller's connection:
//
//     FRMDatosEmpHolding d(this);
//     d.EstablecerConexion(&conexion());
//     d.CargarDatos(miembro);                 // edit mode only
//     d.MostrarFormulario(1);                 // 0 new (ARGENTINA chosen), 1 edit
//     if (d.ModalResult()) HoldingsRepo::ModificarMiembro(..., d.Devolverdatos(), ...);
class FRMDatosEmpHolding : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMDatosEmpHolding(QWidget* padre = nullptr);

    void CargarDatos(const MiembroGrupo& datos);
    // Loads the places, fills the boxes for the mode and shows the dialog modally.
    void MostrarFormulario(int modo);
    MiembroGrupo Devolverdatos() const;

    // The codes of the country, province and locality last chosen.
    std::optional<qint64> CodigoPais() const { return codigoPais_; }
    std::optional<qint64> CodigoProv() const { return codigoProv_; }
    std::optional<qint64> CodigoLoc() const { return codigoLoc_; }

    CajaMayusculas* TXTRazonSocial;
    QLineEdit* TXTCuit;
    QLineEdit* TXTActPrincipal;
    QLineEdit* TXTCodigoQERN;
    QComboBox* DCPAIS;
    QComboBox* DCProvincia;
    QComboBox* DCLocalidad;
    QPushButton* CMDNuevoPais;
    QPushButton* CMDNuevaProvincia;
    QPushButton* CMDNuevaLocalidad;
    CajaMayusculas* TXTDireccion;
    QLineEdit* TXTTelefono;
    MarcoParticipacion* FRMParticipacion;

protected:
    bool Validar() override;

private:
    // May throw ErrorBaseDatos.
    void cargar(int modo);
    void cargarPaises(std::optional<qint64> elegido);
    void cargarProvincias();
    void paisElegido();
    void provinciaElegida();
    void localidadElegida();
    void nuevoPais();
    void nuevaProvincia();
    void nuevaLocalidad();
    bool argentina() const;

    std::optional<MiembroGrupo> datos_;
    CLSList paises_;
    CLSList provincias_;
    CLSList localidades_;
    std::optional<qint64> codigoPais_;
    std::optional<qint64> codigoProv_;
    std::optional<qint64> codigoLoc_;
};

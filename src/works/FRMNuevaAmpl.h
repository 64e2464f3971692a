#pragma once

#include "common/ventanas/DialogoRegistro.h"
#include "works/CLSAmpliacion.h"

#include <optional>

using namespace Qt::StringLiterals;

class CajaDecimal;
class CajaFecha;
class QLabel;
class QLineEdit;
class QRadioButton;

// One extension of a work ("Datos Ampliacion..."): its kind (term, amount or both), date, value, base
// date of the amount and, for both, the term. It writes nothing; the caller stores the record. Use:
//
//     FRMNuevaAmpl d(this);
//     d.CargarDatos(ampliacion);                     // to modify; a new extension skips it
//     EjecutarModal(d);
//     if (d.ModalResult()) AmpliacionesRepo::Insertar(conexion, obra, d.Devolverdatos());
class FRMNuevaAmpl : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMNuevaAmpl(QWidget* padre = nullptr);

    void CargarDatos(const CLSAmpliacion& ampliacion);
    CLSAmpliacion Devolverdatos() const { return ampliacion_; }

    QRadioButton* OPPlazo;
    QRadioButton* OPMonto;
    QRadioButton* OPAmbos;
    CajaFecha* TXTFecha;
    QLineEdit* TXTFechaBase;
    CajaDecimal* TXTDatoAmpl;
    CajaDecimal* TXTPlazo;
    QLabel* LBLTipoAmpl;

protected:
    bool Validar() override;
    void Aceptado() override;

private:
    void elegir(const QString& tipo);
    QString tipo() const;
    bool comprobarDato();
    bool comprobarPlazo();
    bool comprobarFechaBase();

    QLabel* LBLFechaBase;
    QLabel* LBLMeses;
    QLabel* LBLPlazo;
    QString anterior_ = u"P"_s;
    CLSAmpliacion ampliacion_;
    std::optional<CLSAmpliacion> cargada_; // the extension loaded for editing
};

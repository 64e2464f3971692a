#pragma once

#include "common/ventanas/VentanaDatos.h"
#include "requests/CaminoCorrecciones.h"

#include <QString>
#include <functional>
#include <optional>

class CajaFecha;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The data windows that the request of corrections reopens in correction mode (2), each on its own
// connection and transaction. The shell fills them from its registry; an empty one leaves its button
// disabled.
struct VentanasCorreccion
{
    std::function<void(const QString& empresa, int modo)> BalancesExistentes;
    std::function<void(const QString& empresa, int modo)> EquiposEmp;
    std::function<void(const QString& empresa, int modo)> Inmuebles;
    std::function<void(const QString& empresa, const QString& nombre, int modo)> ObrasTecnica;
    std::function<void(const QString& empresa, const QString& nombre, int modo)> ObrasProduccion;
    std::function<void(const QString& empresa, const QString& nombre, const QString& cuit,
                       const QString& codigoQern, int tipoDeclaracion, int modo)>
        ObrasEjecucion;
};

// "Datos a reimprimir...": the request to the registry to correct a registration or an update already
// presented from the system. The user reopens the data windows in correction mode, ticks the corrected
// blocks, types the date and presses "Presentación" (CaminoCorrecciones): checks, control code, the
// "_Reimp" file, and the request with the corrected forms printed. The main window opens it:
//
//     FRMCorrecciones f(ventanas);
//     f.Mostrar_Formulario(empresa, codigoQern, cuit, razonSocial); // refused without equipment or
//                                                                    // without an earlier presentation
//
// "Guardar" stores the date as the presentation row's FECHAPRES and commits. A "Presentación" leaves
// nothing pending: it commits what it wrote, or undoes it.
class FRMCorrecciones : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMCorrecciones(VentanasCorreccion ventanas = {}, QWidget* padre = nullptr);
    ~FRMCorrecciones() override;

    void Mostrar_Formulario(const QString& codigo, const QString& codigoQern, const QString& cuit,
                            const QString& nombre);

    // As the last "Presentación" left them.
    const QString& CodigoQern() const { return estado_.codigoQern; }
    const QString& CodigoControl() const { return estado_.codigoControl; }

    QLabel* LBLEncabezado;
    QLabel* LBLNombreEmpresa;
    CajaFecha* TXTFechaPres;
    QPushButton* ABTNBalance;
    QPushButton* ABTNEquipos;
    QPushButton* ABTNInmuebles;
    QPushButton* ABTNObrasTecnica;
    QPushButton* ABTNObrasProduccion;
    QPushButton* ABTNObrasEjecucion;
    QCheckBox* CHKEstadoPatrimonial;
    QCheckBox* CHKEstadoResultado;
    QCheckBox* CHKEquipos;
    QCheckBox* CHKInmuebles;
    QCheckBox* CHKCapacidadTecnica;
    QCheckBox* CHKProduccion;
    QCheckBox* CHKObrasEjecucion;
    QPushButton* ABTNGuardar;
    QPushButton* ABTNImprimir;
    QPushButton* BTNSalir;
    QFrame* PNLMensaje;
    QProgressBar* PGBRMensaje;
    QLabel* LBLMensaje;

public slots:
    void Presentacion();

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    bool SalirTrasGuardadoRechazado() const override { return sinFecha_; }

private:
    void construir();
    QPushButton* botonVentana(const QString& texto, bool disponible, const std::function<void()>& abrir);
    SeleccionCorrecciones Seleccion() const;
    PanelProgreso Panel();

    VentanasCorreccion ventanas_;
    QString cuit_;
    QString nombre_;
    std::optional<qint64> fila_; // the presentation row's rowid
    EstadoCorrecciones estado_;
    bool rechazada_ = false;
    bool sinFecha_ = false;
};

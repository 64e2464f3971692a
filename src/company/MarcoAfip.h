#pragma once

#include <QGroupBox>
#include <functional>

class CajaMayusculas;
class Conexion;
class GrillaConsulta;
class QLineEdit;
class QListWidget;
class QPushButton;

// The frame " Datos de Inscripciones en la AFIP " of the registrations window: agency, CUIT and main
// activity (boxes the window ties to the company's row), the secondary activities asked for in input
// boxes, and the taxes or regimes the company is registered in, chosen in the AFIP tax picker. Every
// change is written at once in the window's transaction; the tax operations leave the window's modified
// flag alone. A new tax registration saves the window first, so that the picker may write. Use:
//
//     afip_ = new MarcoAfip([this] { return Guardar(); }, this);
//     connect(afip_, &MarcoAfip::modificado, ...);
//     afip_->Cargar(conexion(), empresa);           // may throw ErrorBaseDatos
class MarcoAfip : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoAfip(std::function<bool()> guardarVentana, QWidget* padre = nullptr);

    // Keeps the connection and the company and lists its activities and taxes.
    void Cargar(Conexion& conexion, qint64 empresa);

    CajaMayusculas* TXTAgenciaAfip;
    QLineEdit* TXTNroInscAFIP;
    QLineEdit* TXTCodActPcpalAfip;
    QListWidget* LSTCodActSecunAfip;
    QPushButton* CMDNuevoActSec;
    QPushButton* CMDElimActSec;
    QPushButton* CMDModifActSec;
    GrillaConsulta* DGRDAfip;
    QPushButton* CMDNuevoAfip;
    QPushButton* CMDEliminarAfip;
    QPushButton* CMDModifFechaAfip;

signals:
    // A secondary activity was added, changed or deleted.
    void modificado();

private:
    void habilitarActividades();
    void recargarImpuestos();
    void nuevaActividad();
    void modificarActividad();
    void eliminarActividad();
    void nuevoImpuesto();
    void eliminarImpuesto();
    void cambiarFechaImpuesto();

    std::function<bool()> guardarVentana_;
    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
};

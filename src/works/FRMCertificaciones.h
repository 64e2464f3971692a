#pragma once

#include "works/ReglasCertificacion.h"

#include <QDialog>
#include <memory>

class Conexion;
class GrillaEditable;
class GrillaFacturas;
class Paso;
class QGroupBox;
class QLineEdit;
class QPushButton;

// What makes one work count in the production period ("Certificaciones Mensuales..."): the certified
// amounts of the period's twelve months for an own-account work ('C'), or its invoices for any other
// type. It works on the caller's connection inside a step of its own: "Aceptar" checks every row, and the
// monthly amounts the invoices would give, before it writes; it keeps what it wrote (and, for invoices,
// rebuilds all the work's monthly amounts from them), "Cancelar" undoes it. Use:
//
//     FRMCertificaciones v(this);
//     v.MostrarDatos(conexion, designacion, idObra, tipo, periodo);
//     if (v.ModalResult() && v.TieneCert()) ...
class FRMCertificaciones : public QDialog
{
    Q_OBJECT

public:
    explicit FRMCertificaciones(QWidget* padre = nullptr);
    ~FRMCertificaciones() override;

    void MostrarDatos(Conexion& conexion, const QString& designacion, const QString& obra,
                      const QString& tipo, const ReglasCertificacion::Periodo& periodo);

    int ModalResult() const { return modalResult_; }
    // A monthly amount was added for a month of the period.
    bool TieneCert() const { return tieneCert_; }

    QLineEdit* TXTDesignacion;
    GrillaEditable* FG2;
    GrillaFacturas* MSHFacturas;
    QPushButton* CMDNuevaFactura;
    QPushButton* CMDEliminarFactura;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

public slots:
    void reject() override; // "Cancelar"

private:
    void cargar();
    void aceptar();
    bool guardarMeses();
    bool comprobarFacturas();
    bool sumasAdmitidas(const QList<ReglasCertificacion::Mes>& meses);
    bool guardarFacturas();
    bool guardarMes(int mes, int anio, double monto);
    bool reconstruir();
    void nuevaFactura();
    void eliminarFactura();
    void teclaMeses(int tecla);
    bool montoValido(int fila, int columna);
    bool fechaCorrecta();

    Conexion* conexion_ = nullptr;
    std::unique_ptr<Paso> paso_;
    QString obra_;
    QString tipo_;
    ReglasCertificacion::Periodo periodo_;
    int modalResult_ = 0;
    bool tieneCert_ = false;
    QGroupBox* marcoMeses_;
    QGroupBox* marcoFacturas_;
};

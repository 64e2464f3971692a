#pragma once

#include "works/ReglasCertificacion.h"

#include <QDialog>
#include <memory>

class Conexion;
class ErrorBaseDatos;
class GrillaEditable;
class GrillaFacturas;
class QGroupBox;
class QLineEdit;
class QPushButton;

// What makes one work count in the production period ("Certificaciones Mensuales..."): the certified
// amounts of the period's twelve months for an own-account work ('C'), or its invoices for any other
// type. It works on a connection and transaction of its own: "Aceptar" checks every row, and the monthly
// amounts the invoices would give, before it writes; it commits what it wrote (and, for invoices, makes
// each month of the work they fall in their sum, a month whose invoices were all deleted or moved going
// with them, and keeps every other) at once, "Cancelar" undoes it. The caller's connection, which
// may hold unsaved work of the caller's window, makes way for it while the window is open
// (Conexion::CederEscritura) and gets that work back, still unsaved, when it closes. Use:
//
//     FRMCertificaciones v(this);
//     v.MostrarDatos(conexion, designacion, idObra, tipo, periodo);
//     if (VentanaCerrada(this)) return; // the caller's unsaved work could not come back
//     if (v.ModalResult() && v.TieneCert()) ...
class FRMCertificaciones : public QDialog
{
    Q_OBJECT

public:
    explicit FRMCertificaciones(QWidget* padre = nullptr);
    ~FRMCertificaciones() override;

    // conexion: the caller's, which makes way for the window's own.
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
    // Opens the window's connection, loads and shows the window; returns when it has closed.
    void mostrar();
    void cargar();
    // A failed write of the window: when it lost the transaction, the user is told and the window closes.
    void fallo(const ErrorBaseDatos& error, const QString& mensaje);
    void aceptar();
    bool guardarMeses();
    bool comprobarFacturas();
    bool sumasAdmitidas(const QList<ReglasCertificacion::Mes>& meses);
    bool guardarFacturas();
    bool guardarMes(int mes, int anio, const Decimal& monto);
    bool reconstruir();
    void nuevaFactura();
    void eliminarFactura();
    void teclaMeses(int tecla);
    bool montoValido(int fila, int columna);
    bool fechaCorrecta();

    std::unique_ptr<Conexion> conexion_; // while the window is open
    QString obra_;
    QString tipo_;
    ReglasCertificacion::Periodo periodo_;
    int modalResult_ = 0;
    bool tieneCert_ = false;
    QGroupBox* marcoMeses_;
    QGroupBox* marcoFacturas_;
};

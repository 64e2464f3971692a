#pragma once

#include "common/registros/CLSTexto.h"
#include "works/ReglasCertificacion.h"

#include <QDialog>
#include <QList>

class Conexion;
class QListWidget;
class QPushButton;

// The works of a production period with no certification inside it ("Obras sin certificaciones en el
// período de producción..."): for each, the user loads its amounts or invoices (FRMCertificaciones) or
// takes it out of the period. It reads and writes no table: it marks `Cert` in both collections and takes
// works out of the period's collection, which the caller holds and reads afterwards. Use:
//
//     FRMObrasSinCert v(this);
//     v.CargarObras(sinCertificar, obrasDelPeriodo, periodo, conexion);
//     EjecutarModal(v);
//     ... keep the works of obrasDelPeriodo whose Cert is true ...
class FRMObrasSinCert : public QDialog
{
    Q_OBJECT

public:
    explicit FRMObrasSinCert(QWidget* padre = nullptr);

    // Both collections are held by reference. `conexion` is the caller's: its unsaved work makes way for
    // each visit of the certifications window, which commits on a connection of its own.
    void CargarObras(QList<CLSTexto>& obras, QList<CLSTexto>& idobras,
                     const ReglasCertificacion::Periodo& periodo, Conexion& conexion);
    QList<CLSTexto>& RetornarObrasSinCertificacion() { return *idobras_; }

    QListWidget* LSTObras;
    QPushButton* CMDQuitar;
    QPushButton* CMDCargarCertificacion;
    QPushButton* CMDSalir;

private:
    int registroElegido() const;
    void cargarCertificacion();
    void quitar();
    void salir();

    QList<CLSTexto>* obras_ = nullptr;
    QList<CLSTexto>* idobras_ = nullptr;
    ReglasCertificacion::Periodo periodo_;
    Conexion* conexion_ = nullptr;
};

#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "tenders/EmpresasAsociadasRepo.h"

#include <QDialog>
#include <QString>
#include <memory>

class CajaMayusculas;
class CajaPorcentajeUte;
class Conexion;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// An associated company ("Registro..."): a company the system knows only as a partner of a joint
// venture, created or edited with its name and person kind, and the share it takes in the tender. Each
// "Guardar" stores the company at once and the dialog stays open; "Salir" closes it. Enter from a box
// accepts: "Guardar", then "Salir" once saved. The caller reads ModalResult (true once saved), IDEmpresa,
// the share box and the capacity box. Use:
//
//     FRMNuevaEmpresa d(this);
//     d.EstablecerModoNueva();                    // or d.EditarDatosEmpresa(codigo, {.cifra = Decimal(40)},
//     false) d.EstablecerUteValdorina(valdorina); EjecutarModal(d); if (d.ModalResult) agregar(d.IDEmpresa,
//     d.TXTPorcentaje->text());
//
// It writes on a connection of its own and commits each save there, whatever the caller holds unsaved. The
// caller's connection, given with EstablecerConexionVentana, holds the database's one writer while it has
// unsaved work: it yields it to each save (Conexion::CederEscritura) and keeps that work unsaved.
class FRMNuevaEmpresa : public QDialog
{
    Q_OBJECT

public:
    explicit FRMNuevaEmpresa(QWidget* padre = nullptr);
    ~FRMNuevaEmpresa() override;

    void EstablecerModoNueva();
    // porcentaje: the stored share; one that is no figure shows as stored, refused until a figure is typed.
    void EditarDatosEmpresa(const QString& codigo, const CifraGuardada::ParaEditar& porcentaje,
                            bool aportaCapTec);
    void EstablecerUteValdorina(bool valdorina);
    void PedirAporteUte(bool Pedir);
    // Prepares the dialog, saved and closed, to be shown and saved again.
    void VolverAMostrar();
    void EstablecerConexionVentana(Conexion* conexion) { ventana_ = conexion; }

    QString IDEmpresa;
    bool ModalResult = false;

    CajaMayusculas* TXTRazonSocial;
    QRadioButton* OPFisica;
    QRadioButton* OPJuridica;
    QLabel* LBLPorcentaje;
    CajaPorcentajeUte* TXTPorcentaje;
    QCheckBox* CHKAportaTecnica;
    QPushButton* ABTNGuardar;
    QPushButton* BTNSalir;

public slots:
    bool Guardar();
    void Salir();
    void reject() override; // as "Salir"

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void cargar();
    Conexion& conexion();
    // Writes the company on the dialog's connection and commits it.
    void registrar(const EmpresasAsociadasRepo::Datos& datos);

    int modo_ = 0; // 0 new company, 1 edit
    bool valdorina_ = false;
    bool pedirAporte_ = false;
    CifraGuardada::ParaEditar porcentaje_;
    bool aportaCapTec_ = false;
    bool cargado_ = false;
    Conexion* ventana_ = nullptr;
    std::unique_ptr<Conexion> propia_;
};

#pragma once

#include "common/ventanas/VentanaDatos.h"

class GrillaConsulta;
class QLineEdit;

// The economic groups the company belongs to ("Grupos con otras empresas..."), opened from the company
// window's toolbar ("MNUHolding"). The company is itself a member of each of its groups; outside members
// are companies of their own (kind 'U'). Changes wait in the window's transaction for "Guardar", which
// marks nothing for the presentation; "Salir" discards them without asking; "Ver Borrador" saves, then
// previews "Holdings".
//
//     FRMHoldings ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMHoldings : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMHoldings(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa);

    GrillaConsulta* DGRDGrupos;
    GrillaConsulta* DGRDEmpresas;
    QLineEdit* TXTCuit;
    QLineEdit* TXTActPcpal;
    QLineEdit* TXTCodigoQERN;
    QLineEdit* TXTPais;
    QLineEdit* TXTProvincia;
    QLineEdit* TXTLocalidad;
    QLineEdit* TXTDireccion;
    QLineEdit* TXTTelefono;
    QPushButton* CMDNuevoGrupo;
    QPushButton* CMDModifGrupo;
    QPushButton* CMDEliminarGrupo;
    QPushButton* CMDAgregarEmpresa;
    QPushButton* CMDModificarEmp;
    QPushButton* CMDEliminarEmp;

protected:
    void Cargar() override;
    bool event(QEvent* evento) override;

private:
    // Runs the groups again: the group of that ID current, else the first; then its members.
    void cargarGrupos(const QVariant& grupo = {});
    void grupoElegido();
    void miembroElegido();
    void nuevoGrupo();
    void modificarNombre();
    void eliminarGrupo();
    void agregarEmpresa();
    void modificarEmpresa();
    void eliminarEmpresa();
    qint64 grupoActual() const;
    bool controla(const QVariant& miembro) const;
};

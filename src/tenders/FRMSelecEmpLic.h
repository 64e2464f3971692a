#pragma once

#include "common/base/Decimal.h"
#include "common/ventanas/DialogoRegistro.h"

class CajaPorcentajeUte;
class FRMNuevaEmpresa;
class GrillaConsulta;
class QCheckBox;
class QPushButton;

// The partner picker of a joint venture ("Datos de la Empresa..."): every company recorded, the share of
// the one picked and, in a joint venture of the province, whether it brings technical capacity. "Nueva
// Empresa" records an associated company on the spot; with only the company itself recorded the picker
// goes straight to that dialog. It writes no tender row: the caller reads codigo, the share box and the
// capacity box after acceptance, and may show it again. Use:
//
//     FRMSelecEmpLic d(this);
//     d.EstablecerConexion(&conexion());              // reads the companies there
//     d.EstablecerTipoUte(valdorina);
//     d.EstablecerRestoPorcentaje(restante);
//     d.MostrarFormulario();
//     if (d.ModalResult()) agregar(d.codigo, d.TXTPorcentaje->text(), d.CHKAportaTecnica->isChecked());
class FRMSelecEmpLic : public DialogoRegistro
{
    Q_OBJECT

public:
    explicit FRMSelecEmpLic(QWidget* padre = nullptr);

    void EstablecerTipoUte(bool valdorina);
    void EstablecerRestoPorcentaje(const Decimal& restante) { restante_ = restante; }
    // The connection of the window's unsaved work, which yields the database to each save of "Registro...".
    void EstablecerConexionVentana(Conexion* conexion) { ventana_ = conexion; }
    // Reads the list and shows the picker modally, or goes straight to "Registro..." (see above).
    void MostrarFormulario();

    int codigo = 0;
    GrillaConsulta* DGRDEmpresas;
    CajaPorcentajeUte* TXTPorcentaje;
    QCheckBox* CHKAportaTecnica;
    QPushButton* CMDNuevaEmpresa;

protected:
    bool Validar() override;

private:
    void nuevaEmpresa();
    // Accepts with a company that is not in the list (one just recorded).
    void aceptarRegistrada(const FRMNuevaEmpresa& registro);

    Decimal restante_;
    bool valdorina_ = false;
    bool registrada_ = false;
    Conexion* ventana_ = nullptr;
};

#pragma once

#include "balance/BalanceRepo.h"
#include "balance/EdicionBalance.h"
#include "common/base/Conexion.h"
#include "common/ventanas/VentanaDatos.h"

#include <QDate>
#include <array>

class CajaDecimal;
class CajaFecha;
class GrillaEditable;
class QLineEdit;
class QMenu;

// One balance of the company ("Datos del Balance..."): its closing date, its share capital, the balance
// sheet in four account grids and the income statement in two, with their totals. Opening the company's
// newest balance recomputes the eight sums of equipment and real estate, marks the balance as the one to
// present and commits; it refuses while no equipment is recorded. A stored net value or cost of the goods
// that can't be read leaves the sums unknown: the balance opens, nothing is computed or marked, and
// "Guardar" refuses with that figure's message until the equipment or real-estate list corrects it.
// "Guardar" writes the header, accounts 47 to 50 (newest balance only) and every grid value as one step;
// "Salir" discards without asking.
// "Ver Borrador" offers Forms 4A and 4B of what the database holds ("4AReimp", "4BReimp" in mode 2).
//
//     FRMBalance f(padre);
//     f.EstablecerFechaBalance(u"31/12/2023"_s);
//     f.MostrarFormulario(empresa, modo);
class FRMBalance : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMBalance(QWidget* padre = nullptr);

    void EstablecerFechaBalance(const QString& fecha);
    void MostrarFormulario(const QString& empresa, int modo);
    // Opens without showing: false when the balance cannot be opened (the user was told).
    bool Abrir(const QString& empresa, int modo);

    // The index of a cell in a grid's text array, the header row being row 0.
    int Fgi(int fila, int columna, const GrillaEditable* grilla) const;

    bool EsUltimoBalance() const { return esUltimoBalance_; }
    GrillaEditable* Grilla(EdicionBalance::Grupo grupo) const { return grillas_[grupo]; }
    QLineEdit* Total(EdicionBalance::Total total) const { return totales_[total]; }
    CajaFecha* TXTFechaBalance() const { return fecha_; }
    CajaDecimal* TXTCapitalSocial() const { return capital_; }
    EdicionBalance& Edicion() { return edicion_; }
    QMenu* MNUVisualizar() const { return menu_; }

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    SolicitudVistaPrevia SolicitudBorrador() const override;
    void showEvent(QShowEvent* evento) override;

private:
    // The stored values of the balance, by account, of each statement.
    struct Valores
    {
        QMap<qint64, CifraGuardada::ParaEditar> patrimonial;
        QMap<qint64, CifraGuardada::ParaEditar> resultado;
    };

    bool cargarBalance();
    bool cargarBienesUso();
    void llenarGrillas(const Valores& guardados);
    bool comprobarFecha();
    bool fechaCambiada();
    bool guardarCuentas();
    void verBorrador(const QString& clave);

    QDate fechaApertura_;
    bool esUltimoBalance_ = false;
    bool cargado_ = false;
    BalanceRepo::SumasBienes sumas_;
    std::array<QList<BalanceRepo::Cuenta>, EdicionBalance::kGrupos> cuentas_;
    std::optional<Decimal> capitalCargado_; // the stored capital, written back while its box is not edited
    // The refusal of a stored figure of the goods in use that the newest balance could not sum: the window
    // shows the balance, but computes, marks and saves nothing until the figure is corrected.
    std::optional<ErrorBaseDatos> bienesIlegibles_;

    CajaFecha* fecha_;
    CajaDecimal* capital_;
    std::array<GrillaEditable*, EdicionBalance::kGrupos> grillas_{};
    std::array<QLineEdit*, EdicionBalance::kTotales> totales_{};
    QMenu* menu_;
    EdicionBalance edicion_;
};

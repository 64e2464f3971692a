#pragma once

#include "common/base/Decimal.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

class GrillaEditable;
class QLineEdit;

// The in-place editing of the balance window's six account grids: the amounts typed into their value
// column, the running totals (each group, assets, liabilities, net worth, the year's result), the one
// cell whose text was refused and holds the cursor until it is corrected or deleted, and the goods-in-use
// rule on the row "BIENES DE USO" of the newest balance. The window builds the grids and boxes, hands
// them over once, fills the grids, then calls CargarTotales:
//
//     EdicionBalance edicion(this);
//     edicion.Conectar(grillas, totales);
//     ... fill the grids ...
//     edicion.CargarTotales();
class EdicionBalance : public QObject
{
    Q_OBJECT

public:
    enum Grupo
    {
        ActivoCte,
        ActivoNoCte,
        PasivoCte,
        PasivoNoCte,
        Ganancias,
        Perdidas,
        kGrupos
    };
    // The total boxes: one per balance-sheet group, then assets, liabilities, net worth and result.
    enum Total
    {
        TotalActivoCte,
        TotalActivoNCte,
        TotalPasivoCte,
        TotalPasivoNCte,
        TotalActivo,
        TotalPasivo,
        TotalPNeto,
        TotalRtdoEjer,
        kTotales
    };
    using Grillas = std::array<GrillaEditable*, kGrupos>;
    using Totales = std::array<QLineEdit*, kTotales>;

    static inline const QString kBienesDeUso = u"BIENES DE USO"_s;

    explicit EdicionBalance(QObject* padre = nullptr);

    void Conectar(const Grillas& grillas, const Totales& totales);

    // After the grids were filled: the totals as loaded ("0" for a zero), and no pending cell.
    void CargarTotales();

    // The sum in whole cents of a grid's value cells (a cell that is not a number counts nothing).
    qint64 SumarColumna(Grupo grupo) const;

    // The goods-in-use state of the newest balance. The total is unknown while a stored figure of the
    // goods can't be read: the row "BIENES DE USO" then takes any amount, the balance being refused until
    // that figure is corrected.
    void EstablecerUltimoBalance(bool ultimo) { esUltimoBalance_ = ultimo; }
    void EstablecerTotalBienesUso(const std::optional<Decimal>& total) { totalBienesUso_ = total; }
    const std::optional<Decimal>& TotalBienesUso() const { return totalBienesUso_; }
    void EstablecerValorBienesUso(const Decimal& valor) { valorBienesUso_ = valor; }
    const Decimal& ValorBienesUso() const { return valorBienesUso_; }

    // While the window saves, leaving cells and grids checks nothing.
    void EstablecerGuardando(bool guardando) { guardando_ = guardando; }

    int FilaInvalida() const { return filaInvalida_; }
    QString GrillaActual() const { return grillaActual_; }
    void OlvidarPendiente() { filaInvalida_ = -1; }

private:
    void focoGanado(Grupo g);
    void celdaEntrada(Grupo g, int fila, int columna);
    void celdaDejada(Grupo g, int fila, int columna);
    void teclaSoltada(Grupo g, int tecla);
    bool alSalir(Grupo g);
    void clic(Grupo g);

    void enter(Grupo g);
    void eliminar(Grupo g);
    bool reglaBienesUso(int fila, const Decimal& valor);
    void recalcular(Grupo g);
    void marcarPendiente(Grupo g, int fila);
    void volverAPendiente();
    Grupo grupoDeNombre(const QString& nombre) const;
    // A total: its exact sum in cents, shown from it.
    void escribir(Total t, qint64 centavos);

    Grillas grillas_{};
    Totales totales_{};
    std::array<qint64, kTotales> centavos_{};
    std::array<Decimal, kGrupos> valorEntrada_{};
    int filaInvalida_ = -1;
    QString grillaActual_;
    bool esUltimoBalance_ = false;
    std::optional<Decimal> totalBienesUso_;
    Decimal valorBienesUso_;
    bool guardando_ = false;
    bool moviendo_ = false;
};

/*
 * Reacts to the signals of six account grids, checks the amounts in their value column and keeps
 * the totals in step. Entering a cell stores its amount in valorEntrada_; Enter, or leaving the
 * grid with a different amount, checks the text, applies the goods-in-use rule and recalculates. A
 * text that is no number makes its cell pending: filaInvalida_ holds the row and grillaActual_ the
 * grid's name, and entering another value cell sends the cursor back. Totals are kept as whole
 * cents in centavos_, and the boxes only show them. Conectar must run first, since the grids and
 * boxes are null until then.
 */
#include "balance/EdicionBalance.h"

#include "balance/ReglasBalance.h"
#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/ventanas/GrillaEditable.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using ReglasBalance::LeerImporte;

namespace {

constexpr int kValor = 1; // the amount column; column 0 holds the account name

// What a value cell that holds no number is told: a stored value refused and not typed over by its own
// message, which names its account and balance; a text typed by the grid's.
Dialogos::Mensaje noEsNumero(const GrillaEditable* grilla, int fila,
                             const QString& texto = u"El valor ingresado no es un número válido"_s)
{
    if (const QString rechazo = grilla->Rechazo(fila, kValor); !rechazo.isEmpty())
        return {rechazo, Dialogos::TituloAplicacion()};
    return {texto, QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar};
}

} // namespace

EdicionBalance::EdicionBalance(QObject* padre) : QObject(padre) {}

void EdicionBalance::Conectar(const Grillas& grillas, const Totales& totales)
{
    grillas_ = grillas;
    totales_ = totales;
    for (int i = 0; i < kGrupos; ++i) {
        const auto g = Grupo(i);
        GrillaEditable* grilla = grillas_[i];
        grilla->EstablecerColumnaEditable(kValor);
        grilla->EstablecerDecimales(kValor, Centavos::kDecimales);
        connect(grilla, &GrillaEditable::FocoGanado, this, [this, g] { focoGanado(g); });
        connect(grilla, &GrillaEditable::CeldaEntrada, this,
                [this, g](int f, int c) { celdaEntrada(g, f, c); });
        connect(grilla, &GrillaEditable::CeldaDejada, this,
                [this, g](int f, int c) { celdaDejada(g, f, c); });
        connect(grilla, &GrillaEditable::TeclaSoltada, this, [this, g](int t) { teclaSoltada(g, t); });
        grilla->EstablecerAlSalir([this, g] { return alSalir(g); });
    }
    connect(grillas_[PasivoCte], &GrillaEditable::Cliqueada, this, [this] { clic(PasivoCte); });
}

qint64 EdicionBalance::SumarColumna(Grupo g) const
{
    qint64 suma = 0;
    const GrillaEditable* grilla = grillas_[g];
    // Each cell is converted to cents before it is added, so the sum carries no fractions of a
    // cent from one row to the next.
    for (int f = 0; f < grilla->CantidadFilas(); ++f)
        suma =
            Centavos::Sumar(suma, Centavos::De(LeerImporte(grilla->Texto(f, kValor)).value_or(Decimal(0))));
    return suma;
}

void EdicionBalance::escribir(Total t, qint64 centavos)
{
    // Later sums read centavos_ and not the box, so the format of the text can't affect them.
    centavos_[t] = centavos;
    totales_[t]->setText(Centavos::Texto(centavos));
}

void EdicionBalance::CargarTotales()
{
    const Total grupos[] = {TotalActivoCte, TotalActivoNCte, TotalPasivoCte, TotalPasivoNCte};
    const auto cargado = [this](Total t, qint64 centavos) {
        escribir(t, centavos);
        if (centavos == 0)
            totales_[t]->setText(u"0"_s);
    };
    // The first four values of Grupo and the entries of grupos follow the same order, which lets
    // one index serve both. Reordering either enum would put sums in the wrong boxes.
    for (int i = 0; i < 4; ++i)
        cargado(grupos[i], SumarColumna(Grupo(i)));
    // A side shows "0" when both its groups do; otherwise the sum, zero included.
    const auto lado = [this](Total total, Total a, Total b) {
        escribir(total, centavos_[a] + centavos_[b]);
        if (totales_[a]->text() == u"0"_s && totales_[b]->text() == u"0"_s)
            totales_[total]->setText(u"0"_s);
    };
    // The sides need the group totals written above, and net worth needs both sides, in cents and
    // in text, so this order must be kept.
    lado(TotalActivo, TotalActivoCte, TotalActivoNCte);
    lado(TotalPasivo, TotalPasivoCte, TotalPasivoNCte);
    escribir(TotalPNeto, centavos_[TotalActivo] - centavos_[TotalPasivo]);
    if (totales_[TotalActivo]->text() == u"0"_s && totales_[TotalPasivo]->text() == u"0"_s)
        totales_[TotalPNeto]->setText(u"0"_s);
    cargado(TotalRtdoEjer, SumarColumna(Ganancias) - SumarColumna(Perdidas));
    filaInvalida_ = -1;
    valorEntrada_.fill(Decimal(0));
}

// Recalculates from the bottom up: the group, its side, then net worth. With assets of 100.00 and
// 50.00 and liabilities of 30.00, net worth is 10000 + 5000 - 3000 = 12000 cents, shown as an
// amount. Gains and losses change only the year's result and return before net worth.
void EdicionBalance::recalcular(Grupo g)
{
    switch (g) {
    case ActivoCte:
    case ActivoNoCte:
        escribir(g == ActivoCte ? TotalActivoCte : TotalActivoNCte, SumarColumna(g));
        escribir(TotalActivo, centavos_[TotalActivoCte] + centavos_[TotalActivoNCte]);
        break;
    case PasivoCte:
    case PasivoNoCte:
        escribir(g == PasivoCte ? TotalPasivoCte : TotalPasivoNCte, SumarColumna(g));
        escribir(TotalPasivo, centavos_[TotalPasivoCte] + centavos_[TotalPasivoNCte]);
        break;
    case Ganancias:
    case Perdidas:
        escribir(TotalRtdoEjer, SumarColumna(Ganancias) - SumarColumna(Perdidas));
        return;
    case kGrupos:
        return;
    }
    escribir(TotalPNeto, centavos_[TotalActivo] - centavos_[TotalPasivo]);
}

// The pending cell's grid is known only by its object name, so the six names must differ: the
// first match wins. kGrupos means that no grid has the name, and must not be used as an index.
EdicionBalance::Grupo EdicionBalance::grupoDeNombre(const QString& nombre) const
{
    for (int i = 0; i < kGrupos; ++i)
        if (grillas_[i]->objectName() == nombre)
            return Grupo(i);
    return kGrupos;
}

void EdicionBalance::marcarPendiente(Grupo g, int fila)
{
    filaInvalida_ = fila;
    grillaActual_ = grillas_[g]->objectName();
}

// Brings the cursor back to the pending cell, in whichever grid holds it.
void EdicionBalance::volverAPendiente()
{
    const Grupo g = grupoDeNombre(grillaActual_);
    if (g == kGrupos)
        return;
    GrillaEditable* grilla = grillas_[g];
    // Moving the focus and the cursor can raise the grids' own signals. While the flag is set,
    // celdaEntrada and celdaDejada ignore them; otherwise celdaEntrada could call this method
    // again.
    moviendo_ = true;
    if (!grilla->hasFocus())
        grilla->setFocus(Qt::OtherFocusReason);
    grilla->IrACelda(filaInvalida_, kValor);
    moviendo_ = false;
}

void EdicionBalance::focoGanado(Grupo g)
{
    // While a cell is pending, grillaActual_ must go on naming its grid, whichever grid gets the
    // focus, or volverAPendiente would look for the row in the wrong one.
    if (filaInvalida_ != -1)
        return;
    grillaActual_ = grillas_[g]->objectName();
    if (g == ActivoCte)
        valorEntrada_[g] = Decimal(0);
}

void EdicionBalance::celdaEntrada(Grupo g, int fila, int columna)
{
    if (columna != kValor || moviendo_)
        return;
    if (filaInvalida_ == -1) {
        // The amount on entry is what alSalir compares with to tell whether the cell was edited. A
        // text that is no number counts as 0.
        valorEntrada_[g] = LeerImporte(grillas_[g]->Texto(fila, kValor)).value_or(Decimal(0));
        return;
    }
    if (grillaActual_ == grillas_[g]->objectName() && fila == filaInvalida_)
        return;
    volverAPendiente();
}

void EdicionBalance::celdaDejada(Grupo g, int fila, int columna)
{
    GrillaEditable* grilla = grillas_[g];
    const QString texto = grilla->Texto(fila, columna);
    if (guardando_ || moviendo_ || columna != kValor || texto.isEmpty())
        return;
    const bool propia = grillaActual_ == grilla->objectName();
    if (g == ActivoNoCte) {
        if (!propia) {
            filaInvalida_ = -1;
            return;
        }
        if (filaInvalida_ != -1)
            return; // its own pending cell is left only with Delete
    }
    // Outside ActivoNoCte, leaving a pending cell with a readable number is enough to release it.
    // The totals are recalculated only when grillaActual_ names this grid.
    if (!LeerImporte(texto)) {
        dialogos().Mostrar(noEsNumero(grilla, fila));
        marcarPendiente(g, fila);
    } else if (propia) {
        recalcular(g);
        filaInvalida_ = -1;
    }
}

void EdicionBalance::teclaSoltada(Grupo g, int tecla)
{
    switch (tecla) {
    case Qt::Key_Delete:
        // Delete acts only on the value column of an existing row, so it can't replace an account
        // name with "0".
        if (grillas_[g]->currentColumn() == kValor && grillas_[g]->currentRow() >= 0)
            eliminar(g);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter(g);
        break;
    default:
        break;
    }
}

void EdicionBalance::eliminar(Grupo g)
{
    GrillaEditable* grilla = grillas_[g];
    const int fila = grilla->currentRow();
    // This test must come before the cell is set to "0" and valorEntrada_ is reset, as it reads
    // both. The goods-in-use amount is zeroed only when the cell still shows its entry value at
    // cents: an entry value of 1234.567 matches a cell with 1234.57.
    if (g == ActivoNoCte && grilla->Texto(fila, 0) == kBienesDeUso) {
        const Decimal celda = LeerImporte(grilla->TextoActual()).value_or(Decimal(0));
        if (celda == valorEntrada_[g].Redondeado(Centavos::kDecimales))
            valorBienesUso_ = Decimal(0);
    }
    grilla->EstablecerTextoActual(u"0"_s);
    valorEntrada_[g] = Decimal(0);
    filaInvalida_ = -1;
    recalcular(g);
}

void EdicionBalance::enter(Grupo g)
{
    // Enter neither checks nor moves while a cell is pending.
    if (filaInvalida_ != -1)
        return;
    GrillaEditable* grilla = grillas_[g];
    const int fila = grilla->currentRow();
    const int columna = grilla->currentColumn();
    if (fila < 0)
        return;
    if (columna == kValor) {
        const std::optional<Decimal> valor = LeerImporte(grilla->TextoActual());
        if (!valor) {
            dialogos().Mostrar(noEsNumero(grilla, fila));
            marcarPendiente(g, fila);
            return;
        }
        if (g == ActivoNoCte && !reglaBienesUso(fila, *valor))
            return;
        recalcular(g);
        // On the last row the cursor stays in the cell, so the accepted amount becomes the entry
        // value; alSalir then finds no difference and doesn't run this method a second time.
        valorEntrada_[g] = *valor;
    }
    if (fila < grilla->CantidadFilas() - 1)
        grilla->IrACelda(fila + 1, columna);
}

// Returns true when the amount may stand: on another row, in an older balance, with the total
// unknown, or when it equals the total at cents. A total of 1500.456 accepts 1500.46 and refuses
// 1500.45. A refusal makes the cell pending, yet valorBienesUso_ takes the amount in both cases.
bool EdicionBalance::reglaBienesUso(int fila, const Decimal& valor)
{
    if (!esUltimoBalance_ || grillas_[ActivoNoCte]->Texto(fila, 0) != kBienesDeUso)
        return true;
    // The cell holds an amount in cents; the total is compared as it is shown.
    if (totalBienesUso_ && valor != totalBienesUso_->Redondeado(Centavos::kDecimales)) {
        dialogos().Mostrar({u"El valor ingresado no concuerda con la suma del Valor Neto de Amortización "
                            u"del equipo e inmuebles declarados"_s,
                            QString(), Dialogos::Icono::Critico, Dialogos::Botones::Aceptar});
        valorEntrada_[ActivoNoCte] = Decimal(0);
        marcarPendiente(ActivoNoCte, fila);
        valorBienesUso_ = valor;
        return false;
    }
    valorBienesUso_ = valor;
    return true;
}

bool EdicionBalance::alSalir(Grupo g)
{
    GrillaEditable* grilla = grillas_[g];
    if (guardando_ || grilla->currentColumn() != kValor || grilla->currentRow() < 0)
        return true;
    const std::optional<Decimal> valor = LeerImporte(grilla->TextoActual());
    if (!valor) {
        if (filaInvalida_ != -1)
            return true; // the pending cell has told the user already and holds the cursor
        dialogos().Mostrar(noEsNumero(grilla, grilla->currentRow(),
                                      g == ActivoCte ? u"El valor ingresado en el activo corriente no es un "
                                                       u"número válido"_s
                                                     : u"El valor ingresado no es un número válido"_s));
        return false;
    }
    // An amount typed without pressing Enter is handled here as if it had been. If the
    // goods-in-use rule refuses it, the result is still true, but the cell is left pending.
    if (*valor != valorEntrada_[g])
        enter(g);
    return true;
}

void EdicionBalance::clic(Grupo g)
{
    Q_UNUSED(g);
    if (filaInvalida_ != -1 && grillaActual_ == grillas_[ActivoNoCte]->objectName())
        volverAPendiente();
}

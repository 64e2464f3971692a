#pragma once

#include "common/base/Dialogos.h"

#include <QHash>
#include <QSet>
#include <QTableWidget>
#include <functional>
#include <optional>

// A grid whose cells are typed into in place, without an editor box: the grid itself takes the keys of
// its editable columns. The captions are the header row; rows 0 to CantidadFilas() - 1 are data rows.
// The window decides what each event means (checks, totals, moving on) through the grid's signals:
//
//     auto* g = new GrillaEditable({u"  CUENTA"_s, u"VALOR"_s}, this);
//     g->EstablecerColumnaEditable(1);               // amounts: "." typed as ",", "0" replaced
//     connect(g, &GrillaEditable::TeclaSoltada, this, [g](int tecla) { if (tecla == Qt::Key_Return) ... });
//     connect(g, &GrillaEditable::CeldaDejada, this, [](int fila, int col) { ... check the text ... });
//     g->EstablecerAlSalir([g] { return ...; });     // refused: the focus comes back to the grid
//
// Typing in an editable column: a cell showing exactly "0" is emptied by the first key, a typed "." becomes
// ",", every other character is appended to the cell's text (no filter: the window checks the number),
// Backspace removes the last character. Enter and Delete change nothing by themselves: they reach the
// window as TeclaSoltada; Enter never reaches the window's buttons. Arrow keys and clicks move the current
// cell as in any grid; Tab leaves the grid, unless the grid advances with Enter (below). A letter typed in a
// column that is not editable does nothing: it never jumps to a row starting with it.
//
// Grids of rows typed like a form (invoices, monthly amounts) ask for more:
//
//     g->EstablecerMayusculas(true);                 // letters typed become capitals
//     g->ReemplazarAlEscribir();                     // a key starts the cell afresh (all it types
//                                                    // kept, zeros first too), Esc puts it back
//     g->EstablecerComprobacionCelda([](int fila, int col) { ... return ok; });
//     g->AvanzarConEnter(Avance::PorFilas, mensajeFilaIncompleta);
//
// Such a grid keeps Tab to itself, so that a row is typed with Tab and Enter without ever landing on a
// button: Tab goes on to the next cell as Enter does, except that from the end of the last row it starts
// the new row in its first column; Shift+Tab goes back one cell. The typing ends where the grid is left for
// the window's next or previous control, as a click elsewhere leaves it (the check of EstablecerAlSalir
// runs): Tab from a row with every editable cell empty (the new row) of a grid typed by rows, or from the
// last row of a grid typed down its column; Shift+Tab from its first cell. Ctrl+Tab leaves it from any cell.
//
// A cell tells whether the user edited it: a text set by code (EstablecerTexto, AgregarFila: a stored value
// shown) leaves the cell untouched, typing in it (and EstablecerTextoActual, the window's answer to a key)
// marks it. An untouched cell is never rounded and writes back exactly what was stored; the window asks
// before it writes:
//
//     if (!g->FilaModificada(fila)) continue;        // the stored row stays as it is
//     const auto monto = g->CeldaModificada(fila, kMonto) ? leido : guardado;
class GrillaEditable : public QTableWidget
{
    Q_OBJECT

public:
    // Where Enter takes the cursor in an editable column.
    enum class Avance
    {
        Ninguno, // the window decides (TeclaSoltada)
        // To the next editable column; from the last one, once every editable cell of the row is filled,
        // to the first editable column of the next row, or, on the last row, into a new row appended
        // below, in the same column. A row with an empty cell shows its message and keeps the cursor.
        PorFilas,
        // Down the same column; from the last row back to the first.
        EnColumna,
    };

    explicit GrillaEditable(const QStringList& titulos, QWidget* padre = nullptr);

    // Columns whose cells take the typed keys; amounts, right-aligned, unless told otherwise.
    void EstablecerColumnaEditable(int columna, Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter);
    bool ColumnaEditable(int columna) const { return editables_.contains(columna); }
    // A column of amounts shows this many decimals: a number typed with more is rounded half to even to
    // them as its cell is left (before the cell's check and CeldaDejada), or the grid for another control,
    // so the cell shows what is stored. A stored figure shown and not typed in keeps every decimal.
    void EstablecerDecimales(int columna, int decimales) { decimales_.insert(columna, decimales); }

    int CantidadFilas() const { return rowCount(); }
    // Removes every data row, keeping the captions.
    void Vaciar();
    // Adds a data row with these texts and returns its index.
    int AgregarFila(const QStringList& textos);

    QString Texto(int fila, int columna) const;
    // A text set by code: the cell counts as untouched.
    void EstablecerTexto(int fila, int columna, const QString& texto);
    QString TextoActual() const { return Texto(currentRow(), currentColumn()); }
    // The user's edit of the current cell (a key the window answers, such as Delete): the cell counts as
    // edited.
    void EstablecerTextoActual(const QString& texto);

    // The user edited the cell, or some cell of the row, since its text was last set by code.
    bool CeldaModificada(int fila, int columna) const;
    bool FilaModificada(int fila) const;

    // A stored value the cell shows as stored because its column refuses it (CifraGuardada::
    // LeerParaEditar), and the message that names it: Rechazo gives that message until the user edits the
    // cell, so that the window refuses the value with it; another text set by code drops it.
    void EstablecerRechazo(int fila, int columna, const QString& mensaje);
    QString Rechazo(int fila, int columna) const;

    // Moves the current cell by code (the signals of leaving and entering are sent as for the user).
    void IrACelda(int fila, int columna);

    // The check run when the focus leaves the grid for another control; false puts the focus back.
    void EstablecerAlSalir(std::function<bool()> comprobacion);

    void EstablecerMayusculas(bool mayusculas) { mayusculas_ = mayusculas; }
    // The first key typed in a cell replaces its text (that first character as typed, only in capitals;
    // a blank starts it empty); Backspace or a double click keep the text to go on after it. Esc gives the
    // cell back the text it had before the typing began.
    void ReemplazarAlEscribir() { reemplazar_ = true; }
    // The check of a cell's text as the cursor leaves it (Enter, arrows, a click); it shows its own
    // message, and false brings the cursor back to the cell.
    void EstablecerComprobacionCelda(std::function<bool(int fila, int columna)> comprobacion);
    void AvanzarConEnter(Avance avance, const Dialogos::Mensaje& filaIncompleta = {});

signals:
    // The grid got the focus.
    void FocoGanado();
    // The current cell changes: first the cell left, then the cell entered.
    void CeldaDejada(int fila, int columna);
    void CeldaEntrada(int fila, int columna);
    // A key released in the grid (Qt key code), after what typing did to the cell.
    void TeclaSoltada(int tecla);
    // A click on a cell, after the current cell has moved to it.
    void Cliqueada(int fila, int columna);
    // Enter appended a row below the last one.
    void FilaAgregada(int fila);

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyboardSearch(const QString&) override {}
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void escribir(const QString& texto);
    void marcar(int fila, int columna, bool modificada);
    void redondear(int fila, int columna);
    void empezar(const QString& texto);
    // tabulador: a new row is entered in its first editable column.
    void avanzar(bool tabulador = false);
    void tabular(bool adelante);
    void salir(bool adelante);
    QList<int> columnasEditables() const;
    bool filaCompleta(int fila) const;
    bool filaVacia(int fila) const;

    QSet<int> editables_;
    QHash<int, Qt::Alignment> alineaciones_;
    QHash<int, int> decimales_;
    bool mayusculas_ = false;
    bool reemplazar_ = false;
    bool editando_ = false; // typing has begun in the current cell
    QString textoAnterior_; // the cell's text before it, for Esc
    bool modificadaAnterior_ = false;
    bool sinComprobar_ = false; // moving by code to a checked or refused cell
    Avance avance_ = Avance::Ninguno;
    Dialogos::Mensaje filaIncompleta_;
    std::function<bool(int, int)> comprobacionCelda_;
};

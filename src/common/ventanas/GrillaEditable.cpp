/*
 * Turns a table into a form typed in place: keys change the text of the current cell directly,
 * with no editor widget. Key presses arrive through event, which takes Tab for the grids that
 * advance, and keyPressEvent, which writes, undoes or moves on; moves of the cursor end in
 * currentChanged, which rounds the cell left, checks it and sends the signals. Each cell's item
 * carries its own edited mark and refusal message, while editando_ tells whether typing has begun
 * in the current cell. Editable columns must be declared before rows are added, because a cell
 * takes its alignment when it is created.
 */
#include "common/ventanas/GrillaEditable.h"

#include "common/base/RangoNumerico.h"
#include "common/base/Teclado.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Where a cell keeps whether the user edited it.
constexpr int kModificada = Qt::UserRole + 0x4d;
// Where a cell keeps the message that refuses its stored value.
constexpr int kRechazo = Qt::UserRole + 0x4e;

} // namespace

GrillaEditable::GrillaEditable(const QStringList& titulos, QWidget* padre)
    : QTableWidget(0, int(titulos.size()), padre)
{
    setHorizontalHeaderLabels(titulos);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QPalette p = palette();
    p.setColor(QPalette::Text, Aspecto::kTextoCuadro);
    setPalette(p);
    connect(this, &QTableWidget::cellClicked, this, &GrillaEditable::Cliqueada);
}

void GrillaEditable::EstablecerColumnaEditable(int columna, Qt::Alignment alineacion)
{
    editables_.insert(columna);
    alineaciones_.insert(columna, alineacion);
}

// Rounds a typed figure to its column's decimals. The text is read twice, exactly and rounded, and
// rewritten only if the two values differ: with 2 decimals, 12.347 becomes 12.35, while 12.3 keeps
// the text the user typed. Text that cannot be read as a number stays for the window's check.
void GrillaEditable::redondear(int fila, int columna)
{
    const auto decimales = decimales_.constFind(columna);
    if (decimales == decimales_.cend() || !CeldaModificada(fila, columna))
        return;
    const auto exacto = Formato::LeerCifra(Texto(fila, columna));
    const auto redondeado = Formato::LeerCifra(Texto(fila, columna), Formato::kFinito, *decimales);
    if (exacto && redondeado && *redondeado != *exacto) {
        EstablecerTexto(fila, columna, Formato::NumeroPlano(*redondeado));
        // Setting the text has just cleared the mark, but the figure is still the user's, so it is
        // marked again.
        marcar(fila, columna, true);
    }
}

void GrillaEditable::marcar(int fila, int columna, bool modificada)
{
    if (QTableWidgetItem* celda = item(fila, columna))
        celda->setData(kModificada, modificada);
}

bool GrillaEditable::CeldaModificada(int fila, int columna) const
{
    const QTableWidgetItem* celda = item(fila, columna);
    return celda && celda->data(kModificada).toBool();
}

bool GrillaEditable::FilaModificada(int fila) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (CeldaModificada(fila, c))
            return true;
    return false;
}

void GrillaEditable::EstablecerTextoActual(const QString& texto)
{
    EstablecerTexto(currentRow(), currentColumn(), texto);
    marcar(currentRow(), currentColumn(), true);
}

void GrillaEditable::Vaciar()
{
    setRowCount(0);
}

int GrillaEditable::AgregarFila(const QStringList& textos)
{
    const int fila = rowCount();
    insertRow(fila);
    // Missing texts become empty cells and surplus ones are ignored. Each cell gets an item here,
    // which marcar and EstablecerRechazo need: they do nothing on a cell without one.
    for (int c = 0; c < columnCount(); ++c)
        EstablecerTexto(fila, c, c < textos.size() ? textos.at(c) : QString());
    return fila;
}

QString GrillaEditable::Texto(int fila, int columna) const
{
    const QTableWidgetItem* celda = item(fila, columna);
    return celda ? celda->text() : QString();
}

void GrillaEditable::EstablecerTexto(int fila, int columna, const QString& texto)
{
    // With no current cell the row and column are -1, so a text for the current cell is dropped
    // here.
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount())
        return;
    QTableWidgetItem* celda = item(fila, columna);
    if (!celda) {
        celda = new QTableWidgetItem;
        celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (editables_.contains(columna))
            celda->setTextAlignment(alineaciones_.value(columna));
        setItem(fila, columna, celda);
    }
    // The refusal belongs to the text it was given for: setting the same text again keeps it, a
    // different one drops it.
    if (celda->text() != texto)
        celda->setData(kRechazo, QVariant());
    celda->setText(texto);
    celda->setData(kModificada, false);
}

void GrillaEditable::EstablecerRechazo(int fila, int columna, const QString& mensaje)
{
    if (QTableWidgetItem* celda = item(fila, columna))
        celda->setData(kRechazo, mensaje.isEmpty() ? QVariant() : QVariant(mensaje));
}

QString GrillaEditable::Rechazo(int fila, int columna) const
{
    const QTableWidgetItem* celda = item(fila, columna);
    return celda && !CeldaModificada(fila, columna) ? celda->data(kRechazo).toString() : QString();
}

void GrillaEditable::IrACelda(int fila, int columna)
{
    setCurrentCell(fila, columna);
}

void GrillaEditable::EstablecerAlSalir(std::function<bool()> comprobacion)
{
    ComprobarAlSalir(this, std::move(comprobacion));
}

void GrillaEditable::EstablecerComprobacionCelda(std::function<bool(int, int)> comprobacion)
{
    comprobacionCelda_ = std::move(comprobacion);
}

void GrillaEditable::AvanzarConEnter(Avance avance, const Dialogos::Mensaje& filaIncompleta)
{
    avance_ = avance;
    filaIncompleta_ = filaIncompleta;
}

void GrillaEditable::escribir(const QString& texto)
{
    QString actual = TextoActual();
    // A cell showing a plain zero takes the typed figures in its place; a cell typed afresh keeps every
    // character, so an invoice "0001-00000125" keeps its zeros.
    if (!reemplazar_ && actual == u"0"_s)
        actual.clear();
    for (QChar c : ComaDecimalTecleada(texto))
        actual += mayusculas_ ? c.toUpper() : c;
    EstablecerTextoActual(actual);
}

void GrillaEditable::empezar(const QString& texto)
{
    // The text and its mark are saved before EstablecerTexto overwrites both; Esc restores the
    // cell from them.
    textoAnterior_ = TextoActual();
    modificadaAnterior_ = CeldaModificada(currentRow(), currentColumn());
    editando_ = true;
    // Only what is typed next edits the cell: a double click alone leaves it as it was.
    EstablecerTexto(currentRow(), currentColumn(), texto);
    marcar(currentRow(), currentColumn(), modificadaAnterior_);
}

bool GrillaEditable::filaCompleta(int fila) const
{
    for (int c : editables_)
        if (Texto(fila, c).isEmpty())
            return false;
    return true;
}

bool GrillaEditable::filaVacia(int fila) const
{
    for (int c : editables_)
        if (!Texto(fila, c).isEmpty())
            return false;
    return true;
}

QList<int> GrillaEditable::columnasEditables() const
{
    // A QSet has no order, and the moves between cells need the columns from left to right.
    QList<int> columnas = editables_.values();
    std::sort(columnas.begin(), columnas.end());
    return columnas;
}

// Takes the cursor on from an editable cell, for Enter and for Tab. A cell that fails its check
// keeps the cursor and its typing goes on.
void GrillaEditable::avanzar(bool tabulador)
{
    const int fila = currentRow();
    const int columna = currentColumn();
    if (comprobacionCelda_ && !comprobacionCelda_(fila, columna))
        return;
    editando_ = false;
    const auto mover = [this](int f, int c) {
        // The cell has already passed its check above; without this flag currentChanged would run
        // it again and could show its message twice.
        sinComprobar_ = true;
        setCurrentCell(f, c);
        sinComprobar_ = false;
    };
    if (avance_ == Avance::EnColumna) {
        mover(fila + 1 < rowCount() ? fila + 1 : 0, columna);
        return;
    }
    const QList<int> columnas = columnasEditables();
    for (int c : columnas)
        if (c > columna) {
            mover(fila, c);
            return;
        }
    // Reached only from the last editable column, so gaps in a row can be passed over until its
    // end.
    if (!filaCompleta(fila)) {
        dialogos().Mostrar(filaIncompleta_);
        return;
    }
    if (fila + 1 < rowCount()) {
        mover(fila + 1, columnas.first());
        return;
    }
    AgregarFila({});
    // Sent before the cursor moves, so the window can fill the new row before CeldaEntrada
    // arrives. With editable columns 1 and 3, Enter in column 3 then enters the new row at 3, and
    // Tab at 1.
    emit FilaAgregada(fila + 1);
    mover(fila + 1, tabulador ? columnas.first() : columna);
}

// Needs at least one editable column and one row, which event checks before calling: first() and
// last() on an empty list are not allowed.
void GrillaEditable::tabular(bool adelante)
{
    const QList<int> columnas = columnasEditables();
    const int fila = currentRow();
    const int columna = currentColumn();
    if (fila < 0 || columna < 0) {
        if (adelante)
            IrACelda(0, columnas.first());
        else
            salir(false);
        return;
    }
    if (adelante) {
        // Enter goes from the last row back to the first, but Tab ends the typing there. An empty
        // row must also be caught before avanzar, which would answer it with the incomplete row
        // message and hold the cursor.
        const bool ultimaDeColumna =
            avance_ == Avance::EnColumna && editables_.contains(columna) && fila + 1 == rowCount();
        if (ultimaDeColumna || (avance_ == Avance::PorFilas && filaVacia(fila))) {
            salir(true);
            return;
        }
        if (editables_.contains(columna)) {
            avanzar(true);
            return;
        }
        const auto siguiente =
            std::find_if(columnas.begin(), columnas.end(), [&](int c) { return c > columna; });
        IrACelda(fila, siguiente != columnas.end() ? *siguiente : columnas.first());
        return;
    }
    // Read from the right, the first column below the current one is the nearest. With editable
    // columns 1 and 3, Shift+Tab goes from 3 to 1, then to column 3 of the row above, and from row
    // 0 out of the grid.
    for (auto c = columnas.rbegin(); c != columnas.rend(); ++c)
        if (*c < columna) {
            IrACelda(fila, *c);
            return;
        }
    if (fila > 0)
        IrACelda(fila - 1, columnas.last());
    else
        salir(false);
}

void GrillaEditable::salir(bool adelante)
{
    // Calls QWidget's version by name to follow the window's focus chain, passing over the item
    // view's own handling of Tab.
    QWidget::focusNextPrevChild(adelante);
}

bool GrillaEditable::event(QEvent* evento)
{
    // Tab is taken here, before the widget hands it to the window's focus chain.
    if (evento->type() == QEvent::KeyPress && avance_ != Avance::Ninguno && !editables_.isEmpty() &&
        rowCount() > 0) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Shift+Tab usually arrives as Key_Backtab, but may also come as Tab with the Shift
        // modifier.
        const bool atras = tecla->key() == Qt::Key_Backtab ||
                           (tecla->key() == Qt::Key_Tab && tecla->modifiers().testFlag(Qt::ShiftModifier));
        if ((tecla->key() == Qt::Key_Tab || atras) &&
            !tecla->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
            tecla->accept();
            tabular(!atras);
            return true;
        }
    }
    return QTableWidget::event(evento);
}

void GrillaEditable::keyPressEvent(QKeyEvent* evento)
{
    // Ctrl+Tab leaves a grid that keeps Tab from any of its cells.
    if (avance_ != Avance::Ninguno && (evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab) &&
        evento->modifiers().testFlag(Qt::ControlModifier)) {
        salir(evento->key() == Qt::Key_Tab && !evento->modifiers().testFlag(Qt::ShiftModifier));
        evento->accept();
        return;
    }
    // Enter belongs to the grid: left to the window, it would press the focused or default button.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        if (avance_ != Avance::Ninguno && currentRow() >= 0 && editables_.contains(currentColumn()))
            avanzar();
        return;
    }
    if (currentRow() < 0 || !editables_.contains(currentColumn())) {
        QTableWidget::keyPressEvent(evento);
        return;
    }
    switch (evento->key()) {
    case Qt::Key_Delete:
        evento->accept();
        return;
    case Qt::Key_Escape:
        // Esc with no typing to undo goes on to the base class, so a second Esc can still reach
        // the window.
        if (!reemplazar_ || !editando_)
            break;
        EstablecerTexto(currentRow(), currentColumn(), textoAnterior_);
        marcar(currentRow(), currentColumn(), modificadaAnterior_);
        editando_ = false;
        evento->accept();
        return;
    case Qt::Key_Backspace: {
        // Typing begins with the text kept, so that Esc can undo the deletion: "125" becomes "12",
        // and Esc gives "125" again.
        if (reemplazar_ && !editando_)
            empezar(TextoActual());
        const QString actual = TextoActual();
        if (!actual.isEmpty())
            EstablecerTextoActual(actual.left(actual.size() - 1));
        evento->accept();
        return;
    }
    case Qt::Key_Space:
        if (!reemplazar_ || editando_)
            break;
        // A blank typed first starts the cell afresh and is not kept: no figure, month or year begins with
        // one, and " 3" typed over the month 4 is 3, never 43.
        empezar(QString());
        evento->accept();
        return;
    default:
        break;
    }
    const QString texto = evento->text();
    // Control characters and Ctrl or Alt shortcuts are not text and go to the base class. Over a
    // cell "125" in a replacing grid, 4 empties it and gives "4", and a following 5 gives "45".
    if (!texto.isEmpty() && texto.at(0).isPrint() &&
        !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (reemplazar_ && !editando_)
            empezar(QString());
        escribir(texto);
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void GrillaEditable::keyReleaseEvent(QKeyEvent* evento)
{
    QTableWidget::keyReleaseEvent(evento);
    // A key held down repeats its releases; only the real one is reported.
    if (!evento->isAutoRepeat())
        emit TeclaSoltada(evento->key());
}

void GrillaEditable::focusInEvent(QFocusEvent* evento)
{
    QTableWidget::focusInEvent(evento);
    emit FocoGanado();
}

void GrillaEditable::focusOutEvent(QFocusEvent* evento)
{
    // Leaving the grid for another control (a click on "Guardar" or "Aceptar") leaves its cell: a figure
    // typed with more decimals than its column shows is rounded, so the cell shows what is stored.
    const Qt::FocusReason razon = evento->reason();
    // Switching windows, opening a popup or using the menu bar does not count as leaving the cell,
    // so a half-typed figure is not rounded under the user.
    if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
        razon != Qt::MenuBarFocusReason && currentRow() >= 0 && currentRow() < rowCount())
        redondear(currentRow(), currentColumn());
    QTableWidget::focusOutEvent(evento);
}

void GrillaEditable::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // The base class goes first, so the typing begins in the cell that is current after the click.
    QTableWidget::mouseDoubleClickEvent(evento);
    if (reemplazar_ && !editando_ && currentRow() >= 0 && editables_.contains(currentColumn()))
        empezar(TextoActual());
}

void GrillaEditable::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    // Kept because the flag is cleared before the check, and again by the nested call that brings
    // the cursor back after a refusal.
    const bool editando = editando_;
    QTableWidget::currentChanged(actual, anterior);
    editando_ = false;
    // The row left may be one that has just been removed, and then there is no cell to round or
    // check.
    if (anterior.isValid() && anterior.row() < rowCount())
        redondear(anterior.row(), anterior.column());
    if (!sinComprobar_ && comprobacionCelda_ && anterior.isValid() && actual != anterior &&
        anterior.row() < rowCount() && !comprobacionCelda_(anterior.row(), anterior.column())) {
        // Going back calls this method again; the flag keeps that call from checking the cell the
        // cursor had reached, which could refuse in its turn.
        sinComprobar_ = true;
        setCurrentIndex(anterior);
        sinComprobar_ = false;
        editando_ = editando; // the typing goes on where it was refused
        return;
    }
    if (anterior.isValid())
        emit CeldaDejada(anterior.row(), anterior.column());
    // A window answering CeldaDejada may have moved the cursor elsewhere; that move has already
    // sent its own signals, so this entry is no longer true and is not sent.
    if (actual.isValid() && currentIndex() == actual)
        emit CeldaEntrada(actual.row(), actual.column());
}

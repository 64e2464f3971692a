/*
 * An application-wide event filter that adjusts what happens when a control gains the focus. A
 * list of rows entered other than by the mouse gets a row selected if it had none, and the event
 * then goes on to the view. A Tab or Shift+Tab that lands on an unchosen option of an exclusive
 * group is passed to the chosen one, and the event stops there.
 */
#include "common/ventanas/FocoAlEntrar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QListView>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

namespace {

// The chosen option of the group that opcion belongs to, when opcion is not it.
QAbstractButton* opcionElegida(const QAbstractButton* opcion)
{
    if (!opcion->isCheckable() || opcion->isChecked())
        return nullptr;
    // An explicit group decides alone: if it is not exclusive, or nothing in it is checked, the
    // focus stays where it landed.
    if (const QButtonGroup* grupo = opcion->group())
        return grupo->exclusive() ? grupo->checkedButton() : nullptr;
    if (!opcion->autoExclusive() || !opcion->parentWidget())
        return nullptr;
    const auto hermanas = opcion->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    // Without a group, Qt makes auto-exclusive buttons of the same parent exclude one another;
    // those in a group follow that group and are skipped.
    for (QAbstractButton* otra : hermanas)
        if (otra != opcion && !otra->group() && otra->autoExclusive() && otra->isCheckable() &&
            otra->isChecked())
            return otra;
    return nullptr;
}

// Qt's own dialogs and drop-down lists, whose lists act on their choice at once.
bool listaDeQt(const QWidget* vista)
{
    const QWidget* ventana = vista->window();
    if (ventana->windowType() == Qt::Popup)
        return true;
    // Matching by class name also covers subclasses and needs none of these classes' headers.
    for (const char* clase :
         {"QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog", "QColorDialog", "QFontDialog"})
        if (ventana->inherits(clase))
            return true;
    return false;
}

// A view that shows rows to choose one of: a list, or a grid or tree that chooses whole rows.
bool listaDeFilas(const QAbstractItemView* vista)
{
    switch (vista->selectionMode()) {
    case QAbstractItemView::SingleSelection:
    case QAbstractItemView::ExtendedSelection:
    case QAbstractItemView::ContiguousSelection:
        break;
    // With no selection, or with multiple selection where rows are toggled one by one, nothing is
    // chosen on the user's behalf.
    default:
        return false;
    }
    // A QListView passes whatever its selection behaviour; a grid choosing single cells does not.
    return qobject_cast<const QListView*>(vista) ||
           vista->selectionBehavior() == QAbstractItemView::SelectRows;
}

bool filaOculta(const QAbstractItemView* vista, int fila)
{
    if (const auto* lista = qobject_cast<const QListView*>(vista))
        return lista->isRowHidden(fila);
    if (const auto* grilla = qobject_cast<const QTableView*>(vista))
        return grilla->isRowHidden(fila);
    if (const auto* arbol = qobject_cast<const QTreeView*>(vista))
        return arbol->isRowHidden(fila, vista->rootIndex());
    return false;
}

int primeraColumna(const QAbstractItemView* vista)
{
    if (const auto* lista = qobject_cast<const QListView*>(vista))
        return lista->modelColumn();
    if (const auto* grilla = qobject_cast<const QTableView*>(vista)) {
        // A hidden column cannot hold the visible current cell: with column 0 hidden and 1 shown,
        // this gives 1.
        for (int c = 0; c < vista->model()->columnCount(vista->rootIndex()); ++c)
            if (!grilla->isColumnHidden(c))
                return c;
    }
    return 0;
}

// The first row that can be chosen.
QModelIndex primeraFila(const QAbstractItemView* vista)
{
    const QAbstractItemModel* modelo = vista->model();
    const int columna = primeraColumna(vista);
    for (int fila = 0; fila < modelo->rowCount(vista->rootIndex()); ++fila) {
        const QModelIndex indice = modelo->index(fila, columna, vista->rootIndex());
        if (!filaOculta(vista, fila) &&
            modelo->flags(indice).testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable))
            return indice;
    }
    // An invalid index, for an empty model or one whose rows are all hidden or disabled, makes the
    // caller leave the view as it is.
    return {};
}

void elegirFilaActual(QAbstractItemView* vista)
{
    QItemSelectionModel* seleccion = vista->selectionModel();
    // An existing selection is kept, so coming back to a list does not move the user's choice.
    if (!vista->model() || !seleccion || seleccion->hasSelection() || !listaDeFilas(vista) ||
        listaDeQt(vista))
        return;
    // A current row that is not selected wins over the first one: with row 4 current, row 4 is
    // selected.
    const QModelIndex actual =
        seleccion->currentIndex().isValid() ? seleccion->currentIndex() : primeraFila(vista);
    if (!actual.isValid())
        return;
    QItemSelectionModel::SelectionFlags modo = QItemSelectionModel::ClearAndSelect;
    // Without Rows, just the one cell of a grid would be selected.
    if (vista->selectionBehavior() == QAbstractItemView::SelectRows)
        modo |= QItemSelectionModel::Rows;
    seleccion->setCurrentIndex(actual, modo);
}

class FocoAlEntrar : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (auto* vista = qobject_cast<QAbstractItemView*>(objeto)) {
            // Before the view's own handling, which would make the row current unchosen.
            if (razon != Qt::MouseFocusReason)
                elegirFilaActual(vista);
            return false;
        }
        if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason)
            return false;
        auto* opcion = qobject_cast<QAbstractButton*>(objeto);
        QAbstractButton* elegida = opcion ? opcionElegida(opcion) : nullptr;
        // If the chosen option cannot take the focus, the one reached keeps it, so Tab does not
        // get stuck.
        if (!elegida || !elegida->isVisible() || !elegida->isEnabled() ||
            elegida->window() != opcion->window())
            return false;
        // The chosen option takes the focus in its place, and with it the group's only Tab stop.
        elegida->setFocus(razon);
        return true;
    }
};

} // namespace

void InstalarFocoAlEntrar()
{
    // A second call does nothing. The application owns the filter, so this turns null when the
    // application is destroyed.
    static QPointer<FocoAlEntrar> filtro;
    QCoreApplication* programa = QCoreApplication::instance();
    if (filtro || !programa)
        return;
    filtro = new FocoAlEntrar(programa);
    programa->installEventFilter(filtro);
}

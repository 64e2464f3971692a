#include "common/ventanas/GrillaEditable.h"

#include "common/ventanas/Aspecto.h"
#include "common/ventanas/ComprobacionSalida.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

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

void GrillaEditable::EstablecerColumnaEditable(int columna)
{
    editables_.insert(columna);
}

void GrillaEditable::Vaciar()
{
    setRowCount(0);
}

int GrillaEditable::AgregarFila(const QStringList& textos)
{
    const int fila = rowCount();
    insertRow(fila);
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
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount())
        return;
    QTableWidgetItem* celda = item(fila, columna);
    if (!celda) {
        celda = new QTableWidgetItem;
        celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (editables_.contains(columna))
            celda->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(fila, columna, celda);
    }
    celda->setText(texto);
}

void GrillaEditable::IrACelda(int fila, int columna)
{
    setCurrentCell(fila, columna);
}

void GrillaEditable::EstablecerAlSalir(std::function<bool()> comprobacion)
{
    ComprobarAlSalir(this, std::move(comprobacion));
}

void GrillaEditable::escribir(const QString& texto)
{
    QString actual = TextoActual();
    if (actual == u"0"_s)
        actual.clear();
    for (QChar c : texto)
        actual += c == u'.' ? u',' : c;
    EstablecerTextoActual(actual);
}

void GrillaEditable::keyPressEvent(QKeyEvent* evento)
{
    if (currentRow() < 0 || !editables_.contains(currentColumn())) {
        QTableWidget::keyPressEvent(evento);
        return;
    }
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
        evento->accept();
        return;
    case Qt::Key_Backspace: {
        const QString actual = TextoActual();
        if (!actual.isEmpty())
            EstablecerTextoActual(actual.left(actual.size() - 1));
        evento->accept();
        return;
    }
    default:
        break;
    }
    const QString texto = evento->text();
    if (!texto.isEmpty() && texto.at(0).isPrint() &&
        !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        escribir(texto);
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

void GrillaEditable::keyReleaseEvent(QKeyEvent* evento)
{
    QTableWidget::keyReleaseEvent(evento);
    if (!evento->isAutoRepeat())
        emit TeclaSoltada(evento->key());
}

void GrillaEditable::focusInEvent(QFocusEvent* evento)
{
    QTableWidget::focusInEvent(evento);
    emit FocoGanado();
}

void GrillaEditable::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableWidget::currentChanged(actual, anterior);
    if (anterior.isValid())
        emit CeldaDejada(anterior.row(), anterior.column());
    if (actual.isValid() && currentIndex() == actual)
        emit CeldaEntrada(actual.row(), actual.column());
}

/*
 * Shows the rows of a query in a read-only table with one whole row current at a time. The query
 * is kept with its connection and values, and first runs and reloads all pass through cargar,
 * which loads the model, sorts if asked, sets the widths and then chooses the row, in that order.
 * The connection is held by address, so it must outlive the reloads. Changes of row go out as
 * FilaCambiada.
 */
#include "common/ventanas/GrillaConsulta.h"

#include <QHeaderView>
#include <algorithm>

GrillaConsulta::GrillaConsulta(QWidget* padre) : QTableView(padre), modelo_(new ModeloConsulta(this))
{
    setModel(modelo_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Connected after setModel, which gives the view a new selection model: a connection to the
    // earlier one would report nothing.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) { emit FilaCambiada(actual.isValid() ? actual.row() : -1); });
}

void GrillaConsulta::EstablecerColumnas(const QList<ColumnaGrilla>& columnas)
{
    columnas_ = columnas;
    QStringList campos, titulos;
    for (const ColumnaGrilla& c : columnas) {
        campos.append(c.campo);
        titulos.append(c.titulo);
    }
    modelo_->EstablecerColumnas(campos, titulos);
    AplicarAnchos();
}

void GrillaConsulta::AplicarAnchos()
{
    // Never narrower than its caption: a width in twips was chosen for another font. An amount is never
    // cut: its column widens to the longest one it holds.
    for (int i = 0; i < columnas_.size(); ++i) {
        const int importe = modelo_->FilaRealMasLargo(i);
        if (columnas_[i].anchoTwips <= 0 && importe < 0)
            continue;
        // 885 twips give (885 + 7) / 15 = 59 pixels, or the caption's width if that is larger. A
        // column without twips starts from its present width, so an amount can widen it but not
        // narrow it.
        int ancho = columnas_[i].anchoTwips > 0 ? std::max(TwipsAPixeles(columnas_[i].anchoTwips),
                                                           horizontalHeader()->sectionSizeHint(i))
                                                : columnWidth(i);
        if (enteros_.contains(columnas_[i].campo))
            ancho = std::max(ancho, sizeHintForColumn(i));
        if (importe >= 0)
            ancho = std::max(ancho, sizeHintForIndex(modelo_->index(importe, i)).width() + showGrid());
        setColumnWidth(i, ancho);
    }
}

void GrillaConsulta::MostrarEnteros(const QStringList& campos)
{
    enteros_ = campos;
    AplicarAnchos();
}

void GrillaConsulta::Consultar(Conexion& conexion, const QString& sql, const QVariantList& valores)
{
    conexion_ = &conexion;
    sql_ = sql;
    valores_ = valores;
    Recargar();
}

void GrillaConsulta::Recargar(const QString& campo, const QVariant& clave)
{
    cargar(true, campo, clave);
}

void GrillaConsulta::RecargarEnOrdenDeConsulta(const QString& campo, const QVariant& clave)
{
    cargar(false, campo, clave);
}

void GrillaConsulta::cargar(bool ordenar, const QString& campo, const QVariant& clave)
{
    if (!conexion_)
        return;
    modelo_->Cargar(*conexion_, sql_, valores_);
    if (ordenar)
        aplicarOrden();
    AplicarAnchos();
    // The row is looked for after the sort, since its number depends on the order.
    if (!campo.isEmpty())
        EstablecerFilaActual(modelo_->BuscarFila(campo, clave));
    else
        EstablecerFilaActual(HayFilas() ? 0 : -1);
}

void GrillaConsulta::Vaciar()
{
    modelo_->Vaciar();
    EstablecerFilaActual(-1);
}

int GrillaConsulta::FilaActual() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void GrillaConsulta::EstablecerFilaActual(int fila)
{
    if (fila < 0 || fila >= modelo_->rowCount()) {
        selectionModel()->clearCurrentIndex();
        clearSelection();
        return;
    }
    // The new row keeps the column the cursor was in, held within those of the model: with 4
    // columns, a column 6 becomes 3.
    int columna = currentIndex().isValid() ? currentIndex().column() : 0;
    columna = qBound(0, columna, qMax(0, modelo_->columnCount() - 1));
    setCurrentIndex(modelo_->index(fila, columna));
    scrollTo(currentIndex());
}

QVariant GrillaConsulta::Valor(const QString& campo) const
{
    return modelo_->Valor(FilaActual(), campo);
}

bool GrillaConsulta::IrA(const QString& campo, const QVariant& clave)
{
    const int fila = modelo_->BuscarFila(campo, clave);
    EstablecerFilaActual(fila);
    return fila >= 0;
}

void GrillaConsulta::PermitirOrdenar(bool permitir)
{
    // Dropping the connection first keeps it single: with two of them, one click would sort twice
    // and turn the direction back.
    disconnect(horizontalHeader(), &QHeaderView::sectionClicked, this, nullptr);
    horizontalHeader()->setSectionsClickable(permitir);
    if (permitir)
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GrillaConsulta::OrdenarPorColumna);
}

void GrillaConsulta::OrdenarPorColumna(int columna)
{
    const QString campo = modelo_->CampoDeColumna(columna);
    if (campo.isEmpty())
        return;
    // A first click on a column gives true, a second on the same one false, a third true again; a
    // click on another column starts at true.
    ascendente_ = !(campo == campoOrden_ && ascendente_);
    campoOrden_ = campo;
    aplicarOrden();
    EstablecerFilaActual(HayFilas() ? 0 : -1);
}

void GrillaConsulta::aplicarOrden()
{
    if (!campoOrden_.isEmpty())
        modelo_->OrdenarPorCampo(campoOrden_, ascendente_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

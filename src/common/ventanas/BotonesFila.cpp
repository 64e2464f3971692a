/*
 * Ties the enabled state of the buttons to the model's row count, recalculated at the call and
 * after each change signal.
 */
#include "common/ventanas/BotonesFila.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>

void HabilitarConFilas(QAbstractItemModel* modelo, const QList<QWidget*>& botones)
{
    // Guarded pointers turn null when a button is destroyed before the model, and the update then
    // skips it.
    QList<QPointer<QWidget>> guardados;
    for (QWidget* b : botones)
        guardados.append(b);
    const auto actualizar = [modelo, guardados] {
        const bool hay = modelo->rowCount() > 0;
        for (const QPointer<QWidget>& b : guardados) {
            if (b)
                b->setEnabled(hay);
        }
    };
    QObject::connect(modelo, &QAbstractItemModel::modelReset, modelo, actualizar);
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, modelo, actualizar);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, modelo, actualizar);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, modelo, actualizar);
    actualizar();
}

#pragma once

#include <QList>

class QAbstractItemModel;
class QWidget;

// The buttons that act on a selected row ("Modificar", "Eliminar" and their like) are enabled only while
// the list has rows: this keeps them so through every load, insertion and removal.
void HabilitarConFilas(QAbstractItemModel* modelo, const QList<QWidget*>& botones);

#pragma once

#include "common/registros/CLSList.h"

#include <QVariantList>
#include <optional>

class Conexion;
class QComboBox;

// A lookup table shown in a combo box, kept beside a CLSList of the same rows. Use:
//
//     provincias_ = ListaDesdeConsulta(conexion(), CLSList::Provincias,
//                                      u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY NOMBRE"_s);
//     LlenarCombo(CBProvincia, provincias_);
//     SeleccionarPorId(CBProvincia, registro.Provincia);       // a stored code → its name
//     auto codigo = IdSeleccionado(CBProvincia);               // the picked name → its code

// A list of the query's rows: the first column is the id, the second the name; for localities (kind 1)
// a third column, when present, is the province. Kinds with an id only. May throw ErrorBaseDatos.
CLSList ListaDesdeConsulta(Conexion& conexion, qint32 tipo, const QString& sql,
                           const QVariantList& valores = {});

// Replaces the combo's items with the list's names, in order, each keeping its id as item data.
// Nothing is selected afterwards.
void LlenarCombo(QComboBox* combo, const CLSList& lista);

// Makes the item of that id current; with none, no item is (and false is returned).
bool SeleccionarPorId(QComboBox* combo, qint64 id);

// The id of the current item; nothing when none is chosen.
std::optional<qint64> IdSeleccionado(const QComboBox* combo);

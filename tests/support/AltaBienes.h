#pragma once

#include "support/Recorrido.h"

#include <QList>

// The end-to-end scenario's entry of a society's balances, equipment and real estate, as a contractor
// keeps them through two closings: the items and property with their values of the older balance, that
// balance created (its sums of goods taken), then the values of the newer closing, an item bought after
// it, the newer balance with its accounts and finally the older balance's accounts. Use:
//
//     Alta::Bienes(Fixture::kJuridica);   // the company and its closing month are already entered
//     QCOMPARE(Recorrido::Filas(conexion, 1, Alta::kTablasBienes),
//              Recorrido::FilasDeReferencia(Alta::kTablasBienes));
namespace Alta {

// Enters the balances with their accounts, the equipment and the real estate of the society `empresa`
// through the main window and its windows.
void Bienes(qint64 empresa);

// The rows those windows store, compared with the fixture's society: no generated ids, no company code.
extern const QList<Recorrido::TablaComparada> kTablasBienes;

} // namespace Alta

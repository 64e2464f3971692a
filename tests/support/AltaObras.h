#pragma once

#include "support/Recorrido.h"

// The society's works as a contractor enters them through the main window's works item: the finished
// public road built in a joint venture (its client, two extensions, its invoices and the partner's share)
// and the school in execution (its client and invoices). Use, on a database where the society exists:
//
//     Alta::Obras(Fixture::kJuridica);
//     QCOMPARE(Recorrido::Filas(conexion, Fixture::kJuridica, Alta::kTablasObras),
//              Recorrido::FilasDeReferencia(Alta::kTablasObras));
namespace Alta {

// Enters the works of the society `empresa` through the main window and its windows.
void Obras(qint64 empresa);

// The rows those windows store, compared with the fixture's society: no generated ids, no company code.
extern const QList<Recorrido::TablaComparada> kTablasObras;

} // namespace Alta

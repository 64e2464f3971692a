#pragma once

#include "support/Recorrido.h"

#include <QList>

// The society's technical side as a contractor enters it through the main window: its technical
// representatives with their titles, agreements, addresses and specialities ("Rep. Técnico"), the
// finished work chosen for the technical capacity, the production period with its work, and the total
// certification of the work in execution. The works themselves and their monthly certifications must
// be entered before, and the company enabled in the representatives' specialities. Use:
//
//     Alta::Capacidades(Fixture::kJuridica);
//     QCOMPARE(Recorrido::Filas(conexion, Fixture::kJuridica, Alta::kTablasCapacidades),
//              Recorrido::FilasDeReferencia(Alta::kTablasCapacidades));
namespace Alta {

// Enters the technical representatives, the works for the technical capacity, the production period and
// the works in execution of the society `empresa` through the main window and its windows.
void Capacidades(qint64 empresa);

// The rows those windows store, compared with the fixture's society: no generated ids, no company code.
extern const QList<Recorrido::TablaComparada> kTablasCapacidades;

} // namespace Alta

#pragma once

#include "support/Recorrido.h"

#include <QList>

// The society's people and relations entered as a contractor does, through the company window's keys:
// its members (the president represents it), its attorney, its accountant, its bank and commercial
// references, its bank account with the holders, and its group with the associated company. Use, after
// the company itself is registered:
//
//     Alta::Personas(Fixture::kJuridica);
//     QCOMPARE(Recorrido::Filas(conexion, Fixture::kJuridica, Alta::kTablasPersonas),
//              Recorrido::FilasDeReferencia(Alta::kTablasPersonas));
namespace Alta {

// Enters the members, attorney, accountant, references, bank account and group of the society `empresa`
// through the main window and its windows.
void Personas(qint64 empresa);

// The rows those windows store, compared with the fixture's society: no generated ids, no company code.
// The persons' CUIL, and the address of the attorney and the accountant, are left out: their windows
// never write them.
extern const QList<Recorrido::TablaComparada> kTablasPersonas;

} // namespace Alta

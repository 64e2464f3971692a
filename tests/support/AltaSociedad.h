#pragma once

#include "support/Recorrido.h"

#include <QList>

// The first step of a contractor's road: the society registered through the program's own windows, as
// the fixture's legal person (Fixture::CargarEmpresaJuridica) holds it. The main window's "Alta" opens
// the company window, which takes the company record, its three addresses with their phones and its
// legal representative; its keys "Inscripciones" and "Emails" take the registrations and the e-mail
// addresses; the main window's "Cargar Código QERN" takes the registry's code. Use (a fresh database):
//
//     Alta::Sociedad(Fixture::kJuridica);
//     QCOMPARE(Recorrido::Filas(conexion, 1, Alta::kTablasSociedad),
//              Recorrido::FilasDeReferencia(Alta::kTablasSociedad));
namespace Alta {

// Enters the society `empresa` (the code "Alta" must give it: the database holds no company yet) with
// its company data, addresses, representative, registrations and e-mails, through the main window and
// its windows. Every window is closed and everything saved when it returns.
void Sociedad(qint64 empresa);

// The rows those windows store, compared with the fixture's society: no generated ids, no company code.
extern const QList<Recorrido::TablaComparada> kTablasSociedad;

} // namespace Alta

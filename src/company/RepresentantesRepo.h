#pragma once

#include "common/base/Consulta.h"
#include "company/CLSRepLegal.h"

#include <QVariant>
#include <optional>

class Conexion;

// The company's legal representatives: the person (PERSONA), the representative's phone (REPLEGAL, one
// row per person, whatever the company) and the link to the company (REPLEGALEMP). A representative is
// listed only while the three rows exist. Each write is one step: a failure leaves nothing of it.
namespace RepresentantesRepo {

// The list of the company's representatives: NOMBRE, APELLIDO, TIPODOC, NUMERODOC, TELEFONO.
Consulta Lista(qint64 empresa);

// Adds the representative: a stored person takes the typed names (its other data stay), a stored
// representative the typed phone; a person who already represents the company keeps its one link.
void Agregar(Conexion& conexion, qint64 empresa, const CLSRepLegal& representante);

// The company's representative of document `anterior` takes the record's document, names and phone. A
// document no person has is the person's corrected one: every role and company naming the old one takes
// it (PersonasRepo::CorregirDocumento). A document another stored person holds replaces the representative
// in this company: that person takes the typed names, the company's link and the presentation rows where
// the former presented it as its legal representative, and a representative's row of its own (the phone)
// when it has none; every other row of either person stays theirs, the former's phone included while it
// holds one. Returns what the document was; nothing, and nothing is written, when that person already
// represents the company.
std::optional<PersonasRepo::Cambio> Modificar(Conexion& conexion, qint64 empresa,
                                              const PersonasRepo::Documento& anterior,
                                              const CLSRepLegal& representante);

// Removes the company's link; the person's representative row (its phone) goes with the last company it
// represents. The person stays.
void Eliminar(Conexion& conexion, qint64 empresa, const PersonasRepo::Documento& documento);

// The phone stored for the person as a representative of any company (a Null one as Null), or nothing
// when the person represents none.
std::optional<QVariant> Telefono(Conexion& conexion, const PersonasRepo::Documento& documento);

} // namespace RepresentantesRepo

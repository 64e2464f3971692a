#pragma once

#include "common/base/Consulta.h"
#include "common/personas/RolesRepo.h"
#include "people/CLSContador.h"

class Conexion;

// The company's accountants (CONTADORESEMP), each a person of PERSONA, with what each signs. The
// accountants never move the presenter and never mark the presentation data as changed.
namespace ContadoresRepo {

RolesRepo::Rol Rol();

// The accountants' list: the accountant's columns with the person's NOMBRE and APELLIDO.
Consulta Lista(qint64 empresa);

PersonasRepo::DatosPersona Persona(const CLSContador& contador);
RolesRepo::Campos Campos(const CLSContador& contador);

// What the person signs as an accountant of any company: nothing when the person is no accountant
// anywhere or the stored flags are Null.
struct Firmas
{
    bool balance = false;
    bool formularios = false;
};
std::optional<Firmas> FirmasGuardadas(Conexion& conexion, const PersonasRepo::Documento& documento);

} // namespace ContadoresRepo

#pragma once

#include "common/base/Consulta.h"
#include "common/personas/RolesRepo.h"
#include "people/CLSIntegranteSoc.h"

class Conexion;

// The company's members (INTEGRANTEEMP), each a person of PERSONA. A corrected document also moves the
// presenter (DATOSEMP) and the legal representatives (REPLEGAL, REPLEGALEMP), in every company.
namespace IntegrantesRepo {

RolesRepo::Rol Rol();

// The members' list: the member's columns with the person's NOMBRE, APELLIDO and DOMICILIO.
Consulta Lista(qint64 empresa);

// The member as the role's writes take it: the person (with the address) and the member's row.
PersonasRepo::DatosPersona Persona(const CLSIntegranteSoc& integrante);
RolesRepo::Campos Campos(const CLSIntegranteSoc& integrante);

// The nationality the person has as a member of any company: nothing when none is stored.
std::optional<QString> Nacionalidad(Conexion& conexion, const PersonasRepo::Documento& documento);

// A member who is also a technical representative of the company belongs to it and is one of its owners.
void MarcarDirectorTecnico(Conexion& conexion, qint64 empresa, const PersonasRepo::Documento& documento);

} // namespace IntegrantesRepo

#pragma once

#include "common/base/Consulta.h"
#include "common/personas/RolesRepo.h"
#include "people/CLSApoderado.h"

#include <QVariant>

class Conexion;

// The company's attorneys (APODERADOS), each a person of PERSONA. A corrected document also moves the
// presenter (DATOSEMP) in every company. A power without expiry date has FECHAVENC Null.
namespace ApoderadosRepo {

RolesRepo::Rol Rol();

// The attorneys' list: the attorney's columns with the person's NOMBRE, APELLIDO and DOMICILIO.
Consulta Lista(qint64 empresa);

PersonasRepo::DatosPersona Persona(const CLSApoderado& apoderado);
RolesRepo::Campos Campos(const CLSApoderado& apoderado);

// The scope of the power the person holds as an attorney of any company: nothing when the person is no
// attorney anywhere; a Null QVariant when the stored scope is Null.
std::optional<QVariant> TipoPoder(Conexion& conexion, const PersonasRepo::Documento& documento);

} // namespace ApoderadosRepo

#pragma once

#include "common/base/Consulta.h"
#include "people/CLSReferencia.h"

class Conexion;

// The company's bank and commercial references (REFERENCIAS, each tied to its company by one row of
// REFERENCIASEMP), inside the references window's transaction. Ids are drawn over the whole table: the
// table's highest id plus 1, and 0 for the very first reference.
//
//     Grilla()->Consultar(conexion(), ReferenciasRepo::Lista(CodigoEmpresa()));
//     const qint64 id = ReferenciasRepo::Agregar(conexion(), CodigoEmpresa(), referencia);
namespace ReferenciasRepo {

// The company's references, bank ones first, each group by name: ID, TIPO ("BANCARIA" or "COMERCIAL"),
// NOMBRE, DOMICILIO, LOCALIDAD and PROVINCIA (names, empty when the code has no row), CODIGOLOC,
// CODIGOPROV, CODPOSTAL, TELEFONO, EMAIL. Rows of another type are not listed.
Consulta Lista(qint64 empresa);

// Adds the reference (Tipo 'B' or 'C') and its link to the company; returns its id.
qint64 Agregar(Conexion& conexion, qint64 empresa, const CLSReferencia& referencia);
// Rewrites every column but the id; the link stays.
void Modificar(Conexion& conexion, qint64 id, const CLSReferencia& referencia);
// Unlinks the reference from the company; the reference goes with its last link, so that a later one
// reusing the id belongs to no one, and one linked to another company stays for it.
void Eliminar(Conexion& conexion, qint64 empresa, qint64 id);

} // namespace ReferenciasRepo

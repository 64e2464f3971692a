#pragma once

#include "common/base/Consulta.h"
#include "common/base/Decimal.h"
#include "common/registros/CLSLicitacion.h"

#include <QList>
#include <QString>

class Conexion;

// The companies that bid in a tender (EMPLICITACION): the company itself and, in a joint venture, its
// partners with their shares, on the tender window's connection and inside its transaction. Use:
//
//     grilla->Consultar(conexion, EmpresasLicRepo::Lista(licitacion));
//     EmpresasLicRepo::Agregar(conexion, licitacion, {codigo, 40, false});   // ClaveDuplicada: listed
//     const Decimal resta = 100 - EmpresasLicRepo::SumaPorcentajes(conexion, licitacion);
namespace EmpresasLicRepo {

struct Miembro
{
    qint64 empresa = 0; // EMPRESAS.CODIGO
    Decimal porcentaje;
    bool aportaCapTec = false; // APORTACAPTEC 'S'
};

// The grid of members: RAZONSOCIAL, CODIGO, PORCENTAJE, APORTACAPTEC, in the order they were added.
Consulta Lista(const CLSLicitacion& licitacion);
// The codes of the listed members (those with a company row).
QList<qint64> Codigos(Conexion& conexion, const CLSLicitacion& licitacion);
// The sum of the shares (0 without rows).
Decimal SumaPorcentajes(Conexion& conexion, const CLSLicitacion& licitacion);

// Throws ErrorBaseDatos, ClaveDuplicada when the company already bids in the tender.
void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, const Miembro& miembro);
void Modificar(Conexion& conexion, const CLSLicitacion& licitacion, const Miembro& miembro);
void Eliminar(Conexion& conexion, const CLSLicitacion& licitacion, qint64 empresa);

// Every company recorded (the own one included), by name, for the partner picker: CODIGO, RAZONSOCIAL,
// CUIT, CODIGOQERN.
Consulta EmpresasRegistradas();

} // namespace EmpresasLicRepo

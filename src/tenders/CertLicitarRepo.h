#pragma once

#include "common/base/Decimal.h"
#include "common/registros/CLSLicitacion.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The SQL of the request of a certificate to bid: the company's own presentation row of DATOSEMP for it
// (the one row whose TIPOTRAMITE is 'L'), what the tender window checks before it opens the request,
// and the works the request's file looks at. Every function works on the caller's connection and never
// commits. Use:
//
//     auto fila = CertLicitarRepo::LeerFila(conexion, empresa);
//     if (!fila)
//         fila = CertLicitarRepo::CrearFila(conexion, empresa);   // EMPRESA, "L", "O"
namespace CertLicitarRepo {

// The 'L' row, pinned by its rowid.
struct FilaCertificado
{
    qint64 fila = 0;
    QVariant tipoDoc;
    QVariant numeroDoc;
    QVariant caracter;
    QDate fechaPres; // invalid when Null
};

std::optional<FilaCertificado> LeerFila(Conexion& conexion, qint64 empresa);
// Adds the company's 'L' row with EMPRESA, TIPOTRAMITE "L" and TIPOACT "O" only.
FilaCertificado CrearFila(Conexion& conexion, qint64 empresa);
// "Guardar": the presenter, the date, and MODIFICADO 'S'.
void GuardarFila(Conexion& conexion, const FilaCertificado& fila);

// What "Presentación" of the tender window checks.
QVariant Cuit(Conexion& conexion, qint64 empresa); // CUIT of EMPRESAIND; Null when none
// 100 less the shares of the companies that bid for the tender.
Decimal PorcentajeRestante(Conexion& conexion, const CLSLicitacion& licitacion);
int CantidadEspecialidades(Conexion& conexion, const CLSLicitacion& licitacion);
int CantidadRepresentantes(Conexion& conexion, const CLSLicitacion& licitacion);
// TIPOPRESEMP of the tender as stored: "I", "U", "N", or empty.
QString FormaDePresentarse(Conexion& conexion, const CLSLicitacion& licitacion);
// The first of the tender's own columns that the request carries that is Null, named for the user ("la
// unidad del plazo"); nothing when none is.
std::optional<QString> DatoFaltanteObra(Conexion& conexion, const CLSLicitacion& licitacion);

// Reads every stored figure of the tender that its file and Form 10 carry (the budget, the term, each
// speciality's share and capacities, each bidding company's share), each within its column's range: one
// refused throws ErrorBaseDatos (CifraInvalida) naming it and its record, before anything is written.
void ComprobarCifras(Conexion& conexion, const CLSLicitacion& licitacion);

// A work of the company begun, not finished and with a designation.
bool HayObrasEnCurso(Conexion& conexion, qint64 empresa);

} // namespace CertLicitarRepo

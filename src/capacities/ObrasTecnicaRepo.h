#pragma once

#include "common/base/Consulta.h"

#include <QDate>
#include <QList>
#include <QString>

class Conexion;

// The finished works a company chooses for its technical capacity (OBRATECNICA, calculation 'T'), per
// speciality in which it is enabled, inside the window's transaction.
//
//     for (const auto& e : ObrasTecnicaRepo::Especialidades(conexion, empresa)) ...
//     grilla->Consultar(conexion, ObrasTecnicaRepo::Candidatas(empresa, e.id, desde, hoy));
//     ObrasTecnicaRepo::Agregar(conexion, idObra);   // throws ErrorBaseDatos (duplicate key) when chosen
namespace ObrasTecnicaRepo {

struct Especialidad
{
    qint64 id = 0;
    QString nombre;
};

// The specialities in which the company is enabled, in the order the database gives them.
QList<Especialidad> Especialidades(Conexion& conexion, qint64 empresa);

// The company's works of the speciality that ended between desde and hasta (both included), largest
// contract amount first: IDOBRA, MONTO, FECHALICITACION, FECHA, FECHAFIN, DESIGNACION, FECHACONTRATO.
Consulta Candidatas(qint64 empresa, qint64 especialidad, const QDate& desde, const QDate& hasta);

// The chosen works of the company that the speciality covers, whatever their end date:
// DESIGNACION, ID, FECHAFINALIZACION.
Consulta Elegidas(qint64 empresa, qint64 especialidad);

void Agregar(Conexion& conexion, const QString& obra);
void Quitar(Conexion& conexion, const QString& obra);

} // namespace ObrasTecnicaRepo

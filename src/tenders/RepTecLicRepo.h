#pragma once

#include "common/base/Consulta.h"
#include "common/registros/CLSLicitacion.h"

#include <QList>
#include <QString>

class Conexion;

// The technical representatives named for a tender (REPTECOBRALIC), and the candidates: the representatives
// of every company that bids in it. On the tender window's connection, inside its transaction. Use:
//
//     grilla->Consultar(conexion, RepTecLicRepo::Lista(licitacion));
//     RepTecLicRepo::Reemplazar(conexion, licitacion, empresa, elegidos);
namespace RepTecLicRepo {

struct Representante
{
    QString tipoDoc;
    QString numeroDoc;
};

// The tender's representatives: TIPODOC, NUMERODOC, NOMBRE, APELLIDO (a row whose person is not
// recorded is not shown).
Consulta Lista(const CLSLicitacion& licitacion);
// TIPODOC, NUMERODOC and NOMBRE ("surname name") of the representatives of the bidding companies, by
// surname and name; a person who represents two of them is listed twice.
Consulta Candidatos(const CLSLicitacion& licitacion);

// Puts the chosen representatives, in order, in place of the tender's rows, as one step: a failure
// throws and leaves the rows as they were. The rows carry the window's company whichever company the
// representative belongs to.
void Reemplazar(Conexion& conexion, const CLSLicitacion& licitacion, qint64 empresa,
                const QList<Representante>& elegidos);

} // namespace RepTecLicRepo

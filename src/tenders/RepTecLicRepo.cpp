/*
 * Builds the two queries about a tender's technical representatives and replaces the stored set.
 * Lista and Candidatos run nothing themselves: they return the SQL with its values bound, for the
 * caller to execute. All the statements that look a tender up share the four-part key made by
 * clave.
 */
#include "tenders/RepTecLicRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace RepTecLicRepo {

namespace {

QVariantList clave(const CLSLicitacion& l)
{
    // The values are bound by position, so a WHERE that uses them must ask for number, year,
    // client and type in this order. A client that does not convert to a number is bound as 0.
    return {l.NroLic, l.AnioLic, l.Comitente.toInt(), l.TipoLic};
}

} // namespace

Consulta Lista(const CLSLicitacion& licitacion)
{
    // ROWID stands in for an order column: Reemplazar inserts the chosen representatives in
    // sequence, and this gives them back in that sequence.
    return {u"SELECT RO.TIPODOC, RO.NUMERODOC, D.NOMBRE, D.APELLIDO FROM REPTECOBRALIC RO INNER JOIN "
            "DIRTECNICO D ON RO.TIPODOC = D.TIPODOC AND RO.NUMERODOC = D.NUMERODOC WHERE RO.NROOBRA = ? "
            "AND RO.\"AÑOOBRA\" = ? AND RO.COMITENTE = ? AND RO.TIPOOBRA = ? ORDER BY RO.ROWID"_s,
            clave(licitacion)};
}

Consulta Candidatos(const CLSLicitacion& licitacion)
{
    return {u"SELECT D.TIPODOC, D.NUMERODOC, D.APELLIDO || ' ' || D.NOMBRE AS NOMBRE FROM (EMPLICITACION EL "
            "INNER JOIN DIRTECNICOEMP DE ON EL.EMPRESA = DE.EMPRESA) INNER JOIN DIRTECNICO D ON "
            "DE.TIPODOC = D.TIPODOC AND DE.NUMERODOC = D.NUMERODOC WHERE EL.NUMERO = ? AND EL.\"AÑO\" = ? "
            "AND EL.COMITENTE = ? AND EL.TIPOLIC = ? "
            "ORDER BY ESPANOL(D.APELLIDO), ESPANOL(D.NOMBRE)"_s,
            clave(licitacion)};
}

void Reemplazar(Conexion& conexion, const CLSLicitacion& licitacion, qint64 empresa,
                const QList<Representante>& elegidos)
{
    // Opened before the DELETE so that an INSERT that throws, before Confirmar is reached, also
    // undoes the deletion.
    Paso paso(conexion);
    conexion.Ejecutar(u"DELETE FROM REPTECOBRALIC WHERE NROOBRA = ? AND \"AÑOOBRA\" = ? AND COMITENTE = ? "
                      "AND TIPOOBRA = ?"_s,
                      clave(licitacion));
    // With an empty list nothing is inserted, and the tender is left without representatives.
    for (const Representante& r : elegidos)
        conexion.Ejecutar(u"INSERT INTO REPTECOBRALIC(TIPODOC, NUMERODOC, TIPOOBRA, NROOBRA, \"AÑOOBRA\", "
                          "COMITENTE, EMPRESA) VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
                          {r.tipoDoc, r.numeroDoc, licitacion.TipoLic, licitacion.NroLic, licitacion.AnioLic,
                           licitacion.Comitente.toInt(), empresa});
    paso.Confirmar();
}

} // namespace RepTecLicRepo

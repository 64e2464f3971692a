/*
 * Reads, replaces and deletes the PRESENTACIONHECHA row of a company, found by its company code
 * through the caller's connection. The control code is encoded by Guardar and decoded by Leer, so
 * callers handle it only as plain text.
 */
#include "printing/PresentacionHechaRepo.h"

#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace PresentacionHechaRepo {

std::optional<Fila> Leer(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT TIPOTRAMITE, TIPOACT, FECHAPRES, CODIGOB FROM PRESENTACIONHECHA WHERE EMPRESA = ?"_s,
        {empresa});
    // next() is false both for an empty result and for a failed fetch, so the query is checked
    // before the absence is reported.
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    // Only the first ten characters count: "2006-03-14T00:00:00" reads as 2006-03-14, and a NULL
    // as an invalid date.
    const QVariant fecha = q.value(u"FECHAPRES"_s);
    return Fila{{q.value(u"TIPOTRAMITE"_s).toString(), q.value(u"TIPOACT"_s).toString(),
                 QDate::fromString(fecha.toString().left(10), Qt::ISODate)},
                MDLTipos::DecodificarTexto(q.value(u"CODIGOB"_s).toString())};
}

void Guardar(Conexion& conexion, qint64 empresa, const Fila& fila)
{
    const PresentacionHecha& p = fila.presentacion;
    // An invalid date is stored as NULL, which Leer gives back as an invalid date.
    conexion.Ejecutar(u"INSERT OR REPLACE INTO PRESENTACIONHECHA (EMPRESA, TIPOTRAMITE, TIPOACT, FECHAPRES, "
                      "CODIGOB) VALUES (?, ?, ?, ?, ?)"_s,
                      {empresa, p.tipoTramite, p.tipoAct, p.fecha.isValid() ? QVariant(p.fecha) : QVariant(),
                       MDLTipos::CodificarTexto(fila.codigo)});
}

void Borrar(Conexion& conexion, qint64 empresa)
{
    conexion.Ejecutar(u"DELETE FROM PRESENTACIONHECHA WHERE EMPRESA = ?"_s, {empresa});
}

} // namespace PresentacionHechaRepo

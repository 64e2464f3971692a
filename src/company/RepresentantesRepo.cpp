#include "company/RepresentantesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace RepresentantesRepo {

Consulta Lista(qint64 empresa)
{
    return {u"SELECT P.NOMBRE, P.APELLIDO, P.TIPODOC, P.NUMERODOC, RL.TELEFONO "
            u"FROM (PERSONA AS P INNER JOIN REPLEGAL AS RL ON "
            u"(P.NUMERODOC = RL.NUMERODOC) AND (P.TIPODOC = RL.TIPODOC)) INNER JOIN "
            u"REPLEGALEMP AS RLE ON (RL.NUMERODOC = RLE.NUMERODOC) AND (RL.TIPODOC = RLE.TIPODOC) "
            u"WHERE RLE.EMPRESA = ?"_s,
            {empresa}};
}

void Agregar(Conexion& conexion, qint64 empresa, const CLSRepLegal& r)
{
    const PersonasRepo::Documento documento = r.Documento();
    Paso paso(conexion);
    PersonasRepo::Agregar(conexion, {documento, r.Nombre, r.Apellido}, PersonasRepo::Existente::Renombrar);
    if (conexion
            .Valor(u"SELECT 1 FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                   {documento.tipo, documento.numero})
            .isValid())
        conexion.Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {r.Telefono, documento.tipo, documento.numero});
    else
        conexion.Ejecutar(u"INSERT INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, ?)"_s,
                          {documento.tipo, documento.numero, r.Telefono});
    conexion.Ejecutar(u"INSERT OR IGNORE INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, ?)"_s,
                      {documento.tipo, documento.numero, empresa});
    paso.Confirmar();
}

bool Modificar(Conexion& conexion, const PersonasRepo::Documento& anterior, const CLSRepLegal& r)
{
    const PersonasRepo::Documento nuevo = r.Documento();
    Paso paso(conexion);
    // A corrected document moves the person's rows of every role and company, REPLEGAL's among them.
    if (PersonasRepo::CambiarDocumento(conexion, anterior, {nuevo, r.Nombre, r.Apellido},
                                       PersonasRepo::Existente::Conservar) ==
        PersonasRepo::Cambio::OtraPersona)
        return false;
    conexion.Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      {r.Telefono, nuevo.tipo, nuevo.numero});
    paso.Confirmar();
    return true;
}

void Eliminar(Conexion& conexion, qint64 empresa, const PersonasRepo::Documento& d)
{
    Paso paso(conexion);
    conexion.Ejecutar(u"DELETE FROM REPLEGALEMP WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                      {d.tipo, d.numero, empresa});
    // The phone is the person's, shared by every company it represents: it goes with the last link.
    conexion.Ejecutar(u"DELETE FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ? AND NOT EXISTS "
                      u"(SELECT 1 FROM REPLEGALEMP WHERE TIPODOC = ? AND NUMERODOC = ?)"_s,
                      {d.tipo, d.numero, d.tipo, d.numero});
    paso.Confirmar();
}

std::optional<QVariant> Telefono(Conexion& conexion, const PersonasRepo::Documento& d)
{
    QSqlQuery q = conexion.Consulta(u"SELECT TELEFONO FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                                    {d.tipo, d.numero});
    if (!q.next()) {
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    return q.value(u"TELEFONO"_s);
}

} // namespace RepresentantesRepo

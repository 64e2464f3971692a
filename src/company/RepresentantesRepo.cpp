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

namespace {

// The capacity in which a legal representative presents the company (DATOSEMP.CARACTER).
const QString kCaracter = u"REPRESENTANTE LEGAL"_s;

bool hay(Conexion& conexion, const QString& sql, const QVariantList& valores)
{
    return conexion.Valor(sql, valores).isValid();
}

// The person's representative row takes the phone; a person without one takes it.
void escribirTelefono(Conexion& conexion, const PersonasRepo::Documento& d, const QString& telefono)
{
    if (hay(conexion, u"SELECT 1 FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ?"_s, {d.tipo, d.numero}))
        conexion.Ejecutar(u"UPDATE REPLEGAL SET TELEFONO = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {telefono, d.tipo, d.numero});
    else
        conexion.Ejecutar(u"INSERT INTO REPLEGAL(TIPODOC, NUMERODOC, TELEFONO) VALUES(?, ?, ?)"_s,
                          {d.tipo, d.numero, telefono});
}

} // namespace

void Agregar(Conexion& conexion, qint64 empresa, const CLSRepLegal& r)
{
    const PersonasRepo::Documento documento = r.Documento();
    Paso paso(conexion);
    PersonasRepo::Agregar(conexion, {documento, r.Nombre, r.Apellido}, PersonasRepo::Existente::Renombrar);
    escribirTelefono(conexion, documento, r.Telefono);
    conexion.Ejecutar(u"INSERT OR IGNORE INTO REPLEGALEMP(TIPODOC, NUMERODOC, EMPRESA) VALUES(?, ?, ?)"_s,
                      {documento.tipo, documento.numero, empresa});
    paso.Confirmar();
}

std::optional<PersonasRepo::Cambio> Modificar(Conexion& conexion, qint64 empresa,
                                              const PersonasRepo::Documento& anterior, const CLSRepLegal& r)
{
    const PersonasRepo::Documento nuevo = r.Documento();
    if (anterior != nuevo && PersonasRepo::DeOtraPersona(conexion, anterior, nuevo) &&
        hay(conexion, u"SELECT 1 FROM REPLEGALEMP WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
            {nuevo.tipo, nuevo.numero, empresa}))
        return std::nullopt;
    Paso paso(conexion);
    // A corrected document moves the person's rows of every role and company, REPLEGAL's among them.
    const PersonasRepo::Cambio cambio = PersonasRepo::CambiarDocumento(
        conexion, anterior, {nuevo, r.Nombre, r.Apellido}, PersonasRepo::Existente::Renombrar);
    escribirTelefono(conexion, nuevo, r.Telefono);
    if (cambio == PersonasRepo::Cambio::OtraPersona) {
        conexion.Ejecutar(u"UPDATE REPLEGALEMP SET TIPODOC = ?, NUMERODOC = ? "
                          u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                          {nuevo.tipo, nuevo.numero, anterior.tipo, anterior.numero, empresa});
        PersonasRepo::ReemplazarPresentador(conexion, empresa, kCaracter, anterior, nuevo);
        // The former keeps a phone it holds, so that typed back it comes back with it; a row that
        // holds none, once it represents no company, is nothing to keep.
        conexion.Ejecutar(u"DELETE FROM REPLEGAL WHERE TIPODOC = ? AND NUMERODOC = ? "
                          u"AND coalesce(TELEFONO, '') = '' AND NOT EXISTS "
                          u"(SELECT 1 FROM REPLEGALEMP WHERE TIPODOC = ? AND NUMERODOC = ?)"_s,
                          {anterior.tipo, anterior.numero, anterior.tipo, anterior.numero});
    }
    paso.Confirmar();
    return cambio;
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

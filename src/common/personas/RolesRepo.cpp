/*
 * Writes a role row and its person together: PersonasRepo handles the person, and the SQL built
 * here handles the table named by the Rol. Table and column names go into the statement text, so
 * they must be the program's own, while the values are bound. Agregar and Modificar each keep one
 * Paso open across their statements and confirm it last, so a return or exception before that
 * leaves it unconfirmed.
 */
#include "common/personas/RolesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace RolesRepo {

Alta Agregar(Conexion& conexion, const Rol& rol, qint64 empresa, const PersonasRepo::DatosPersona& persona,
             const Campos& campos)
{
    Paso paso(conexion);
    PersonasRepo::Agregar(conexion, persona, PersonasRepo::Existente::Conservar);
    QString columnas = u"TIPODOC, NUMERODOC, EMPRESA"_s;
    QString marcas = u"?, ?, ?"_s;
    QVariantList valores{persona.documento.tipo, persona.documento.numero, empresa};
    // Columns, marks and values grow together, so their order stays matched: a single TIPOPODER
    // field gives four of each, with its own last.
    for (const auto& [columna, valor] : campos) {
        columnas += u", "_s + columna;
        marcas += u", ?"_s;
        valores.append(valor);
    }
    // Only a key clash on the role row counts as Duplicada; one raised by PersonasRepo::Agregar
    // above leaves as an exception.
    try {
        conexion.Ejecutar(u"INSERT INTO %1(%2) VALUES(%3)"_s.arg(rol.tabla, columnas, marcas), valores);
    } catch (const ErrorBaseDatos& e) {
        if (e.ClaveDuplicada())
            return Alta::Duplicada; // the step undoes a person it may have added
        throw;
    }
    paso.Confirmar();
    return Alta::Agregada;
}

PersonasRepo::Cambio Modificar(Conexion& conexion, const Rol& rol, qint64 empresa,
                               const PersonasRepo::Documento& anterior,
                               const PersonasRepo::DatosPersona& persona, const Campos& campos)
{
    Paso paso(conexion);
    // The capacity in which the former presents the company as this role, read before the row changes.
    QString caracter = rol.caracter;
    // A column named by the role wins over the fixed text; campos may overwrite that same column
    // in the UPDATE below.
    if (!rol.columnaCaracter.isEmpty())
        caracter = conexion
                       .Valor(u"SELECT %1 FROM %2 WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s.arg(
                                  rol.columnaCaracter, rol.tabla),
                              {anterior.tipo, anterior.numero, empresa})
                       .toString();
    const PersonasRepo::Cambio cambio =
        PersonasRepo::CambiarDocumento(conexion, anterior, persona, PersonasRepo::Existente::Renombrar);
    QString asignaciones = u"TIPODOC = ?, NUMERODOC = ?"_s;
    QVariantList valores{persona.documento.tipo, persona.documento.numero};
    for (const auto& [columna, valor] : campos) {
        asignaciones += u", %1 = ?"_s.arg(columna);
        valores.append(valor);
    }
    // A correction has moved the person's rows of every role and company already, this one's included.
    const PersonasRepo::Documento& fila =
        cambio == PersonasRepo::Cambio::DocumentoNuevo ? persona.documento : anterior;
    // Bound in the order of the marks: new document, fields, then the row's key. With one field
    // that makes six values, the last three finding the row.
    valores << fila.tipo << fila.numero << empresa;
    conexion.Ejecutar(u"UPDATE %1 SET %2 WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s.arg(
                          rol.tabla, asignaciones),
                      valores);
    if (cambio == PersonasRepo::Cambio::OtraPersona)
        PersonasRepo::ReemplazarPresentador(conexion, empresa, caracter, anterior, persona.documento);
    paso.Confirmar();
    return cambio;
}

void Eliminar(Conexion& conexion, const Rol& rol, qint64 empresa, const PersonasRepo::Documento& documento)
{
    conexion.Ejecutar(u"DELETE FROM %1 WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s.arg(rol.tabla),
                      {documento.tipo, documento.numero, empresa});
}

std::optional<QVariantList> DatosEnOtraEmpresa(Conexion& conexion, const Rol& rol,
                                               const PersonasRepo::Documento& documento,
                                               const QStringList& columnas)
{
    // columnas must name at least one column, or the SELECT is not valid SQL. Only the first row
    // is read, the one with the lowest EMPRESA.
    QSqlQuery q =
        conexion.Consulta(u"SELECT %1 FROM %2 WHERE TIPODOC = ? AND NUMERODOC = ? ORDER BY EMPRESA"_s.arg(
                              columnas.join(u", "_s), rol.tabla),
                          {documento.tipo, documento.numero});
    if (!q.next()) {
        // next() is false both when there are no rows and when the read fails, so the error is
        // checked before answering that the role is held nowhere.
        Conexion::ComprobarLectura(q);
        return std::nullopt;
    }
    QVariantList valores;
    for (const QString& columna : columnas)
        valores.append(q.value(columna));
    return valores;
}

} // namespace RolesRepo

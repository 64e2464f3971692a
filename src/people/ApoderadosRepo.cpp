/*
 * Splits an attorney between the person's data (Persona) and the columns of the role's own row
 * (Campos), with Rol naming the table for RolesRepo. Lista joins both halves again into the row
 * that CLSApoderado::CargarDatos copies.
 */
#include "people/ApoderadosRepo.h"

#include "common/base/Conexion.h"
#include "common/base/Formato.h"

using namespace Qt::StringLiterals;

namespace ApoderadosRepo {

RolesRepo::Rol Rol()
{
    return {u"APODERADOS"_s, u"APODERADO"_s, {}};
}

Consulta Lista(qint64 empresa)
{
    return {u"SELECT A.TIPODOC, A.NUMERODOC, A.EMPRESA, A.TIPOPODER, A.REPRESENTA, A.FECHAVENC, "
            u"P.NOMBRE, P.APELLIDO, P.DOMICILIO "
            u"FROM PERSONA P INNER JOIN APODERADOS A ON P.NUMERODOC = A.NUMERODOC AND P.TIPODOC = A.TIPODOC "
            u"WHERE A.EMPRESA = ?"_s,
            {empresa}};
}

PersonasRepo::DatosPersona Persona(const CLSApoderado& a)
{
    return {a.Documento(), a.Nombre, a.Apellido, std::nullopt, true};
}

RolesRepo::Campos Campos(const CLSApoderado& a)
{
    const QDate vencimiento = Formato::LeerFecha(a.FechaVenc);
    // The stored value wins over the text, so an edit of FechaVenc is written only if
    // FechaGuardada was made Null. Text that reads as no valid date is then written as Null.
    return {{u"TIPOPODER"_s, a.TipoPoder},
            {u"REPRESENTA"_s, a.Representa},
            {u"FECHAVENC"_s, !a.FechaGuardada.isNull() ? a.FechaGuardada
                             : vencimiento.isValid()   ? QVariant(vencimiento)
                                                       : QVariant()}};
}

std::optional<QVariant> TipoPoder(Conexion& conexion, const PersonasRepo::Documento& documento)
{
    const auto fila = RolesRepo::DatosEnOtraEmpresa(conexion, Rol(), documento, {u"TIPOPODER"_s});
    if (!fila)
        return std::nullopt;
    // TIPOPODER was the one column asked for, so it is the first value; a Null passes through.
    return fila->constFirst();
}

} // namespace ApoderadosRepo

/*
 * Describes the accountants' role to RolesRepo: its table, the person's data and the two signing
 * flags. FirmasGuardadas reads those flags back from another company's row.
 */
#include "people/ContadoresRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace ContadoresRepo {

RolesRepo::Rol Rol()
{
    return {u"CONTADORESEMP"_s, {}, {}};
}

Consulta Lista(qint64 empresa)
{
    return {
        u"SELECT C.TIPODOC, C.NUMERODOC, C.EMPRESA, C.FIRMABALANCE, C.FIRMAFORMULARIOS, P.NOMBRE, P.APELLIDO "
        u"FROM PERSONA P INNER JOIN CONTADORESEMP C ON P.NUMERODOC = C.NUMERODOC AND P.TIPODOC = C.TIPODOC "
        u"WHERE C.EMPRESA = ?"_s,
        {empresa}};
}

PersonasRepo::DatosPersona Persona(const CLSContador& c)
{
    // The accountants leave INSCRIBESOC to the table's default.
    return {c.Documento(), c.Nombre, c.Apellido, std::nullopt, false};
}

RolesRepo::Campos Campos(const CLSContador& c)
{
    return {{u"FIRMABALANCE"_s, c.FirmaBalance}, {u"FIRMAFORMULARIOS"_s, c.FirmaFormularios}};
}

std::optional<Firmas> FirmasGuardadas(Conexion& conexion, const PersonasRepo::Documento& documento)
{
    // The columns are asked for in the opposite order to the members of Firmas, hence index 1
    // before 0 below: a row of 'N', 'S' gives balance true and formularios false. Any text other
    // than "S" counts as false.
    const auto fila =
        RolesRepo::DatosEnOtraEmpresa(conexion, Rol(), documento, {u"FIRMAFORMULARIOS"_s, u"FIRMABALANCE"_s});
    if (!fila || fila->at(0).isNull())
        return std::nullopt;
    return Firmas{fila->at(1).toString() == u"S"_s, fila->at(0).toString() == u"S"_s};
}

} // namespace ContadoresRepo

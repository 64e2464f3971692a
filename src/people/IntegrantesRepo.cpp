/*
 * Translates a company member into the shared person-and-role form and runs the queries that
 * belong to members alone. Rol names the table, while Persona and Campos split one
 * CLSIntegranteSoc into the person's data and the member's row.
 */
#include "people/IntegrantesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace IntegrantesRepo {

RolesRepo::Rol Rol()
{
    return {u"INTEGRANTEEMP"_s, {}, u"CARACTER"_s};
}

Consulta Lista(qint64 empresa)
{
    // The join needs both document type and number, as the same number under another type is
    // another person. Being an inner join, it leaves out a member without a PERSONA row.
    return {
        u"SELECT I.TIPODOC, I.NUMERODOC, I.EMPRESA, I.CARACTER, I.NACIONALIDAD, I.FECHAINICIO, "
        u"I.REPRESENTA, I.PLAZO, P.NOMBRE, P.APELLIDO, P.DOMICILIO "
        u"FROM PERSONA P INNER JOIN INTEGRANTEEMP I ON P.NUMERODOC = I.NUMERODOC AND P.TIPODOC = I.TIPODOC "
        u"WHERE I.EMPRESA = ?"_s,
        {empresa}};
}

PersonasRepo::DatosPersona Persona(const CLSIntegranteSoc& i)
{
    return {i.Documento(), i.Nombre, i.Apellido, i.Domicilio, true};
}

RolesRepo::Campos Campos(const CLSIntegranteSoc& i)
{
    // A null string becomes an empty QVariant, while an empty but non-null string is passed on as
    // text.
    const auto texto = [](const QString& t) { return t.isNull() ? QVariant() : QVariant(t); };
    return {{u"CARACTER"_s, texto(i.Caracter)},
            {u"NACIONALIDAD"_s, texto(i.Nacionalidad)},
            {u"FECHAINICIO"_s, i.fechaGuardada},
            {u"REPRESENTA"_s, texto(i.Representa)},
            {u"PLAZO"_s, i.plazo ? QVariant(i.plazo->ADouble()) : QVariant()}};
}

std::optional<QString> Nacionalidad(Conexion& conexion, const PersonasRepo::Documento& documento)
{
    const auto fila = RolesRepo::DatosEnOtraEmpresa(conexion, Rol(), documento, {u"NACIONALIDAD"_s});
    // No row and a row with Null both give nothing; constFirst is NACIONALIDAD, the one column
    // requested.
    if (!fila || fila->constFirst().isNull())
        return std::nullopt;
    return fila->constFirst().toString();
}

void MarcarDirectorTecnico(Conexion& conexion, qint64 empresa, const PersonasRepo::Documento& documento)
{
    // A member without a DIRTECNICOEMP row in this company matches nothing, so no row is changed.
    conexion.Ejecutar(u"UPDATE DIRTECNICOEMP SET PERTENECEEMP = 'S', \"DUEÑO\" = 'S' "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                      {documento.tipo, documento.numero, empresa});
}

} // namespace IntegrantesRepo

/*
 * Supplies the place lists for the combos, looks up single names and adds localities. Because the
 * same locality code can occur in several provinces, whatever reads or writes a locality here also
 * takes its province.
 */
#include "company/LugaresRepo.h"

#include "common/base/Conexion.h"
#include "common/ventanas/ListaCombo.h"

using namespace Qt::StringLiterals;

namespace LugaresRepo {
CLSList Provincias(Conexion& conexion)
{
    return ListaDesdeConsulta(conexion, CLSList::Provincias,
                              u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE)"_s);
}

CLSList Localidades(Conexion& conexion, int provincia, Orden orden)
{
    // Both variants select the same columns and differ only in the ordering, so the list is built
    // alike for either.
    const QString sql =
        orden == Orden::PorNombre
            ? u"SELECT CODIGOLOC, NOMBRE, PROVINCIA FROM LOCALIDAD WHERE PROVINCIA = ? ORDER BY ESPANOL(NOMBRE)"_s
            : u"SELECT CODIGOLOC, NOMBRE, PROVINCIA FROM LOCALIDAD WHERE PROVINCIA = ? ORDER BY CODIGOLOC"_s;
    return ListaDesdeConsulta(conexion, CLSList::Localidades, sql, {provincia});
}

std::optional<QString> NombreProvincia(Conexion& conexion, int provincia)
{
    const QVariant nombre =
        conexion.Valor(u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = ?"_s, {provincia});
    // Only an invalid value counts as a missing row; a stored empty name is still returned as a
    // name.
    if (!nombre.isValid())
        return std::nullopt;
    return nombre.toString();
}

std::optional<QString> NombreLocalidad(Conexion& conexion, int provincia, int localidad)
{
    const QVariant nombre = conexion.Valor(
        u"SELECT NOMBRE FROM LOCALIDAD WHERE CODIGOLOC = ? AND PROVINCIA = ?"_s, {localidad, provincia});
    if (!nombre.isValid())
        return std::nullopt;
    return nombre.toString();
}

int AgregarLocalidad(Conexion& conexion, int provincia, const QString& nombre)
{
    // The next code is read and used within one step. An exception from either statement leaves
    // before Confirmar, so the step is not confirmed. With codes 1, 2 and 7 in the province, the
    // new locality gets 8.
    Paso paso(conexion);
    const int codigo = static_cast<int>(
        conexion.SiguienteClave(u"LOCALIDAD"_s, u"CODIGOLOC"_s, u"PROVINCIA = ?"_s, {provincia}));
    conexion.Ejecutar(u"INSERT INTO LOCALIDAD(CODIGOLOC, NOMBRE, PROVINCIA) VALUES(?, ?, ?)"_s,
                      {codigo, nombre, provincia});
    paso.Confirmar();
    return codigo;
}

} // namespace LugaresRepo

/*
 * Reads countries, provinces and localities as lists in name order, and adds countries and
 * localities under a new code. The codes returned by the two insertions let the caller find the
 * new entry in a freshly read list.
 */
#include "works/SelectorLugarRepo.h"

#include "common/base/Conexion.h"
#include "common/ventanas/ListaCombo.h"

using namespace Qt::StringLiterals;

namespace SelectorLugarRepo {

CLSList Paises(Conexion& conexion)
{
    // The key after the name settles the order of entries that share a name, which the name alone
    // would leave open.
    return ListaDesdeConsulta(conexion, CLSList::Paises,
                              u"SELECT IDPAIS, NOMBRE FROM PAIS ORDER BY ESPANOL(NOMBRE), IDPAIS"_s);
}

CLSList Provincias(Conexion& conexion)
{
    return ListaDesdeConsulta(
        conexion, CLSList::Provincias,
        u"SELECT CODIGOPROV, NOMBRE FROM PROVINCIA ORDER BY ESPANOL(NOMBRE), CODIGOPROV"_s);
}

CLSList Localidades(Conexion& conexion, qint64 provincia)
{
    return ListaDesdeConsulta(conexion, CLSList::Localidades,
                              u"SELECT CODIGOLOC, NOMBRE, PROVINCIA FROM LOCALIDAD WHERE PROVINCIA = ? "
                              "ORDER BY ESPANOL(NOMBRE), CODIGOLOC"_s,
                              {provincia});
}

qint64 AgregarPais(Conexion& conexion, const QString& nombre)
{
    const qint64 codigo = conexion.SiguienteClave(u"PAIS"_s, u"IDPAIS"_s);
    conexion.Ejecutar(u"INSERT INTO PAIS(IDPAIS, NOMBRE) VALUES(?, ?)"_s, {codigo, nombre});
    return codigo;
}

qint64 AgregarLocalidad(Conexion& conexion, qint64 provincia, const QString& nombre)
{
    // The filter numbers each province separately: where its highest code is 4 the new one is 5,
    // even if another province already has a 5.
    const qint64 codigo =
        conexion.SiguienteClave(u"LOCALIDAD"_s, u"CODIGOLOC"_s, u"PROVINCIA = ?"_s, {provincia});
    conexion.Ejecutar(u"INSERT INTO LOCALIDAD(CODIGOLOC, NOMBRE, PROVINCIA) VALUES(?, ?, ?)"_s,
                      {codigo, nombre, provincia});
    return codigo;
}

} // namespace SelectorLugarRepo

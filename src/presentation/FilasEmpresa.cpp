// The blocks of a presentation file about the company's contacts and assets: references, the
// companies of its groups, real estate and equipment.

#include "common/base/Conexion.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/GrabarFilas.h"
#include "presentation/MDLGenArchivoPres.h"

using namespace Qt::StringLiterals;

namespace MDLGenArchivoPres {

// Type, name and address come first, then the locality's name, then the remaining contact columns.
// The locality is the only value that needs a lookup.
quint32 GrabarReferencias(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                          quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        f.Campos({u"TIPO"_s, u"NOMBRE"_s, u"DOMICILIO"_s});
        // A reference's locality is not required: one not found is written empty.
        const QVariant localidad = f.Valor(u"LOCALIDAD"_s);
        // A null code skips the search. A null code and a failed search both end as no name, so
        // neither stops the file, unlike the Agregar helpers that are given a text for their
        // message.
        const std::optional<QVariant> nombre =
            localidad.isNull() ? std::nullopt : buscar.Localidad(localidad, f.Valor(u"PROVINCIA"_s));
        // The field is added even without a name. Leaving it out would move the province and the
        // fields after it one place to the left.
        f.Agregar(nombre.value_or(QVariant()), u"LOCALIDAD.NOMBRE"_s);
        f.Campos({u"PROVINCIA"_s, u"CODPOSTAL"_s, u"EMAIL"_s, u"TELEFONO"_s});
        return true;
    });
}

// Country, province and locality are resolved in that order, the reverse of the locality and
// province order in GrabarDomicilios. Only the country is looked up with Busqueda::Siempre; the
// other two use SiHayCodigo.
quint32 GrabarEmpresasGrupo(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                            quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        // Built once per row and shared by the three lookups below, so their messages name the
        // same group company.
        const QString empresa =
            u"la empresa del grupo \"%1\""_s.arg(Contenedor::Abreviado(f.Texto(u"RAZONSOCIAL"_s)));
        f.Campos({u"CODIGOQERN"_s, u"RAZONSOCIAL"_s, u"CUIT"_s, u"ACTPCPAL"_s});
        AgregarPais(f, buscar, f.Valor(u"PAIS"_s), Busqueda::Siempre, empresa);
        AgregarProvincia(f, buscar, f.Valor(u"PROVINCIA"_s), Busqueda::SiHayCodigo, empresa);
        AgregarLocalidad(f, buscar, f.Valor(u"LOCALIDAD"_s), f.Valor(u"PROVINCIA"_s), Busqueda::SiHayCodigo,
                         empresa);
        f.Campos({u"DIRECCION"_s, u"TELEFONO"_s});
        return true;
    });
}

// There is nothing to look up, so no connection is taken and the lambda captures nothing;
// EscribirBienesRaices adapts the signature for the generator.
quint32 GrabarBienesRaices(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro)
{
    return GrabarFilas(consulta, archivo, registro, [](ArmadoFila& f) {
        // The order of this list is the order of the fields in the file, so a new column cannot be
        // put in the middle without moving those after it. The query must supply each of these
        // names.
        f.Campos({u"ID"_s, u"NOMENCLATURA"_s, u"PROVINCIA"_s, u"VALORCOSTO"_s, u"DESTINO"_s, u"AFECTADOACT"_s,
                  u"NUMEROINSCREGPROP"_s, u"ANIOADQ"_s, u"ANIOCONST"_s, u"SUPERFICIE"_s, u"SUPCUBIERTA"_s,
                  u"COSTOADQ"_s, u"FECHACIERREBAL"_s, u"VALORNETOAMORT"_s, u"PRENDADO"_s});
        return true;
    });
}

// Works like GrabarBienesRaices: a plain copy of columns, adapted for the generator by
// EscribirEquipos.
quint32 GrabarEquipos(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro)
{
    return GrabarFilas(consulta, archivo, registro, [](ArmadoFila& f) {
        // The list fixes the field order, whatever order the query selects its columns in.
        f.Campos({u"EQUIPO"_s, u"DESIGNACION"_s, u"POTENCIA"_s, u"CAPACIDAD"_s, u"MARCA"_s, u"MODELO"_s,
                  u"ANIOADQUISICION"_s, u"AFECTADOACT"_s, u"COSTOADQUISICION"_s, u"UBICACION"_s, u"TIPO"_s,
                  u"CLASEEQUIPO"_s, u"ESTADOUSO"_s, u"CANTIDAD"_s, u"VALORNETOAMORT"_s, u"FECHACIERREBAL"_s,
                  u"PRENDADO"_s, u"ENBALANCE"_s});
        return true;
    });
}

} // namespace MDLGenArchivoPres

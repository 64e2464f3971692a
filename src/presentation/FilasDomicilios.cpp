// The address blocks of a presentation file: the company's addresses and their phones, and the
// addresses of its technical representatives.

#include "common/base/Conexion.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/GrabarFilas.h"
#include "presentation/MDLGenArchivoPres.h"

using namespace Qt::StringLiterals;

namespace MDLGenArchivoPres {

// A row is address, type, locality, province and postal code, in that order; the container stores
// no field names, so position is all that tells them apart.
quint32 GrabarDomicilios(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                         quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        // This text only tells the user which address a failed lookup belongs to; it is not part
        // of the row.
        const QString domicilio =
            u"el domicilio \"%1\""_s.arg(Contenedor::Abreviado(f.Texto(u"DIRECCION"_s)));
        f.Campos({u"DIRECCION"_s, u"TIPO"_s});
        AgregarLocalidad(f, buscar, f.Valor(u"LOCALIDAD"_s), f.Valor(u"PROVINCIA"_s), Busqueda::Siempre,
                         domicilio);
        // The locality search above also needs the province code, so both lookups read it from the
        // same column.
        AgregarProvincia(f, buscar, f.Valor(u"PROVINCIA"_s), Busqueda::Siempre, domicilio);
        f.Campo(u"CP"_s);
        return true;
    });
}

quint32 GrabarTelefonosDomicilio(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                                 quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        const QVariant id = f.Valor(u"DOMICILIO"_s);
        // A phone with no address key and a phone whose address no longer exists are different
        // cases: the first is reported through FaltaClave, the second is passed over below.
        if (id.isNull())
            FaltaClave(u"el domicilio"_s, u"el teléfono \"%1\""_s.arg(f.Texto(u"TELEFONO"_s)));
        const std::optional<QSqlRecord> domicilio = buscar.Domicilio(id);
        if (!domicilio) // a phone left behind by a deleted address
            return false;
        f.Campo(u"TELEFONO"_s);
        // These two values come from the record that was looked up, not from the phone's own
        // query.
        f.Agregar(domicilio->value(u"DIRECCION"_s), u"DOMICILIO.DIRECCION"_s);
        f.Agregar(domicilio->value(u"TIPO"_s), u"DOMICILIO.TIPO"_s);
        return true;
    });
}

quint32 GrabarDomiciliosRepTec(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                               quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        f.Campos({u"TIPODOC"_s, u"NUMERODOC"_s, u"DIRECCION"_s});
        // Named as the representatives' window names them; by document when no name is stored.
        const QString documento = u"%1 %2"_s.arg(f.Texto(u"TIPODOC"_s), f.Texto(u"NUMERODOC"_s));
        // The name serves only the message below, so an empty one does no harm: the document type
        // and number take its place.
        const QString nombre = NombresRepo::NombreDe(consulta, NombresCifrasArchivo::Nombrado::RepTecnico,
                                                     {f.Texto(u"TIPODOC"_s), f.Texto(u"NUMERODOC"_s)});
        AgregarLocalidad(
            f, buscar, f.Valor(u"LOCALIDAD"_s), f.Valor(u"PROVINCIA"_s), Busqueda::SiHayCodigo,
            u"el domicilio del representante técnico %1"_s.arg(nombre.isEmpty() ? documento : nombre));
        // The province is taken straight from the row here, whereas GrabarDomicilios passes it
        // through AgregarProvincia. It must follow the locality to keep the field order.
        f.Campos({u"PROVINCIA"_s, u"CP"_s, u"TELEFONO"_s});
        return true;
    });
}

} // namespace MDLGenArchivoPres

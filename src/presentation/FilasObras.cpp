// The works blocks of a presentation file: the works with their client and places, and the
// joint-venture shares with their partners.

#include "common/base/Conexion.h"
#include "presentation/ContenedorPresentacion.h"
#include "presentation/GrabarFilas.h"
#include "presentation/MDLGenArchivoPres.h"

using namespace Qt::StringLiterals;

namespace MDLGenArchivoPres {
namespace {

// Own-account works have no client.
bool tieneComitente(const QVariant& tipoObra)
{
    // A null type counts as having no client, like "C". Any other text, even an empty one, counts
    // as having one.
    return !tipoObra.isNull() && tipoObra.toString() != u"C";
}

// The client's name, address, e-mail, locality name, province code and phone.
void agregarComitente(ArmadoFila& f, NombresRepo::Busquedas& buscar, const QString& obra)
{
    // Three things are required before a field is added: a client key, a record for it and a name
    // in that record. Each has its own message, and each names the work.
    const QVariant id = f.Valor(u"CONTRATANTE"_s);
    if (id.isNull())
        FaltaClave(u"el comitente"_s, obra);
    const std::optional<QSqlRecord> comitente = buscar.Comitente(id);
    const QString clave = TextoCodigo(id);
    // The lines below read the record directly, so they depend on NoEncontrado not returning.
    if (!comitente)
        NoEncontrado(u"el comitente"_s, clave, obra);
    const QVariant nombre = comitente->value(u"NOMBRE"_s);
    if (nombre.isNull())
        SinNombre(u"el comitente"_s, clave, obra);

    f.Agregar(nombre, u"COMITENTE.NOMBRE"_s);
    f.Agregar(comitente->value(u"DOMICILIO"_s), u"COMITENTE.DOMICILIO"_s);
    f.Agregar(comitente->value(u"EMAIL"_s), u"COMITENTE.EMAIL"_s);
    const QVariant localidad = comitente->value(u"LOCALIDAD"_s);
    const QVariant provincia = comitente->value(u"PROVINCIA"_s);
    // A client without a locality is accepted, and f.Vacio() takes the place of the name so that
    // the province and phone stay in position. Once a locality is given it is looked up with
    // Busqueda::Siempre.
    if (localidad.isNull() || localidad.toString().isEmpty()) {
        f.Vacio();
    } else {
        AgregarLocalidad(f, buscar, localidad, provincia, Busqueda::Siempre,
                         u"el comitente \"%1\" de %2"_s.arg(Contenedor::Abreviado(nombre.toString()), obra));
    }
    // Written as the stored code, not as a name; the same value served above to find the locality.
    f.Agregar(provincia, u"COMITENTE.PROVINCIA"_s);
    f.Agregar(comitente->value(u"TELEFONO"_s), u"COMITENTE.TELEFONO"_s);
}

} // namespace

quint32 GrabarObras(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo, quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        // A work without a designation is turned away before any field is added or any lookup
        // made.
        if (f.Nulo(u"DESIGNACION"_s))
            return false;
        const QString obra = u"la obra \"%1\""_s.arg(Contenedor::Abreviado(f.Texto(u"DESIGNACION"_s)));
        f.Campos({u"ID"_s, u"DESIGNACION"_s, u"MONTOCONTRACTUALORIGN"_s, u"PLAZOSCONTRATO"_s,
                  u"FECHACONTRATO"_s, u"FECHAMONTOCONT"_s, u"FECHAINICIO"_s, u"FECHAFINALIZACION"_s,
                  u"UBICACION"_s, u"TIPOOBRA"_s, u"FECHALICITACION"_s, u"PROVINCIA"_s});
        // An own-account work gets no client fields at all, not even empty ones, so its row is six
        // fields shorter and CALIFICACION comes right after PROVINCIA. TIPOOBRA is written before
        // this point, so a reader of the row can tell which form follows.
        if (tieneComitente(f.Valor(u"TIPOOBRA"_s)))
            agregarComitente(f, buscar, obra);
        f.Campo(u"CALIFICACION"_s);
        // The work's own locality and country are looked up with SiHayCodigo, unlike the client's
        // locality.
        AgregarLocalidad(f, buscar, f.Valor(u"LOCALIDAD"_s), f.Valor(u"PROVINCIA"_s), Busqueda::SiHayCodigo,
                         obra);
        AgregarPais(f, buscar, f.Valor(u"PAIS"_s), Busqueda::SiHayCodigo, obra);
        f.Campo(u"CODIGOQERN"_s);
        return true;
    });
}

quint32 GrabarObrasUte(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                       quint32& registro)
{
    NombresRepo::Busquedas buscar(conexion);
    return GrabarFilas(consulta, archivo, registro, [&](ArmadoFila& f) {
        // This query is asked only for the work's id, so messages name the joint venture by that
        // number, not by its designation.
        const QString ute = u"la UTE de la obra %1"_s.arg(f.Texto(u"IDOBRA"_s));
        const QVariant empresa = f.Valor(u"EMPRESA"_s);
        if (empresa.isNull())
            FaltaClave(u"la empresa integrante"_s, ute);
        // The partner's name is settled before the first field is added. The row is then the
        // work's id, the name and the percentage.
        const QVariant razonSocial = NombreRequerido(buscar.EmpresaUte(empresa), u"la empresa integrante"_s,
                                                     TextoCodigo(empresa), ute);
        f.Campo(u"IDOBRA"_s);
        f.Agregar(razonSocial, u"EMPRESAUTE.RAZONSOCIAL"_s);
        f.Campo(u"PORCENTAJE"_s);
        return true;
    });
}

} // namespace MDLGenArchivoPres

/*
 * Reads and writes one address of a company together with its link and its phones. Cargar fills a
 * Domicilio with the keys of its rows, and Guardar uses those keys to choose between updating and
 * inserting. Guardar does not put new keys back into its argument, which is why a reload must
 * follow it.
 */
#include "company/DomiciliosRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace DomiciliosRepo {
namespace {

// Texts are stored as typed; an empty box stores an empty text, never NULL.
QString texto(const QString& s)
{
    return s.isNull() ? u""_s : s;
}

// A text stored and left as it was goes back as stored, NULL included.
QVariant comoGuardado(const QString& s)
{
    return s.isNull() ? QVariant() : QVariant(s);
}

void insertarTelefono(Conexion& conexion, qint64 domicilio, const QString& telefono)
{
    // Phone keys count within one address: if its largest IDTEL is 3 the new phone gets 4,
    // whatever other addresses hold.
    const qint64 idtel =
        conexion.SiguienteClave(u"TELEFONODOMICILIO"_s, u"IDTEL"_s, u"DOMICILIO = ?"_s, {domicilio});
    conexion.Ejecutar(u"INSERT INTO TELEFONODOMICILIO(TELEFONO, DOMICILIO, IDTEL) VALUES(?, ?, ?)"_s,
                      {texto(telefono), domicilio, idtel});
}

int codigoProvincia(const Domicilio& d)
{
    // An 'N' address has no place choice and may still carry the default 0, so the fixed code is
    // written whatever the field holds.
    return d.tipo == u'N' ? 1 : d.provincia;
}

int codigoLocalidad(const Domicilio& d)
{
    return d.tipo == u'N' ? 1 : d.localidad;
}

} // namespace

std::optional<Domicilio> Cargar(Conexion& conexion, qint64 empresa, QChar tipo)
{
    QSqlQuery q = conexion.Consulta(u"SELECT D.ID, D.DIRECCION, D.LOCALIDAD, D.PROVINCIA, D.CP "
                                    u"FROM DOMICILIOSEMP DE INNER JOIN DOMICILIO D ON DE.IDDOMICILIO = D.ID "
                                    u"WHERE DE.EMPRESA = ? AND D.TIPO = ? ORDER BY D.ID"_s,
                                    {empresa, QString(tipo)});
    if (!q.next())
        return std::nullopt;
    Domicilio d;
    d.tipo = tipo;
    d.guardado = true;
    d.id = q.value(0).toLongLong();
    d.direccion = q.value(1).toString();
    d.localidad = q.value(2).toInt();
    d.provincia = q.value(3).toInt();
    // A NULL column becomes a null QString here, which is how comoGuardado can later tell it from
    // an empty text.
    d.cp = q.value(4).toString();
    d.lugarElegido = true;
    q.finish();

    QSqlQuery t = conexion.Consulta(
        u"SELECT TELEFONO, IDTEL FROM TELEFONODOMICILIO WHERE DOMICILIO = ? ORDER BY IDTEL"_s, {d.id});
    while (t.next())
        d.telefonos.append({t.value(0).toString(), t.value(1).toLongLong()});
    // next() returns false both at the end and on an error, so without this check a list cut short
    // would pass for a complete one.
    Conexion::ComprobarLectura(t);
    return d;
}

bool Guardar(Conexion& conexion, qint64 empresa, const Domicilio& d)
{
    // A stored address whose street was emptied also stops here: its row and phones stay as they
    // were, and nothing is deleted.
    if (!d.completo())
        return false;
    Paso paso(conexion);
    if (d.guardado) {
        conexion.Ejecutar(
            u"UPDATE DOMICILIO SET DIRECCION = ?, LOCALIDAD = ?, PROVINCIA = ?, TIPO = ?, CP = ? "
            u"WHERE ID = ?"_s,
            {texto(d.direccion), codigoLocalidad(d), codigoProvincia(d), QString(d.tipo),
             d.cpComoGuardado ? comoGuardado(d.cp) : QVariant(texto(d.cp)), d.id});
        // A negative idtel marks a phone not stored yet. Phones missing from the list are not
        // deleted here; EliminarTelefono does that.
        for (const TelefonoDomicilio& t : d.telefonos) {
            if (t.idtel < 0)
                insertarTelefono(conexion, d.id, t.telefono);
            else
                conexion.Ejecutar(
                    u"UPDATE TELEFONODOMICILIO SET TELEFONO = ? WHERE DOMICILIO = ? AND IDTEL = ?"_s,
                    {comoGuardado(t.telefono), d.id, t.idtel});
        }
    } else {
        // The ID is taken first because the address, its phones and the company link all carry it.
        const qint64 id = conexion.SiguienteClave(u"DOMICILIO"_s, u"ID"_s);
        conexion.Ejecutar(
            u"INSERT INTO DOMICILIO(ID, DIRECCION, TIPO, LOCALIDAD, PROVINCIA, CP) "
            u"VALUES(?, ?, ?, ?, ?, ?)"_s,
            {id, texto(d.direccion), QString(d.tipo), codigoLocalidad(d), codigoProvincia(d), texto(d.cp)});
        for (const TelefonoDomicilio& t : d.telefonos)
            insertarTelefono(conexion, id, t.telefono);
        conexion.Ejecutar(u"INSERT INTO DOMICILIOSEMP(EMPRESA, IDDOMICILIO) VALUES(?, ?)"_s, {empresa, id});
    }
    paso.Confirmar();
    return true;
}

void EliminarTelefono(Conexion& conexion, qint64 domicilio, qint64 idtel)
{
    conexion.Ejecutar(u"DELETE FROM TELEFONODOMICILIO WHERE DOMICILIO = ? AND IDTEL = ?"_s,
                      {domicilio, idtel});
}

void EliminarDomicilio(Conexion& conexion, qint64 domicilio)
{
    // The phones and links refer to the address by ID, so they go before it, and the three deletes
    // count as one step.
    Paso paso(conexion);
    conexion.Ejecutar(u"DELETE FROM TELEFONODOMICILIO WHERE DOMICILIO = ?"_s, {domicilio});
    conexion.Ejecutar(u"DELETE FROM DOMICILIOSEMP WHERE IDDOMICILIO = ?"_s, {domicilio});
    conexion.Ejecutar(u"DELETE FROM DOMICILIO WHERE ID = ?"_s, {domicilio});
    paso.Confirmar();
}

} // namespace DomiciliosRepo

/*
 * Reads and writes the works of a company through the connection it is handed, with every outside
 * value bound. A work starts in CrearObra as a bare row plus its company link, under an id that
 * ReglasObra composes from the next sequence. ActualizarObra then fills the remaining columns by
 * UPDATE, so the row must already exist. The speciality lives apart in ESPECOBRA, where reading
 * and saving both settle on the row of lowest ROWID.
 */
#include "works/ObrasRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/ventanas/ListaCombo.h"
#include "works/CLSObra.h"
#include "works/ReglasObra.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace ObrasRepo {

namespace {

// An invalid date goes out as a Null that still carries the date type, so the column is cleared
// instead of receiving a made-up date.
QVariant fechaONulo(const QDate& fecha)
{
    return fecha.isValid() ? QVariant(fecha) : QVariant(QMetaType::fromType<QDate>());
}

// An absent figure is written as Null and not as 0, which would be a real amount. One that is
// present leaves its exact Decimal form here and is bound as a double.
QVariant cifraONulo(const std::optional<Decimal>& cifra)
{
    return cifra ? QVariant(cifra->ADouble()) : QVariant(QMetaType::fromType<double>());
}

} // namespace

// The province's name is reached through the locality, so a work whose locality matches no row has
// a Null NOMBREPROV here, while LeerObra takes the name straight from the work's own province
// code. The LEFT JOINs keep such works in the list.
Consulta Lista(qint64 empresa)
{
    // The fields the list shows and the window reads; each work once, however often OBRAEMP names it
    // (every other table is joined by its key).
    return {u"SELECT O.ID, O.DESIGNACION, O.FECHAINICIO, O.FECHAFINALIZACION, O.MONTOCONTRACTUALORIGN, "
            "O.TIPOOBRA, P.NOMBRE AS NOMBREPROV, O.PLAZOSCONTRATO, O.FECHALICITACION, O.FECHACONTRATO, "
            "C.NOMBRE AS COMITENTE, C.DOMICILIO "
            "FROM OBRA AS O LEFT JOIN COMITENTE AS C ON O.CONTRATANTE = C.ID "
            "LEFT JOIN LOCALIDAD AS L ON O.PROVINCIA = L.PROVINCIA AND O.LOCALIDAD = L.CODIGOLOC "
            "LEFT JOIN PROVINCIA AS P ON L.PROVINCIA = P.CODIGOPROV "
            "WHERE O.ID IN (SELECT IDOBRA FROM OBRAEMP WHERE EMPRESA = ?) ORDER BY ESPANOL(O.DESIGNACION)"_s,
            {empresa}};
}

// LEFT JOINs throughout: a work whose country, province or locality code matches nothing is still
// returned, with that name Null. An inner join would make an existing work look missing.
QSqlRecord LeerObra(Conexion& conexion, const QString& id)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT O.*, P.NOMBRE AS NOMBREPROV, L.NOMBRE AS NOMBRELOC, PS.NOMBRE AS NOMBREPAIS "
        "FROM OBRA AS O LEFT JOIN PAIS AS PS ON O.PAIS = PS.IDPAIS "
        "LEFT JOIN PROVINCIA AS P ON O.PROVINCIA = P.CODIGOPROV "
        "LEFT JOIN LOCALIDAD AS L ON O.PROVINCIA = L.PROVINCIA AND O.LOCALIDAD = L.CODIGOLOC "
        "WHERE O.ID = ?"_s,
        {id});
    return q.next() ? q.record() : QSqlRecord();
}

bool EnUte(Conexion& conexion, const QString& id)
{
    // Only existence matters. The constant 1 cannot be Null, so a valid value means that a row was
    // found.
    return conexion.Valor(u"SELECT 1 FROM OBRAUTE WHERE IDOBRA = ? LIMIT 1"_s, {id}).isValid();
}

// Takes the largest sequence in use and adds one, so gaps below it are not filled: works 3 and 5
// give 6, and no works give 1. Ids that SecuenciaDeId cannot read are passed over.
int SiguienteSecuencia(Conexion& conexion, qint64 empresa)
{
    // The prefix is matched literally ("_" is a wildcard of LIKE: company 7 must not see company 70's
    // works), and the sequence compared as a number, not in text order.
    const QString prefijo = QString::number(empresa) + u'_';
    QSqlQuery q = conexion.Consulta(u"SELECT ID FROM OBRA WHERE SUBSTR(ID, 1, ?) = ?"_s,
                                    {int(prefijo.size()), prefijo});
    int maximo = 0;
    while (q.next()) {
        if (const auto s = ReglasObra::SecuenciaDeId(q.value(u"ID"_s).toString(), empresa))
            maximo = std::max(maximo, *s);
    }
    // Checked before adding one, so that no sequence above the limit reaches ComponerId.
    if (maximo >= ReglasObra::kSecuenciaMaxima)
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La empresa ya tiene el máximo de obras que el sistema puede numerar."_s);
    return maximo + 1;
}

// The sequence is read and both rows are inserted within one Paso, confirmed only once both are
// in. A work without its OBRAEMP row would belong to no company, and Lista would not show it.
QString CrearObra(Conexion& conexion, qint64 empresa, const QDate& contrato)
{
    Paso paso(conexion);
    const QString id = ReglasObra::ComponerId(empresa, SiguienteSecuencia(conexion, empresa), contrato);
    conexion.Ejecutar(u"INSERT INTO OBRA(ID, FECHACONTRATO) VALUES(?, ?)"_s, {id, contrato});
    conexion.Ejecutar(u"INSERT INTO OBRAEMP(IDOBRA, EMPRESA) VALUES(?, ?)"_s, {id, empresa});
    paso.Confirmar();
    return id;
}

// Works in two passes: SQL narrows the works to a small window around the amount, then each
// candidate is rounded to cents and compared as a Decimal. The double bounds alone could not
// decide equality. An amount that is not valid once rounded matches nothing.
std::optional<QString> ObraConMonto(Conexion& conexion, const Decimal& monto, const QString& excepto)
{
    const Decimal centavos = monto.Redondeado(RangosColumnas::kCentavos);
    if (!centavos.Valido())
        return std::nullopt;
    // Only the works whose stored number lies within half a cent of the amount are read: a text or a
    // figure out of range in some other work is not this check's concern. Each one read is then compared
    // exactly, as its list shows it.
    const Decimal medio = Decimal::DeCentavos(1).Dividido(2, 3);
    // For 1000,00 the bounds are 999,995 and 1000,005, both included. The typeof test keeps stored
    // texts out of the comparison, and the ordering by ID makes the name returned the same each
    // time when several works share the amount.
    QSqlQuery q = conexion.Consulta(u"SELECT DESIGNACION, MONTOCONTRACTUALORIGN FROM OBRA "
                                    "WHERE typeof(MONTOCONTRACTUALORIGN) IN ('integer', 'real') "
                                    "AND MONTOCONTRACTUALORIGN BETWEEN ? AND ? AND ID <> ? ORDER BY ID"_s,
                                    {(centavos - medio).ADouble(), (centavos + medio).ADouble(), excepto});
    while (q.next()) {
        const QString nombre = q.value(u"DESIGNACION"_s).toString();
        const Decimal guardado = CifraGuardada::LeerOCero(q.value(u"MONTOCONTRACTUALORIGN"_s),
                                                          {u"el monto contractual"_s, u"la obra "_s + nombre},
                                                          RangosColumnas::kMontoObra.rango);
        // A number at the edge of the window may round to the neighbouring cent, so being inside
        // it is not yet a match.
        if (guardado.Redondeado(RangosColumnas::kCentavos) == centavos)
            return nombre;
    }
    // next() returns false both at the end of the rows and on an error. Without this check a
    // failed read would pass for "no other work has this amount".
    Conexion::ComprobarLectura(q);
    return std::nullopt;
}

// The SQL text and the list of values grow side by side. Bindings go by position, so a column
// added to one needs its value at the same place in the other.
void ActualizarObra(Conexion& conexion, const CLSObra& o)
{
    QString sql = u"UPDATE OBRA SET DESIGNACION = ?, TIPOOBRA = ?, PAIS = ?, PLAZOSCONTRATO = ?, "
                  "MONTOCONTRACTUALORIGN = ?, FECHACONTRATO = ?, FECHAMONTOCONT = ?"_s;
    // A column present in FechasGuardadas is written back exactly as kept there, whatever the date
    // field holds. Otherwise the date is written, or Null when it is invalid.
    const auto fecha = [&o](const QString& columna, const QDate& valor) {
        return o.FechasGuardadas.contains(columna) ? o.FechasGuardadas.value(columna) : fechaONulo(valor);
    };
    QVariantList valores{o.Nombre,
                         o.TipoObras,
                         o.PaisGuardado ? *o.PaisGuardado : QVariant(o.Pais.toLongLong()),
                         cifraONulo(o.plazo),
                         cifraONulo(o.Monto),
                         fecha(u"FECHACONTRATO"_s, o.FechaCont),
                         o.FechaMonto};
    // A code of -1 leaves its column out of the UPDATE altogether, so the stored value survives;
    // binding -1 would overwrite it. The column name is joined into the SQL, so pass only
    // literals.
    const auto siNoEs = [&](const QString& columna, qint64 valor) {
        if (valor == -1)
            return;
        sql += u", "_s + columna + u" = ?"_s;
        valores.append(valor);
    };
    siNoEs(u"PROVINCIA"_s, o.Provincia.toLongLong());
    siNoEs(u"LOCALIDAD"_s, o.Localidad.toLongLong());
    siNoEs(u"CONTRATANTE"_s, o.Comitente);
    siNoEs(u"IDDIRTECNICO"_s, o.IdDirTecnico);
    // These columns and the WHERE follow the optional ones, so the id has to be the last value
    // appended.
    sql += u", CALIFICACION = ?, FECHALICITACION = ?, FECHAINICIO = ?, FECHAFINALIZACION = ? WHERE ID = ?"_s;
    valores << (o.calificacion ? QVariant(o.calificacion->ADouble())
                               : QVariant(QMetaType::fromType<double>()))
            << fecha(u"FECHALICITACION"_s, o.FechaLic) << fecha(u"FECHAINICIO"_s, o.fechainicio)
            << fecha(u"FECHAFINALIZACION"_s, o.fechafin) << o.Identificador;
    conexion.Ejecutar(sql, valores);
}

CLSList Especialidades(Conexion& conexion)
{
    return ListaDesdeConsulta(
        conexion, CLSList::Especialidades,
        u"SELECT ID, NOMBRE FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE)"_s);
}

// A missing row and a row with a Null speciality give the same answer: nothing.
std::optional<qint64> EspecialidadObra(Conexion& conexion, const QString& id)
{
    const QVariant v =
        conexion.Valor(u"SELECT ESPECIALIDAD FROM ESPECOBRA WHERE OBRA = ? ORDER BY ROWID LIMIT 1"_s, {id});
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

// Finds the row first and updates it by ROWID, because an UPDATE by OBRA would give every
// speciality row of the work the same code. The row's PORCENTAJE is left as it was.
void GuardarEspecialidadObra(Conexion& conexion, const QString& id, qint64 especialidad)
{
    const QVariant fila =
        conexion.Valor(u"SELECT ROWID FROM ESPECOBRA WHERE OBRA = ? ORDER BY ROWID LIMIT 1"_s, {id});
    if (fila.isValid())
        conexion.Ejecutar(u"UPDATE ESPECOBRA SET ESPECIALIDAD = ? WHERE ROWID = ?"_s, {especialidad, fila});
    else
        conexion.Ejecutar(u"INSERT INTO ESPECOBRA(OBRA, ESPECIALIDAD, PORCENTAJE) VALUES(?, ?, 100)"_s,
                          {id, especialidad});
}

} // namespace ObrasRepo

/*
 * Reads and writes the data of a company's presentation, turning rows into plain structs and back.
 * LeerFila or CrearFila gives the rowid that the later updates of that row need, and
 * ComunicacionCuenta gives the one for ActualizarComunicacion. Dates go through fecha and
 * leerFecha, so that an invalid QDate and a Null column stand for each other. The functions at the
 * end answer yes or no by whether a query finds a value.
 */
#include "presentation/PresentacionRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>
#include <QStringList>
#include <utility>

using namespace Qt::StringLiterals;

namespace PresentacionRepo {
namespace {

QVariant fecha(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Only the first ten characters count, so "2024-03-05 10:20:00" reads as 2024-03-05. Text that is
// no ISO date gives an invalid date, just as Null does.
QDate leerFecha(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Where a presenter's names are kept: a technical representative's (PRESENTADORES' table "T") in its own
// row, anyone else's in PERSONA.
QString tablaDeNombres(const QString& tabla)
{
    return tabla == u"T"_s ? u"DIRTECNICO"_s : u"PERSONA"_s;
}

} // namespace

std::optional<FilaPresentacion> LeerFila(Conexion& conexion, qint64 empresa)
{
    // A Null TIPOTRAMITE fails the <> test too, so such a row is passed over. The order by rowid
    // makes repeated calls settle on the same row while the data stays the same.
    QSqlQuery q =
        conexion.Consulta(u"SELECT rowid AS FILA, TIPOTRAMITE, TIPOACT, TIPODOC, NUMERODOC, CARACTER, "
                          "FECHAPRES, FECHACIERREEJER FROM DATOSEMP "
                          "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L' ORDER BY rowid LIMIT 1"_s,
                          {empresa});
    if (!q.next())
        return std::nullopt;
    FilaPresentacion f;
    f.fila = q.value(u"FILA"_s).toLongLong();
    f.tipoTramite = q.value(u"TIPOTRAMITE"_s).toString();
    f.tipoAct = q.value(u"TIPOACT"_s).toString();
    f.tipoDoc = q.value(u"TIPODOC"_s);
    f.numeroDoc = q.value(u"NUMERODOC"_s);
    f.caracter = q.value(u"CARACTER"_s);
    f.fechaPres = leerFecha(q.value(u"FECHAPRES"_s));
    f.fechaCierreEjer = leerFecha(q.value(u"FECHACIERREEJER"_s));
    return f;
}

FilaPresentacion CrearFila(Conexion& conexion, qint64 empresa, const QString& tipoTramite,
                           const QString& tipoAct)
{
    conexion.Ejecutar(u"INSERT INTO DATOSEMP (TIPOTRAMITE, TIPOACT, EMPRESA) VALUES (?, ?, ?)"_s,
                      {tipoTramite, tipoAct, empresa});
    FilaPresentacion f;
    // last_insert_rowid() belongs to the connection and changes with its next insert, so it must
    // be read right after this one.
    f.fila = conexion.Valor(u"SELECT last_insert_rowid()"_s).toLongLong();
    f.tipoTramite = tipoTramite;
    f.tipoAct = tipoAct;
    return f;
}

void GuardarCierreEjercicio(Conexion& conexion, qint64 fila, const QDate& cierre)
{
    conexion.Ejecutar(u"UPDATE DATOSEMP SET FECHACIERREEJER = ? WHERE rowid = ?"_s, {fecha(cierre), fila});
}

// FECHACIERREEJER is not among these columns: a change to f.fechaCierreEjer is stored only through
// GuardarCierreEjercicio.
void GuardarFila(Conexion& conexion, const FilaPresentacion& f)
{
    conexion.Ejecutar(
        u"UPDATE DATOSEMP SET TIPOTRAMITE = ?, TIPOACT = ?, TIPODOC = ?, NUMERODOC = ?, "
        "CARACTER = ?, FECHAPRES = ? WHERE rowid = ?"_s,
        {f.tipoTramite, f.tipoAct, f.tipoDoc, f.numeroDoc, f.caracter, fecha(f.fechaPres), f.fila});
}

std::optional<Presentador> LeerPresentador(Conexion& conexion, qint64 empresa, const QString& tipoDoc,
                                           const QString& numeroDoc, const QString& caracter)
{
    QSqlQuery q =
        conexion.Consulta(u"SELECT TIPODOC, NUMERODOC, APELLIDO, NOMBRE, CARACTER, TABLA "
                          "FROM PRESENTADORES WHERE EMPRESA = ? AND TIPODOC = ? AND NUMERODOC = ?"_s,
                          {empresa, tipoDoc, numeroDoc});
    // One document may have several rows, one for each capacity. An exact match returns at once;
    // elegido holds the first row read in case none matches.
    std::optional<Presentador> elegido;
    while (q.next()) {
        Presentador p{q.value(u"TIPODOC"_s).toString(),  q.value(u"NUMERODOC"_s).toString(),
                      q.value(u"APELLIDO"_s).toString(), q.value(u"NOMBRE"_s).toString(),
                      q.value(u"CARACTER"_s).toString(), q.value(u"TABLA"_s).toString()};
        if (p.caracter == caracter)
            return p;
        if (!elegido)
            elegido = p;
    }
    return elegido;
}

void ActualizarPresentador(Conexion& conexion, const QString& tabla, const QString& tipoDoc,
                           const QString& numeroDoc, const QString& nombre, const QString& apellido)
{
    // A box left empty (or holding only spaces) is no name: the stored one stays.
    QStringList columnas;
    QVariantList valores;
    for (const auto& [columna, valor] :
         {std::pair{u"NOMBRE"_s, nombre}, std::pair{u"APELLIDO"_s, apellido}}) {
        if (valor.trimmed().isEmpty())
            continue;
        // Both lists grow together, so the placeholders and their values keep the same order. With
        // only a surname, the statement is SET APELLIDO = ? and the values are the surname,
        // tipoDoc and numeroDoc. The trimming serves the test alone: the value is stored as typed.
        columnas.append(columna + u" = ?"_s);
        valores.append(valor);
    }
    // With no column left, the SET clause would be empty and the statement invalid.
    if (columnas.isEmpty())
        return;
    valores << tipoDoc << numeroDoc;
    // The table and column names come from fixed literals, and tabla only chooses between two of
    // them; the typed values are bound.
    conexion.Ejecutar(u"UPDATE "_s + tablaDeNombres(tabla) + u" SET "_s + columnas.join(u", "_s) +
                          u" WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      valores);
}

std::optional<qint64> ComunicacionCuenta(Conexion& conexion, qint64 empresa)
{
    // The join on IDCUENTA ties the communication to the account the company has now. After a
    // change of account the earlier rows no longer match, and neither does a Null account, so the
    // result is empty.
    const QVariant fila =
        conexion.Valor(u"SELECT P.rowid FROM EMPRESAIND AS E INNER JOIN PRESENTACUENTABANCARIA AS P "
                       "ON (E.CODIGO = P.EMPRESA) AND (E.IDCUENTA = P.IDCUENTA) "
                       "WHERE E.CODIGO = ? ORDER BY P.rowid LIMIT 1"_s,
                       {empresa});
    if (!fila.isValid())
        return std::nullopt;
    return fila.toLongLong();
}

QVariant CuentaActual(Conexion& conexion, qint64 empresa)
{
    const QVariant cuenta = conexion.Valor(u"SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa});
    return cuenta.isValid() ? cuenta : QVariant();
}

void InsertarComunicacion(Conexion& conexion, qint64 cuenta, qint64 empresa, const Comunicacion& c)
{
    conexion.Ejecutar(u"INSERT INTO PRESENTACUENTABANCARIA (IDCUENTA, EMPRESA, FECHA, TIPODOC, NUMERODOC, "
                      "CARACTER) VALUES (?, ?, ?, ?, ?, ?)"_s,
                      {cuenta, empresa, fecha(c.fecha), c.tipoDoc, c.numeroDoc, c.caracter});
}

// IDCUENTA and EMPRESA stay as they were inserted, so fila must already belong to the right
// account.
void ActualizarComunicacion(Conexion& conexion, qint64 fila, const Comunicacion& c)
{
    conexion.Ejecutar(
        u"UPDATE PRESENTACUENTABANCARIA SET TIPODOC = ?, NUMERODOC = ?, CARACTER = ?, FECHA = ? "
        "WHERE rowid = ?"_s,
        {c.tipoDoc, c.numeroDoc, c.caracter, fecha(c.fecha), fila});
}

DatosVencimiento LeerDatosVencimiento(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT SOCIEDAD, FECHAVENCSOC, PRORROGAVENCSOC, CIERREEJER, RAZONSOCIAL FROM EMPRESAIND "
        u"WHERE CODIGO = ?"_s,
        {empresa});
    DatosVencimiento d;
    // Without a company row the struct goes back with its defaults: not a partnership, and no
    // expiry date.
    if (!q.next())
        return d;
    // Only an exact "S" counts; Null or any other text reads as false.
    d.sociedad = q.value(u"SOCIEDAD"_s).toString() == u"S"_s;
    d.vencimientoSociedad = leerFecha(q.value(u"FECHAVENCSOC"_s));
    d.prorroga = CifraGuardada::LeerOCero(
        q.value(u"PRORROGAVENCSOC"_s),
        {u"la prórroga de la sociedad"_s, CifraGuardada::Empresa(q.value(u"RAZONSOCIAL"_s), empresa)},
        RangosColumnas::kProrrogaSociedad.rango);
    d.cierreEjer = q.value(u"CIERREEJER"_s);
    return d;
}

QDate UltimoBalance(Conexion& conexion, qint64 empresa)
{
    // MAX over no rows still returns one row, holding Null, which leerFecha turns into an invalid
    // date.
    return leerFecha(conexion.Valor(
        u"SELECT MAX(FECHACIERREEJER) AS FECHA FROM BALANCEEMP WHERE EMPRESA = ?"_s, {empresa}));
}

bool TieneEquipo(Conexion& conexion, qint64 empresa)
{
    // An item counts only if its EQUIPO matches a row of TIPOEQUIPOEMP.
    return conexion
        .Valor(u"SELECT DISTINCT T.CLASEEQUIPO FROM TIPOEQUIPOEMP T, EQUIPOEMP E "
               "WHERE E.EMPRESA = ? AND E.EQUIPO = T.ID"_s,
               {empresa})
        .isValid();
}

QList<Especialidad> EspecialidadesVigentes(Conexion& conexion)
{
    // ESPANOL is not a built-in SQL function: the connection must provide it or the query fails.
    QSqlQuery q = conexion.Consulta(
        u"SELECT ID, NOMBRE FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE)"_s);
    QList<Especialidad> r;
    while (q.next())
        r.append({q.value(u"ID"_s).toInt(), q.value(u"NOMBRE"_s).toString().trimmed()});
    return r;
}

ReglasPresentacion::Especialidades EspecialidadesEmpresa(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT ESPECIALIDAD, FECHAPRES FROM ESPECEMPRESA WHERE EMPRESA = ? ORDER BY ESPECIALIDAD"_s,
        {empresa});
    ReglasPresentacion::Especialidades r;
    // A Null FECHAPRES is kept as an invalid date, which AplicarCambios writes back as Null.
    while (q.next())
        r.insert(q.value(u"ESPECIALIDAD"_s).toInt(), leerFecha(q.value(u"FECHAPRES"_s)));
    return r;
}

void AplicarCambios(Conexion& conexion, qint64 empresa, const ReglasPresentacion::CambiosEspecialidades& c)
{
    // Deletions go first, so a speciality present in both sets ends with its new row and date; the
    // other way round it would be lost.
    for (int especialidad : c.borrar)
        conexion.Ejecutar(u"DELETE FROM ESPECEMPRESA WHERE EMPRESA = ? AND ESPECIALIDAD = ?"_s,
                          {empresa, especialidad});
    for (auto it = c.agregar.cbegin(); it != c.agregar.cend(); ++it)
        conexion.Ejecutar(u"INSERT INTO ESPECEMPRESA (EMPRESA, ESPECIALIDAD, FECHAPRES) VALUES (?, ?, ?)"_s,
                          {empresa, it.key(), fecha(it.value())});
}

bool HayHabilitacion(Conexion& conexion, qint64 empresa, int especialidad)
{
    // Selecting a constant makes the answer depend on the row alone, not on a column that might be
    // Null.
    return conexion
        .Valor(u"SELECT 1 FROM ESPECHABILITADASEMP WHERE EMPRESA = ? AND ESPECIALIDAD = ?"_s,
               {empresa, especialidad})
        .isValid();
}

bool HayRepTecnico(Conexion& conexion, qint64 empresa, int especialidad)
{
    // The join takes the company and both parts of the document, so a speciality recorded for
    // someone who is not among the company's representatives does not count.
    return conexion
        .Valor(u"SELECT 1 FROM DIRTECNICOEMP AS DTE INNER JOIN DIRTECNICOEMPESPEC AS DTEE "
               "ON (DTE.EMPRESA = DTEE.EMPRESA) AND (DTE.NUMERODOC = DTEE.NUMERODOC) AND "
               "(DTE.TIPODOC = DTEE.TIPODOC) WHERE DTE.EMPRESA = ? AND DTEE.ESPECIALIDAD = ?"_s,
               {empresa, especialidad})
        .isValid();
}

bool RequiereEquipo(Conexion& conexion, int especialidad)
{
    // Tells a speciality that requires no equipment from one whose equipment is complete, since
    // FaltaEquipo is false for both.
    return conexion.Valor(u"SELECT EQUIPO FROM EQUIPOESPEC WHERE ESPECIALIDAD = ?"_s, {especialidad})
        .isValid();
}

bool FaltaEquipo(Conexion& conexion, qint64 empresa, int especialidad)
{
    // Looks for one required class that the company lacks. If the speciality requires classes 3
    // and 7 and the company has only 3 assigned, the query finds 7 and the answer is true. Items
    // whose AFECTADOACT is not 'S' do not cover a class. The IS NOT NULL is essential: NOT IN is
    // never true against a list that holds a Null, so a single item without a class would hide
    // every missing one.
    return conexion
        .Valor(u"SELECT T.ID FROM TIPOEQUIPO T INNER JOIN EQUIPOESPEC E ON T.ID = E.EQUIPO "
               "WHERE E.ESPECIALIDAD = ? AND T.ID NOT IN "
               "(SELECT TE.CLASEEQUIPO FROM EQUIPOEMP EE, TIPOEQUIPOEMP TE "
               "WHERE EE.EMPRESA = ? AND EE.EQUIPO = TE.ID AND TE.AFECTADOACT = 'S' "
               "AND TE.CLASEEQUIPO IS NOT NULL)"_s,
               {especialidad, empresa})
        .isValid();
}

} // namespace PresentacionRepo

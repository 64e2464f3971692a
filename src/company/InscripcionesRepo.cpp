/*
 * Every function here works on the connection it is given and neither opens nor confirms a step of
 * its own, so grouping several writes is up to the caller. The list queries return SQLite's row id
 * as FILA, and that number is what the functions that change or delete a row expect back.
 * Modifications and enabled specialities are read here into lists, while the speciality catalogue
 * and the other registrations go out as an unexecuted Consulta for the caller to run. The
 * company's own row is loaded and written whole, through FilaInscripciones.
 */
#include "company/InscripcionesRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace InscripcionesRepo {

namespace {

// Gives the date as year-first text, so 5 March 2024 becomes "2024-03-05" and text order is also
// date order. An invalid date becomes an empty QVariant, which Qt binds as NULL.
QVariant fechaIso(const QDate& fecha)
{
    return fecha.isValid() ? QVariant(fecha.toString(Qt::ISODate)) : QVariant();
}

// Builds the six values shared by the INSERT and the UPDATE of a modification, in the order of
// their placeholders. The caller appends the seventh: the company for the INSERT, the row id for
// the UPDATE. A new column has to be placed alike here and in both statements.
QVariantList valoresModificacion(const CLSModifReg& m)
{
    // Stays false when Registro is empty or is not wholly a number, as "12A"; NULL is then written
    // instead of a misleading 0.
    bool numero = false;
    const qint64 registro = m.Registro.toLongLong(&numero);
    // A stored date that was kept goes back as it was, and FechaInsc is written only when
    // FechaGuardada is null.
    return {m.FechaGuardada.isNull() ? fechaIso(m.FechaInsc) : m.FechaGuardada,
            m.Motivo,
            m.NroInscr,
            m.Folio,
            m.Libro,
            numero ? QVariant(registro) : QVariant()};
}

} // namespace

// Reads the same thirteen columns that EscribirFila writes; the result is empty when the company
// has no row.
std::optional<FilaInscripciones> CargarFila(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT REGPUBCOMERCIO, FECHAINSRPCOM, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, AGENCIAAFIP, "
        u"CUIT, CODACTPCPALAFIP, INGBRUTOS, FECHAINSCIB, IERIC, FECHAINSCIERIC, NROINSCCONSEJO "
        u"FROM EMPRESAIND WHERE CODIGO = ?"_s,
        {empresa});
    if (!q.next())
        return std::nullopt;
    FilaInscripciones f;
    f.regPubComercio = q.value(u"REGPUBCOMERCIO"_s);
    f.fechaInsRpCom = q.value(u"FECHAINSRPCOM"_s);
    f.numInsRpCom = q.value(u"NUMINSRPCOM"_s);
    f.numFolioRpCom = q.value(u"NUMFOLIORPCOM"_s);
    f.numLibroRpCom = q.value(u"NUMLIBRORPCOM"_s);
    f.agenciaAfip = q.value(u"AGENCIAAFIP"_s);
    f.cuit = q.value(u"CUIT"_s);
    f.codActPcpal = q.value(u"CODACTPCPALAFIP"_s);
    f.ingBrutos = q.value(u"INGBRUTOS"_s);
    f.fechaInscIb = q.value(u"FECHAINSCIB"_s);
    f.ieric = q.value(u"IERIC"_s);
    f.fechaInscIeric = q.value(u"FECHAINSCIERIC"_s);
    f.nroInscConsejo = q.value(u"NROINSCCONSEJO"_s);
    return f;
}

// Overwrites all thirteen columns, so the structure should come from CargarFila with the edits
// applied: a field left unset replaces what was stored. It is only an UPDATE and creates no row
// for an unknown company.
void EscribirFila(Conexion& conexion, qint64 empresa, const FilaInscripciones& f)
{
    conexion.Ejecutar(
        u"UPDATE EMPRESAIND SET REGPUBCOMERCIO = ?, FECHAINSRPCOM = ?, NUMINSRPCOM = ?, "
        u"NUMFOLIORPCOM = ?, NUMLIBRORPCOM = ?, AGENCIAAFIP = ?, CUIT = ?, CODACTPCPALAFIP = ?, "
        u"INGBRUTOS = ?, FECHAINSCIB = ?, IERIC = ?, FECHAINSCIERIC = ?, NROINSCCONSEJO = ? "
        u"WHERE CODIGO = ?"_s,
        {f.regPubComercio, f.fechaInsRpCom, f.numInsRpCom, f.numFolioRpCom, f.numLibroRpCom, f.agenciaAfip,
         f.cuit, f.codActPcpal, f.ingBrutos, f.fechaInscIb, f.ieric, f.fechaInscIeric, f.nroInscConsejo,
         empresa});
}

QList<Modificacion> Modificaciones(Conexion& conexion, qint64 empresa)
{
    // Descending order on year-first text puts the newest first, and rows without a date come last
    // because SQLite ranks NULL below any value.
    QSqlQuery q =
        conexion.Consulta(u"SELECT rowid AS FILA, FECHAINSRPCOM, MOTIVO, NUMINSRPCOM, NUMFOLIORPCOM, "
                          u"NUMLIBRORPCOM, REGPUBCOMERCIO FROM MODIFREGPUBCOM WHERE EMPRESA = ? "
                          u"ORDER BY FECHAINSRPCOM DESC"_s,
                          {empresa});
    QList<Modificacion> lista;
    while (q.next()) {
        Modificacion m;
        m.fila = q.value(u"FILA"_s).toLongLong();
        m.datos.CargarDatos(q);
        lista.append(m);
    }
    // next() returns false both at the end of the rows and on a failed read, so the query is
    // checked before the list is taken as complete.
    Conexion::ComprobarLectura(q);
    return lista;
}

qint64 AgregarModificacion(Conexion& conexion, qint64 empresa, const CLSModifReg& datos)
{
    QVariantList valores = valoresModificacion(datos);
    valores.append(empresa);
    conexion.Ejecutar(u"INSERT INTO MODIFREGPUBCOM(FECHAINSRPCOM, MOTIVO, NUMINSRPCOM, NUMFOLIORPCOM, "
                      u"NUMLIBRORPCOM, REGPUBCOMERCIO, EMPRESA) VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
                      valores);
    // SQLite keeps this number per connection and the next INSERT replaces it, so it must be read
    // at once and on the same connection.
    return conexion.Valor(u"SELECT last_insert_rowid()"_s).toLongLong();
}

void ModificarModificacion(Conexion& conexion, qint64 fila, const CLSModifReg& datos)
{
    QVariantList valores = valoresModificacion(datos);
    valores.append(fila);
    conexion.Ejecutar(u"UPDATE MODIFREGPUBCOM SET FECHAINSRPCOM = ?, MOTIVO = ?, NUMINSRPCOM = ?, "
                      u"NUMFOLIORPCOM = ?, NUMLIBRORPCOM = ?, REGPUBCOMERCIO = ? WHERE rowid = ?"_s,
                      valores);
}

void EliminarModificacion(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM MODIFREGPUBCOM WHERE rowid = ?"_s, {fila});
}

Consulta Especialidades()
{
    // ESPANOL is not one of SQLite's built-in functions: this runs only on a connection where it
    // has been registered.
    return {u"SELECT ID, NOMBRE FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE)"_s, {}};
}

// Does not filter by VIGENTE, so codes that Especialidades leaves out can appear here.
QList<qint64> EspecialidadesHabilitadas(Conexion& conexion, qint64 empresa)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT ESPECIALIDAD FROM ESPECHABILITADASEMP WHERE EMPRESA = ? ORDER BY ESPECIALIDAD"_s, {empresa});
    QList<qint64> lista;
    while (q.next())
        lista.append(q.value(u"ESPECIALIDAD"_s).toLongLong());
    Conexion::ComprobarLectura(q);
    return lista;
}

void HabilitarEspecialidad(Conexion& conexion, qint64 empresa, qint64 especialidad)
{
    conexion.Ejecutar(u"INSERT INTO ESPECHABILITADASEMP(ESPECIALIDAD, EMPRESA) VALUES(?, ?)"_s,
                      {especialidad, empresa});
}

bool DeshabilitarEspecialidad(Conexion& conexion, qint64 empresa, qint64 especialidad)
{
    // The subquery picks the lowest row id of the pair, so with two equal rows one call leaves the
    // other in place. With no match it yields NULL, which equals no row id, and the zero rows
    // deleted become false.
    return conexion.Ejecutar(u"DELETE FROM ESPECHABILITADASEMP WHERE rowid = (SELECT rowid FROM "
                             u"ESPECHABILITADASEMP WHERE EMPRESA = ? AND ESPECIALIDAD = ? ORDER BY rowid "
                             u"LIMIT 1)"_s,
                             {empresa, especialidad}) > 0;
}

Consulta OtrasInscripciones(qint64 empresa)
{
    return {u"SELECT rowid AS FILA, ORGANISMO, FECHAINS, NOMBREIMP, NROINSC, EMPRESA FROM INSCREMP "
            u"WHERE EMPRESA = ? ORDER BY rowid"_s,
            {empresa}};
}

// The date is stored as the dialog's text, not through fechaIso. Such text does not sort by time
// ("01/02/2025" comes before "31/01/2024"); OtrasInscripciones orders by row id.
qint64 AgregarOtraInscripcion(Conexion& conexion, qint64 empresa, const OtraInscripcion& d)
{
    conexion.Ejecutar(u"INSERT INTO INSCREMP(ORGANISMO, FECHAINS, NOMBREIMP, NROINSC, EMPRESA) "
                      u"VALUES(?, ?, ?, ?, ?)"_s,
                      {d.organismo, d.fecha, d.impuesto, d.numero, empresa});
    return conexion.Valor(u"SELECT last_insert_rowid()"_s).toLongLong();
}

// EMPRESA is not among the columns set, so the row stays with its company.
void ModificarOtraInscripcion(Conexion& conexion, qint64 fila, const OtraInscripcion& d)
{
    conexion.Ejecutar(
        u"UPDATE INSCREMP SET ORGANISMO = ?, FECHAINS = ?, NOMBREIMP = ?, NROINSC = ? WHERE rowid = ?"_s,
        {d.organismo, d.fecha, d.impuesto, d.numero, fila});
}

void EliminarOtraInscripcion(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM INSCREMP WHERE rowid = ?"_s, {fila});
}

} // namespace InscripcionesRepo

/*
 * Reads and writes a company's technical representatives. A person's own data (DIRTECNICO) and
 * address are keyed by document and shared by the companies the person serves, while the
 * agreement, the specialities and the role belong to the link with one company. Insertar,
 * Modificar and Eliminar each open a Paso and confirm it after their last write, so an exception
 * on the way leaves it unconfirmed. Modificar separates a corrected document from the document of
 * another person, and the order of its steps depends on which rows carry the old document at each
 * moment.
 */
#include "capacities/RepTecnicosRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace RepTecnicosRepo {

namespace {

// The capacity in which a technical representative presents the company (DATOSEMP.CARACTER).
const QString kCaracter = u"REPRESENTANTE TÉCNICO"_s;

// An unset code becomes an invalid QVariant, which Qt SQL binds as NULL, instead of a 0 that would
// read as a real code.
QVariant nulo(const std::optional<qint64>& v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant textoONulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

bool hay(Conexion& conexion, const QString& sql, const QVariantList& valores)
{
    // Callers select the constant 1, so only the presence of a row matters and not its value.
    return conexion.Valor(sql, valores).isValid();
}

qint64 insertarDomicilio(Conexion& conexion, const Datos& d)
{
    // One new key serves both rows: DOMICILIO holds the place, and DOMICILIOREPTEC ties it to the
    // document. The telephone lives in the link, so it belongs to the person and not to the
    // address.
    const qint64 id = conexion.SiguienteClave(u"DOMICILIO"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO DOMICILIO(ID, DIRECCION, TIPO, LOCALIDAD, PROVINCIA) "
                      u"VALUES(?, ?, 'R', ?, ?)"_s,
                      {id, d.direccion, nulo(d.localidad), nulo(d.provincia)});
    conexion.Ejecutar(u"INSERT INTO DOMICILIOREPTEC(TIPODOC, NUMERODOC, IDDOMICILIO, TELEFONO) "
                      u"VALUES(?, ?, ?, ?)"_s,
                      {d.documento.tipo, d.documento.numero, id, d.telefono});
    return id;
}

// The person's address row, if it has one (the first, should it have more).
std::optional<qint64> filaDomicilio(Conexion& conexion, const Documento& doc)
{
    // DomicilioDe orders by the same ROWID, so that the address edited is the one that was shown.
    const QVariant id = conexion.Valor(u"SELECT IDDOMICILIO FROM DOMICILIOREPTEC WHERE TIPODOC = ? "
                                       u"AND NUMERODOC = ? ORDER BY ROWID LIMIT 1"_s,
                                       {doc.tipo, doc.numero});
    return id.isValid() ? std::optional(id.toLongLong()) : std::nullopt;
}

// The tab's address into the row given, the saved person's; without one, with a place chosen, into a new
// row. Returns the address id (or -1).
qint64 escribirDomicilio(Conexion& conexion, const Datos& d, std::optional<qint64> fila)
{
    // A new row needs both province and locality. When either is missing nothing is inserted, so
    // -1 also tells that the typed street and telephone were not stored. An existing row has no
    // such condition: its place can be cleared to NULL.
    if (!fila)
        return d.provincia && d.localidad ? insertarDomicilio(conexion, d) : -1;
    conexion.Ejecutar(u"UPDATE DOMICILIO SET DIRECCION = ?, LOCALIDAD = ?, PROVINCIA = ? WHERE ID = ?"_s,
                      {d.direccion, nulo(d.localidad), nulo(d.provincia), *fila});
    // The document narrows this to the person's own link; another person tied to the same address
    // keeps their own telephone.
    conexion.Ejecutar(u"UPDATE DOMICILIOREPTEC SET TELEFONO = ? WHERE IDDOMICILIO = ? "
                      u"AND TIPODOC = ? AND NUMERODOC = ?"_s,
                      {d.telefono, *fila, d.documento.tipo, d.documento.numero});
    return *fila;
}

// A person re-keyed to a document that had an address row of its own carries two: it keeps `id`, that
// document's, which the tab showed and wrote; the other goes with its DOMICILIO row, unless another person's
// link holds it.
void dejarUnDomicilio(Conexion& conexion, const Documento& doc, qint64 id)
{
    // DOMICILIO goes first because the subquery finds its ids through the links that the next
    // statement deletes. With links to 7 and 9 and id 9, row 7 goes here and its link afterwards.
    // The NOT EXISTS part skips the person's own links, which would otherwise keep row 7 alive.
    conexion.Ejecutar(u"DELETE FROM DOMICILIO WHERE ID IN (SELECT IDDOMICILIO FROM DOMICILIOREPTEC "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ? AND IDDOMICILIO <> ?) "
                      u"AND NOT EXISTS (SELECT 1 FROM DOMICILIOREPTEC R WHERE R.IDDOMICILIO = DOMICILIO.ID "
                      u"AND NOT (R.TIPODOC = ? AND R.NUMERODOC = ?))"_s,
                      {doc.tipo, doc.numero, id, doc.tipo, doc.numero});
    conexion.Ejecutar(
        u"DELETE FROM DOMICILIOREPTEC WHERE TIPODOC = ? AND NUMERODOC = ? AND IDDOMICILIO <> ?"_s,
        {doc.tipo, doc.numero, id});
}

// A representative left with no company: its address and its own row go.
void borrarSinVinculos(Conexion& conexion, const Documento& doc)
{
    // The caller must have deleted the link being removed before this runs, or that link would
    // count. A link with any other company keeps everything.
    if (hay(conexion, u"SELECT 1 FROM DIRTECNICOEMP WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
            {doc.tipo, doc.numero}))
        return;
    // The links are still needed here to find the address ids, so they are deleted after the
    // addresses.
    conexion.Ejecutar(u"DELETE FROM DOMICILIO WHERE ID IN (SELECT IDDOMICILIO FROM DOMICILIOREPTEC "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ?)"_s,
                      {doc.tipo, doc.numero});
    conexion.Ejecutar(u"DELETE FROM DOMICILIOREPTEC WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      {doc.tipo, doc.numero});
    conexion.Ejecutar(u"DELETE FROM DIRTECNICO WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                      {doc.tipo, doc.numero});
}

// The person's one DIRTECNICO row takes the tab's data; a person without one takes it.
void escribirTecnico(Conexion& conexion, const Datos& d)
{
    const Documento& doc = d.documento;
    // DIRTECNICO has no company in its key here, so overwriting the row changes the person's name,
    // title and registration for every company the person serves.
    if (hay(conexion, u"SELECT 1 FROM DIRTECNICO WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
            {doc.tipo, doc.numero}))
        conexion.Ejecutar(u"UPDATE DIRTECNICO SET NOMBRE = ?, APELLIDO = ?, TITULO = ?, NUMEROMATRICULA = ?, "
                          u"UNIVERSIDAD = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {d.nombre, d.apellido, d.titulo, d.matricula, d.universidad, doc.tipo, doc.numero});
    else
        conexion.Ejecutar(u"INSERT INTO DIRTECNICO(TIPODOC, NUMERODOC, NOMBRE, APELLIDO, TITULO, "
                          u"NUMEROMATRICULA, UNIVERSIDAD) VALUES(?, ?, ?, ?, ?, ?, ?)"_s,
                          {doc.tipo, doc.numero, d.nombre, d.apellido, d.titulo, d.matricula, d.universidad});
}

QString siNo(bool si)
{
    return si ? u"S"_s : u"N"_s;
}

QVariant plazo(const Datos& d)
{
    // No term is stored as NULL, which keeps it apart from a term of 0.
    return d.plazo ? QVariant(d.plazo->ADouble()) : QVariant();
}

} // namespace

DatosEmpresa LeerDatosEmpresa(Conexion& conexion, qint64 empresa)
{
    DatosEmpresa r;
    // This read needs a presentation whose TIPOTRAMITE is not 'L' (a NULL type fails the
    // comparison too) and takes the one with the lowest ROWID. hayFila tells the caller whether
    // there was one.
    QSqlQuery q =
        conexion.Consulta(u"SELECT D.FECHACIERREEJER, E.FECHAINSRPCOM, E.CIERREEJER "
                          u"FROM DATOSEMP D INNER JOIN EMPRESAIND E ON D.EMPRESA = E.CODIGO "
                          u"WHERE D.EMPRESA = ? AND D.TIPOTRAMITE <> 'L' ORDER BY D.ROWID LIMIT 1"_s,
                          {empresa});
    if (q.next()) {
        r.hayFila = true;
        r.cierre = q.value(u"FECHACIERREEJER"_s);
        r.inscripcion = q.value(u"FECHAINSRPCOM"_s);
        r.mesCierre = q.value(u"CIERREEJER"_s);
    }
    // QSqlQuery::next() returns false both at the end of the rows and on an error, so each read in
    // this namespace is followed by this check.
    Conexion::ComprobarLectura(q);
    // The company is read again on its own, so that its name, society type and expiry arrive even
    // when no presentation matched above.
    QSqlQuery s = conexion.Consulta(
        u"SELECT SOCIEDAD, FECHAVENCSOC, PRORROGAVENCSOC, RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s,
        {empresa});
    if (s.next()) {
        // The name is set before the prorogation is read because it is part of the label passed
        // with that figure.
        r.empresa = CifraGuardada::Empresa(s.value(u"RAZONSOCIAL"_s), empresa);
        r.sociedad = s.value(u"SOCIEDAD"_s).toString();
        r.vencimiento = s.value(u"FECHAVENCSOC"_s);
        r.prorroga =
            CifraGuardada::Leer(s.value(u"PRORROGAVENCSOC"_s), {u"la prórroga de la sociedad"_s, r.empresa},
                                RangosColumnas::kProrrogaSociedad.rango);
    }
    Conexion::ComprobarLectura(s);
    return r;
}

QList<Representante> Representantes(Conexion& conexion, qint64 empresa)
{
    // Personal data come from DIRTECNICO and the agreement, representation and owner columns from
    // the company's link. The inner join leaves out a link whose person has no DIRTECNICO row.
    QSqlQuery q = conexion.Consulta(
        u"SELECT D.NOMBRE, D.APELLIDO, D.TITULO, D.NUMEROMATRICULA, D.TIPODOC, D.NUMERODOC, D.UNIVERSIDAD, "
        u"E.FECHAINICIO, E.PLAZO, E.REPRESENTA, E.\"DUEÑO\" "
        u"FROM DIRTECNICO D INNER JOIN DIRTECNICOEMP E "
        u"ON D.TIPODOC = E.TIPODOC AND D.NUMERODOC = E.NUMERODOC "
        u"WHERE E.EMPRESA = ? ORDER BY ESPANOL(D.APELLIDO), ESPANOL(D.NOMBRE)"_s,
        {empresa});
    QList<Representante> r;
    while (q.next()) {
        const QString nombre = q.value(u"NOMBRE"_s).toString();
        const QString apellido = q.value(u"APELLIDO"_s).toString();
        // The braces fill Representante by position, so this order must follow the order of its
        // fields.
        r.append({{q.value(u"TIPODOC"_s).toString(), q.value(u"NUMERODOC"_s).toString()},
                  nombre,
                  apellido,
                  q.value(u"TITULO"_s).toString(),
                  q.value(u"NUMEROMATRICULA"_s).toString(),
                  q.value(u"UNIVERSIDAD"_s).toString(),
                  q.value(u"REPRESENTA"_s).toString(),
                  q.value(u"DUEÑO"_s),
                  q.value(u"FECHAINICIO"_s),
                  CifraGuardada::LeerParaEditar(q.value(u"PLAZO"_s),
                                                {u"el plazo del acta acuerdo"_s,
                                                 u"el representante técnico %1 %2"_s.arg(nombre, apellido)},
                                                RangosColumnas::kPlazoRepTecnico.rango)});
    }
    Conexion::ComprobarLectura(q);
    return r;
}

void CambiarDocumento(Conexion& conexion, const Documento& anterior, const Documento& nuevo)
{
    // Modificar also calls this when the document was not touched; the equal pair ends here
    // without a write.
    if (anterior == nuevo)
        return;
    // The person's rows of every role and company follow, the representative's among them.
    PersonasRepo::CorregirDocumento(conexion, anterior, nuevo);
}

QList<qint64> Especialidades(Conexion& conexion, qint64 empresa, const Documento& documento)
{
    // VIGENTE is not looked at, so a speciality that EspecialidadesVigentes no longer offers still
    // shows for a representative who has it.
    QSqlQuery q = conexion.Consulta(u"SELECT ESPECIALIDAD FROM DIRTECNICOEMPESPEC WHERE EMPRESA = ? "
                                    u"AND TIPODOC = ? AND NUMERODOC = ? ORDER BY ESPECIALIDAD"_s,
                                    {empresa, documento.tipo, documento.numero});
    QList<qint64> r;
    while (q.next())
        r.append(q.value(u"ESPECIALIDAD"_s).toLongLong());
    Conexion::ComprobarLectura(q);
    return r;
}

bool Habilitada(Conexion& conexion, qint64 empresa, qint64 especialidad)
{
    return hay(conexion, u"SELECT 1 FROM ESPECHABILITADASEMP WHERE EMPRESA = ? AND ESPECIALIDAD = ?"_s,
               {empresa, especialidad});
}

void AgregarEspecialidad(Conexion& conexion, qint64 empresa, const Documento& documento, qint64 especialidad)
{
    // OR IGNORE skips a row that would break a unique key instead of failing, so adding a
    // speciality again is harmless where the key covers it.
    conexion.Ejecutar(u"INSERT OR IGNORE INTO DIRTECNICOEMPESPEC(ESPECIALIDAD, EMPRESA, TIPODOC, NUMERODOC) "
                      u"VALUES(?, ?, ?, ?)"_s,
                      {especialidad, empresa, documento.tipo, documento.numero});
}

void QuitarEspecialidad(Conexion& conexion, qint64 empresa, const Documento& documento, qint64 especialidad)
{
    conexion.Ejecutar(u"DELETE FROM DIRTECNICOEMPESPEC WHERE ESPECIALIDAD = ? AND EMPRESA = ? "
                      u"AND TIPODOC = ? AND NUMERODOC = ?"_s,
                      {especialidad, empresa, documento.tipo, documento.numero});
}

QList<QPair<qint64, QString>> EspecialidadesVigentes(Conexion& conexion)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT ID, NOMBRE FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE)"_s);
    QList<QPair<qint64, QString>> r;
    while (q.next())
        r.append({q.value(u"ID"_s).toLongLong(), q.value(u"NOMBRE"_s).toString().trimmed()});
    Conexion::ComprobarLectura(q);
    return r;
}

std::optional<Tecnico> TecnicoDe(Conexion& conexion, const Documento& documento)
{
    QSqlQuery q =
        conexion.Consulta(u"SELECT NOMBRE, APELLIDO, TITULO, NUMEROMATRICULA, UNIVERSIDAD FROM DIRTECNICO "
                          u"WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
                          {documento.tipo, documento.numero});
    // Nothing means that the document has no row, which differs from a row whose texts are empty.
    std::optional<Tecnico> r;
    if (q.next())
        r = Tecnico{q.value(u"NOMBRE"_s).toString(), q.value(u"APELLIDO"_s).toString(),
                    q.value(u"TITULO"_s).toString(), q.value(u"NUMEROMATRICULA"_s).toString(),
                    q.value(u"UNIVERSIDAD"_s).toString()};
    Conexion::ComprobarLectura(q);
    return r;
}

std::optional<Domicilio> DomicilioDe(Conexion& conexion, const Documento& documento)
{
    // The names come from subqueries and not from joins, so an address without province or
    // locality is still returned, with those names empty. The locality is looked up by its code
    // together with the province, since both columns identify it here.
    QSqlQuery q = conexion.Consulta(
        u"SELECT D.ID, D.DIRECCION, DE.TELEFONO, "
        u"(SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = D.PROVINCIA) AS NOMBREPROVINCIA, "
        u"(SELECT NOMBRE FROM LOCALIDAD WHERE CODIGOLOC = D.LOCALIDAD AND PROVINCIA = D.PROVINCIA) "
        u"AS NOMBRELOCALIDAD "
        u"FROM DOMICILIOREPTEC DE INNER JOIN DOMICILIO D ON DE.IDDOMICILIO = D.ID "
        u"WHERE DE.TIPODOC = ? AND DE.NUMERODOC = ? ORDER BY DE.ROWID LIMIT 1"_s,
        {documento.tipo, documento.numero});
    std::optional<Domicilio> r;
    if (q.next())
        r = Domicilio{q.value(u"ID"_s).toLongLong(), q.value(u"DIRECCION"_s).toString(),
                      q.value(u"TELEFONO"_s).toString(), q.value(u"NOMBREPROVINCIA"_s).toString(),
                      q.value(u"NOMBRELOCALIDAD"_s).toString()};
    Conexion::ComprobarLectura(q);
    return r;
}

bool EsDueno(Conexion& conexion, qint64 empresa, const Documento& documento)
{
    return hay(conexion,
               u"SELECT 1 FROM EMPUNIPERSONAL WHERE EMPRESA = ? AND \"TIPODOCDUEÑO\" = ? "
               u"AND \"NUMERODOCDUEÑO\" = ?"_s,
               {empresa, documento.tipo, documento.numero});
}

bool Representa(Conexion& conexion, qint64 empresa, const Documento& documento)
{
    // Modificar relies on this to refuse a document that already represents the company.
    return hay(conexion, u"SELECT 1 FROM DIRTECNICOEMP WHERE EMPRESA = ? AND TIPODOC = ? AND NUMERODOC = ?"_s,
               {empresa, documento.tipo, documento.numero});
}

bool EsIntegrante(Conexion& conexion, qint64 empresa, const Documento& documento)
{
    // Insertar and Modificar store this answer as the 'S' or 'N' of PERTENECEEMP, so that column
    // follows INTEGRANTEEMP at the time of saving and not what the tab holds.
    return hay(conexion, u"SELECT 1 FROM INTEGRANTEEMP WHERE EMPRESA = ? AND TIPODOC = ? AND NUMERODOC = ?"_s,
               {empresa, documento.tipo, documento.numero});
}

qint64 Insertar(Conexion& conexion, qint64 empresa, const Datos& d, const QList<qint64>& especialidades)
{
    Paso paso(conexion);
    const Documento& doc = d.documento;
    escribirTecnico(conexion, d);
    conexion.Ejecutar(u"INSERT INTO DIRTECNICOEMP(TIPODOC, NUMERODOC, EMPRESA, PERTENECEEMP, REPRESENTA, "
                      u"\"DUEÑO\", FECHAINICIO, PLAZO) VALUES(?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      {doc.tipo, doc.numero, empresa, siNo(EsIntegrante(conexion, empresa, doc)),
                       d.representa, textoONulo(d.dueno), d.fechaInicio, plazo(d)});
    // A person who already has an address, for instance from serving another company, gets that
    // row updated instead of a second one.
    const qint64 id = escribirDomicilio(conexion, d, filaDomicilio(conexion, doc));
    for (qint64 e : especialidades)
        AgregarEspecialidad(conexion, empresa, doc, e);
    paso.Confirmar();
    return id;
}

namespace {

// The company's representative replaced by another stored person, who does not serve the company: that
// person's DIRTECNICO row (taken when it has none) holds the tab's data, and it takes the company's link,
// its specialities, its tenders and the presentation rows where the representative presents the company
// as such. Nothing else moves: either person's rows of other roles and companies stay theirs, and the
// former keeps its own rows (DIRTECNICO, its address) with its last link gone, so that its document is
// still its own and typed back replaces the stand-in in turn.
void reemplazar(Conexion& conexion, qint64 empresa, const Documento& anterior, const Datos& d)
{
    const Documento& doc = d.documento;
    escribirTecnico(conexion, d);
    // The UPDATE must come before the DELETE: it moves what it can, and the DELETE clears the rows
    // it ignored. If the former has specialities 3 and 5 and the new person already holds 5 under
    // a unique key, 3 moves, the former's 5 is deleted, and the new person ends with 3 and 5. The
    // table name goes in as text because SQL parameters can only stand for values.
    for (const QString& tabla : {u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s, u"REPTECOBRALIC"_s}) {
        // A row the new person already has stays, and the former's, which it stands for, goes.
        conexion.Ejecutar(u"UPDATE OR IGNORE %1 SET TIPODOC = ?, NUMERODOC = ? "
                          u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s.arg(tabla),
                          {doc.tipo, doc.numero, anterior.tipo, anterior.numero, empresa});
        conexion.Ejecutar(u"DELETE FROM %1 WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s.arg(tabla),
                          {anterior.tipo, anterior.numero, empresa});
    }
    conexion.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = ?, NUMERODOC = ? "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ? AND CARACTER = ?"_s,
                      {doc.tipo, doc.numero, anterior.tipo, anterior.numero, empresa, kCaracter});
}

} // namespace

// Handles three cases: the same document, a corrected document of the same person, and the
// document of another person, who then takes over the representation. Returns the id of the
// address row written, or -1 when none was.
qint64 Modificar(Conexion& conexion, qint64 empresa, const Documento& anterior, const Datos& d)
{
    Paso paso(conexion);
    const Documento& doc = d.documento;
    // The address rows, read before the document moves: the representative's own, and the one the new
    // document already has.
    const std::optional<qint64> propia = filaDomicilio(conexion, anterior);
    // With an unchanged document this stays empty. Otherwise it would equal propia, and the
    // clean-up further down would take the person's other addresses for leftovers.
    const std::optional<qint64> delNuevo = doc != anterior ? filaDomicilio(conexion, doc) : std::nullopt;
    // Another person's document: a representative of this company is refused; anyone else, whatever else
    // the person is, takes the company's representation, and the tab's address goes to that person's own
    // row.
    const bool otraPersona = doc != anterior && PersonasRepo::DeOtraPersona(conexion, anterior, doc);
    // Refused before the first write, since the two links with this company would collapse into
    // one.
    if (otraPersona && Representa(conexion, empresa, doc))
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::ClaveDuplicada, u"El dato ya existe."_s,
                             u"%1 %2"_s.arg(doc.tipo, doc.numero));
    if (otraPersona) {
        reemplazar(conexion, empresa, anterior, d);
    } else {
        // The personal data are written under the old document, so this has to come before
        // CambiarDocumento; afterwards the WHERE would no longer find the row.
        conexion.Ejecutar(
            u"UPDATE DIRTECNICO SET TITULO = ?, NUMEROMATRICULA = ?, NOMBRE = ?, APELLIDO = ?, "
            u"UNIVERSIDAD = ? WHERE TIPODOC = ? AND NUMERODOC = ?"_s,
            {d.titulo, d.matricula, d.nombre, d.apellido, d.universidad, anterior.tipo, anterior.numero});
        CambiarDocumento(conexion, anterior, doc);
    }
    // In both branches the link now carries the new document, which is why the WHERE below uses
    // doc and not anterior.
    QString sql = u"UPDATE DIRTECNICOEMP SET \"DUEÑO\" = ?, PERTENECEEMP = ?, REPRESENTA = ?"_s;
    QVariantList valores{textoONulo(d.dueno), siNo(EsIntegrante(conexion, empresa, doc)), d.representa};
    // Without actaEnLink the stored start date and term are left as they are. Values are appended
    // in the order their placeholders join the text, so the two must grow together.
    if (d.actaEnLink) {
        sql += u", FECHAINICIO = ?, PLAZO = ?"_s;
        valores << d.fechaInicio << plazo(d);
    }
    sql += u" WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s;
    valores << doc.tipo << doc.numero << empresa;
    conexion.Ejecutar(sql, valores);
    // The row the new document already had comes first. Another person without one gets an empty
    // choice, so that a new address may be inserted and the former's row is not overwritten; in
    // the other cases the person's own row is used. With own row 7 and row 9 under the new
    // document, 9 is written.
    const qint64 id = escribirDomicilio(conexion, d,
                                        delNuevo      ? delNuevo
                                        : otraPersona ? std::nullopt
                                                      : propia);
    // After a correction both links sit under the same document, so 7 is dropped and 9 stays. When
    // the document is another person's, 7 still belongs to the former representative and is left
    // alone.
    if (delNuevo && propia && !otraPersona)
        dejarUnDomicilio(conexion, doc, *delNuevo);
    paso.Confirmar();
    return id;
}

void Eliminar(Conexion& conexion, qint64 empresa, const Documento& doc)
{
    Paso paso(conexion);
    // The link goes before borrarSinVinculos looks for remaining ones, so only other companies can
    // keep the person's data.
    conexion.Ejecutar(u"DELETE FROM DIRTECNICOEMP WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                      {doc.tipo, doc.numero, empresa});
    conexion.Ejecutar(u"DELETE FROM DIRTECNICOEMPESPEC WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                      {doc.tipo, doc.numero, empresa});
    // The presentation row itself stays and loses only the person and the character in which that
    // person appeared.
    conexion.Ejecutar(u"UPDATE DATOSEMP SET TIPODOC = NULL, NUMERODOC = NULL, CARACTER = NULL "
                      u"WHERE TIPODOC = ? AND NUMERODOC = ? AND EMPRESA = ?"_s,
                      {doc.tipo, doc.numero, empresa});
    borrarSinVinculos(conexion, doc);
    paso.Confirmar();
}

} // namespace RepTecnicosRepo

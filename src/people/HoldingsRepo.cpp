/*
 * Reads and writes the economic groups a company belongs to. HOLDING has one row for each group
 * with its controlling company, EMPRESASHOLDING links groups and companies with share and capital,
 * and DATOSEMPHOLDING has one row of data for each company, shared by all its groups. The two
 * queries only describe lists for a caller to run. Operations that touch several tables work
 * inside a Paso and call Confirmar as their last write step, so an exception on the way skips it.
 */
#include "people/HoldingsRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

using namespace Qt::StringLiterals;

namespace HoldingsRepo {

namespace {

// A figure as its column is written: Null for none.
QVariant numero(const std::optional<Decimal>& cifra)
{
    // A figure of zero is still a figure and is written as 0; only an absent one becomes Null.
    return cifra ? QVariant(cifra->ADouble()) : QVariant();
}

QVariant codigo(const std::optional<qint64>& valor)
{
    return valor ? QVariant(*valor) : QVariant();
}

void agregarParticipacion(Conexion& conexion, qint64 grupo, qint64 empresa,
                          const std::optional<Decimal>& participacion, const std::optional<Decimal>& capital)
{
    conexion.Ejecutar(
        u"INSERT INTO EMPRESASHOLDING(HOLDING, EMPRESA, PARTICIPACION, CAPITAL) VALUES(?, ?, ?, ?)"_s,
        {grupo, empresa, numero(participacion), numero(capital)});
}

// HOLDING has room for a single controlling company, so setting one replaces the one before. An
// invalid QVariant clears it.
void establecerControlante(Conexion& conexion, qint64 grupo, const QVariant& empresa)
{
    conexion.Ejecutar(u"UPDATE HOLDING SET EMPCONTROLANTE = ? WHERE ID = ?"_s, {empresa, grupo});
}

// The company's own member row, made or refreshed from its current name, CUIT, main activity and legal
// address. A CUIT or phone it lacks keeps what the row held, as does the address without a legal one.
void refrescarEmpresaPropia(Conexion& conexion, qint64 empresa)
{
    QSqlQuery datos =
        conexion.Consulta(u"SELECT E.RAZONSOCIAL, E.CUIT, A.DESCRIPCION FROM EMPRESAIND AS E "
                          "LEFT OUTER JOIN ACTIVIDADESAFIP AS A ON E.CODACTPCPALAFIP = A.CODIGO "
                          "WHERE E.CODIGO = ?"_s,
                          {empresa});
    // If the company isn't found these stay null, and the update below then clears the name and
    // activity but keeps the stored CUIT.
    QVariant razonSocial, cuit, actividad;
    if (datos.next()) {
        razonSocial = datos.value(u"RAZONSOCIAL"_s);
        cuit = datos.value(u"CUIT"_s);
        actividad = datos.value(u"DESCRIPCION"_s);
    }
    // QSqlQuery::next gives false at the end of the rows and on an error alike. The check must
    // come before the update, or a failed read would pass for a missing company and wipe its name.
    Conexion::ComprobarLectura(datos);

    // A bare row is made first, so the same updates serve a new member and an existing one.
    if (!conexion.Valor(u"SELECT ID FROM DATOSEMPHOLDING WHERE ID = ?"_s, {empresa}).isValid())
        conexion.Ejecutar(u"INSERT INTO DATOSEMPHOLDING(ID) VALUES(?)"_s, {empresa});
    conexion.Ejecutar(u"UPDATE DATOSEMPHOLDING SET RAZONSOCIAL = ?, ACTPCPAL = ?, "
                      "CUIT = COALESCE(?, CUIT) WHERE ID = ?"_s,
                      {razonSocial, actividad, cuit, empresa});

    // Of an address with several phones, the first.
    QSqlQuery domicilio = conexion.Consulta(
        u"SELECT D.DIRECCION, D.LOCALIDAD, D.PROVINCIA, TE.TELEFONO FROM (DOMICILIOSEMP DE "
        "INNER JOIN DOMICILIO D ON DE.IDDOMICILIO = D.ID) LEFT OUTER JOIN TELEFONODOMICILIO TE "
        "ON D.ID = TE.DOMICILIO WHERE DE.EMPRESA = ? AND D.TIPO = 'L' ORDER BY D.ID, TE.IDTEL"_s,
        {empresa});
    // Only the first row is used, and the ORDER BY decides which. With legal addresses 4 and 9,
    // and phones 2 and 5 on address 4, it is address 4 with phone 2.
    if (domicilio.next()) {
        conexion.Ejecutar(
            u"UPDATE DATOSEMPHOLDING SET PAIS = 1, DIRECCION = ?, LOCALIDAD = ?, PROVINCIA = ?, "
            "TELEFONO = COALESCE(?, TELEFONO) WHERE ID = ?"_s,
            {domicilio.value(u"DIRECCION"_s), domicilio.value(u"LOCALIDAD"_s),
             domicilio.value(u"PROVINCIA"_s), domicilio.value(u"TELEFONO"_s), empresa});
    }
    Conexion::ComprobarLectura(domicilio);
}

} // namespace

// The outer join keeps a group with no controlling company in the list, with an empty RAZONSOCIAL.
Consulta Grupos(qint64 empresa)
{
    return {u"SELECT H.ID, H.EMPCONTROLANTE, H.NOMBRE, DEH.RAZONSOCIAL "
            "FROM (HOLDING AS H INNER JOIN EMPRESASHOLDING AS EH ON H.ID = EH.HOLDING) "
            "LEFT OUTER JOIN DATOSEMPHOLDING AS DEH ON H.EMPCONTROLANTE = DEH.ID "
            "WHERE EH.EMPRESA = ? ORDER BY H.ID"_s,
            {empresa}};
}

// A member is listed only if it has rows in both DATOSEMPHOLDING and EMPRESAS, while country,
// province and locality may be missing. The locality is matched on province and code together, as
// the code alone needn't identify it.
Consulta Miembros(qint64 grupo)
{
    return {u"SELECT DEH.RAZONSOCIAL, EH.PARTICIPACION, EH.CAPITAL, DEH.CUIT, DEH.ACTPCPAL, "
            "P.NOMBRE AS PAIS, L.NOMBRE AS LOCALIDAD, PR.NOMBRE AS PROVINCIA, DEH.ID, DEH.DIRECCION, "
            "DEH.TELEFONO, E.CODIGOQERN "
            "FROM DATOSEMPHOLDING AS DEH "
            "INNER JOIN EMPRESASHOLDING AS EH ON DEH.ID = EH.EMPRESA "
            "INNER JOIN EMPRESAS AS E ON DEH.ID = E.CODIGO "
            "LEFT JOIN PAIS AS P ON P.IDPAIS = DEH.PAIS "
            "LEFT JOIN PROVINCIA AS PR ON DEH.PROVINCIA = PR.CODIGOPROV "
            "LEFT JOIN LOCALIDAD AS L ON DEH.PROVINCIA = L.PROVINCIA AND DEH.LOCALIDAD = L.CODIGOLOC "
            "WHERE EH.HOLDING = ? ORDER BY DEH.ID"_s,
            {grupo}};
}

QString RazonSocial(Conexion& conexion, qint64 empresa)
{
    // An unknown company and a Null name both give an empty text.
    return conexion.Valor(u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = ?"_s, {empresa}).toString();
}

qint64 CrearGrupo(Conexion& conexion, qint64 empresa, const NuevoGrupo& grupo)
{
    Paso paso(conexion);
    // Taken inside the Paso, so that reading the next key and using it belong to the same step.
    const qint64 id = conexion.SiguienteClave(u"HOLDING"_s, u"ID"_s);
    conexion.Ejecutar(u"INSERT INTO HOLDING(ID, NOMBRE, EMPCONTROLANTE) VALUES(?, ?, ?)"_s,
                      {id, grupo.Nombre, grupo.Controla ? QVariant(empresa) : QVariant()});
    // Miembros joins on DATOSEMPHOLDING, so without this row the company would be missing from the
    // list of its own group.
    refrescarEmpresaPropia(conexion, empresa);
    agregarParticipacion(conexion, id, empresa, grupo.Participacion, grupo.Capital);
    paso.Confirmar();
    return id;
}

void Renombrar(Conexion& conexion, qint64 grupo, const QString& nombre)
{
    conexion.Ejecutar(u"UPDATE HOLDING SET NOMBRE = ? WHERE ID = ?"_s, {nombre, grupo});
}

// Only companies of type 'I' with a row in EMPRESAIND count as others that keep the group.
// AgregarMiembro writes type 'U', so if company 5 is the only 'I' and member 12 was added by hand,
// deleting from company 5 removes the group and both memberships.
void EliminarGrupo(Conexion& conexion, qint64 empresa, qint64 grupo)
{
    Paso paso(conexion);
    // Another registered company in the group keeps it: this company only leaves it.
    const bool compartido =
        conexion
            .Valor(u"SELECT 1 FROM (EMPRESASHOLDING AS EH INNER JOIN EMPRESAS AS E "
                   "ON EH.EMPRESA = E.CODIGO) INNER JOIN EMPRESAIND AS EI ON EH.EMPRESA = EI.CODIGO "
                   "WHERE EH.HOLDING = ? AND EH.EMPRESA <> ? AND E.TIPO = 'I' LIMIT 1"_s,
                   {grupo, empresa})
            .isValid();
    if (compartido) {
        conexion.Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE HOLDING = ? AND EMPRESA = ?"_s,
                          {grupo, empresa});
        // The second condition clears the control only if the company leaving held it; another
        // controlling company stays.
        conexion.Ejecutar(u"UPDATE HOLDING SET EMPCONTROLANTE = NULL WHERE ID = ? AND EMPCONTROLANTE = ?"_s,
                          {grupo, empresa});
    } else {
        conexion.Ejecutar(u"DELETE FROM HOLDING WHERE ID = ?"_s, {grupo});
        // Left behind, the memberships would reach the presentation file and meet a group reusing the ID.
        conexion.Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE HOLDING = ?"_s, {grupo});
    }
    paso.Confirmar();
}

qint64 AgregarMiembro(Conexion& conexion, qint64 grupo, const MiembroGrupo& miembro)
{
    Paso paso(conexion);
    // One key serves four tables: CODIGO in EMPRESAS and EMPRESAIND, ID in DATOSEMPHOLDING and
    // EMPRESA in EMPRESASHOLDING. The joins in Miembros depend on it.
    const qint64 id = conexion.SiguienteClave(u"EMPRESAS"_s, u"CODIGO"_s);
    conexion.Ejecutar(u"INSERT INTO EMPRESAS(CODIGO, TIPO, CODIGOQERN) VALUES(?, 'U', ?)"_s,
                      {id, miembro.CodigoQERN});
    conexion.Ejecutar(u"INSERT INTO EMPRESAIND(CODIGO, RAZONSOCIAL, CODIGOQERN, CUIT, SOCIEDAD, TIPOLOC) "
                      "VALUES(?, ?, ?, ?, 'S', 'S')"_s,
                      {id, miembro.RazonSocial, miembro.CodigoQERN, miembro.Cuit});
    // For another country both codes are written as Null, even if the record carries some.
    const bool conProvincia = miembro.Pais == kPaisConProvincias;
    conexion.Ejecutar(
        u"INSERT INTO DATOSEMPHOLDING(ID, RAZONSOCIAL, ACTPCPAL, CUIT, PAIS, DIRECCION, TELEFONO, "
        "PROVINCIA, LOCALIDAD) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {id, miembro.RazonSocial, miembro.ActPcpal, miembro.Cuit, miembro.CodigoPais, miembro.Direccion,
         miembro.Telefono, conProvincia ? codigo(miembro.CodigoProv) : QVariant(),
         conProvincia ? codigo(miembro.CodigoLoc) : QVariant()});
    agregarParticipacion(conexion, grupo, id, miembro.Participacion, miembro.Capital);
    // A member that doesn't control leaves the group's present controlling company as it is.
    if (miembro.Controla)
        establecerControlante(conexion, grupo, id);
    paso.Confirmar();
    return id;
}

// The column's range goes with the stored value, and the member's name completes the text that
// says whose figure it is.
CifraGuardada::ParaEditar Participacion(const QVariant& guardada, const QString& miembro)
{
    return CifraGuardada::LeerParaEditar(guardada,
                                         {u"la participación en el grupo"_s, u"la empresa "_s + miembro},
                                         RangosColumnas::kParticipacionGrupo.rango);
}

CifraGuardada::ParaEditar Capital(const QVariant& guardado, const QString& miembro)
{
    return CifraGuardada::LeerParaEditar(guardado, {u"el capital aportado"_s, u"la empresa "_s + miembro},
                                         RangosColumnas::kCapitalGrupo.rango);
}

// The last two arguments tell how the member stood before the edit: its stored registry code
// decides whether a new one may be written, and controlaba whether unticking the control has
// anything to clear.
void ModificarMiembro(Conexion& conexion, qint64 grupo, qint64 id, const MiembroGrupo& miembro,
                      const QVariant& codigoQERNGuardado, bool controlaba)
{
    Paso paso(conexion);
    // Bound by position, so the order must match the first six placeholders of both updates. The
    // first adds province, locality and id, nine values in all; the second adds only the id, seven
    // in all.
    const QVariantList datos{miembro.RazonSocial, miembro.ActPcpal,  miembro.Cuit,
                             miembro.CodigoPais,  miembro.Direccion, miembro.Telefono};
    // A member outside Argentina keeps the province and locality it had.
    if (miembro.Pais == kPaisConProvincias)
        conexion.Ejecutar(u"UPDATE DATOSEMPHOLDING SET RAZONSOCIAL = ?, ACTPCPAL = ?, CUIT = ?, PAIS = ?, "
                          "DIRECCION = ?, TELEFONO = ?, PROVINCIA = ?, LOCALIDAD = ? WHERE ID = ?"_s,
                          datos + QVariantList{codigo(miembro.CodigoProv), codigo(miembro.CodigoLoc), id});
    else
        conexion.Ejecutar(u"UPDATE DATOSEMPHOLDING SET RAZONSOCIAL = ?, ACTPCPAL = ?, CUIT = ?, PAIS = ?, "
                          "DIRECCION = ?, TELEFONO = ? WHERE ID = ?"_s,
                          datos + QVariantList{id});
    // Share and capital change in this group only, while the data updated above show in every
    // group the member belongs to.
    conexion.Ejecutar(
        u"UPDATE EMPRESASHOLDING SET PARTICIPACION = ?, CAPITAL = ? WHERE HOLDING = ? AND EMPRESA = ?"_s,
        {numero(miembro.Participacion), numero(miembro.Capital), grupo, id});
    // A stored registry code is never overwritten; an empty one (as a new member without code gets) is.
    if (!miembro.CodigoQERN.isEmpty() && codigoQERNGuardado.toString().isEmpty())
        conexion.Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = ? WHERE CODIGO = ?"_s, {miembro.CodigoQERN, id});
    // Three cases: ticked, the member takes the control; unticked after having it, the group is
    // left with none; unticked without having had it, nothing is written and another company's
    // control survives.
    if (miembro.Controla)
        establecerControlante(conexion, grupo, id);
    else if (controlaba)
        establecerControlante(conexion, grupo, QVariant());
    paso.Confirmar();
}

void EliminarMiembro(Conexion& conexion, qint64 grupo, qint64 id)
{
    Paso paso(conexion);
    // Deleted before the search below, which would otherwise find this same membership and keep
    // the member's data.
    conexion.Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE HOLDING = ? AND EMPRESA = ?"_s, {grupo, id});
    conexion.Ejecutar(u"UPDATE HOLDING SET EMPCONTROLANTE = NULL WHERE ID = ? AND EMPCONTROLANTE = ?"_s,
                      {grupo, id});
    // The member's data go with its last group, and with them the memberships left from groups deleted
    // before, which would only mislead the presentation file.
    const bool enOtroGrupo = conexion
                                 .Valor(u"SELECT 1 FROM EMPRESASHOLDING AS EH INNER JOIN HOLDING AS H "
                                        "ON EH.HOLDING = H.ID WHERE EH.EMPRESA = ? LIMIT 1"_s,
                                        {id})
                                 .isValid();
    // The join with HOLDING leaves out memberships whose group no longer exists. If member 12 was
    // in group 3 and still has a row for a deleted group 2, removing it from group 3 finds no
    // other group, so its data and the row for group 2 both go.
    if (!enOtroGrupo) {
        conexion.Ejecutar(u"DELETE FROM DATOSEMPHOLDING WHERE ID = ?"_s, {id});
        conexion.Ejecutar(u"DELETE FROM EMPRESASHOLDING WHERE EMPRESA = ?"_s, {id});
    }
    paso.Confirmar();
}

} // namespace HoldingsRepo

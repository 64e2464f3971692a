/*
 * Builds a throwaway database for tests and fills it with companies whose figures agree with one
 * another. The constructor points VORANE_HOME at a temporary folder, prepares the database, opens
 * one connection and, for Contenido::Empresas, loads two companies. Rows go in through Insertar,
 * apart from one INSERT ... SELECT, and rely on cargarComunes for clients and partner companies.
 * Those two loaders leave Confirmar to their caller, while CargarEmpresaGrande and
 * CargarObrasNumerosas call it themselves. Amounts, dates and ids are repeated by hand between
 * tables, so changing one usually means changing the rows derived from it.
 */
#include "Fixture.h"

#include "common/base/BaseDatos.h"
#include "common/base/Rutas.h"

#include <QStringList>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Fixture {
namespace {

// S and N fill the flag columns. S is also the TIPOLOC of the common companies and of the sole
// owner's company, so another text here would change more than flags. QString shares its data, so
// the many rows that carry them do not duplicate the text.
const QString S = u"S"_s;
const QString N = u"N"_s;

} // namespace

// The steps depend on their order: folder, environment, database, connection, rows. A folder that
// cannot be created throws before the environment is touched, which matters because the destructor
// does not run for an object whose constructor threw, so nothing would put VORANE_HOME back.
BaseDePrueba::BaseDePrueba(Contenido contenido)
{
    if (!dir_.isValid())
        throw std::runtime_error("no se pudo crear la carpeta temporal de la base de prueba");
    // Whether the variable existed is kept apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for one set to nothing. The destructor needs the
    // difference to choose between qputenv and qunsetenv.
    habiaHome_ = qEnvironmentVariableIsSet("VORANE_HOME");
    homeAnterior_ = qgetenv("VORANE_HOME");
    // Has to come before PrepararBaseDatos and the Conexion below, so that whatever reads
    // VORANE_HOME from here on gets the temporary folder and not the one of the user's own data.
    qputenv("VORANE_HOME", dir_.path().toLocal8Bit());

    BaseDatos::PrepararBaseDatos();
    conexion_ = std::make_unique<Conexion>();
    // With any other Contenido the database keeps just what PrepararBaseDatos leaves in it, and
    // the test calls the loaders it wants. CargarEmpresaGrande and CargarObrasNumerosas are not
    // run from here in either case.
    if (contenido == Contenido::Empresas) {
        CargarEmpresaJuridica();
        CargarEmpresaFisica();
    }
    // One Confirmar serves both loads, since neither CargarEmpresaJuridica nor CargarEmpresaFisica
    // calls it. A test that runs one of them later has to call Confirmar itself if other
    // connections are to rely on the rows.
    conexion_->Confirmar();
}

BaseDePrueba::~BaseDePrueba()
{
    // The connection goes first, while its folder still exists: dir_ is a member and is destroyed
    // only after this body has ended. VORANE_HOME is put back afterwards, so it still names the
    // temporary folder while the connection closes.
    conexion_.reset();
    if (habiaHome_)
        qputenv("VORANE_HOME", homeAnterior_);
    else
        qunsetenv("VORANE_HOME");
}

// The path is built from dir_ and not from VORANE_HOME, so it stays the same if a test changes the
// variable. The folder and file names are written out here and have to follow the program's layout
// if that changes.
QString BaseDePrueba::ruta() const
{
    return dir_.path() + u"/Base de Datos/Registro.db"_s;
}

// Turns a Fila into one INSERT with a bound value per column. For TITULAR with IDCUENTA, ID and
// NOMBRE the text is INSERT INTO TITULAR ("IDCUENTA", "ID", "NOMBRE") VALUES (?, ?, ?). The three
// lists grow together, so the n-th mark belongs to the n-th column. An empty QVariant is stored as
// NULL, while a column left out of the Fila takes the default of the table. The Fila needs at
// least one column, because empty parentheses are not valid SQL.
void BaseDePrueba::Insertar(const QString& tabla, const Fila& fila)
{
    QStringList columnas;
    QStringList marcas;
    QVariantList valores;
    for (const auto& [columna, valor] : fila) {
        // Column names go in double quotes, which makes SQLite take them as identifiers whatever
        // they contain, such as DUEÑO or AÑOLIC. The table name is spliced in without quotes, so
        // it has to be a plain identifier.
        columnas << u'"' + columna + u'"';
        marcas << u"?"_s;
        valores << valor;
    }
    // The arg call with three texts replaces the markers in a single pass, so a percent sign
    // inside a column name would not be taken for a further marker.
    conexion_->Ejecutar(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tabla, columnas.join(u", "_s), marcas.join(u", "_s)),
        valores);
}

// Runs on the connection that Insertar writes to, so a test sees its own rows here even before
// Confirmar.
QVariant BaseDePrueba::Valor(const QString& sql, const QVariantList& valores)
{
    return conexion_->Valor(sql, valores);
}

// filtro is the SQL condition without the word WHERE, and its ? marks are filled from valores in
// order. For example, table TITULAR with the filter IDCUENTA = ? and the value 50 counts the 30
// holders that CargarEmpresaGrande inserts. An empty filtro counts the whole table, and valores
// must then be empty as well, as there is no mark to bind.
qint64 BaseDePrueba::Contar(const QString& tabla, const QString& filtro, const QVariantList& valores)
{
    QString sql = u"SELECT COUNT(*) FROM "_s + tabla;
    if (!filtro.isEmpty())
        sql += u" WHERE "_s + filtro;
    return conexion_->Valor(sql, valores).toLongLong();
}

// Rows both companies refer to: the associated companies, the clients and the joint-venture partners.
void BaseDePrueba::cargarComunes()
{
    // Each of the three company loaders starts by calling this method, and a test may run them in
    // one database. The flag lets only the first call through; a second pass would insert the same
    // company codes and client ids again.
    if (comunesCargados_)
        return;
    comunesCargados_ = true;

    // The associated company belongs to the groups of both main companies, and the second one is
    // the partner in the legal person's tender. They get the minimum: an EMPRESAS row and an
    // EMPRESAIND row with the same CODIGO.
    for (const auto& [codigo, nombre, cuit] :
         {std::tuple{kAsociada, kRazonSocialAsociada, u"30698765432"_s},
          std::tuple{kSocioLicitacion, kRazonSocialSocio, u"33709876549"_s}}) {
        Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, codigo}, {u"TIPO"_s, u"U"_s}, {u"CODIGOQERN"_s, QVariant()}});
        Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, codigo},
                                   {u"RAZONSOCIAL"_s, nombre},
                                   {u"CUIT"_s, cuit},
                                   {u"SOCIEDAD"_s, S},
                                   {u"TIPOLOC"_s, S}});
    }
    // Only the associated company has a DATOSEMPHOLDING row, because only it appears in
    // EMPRESASHOLDING; the tender partner belongs to no group. The name and CUIT repeat those of
    // its EMPRESAIND row above, so the two have to be changed together.
    Insertar(u"DATOSEMPHOLDING"_s,
             {{u"ID"_s, kAsociada},
              {u"RAZONSOCIAL"_s, kRazonSocialAsociada},
              {u"ACTPCPAL"_s, u"FABRICACIÓN DE ARTÍCULOS DE HORMIGÓN, CEMENTO Y YESO"_s},
              {u"CUIT"_s, u"30698765432"_s},
              {u"PAIS"_s, 1},
              {u"DIRECCION"_s, u"RUTA PROVINCIAL 7 KM 12"_s},
              {u"TELEFONO"_s, u"0383-4421100"_s},
              {u"PROVINCIA"_s, 4},
              {u"LOCALIDAD"_s, 1}});

    // This client contracts the legal person's finished work and also calls its tender, so its id
    // is part of the key in OBRALICITACION, ESPECOBRALIC, EMPLICITACION and REPTECOBRALIC.
    Insertar(u"COMITENTE"_s, {{u"ID"_s, kComitenteVialidad},
                              {u"NOMBRE"_s, u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s},
                              {u"TELEFONO"_s, u"0380-4453000"_s},
                              {u"EMAIL"_s, u"licitaciones@vialidad.valdora.gob.ar"_s},
                              {u"DOMICILIO"_s, u"AV. SAN MARTÍN 1450"_s},
                              {u"PROVINCIA"_s, 1},
                              {u"LOCALIDAD"_s, 1}});
    // Client of the legal person's work in execution, of the sole owner's tender and of each work
    // that CargarObrasNumerosas adds. EMAIL is an empty text, not NULL.
    Insertar(u"COMITENTE"_s, {{u"ID"_s, kComitenteMunicipalidad},
                              {u"NOMBRE"_s, u"MUNICIPALIDAD DE VALDORA"_s},
                              {u"TELEFONO"_s, u"0380-4421500"_s},
                              {u"EMAIL"_s, u""_s},
                              {u"DOMICILIO"_s, u"PLAZA 25 DE MAYO S/N"_s},
                              {u"PROVINCIA"_s, 1},
                              {u"LOCALIDAD"_s, 1}});

    // Client of the sole owner's finished work. It has both kinds of blank: an empty text for the
    // telephone, and NULL for province and locality. Code that joins on those two columns has to
    // keep this row.
    Insertar(u"COMITENTE"_s, {{u"ID"_s, kComitentePrivado},
                              {u"NOMBRE"_s, u"COOPERATIVA DE VIVIENDA LOS ANDES LTDA."_s},
                              {u"TELEFONO"_s, u""_s},
                              {u"EMAIL"_s, u"cooplosandes@yahoo.com.ar"_s},
                              {u"DOMICILIO"_s, u"HIPÓLITO YRIGOYEN 312"_s},
                              {u"PROVINCIA"_s, QVariant()},
                              {u"LOCALIDAD"_s, QVariant()}});

    // Partners of a finished work are kept by name in a table of their own, with ids apart from
    // the company codes. OBRAUTE uses these two rows for the 60 and 40 percent of the legal
    // person's finished work. The second one is the associated company, not the partner of the
    // tender.
    Insertar(u"EMPRESAUTE"_s, {{u"ID"_s, kUtePropia}, {u"RAZONSOCIAL"_s, kRazonSocialJuridica}});
    Insertar(u"EMPRESAUTE"_s, {{u"ID"_s, kUteSocio}, {u"RAZONSOCIAL"_s, kRazonSocialAsociada}});
}

// Loads the fullest company: registrations, people, group, goods, two balances, two works,
// capacity inputs and a tender. It calls cargarComunes itself but not Confirmar. It can run once
// per database, since its codes and ids are constants and a second run would insert them again.
void BaseDePrueba::CargarEmpresaJuridica()
{
    cargarComunes();
    const int e = kJuridica;

    // Company record and registrations.
    Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, e}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, kCodigoQernJuridica}});
    // IDCUENTA names the account whose CUENTABANCARIA row is inserted much further down, so this
    // order works only while that reference is not enforced at each statement. The company term
    // runs from 15 March 2005 to 15 March 2104, that is 99 years. CIERREEJER is a month number
    // kept as text.
    Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, e},
                               {u"SOCIEDAD"_s, S},
                               {u"RAZONSOCIAL"_s, kRazonSocialJuridica},
                               {u"FECHAINSQERN"_s, QDate(2006, 2, 14)},
                               {u"FECHACONSSOC"_s, QDate(2005, 3, 15)},
                               {u"FECHAVENCSOC"_s, QDate(2104, 3, 15)},
                               {u"REGPUBCOMERCIO"_s, 1},
                               {u"FECHAINSRPCOM"_s, QDate(2005, 4, 20)},
                               {u"NUMINSRPCOM"_s, u"1520"_s},
                               {u"NUMFOLIORPCOM"_s, u"45"_s},
                               {u"NUMLIBRORPCOM"_s, u"12"_s},
                               {u"TIPOLOC"_s, u"Q"_s},
                               {u"FECHAVENCCAP"_s, QDate(2025, 6, 30)},
                               {u"CUIT"_s, kCuitJuridica},
                               {u"INGBRUTOS"_s, u"901-123456-7"_s},
                               {u"IERIC"_s, u"45678"_s},
                               {u"FECHAINSCIB"_s, QDate(2005, 5, 10)},
                               {u"NROINSCCONSEJO"_s, u"E-2345"_s},
                               {u"FECHAINSCIERIC"_s, QDate(2005, 6, 1)},
                               {u"AGENCIAAFIP"_s, u"AGENCIA SEDE VALDORA"_s},
                               {u"CODACTPCPALAFIP"_s, u"421000"_s},
                               {u"CIERREEJER"_s, u"12"_s},
                               {u"OBJETOSOCIAL"_s,
                                u"LA SOCIEDAD TIENE POR OBJETO LA EJECUCIÓN DE OBRAS PÚBLICAS Y PRIVADAS DE "
                                u"ARQUITECTURA E INGENIERÍA, VIALES, HIDRÁULICAS Y SANITARIAS."_s},
                               {u"PRORROGAVENCSOC"_s, 0},
                               {u"CODIGOQERN"_s, kCodigoQernJuridica},
                               {u"IDCUENTA"_s, kCuentaJuridica}});
    // Together with the next row this makes two changes to the registration, in date order: 2012
    // and 2018. Neither replaces the number, folio and book of EMPRESAIND, which stay those of the
    // first registration in 2005.
    Insertar(u"MODIFREGPUBCOM"_s, {{u"FECHAINSRPCOM"_s, QDate(2012, 8, 3)},
                                   {u"MOTIVO"_s, u"AUMENTO DE CAPITAL"_s},
                                   {u"NUMINSRPCOM"_s, u"3310"_s},
                                   {u"NUMFOLIORPCOM"_s, u"112"_s},
                                   {u"NUMLIBRORPCOM"_s, u"20"_s},
                                   {u"REGPUBCOMERCIO"_s, 1},
                                   {u"EMPRESA"_s, e}});
    Insertar(u"MODIFREGPUBCOM"_s, {{u"FECHAINSRPCOM"_s, QDate(2018, 11, 22)},
                                   {u"MOTIVO"_s, u"CAMBIO DE DOMICILIO LEGAL"_s},
                                   {u"NUMINSRPCOM"_s, u"5027"_s},
                                   {u"NUMFOLIORPCOM"_s, u"88"_s},
                                   {u"NUMLIBRORPCOM"_s, u"31"_s},
                                   {u"REGPUBCOMERCIO"_s, 1},
                                   {u"EMPRESA"_s, e}});
    // These two come on top of the main activity 421000, which is held in CODACTPCPALAFIP of
    // EMPRESAIND and is not repeated here. A full list of activities therefore has three entries
    // from two tables.
    for (const QString& actividad : {u"410021"_s, u"429010"_s})
        Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, actividad}, {u"EMPRESA"_s, e}});
    // FECHAINSC is a text in day/month/year form, unlike the QDate columns of EMPRESAIND. Sorting
    // it as text would order by day first, so 02/05/2005 would come before 15/04/2005.
    for (const auto& [codigo, fecha] :
         {std::pair{u"10"_s, u"15/04/2005"_s}, std::pair{u"30"_s, u"15/04/2005"_s},
          std::pair{u"301"_s, u"02/05/2005"_s}})
        Insertar(u"INSC_AFIP"_s, {{u"CODIGOAFIP"_s, codigo}, {u"EMPRESA"_s, e}, {u"FECHAINSC"_s, fecha}});
    // FECHAINS is a text in the same day/month/year form as in INSC_AFIP.
    Insertar(u"INSCREMP"_s, {{u"ORGANISMO"_s, u"MUNICIPALIDAD DE VALDORA"_s},
                             {u"FECHAINS"_s, u"10/06/2005"_s},
                             {u"NOMBREIMP"_s, u"TASA DE SEGURIDAD E HIGIENE"_s},
                             {u"NROINSC"_s, u"SH-004512"_s},
                             {u"EMPRESA"_s, e}});
    // The enabled specialities are 1, 2, 3 and 10. The two technical representatives cover this
    // same set further down, the first with 2, 3 and 10 and the second with 1, while the
    // presentation applies only for 1 and 10. Adding one here calls for a representative who has
    // it.
    for (int especialidad : {1, 2, 3, 10})
        Insertar(u"ESPECHABILITADASEMP"_s, {{u"ESPECIALIDAD"_s, especialidad}, {u"EMPRESA"_s, e}});

    // Addresses and phones.
    const QList<std::tuple<int, QString, QString, int, int, QString>> domicilios{
        {kDomicilioLegalJuridica, u"AV. BELGRANO 845"_s, u"L"_s, 1, 1, u"5300"_s},
        {kDomicilioRealJuridica, u"RUTA NACIONAL 38 KM 3,5"_s, u"R"_s, 1, 1, u"5300"_s},
        {kDomicilioProvinciaJuridica, u"AV. BELGRANO 845"_s, u"N"_s, 1, 1, u"5300"_s}};
    // The names are bound by position, and localidad comes before provincia in the tuple. Both are
    // 1 in the three rows, so swapping them would not show in the data.
    for (const auto& [id, direccion, tipo, localidad, provincia, cp] : domicilios) {
        Insertar(u"DOMICILIO"_s, {{u"ID"_s, id},
                                  {u"DIRECCION"_s, direccion},
                                  {u"TIPO"_s, tipo},
                                  {u"LOCALIDAD"_s, localidad},
                                  {u"PROVINCIA"_s, provincia},
                                  {u"CP"_s, cp}});
        // DOMICILIO has no company column; this row makes the address one of the company's. The
        // engineer's address, inserted later with type R too, gets no such row, so a query by type
        // alone would find it as well.
        Insertar(u"DOMICILIOSEMP"_s, {{u"EMPRESA"_s, e}, {u"IDDOMICILIO"_s, id}});
    }
    // IDTEL counts within one address: the legal address has 1 and 2, and the real one starts
    // again at 1. A telephone is therefore identified by DOMICILIO and IDTEL together. The third
    // address has none.
    Insertar(
        u"TELEFONODOMICILIO"_s,
        {{u"TELEFONO"_s, u"0380-4427788"_s}, {u"DOMICILIO"_s, kDomicilioLegalJuridica}, {u"IDTEL"_s, 1}});
    Insertar(
        u"TELEFONODOMICILIO"_s,
        {{u"TELEFONO"_s, u"0380-4427789"_s}, {u"DOMICILIO"_s, kDomicilioLegalJuridica}, {u"IDTEL"_s, 2}});
    Insertar(
        u"TELEFONODOMICILIO"_s,
        {{u"TELEFONO"_s, u"0380-154556677"_s}, {u"DOMICILIO"_s, kDomicilioRealJuridica}, {u"IDTEL"_s, 1}});

    // People: members, attorney, legal representative, accountant (names in PERSONA).
    const QList<std::tuple<Documento, QString, QString, QString, QString>> personas{
        {kPresidente, u"JORGE ALBERTO"_s, u"MARTÍNEZ"_s, u"SAN NICOLÁS DE BARI 120, VALDORA"_s,
         u"20201112223"_s},
        {kVicepresidente, u"SILVIA BEATRIZ"_s, u"GÓMEZ"_s, u"PELAGIO LUNA 455, VALDORA"_s, u"27223334449"_s},
        {kApoderadoJuridica, u"MARCELO"_s, u"D'ANGELO"_s, u"25 DE MAYO 90, VALDORA"_s, u"20255556660"_s},
        {kRepLegalJuridica, u"ANA MARÍA"_s, u"QUIROGA"_s, u"RIVADAVIA 1020, VALDORA"_s, u"27277778885"_s},
        {kContadorJuridica, u"LUIS"_s, u"FERNÁNDEZ"_s, u"BAZÁN Y BUSTOS 33, VALDORA"_s, u"20239990007"_s}};
    // The rows that give these people a role carry only TIPODOC and NUMERODOC, so their names have
    // to be looked up here by both columns. The technical representatives are not in this list:
    // DIRTECNICO holds their names itself.
    for (const auto& [doc, nombre, apellido, domicilio, cuil] : personas)
        Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, doc.tipo},
                                {u"NUMERODOC"_s, doc.numero},
                                {u"NOMBRE"_s, nombre},
                                {u"APELLIDO"_s, apellido},
                                {u"DOMICILIO"_s, domicilio},
                                {u"INSCRIBESOC"_s, N},
                                {u"CUIL"_s, cuil}});
    // The president is the only member with REPRESENTA set to S. The same document signs the
    // presentation in DATOSEMP and the notice of the bank account in PRESENTACUENTABANCARIA, both
    // of which repeat the CARACTER text given here.
    Insertar(u"INTEGRANTEEMP"_s, {{u"TIPODOC"_s, kPresidente.tipo},
                                  {u"NUMERODOC"_s, kPresidente.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"CARACTER"_s, u"PRESIDENTE"_s},
                                  {u"NACIONALIDAD"_s, u"ARGENTINA"_s},
                                  {u"FECHAINICIO"_s, QDate(2021, 5, 1)},
                                  {u"REPRESENTA"_s, S},
                                  {u"PLAZO"_s, 3}});
    // Same start date and term as the president, but with REPRESENTA set to N, so a list of those
    // who can sign must leave this member out.
    Insertar(u"INTEGRANTEEMP"_s, {{u"TIPODOC"_s, kVicepresidente.tipo},
                                  {u"NUMERODOC"_s, kVicepresidente.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"CARACTER"_s, u"VICEPRESIDENTE"_s},
                                  {u"NACIONALIDAD"_s, u"ARGENTINA"_s},
                                  {u"FECHAINICIO"_s, QDate(2021, 5, 1)},
                                  {u"REPRESENTA"_s, N},
                                  {u"PLAZO"_s, 3}});
    // The attorney also has REPRESENTA set to S, so members and attorneys together give two people
    // with that flag. The power has an expiry date, whereas the sole owner's attorney has NULL
    // there.
    Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, kApoderadoJuridica.tipo},
                               {u"NUMERODOC"_s, kApoderadoJuridica.numero},
                               {u"EMPRESA"_s, e},
                               {u"TIPOPODER"_s, u"GENERAL DE ADMINISTRACIÓN"_s},
                               {u"REPRESENTA"_s, S},
                               {u"FECHAVENC"_s, QDate(2026, 12, 31)}});
    // REPLEGAL keeps the telephone of the person and says nothing of a company; REPLEGALEMP below
    // makes the link. The name is in PERSONA, so showing this person takes three tables.
    Insertar(u"REPLEGAL"_s, {{u"TIPODOC"_s, kRepLegalJuridica.tipo},
                             {u"NUMERODOC"_s, kRepLegalJuridica.numero},
                             {u"TELEFONO"_s, u"0380-154001122"_s}});
    Insertar(u"REPLEGALEMP"_s, {{u"TIPODOC"_s, kRepLegalJuridica.tipo},
                                {u"NUMERODOC"_s, kRepLegalJuridica.numero},
                                {u"EMPRESA"_s, e}});
    // This accountant signs both the balance and the forms. The sole owner's accountant has N for
    // the forms, so the two companies differ on that flag.
    Insertar(u"CONTADORESEMP"_s, {{u"TIPODOC"_s, kContadorJuridica.tipo},
                                  {u"NUMERODOC"_s, kContadorJuridica.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"FIRMABALANCE"_s, S},
                                  {u"FIRMAFORMULARIOS"_s, S}});

    // References, bank account and holders, e-mails.
    Insertar(u"REFERENCIAS"_s, {{u"ID"_s, kReferenciaBancariaJuridica},
                                {u"TIPO"_s, u"B"_s},
                                {u"NOMBRE"_s, u"BANCO DE LA NACIÓN ARGENTINA"_s},
                                {u"DOMICILIO"_s, u"PELAGIO LUNA 699"_s},
                                {u"LOCALIDAD"_s, 1},
                                {u"PROVINCIA"_s, 1},
                                {u"CODPOSTAL"_s, u"5300"_s},
                                {u"TELEFONO"_s, u"0380-4429000"_s},
                                {u"EMAIL"_s, u""_s}});
    // TIPO tells the two references apart, B for the bank above and C for this one. The blank also
    // changes place: the bank has no e-mail and this one no telephone, both as empty texts.
    Insertar(u"REFERENCIAS"_s, {{u"ID"_s, kReferenciaComercialJuridica},
                                {u"TIPO"_s, u"C"_s},
                                {u"NOMBRE"_s, u"CORRALÓN EL SOL S.R.L."_s},
                                {u"DOMICILIO"_s, u"AV. ORTIZ DE OCAMPO 2100"_s},
                                {u"LOCALIDAD"_s, 1},
                                {u"PROVINCIA"_s, 1},
                                {u"CODPOSTAL"_s, u"5300"_s},
                                {u"TELEFONO"_s, u""_s},
                                {u"EMAIL"_s, u"ventas@corralonelsol.com.ar"_s}});
    // The references become the company's only through these rows, in the same way as the
    // addresses through DOMICILIOSEMP.
    for (int id : {kReferenciaBancariaJuridica, kReferenciaComercialJuridica})
        Insertar(u"REFERENCIASEMP"_s, {{u"IDREFERENCIA"_s, id}, {u"EMPRESA"_s, e}});
    // This is the row that IDCUENTA of EMPRESAIND refers to. The account number and CBU are the
    // same texts that CargarEmpresaGrande uses for its own account, so with both companies loaded
    // only the id identifies an account.
    Insertar(u"CUENTABANCARIA"_s, {{u"ID"_s, kCuentaJuridica},
                                   {u"TIPOCUENTA"_s, u"C"_s},
                                   {u"NUMERO"_s, u"4520-0012345/6"_s},
                                   {u"CBU"_s, u"0110452020045200123456"_s},
                                   {u"SUCURSAL"_s, u"VALDORA CENTRO"_s},
                                   {u"DENOMINACION"_s, kRazonSocialJuridica}});
    // ID counts the holders within the account, starting at 1. The names are written out as text,
    // surname first, with no link to PERSONA.
    Insertar(u"TITULAR"_s,
             {{u"IDCUENTA"_s, kCuentaJuridica}, {u"ID"_s, 1}, {u"NOMBRE"_s, u"MARTÍNEZ JORGE ALBERTO"_s}});
    Insertar(u"TITULAR"_s,
             {{u"IDCUENTA"_s, kCuentaJuridica}, {u"ID"_s, 2}, {u"NOMBRE"_s, u"GÓMEZ SILVIA BEATRIZ"_s}});
    // Here ID runs over the whole table and not per company: this company uses 1 and 2, the sole
    // owner's 3 and the large one 50. A new e-mail in any loader needs a number that none of them
    // uses.
    Insertar(u"CORREO"_s, {{u"ID"_s, 1},
                           {u"CODEMP"_s, e},
                           {u"EMAIL"_s, u"administracion@constructoradelvalle.com.ar"_s},
                           {u"NOMBRE"_s, u"MARTÍNEZ JORGE ALBERTO"_s},
                           {u"NOTIFICADOVENC"_s, N}});
    // The second address has no contact name, stored as an empty text.
    Insertar(u"CORREO"_s, {{u"ID"_s, 2},
                           {u"CODEMP"_s, e},
                           {u"EMAIL"_s, u"obras@constructoradelvalle.com.ar"_s},
                           {u"NOMBRE"_s, u""_s},
                           {u"NOTIFICADOVENC"_s, N}});

    // Group: the company controls it, with the associated company as a member.
    Insertar(u"DATOSEMPHOLDING"_s,
             {{u"ID"_s, e},
              {u"RAZONSOCIAL"_s, kRazonSocialJuridica},
              {u"ACTPCPAL"_s, u"CONSTRUCCIÓN, REFORMA Y REPARACIÓN DE OBRAS DE INFRAESTRUCTURA "
                              u"PARA EL TRANSPORTE"_s},
              {u"CUIT"_s, kCuitJuridica},
              {u"PAIS"_s, 1},
              {u"DIRECCION"_s, u"AV. BELGRANO 845"_s},
              {u"TELEFONO"_s, u"0380-4427788"_s},
              {u"PROVINCIA"_s, 1},
              {u"LOCALIDAD"_s, 1}});
    // EMPCONTROLANTE is the company itself, which also appears among the members below. HOLDING
    // therefore gives the head of the group and EMPRESASHOLDING the whole group, head included.
    Insertar(u"HOLDING"_s,
             {{u"ID"_s, kGrupoJuridica}, {u"NOMBRE"_s, u"GRUPO DEL VALLE"_s}, {u"EMPCONTROLANTE"_s, e}});
    Insertar(u"EMPRESASHOLDING"_s, {{u"HOLDING"_s, kGrupoJuridica},
                                    {u"EMPRESA"_s, e},
                                    {u"PARTICIPACION"_s, 70.0},
                                    {u"CAPITAL"_s, 700000.0}});
    // The shares add up: 70 + 30 = 100 percent, and 700.000 + 300.000 = 1.000.000, which is the
    // CAPITALSOCIAL of both balances. The name of this member comes from the DATOSEMPHOLDING row
    // that cargarComunes inserted.
    Insertar(u"EMPRESASHOLDING"_s, {{u"HOLDING"_s, kGrupoJuridica},
                                    {u"EMPRESA"_s, kAsociada},
                                    {u"PARTICIPACION"_s, 30.0},
                                    {u"CAPITAL"_s, 300000.0}});

    // Equipment: two items in the balance (one used in the activity, one not) and one bought after it.
    const QList<std::tuple<int, QString, QString, double, int, QString, int, double, QString>> equipos{
        {kEquipoAfectadoJuridica, u"CATERPILLAR"_s, S, 2500000.0, 3, u"S"_s, 2015, 1500000.0, u"120G"_s},
        {kEquipoNoAfectadoJuridica, u"MERCEDES BENZ"_s, N, 400000.0, 8, u"S"_s, 2008, 200000.0, u"1634"_s},
        {kEquipoFueraBalanceJuridica, u"CZERWENY"_s, S, 350000.0, 11, u"N"_s, 2024, 300000.0, u"H350"_s}};
    // Nine values are bound by position, and several neighbours share a type, so the compiler
    // would not notice a swap such as costo with neto. The year is used twice, for ANIOADQUISICION
    // and for MODELO.
    for (const auto& [id, marca, afectado, costo, clase, enBalance, anio, neto, tipo] : equipos) {
        Insertar(u"TIPOEQUIPOEMP"_s, {{u"ID"_s, id},
                                      {u"MARCA"_s, marca},
                                      {u"AFECTADOACT"_s, afectado},
                                      {u"COSTOADQUISICION"_s, costo},
                                      {u"UBICACION"_s, u"OBRADOR RUTA 38"_s},
                                      {u"CLASEEQUIPO"_s, clase},
                                      {u"TIPO"_s, tipo},
                                      {u"ESTADOUSO"_s, u"MB"_s},
                                      {u"POTENCIA"_s, u"150"_s},
                                      {u"CAPACIDAD"_s, u""_s},
                                      {u"ANIOADQUISICION"_s, anio},
                                      {u"MODELO"_s, anio}});
        // Only items in the balance carry its closing date; the third one gets NULL. Its net value
        // of 300.000 thus stays out of the balance, which takes 1.500.000 and 200.000 from the
        // first two. The test compares with S, so the list has to use that same letter.
        Insertar(u"EQUIPOEMP"_s,
                 {{u"EMPRESA"_s, e},
                  {u"EQUIPO"_s, id},
                  {u"ENBALANCE"_s, enBalance},
                  {u"CODIGO"_s, u""_s},
                  {u"VALORNETOAMORT"_s, neto},
                  {u"PRENDADO"_s, N},
                  {u"CANTIDAD"_s, 1},
                  {u"FECHACIERREBAL"_s, enBalance == S ? QVariant(kBalanceUltimo) : QVariant()}});
    }

    // Real estate used in the activity.
    Insertar(u"BIENESRAICES"_s, {{u"ID"_s, kInmuebleJuridica},
                                 {u"PROVINCIA"_s, 1},
                                 {u"VALORCOSTO"_s, 4000000.0},
                                 {u"AFECTADOACT"_s, S},
                                 {u"DESTINO"_s, u"OBRADOR Y DEPÓSITO"_s},
                                 {u"NUMEROINSCREGPROP"_s, u"M-10234"_s},
                                 {u"NOMENCLATURA"_s, u"C I - S A - M 45 - P 12"_s},
                                 {u"ANIOADQ"_s, 2010},
                                 {u"ANIOCONST"_s, 2011},
                                 {u"SUPERFICIE"_s, 5000.0},
                                 {u"SUPCUBIERTA"_s, 850.5},
                                 {u"COSTOADQ"_s, 4000000.0}});
    // The net value of 3.000.000 is the one the newest balance repeats in NETOAMORTINMAFEC, and
    // FECHACIERREBAL ties it to that balance. The cost of 4.000.000 is in BIENESRAICES, since the
    // property and its place in the company's accounts are separate rows.
    Insertar(u"BIENESRAICESEMP"_s, {{u"IDBIEN"_s, kInmuebleJuridica},
                                    {u"OBSERVACIONES"_s, u""_s},
                                    {u"VALORNETOAMORT"_s, 3000000.0},
                                    {u"EMPRESA"_s, e},
                                    {u"PRENDADO"_s, N},
                                    {u"FECHACIERREBAL"_s, kBalanceUltimo}});

    // Balances. The newest one's goods in use (account 9) equal the net values declared in it:
    // equipment 1.500.000 + 200.000, real estate 3.000.000. Its sums and accounts 47 to 49 follow.
    Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, e},
                               {u"FECHACIERREEJER"_s, kBalanceAnterior},
                               {u"CAPITALSOCIAL"_s, 1000000.0},
                               {u"COSTOADQEQUIPOAFEC"_s, 2500000.0},
                               {u"COSTOADQEQUIPONAFECT"_s, 400000.0},
                               {u"COSTOADQINMAFEC"_s, 4000000.0},
                               {u"COSTOADQINMNAFEC"_s, 0.0},
                               {u"NETOAMORTEQUIPOAFEC"_s, 1750000.0},
                               {u"NETOAMORTEQUIPONAFECT"_s, 250000.0},
                               {u"NETOAMORTINMAFEC"_s, 3100000.0},
                               {u"NETOAMORTINMNAFEC"_s, 0.0}});
    // The cost of equipment in use, 2.850.000, is 2.500.000 + 350.000 and so includes the item
    // bought after the balance, while the net value of 1.500.000 leaves that item out. The
    // previous balance has 2.500.000, without it.
    Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, e},
                               {u"FECHACIERREEJER"_s, kBalanceUltimo},
                               {u"CAPITALSOCIAL"_s, 1000000.0},
                               {u"COSTOADQEQUIPOAFEC"_s, 2850000.0},
                               {u"COSTOADQEQUIPONAFECT"_s, 400000.0},
                               {u"COSTOADQINMAFEC"_s, 4000000.0},
                               {u"COSTOADQINMNAFEC"_s, 0.0},
                               {u"NETOAMORTEQUIPOAFEC"_s, 1500000.0},
                               {u"NETOAMORTEQUIPONAFECT"_s, 200000.0},
                               {u"NETOAMORTINMAFEC"_s, 3000000.0},
                               {u"NETOAMORTINMNAFEC"_s, 0.0}});
    // An account with no amount has no row, so a reader has to treat a missing one as zero.
    // Account 9 is again the sum of the net values of its balance: 1.750.000 + 250.000 + 3.100.000
    // = 5.100.000. Accounts 47 to 49 are not loaded for this year.
    const QList<std::pair<int, double>> patrimonialAnterior{{1, 850000.0},  {3, 2300000.0},  {5, 640000.0},
                                                            {9, 5100000.0}, {13, 1250000.0}, {16, 310000.0},
                                                            {22, 2400000.0}};
    // Accounts 47 to 49 are the averages of cost and net value in the BALANCEEMP row: (2.850.000 +
    // 1.500.000) / 2 = 2.175.000 for equipment in use, (400.000 + 200.000) / 2 = 300.000 for
    // equipment not in use, and (4.000.000 + 3.000.000) / 2 = 3.500.000 for real estate in use.
    // Changing a cost or a net value above means working these out again.
    const QList<std::pair<int, double>> patrimonialUltimo{
        {1, 1120500.5}, {3, 2750000.0}, {4, 180000.0},   {5, 720000.0},   {9, 4700000.0}, {13, 1410000.0},
        {15, 265000.0}, {16, 390000.0}, {22, 2100000.0}, {47, 2175000.0}, {48, 300000.0}, {49, 3500000.0}};
    // Account 31 exists only in this year, while 27 and 39 exist only in the next. A comparison of
    // both years has to go by account number and not by position in the list.
    const QList<std::pair<int, double>> resultadoAnterior{{26, 9800000.0}, {31, 120000.0}, {34, 7350000.0},
                                                          {37, 980000.0},  {40, 420000.0}, {43, 380000.0}};
    const QList<std::pair<int, double>> resultadoUltimo{{26, 12450000.0}, {27, 350000.0}, {34, 9300000.0},
                                                        {37, 1150000.0},  {39, 260000.0}, {40, 450000.0},
                                                        {43, 540000.0}};
    // Ties each pair of lists to its closing date. The balance is found by company and date, but
    // the date column has two names: FECHACIERREEJER in BALANCEEMP and FECHAFINEJER in the two
    // account tables. In all, 19 rows go to ESTPATRIMONIAL and 13 to ESTRESULTADO.
    for (const auto& [fecha, patrimonial, resultado] :
         {std::tuple{kBalanceAnterior, patrimonialAnterior, resultadoAnterior},
          std::tuple{kBalanceUltimo, patrimonialUltimo, resultadoUltimo}}) {
        for (const auto& [cuenta, saldo] : patrimonial)
            Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, e},
                                           {u"CUENTA"_s, cuenta},
                                           {u"FECHAFINEJER"_s, fecha},
                                           {u"SALDOHISTORICO"_s, saldo}});
        for (const auto& [cuenta, saldo] : resultado)
            Insertar(u"ESTRESULTADO"_s, {{u"EMPRESA"_s, e},
                                         {u"CUENTA"_s, cuenta},
                                         {u"FECHAFINEJER"_s, fecha},
                                         {u"SALDOHISTORICO"_s, saldo}});
    }

    // Works: a finished public work in joint venture, with extensions and invoices; a public work in
    // execution.
    Insertar(u"OBRA"_s,
             {{u"ID"_s, kObraTerminadaJuridica},
              {u"DESIGNACION"_s, u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s},
              {u"TIPOOBRA"_s, u"P"_s},
              {u"CONTRATANTE"_s, kComitenteVialidad},
              {u"UBICACION"_s, u"RUTA PROVINCIAL 5 KM 0 A 18"_s},
              {u"PAIS"_s, 1},
              {u"PROVINCIA"_s, 1},
              {u"LOCALIDAD"_s, 1},
              {u"FECHALICITACION"_s, QDate(2021, 1, 20)},
              {u"FECHACONTRATO"_s, QDate(2021, 3, 15)},
              {u"FECHAINICIO"_s, QDate(2021, 4, 1)},
              {u"FECHAFINALIZACION"_s, QDate(2022, 6, 30)},
              {u"MONTOCONTRACTUALORIGN"_s, 18500000.0},
              {u"FECHAMONTOCONT"_s, u"01/2021"_s},
              {u"PLAZOSCONTRATO"_s, 12.0},
              {u"IDDIRTECNICO"_s, QVariant()},
              {u"CALIFICACION"_s, 8.5}});
    // FECHAFINALIZACION is NULL because the work is still going on; the finished one above has a
    // date there. FECHAMONTOCONT is a month/year text, and in both works it is the month of the
    // tender date, here 04/2023 for 10 April 2023. The 9.600.000 and the term of 18 are the
    // starting point of the OBRAEJECUCION row below.
    Insertar(u"OBRA"_s, {{u"ID"_s, kObraEnEjecucionJuridica},
                         {u"DESIGNACION"_s, u"ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s},
                         {u"TIPOOBRA"_s, u"P"_s},
                         {u"CONTRATANTE"_s, kComitenteMunicipalidad},
                         {u"UBICACION"_s, u"BARRIO SAN ROMÁN"_s},
                         {u"PAIS"_s, 1},
                         {u"PROVINCIA"_s, 1},
                         {u"LOCALIDAD"_s, 1},
                         {u"FECHALICITACION"_s, QDate(2023, 4, 10)},
                         {u"FECHACONTRATO"_s, QDate(2023, 6, 1)},
                         {u"FECHAINICIO"_s, QDate(2023, 7, 1)},
                         {u"FECHAFINALIZACION"_s, QVariant()},
                         {u"MONTOCONTRACTUALORIGN"_s, 9600000.0},
                         {u"FECHAMONTOCONT"_s, u"04/2023"_s},
                         {u"PLAZOSCONTRATO"_s, 18.0},
                         {u"IDDIRTECNICO"_s, QVariant()},
                         {u"CALIFICACION"_s, QVariant()}});
    // Work ids are texts, not numbers. A work becomes the company's through OBRAEMP, since OBRA
    // has no company among the columns filled here.
    for (const QString& obra : {kObraTerminadaJuridica, kObraEnEjecucionJuridica})
        Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, obra}, {u"EMPRESA"_s, e}});
    // Each work has one speciality at 100 percent. CargarObrasNumerosas splits its works into two
    // halves instead, and the percentages of a work add up to 100 in both cases.
    Insertar(u"ESPECOBRA"_s,
             {{u"OBRA"_s, kObraTerminadaJuridica}, {u"ESPECIALIDAD"_s, 2}, {u"PORCENTAJE"_s, 100}});
    Insertar(u"ESPECOBRA"_s,
             {{u"OBRA"_s, kObraEnEjecucionJuridica}, {u"ESPECIALIDAD"_s, 1}, {u"PORCENTAJE"_s, 100}});
    // This extension changes only the term, so amount and month are NULL. With it the work has 12
    // + 3 = 15 months, which from 1 April 2021 end on 30 June 2022, the FECHAFINALIZACION of the
    // work.
    Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 1},
                               {u"OBRA"_s, kObraTerminadaJuridica},
                               {u"TIPOAMPL"_s, u"P"_s},
                               {u"FECHAAMPL"_s, QDate(2022, 2, 10)},
                               {u"PLAZOAMPL"_s, 3.0},
                               {u"MONTOAMPL"_s, QVariant()},
                               {u"FECHAMONTO"_s, QVariant()}});
    // This one changes only the amount, so the term is NULL. A sum over extensions has to cope
    // with NULL in either column: here 3 for the term and 2.150.000,50 for the amount. IDAMPL goes
    // on to 3 in the sole owner's work, so it does not restart for each work.
    Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 2},
                               {u"OBRA"_s, kObraTerminadaJuridica},
                               {u"TIPOAMPL"_s, u"M"_s},
                               {u"FECHAAMPL"_s, QDate(2022, 3, 5)},
                               {u"PLAZOAMPL"_s, QVariant()},
                               {u"MONTOAMPL"_s, 2150000.5},
                               {u"FECHAMONTO"_s, u"01/2022"_s}});
    // The shares of 60 and 40 refer to EMPRESAUTE ids, not to company codes, although the column
    // is called EMPRESA.
    Insertar(u"OBRAUTE"_s,
             {{u"IDOBRA"_s, kObraTerminadaJuridica}, {u"EMPRESA"_s, kUtePropia}, {u"PORCENTAJE"_s, 60.0}});
    Insertar(u"OBRAUTE"_s,
             {{u"IDOBRA"_s, kObraTerminadaJuridica}, {u"EMPRESA"_s, kUteSocio}, {u"PORCENTAJE"_s, 40.0}});
    // Invoices, and the monthly certifications rebuilt from them.
    const QList<std::tuple<QString, int, QString, QDate, double>> facturas{
        {kObraTerminadaJuridica, 1, u"0001-00000125"_s, QDate(2021, 5, 31), 3200000.0},
        {kObraTerminadaJuridica, 2, u"0001-00000131"_s, QDate(2021, 6, 30), 4100000.0},
        {kObraTerminadaJuridica, 3, u"0001-00000140"_s, QDate(2021, 6, 30), 900000.0},
        {kObraTerminadaJuridica, 4, u"0001-00000188"_s, QDate(2022, 5, 31), 10300000.0},
        {kObraEnEjecucionJuridica, 1, u"0001-00000402"_s, QDate(2023, 8, 31), 1200000.0},
        {kObraEnEjecucionJuridica, 2, u"0001-00000415"_s, QDate(2023, 10, 31), 1650000.25}};
    // ID restarts at 1 for each work. The four invoices of the finished work add up to 3.200.000 +
    // 4.100.000 + 900.000 + 10.300.000 = 18.500.000, the contract amount before its extension.
    for (const auto& [obra, id, numero, fecha, monto] : facturas)
        Insertar(u"FACTURASOBRA"_s, {{u"OBRA"_s, obra},
                                     {u"ID"_s, id},
                                     {u"NUMERO"_s, numero},
                                     {u"FECHA"_s, fecha},
                                     {u"MONTO"_s, monto}});
    // One row per work and month. Invoices 2 and 3 of the finished work both fall in June 2021, so
    // they make a single certification of 4.100.000 + 900.000 = 5.000.000, and six invoices give
    // five rows. These figures are typed, not computed, so an invoice changed above has to be
    // changed here too.
    const QList<std::tuple<QString, int, int, double>> certificaciones{
        {kObraTerminadaJuridica, 5, 2021, 3200000.0},
        {kObraTerminadaJuridica, 6, 2021, 5000000.0},
        {kObraTerminadaJuridica, 5, 2022, 10300000.0},
        {kObraEnEjecucionJuridica, 8, 2023, 1200000.0},
        {kObraEnEjecucionJuridica, 10, 2023, 1650000.25}};
    for (const auto& [obra, mes, anio, monto] : certificaciones)
        Insertar(u"CERTIFICACIONOBRA"_s,
                 {{u"OBRA"_s, obra}, {u"MES"_s, mes}, {u"ANIO"_s, anio}, {u"MONTOCERT"_s, monto}});

    // Technical representatives with their specialities.
    Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, kIngenieroJuridica.tipo},
                               {u"NUMERODOC"_s, kIngenieroJuridica.numero},
                               {u"NOMBRE"_s, u"CARLOS EDUARDO"_s},
                               {u"APELLIDO"_s, u"ROMERO"_s},
                               {u"TITULO"_s, u"INGENIERO CIVIL"_s},
                               {u"NUMEROMATRICULA"_s, u"1187"_s},
                               {u"UNIVERSIDAD"_s, u"UNIVERSIDAD NACIONAL DE CÓRDOBA"_s}});
    // DIRTECNICO describes the person and has no company; what ties a representative to one comes
    // in DIRTECNICOEMP.
    Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, kArquitectaJuridica.tipo},
                               {u"NUMERODOC"_s, kArquitectaJuridica.numero},
                               {u"NOMBRE"_s, u"MARÍA INÉS"_s},
                               {u"APELLIDO"_s, u"OLIVERA"_s},
                               {u"TITULO"_s, u"ARQUITECTA"_s},
                               {u"NUMEROMATRICULA"_s, u"E/T"_s},
                               {u"UNIVERSIDAD"_s, u"UNIVERSIDAD NACIONAL DE TUCUMÁN"_s}});
    // The engineer represents the company but is neither its owner nor part of it. Of the two
    // technical representatives this is the only one with REPRESENTA set to S, and also the one
    // named for the tender.
    Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, kIngenieroJuridica.tipo},
                                  {u"NUMERODOC"_s, kIngenieroJuridica.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"PERTENECEEMP"_s, N},
                                  {u"REPRESENTA"_s, S},
                                  {u"DUEÑO"_s, N},
                                  {u"FECHAINICIO"_s, QDate(2022, 1, 1)},
                                  {u"PLAZO"_s, 36.0}});
    Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, kArquitectaJuridica.tipo},
                                  {u"NUMERODOC"_s, kArquitectaJuridica.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"PERTENECEEMP"_s, N},
                                  {u"REPRESENTA"_s, N},
                                  {u"DUEÑO"_s, N},
                                  {u"FECHAINICIO"_s, QDate(2023, 3, 1)},
                                  {u"PLAZO"_s, 24.0}});
    // Four rows in all, keyed by speciality, company and document. Together they cover 1, 2, 3 and
    // 10, the set given in ESPECHABILITADASEMP, with no speciality shared between the two people.
    for (const auto& [doc, especialidad] :
         {std::pair{kIngenieroJuridica, 2}, std::pair{kIngenieroJuridica, 3},
          std::pair{kIngenieroJuridica, 10}, std::pair{kArquitectaJuridica, 1}})
        Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, especialidad},
                                           {u"EMPRESA"_s, e},
                                           {u"TIPODOC"_s, doc.tipo},
                                           {u"NUMERODOC"_s, doc.numero}});
    // An address with no DOMICILIOSEMP row: it belongs to the engineer through DOMICILIOREPTEC
    // below. CP is NULL here, while the company's own addresses have one.
    Insertar(u"DOMICILIO"_s, {{u"ID"_s, kDomicilioIngenieroJuridica},
                              {u"DIRECCION"_s, u"JOAQUÍN V. GONZÁLEZ 312"_s},
                              {u"TIPO"_s, u"R"_s},
                              {u"LOCALIDAD"_s, 1},
                              {u"PROVINCIA"_s, 1},
                              {u"CP"_s, QVariant()}});
    // The telephone goes in the link row itself, not in TELEFONODOMICILIO as for the company's
    // addresses. Only the engineer has an address; the architect has none.
    Insertar(u"DOMICILIOREPTEC"_s, {{u"TIPODOC"_s, kIngenieroJuridica.tipo},
                                    {u"NUMERODOC"_s, kIngenieroJuridica.numero},
                                    {u"IDDOMICILIO"_s, kDomicilioIngenieroJuridica},
                                    {u"TELEFONO"_s, u"0380-154778899"_s}});

    // Capacity inputs: the finished work for the technical capacity, the year 2023 as production
    // period with the work in execution, and that work's total certification.
    Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, kObraTerminadaJuridica}, {u"CALCULO"_s, u"T"_s}});
    // Start and end are kept as separate month and year numbers, and both months count as part of
    // the period. ID 1 is the period that CargarObrasNumerosas attaches its works to, so it has to
    // exist under that number.
    Insertar(u"PERIODOPRODUCCION"_s, {{u"EMPRESA"_s, e},
                                      {u"ID"_s, 1},
                                      {u"MESINICIO"_s, 1},
                                      {u"ANIOINICIO"_s, 2023},
                                      {u"MESFIN"_s, 12},
                                      {u"ANIOFIN"_s, 2023}});
    // The two certifications of this work, August and October 2023, lie inside the period, so it
    // contributes 1.200.000 + 1.650.000,25 = 2.850.000,25.
    Insertar(u"OBRAPERPRODUCCION"_s,
             {{u"EMPRESA"_s, e}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, kObraEnEjecucionJuridica}});
    // Certified and remaining parts add up to the contract: 2.850.000,25 + 6.749.999,75 =
    // 9.600.000 for the amount, and 6 + 12 = 18 for the term. The certified amount is also the sum
    // of the two CERTIFICACIONOBRA rows of this work.
    Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObraEnEjecucionJuridica},
                                  {u"ID"_s, 1},
                                  {u"MONTOCERTIFICADO"_s, 2850000.25},
                                  {u"PLAZOCERTIFICADO"_s, 6.0},
                                  {u"MONTORESTANTE"_s, 6749999.75},
                                  {u"TIEMPORESTANTE"_s, 12.0}});

    // Presentation row, the specialities applied for and the communicated bank account.
    Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"A"_s},
                             {u"TIPOACT"_s, u"O"_s},
                             {u"EMPRESA"_s, e},
                             {u"TIPODOC"_s, kPresidente.tipo},
                             {u"NUMERODOC"_s, kPresidente.numero},
                             {u"CARACTER"_s, u"PRESIDENTE"_s},
                             {u"FECHAPRES"_s, QDate(2024, 4, 15)},
                             {u"CODIGOB"_s, QVariant()},
                             {u"MODIFICADO"_s, S},
                             {u"FECHACIERREEJER"_s, kBalanceUltimo},
                             {u"VALIDEZIERIC"_s, QVariant()}});
    // Two of the four enabled specialities are applied for. FECHAPRES repeats the date of the
    // DATOSEMP row above, which is how the two can be matched, so the dates have to move together.
    for (int especialidad : {1, 10})
        Insertar(
            u"ESPECEMPRESA"_s,
            {{u"EMPRESA"_s, e}, {u"ESPECIALIDAD"_s, especialidad}, {u"FECHAPRES"_s, QDate(2024, 4, 15)}});
    // The account was communicated on 20 April 2023, a year before the presentation of 15 April
    // 2024, so the two dates must not be taken for one. The signatory is the president in both.
    Insertar(u"PRESENTACUENTABANCARIA"_s, {{u"IDCUENTA"_s, kCuentaJuridica},
                                           {u"EMPRESA"_s, e},
                                           {u"FECHA"_s, QDate(2023, 4, 20)},
                                           {u"TIPODOC"_s, kPresidente.tipo},
                                           {u"NUMERODOC"_s, kPresidente.numero},
                                           {u"CARACTER"_s, u"PRESIDENTE"_s}});

    // A tender in joint venture with the partner company, and its certificate-to-bid row.
    Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, kLicitacionAnio},
                                   {u"NUMERO"_s, kLicitacionJuridicaNumero},
                                   {u"COMITENTE"_s, kComitenteVialidad},
                                   {u"TIPOLIC"_s, u"P"_s},
                                   {u"PERIODOBASE"_s, u"03/2024"_s},
                                   {u"PLAZO"_s, 10.0},
                                   {u"MEDIDAPLAZO"_s, u"M"_s},
                                   {u"FECHAAPERTURA"_s, QDate(2024, 5, 20)},
                                   {u"HORAAPERTURA"_s, u"10:30"_s},
                                   {u"REPARTICION"_s, u"DIRECCIÓN PROVINCIAL DE VIALIDAD"_s},
                                   {u"LUGARAPERTURA"_s, u"SALA DE LICITACIONES, AV. SAN MARTÍN 1450"_s},
                                   {u"DENOMINACION"_s, u"REPAVIMENTACIÓN RUTA PROVINCIAL 9"_s},
                                   {u"MONTOPRES"_s, 24000000.0},
                                   {u"TIPOPRESEMP"_s, u"U"_s}});
    // Splits the budget of 24.000.000 by speciality and derives both capacities. The percentages
    // must add up to 100, and the amount repeats MONTOPRES of the tender above. For the 80 percent
    // the technical capacity is 19.200.000, and for the 20 percent it is 4.800.000.
    for (const auto& [especialidad, porcentaje] : {std::pair{2, 80.0}, std::pair{10, 20.0}}) {
        const double tecnica = 24000000.0 * porcentaje / 100;
        // CAPLIBRE brings the share to a full year: the 10 is the PLAZO of the tender in months,
        // and 12 the months of a year. So 19.200.000 / 10 * 12 = 23.040.000, and 4.800.000 / 10 *
        // 12 = 5.760.000. A different PLAZO has to be changed here as well.
        Insertar(u"ESPECOBRALIC"_s, {{u"COMITENTELIC"_s, kComitenteVialidad},
                                     {u"NROLIC"_s, kLicitacionJuridicaNumero},
                                     {u"AÑOLIC"_s, kLicitacionAnio},
                                     {u"TIPOLIC"_s, u"P"_s},
                                     {u"ESPECIALIDAD"_s, especialidad},
                                     {u"PORCENTAJE"_s, porcentaje},
                                     {u"CAPTECNICA"_s, tecnica},
                                     {u"CAPLIBRE"_s, tecnica / 10 * 12}});
    }
    // The shares of the bid add up to 60 + 40 = 100, and only the company itself has APORTACAPTEC
    // set to S. The partner is the second company of cargarComunes, unlike in the finished work,
    // where it is the associated one.
    for (const auto& [empresa, porcentaje, aporta] :
         {std::tuple{e, 60.0, S}, std::tuple{kSocioLicitacion, 40.0, N}})
        Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, kLicitacionAnio},
                                      {u"NUMERO"_s, kLicitacionJuridicaNumero},
                                      {u"COMITENTE"_s, kComitenteVialidad},
                                      {u"TIPOLIC"_s, u"P"_s},
                                      {u"EMPRESA"_s, empresa},
                                      {u"PORCENTAJE"_s, porcentaje},
                                      {u"APORTACAPTEC"_s, aporta}});
    // The tender key is year, number, client and type, but its columns change name from table to
    // table: AÑO and NUMERO in OBRALICITACION, AÑOLIC and NROLIC in ESPECOBRALIC, AÑOOBRA and
    // NROOBRA here. TIPOOBRA in this row is the TIPOLIC of the tender, not the type of a work.
    Insertar(u"REPTECOBRALIC"_s, {{u"TIPODOC"_s, kIngenieroJuridica.tipo},
                                  {u"NUMERODOC"_s, kIngenieroJuridica.numero},
                                  {u"TIPOOBRA"_s, u"P"_s},
                                  {u"NROOBRA"_s, kLicitacionJuridicaNumero},
                                  {u"AÑOOBRA"_s, kLicitacionAnio},
                                  {u"COMITENTE"_s, kComitenteVialidad},
                                  {u"EMPRESA"_s, e}});
    // The second DATOSEMP row of this company, told from the presentation by TIPOTRAMITE: L here,
    // A above. Only three columns are given, so a query by company alone finds two rows, and this
    // one has no signatory or date.
    Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"L"_s}, {u"TIPOACT"_s, u"O"_s}, {u"EMPRESA"_s, e}});
}

// Loads a company with long texts and many rows per list: 25 registration changes, 33 activities,
// 18 members, 14 technical representatives, 33 references, 30 account holders and 26 group
// members. It has no balances, goods, works or tenders. The constructor does not load it, so the
// test calls it, once per database, and it ends with its own Confirmar.
void BaseDePrueba::CargarEmpresaGrande()
{
    cargarComunes();
    const int e = kGrande;
    // Account, group and address ids are written here as 50, apart from the named constants of the
    // other companies. The references take 100 to 132 and the group members 201 to 225. Rows added
    // to the shared tables by other loaders must keep clear of these numbers.
    const int cuenta = 50;
    const int grupo = 50;
    const int domicilio = 50;
    Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, e}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, u"9901"_s}});
    QString objeto;
    // Repeats the whole sentence until the text has at least 8000 characters, so the result ends
    // after a complete sentence and is a little longer than 8000. The second literal has no prefix
    // of its own: joined to the first, it becomes part of the same UTF-16 text.
    while (objeto.size() < 8000)
        objeto +=
            u"EJECUCIÓN, DIRECCIÓN, ADMINISTRACIÓN Y CONSULTORÍA DE OBRAS PÚBLICAS Y PRIVADAS DE "
            "ARQUITECTURA, INGENIERÍA VIAL, HIDRÁULICA, SANITARIA, ELÉCTRICA Y DE TELECOMUNICACIONES; "_s;
    // The account with id 50 is inserted only later, as with the legal person's. The term is again
    // 99 years, from 1998 to 2097. The number in the registry is a text with dots and a comma, so
    // it must not be read as a number.
    Insertar(u"EMPRESAIND"_s,
             {{u"CODIGO"_s, e},
              {u"SOCIEDAD"_s, S},
              {u"RAZONSOCIAL"_s, kRazonSocialGrande},
              {u"FECHACONSSOC"_s, QDate(1998, 3, 15)},
              {u"FECHAVENCSOC"_s, QDate(2097, 3, 15)},
              {u"REGPUBCOMERCIO"_s, 1},
              {u"FECHAINSRPCOM"_s, QDate(1998, 4, 20)},
              {u"NUMINSRPCOM"_s, u"98.765.432,10"_s},
              {u"NUMFOLIORPCOM"_s, u"4512"_s},
              {u"NUMLIBRORPCOM"_s, u"1234"_s},
              {u"TIPOLOC"_s, u"Q"_s},
              {u"CUIT"_s, u"30998877665"_s},
              {u"INGBRUTOS"_s, u"SH-0045120000-1"_s},
              {u"IERIC"_s, u"MP-1234567890"_s},
              {u"FECHAINSCIB"_s, QDate(1998, 5, 10)},
              {u"NROINSCCONSEJO"_s, u"E-2345678901"_s},
              {u"FECHAINSCIERIC"_s, QDate(1998, 6, 1)},
              {u"AGENCIAAFIP"_s, u"AGENCIA SEDE VALDORA DE LA DIRECCIÓN REGIONAL NOROESTE"_s},
              {u"CODACTPCPALAFIP"_s, u"421000"_s},
              {u"CIERREEJER"_s, u"6"_s},
              {u"OBJETOSOCIAL"_s, objeto},
              {u"PRORROGAVENCSOC"_s, 0},
              {u"CODIGOQERN"_s, u"9901"_s},
              {u"IDCUENTA"_s, cuenta}});
    // Each change comes seven months after the one before, counted from 10 January 2000: the first
    // on 10 August 2000 and the 25th, 175 months on, on 10 August 2014. Number, folio and book
    // rise with it, from 10001, 101 and 21 to 10025, 125 and 45. Naming QString makes the joined
    // text a real QString even where + gives a string builder, which would not fit in a QVariant.
    for (int i = 1; i <= 25; ++i)
        Insertar(u"MODIFREGPUBCOM"_s,
                 {{u"FECHAINSRPCOM"_s, QDate(2000, 1, 10).addMonths(7 * i)},
                  {u"MOTIVO"_s, QString(u"MODIFICACIÓN Nº "_s + QString::number(i) +
                                        u" DEL ESTATUTO SOCIAL: AUMENTO DE CAPITAL, CAMBIO DE DOMICILIO "
                                        "LEGAL Y DESIGNACIÓN DE NUEVAS AUTORIDADES DEL DIRECTORIO"_s)},
                  {u"NUMINSRPCOM"_s, QString::number(10000 + i)},
                  {u"NUMFOLIORPCOM"_s, QString::number(100 + i)},
                  {u"NUMLIBRORPCOM"_s, QString::number(20 + i)},
                  {u"REGPUBCOMERCIO"_s, 1},
                  {u"EMPRESA"_s, e}});
    // Codes 429001 to 429033, generated by number alone. The main activity 421000 is again only in
    // EMPRESAIND.
    for (int i = 1; i <= 33; ++i)
        Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, QString::number(429000 + i)}, {u"EMPRESA"_s, e}});
    Insertar(u"INSC_AFIP"_s,
             {{u"CODIGOAFIP"_s, u"10"_s}, {u"EMPRESA"_s, e}, {u"FECHAINSC"_s, u"15/04/1998"_s}});
    Insertar(u"INSCREMP"_s, {{u"ORGANISMO"_s, u"MUNICIPALIDAD DE LA CIUDAD CAPITAL DE VALDORA"_s},
                             {u"FECHAINS"_s, u"10/06/1998"_s},
                             {u"NOMBREIMP"_s, u"TASA DE SEGURIDAD E HIGIENE Y DE HABILITACIÓN COMERCIAL"_s},
                             {u"NROINSC"_s, u"SH-0045120000-1"_s},
                             {u"EMPRESA"_s, e}});
    // One legal address, long, with many phones; no real address nor one in the province.
    Insertar(u"DOMICILIO"_s,
             {{u"ID"_s, domicilio},
              {u"DIRECCION"_s, u"AVENIDA GOBERNADOR JUAN FACUNDO QUIROGA Y DOCTOR JOAQUÍN VÍCTOR GONZÁLEZ "
                               "Nº 1845, PISO 12, OFICINAS B Y C"_s},
              {u"TIPO"_s, u"L"_s},
              {u"LOCALIDAD"_s, 1},
              {u"PROVINCIA"_s, 1},
              {u"CP"_s, u"F5300ABC"_s}});
    // The company's only address. Code that expects one of type R or N has to cope with finding
    // none.
    Insertar(u"DOMICILIOSEMP"_s, {{u"EMPRESA"_s, e}, {u"IDDOMICILIO"_s, domicilio}});
    // Gives 0380-4427711 to 0380-4427718. The suffix starts at 11 so that it has two digits
    // throughout and the numbers keep the same length.
    for (int i = 1; i <= 8; ++i)
        Insertar(u"TELEFONODOMICILIO"_s, {{u"TELEFONO"_s, QString(u"0380-44277"_s + QString::number(10 + i))},
                                          {u"DOMICILIO"_s, domicilio},
                                          {u"IDTEL"_s, i}});
    // Every speciality of the registry, applied for.
    conexion_->Ejecutar(u"INSERT INTO ESPECEMPRESA (EMPRESA, ESPECIALIDAD, FECHAPRES) "
                        "SELECT ?, ID, ? FROM ESPECIALIDAD"_s,
                        {e, QDate(2024, 4, 15)});
    // People: 18 members, 14 technical representatives, an attorney and an accountant.
    const auto persona = [this](const Documento& doc, const QString& nombre, const QString& apellido) {
        // Builds the CUIL from the document: 20, the eight digits and a final 3, so 31000000 gives
        // 20310000003, eleven characters. The last digit is fixed and not calculated from the
        // others. The document has to be unique, as it is what the role tables look the person up
        // by.
        Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, doc.tipo},
                                {u"NUMERODOC"_s, doc.numero},
                                {u"NOMBRE"_s, nombre},
                                {u"APELLIDO"_s, apellido},
                                {u"DOMICILIO"_s, u"AVENIDA SAN NICOLÁS DE BARI OESTE 1200, BARRIO CENTRO, "
                                                 "CIUDAD DE VALDORA"_s},
                                {u"INSCRIBESOC"_s, N},
                                {u"CUIL"_s, QString(u"20"_s + doc.numero + u"3"_s)}});
    };
    // Each turn adds a person and the membership that refers to it. The letter at the end of the
    // surname goes from A to R and keeps the names apart, which works for up to 26 members.
    for (int i = 0; i < 18; ++i) {
        // Documents 31000000 to 31000017. The presentation rows at the end name the signatory by
        // kPrimerIntegranteGrande, so that constant and the start of this range have to stay in
        // step.
        const Documento doc{u"DNI"_s, QString::number(31000000 + i)};
        persona(doc, u"MARÍA DE LOS ÁNGELES GUADALUPE"_s,
                QString(u"FERNÁNDEZ DE LA CRUZ Y ALTAMIRANO "_s + QChar(u'A' + i)));
        // Only the first member is the president and represents the company; the other 17 are
        // directors with N. The CARACTER of the first is repeated in DATOSEMP and
        // PRESENTACUENTABANCARIA.
        Insertar(u"INTEGRANTEEMP"_s,
                 {{u"TIPODOC"_s, doc.tipo},
                  {u"NUMERODOC"_s, doc.numero},
                  {u"EMPRESA"_s, e},
                  {u"CARACTER"_s, i == 0 ? u"PRESIDENTE DEL DIRECTORIO"_s : u"DIRECTOR TITULAR"_s},
                  {u"NACIONALIDAD"_s, u"ARGENTINA"_s},
                  {u"FECHAINICIO"_s, QDate(2022, 5, 1)},
                  {u"REPRESENTA"_s, i == 0 ? S : N},
                  {u"PLAZO"_s, 3}});
    }
    // These documents, 32000000 to 32000013, form a range of their own, so none is also a member.
    // The persona helper is not called, because DIRTECNICO carries the names; surnames end in A to
    // N.
    for (int i = 0; i < 14; ++i) {
        const Documento doc{u"DNI"_s, QString::number(32000000 + i)};
        Insertar(u"DIRTECNICO"_s,
                 {{u"TIPODOC"_s, doc.tipo},
                  {u"NUMERODOC"_s, doc.numero},
                  {u"NOMBRE"_s, u"JUAN CARLOS ALBERTO"_s},
                  {u"APELLIDO"_s, QString(u"RODRÍGUEZ PEÑALOZA DE LA VEGA "_s + QChar(u'A' + i))},
                  {u"TITULO"_s, u"INGENIERO EN CONSTRUCCIONES Y ESPECIALISTA EN ESTRUCTURAS"_s},
                  {u"NUMEROMATRICULA"_s, QString(u"MP-1234/"_s + QString::number(i))},
                  {u"UNIVERSIDAD"_s, u"UNIVERSIDAD TECNOLÓGICA NACIONAL, FACULTAD REGIONAL LA RIOJA"_s}});
        // Here the 14 representatives all have REPRESENTA set to S, unlike the legal person, where
        // just one of two has it.
        Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, doc.tipo},
                                      {u"NUMERODOC"_s, doc.numero},
                                      {u"EMPRESA"_s, e},
                                      {u"PERTENECEEMP"_s, N},
                                      {u"REPRESENTA"_s, S},
                                      {u"DUEÑO"_s, N},
                                      {u"FECHAINICIO"_s, QDate(2023, 1, 1)},
                                      {u"PLAZO"_s, 36.0}});
        // Every representative has the same three specialities, which makes 14 * 3 = 42 rows. A
        // list of the specialities covered has to remove the repeats to get 1, 2 and 3.
        for (int especialidad : {1, 2, 3})
            Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, especialidad},
                                               {u"EMPRESA"_s, e},
                                               {u"TIPODOC"_s, doc.tipo},
                                               {u"NUMERODOC"_s, doc.numero}});
    }
    const Documento apoderado{u"DNI"_s, u"33000000"_s};
    // The person goes in before the role that refers to the document. With the accountant below
    // and the 18 members, the company adds 20 PERSONA rows.
    persona(apoderado, u"ROBERTO"_s, u"SAAVEDRA"_s);
    // REPRESENTA is N, so the attorney does not join the president among those who represent the
    // company.
    Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, apoderado.tipo},
                               {u"NUMERODOC"_s, apoderado.numero},
                               {u"EMPRESA"_s, e},
                               {u"TIPOPODER"_s, u"GENERAL DE ADMINISTRACIÓN Y DISPOSICIÓN"_s},
                               {u"REPRESENTA"_s, N},
                               {u"FECHAVENC"_s, QDate(2027, 12, 31)}});
    const Documento contador{u"DNI"_s, u"33000001"_s};
    persona(contador, u"LUCÍA"_s, u"BUSTOS"_s);
    Insertar(u"CONTADORESEMP"_s, {{u"TIPODOC"_s, contador.tipo},
                                  {u"NUMERODOC"_s, contador.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"FIRMABALANCE"_s, S},
                                  {u"FIRMAFORMULARIOS"_s, S}});
    // References: banks with long branches and 30 commercial ones with long e-mail addresses.
    for (int i = 0; i < 33; ++i) {
        // References 0 to 2 are the banks, with ids 100 to 102, and 3 to 32 the commercial ones,
        // with ids 103 to 132. The turn number ends the name and is part of the e-mail, so no two
        // rows have the same text.
        const int id = 100 + i;
        const bool banco = i < 3;
        Insertar(
            u"REFERENCIAS"_s,
            {{u"ID"_s, id},
             {u"TIPO"_s, banco ? u"B"_s : u"C"_s},
             {u"NOMBRE"_s, QString((banco ? u"BANCO DE LA PROVINCIA DE VALDORA, SUCURSAL CENTRO CÍVICO Y "
                                            "ADMINISTRATIVO "_s
                                          : u"CORRALÓN Y FERRETERÍA INDUSTRIAL EL SOL DEL NOROESTE "
                                            "S.R.L. "_s) +
                                   QString::number(i))},
             {u"DOMICILIO"_s, u"AVENIDA GOBERNADOR ORTIZ DE OCAMPO ESQUINA PELAGIO B. LUNA 2100"_s},
             {u"LOCALIDAD"_s, 1},
             {u"PROVINCIA"_s, 1},
             {u"CODPOSTAL"_s, u"F5300ABC"_s},
             {u"TELEFONO"_s, u"0380-4427788 / 0380-4427789 / 0380-154556677"_s},
             {u"EMAIL"_s, QString(u"administracion.comercial."_s + QString::number(i) +
                                  u"@ferreteriaindustrialdelnoroeste.bancoprovincia.com.ar"_s)}});
        // Links the reference in the same turn, so the 33 ids need not be listed a second time.
        Insertar(u"REFERENCIASEMP"_s, {{u"IDREFERENCIA"_s, id}, {u"EMPRESA"_s, e}});
    }
    // Has the id that IDCUENTA of EMPRESAIND above already refers to. Number and CBU are those of
    // the legal person's account, so a search by either can find two rows.
    Insertar(u"CUENTABANCARIA"_s,
             {{u"ID"_s, cuenta},
              {u"TIPOCUENTA"_s, u"C"_s},
              {u"NUMERO"_s, u"4520-0012345/6"_s},
              {u"CBU"_s, u"0110452020045200123456"_s},
              {u"SUCURSAL"_s, u"VALDORA CENTRO CÍVICO, ADMINISTRATIVO Y JUDICIAL (SUCURSAL 4520)"_s},
              {u"DENOMINACION"_s, kRazonSocialGrande}});
    // Thirty holders on one account, numbered from 1 as in the other companies. The number also
    // ends the name, so the rows can be told apart in a listing.
    for (int i = 1; i <= 30; ++i)
        Insertar(u"TITULAR"_s,
                 {{u"IDCUENTA"_s, cuenta},
                  {u"ID"_s, i},
                  {u"NOMBRE"_s, QString(u"FERNÁNDEZ DE LA CRUZ Y ALTAMIRANO, MARÍA DE LOS ÁNGELES "_s +
                                        QString::number(i))}});
    Insertar(u"CORREO"_s,
             {{u"ID"_s, 50},
              {u"CODEMP"_s, e},
              {u"EMAIL"_s, u"administracion.general.de.obras@consorcioconstructordelnoroeste.com.ar"_s},
              {u"NOMBRE"_s, u"FERNÁNDEZ DE LA CRUZ Y ALTAMIRANO, MARÍA DE LOS ÁNGELES"_s},
              {u"NOTIFICADOVENC"_s, N}});
    // Its group: the company controls it, with 25 other members.
    for (int i = 0; i < 26; ++i) {
        // The first turn is the company itself, under its own code. The rest get ids 201 to 225,
        // which exist only in the group tables and have no EMPRESAS row.
        const int id = i == 0 ? e : 200 + i;
        // The LL suffix is needed because 30700000000 does not fit in a 32-bit int. Adding the
        // turn number gives each member its own eleven-digit CUIT, up to 30700000025.
        Insertar(u"DATOSEMPHOLDING"_s,
                 {{u"ID"_s, id},
                  {u"RAZONSOCIAL"_s, i == 0 ? kRazonSocialGrande
                                            : QString(u"EMPRESA CONSTRUCTORA ASOCIADA DEL NOROESTE S.A. "_s +
                                                      QString::number(i))},
                  {u"ACTPCPAL"_s, u"CONSTRUCCIÓN, REFORMA Y REPARACIÓN DE OBRAS DE INFRAESTRUCTURA PARA EL "
                                  "TRANSPORTE"_s},
                  {u"CUIT"_s, QString::number(30700000000LL + i)},
                  {u"PAIS"_s, 1},
                  {u"DIRECCION"_s, u"AVENIDA GOBERNADOR JUAN FACUNDO QUIROGA 1845"_s},
                  {u"TELEFONO"_s, u"0380-4427788"_s},
                  {u"PROVINCIA"_s, 1},
                  {u"LOCALIDAD"_s, 1}});
        // The shares add up to 100: 50 for the company and 25 * 2 for the others. With another
        // number of members the 2.0 has to change too.
        Insertar(u"EMPRESASHOLDING"_s, {{u"HOLDING"_s, grupo},
                                        {u"EMPRESA"_s, id},
                                        {u"PARTICIPACION"_s, i == 0 ? 50.0 : 2.0},
                                        {u"CAPITAL"_s, i == 0 ? 98765432.1 : 1234567.89}});
    }
    // The group row comes after its members, the other way round from the legal person's load. As
    // with the account, this works only while the reference from EMPRESASHOLDING is not enforced
    // at each statement.
    Insertar(u"HOLDING"_s, {{u"ID"_s, grupo},
                            {u"NOMBRE"_s, u"GRUPO ECONÓMICO CONSORCIO CONSTRUCTOR Y CONSULTOR DEL NOROESTE "
                                          "ARGENTINO"_s},
                            {u"EMPCONTROLANTE"_s, e}});
    // FECHAPRES is the date given to the ESPECEMPRESA rows above, so both belong to the same
    // presentation. FECHACIERREEJER is left out, since no balance is loaded for this company.
    Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"I"_s},
                             {u"TIPOACT"_s, u"O"_s},
                             {u"EMPRESA"_s, e},
                             {u"TIPODOC"_s, kPrimerIntegranteGrande.tipo},
                             {u"NUMERODOC"_s, kPrimerIntegranteGrande.numero},
                             {u"CARACTER"_s, u"PRESIDENTE DEL DIRECTORIO"_s},
                             {u"FECHAPRES"_s, QDate(2024, 4, 15)},
                             {u"MODIFICADO"_s, S}});
    // The account is communicated on the day of the presentation itself, unlike the legal
    // person's, which came a year earlier.
    Insertar(u"PRESENTACUENTABANCARIA"_s, {{u"IDCUENTA"_s, cuenta},
                                           {u"EMPRESA"_s, e},
                                           {u"FECHA"_s, QDate(2024, 4, 15)},
                                           {u"TIPODOC"_s, kPrimerIntegranteGrande.tipo},
                                           {u"NUMERODOC"_s, kPrimerIntegranteGrande.numero},
                                           {u"CARACTER"_s, u"PRESIDENTE DEL DIRECTORIO"_s}});
    // Needed here because a test calls this loader after the constructor has already run its own
    // Confirmar.
    Confirmar();
}

// Loads a company with a single owner: fewer rows, NULL in what applies only to partnerships, and
// one person in several roles. It calls cargarComunes, which does nothing if another loader came
// first, and leaves Confirmar to the caller. Like the other company loaders, it can run once per
// database.
void BaseDePrueba::CargarEmpresaFisica()
{
    cargarComunes();
    const int e = kFisica;

    // Company record and registrations: a sole owner, married, closing in December.
    Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, e}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, kCodigoQernFisica}});
    // SOCIEDAD is N, and the dates and purpose of a partnership are NULL, not empty texts. Code
    // that formats FECHACONSSOC or FECHAVENCSOC has to accept a missing date. IDCUENTA refers to
    // an account inserted further down.
    Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, e},
                               {u"SOCIEDAD"_s, N},
                               {u"RAZONSOCIAL"_s, kRazonSocialFisica},
                               {u"FECHAINSQERN"_s, QDate(2012, 9, 3)},
                               {u"FECHACONSSOC"_s, QVariant()},
                               {u"FECHAVENCSOC"_s, QVariant()},
                               {u"REGPUBCOMERCIO"_s, 1},
                               {u"FECHAINSRPCOM"_s, QDate(2011, 11, 8)},
                               {u"NUMINSRPCOM"_s, u"2871"_s},
                               {u"NUMFOLIORPCOM"_s, u"9"_s},
                               {u"NUMLIBRORPCOM"_s, u"4"_s},
                               {u"TIPOLOC"_s, S},
                               {u"FECHAVENCCAP"_s, QVariant()},
                               {u"CUIT"_s, kCuitFisica},
                               {u"INGBRUTOS"_s, u"901-778812-3"_s},
                               {u"IERIC"_s, u"61234"_s},
                               {u"FECHAINSCIB"_s, QDate(2011, 12, 1)},
                               {u"NROINSCCONSEJO"_s, u"E/T"_s},
                               {u"FECHAINSCIERIC"_s, QDate(2012, 1, 20)},
                               {u"AGENCIAAFIP"_s, u"AGENCIA SEDE VALDORA"_s},
                               {u"CODACTPCPALAFIP"_s, u"410011"_s},
                               {u"CIERREEJER"_s, u"12"_s},
                               {u"OBJETOSOCIAL"_s, QVariant()},
                               {u"PRORROGAVENCSOC"_s, QVariant()},
                               {u"CODIGOQERN"_s, kCodigoQernFisica},
                               {u"IDCUENTA"_s, kCuentaFisica}});
    // Two documents in one row: the columns ending in DUEÑO are the owner's, and plain TIPODOC and
    // NUMERODOC are the spouse's, filled because CASADO is S. Both people get their PERSONA rows
    // below, after this one.
    Insertar(u"EMPUNIPERSONAL"_s, {{u"EMPRESA"_s, e},
                                   {u"TIPODOCDUEÑO"_s, kDueno.tipo},
                                   {u"NUMERODOCDUEÑO"_s, kDueno.numero},
                                   {u"CASADO"_s, S},
                                   {u"TIPODOC"_s, kConyuge.tipo},
                                   {u"NUMERODOC"_s, kConyuge.numero}});
    Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, u"432200"_s}, {u"EMPRESA"_s, e}});
    // Three registrations on one date, again as day/month/year texts.
    for (const auto& [codigo, fecha] :
         {std::pair{u"11"_s, u"01/12/2011"_s}, std::pair{u"30"_s, u"01/12/2011"_s},
          std::pair{u"308"_s, u"01/12/2011"_s}})
        Insertar(u"INSC_AFIP"_s, {{u"CODIGOAFIP"_s, codigo}, {u"EMPRESA"_s, e}, {u"FECHAINSC"_s, fecha}});
    // Enabled for 1 and 4, the same pair the owner has as technical representative further down.
    // The presentation applies only for 1, and the two works have one speciality each, 1 and 4.
    for (int especialidad : {1, 4})
        Insertar(u"ESPECHABILITADASEMP"_s, {{u"ESPECIALIDAD"_s, especialidad}, {u"EMPRESA"_s, e}});

    // Addresses and phones.
    const QList<std::tuple<int, QString, QString>> domicilios{
        {kDomicilioLegalFisica, u"CALLE CATAMARCA 233"_s, u"L"_s},
        {kDomicilioRealFisica, u"BARRIO LOS OLIVARES, MZ. B CASA 7"_s, u"R"_s}};
    // Two addresses, legal and real, with locality, province and postal code fixed in the loop
    // because they do not vary. There is none of type N, which the legal person does have.
    for (const auto& [id, direccion, tipo] : domicilios) {
        Insertar(u"DOMICILIO"_s, {{u"ID"_s, id},
                                  {u"DIRECCION"_s, direccion},
                                  {u"TIPO"_s, tipo},
                                  {u"LOCALIDAD"_s, 1},
                                  {u"PROVINCIA"_s, 1},
                                  {u"CP"_s, u"5300"_s}});
        Insertar(u"DOMICILIOSEMP"_s, {{u"EMPRESA"_s, e}, {u"IDDOMICILIO"_s, id}});
    }
    // Only the legal address has a telephone, so a form that shows the one of the real address
    // finds no row.
    Insertar(u"TELEFONODOMICILIO"_s,
             {{u"TELEFONO"_s, u"0380-4431122"_s}, {u"DOMICILIO"_s, kDomicilioLegalFisica}, {u"IDTEL"_s, 1}});

    // People: owner, spouse, attorney, legal representative, accountant.
    const QList<std::tuple<Documento, QString, QString, QString>> personas{
        {kDueno, u"RAÚL ALBERTO"_s, u"PEREYRA"_s, u"20178445635"_s},
        {kConyuge, u"NORMA ELENA"_s, u"SOSA"_s, u"27186667779"_s},
        {kApoderadoFisica, u"GUSTAVO"_s, u"HERRERA"_s, u"20281113338"_s},
        {kRepLegalFisica, u"PAULA"_s, u"PEREYRA"_s, u"27305557774"_s},
        {kContadorFisica, u"ESTELA"_s, u"DÍAZ"_s, u"27292224448"_s}};
    // The five people share one address, the company's legal one with the city added. The owner is
    // also in DIRTECNICO under the same document, so a change of name has to be made in both
    // places.
    for (const auto& [doc, nombre, apellido, cuil] : personas)
        Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, doc.tipo},
                                {u"NUMERODOC"_s, doc.numero},
                                {u"NOMBRE"_s, nombre},
                                {u"APELLIDO"_s, apellido},
                                {u"DOMICILIO"_s, u"CALLE CATAMARCA 233, VALDORA"_s},
                                {u"INSCRIBESOC"_s, N},
                                {u"CUIL"_s, cuil}});
    // FECHAVENC is NULL, a power with no end date. A check for expired powers has to treat that
    // apart from a past date.
    Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, kApoderadoFisica.tipo},
                               {u"NUMERODOC"_s, kApoderadoFisica.numero},
                               {u"EMPRESA"_s, e},
                               {u"TIPOPODER"_s, u"ESPECIAL PARA LICITACIONES"_s},
                               {u"REPRESENTA"_s, S},
                               {u"FECHAVENC"_s, QVariant()}});
    // The telephone is an empty text, while the legal person's representative has one.
    Insertar(u"REPLEGAL"_s, {{u"TIPODOC"_s, kRepLegalFisica.tipo},
                             {u"NUMERODOC"_s, kRepLegalFisica.numero},
                             {u"TELEFONO"_s, u""_s}});
    Insertar(
        u"REPLEGALEMP"_s,
        {{u"TIPODOC"_s, kRepLegalFisica.tipo}, {u"NUMERODOC"_s, kRepLegalFisica.numero}, {u"EMPRESA"_s, e}});
    // Signs the balance but not the forms, so the two flags have to be read separately.
    Insertar(u"CONTADORESEMP"_s, {{u"TIPODOC"_s, kContadorFisica.tipo},
                                  {u"NUMERODOC"_s, kContadorFisica.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"FIRMABALANCE"_s, S},
                                  {u"FIRMAFORMULARIOS"_s, N}});

    // References, bank account and holder, e-mail.
    Insertar(u"REFERENCIAS"_s, {{u"ID"_s, kReferenciaBancariaFisica},
                                {u"TIPO"_s, u"B"_s},
                                {u"NOMBRE"_s, u"BANCO RIOJA S.A.U."_s},
                                {u"DOMICILIO"_s, u"SAN NICOLÁS DE BARI 701"_s},
                                {u"LOCALIDAD"_s, 1},
                                {u"PROVINCIA"_s, 1},
                                {u"CODPOSTAL"_s, u"5300"_s},
                                {u"TELEFONO"_s, u"0380-4426000"_s},
                                {u"EMAIL"_s, u""_s}});
    // The blanks here are the postal code and the e-mail, both empty texts.
    Insertar(u"REFERENCIAS"_s, {{u"ID"_s, kReferenciaComercialFisica},
                                {u"TIPO"_s, u"C"_s},
                                {u"NOMBRE"_s, u"SANITARIOS DEL NORTE"_s},
                                {u"DOMICILIO"_s, u"AV. JUAN D. PERÓN 1500"_s},
                                {u"LOCALIDAD"_s, 1},
                                {u"PROVINCIA"_s, 1},
                                {u"CODPOSTAL"_s, u""_s},
                                {u"TELEFONO"_s, u"0380-4455667"_s},
                                {u"EMAIL"_s, u""_s}});
    for (int id : {kReferenciaBancariaFisica, kReferenciaComercialFisica})
        Insertar(u"REFERENCIASEMP"_s, {{u"IDREFERENCIA"_s, id}, {u"EMPRESA"_s, e}});
    // TIPOCUENTA is A, where the other two companies have C.
    Insertar(u"CUENTABANCARIA"_s, {{u"ID"_s, kCuentaFisica},
                                   {u"TIPOCUENTA"_s, u"A"_s},
                                   {u"NUMERO"_s, u"300-778812/1"_s},
                                   {u"CBU"_s, u"3090000201003007788121"_s},
                                   {u"SUCURSAL"_s, u"VALDORA"_s},
                                   {u"DENOMINACION"_s, kRazonSocialFisica}});
    Insertar(u"TITULAR"_s,
             {{u"IDCUENTA"_s, kCuentaFisica}, {u"ID"_s, 1}, {u"NOMBRE"_s, u"PEREYRA RAÚL ALBERTO"_s}});
    // Number 3 follows the legal person's 1 and 2, because ID runs over the whole table.
    Insertar(u"CORREO"_s, {{u"ID"_s, 3},
                           {u"CODEMP"_s, e},
                           {u"EMAIL"_s, u"rpereyra.construcciones@gmail.com"_s},
                           {u"NOMBRE"_s, u"PEREYRA RAÚL ALBERTO"_s},
                           {u"NOTIFICADOVENC"_s, N}});

    // Group without a controlling company.
    Insertar(u"HOLDING"_s,
             {{u"ID"_s, kGrupoFisica}, {u"NOMBRE"_s, u"GRUPO PEREYRA"_s}, {u"EMPCONTROLANTE"_s, QVariant()}});
    // Activity, CUIT and telephone are NULL. The CUIT does exist in EMPRESAIND, so whoever reads
    // only the group table does not find it.
    Insertar(u"DATOSEMPHOLDING"_s, {{u"ID"_s, e},
                                    {u"RAZONSOCIAL"_s, kRazonSocialFisica},
                                    {u"ACTPCPAL"_s, QVariant()},
                                    {u"CUIT"_s, QVariant()},
                                    {u"PAIS"_s, 1},
                                    {u"DIRECCION"_s, u"CALLE CATAMARCA 233"_s},
                                    {u"TELEFONO"_s, QVariant()},
                                    {u"PROVINCIA"_s, 1},
                                    {u"LOCALIDAD"_s, 1}});
    Insertar(u"EMPRESASHOLDING"_s, {{u"HOLDING"_s, kGrupoFisica},
                                    {u"EMPRESA"_s, e},
                                    {u"PARTICIPACION"_s, 50.0},
                                    {u"CAPITAL"_s, 150000.0}});
    // Equal shares of 50 percent, and 150.000 + 150.000 = 300.000, the CAPITALSOCIAL of the
    // balances below. With EMPCONTROLANTE at NULL neither member is the head. The associated
    // company is thus in two groups, so its row has to be found by group and company together.
    Insertar(u"EMPRESASHOLDING"_s, {{u"HOLDING"_s, kGrupoFisica},
                                    {u"EMPRESA"_s, kAsociada},
                                    {u"PARTICIPACION"_s, 50.0},
                                    {u"CAPITAL"_s, 150000.0}});

    // Equipment: one item in the balance, one bought after it.
    const QList<std::tuple<int, QString, double, int, QString, double>> equipos{
        {kEquipoAfectadoFisica, u"JOHN DEERE"_s, 1200000.0, 3, S, 800000.0},
        {kEquipoFueraBalanceFisica, u"ATLAS COPCO"_s, 150000.0, 17, N, 120000.0}};
    // Six values bound by position; costo and neto are both double, and marca and enBalance both
    // QString. What does not vary is fixed in the loop: both items are used in the activity, and
    // year and model are NULL.
    for (const auto& [id, marca, costo, clase, enBalance, neto] : equipos) {
        Insertar(u"TIPOEQUIPOEMP"_s, {{u"ID"_s, id},
                                      {u"MARCA"_s, marca},
                                      {u"AFECTADOACT"_s, S},
                                      {u"COSTOADQUISICION"_s, costo},
                                      {u"UBICACION"_s, u"CALLE CATAMARCA 233"_s},
                                      {u"CLASEEQUIPO"_s, clase},
                                      {u"TIPO"_s, u""_s},
                                      {u"ESTADOUSO"_s, u"BN"_s},
                                      {u"POTENCIA"_s, u""_s},
                                      {u"CAPACIDAD"_s, u""_s},
                                      {u"ANIOADQUISICION"_s, QVariant()},
                                      {u"MODELO"_s, QVariant()}});
        // PRENDADO takes the same letter as ENBALANCE, so the item in the balance is also the
        // pledged one. FECHACIERREBAL is NULL for both, even for the one in the balance, and so is
        // CANTIDAD. Here ENBALANCE alone tells which item counts, unlike the legal person's
        // equipment, which has the date too.
        Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, e},
                                  {u"EQUIPO"_s, id},
                                  {u"ENBALANCE"_s, enBalance},
                                  {u"CODIGO"_s, u""_s},
                                  {u"VALORNETOAMORT"_s, neto},
                                  {u"PRENDADO"_s, enBalance},
                                  {u"CANTIDAD"_s, QVariant()},
                                  {u"FECHACIERREBAL"_s, QVariant()}});
    }

    // Real estate not used in the activity.
    Insertar(u"BIENESRAICES"_s, {{u"ID"_s, kInmuebleFisica},
                                 {u"PROVINCIA"_s, 1},
                                 {u"VALORCOSTO"_s, 900000.0},
                                 {u"AFECTADOACT"_s, N},
                                 {u"DESTINO"_s, u"VIVIENDA"_s},
                                 {u"NUMEROINSCREGPROP"_s, u"M-22871"_s},
                                 {u"NOMENCLATURA"_s, u"C I - S D - M 12 - P 3"_s},
                                 {u"ANIOADQ"_s, 2009},
                                 {u"ANIOCONST"_s, QVariant()},
                                 {u"SUPERFICIE"_s, 300.0},
                                 {u"SUPCUBIERTA"_s, 140.0},
                                 {u"COSTOADQ"_s, QVariant()}});
    // Its net value of 700.000 enters the newest balance as NETOAMORTINMNAFEC, the figure for
    // property not in use. FECHACIERREBAL is NULL here too.
    Insertar(u"BIENESRAICESEMP"_s, {{u"IDBIEN"_s, kInmuebleFisica},
                                    {u"OBSERVACIONES"_s, u"CASA HABITACIÓN DEL TITULAR"_s},
                                    {u"VALORNETOAMORT"_s, 700000.0},
                                    {u"EMPRESA"_s, e},
                                    {u"PRENDADO"_s, N},
                                    {u"FECHACIERREBAL"_s, QVariant()}});

    // Balances: account 9 of the newest equals 800.000 + 700.000; accounts 47 and 50 follow.
    for (const QDate& fecha : {kBalanceAnterior, kBalanceUltimo}) {
        // Chooses between the two years' figures within one loop; what does not depend on it is
        // the same in both balances.
        const bool ultimo = fecha == kBalanceUltimo;
        // As with the legal person, the cost of the newest year includes the item bought after the
        // balance, 1.200.000 + 150.000 = 1.350.000, while the net value of 800.000 is that of the
        // first item alone.
        Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, e},
                                   {u"FECHACIERREEJER"_s, fecha},
                                   {u"CAPITALSOCIAL"_s, 300000.0},
                                   {u"COSTOADQEQUIPOAFEC"_s, ultimo ? 1350000.0 : 1200000.0},
                                   {u"COSTOADQEQUIPONAFECT"_s, 0.0},
                                   {u"COSTOADQINMAFEC"_s, 0.0},
                                   {u"COSTOADQINMNAFEC"_s, 900000.0},
                                   {u"NETOAMORTEQUIPOAFEC"_s, ultimo ? 800000.0 : 950000.0},
                                   {u"NETOAMORTEQUIPONAFECT"_s, 0.0},
                                   {u"NETOAMORTINMAFEC"_s, 0.0},
                                   {u"NETOAMORTINMNAFEC"_s, ultimo ? 700000.0 : 720000.0}});
        // Accounts 47 and 50 are averages of cost and net value: (1.350.000 + 800.000) / 2 =
        // 1.075.000 for equipment in use, and (900.000 + 700.000) / 2 = 800.000 for property not
        // in use. The previous year has neither, but its account 9 also agrees: 950.000 + 720.000
        // = 1.670.000. The list type is written out in both branches because a bare braced list
        // cannot be an operand of the conditional operator.
        const QList<std::pair<int, double>> patrimonial =
            ultimo
                ? QList<std::pair<int, double>>{{1, 210000.0},  {3, 480000.0}, {9, 1500000.0},
                                                {13, 260000.0}, {16, 45000.0}, {47, 1075000.0},
                                                {50, 800000.0}}
                : QList<std::pair<int, double>>{{1, 150000.0}, {3, 390000.0}, {9, 1670000.0}, {13, 310000.0}};
        // Account 40 has a row only in the newest year; in the previous one it is absent, not
        // zero.
        const QList<std::pair<int, double>> resultado =
            ultimo ? QList<std::pair<int, double>>{{26, 2900000.0},
                                                   {34, 2100000.0},
                                                   {37, 260000.0},
                                                   {40, 150000.0}}
                   : QList<std::pair<int, double>>{{26, 2400000.0}, {34, 1800000.0}, {37, 230000.0}};
        for (const auto& [cuenta, saldo] : patrimonial)
            Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, e},
                                           {u"CUENTA"_s, cuenta},
                                           {u"FECHAFINEJER"_s, fecha},
                                           {u"SALDOHISTORICO"_s, saldo}});
        for (const auto& [cuenta, saldo] : resultado)
            Insertar(u"ESTRESULTADO"_s, {{u"EMPRESA"_s, e},
                                         {u"CUENTA"_s, cuenta},
                                         {u"FECHAFINEJER"_s, fecha},
                                         {u"SALDOHISTORICO"_s, saldo}});
    }

    // Works: a finished private work with an extension; an own-account work in execution whose
    // monthly certifications are typed.
    Insertar(u"OBRA"_s, {{u"ID"_s, kObraTerminadaFisica},
                         {u"DESIGNACION"_s, u"VIVIENDA UNIFAMILIAR BARRIO PARQUE SUR"_s},
                         {u"TIPOOBRA"_s, u"R"_s},
                         {u"CONTRATANTE"_s, kComitentePrivado},
                         {u"UBICACION"_s, u"BARRIO PARQUE SUR, LOTE 14"_s},
                         {u"PAIS"_s, 1},
                         {u"PROVINCIA"_s, 1},
                         {u"LOCALIDAD"_s, 1},
                         {u"FECHALICITACION"_s, QVariant()},
                         {u"FECHACONTRATO"_s, QDate(2022, 5, 10)},
                         {u"FECHAINICIO"_s, QDate(2022, 6, 1)},
                         {u"FECHAFINALIZACION"_s, QDate(2023, 3, 31)},
                         {u"MONTOCONTRACTUALORIGN"_s, 2400000.0},
                         {u"FECHAMONTOCONT"_s, u"05/2022"_s},
                         {u"PLAZOSCONTRATO"_s, 8.0},
                         {u"IDDIRTECNICO"_s, QVariant()},
                         {u"CALIFICACION"_s, QVariant()}});
    // A work on the company's own account, so CONTRATANTE and the tender date are NULL, and a join
    // with COMITENTE must not drop it. With no tender, FECHAMONTOCONT is the month of the
    // contract: 02/2024 for 20 February 2024.
    Insertar(u"OBRA"_s, {{u"ID"_s, kObraEnEjecucionFisica},
                         {u"DESIGNACION"_s, u"DEPÓSITO Y OFICINAS PROPIAS"_s},
                         {u"TIPOOBRA"_s, u"C"_s},
                         {u"CONTRATANTE"_s, QVariant()},
                         {u"UBICACION"_s, u"PARQUE INDUSTRIAL, LOTE 3"_s},
                         {u"PAIS"_s, 1},
                         {u"PROVINCIA"_s, 1},
                         {u"LOCALIDAD"_s, 1},
                         {u"FECHALICITACION"_s, QVariant()},
                         {u"FECHACONTRATO"_s, QDate(2024, 2, 20)},
                         {u"FECHAINICIO"_s, QDate(2024, 3, 1)},
                         {u"FECHAFINALIZACION"_s, QVariant()},
                         {u"MONTOCONTRACTUALORIGN"_s, 1800000.0},
                         {u"FECHAMONTOCONT"_s, u"02/2024"_s},
                         {u"PLAZOSCONTRATO"_s, 10.0},
                         {u"IDDIRTECNICO"_s, QVariant()},
                         {u"CALIFICACION"_s, QVariant()}});
    // These rows make both works the company's, the one without a client included.
    for (const QString& obra : {kObraTerminadaFisica, kObraEnEjecucionFisica})
        Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, obra}, {u"EMPRESA"_s, e}});
    Insertar(u"ESPECOBRA"_s,
             {{u"OBRA"_s, kObraTerminadaFisica}, {u"ESPECIALIDAD"_s, 1}, {u"PORCENTAJE"_s, 100}});
    Insertar(u"ESPECOBRA"_s,
             {{u"OBRA"_s, kObraEnEjecucionFisica}, {u"ESPECIALIDAD"_s, 4}, {u"PORCENTAJE"_s, 100}});
    // Type A changes term and amount at once, where the legal person's P and M change one each.
    // The term becomes 8 + 2 = 10 months, which from 1 June 2022 end on 31 March 2023, the
    // finishing date. The amount becomes 2.400.000 + 350.000 = 2.750.000.
    Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 3},
                               {u"OBRA"_s, kObraTerminadaFisica},
                               {u"TIPOAMPL"_s, u"A"_s},
                               {u"FECHAAMPL"_s, QDate(2022, 12, 1)},
                               {u"PLAZOAMPL"_s, 2.0},
                               {u"MONTOAMPL"_s, 350000.0},
                               {u"FECHAMONTO"_s, u"11/2022"_s}});
    const QList<std::tuple<int, QString, QDate, double>> facturas{
        {1, u"0002-00000031"_s, QDate(2022, 8, 31), 900000.0},
        {2, u"0002-00000037"_s, QDate(2022, 12, 30), 1100000.0},
        {3, u"0002-00000044"_s, QDate(2023, 3, 31), 750000.0}};
    // Only the finished work has invoices. They add up to 900.000 + 1.100.000 + 750.000 =
    // 2.750.000, the contract with its extension.
    for (const auto& [id, numero, fecha, monto] : facturas)
        Insertar(u"FACTURASOBRA"_s, {{u"OBRA"_s, kObraTerminadaFisica},
                                     {u"ID"_s, id},
                                     {u"NUMERO"_s, numero},
                                     {u"FECHA"_s, fecha},
                                     {u"MONTO"_s, monto}});
    // The first three rows match the invoices month by month. The last two belong to the work in
    // execution and have no invoice behind them, so rebuilding certifications from invoices must
    // leave them as they are. They add up to 200.000 + 260.000 = 460.000.
    const QList<std::tuple<QString, int, int, double>> certificaciones{
        {kObraTerminadaFisica, 8, 2022, 900000.0},
        {kObraTerminadaFisica, 12, 2022, 1100000.0},
        {kObraTerminadaFisica, 3, 2023, 750000.0},
        {kObraEnEjecucionFisica, 3, 2024, 200000.0},
        {kObraEnEjecucionFisica, 4, 2024, 260000.0}};
    for (const auto& [obra, mes, anio, monto] : certificaciones)
        Insertar(u"CERTIFICACIONOBRA"_s,
                 {{u"OBRA"_s, obra}, {u"MES"_s, mes}, {u"ANIO"_s, anio}, {u"MONTOCERT"_s, monto}});

    // The owner is also the technical representative.
    Insertar(u"DIRTECNICO"_s, {{u"TIPODOC"_s, kDueno.tipo},
                               {u"NUMERODOC"_s, kDueno.numero},
                               {u"NOMBRE"_s, u"RAÚL ALBERTO"_s},
                               {u"APELLIDO"_s, u"PEREYRA"_s},
                               {u"TITULO"_s, u"MAESTRO MAYOR DE OBRAS"_s},
                               {u"NUMEROMATRICULA"_s, u"402"_s},
                               {u"UNIVERSIDAD"_s, u"ESCUELA INDUSTRIAL Nº 1"_s}});
    // The owner belongs to the company, represents it and is marked as DUEÑO, so start date and
    // term are NULL: there is no contract to expire. A check of a representative's term has to
    // allow for that.
    Insertar(u"DIRTECNICOEMP"_s, {{u"TIPODOC"_s, kDueno.tipo},
                                  {u"NUMERODOC"_s, kDueno.numero},
                                  {u"EMPRESA"_s, e},
                                  {u"PERTENECEEMP"_s, S},
                                  {u"REPRESENTA"_s, S},
                                  {u"DUEÑO"_s, S},
                                  {u"FECHAINICIO"_s, QVariant()},
                                  {u"PLAZO"_s, QVariant()}});
    // The owner's specialities are the same 1 and 4 that the company is enabled for, so both
    // depend on one person.
    for (int especialidad : {1, 4})
        Insertar(u"DIRTECNICOEMPESPEC"_s, {{u"ESPECIALIDAD"_s, especialidad},
                                           {u"EMPRESA"_s, e},
                                           {u"TIPODOC"_s, kDueno.tipo},
                                           {u"NUMERODOC"_s, kDueno.numero}});
    // The same text as the company's real address, but a separate row with its own id. It has no
    // DOMICILIOSEMP row, so the company still has two addresses and not three.
    Insertar(u"DOMICILIO"_s, {{u"ID"_s, kDomicilioDuenoTecnico},
                              {u"DIRECCION"_s, u"BARRIO LOS OLIVARES, MZ. B CASA 7"_s},
                              {u"TIPO"_s, u"R"_s},
                              {u"LOCALIDAD"_s, 1},
                              {u"PROVINCIA"_s, 1},
                              {u"CP"_s, QVariant()}});
    Insertar(u"DOMICILIOREPTEC"_s, {{u"TIPODOC"_s, kDueno.tipo},
                                    {u"NUMERODOC"_s, kDueno.numero},
                                    {u"IDDOMICILIO"_s, kDomicilioDuenoTecnico},
                                    {u"TELEFONO"_s, u"0380-154123987"_s}});

    // Production period from July 2022 to June 2023, with the finished work; the work in execution's
    // total certification.
    Insertar(u"PERIODOPRODUCCION"_s, {{u"EMPRESA"_s, e},
                                      {u"ID"_s, 1},
                                      {u"MESINICIO"_s, 7},
                                      {u"ANIOINICIO"_s, 2022},
                                      {u"MESFIN"_s, 6},
                                      {u"ANIOFIN"_s, 2023}});
    // The certifications of August 2022, December 2022 and March 2023 fall inside the period,
    // 2.750.000 in all. The period crosses the turn of the year, so the month has to be compared
    // together with its year: July comes before June here.
    Insertar(u"OBRAPERPRODUCCION"_s,
             {{u"EMPRESA"_s, e}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, kObraTerminadaFisica}});
    // Certified and remaining add up to the contract: 460.000 + 1.340.000 = 1.800.000, and 2 + 8 =
    // 10 for the term. The 460.000 is the sum of the two typed certifications, March and April
    // 2024, hence the 2.
    Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, kObraEnEjecucionFisica},
                                  {u"ID"_s, 1},
                                  {u"MONTOCERTIFICADO"_s, 460000.0},
                                  {u"PLAZOCERTIFICADO"_s, 2.0},
                                  {u"MONTORESTANTE"_s, 1340000.0},
                                  {u"TIEMPORESTANTE"_s, 8.0}});

    // Presentation row (a registration being prepared) and the specialities applied for.
    Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"I"_s},
                             {u"TIPOACT"_s, u"O"_s},
                             {u"EMPRESA"_s, e},
                             {u"TIPODOC"_s, kRepLegalFisica.tipo},
                             {u"NUMERODOC"_s, kRepLegalFisica.numero},
                             {u"CARACTER"_s, u"REPRESENTANTE LEGAL"_s},
                             {u"FECHAPRES"_s, QDate(2024, 5, 2)},
                             {u"CODIGOB"_s, QVariant()},
                             {u"MODIFICADO"_s, S},
                             {u"FECHACIERREEJER"_s, kBalanceUltimo},
                             {u"VALIDEZIERIC"_s, QVariant()}});
    // Only one of the two enabled specialities, with the date of the presentation row above.
    Insertar(u"ESPECEMPRESA"_s,
             {{u"EMPRESA"_s, e}, {u"ESPECIALIDAD"_s, 1}, {u"FECHAPRES"_s, QDate(2024, 5, 2)}});

    // A tender it bids for alone.
    Insertar(u"OBRALICITACION"_s, {{u"AÑO"_s, kLicitacionAnio},
                                   {u"NUMERO"_s, kLicitacionFisicaNumero},
                                   {u"COMITENTE"_s, kComitenteMunicipalidad},
                                   {u"TIPOLIC"_s, u"R"_s},
                                   {u"PERIODOBASE"_s, QVariant()},
                                   {u"PLAZO"_s, 180.0},
                                   {u"MEDIDAPLAZO"_s, u"D"_s},
                                   {u"FECHAAPERTURA"_s, QDate(2024, 6, 12)},
                                   {u"HORAAPERTURA"_s, u"9:00"_s},
                                   {u"REPARTICION"_s, QVariant()},
                                   {u"LUGARAPERTURA"_s, u"PALACIO MUNICIPAL"_s},
                                   {u"DENOMINACION"_s, u"REFACCIÓN CENTRO DE SALUD BARRIO NORTE"_s},
                                   {u"MONTOPRES"_s, 3100000.0},
                                   {u"TIPOPRESEMP"_s, u"I"_s}});
    // One speciality takes the whole budget, so the technical capacity is the full 3.100.000. The
    // term is in days here: 180 days are half a year of 360, so CAPLIBRE is 3.100.000 / 180 * 360
    // = 6.200.000. The legal person's tender does the same with 10 and 12 months.
    Insertar(u"ESPECOBRALIC"_s, {{u"COMITENTELIC"_s, kComitenteMunicipalidad},
                                 {u"NROLIC"_s, kLicitacionFisicaNumero},
                                 {u"AÑOLIC"_s, kLicitacionAnio},
                                 {u"TIPOLIC"_s, u"R"_s},
                                 {u"ESPECIALIDAD"_s, 1},
                                 {u"PORCENTAJE"_s, 100.0},
                                 {u"CAPTECNICA"_s, 3100000.0},
                                 {u"CAPLIBRE"_s, 6200000.0}});
    // A single bidder with 100 percent and APORTACAPTEC set to N. TIPOLIC is R here and P in the
    // other tender, and as part of the key it has to be the same in the four rows of the tender.
    Insertar(u"EMPLICITACION"_s, {{u"AÑO"_s, kLicitacionAnio},
                                  {u"NUMERO"_s, kLicitacionFisicaNumero},
                                  {u"COMITENTE"_s, kComitenteMunicipalidad},
                                  {u"TIPOLIC"_s, u"R"_s},
                                  {u"EMPRESA"_s, e},
                                  {u"PORCENTAJE"_s, 100.0},
                                  {u"APORTACAPTEC"_s, N}});
    // The owner again, this time as the representative for the tender, so the document has to
    // exist in DIRTECNICO.
    Insertar(u"REPTECOBRALIC"_s, {{u"TIPODOC"_s, kDueno.tipo},
                                  {u"NUMERODOC"_s, kDueno.numero},
                                  {u"TIPOOBRA"_s, u"R"_s},
                                  {u"NROOBRA"_s, kLicitacionFisicaNumero},
                                  {u"AÑOOBRA"_s, kLicitacionAnio},
                                  {u"COMITENTE"_s, kComitenteMunicipalidad},
                                  {u"EMPRESA"_s, e}});
}

// Adds cantidad works in progress to a company already loaded. It does not call cargarComunes, so
// the client they name has to be there from an earlier load. A cantidad of zero or less adds
// nothing and only runs Confirmar. The ids depend on empresa and the counter, so a second call for
// the same company would repeat them.
void BaseDePrueba::CargarObrasNumerosas(int empresa, int cantidad)
{
    const QStringList designaciones{
        u"CONSTRUCCIÓN DE VIVIENDAS SOCIALES, PLAN PROVINCIAL DE HÁBITAT, ETAPA %1"_s,
        u"REPAVIMENTACIÓN DE AVENIDA COSTANERA Y DESAGÜES PLUVIALES, TRAMO %1"_s,
        u"CENTRO DE SALUD BARRIAL Nº %1"_s};
    // Counts from 1, because the number goes into the ids, names, dates and amounts, and a work 0
    // would have a certification of zero.
    for (int i = 1; i <= cantidad; ++i) {
        // Each work starts a day after the one before: the first on 2 February 2023.
        const QDate inicio = QDate(2023, 2, 1).addDays(i);
        // Joins the company code, an underscore with a 9, the counter padded to six digits and the
        // start date. For company 7 the first work is 7_900000102022023. The padding keeps the ids
        // the same length and in order of the counter, up to 999999 works.
        const QString obra =
            u"%1_9%2%3"_s.arg(empresa).arg(i, 6, 10, QChar(u'0')).arg(inicio.toString(u"ddMMyyyy"_s));
        // The three names take turns by remainder: work 1 uses the second, work 2 the third and
        // work 3 the first. Work 1 has an amount of 1.250.000,75, a contract date of 13 January
        // 2023 and a term of 13; the term goes from 12 to 18 and starts over every seven works.
        // Tender date and mark are left out.
        Insertar(u"OBRA"_s, {{u"ID"_s, obra},
                             {u"DESIGNACION"_s, designaciones[i % designaciones.size()].arg(i)},
                             {u"TIPOOBRA"_s, u"P"_s},
                             {u"CONTRATANTE"_s, kComitenteMunicipalidad},
                             {u"UBICACION"_s, u"BARRIO %1"_s.arg(i)},
                             {u"PAIS"_s, 1},
                             {u"PROVINCIA"_s, 1},
                             {u"LOCALIDAD"_s, 1},
                             {u"FECHACONTRATO"_s, inicio.addDays(-20)},
                             {u"FECHAINICIO"_s, inicio},
                             {u"FECHAFINALIZACION"_s, QVariant()},
                             {u"MONTOCONTRACTUALORIGN"_s, 1250000.0 * i + 0.75},
                             {u"FECHAMONTOCONT"_s, u"01/2023"_s},
                             {u"PLAZOSCONTRATO"_s, 12.0 + i % 7}});
        Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, obra}, {u"EMPRESA"_s, empresa}});
        // Two specialities at 50 percent each, so a listing by speciality shows the work twice but
        // the shares still make 100.
        for (int especialidad : {1, 2})
            Insertar(u"ESPECOBRA"_s,
                     {{u"OBRA"_s, obra}, {u"ESPECIALIDAD"_s, especialidad}, {u"PORCENTAJE"_s, 50}});
        // Starts at 1001, clear of the 1 to 3 of the company loaders. The company is not part of
        // the number, so calls for two companies in one database give the same values of IDAMPL.
        Insertar(u"AMPLIACION"_s, {{u"IDAMPL"_s, 1000 + i},
                                   {u"OBRA"_s, obra},
                                   {u"TIPOAMPL"_s, u"A"_s},
                                   {u"FECHAAMPL"_s, inicio.addMonths(3)},
                                   {u"PLAZOAMPL"_s, 2.0},
                                   {u"MONTOAMPL"_s, 100000.5},
                                   {u"FECHAMONTO"_s, u"03/2023"_s}});
        // March and June 2023 whatever the start date of the work. Work 1 gets 100.000 each month
        // and work 10 gets 1.000.000, so the total for a work is 200.000 times its number.
        for (int mes : {3, 6})
            Insertar(u"CERTIFICACIONOBRA"_s,
                     {{u"OBRA"_s, obra}, {u"MES"_s, mes}, {u"ANIO"_s, 2023}, {u"MONTOCERT"_s, 100000.0 * i}});
        Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, obra}, {u"CALCULO"_s, u"T"_s}});
        // Period 1 has to be in PERIODOPRODUCCION already. The legal person's covers 2023 and the
        // sole owner's July 2022 to June 2023, so both take in the certifications of March and
        // June; the large company has no period.
        Insertar(u"OBRAPERPRODUCCION"_s, {{u"EMPRESA"_s, empresa}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, obra}});
    }
    // Once after the whole batch and not for each work, so the works are confirmed together.
    Confirmar();
}

} // namespace Fixture

// The database file: creation from the shipped schema and rows, the column orders that the presentation
// files and the import rely on, and the refusal of files that are not a whole database of ours.

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Rutas.h"
#include "common/ventanas/ModeloConsulta.h"
#include "support/Fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// VORANE_HOME pointed at a fresh folder for one test.
class HogarTemporal
{
public:
    // Only the variable is moved: the folder datos does not exist yet, so a test can see the
    // program create it. habia_ is kept apart from anterior_ because qgetenv() gives an empty
    // array both for an unset variable and for an empty one.
    HogarTemporal()
    {
        habia_ = qEnvironmentVariableIsSet("VORANE_HOME");
        anterior_ = qgetenv("VORANE_HOME");
        qputenv("VORANE_HOME", (dir_.path() + u"/datos"_s).toLocal8Bit());
    }
    // The environment belongs to the whole process, so its former state goes back here, before
    // dir_ deletes its folder. Tests declare this object ahead of their connections, which are
    // then destroyed first and hold no file open in a folder being removed.
    ~HogarTemporal()
    {
        if (habia_)
            qputenv("VORANE_HOME", anterior_);
        else
            qunsetenv("VORANE_HOME");
    }

private:
    QTemporaryDir dir_;
    bool habia_ = false;
    QByteArray anterior_;
};

// An unreadable file gives an empty array, which cannot be taken for a hash, since SHA-256 yields
// 32 bytes even for an empty file. baseExistenteNoSeToca() relies on this difference.
QByteArray huella(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The parent folder is made first because HogarTemporal leaves it missing. QVERIFY returns only
// from this function: the failure is recorded, but the calling test goes on.
void escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

QStringList columnas(Conexion& c, const QString& tabla)
{
    QStringList nombres;
    QSqlQuery q = c.Consulta(u"PRAGMA table_info(\"%1\")"_s.arg(tabla));
    while (q.next())
        nombres << q.value(1).toString();
    return nombres;
}

// Lets long column orders be written as adjacent literals separated by spaces. SkipEmptyParts
// drops the empty names that a trailing or double space would leave, and UTF-8 is needed for names
// such as DUEÑO.
QStringList lista(const char* texto)
{
    QStringList nombres;
    for (const QString& n : QString::fromUtf8(texto).split(u' ', Qt::SkipEmptyParts))
        nombres << n;
    return nombres;
}

} // namespace

// A test that needs a database gets its own, under a HogarTemporal, in a plain temporary folder or
// from Fixture::BaseDePrueba, so it may change or damage it without affecting the next. Slots
// ending in _data feed the slot of the same name, which runs once per row.
class TestBaseDatos : public QObject
{
    Q_OBJECT

private slots:
    void dividirSentencias_data();
    void dividirSentencias();
    void creaLaBaseConSusCarpetas();
    void baseNuevaIgualAlEsquema();
    void datosIniciales_data();
    void datosIniciales();
    void planDeCuentas();
    void ordenDeColumnas_data();
    void ordenDeColumnas();
    void presentadores();
    void fixtureCoherente_data();
    void fixtureCoherente();
    void baseExistenteNoSeToca();
    void archivoAjenoSeRechaza_data();
    void archivoAjenoSeRechaza();
    void baseDanadaSeRechaza();
    void lecturaCortadaEsError();
    void grillaLeeComoElControlador();
};

// A semicolon ends a statement only outside quotes and comments. The parts are expected without
// their semicolon, comments or outer blanks, and a part with nothing left gives no entry: the last
// row, a lone semicolon and a comment, expects an empty list. In 'it''s; ok' the doubled quote
// does not close the text, so the semicolon after it is still data.
void TestBaseDatos::dividirSentencias_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("sentencias");
    QTest::newRow("dos") << u"SELECT 1; SELECT 2;"_s << QStringList{u"SELECT 1"_s, u"SELECT 2"_s};
    QTest::newRow("sin punto y coma final")
        << u"SELECT 1;\nSELECT 2"_s << QStringList{u"SELECT 1"_s, u"SELECT 2"_s};
    QTest::newRow("punto y coma en texto") << u"INSERT INTO T VALUES ('a;b', 'it''s; ok');"_s
                                           << QStringList{u"INSERT INTO T VALUES ('a;b', 'it''s; ok')"_s};
    // The semicolon of "-- fin;" belongs to the comment, so SELECT 2 ends at the lone one on the
    // next line.
    QTest::newRow("comentarios") << u"-- uno; dos\nSELECT 1; /* tres; */ SELECT 2 -- fin;\n;"_s
                                 << QStringList{u"SELECT 1"_s, u"SELECT 2"_s};
    QTest::newRow("guiones dentro de texto")
        << u"SELECT '--x', \"A;Ñ\";"_s << QStringList{u"SELECT '--x', \"A;Ñ\""_s};
    QTest::newRow("vacío") << u" ;\n -- nada\n"_s << QStringList{};
}

void TestBaseDatos::dividirSentencias()
{
    QFETCH(QString, script);
    QFETCH(QStringList, sentencias);
    QCOMPARE(BaseDatos::DividirSentencias(script), sentencias);
}

void TestBaseDatos::creaLaBaseConSusCarpetas()
{
    HogarTemporal hogar;
    const QString ruta = Rutas::RutaBaseDatos();
    // Proves that the folder is made by the call below and was not there before.
    QVERIFY(!QFileInfo::exists(QFileInfo(ruta).absolutePath()));

    BaseDatos::PrepararBaseDatos();

    QVERIFY(QFileInfo(ruta).isFile());
    QVERIFY(BaseDatos::EsBaseDeDatosPropia(ruta));
    // Only the database itself is left in its folder: no temporary file, log or journal.
    QCOMPARE(QDir(QFileInfo(ruta).absolutePath()).entryList(QDir::Files), QStringList{u"Registro.db"_s});

    // Opening must come after the folder listing: while a connection to a WAL database is open,
    // SQLite may keep -wal and -shm files beside it, and the listing expects Registro.db alone.
    Conexion c;
    // No name is filtered out, so a table that SQLite adds by itself, such as sqlite_sequence for
    // an AUTOINCREMENT column, would be compared too. Views are listed along with tables and must
    // also be in TablasEsperadas().
    QSqlQuery q = c.Consulta(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"_s);
    QStringList presentes;
    while (q.next())
        presentes << q.value(0).toString();
    QStringList esperadas = BaseDatos::TablasEsperadas();
    // The count is fixed apart from the comparison below: a table dropped from both the schema and
    // the list would pass that one but fail here. Adding or removing a table means updating this
    // number.
    QCOMPARE(esperadas.size(), 72);
    QVERIFY(esperadas.contains(u"PRESENTADORES"_s));
    QVERIFY(esperadas.contains(u"PRESENTACIONHECHA"_s));
    // Neither list comes in a promised order, so both are sorted and only the names matter.
    std::sort(esperadas.begin(), esperadas.end());
    std::sort(presentes.begin(), presentes.end());
    QCOMPARE(presentes, esperadas);
    QCOMPARE(c.Valor(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
    // Start-up trusts this stamp instead of reading the table list.
    QCOMPARE(c.Valor(u"PRAGMA user_version"_s).toInt(), BaseDatos::kVersionEsquema);
    QCOMPARE(c.Valor(u"PRAGMA application_id"_s).toInt(), BaseDatos::kIdAplicacion);
}

namespace {

// Everything a database holds, as text: its schema, its marks and every row of every table.
QStringList contenido(const QString& ruta)
{
    QStringList todo;
    const QString nombre = u"contenido"_s;
    {
        // db and its queries live only inside this block: they must be destroyed before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
        db.setDatabaseName(ruta);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (!db.open())
            return {db.lastError().text()};
        QSqlQuery q(db);
        for (const QString& pragma :
             {u"application_id"_s, u"user_version"_s, u"journal_mode"_s, u"page_size"_s, u"encoding"_s}) {
            q.exec(u"PRAGMA "_s + pragma);
            todo << pragma + u'=' + (q.next() ? q.value(0).toString() : QString());
        }
        QStringList tablas;
        // Ordering by type and name makes the dump independent of the order in which things were
        // created. The SQL text is part of each line, so a changed column or constraint shows up
        // even in an empty table.
        q.exec(u"SELECT type, name, sql FROM sqlite_master ORDER BY type, name"_s);
        while (q.next()) {
            todo << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + q.value(2).toString();
            if (q.value(0).toString() == u"table"_s)
                tablas << q.value(1).toString();
        }
        // Only tables are read row by row; a view is covered by its SQL text above. ORDER BY rowid
        // fixes the order of the rows, which SQL does not otherwise promise.
        for (const QString& tabla : std::as_const(tablas)) {
            QSqlQuery filas(u"SELECT * FROM \"%1\" ORDER BY rowid"_s.arg(tabla), db);
            while (filas.next()) {
                QStringList campos;
                for (int i = 0; i < filas.record().count(); ++i)
                    campos << filas.value(i).toString();
                todo << tabla + u": "_s + campos.join(u'|');
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return todo;
}

} // namespace

// The new database the program copies on a first start is the one its schema makes today.
void TestBaseDatos::baseNuevaIgualAlEsquema()
{
    QTemporaryDir carpeta;
    const QString copiada = carpeta.filePath(u"copiada.db"_s), hecha = carpeta.filePath(u"hecha.db"_s);
    QVERIFY(QFile::exists(u":/db/nueva.db"_s));
    // Crear() starts from the stock file :/db/nueva.db, CrearDesdeEsquema() from the schema. After
    // a change to the schema or to the shipped rows, nueva.db has to be made again, or the
    // comparison at the end fails.
    BaseDatos::Crear(copiada);
    BaseDatos::CrearDesdeEsquema(hecha);
    QCOMPARE(QDir(carpeta.path()).entryList(QDir::Files), QStringList({u"copiada.db"_s, u"hecha.db"_s}));
    const QStringList esperado = contenido(hecha);
    // contenido() returns a single line of error text when it cannot open a file, and two such
    // lists could be equal. The minimum size keeps two failed or nearly empty dumps from passing
    // as a match.
    QVERIFY2(esperado.size() > 500, qPrintable(QString::number(esperado.size())));
    QCOMPARE(contenido(copiada), esperado);
}

// Each row is a query for one value and the value it must give. Where a rule has to hold
// throughout a table, the query counts the rows that break it and 0 is expected, so a failure
// shows how many offend.
void TestBaseDatos::datosIniciales_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QVariant>("esperado");
    // The QVariant remembers whether the value was written as a number or as text, and
    // datosIniciales() chooses its comparison from that.
    auto fila = [](const char* nombre, const QString& sql, const QVariant& v) {
        QTest::newRow(nombre) << sql << v;
    };
    fila("país 1", u"SELECT NOMBRE FROM PAIS WHERE IDPAIS = 1"_s, u"ARGENTINA"_s);
    fila("provincia 1", u"SELECT NOMBRE FROM PROVINCIA WHERE CODIGOPROV = 1"_s, u"VALDORA"_s);
    fila("provincias", u"SELECT COUNT(*) FROM PROVINCIA"_s, 25);
    fila("capital de la provincia 1", u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 1 AND CODIGOLOC = 1"_s,
         u"VALDORA"_s);
    // A province without a locality numbered 1 drops out of the join, so a result below the 25
    // provinces counted above means that a capital is missing.
    fila(
        "cada provincia con su capital",
        u"SELECT COUNT(*) FROM PROVINCIA P JOIN LOCALIDAD L ON L.PROVINCIA = P.CODIGOPROV AND L.CODIGOLOC = 1"_s,
        25);
    fila("capital de Córdoba", u"SELECT NOMBRE FROM LOCALIDAD WHERE PROVINCIA = 7 AND CODIGOLOC = 1"_s,
         u"CÓRDOBA"_s);
    // Each jurisdiction but the autonomous city ships its main towns after its capital.
    fila("jurisdicciones con sus ciudades",
         u"SELECT COUNT(*) FROM PROVINCIA P WHERE P.CODIGOPROV NOT IN (1, 3) AND "
         u"(SELECT COUNT(*) FROM LOCALIDAD L WHERE L.PROVINCIA = P.CODIGOPROV) < 3"_s,
         0);
    // Only a name repeated within one province counts; the same name in two provinces falls into
    // two groups and is allowed.
    fila("ciudades sin nombre repetido en su provincia",
         u"SELECT COUNT(*) FROM (SELECT 1 FROM LOCALIDAD GROUP BY PROVINCIA, NOMBRE HAVING COUNT(*) > 1)"_s,
         0);
    fila("especialidades vigentes", u"SELECT COUNT(*) FROM ESPECIALIDAD WHERE VIGENTE = 'S'"_s, 16);
    fila("especialidades no vigentes", u"SELECT COUNT(*) FROM ESPECIALIDAD WHERE VIGENTE = 'N'"_s, 3);
    // COALESCE makes a NULL count like an empty text; a plain comparison with '' would not be true
    // for NULL and would pass over it.
    fila("siglas completas", u"SELECT COUNT(*) FROM ESPECIALIDAD WHERE COALESCE(SIGLAS, '') = ''"_s, 0);
    fila("clases de equipo", u"SELECT COUNT(*) FROM TIPOEQUIPO"_s, 28);
    // The LEFT JOINs keep requirements whose equipment or speciality does not exist, with NULL in
    // the joined ID; inner joins would drop exactly the rows being looked for.
    fila("equipo requerido existente",
         u"SELECT COUNT(*) FROM EQUIPOESPEC E LEFT JOIN TIPOEQUIPO T ON T.ID = E.EQUIPO "
         u"LEFT JOIN ESPECIALIDAD S ON S.ID = E.ESPECIALIDAD WHERE T.ID IS NULL OR S.ID IS NULL"_s,
         0);
    fila("requisitos de equipo", u"SELECT COUNT(*) FROM EQUIPOESPEC"_s, 12);
    fila("actividad AFIP", u"SELECT DESCRIPCION FROM ACTIVIDADESAFIP WHERE CODIGO = '410021'"_s,
         u"CONSTRUCCIÓN, REFORMA Y REPARACIÓN DE EDIFICIOS NO RESIDENCIALES"_s);
    fila("actividades AFIP", u"SELECT COUNT(*) FROM ACTIVIDADESAFIP"_s, 33);
    fila("impuesto AFIP", u"SELECT IMPUESTO FROM IMPUESTOSAFIP WHERE CODIGO = 30"_s, u"IVA"_s);
    fila("impuestos AFIP", u"SELECT COUNT(*) FROM IMPUESTOSAFIP"_s, 13);
    // LIKE compares the code as text, so 30% matches the code 30 itself as well as longer codes
    // that begin with 30.
    fila("impuesto buscado por sus primeras cifras",
         u"SELECT COUNT(*) FROM IMPUESTOSAFIP WHERE CODIGO LIKE '30%'"_s, 3);
    fila("capacidades vacía", u"SELECT COUNT(*) FROM CAPACIDAD"_s, 0);
    fila("sin empresas", u"SELECT COUNT(*) FROM EMPRESAS"_s, 0);
}

void TestBaseDatos::datosIniciales()
{
    QFETCH(QString, consulta);
    QFETCH(QVariant, esperado);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    const QVariant valor = base.Valor(consulta);
    // SQLite integers come from Qt's driver as 64-bit values while the table of cases holds int,
    // so both sides go through toInt(); texts go through toString().
    if (esperado.typeId() == QMetaType::Int)
        QCOMPARE(valor.toInt(), esperado.toInt());
    else
        QCOMPARE(valor.toString(), esperado.toString());
}

void TestBaseDatos::planDeCuentas()
{
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    // Three columns are checked in one text: BIENES DE USO, then type A, then CORRIENTE N. A NULL
    // in any of them would make the whole result NULL, and the comparison would fail.
    QCOMPARE(base.Valor(u"SELECT NOMBRE || TIPOCUENTA || CORRIENTE FROM CUENTA WHERE ID = 9"_s).toString(),
             u"BIENES DE USOAN"_s);
    // The computed accounts are exactly the non-current assets whose names hold "AFECT": the grids'
    // filters keep them out of every grid.
    QSqlQuery q =
        base.conexion().Consulta(u"SELECT ID FROM CUENTA WHERE NOMBRE LIKE '%AFECT%' ORDER BY ID"_s);
    QList<int> afect;
    while (q.next())
        afect << q.value(0).toInt();
    // The exact numbers matter: fixtureCoherente() looks these four accounts up by ID, as it does
    // account 9.
    QCOMPARE(afect, (QList<int>{47, 48, 49, 50}));
    QCOMPARE(base.Contar(u"CUENTA"_s, u"ID BETWEEN 47 AND 50 AND TIPOCUENTA = 'A' AND CORRIENTE = 'N'"_s), 4);
    // Each of the six grids has accounts in use.
    for (const QString& grilla :
         {u"TIPOCUENTA = 'A' AND CORRIENTE = 'S'"_s, u"TIPOCUENTA = 'A' AND CORRIENTE = 'N'"_s,
          u"TIPOCUENTA = 'P' AND CORRIENTE = 'S'"_s, u"TIPOCUENTA = 'P' AND CORRIENTE = 'N'"_s,
          u"TIPOCUENTA = 'G'"_s, u"TIPOCUENTA = 'E'"_s})
        QVERIFY2(base.Contar(u"CUENTA"_s, u"VIGENTE = 'S' AND NOMBRE NOT LIKE '%AFECT%' AND "_s + grilla) >=
                     4,
                 qPrintable(grilla));
    // Some accounts must ship out of use, or the VIGENTE condition above would have nothing to
    // leave out.
    QVERIFY(base.Contar(u"CUENTA"_s, u"VIGENTE = 'N'"_s) > 0);
}

// Column orders as the presentation files and the import of the company data file read them.
void TestBaseDatos::ordenDeColumnas_data()
{
    // Each row holds the complete column list of one table, in order. ordenDeColumnas() compares
    // whole lists, so even a column added at the end fails. An order may change only together with
    // the code that reads or writes the table by position.
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QStringList>("orden");
    // The table's name is also the name of the row, so a failure tells which table has moved.
    auto t = [](const char* tabla, const char* orden) {
        QTest::newRow(tabla) << QString::fromUtf8(tabla) << lista(orden);
    };
    // Written with "select *" by the presentation files.
    t("EMPRESAS", "CODIGO TIPO CODIGOQERN");
    t("EMPRESAIND",
      "CODIGO SOCIEDAD RAZONSOCIAL FECHAINSQERN FECHACONSSOC FECHAVENCSOC REGPUBCOMERCIO "
      "FECHAINSRPCOM NUMINSRPCOM NUMFOLIORPCOM NUMLIBRORPCOM TIPOLOC FECHAVENCCAP CUIT INGBRUTOS "
      "IERIC FECHAINSCIB NROINSCCONSEJO FECHAINSCIERIC AGENCIAAFIP CODACTPCPALAFIP CIERREEJER "
      "OBJETOSOCIAL PRORROGAVENCSOC CODIGOQERN IDCUENTA");
    t("PERSONA", "TIPODOC NUMERODOC NOMBRE APELLIDO DOMICILIO INSCRIBESOC CUIL");
    t("EMPUNIPERSONAL", "EMPRESA TIPODOCDUEÑO NUMERODOCDUEÑO CASADO TIPODOC NUMERODOC");
    t("BALANCEEMP",
      "EMPRESA FECHACIERREEJER CAPITALSOCIAL COSTOADQEQUIPOAFEC COSTOADQEQUIPONAFECT COSTOADQINMAFEC "
      "COSTOADQINMNAFEC NETOAMORTEQUIPOAFEC NETOAMORTEQUIPONAFECT NETOAMORTINMAFEC NETOAMORTINMNAFEC");
    t("APODERADOS", "TIPODOC NUMERODOC EMPRESA TIPOPODER REPRESENTA FECHAVENC");
    t("CONTADORESEMP", "TIPODOC NUMERODOC EMPRESA FIRMABALANCE FIRMAFORMULARIOS");
    t("DATOSEMP", "TIPOTRAMITE TIPOACT EMPRESA TIPODOC NUMERODOC CARACTER FECHAPRES CODIGOB MODIFICADO "
                  "FECHACIERREEJER VALIDEZIERIC");
    t("ACTIVIDADESEMP", "ACTIVIDAD EMPRESA");
    t("CORREO", "ID CODEMP EMAIL NOMBRE NOTIFICADOVENC");
    t("CUENTABANCARIA", "ID TIPOCUENTA NUMERO CBU SUCURSAL DENOMINACION");
    t("DIRTECNICO", "TIPODOC NUMERODOC NOMBRE APELLIDO TITULO NUMEROMATRICULA UNIVERSIDAD");
    t("DIRTECNICOEMP", "TIPODOC NUMERODOC EMPRESA PERTENECEEMP REPRESENTA DUEÑO FECHAINICIO PLAZO");
    t("DIRTECNICOEMPESPEC", "ESPECIALIDAD EMPRESA TIPODOC NUMERODOC");
    t("ESPECEMPRESA", "EMPRESA ESPECIALIDAD FECHAPRES");
    t("ESPECHABILITADASEMP", "ESPECIALIDAD EMPRESA");
    t("ESTPATRIMONIAL", "EMPRESA CUENTA FECHAFINEJER SALDOHISTORICO");
    t("ESTRESULTADO", "EMPRESA CUENTA FECHAFINEJER SALDOHISTORICO");
    t("INSC_AFIP", "CODIGOAFIP EMPRESA FECHAINSC");
    t("INSCREMP", "ORGANISMO FECHAINS NOMBREIMP NROINSC EMPRESA");
    t("MODIFREGPUBCOM",
      "FECHAINSRPCOM MOTIVO NUMINSRPCOM NUMFOLIORPCOM NUMLIBRORPCOM REGPUBCOMERCIO EMPRESA");
    t("AMPLIACION", "IDAMPL OBRA TIPOAMPL FECHAAMPL PLAZOAMPL MONTOAMPL FECHAMONTO");
    t("FACTURASOBRA", "OBRA ID NUMERO FECHA MONTO");
    t("CERTIFICACIONOBRA", "OBRA MES ANIO MONTOCERT MONTO");
    t("ESPECOBRA", "OBRA ESPECIALIDAD PORCENTAJE");
    t("OBRAEJECUCION", "OBRA ID MONTOCERTIFICADO PLAZOCERTIFICADO MONTORESTANTE TIEMPORESTANTE");
    t("PERIODOPRODUCCION", "EMPRESA ID MESINICIO ANIOINICIO MESFIN ANIOFIN");
    t("OBRAPERPRODUCCION", "EMPRESA IDPERIODO OBRA");
    t("OBRATECNICA", "IDOBRA CALCULO");
    t("INTEGRANTEEMP", "TIPODOC NUMERODOC EMPRESA CARACTER NACIONALIDAD FECHAINICIO REPRESENTA PLAZO");
    t("REPLEGAL", "TIPODOC NUMERODOC TELEFONO");
    t("TITULAR", "IDCUENTA ID NOMBRE");
    t("ESPECOBRALIC", "COMITENTELIC NROLIC AÑOLIC TIPOLIC ESPECIALIDAD PORCENTAJE CAPTECNICA CAPLIBRE");
    // Written by position by the import of the company data file.
    t("REPLEGALEMP", "TIPODOC NUMERODOC EMPRESA");
    // Writing by position does not look at names: swapping LOCALIDAD and PROVINCIA here, for
    // instance, would put each value in the other's column, possibly with no error.
    t("DOMICILIO", "ID DIRECCION TIPO LOCALIDAD PROVINCIA CP");
    t("DOMICILIOSEMP", "EMPRESA IDDOMICILIO");
    t("TELEFONODOMICILIO", "TELEFONO DOMICILIO IDTEL");
    t("OBRA",
      "ID DESIGNACION TIPOOBRA CONTRATANTE UBICACION PAIS PROVINCIA LOCALIDAD FECHALICITACION "
      "FECHACONTRATO FECHAINICIO FECHAFINALIZACION MONTOCONTRACTUALORIGN FECHAMONTOCONT PLAZOSCONTRATO "
      "IDDIRTECNICO CALIFICACION");
    t("OBRAEMP", "IDOBRA EMPRESA");
    t("EMPRESAUTE", "ID RAZONSOCIAL");
    t("OBRAUTE", "IDOBRA EMPRESA PORCENTAJE");
    t("REFERENCIAS", "ID TIPO NOMBRE DOMICILIO LOCALIDAD PROVINCIA CODPOSTAL TELEFONO EMAIL");
    t("REFERENCIASEMP", "IDREFERENCIA EMPRESA");
    t("TIPOEQUIPO", "ID DESIGNACION");
    t("TIPOEQUIPOEMP", "ID MARCA AFECTADOACT COSTOADQUISICION UBICACION CLASEEQUIPO TIPO ESTADOUSO POTENCIA "
                       "CAPACIDAD ANIOADQUISICION MODELO");
    t("EQUIPOEMP", "EMPRESA EQUIPO ENBALANCE CODIGO VALORNETOAMORT PRENDADO CANTIDAD FECHACIERREBAL");
    // Read by name, but checked by the windows or shared with other files.
    t("BIENESRAICES", "ID PROVINCIA VALORCOSTO AFECTADOACT DESTINO NUMEROINSCREGPROP NOMENCLATURA ANIOADQ "
                      "ANIOCONST SUPERFICIE SUPCUBIERTA COSTOADQ IDEMPRESA");
    t("BIENESRAICESEMP", "IDBIEN OBSERVACIONES VALORNETOAMORT EMPRESA PRENDADO FECHACIERREBAL");
    t("PRESENTACUENTABANCARIA", "IDCUENTA EMPRESA FECHA TIPODOC NUMERODOC CARACTER");
    t("OBRALICITACION",
      "AÑO NUMERO COMITENTE TIPOLIC PERIODOBASE PLAZO MEDIDAPLAZO FECHAAPERTURA HORAAPERTURA "
      "REPARTICION LUGARAPERTURA DENOMINACION MONTOPRES TIPOPRESEMP");
    t("EMPLICITACION", "AÑO NUMERO COMITENTE TIPOLIC EMPRESA PORCENTAJE APORTACAPTEC");
    t("REPTECOBRALIC", "TIPODOC NUMERODOC TIPOOBRA NROOBRA AÑOOBRA COMITENTE EMPRESA");
    // presentadores() reads these seven fields by number, so it depends on this order too.
    t("PRESENTADORES", "EMPRESA TIPODOC NUMERODOC APELLIDO NOMBRE CARACTER TABLA");
}

void TestBaseDatos::ordenDeColumnas()
{
    QFETCH(QString, tabla);
    QFETCH(QStringList, orden);
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    QCOMPARE(columnas(base.conexion(), tabla), orden);
}

void TestBaseDatos::presentadores()
{
    Fixture::BaseDePrueba base;
    // The rows are compared in sequence, so the ORDER BY is part of the test: TABLA puts the
    // groups in the order A, I, R, T, and NUMERODOC settles the order within a group.
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT DISTINCT * FROM PRESENTADORES P WHERE P.EMPRESA = ? ORDER BY TABLA, NUMERODOC"_s,
        {Fixture::kJuridica});
    QStringList filas;
    while (q.next()) {
        QStringList campos;
        // Seven is the number of columns that ordenDeColumnas_data() lists for PRESENTADORES, from
        // EMPRESA, the leading 1 of each expected row, to TABLA, its closing letter.
        for (int i = 0; i < 7; ++i)
            campos << q.value(i).toString();
        filas << campos.join(u'|');
    }
    // Members and attorneys who represent the company, its legal representatives and the technical
    // representatives who represent it; the vice-president and the architect do not.
    QCOMPARE(filas, (QStringList{u"1|DNI|25555666|D'ANGELO|MARCELO|APODERADO|A"_s,
                                 u"1|DNI|20111222|MARTÍNEZ|JORGE ALBERTO|PRESIDENTE|I"_s,
                                 u"1|DNI|27777888|QUIROGA|ANA MARÍA|REPRESENTANTE LEGAL|R"_s,
                                 u"1|DNI|24123456|ROMERO|CARLOS EDUARDO|REPRESENTANTE TÉCNICO|T"_s}));
    QCOMPARE(base.Contar(u"PRESENTADORES"_s, u"EMPRESA = ?"_s, {Fixture::kFisica}), 3);
    QCOMPARE(base.Valor(u"SELECT APELLIDO FROM PRESENTADORES WHERE EMPRESA = ? AND TABLA = 'T'"_s,
                        {Fixture::kFisica})
                 .toString(),
             u"PEREYRA"_s);
}

// The fixture's companies obey the rules the windows enforce, so later tests start from valid data.
void TestBaseDatos::fixtureCoherente_data()
{
    QTest::addColumn<int>("empresa");
    QTest::newRow("jurídica") << Fixture::kJuridica;
    QTest::newRow("física") << Fixture::kFisica;
}

// Recomputes from the detail rows what the fixture stores as totals, for one company at a time.
// First come the sums over equipment and property, then the balance and the accounts that must
// match them, and last the queries that count rows breaking a rule, where 0 is expected. A change
// to the fixture's goods, invoices or works must carry its totals along, or this test fails.
void TestBaseDatos::fixtureCoherente()
{
    QFETCH(int, empresa);
    Fixture::BaseDePrueba base;
    // Binds empresa as the only value, so a query passed to it must hold exactly one placeholder.
    auto suma = [&](const QString& sql) { return base.Valor(sql, {empresa}).toDouble(); };
    // This text and the three below stop after "AFECTADOACT = " and are completed with 'S' or 'N'.
    // COALESCE gives 0 when no row matches, as SUM over no rows is NULL. The net value counts only
    // equipment with ENBALANCE = 'S', while the cost query below has no such condition.
    const QString equipos =
        u"SELECT COALESCE(SUM(EE.VALORNETOAMORT), 0) FROM EQUIPOEMP EE JOIN TIPOEQUIPOEMP TE "
        u"ON EE.EQUIPO = TE.ID WHERE EE.EMPRESA = ? AND EE.ENBALANCE = 'S' AND TE.AFECTADOACT = "_s;
    const QString costosEquipo =
        u"SELECT COALESCE(SUM(TE.COSTOADQUISICION), 0) FROM EQUIPOEMP EE JOIN TIPOEQUIPOEMP "
        u"TE ON EE.EQUIPO = TE.ID WHERE EE.EMPRESA = ? AND TE.AFECTADOACT = "_s;
    const QString inmuebles =
        u"SELECT COALESCE(SUM(BE.VALORNETOAMORT), 0) FROM BIENESRAICESEMP BE JOIN BIENESRAICES "
        u"BR ON BE.IDBIEN = BR.ID WHERE BE.EMPRESA = ? AND BR.AFECTADOACT = "_s;
    const QString costosInmueble =
        u"SELECT COALESCE(SUM(BR.VALORCOSTO), 0) FROM BIENESRAICESEMP BE JOIN BIENESRAICES "
        u"BR ON BE.IDBIEN = BR.ID WHERE BE.EMPRESA = ? AND BR.AFECTADOACT = "_s;
    const double netoEqA = suma(equipos + u"'S'"_s), netoEqN = suma(equipos + u"'N'"_s);
    const double costoEqA = suma(costosEquipo + u"'S'"_s), costoEqN = suma(costosEquipo + u"'N'"_s);
    const double netoInA = suma(inmuebles + u"'S'"_s), netoInN = suma(inmuebles + u"'N'"_s);
    const double costoInA = suma(costosInmueble + u"'S'"_s), costoInN = suma(costosInmueble + u"'N'"_s);

    // The newest balance: goods in use, the eight sums and accounts 47 to 50.
    const QString ultimo = Fixture::kBalanceUltimo.toString(Qt::ISODate);
    // Reads one account in the newest balance only. An account with no row there gives 0, which
    // then has to agree with the sum computed from the goods.
    auto cuenta = [&](int id) {
        return base
            .Valor(u"SELECT COALESCE(SUM(SALDOHISTORICO), 0) FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND "
                   u"CUENTA = ? "
                   u"AND FECHAFINEJER = ?"_s,
                   {empresa, id, ultimo})
            .toDouble();
    };
    // Account 9 is the total of the four net values: equipment and property, affected or not.
    QCOMPARE(cuenta(9), netoEqA + netoEqN + netoInA + netoInN);
    QSqlQuery q = base.conexion().Consulta(
        u"SELECT COSTOADQEQUIPOAFEC, COSTOADQEQUIPONAFECT, COSTOADQINMAFEC, COSTOADQINMNAFEC, "
        u"NETOAMORTEQUIPOAFEC, "
        u"NETOAMORTEQUIPONAFECT, NETOAMORTINMAFEC, NETOAMORTINMNAFEC FROM BALANCEEMP WHERE EMPRESA = ? AND "
        u"FECHACIERREEJER = ?"_s,
        {empresa, ultimo});
    QVERIFY(q.next());
    // Same order as the columns of the SELECT: four costs, then four net values, each group as
    // equipment S and N, then property S and N. The loop pairs the two by position, so they must
    // change together.
    const QList<double> sumas{costoEqA, costoEqN, costoInA, costoInN, netoEqA, netoEqN, netoInA, netoInN};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(q.value(i).toDouble(), sumas.at(i));
    // Accounts 47 to 50 hold the mean of net value and cost: a cost of 1000 and a net value of 600
    // give 800. QCOMPARE on doubles tolerates tiny rounding differences.
    QCOMPARE(cuenta(47), (netoEqA + costoEqA) / 2);
    QCOMPARE(cuenta(48), (netoEqN + costoEqN) / 2);
    QCOMPARE(cuenta(49), (netoInA + costoInA) / 2);
    QCOMPARE(cuenta(50), (netoInN + costoInN) / 2);
    // Rows with TIPOTRAMITE 'L' are left out, so their closing date may differ from that of the
    // newest balance.
    QCOMPARE(base.Valor(u"SELECT FECHACIERREEJER FROM DATOSEMP WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                        {empresa})
                 .toString(),
             ultimo);

    // Monthly certifications of works other than own-account ones are the sums of their invoices.
    QCOMPARE(
        base.Valor(
                u"SELECT COUNT(*) FROM (SELECT F.OBRA, CAST(strftime('%m', F.FECHA) AS INTEGER) AS MES, "
                u"CAST(strftime('%Y', F.FECHA) AS INTEGER) AS ANIO, SUM(F.MONTO) AS SUMA FROM FACTURASOBRA F "
                u"JOIN OBRAEMP OE ON OE.IDOBRA = F.OBRA WHERE OE.EMPRESA = ? GROUP BY 1, 2, 3) S "
                u"LEFT JOIN CERTIFICACIONOBRA C ON C.OBRA = S.OBRA AND C.MES = S.MES AND C.ANIO = S.ANIO "
                u"WHERE C.MONTOCERT IS NULL OR ABS(C.MONTOCERT - S.SUMA) > 0.001"_s,
                {empresa})
            .toInt(),
        0);
    // Works in execution carry their total certification; joint-venture shares total 100.
    QCOMPARE(
        base.Valor(
                u"SELECT COUNT(*) FROM OBRA O JOIN OBRAEMP OE ON OE.IDOBRA = O.ID LEFT JOIN OBRAEJECUCION J "
                u"ON J.OBRA = O.ID WHERE OE.EMPRESA = ? AND O.FECHAFINALIZACION IS NULL AND "
                u"J.MONTOCERTIFICADO IS NULL"_s,
                {empresa})
            .toInt(),
        0);
    // The sum is compared with 100 exactly, unlike the invoices above with their margin of 0.001,
    // so the fixture's shares must add up with no binary remainder.
    QCOMPARE(
        base.Valor(u"SELECT COUNT(*) FROM (SELECT U.IDOBRA FROM OBRAUTE U JOIN OBRAEMP OE ON OE.IDOBRA = "
                   u"U.IDOBRA WHERE OE.EMPRESA = ? GROUP BY U.IDOBRA HAVING SUM(U.PORCENTAJE) <> 100)"_s,
                   {empresa})
            .toInt(),
        0);
    // Specialities applied for are enabled by the council and covered by a technical representative.
    QCOMPARE(
        base.Valor(
                u"SELECT COUNT(*) FROM ESPECEMPRESA E WHERE E.EMPRESA = ? AND (NOT EXISTS (SELECT 1 FROM "
                u"ESPECHABILITADASEMP H WHERE H.EMPRESA = E.EMPRESA AND H.ESPECIALIDAD = E.ESPECIALIDAD) OR "
                u"NOT EXISTS (SELECT 1 FROM DIRTECNICOEMPESPEC D WHERE D.EMPRESA = E.EMPRESA AND "
                u"D.ESPECIALIDAD = E.ESPECIALIDAD))"_s,
                {empresa})
            .toInt(),
        0);
}

void TestBaseDatos::baseExistenteNoSeToca()
{
    HogarTemporal hogar;
    BaseDatos::PrepararBaseDatos();
    const QString ruta = Rutas::RutaBaseDatos();
    {
        // The block closes the connection, on which SQLite moves the content of the WAL into the
        // main file. A hash taken with these changes still in the WAL would miss them, and moving
        // them later would look like an alteration.
        Conexion c;
        // Preparing the database a second time must neither bring back row 10 of PAIS nor drop
        // company 1; both are checked at the end.
        c.Ejecutar(u"DELETE FROM PAIS WHERE IDPAIS = ?"_s, {10});
        c.Ejecutar(u"INSERT INTO EMPRESAS (CODIGO, TIPO) VALUES (?, ?)"_s, {1, u"I"_s});
        c.Confirmar();
    }
    const QByteArray antes = huella(ruta);
    // Guards the comparison below, since two unreadable files would both give an empty array and
    // look equal.
    QVERIFY(!antes.isEmpty());

    BaseDatos::PrepararBaseDatos();

    QCOMPARE(huella(ruta), antes);
    Conexion c;
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM PAIS WHERE IDPAIS = 10"_s).toInt(), 0);
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM EMPRESAS"_s).toInt(), 1);
    // Creating over an existing file is refused, whatever the caller.
    QVERIFY_THROWS_EXCEPTION(ErrorBaseDatos, BaseDatos::Crear(ruta));
    // The refusal must leave the file as it was, besides throwing.
    QCOMPARE(huella(ruta), antes);
}

// The first two rows give the bytes of the file. The third leaves contenido empty and sets
// sqliteAjena, and the test then has SQLite make the file: a valid database whose only table,
// AGENDA, is not one of ours.
void TestBaseDatos::archivoAjenoSeRechaza_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("sqliteAjena");
    QTest::newRow("texto") << QByteArray("Esto no es una base de datos.\n") << false;
    QTest::newRow("vacío de datos") << QByteArray(4096, '\0') << false;
    QTest::newRow("otra base SQLite") << QByteArray() << true;
}

void TestBaseDatos::archivoAjenoSeRechaza()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, sqliteAjena);
    HogarTemporal hogar;
    const QString ruta = Rutas::RutaBaseDatos();
    if (sqliteAjena) {
        // SQLite creates the file but not its folder, which HogarTemporal leaves missing.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        {
            // db and q must be gone before removeDatabase(), and the file closed before its hash
            // is taken.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"ajena"_s);
            db.setDatabaseName(ruta);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"CREATE TABLE AGENDA (NOMBRE TEXT)"_s));
            QVERIFY(q.exec(u"INSERT INTO AGENDA VALUES ('X')"_s));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"ajena"_s);
    } else {
        escribir(ruta, contenido);
    }
    const QByteArray antes = huella(ruta);

    try {
        BaseDatos::PrepararBaseDatos();
        QFAIL("se aceptó un archivo que no es una base de datos del sistema");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::Invalida);
        QCOMPARE(
            e.Mensaje(),
            u"El archivo \"%1\" no es una base de datos del sistema o está dañado. No se ha modificado: "
            u"muévalo a otra carpeta y vuelva a abrir el programa, que creará una base de datos nueva."_s.arg(
                ruta));
    }
    // Nothing may be written to the refused file, nor left beside it: a journal or a half-made
    // database would fail the listing on the next line.
    QCOMPARE(huella(ruta), antes);
    QCOMPARE(QDir(QFileInfo(ruta).absolutePath()).entryList(QDir::Files), QStringList{u"Registro.db"_s});
    // The same file is put to the function that answers instead of throwing: it returns false and
    // leaves the reason in motivo.
    QString motivo;
    QVERIFY(!BaseDatos::EsBaseDeDatosPropia(ruta, &motivo));
    QVERIFY(motivo.startsWith(u"El archivo"_s));
}

void TestBaseDatos::baseDanadaSeRechaza()
{
    HogarTemporal hogar;
    BaseDatos::PrepararBaseDatos();
    const QString ruta = Rutas::RutaBaseDatos();
    {
        Conexion c;
        // The names alone take 2000 × 60 = 120,000 bytes, more than 29 pages of 4096, so the table
        // spreads over many pages and one can be spoilt among them.
        for (int i = 0; i < 2000; ++i)
            c.Ejecutar(u"INSERT INTO PERSONA (TIPODOC, NUMERODOC, NOMBRE) VALUES ('DNI', ?, ?)"_s,
                       {QString::number(10000000 + i), QString(60, u'X')});
        c.Confirmar();
    }
    // Scribble over the middle of the file, where the persons' pages are.
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Integer division rounds down to the start of a page, so exactly one page is overwritten:
        // for a file of 300,000 bytes, 150,000 / 4096 gives 36 and the offset is 147,456. The
        // first page, with the header and the marks, stays whole.
        const qint64 medio = (f.size() / 2 / 4096) * 4096;
        f.seek(medio);
        f.write(QByteArray(4096, '\x5A'));
    }
    // Taken after the damage, because it is the damaged file that must stay unchanged.
    const QByteArray antes = huella(ruta);
    try {
        BaseDatos::PrepararBaseDatos();
        QFAIL("se aceptó una base dañada");
    } catch (const ErrorBaseDatos& e) {
        // The kind is Danada, not the Invalida that archivoAjenoSeRechaza() expects: the start of
        // the file still identifies it as ours, and only its content is broken.
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::Danada);
        QVERIFY2(e.Mensaje().contains(u"dañad"_s), qPrintable(e.Mensaje()));
    }
    QCOMPARE(huella(ruta), antes);
}

// A damaged page met halfway through a list ends in an error, not in a shorter list.
void TestBaseDatos::lecturaCortadaEsError()
{
    HogarTemporal hogar;
    BaseDatos::PrepararBaseDatos();
    const QString ruta = Rutas::RutaBaseDatos();
    qint64 pagina = 0;
    {
        Conexion c;
        for (int i = 0; i < 2000; ++i)
            c.Ejecutar(u"INSERT INTO PERSONA (TIPODOC, NUMERODOC, NOMBRE) VALUES ('DNI', ?, ?)"_s,
                       {QString::number(10000000 + i), QString(60, u'X')});
        c.Confirmar();
        // A leaf page of the persons' table, halfway through its rows.
        QSqlQuery hojas = c.Consulta(
            u"SELECT pageno FROM dbstat WHERE name = 'PERSONA' AND pagetype = 'leaf' ORDER BY path"_s);
        // dbstat has one row per page, and sorting by its path puts the leaves in tree order, so
        // the middle of this list lies about halfway through the rows. With 41 leaves, at(20) is
        // taken, with 20 on either side.
        QList<qint64> paginas;
        while (hojas.next())
            paginas.append(hojas.value(0).toLongLong());
        // With very few leaves there might be no good rows ahead of the damaged page, and the
        // reading would not be cut halfway.
        QVERIFY(paginas.size() > 4);
        pagina = paginas.at(paginas.size() / 2);
    }
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Page numbers start at 1, so page 50 begins at 49 × 4096 = 200,704. The sum holds only
        // while the database uses pages of 4096 bytes.
        f.seek((pagina - 1) * 4096);
        f.write(QByteArray(4096, '\0'));
    }
    // Opened after the damage, so no page read earlier is still in its cache. PrepararBaseDatos()
    // is not called again: the error has to come from reading the rows, not from the check at
    // start-up.
    Conexion c;
    ModeloConsulta modelo;
    try {
        // A first query on another table gives the model a known state and shows that the file can
        // still be opened and read; an error here ends the test.
        modelo.Cargar(c, u"SELECT CODIGO FROM EMPRESAS"_s);
    } catch (const ErrorBaseDatos& e) {
        QFAIL(qPrintable(e.Mensaje() + e.Detalle()));
    }
    const int antes = modelo.rowCount();
    try {
        // Reading the whole table in rowid order goes through good rows first and then meets the
        // zeroed leaf.
        modelo.Cargar(c, u"SELECT * FROM PERSONA ORDER BY rowid"_s);
        QFAIL(qPrintable(u"se leyeron %1 filas sin error"_s.arg(modelo.rowCount())));
    } catch (const ErrorBaseDatos&) {
    }
    // The rows read before the error must not stay in the model: the count is still that of the
    // earlier query.
    QCOMPARE(modelo.rowCount(), antes);
}

// A grid's rows, read on the connection's own handle, hold what Qt's driver gives for the same query:
// the windows read them by type (a Null, a number, a text) and by field name.
void TestBaseDatos::grillaLeeComoElControlador()
{
    // Declared before c, so it is destroyed after the connection.
    Fixture::BaseDePrueba base(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion c;
    // One column for each kind of value SQLite stores: NULL, integer, real, accented text and
    // bytes. The blob begins with a zero byte, where a reader that took it for a C string would
    // stop. The last two columns are a bound date and a field of a real table.
    const QString sql = u"SELECT NULL AS \"NULO\", 7 AS ENTERO, 2.5 AS REAL, 'Ñandú' AS TEXTO, "
                        "X'00FF41' AS BYTES, ? AS FECHA, NOMBRE FROM PROVINCIA WHERE CODIGOPROV = ?"_s;
    const QVariantList valores{QDate(2006, 3, 5), 1};
    ModeloConsulta modelo;
    modelo.Cargar(c, sql, valores);
    // The driver's own reading of the same query serves as the reference for the loop below, so no
    // expected types have to be written out by hand.
    QSqlQuery q = c.Consulta(sql, valores);
    QVERIFY(q.next());
    QCOMPARE(modelo.rowCount(), 1);
    const QSqlRecord registro = q.record();
    QCOMPARE(modelo.Campos().size(), registro.count());
    for (int i = 0; i < registro.count(); ++i) {
        const QString campo = registro.fieldName(i);
        QCOMPARE(modelo.Campos().at(i), campo);
        const QVariant esperado = q.value(i), leido = modelo.Valor(0, campo);
        // The type is compared on its own because QVariant converts between number types when
        // comparing: 7 and 7.0 are equal to it. A Null must also carry the same type as the
        // driver's.
        QCOMPARE(leido.metaType(), esperado.metaType());
        QCOMPARE(leido.isNull(), esperado.isNull());
        QCOMPARE(leido, esperado);
    }
    // A bare placeholder has no declared column type in SQLite, so the date comes back as the ISO
    // text that was stored for it, not as a QDate.
    QCOMPARE(modelo.Valor(0, u"FECHA"_s).toString(), u"2006-03-05"_s);
}

// No window is opened here, so a core application, which needs no display, is enough.
QTEST_GUILESS_MAIN(TestBaseDatos)
#include "tst_basedatos.moc"

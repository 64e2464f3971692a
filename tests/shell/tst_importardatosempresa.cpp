/*
 * Runs the import of a company's data file against test databases and checks the rows stored, the
 * messages and that a refused file changes nothing. A test prepares a database, composes a file
 * block by block in an ArchivoPrueba or takes one written by the export, imports it and compares
 * query results, or a dump of all the tables taken before and after. The block that identifies the
 * company has to come first, since rows that stand before it are not imported. The last tests go
 * through the dialogs: they point an environment variable at a temporary folder, which serves as
 * the diskette drive, and script the messages expected.
 */
#include "ArchivoPrueba.h"
#include "DatosEmpresaPrueba.h"
#include "common/base/Aplicacion.h"
#include "company/DatosEmpresaRepo.h"
#include "presentation/CodigoControlRepo.h"
#include "presentation/FilaContenedor.h"
#include "shell/importacion/CamposDatosEmpresa.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "shell/importacion/TablasDatosEmpresa.h"
#include "shell/inicio/EmpresasRegistradas.h"
#include "shell/inicio/FRMInicio.h"
#include "support/BalanceMedioCentavo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/NoComun.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// The SQL texts and expected messages below write these codes out as 5, 6 and 123, so a change
// here must be made there too. The other company sorts after the imported one, which expected
// lists ordered by EMPRESA rely on.
constexpr qint64 kEmpresa = 5;
constexpr qint64 kOtraEmpresa = 6;
const QString kQern = u"123"_s;

// A database with the shipped rows, the company to import (code 5, registry code "123") and another.
std::unique_ptr<BaseDePrueba> BaseConEmpresa()
{
    // SoloDatosIniciales leaves only the shipped rows, so tables such as ACTIVIDADESEMP or PERSONA
    // start empty and a test can count or list them whole.
    auto base = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
    base->Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, kEmpresa}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, kQern}});
    // The registry code stands in both EMPRESAS and EMPRESAIND for this company. The other one has
    // it in EMPRESAS alone, which is why its CODIGOQERN in EMPRESAIND reads <null> in
    // empresaBorradaNoRecibeLosDatos.
    base->Insertar(
        u"EMPRESAIND"_s,
        {{u"CODIGO"_s, kEmpresa}, {u"RAZONSOCIAL"_s, u"OBRAS DEL SUR S.A."_s}, {u"CODIGOQERN"_s, kQern}});
    base->Insertar(u"EMPRESAS"_s,
                   {{u"CODIGO"_s, kOtraEmpresa}, {u"TIPO"_s, u"U"_s}, {u"CODIGOQERN"_s, u"999"_s}});
    base->Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, kOtraEmpresa}, {u"RAZONSOCIAL"_s, u"OTRA S.R.L."_s}});
    // Committed so that no transaction of the preparation is still open when the import starts;
    // tests check EnTransaccion after a refusal.
    base->Confirmar();
    return base;
}

// BaseConEmpresa, with the other company's address and work, and a work of the company (5_W) with
// a certification.
std::unique_ptr<BaseDePrueba> BaseConOtraEmpresa()
{
    auto base = BaseConEmpresa();
    // Ids the refusal tests lean on: address 50 and work 6_W belong to company 6, work 5_W to
    // company 5, so a file of company 5 that touches the first two must be refused. The stored
    // certification is of 2020; the tests that import one for 5_W use 2021 and ask for that year,
    // so that they read only their own row.
    for (
        const QString& sql : {
            u"INSERT INTO DOMICILIO (ID, DIRECCION) VALUES (50, 'AJENA 50')"_s,
            u"INSERT INTO DOMICILIOSEMP (EMPRESA, IDDOMICILIO) VALUES (6, 50)"_s,
            u"INSERT INTO OBRA (ID, DESIGNACION) VALUES ('6_W', 'ESCUELA')"_s,
            u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('6_W', 6)"_s,
            u"INSERT INTO OBRA (ID, DESIGNACION) VALUES ('5_W', 'RUTA')"_s,
            u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('5_W', 5)"_s,
            u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES ('5_W', 1, 2020, 100)"_s,
            u"INSERT INTO ESPECEMPRESA (EMPRESA, ESPECIALIDAD, FECHAPRES) VALUES (5, 1, '2020-01-01')"_s,
            u"INSERT INTO ESPECEMPRESA (EMPRESA, ESPECIALIDAD, FECHAPRES) VALUES (5, 2, '2021-01-01')"_s,
            u"INSERT INTO CORREO (ID, CODEMP, EMAIL, NOMBRE) VALUES (10, 5, 'a@sur.com.ar', 'ANA')"_s,
            u"INSERT INTO CORREO (ID, CODEMP, EMAIL, NOMBRE) VALUES (11, 5, 'b@sur.com.ar', 'BETO')"_s,
            // A technical director of the other company only, and one of both.
            u"INSERT INTO DIRTECNICO VALUES ('DNI', '30', 'LUIS', 'AJENO', 'INGENIERO', 'M-1', 'UNLP')"_s,
            u"INSERT INTO DIRTECNICOEMP (TIPODOC, NUMERODOC, EMPRESA) VALUES ('DNI', '30', 6)"_s,
            u"INSERT INTO DIRTECNICO VALUES ('DNI', '31', 'ANA', 'COMPARTIDA', 'ARQUITECTA', 'M-2', 'UNC')"_s,
            u"INSERT INTO DIRTECNICOEMP (TIPODOC, NUMERODOC, EMPRESA) VALUES ('DNI', '31', 5)"_s,
            u"INSERT INTO DIRTECNICOEMP (TIPODOC, NUMERODOC, EMPRESA) VALUES ('DNI', '31', 6)"_s,
        })
        base->conexion().Ejecutar(sql);
    base->Confirmar();
    return base;
}

// The company block that identifies the company of registry code kQern.
void BloqueEmpresa(ArchivoPrueba& a, const QString& codigo = kQern)
{
    // A block takes a start mark, a record with the table's name, its rows and an end mark: with
    // one short row that is four records. The block after this one therefore starts at record 5,
    // has its name in record 6 and its first row in record 7, the numbers the expected messages
    // cite.
    a.Bloque(u"EMPRESAS"_s, {{codigo, u"I"_s}});
}

// Imports from memory, without the dialogs, and lets the import's exceptions reach the test. The
// file is only read, so a test can import the same ArchivoPrueba twice to check that the second
// time adds nothing.
ResumenImportacion Importar(BaseDePrueba& base, const ArchivoPrueba& archivo)
{
    return ImportarArchivoDatosEmpresa(base.conexion(), archivo.Contenido());
}

// Every row of every table, to tell that an import left the database exactly as it was.
QStringList Volcado(BaseDePrueba& base)
{
    // The table names come from sqlite_master, so a table added to the schema enters the
    // comparison by itself. The order by rowid makes the dump sensitive to a row deleted and added
    // again behind others, and it needs tables that have a rowid.
    QStringList r;
    QSqlQuery tablas =
        base.conexion().Consulta(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s);
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        QSqlQuery q = base.conexion().Consulta(u"SELECT * FROM \"%1\" ORDER BY rowid"_s.arg(tabla));
        while (q.next()) {
            // The table's name opens each line, so a test can pick one table with filter:
            // "TIPOEQUIPO|" with its bar does not match the name of TIPOEQUIPOEMP.
            QStringList f{tabla};
            // Null is written apart from an empty text, so an import that turned one into the
            // other would show as a change.
            for (int i = 0; i < q.record().count(); ++i)
                f.append(q.value(i).isNull() ? u"<null>"_s : q.value(i).toString());
            r.append(f.join(u'|'));
        }
    }
    return r;
}

QString Texto(const QVariant& v)
{
    if (v.isNull())
        return u"<null>"_s;
    // Fifteen significant digits hold the largest amount the import takes: 9999999999999.99 comes
    // out whole, where the default six digits would give 1e+13. A whole figure stored as a Double
    // comes out without decimals, so 500000.0 is "500000".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

QList<QStringList> Filas(BaseDePrueba& base, const QString& sql, const QVariantList& valores = {})
{
    QList<QStringList> r;
    QSqlQuery q = base.conexion().Consulta(sql, valores);
    while (q.next()) {
        QStringList f;
        for (int i = 0; i < q.record().count(); ++i)
            f.append(Texto(q.value(i)));
        r.append(f);
    }
    return r;
}

// Each row as one text, its fields joined by "|".
QStringList FilasUnidas(BaseDePrueba& base, const QString& sql)
{
    QStringList filas;
    for (const QStringList& f : Filas(base, sql))
        filas.append(f.join(u'|'));
    return filas;
}

// The rows as the file carries them: an empty text and a Null are the same empty field.
QList<QStringList> FilasDelArchivo(BaseDePrueba& base, const QString& sql, qint64 empresa)
{
    // The values to bind are worked out from the statement's own text and the company, so
    // conditions taken from the program's table list can be passed here as they are. The pattern
    // below matches only an empty field and rewrites it as <null>, since after a trip through the
    // file the two can no longer be told apart.
    auto filas = Filas(base, sql, ValoresEmpresa(sql, empresa));
    for (auto& f : filas)
        f.replaceInStrings(QRegularExpression(u"^$"_s), u"<null>"_s);
    return filas;
}

// A row of the EMPRESAIND block: 25 fields, the given ones set.
QStringList FilaEmpresaInd(const QList<QPair<int, QString>>& campos)
{
    // Positions here count from 0, while the import's messages count fields from 1: position 2,
    // RAZONSOCIAL, is "campo 3", position 13, CUIT, is "campo 14" and position 23, CIERREEJER, is
    // "campo 24". The given fields are written last, so they override the three set here; the
    // others stay empty.
    QStringList f(25);
    f[1] = u"S"_s;
    f[2] = u"OBRAS DEL SUR S.A."_s;
    f[11] = u"S"_s;
    for (const auto& [i, v] : campos)
        f[i] = v;
    return f;
}

QStringList FilaBienRaiz(const QString& clave, const QString& destino)
{
    // Twenty fields that bienesRaicesNoSeDuplican follows into two tables: the cost, "150000,5",
    // is read as 150000.5 and the net value, "120.000,25", with its thousands point, as 120000.25.
    // The last field is the item's key in the writer's database; it is stored in IDEMPRESA and
    // tells whether the item was imported before.
    QStringList f(20);
    f[1] = u"1"_s;
    f[2] = destino;
    f[3] = u"150000,5"_s;
    f[4] = u"S"_s;
    f[11] = u"01-02-003"_s;
    f[14] = u"SIN GRAVAMEN"_s;
    f[16] = u"31/12/2023"_s;
    f[17] = u"120.000,25"_s;
    f[18] = u"N"_s;
    f[19] = clave;
    return f;
}

// A message the import shows and the user's answer.
struct MensajeGuion
{
    Dialogos::Mensaje mensaje;
    Dialogos::Respuesta respuesta = Dialogos::Respuesta::Aceptar;
};

} // namespace

// Qt Test needs both types declared to the meta-type system to carry them in data columns, and the
// macro must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ArchivoPrueba)
Q_DECLARE_METATYPE(QList<MensajeGuion>)

class TstImportarDatosEmpresa : public QObject
{
    Q_OBJECT

private slots:
    // The company's data written from one database and imported into another.
    void copiaLaEmpresaDeOtraBase_data();
    // Qt Test runs each private slot as a test; a slot ending in _data first fills the table of
    // rows, and the test then runs once per row. Each run prepares its own database, so no test
    // depends on what another one stored.
    void copiaLaEmpresaDeOtraBase();
    // A line the program works out, with a half cent, arrives as the file gives it.
    void lineaCalculadaComoLaDelArchivo();

    void filaPorPosicion();
    void filasSobreSeleccion_data();
    void filasSobreSeleccion();
    void filasPorClave_data();
    void filasPorClave();
    void filasSoloDeLaEmpresa();
    void filaLargaEnPiezas();
    void estructuraDelArchivo_data();
    void estructuraDelArchivo();

    // How the file's registry code finds the company: zeros before it do not count, an empty code
    // is not a zero, and a code without a match is a rejection with an exception of its own.
    void codigoConCeros();
    void codigoConCerosDosVeces();
    void codigoCero_data();
    void codigoCero();
    void rechazoSinEmpresa();
    void bloquesAntesDeLaEmpresa();
    void presentacionesPendientesBorradas();

    void empresaIndFechasYResto();
    void mesDeCierreComoElNumeroLeido_data();
    void mesDeCierreComoElNumeroLeido();
    void empresaBorradaNoRecibeLosDatos();
    void personas();
    void compartidosNoSeBorranNiSeCambian();
    void personaDeOtraEmpresa_data();
    void personaDeOtraEmpresa();
    void apoderadosRepetidos();
    // Rows of a key an earlier row of the block had: overwrite, replace or add nothing, by the block.
    void clavesRepetidas_data();
    void clavesRepetidas();
    // A table without a key holds a row as many times as the file writes it.
    void filasRepetidasSinClave_data();
    void filasRepetidasSinClave();
    void clasesDeEquipo();
    void estadoContableExistenteSeConserva();
    void balanceExistenteSeReemplaza();
    void bienesRaicesNoSeDuplican();
    void cuentaBancariaPropia();

    void erroresDejanLaBaseComoEstaba_data();
    void erroresDejanLaBaseComoEstaba();
    // Dates and texts that the windows' boxes take are imported.
    void valoresDeLasCajas_data();
    void valoresDeLasCajas();

    // A number is imported when its window's box takes it (negatives, shares past 100 and zero where
    // their windows take them) and refused only when the program cannot store and show it.
    void rangoDeLaCaja_data();
    void rangoDeLaCaja();
    void enteroConParteComoSuCaja_data();
    void enteroConParteComoSuCaja();

    // From here on the tests use the entry with dialogs. The environment variables they set belong
    // to the whole process, so each test that sets one unsets it at its end.
    void archivoFueraDeLimite();
    void archivoCortado_data();
    void archivoCortado();
    void archivoQueNoEsComun_data();
    void archivoQueNoEsComun();
    void dialogo_data();
    void dialogo();
    void desdeLaVentanaPrincipal();
};

void TstImportarDatosEmpresa::copiaLaEmpresaDeOtraBase_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("qern");
    QTest::newRow("persona jurídica") << Fixture::kJuridica << Fixture::kCodigoQernJuridica;
    QTest::newRow("persona física") << Fixture::kFisica << Fixture::kCodigoQernFisica;
}

void TstImportarDatosEmpresa::copiaLaEmpresaDeOtraBase()
{
    QFETCH(int, empresa);
    QFETCH(QString, qern);
    BaseDePrueba origen;
    QTemporaryDir carpeta;
    ArchivoPrueba archivo;
    // The file comes from the program's own export, so this checks that what one side writes the
    // other reads back, table by table. ArchivoPrueba takes the bytes as they are, without
    // composing blocks.
    archivo.Bytes(EscribirDatosEmpresa(origen.conexion(), empresa, carpeta.filePath(u"DatosEmpresa.txt"_s)));

    // The import does not create the company: it looks for the registry code among those stored.
    // The target therefore gets the two company rows beforehand, with a minimum of fields, and the
    // rest of what is compared below must come from the file.
    BaseDePrueba destino(BaseDePrueba::Contenido::SoloDatosIniciales);
    destino.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, empresa}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, qern}});
    destino.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, empresa}, {u"CODIGOQERN"_s, qern}});
    destino.Confirmar();
    const QStringList tiposEquipo = Volcado(destino).filter(u"TIPOEQUIPO|"_s);

    const ResumenImportacion resumen = Importar(destino, archivo);
    QCOMPARE(resumen.codigoEmpresa, qint64(empresa));
    QVERIFY(resumen.antesDeEmpresa.isEmpty());
    // The shipped classes are the same: those of the file are all here.
    QCOMPARE(Volcado(destino).filter(u"TIPOEQUIPO|"_s), tiposEquipo);
    QCOMPARE(Volcado(origen).filter(u"TIPOEQUIPO|"_s), tiposEquipo);

    // The same rows, table by table; keys the import assigns itself are left out of the comparison.
    const QList<QPair<QString, QString>> consultas = {
        {u"EMPRESAS"_s, u"SELECT * FROM EMPRESAS WHERE CODIGO = ?"_s},
        {u"EMPRESAIND"_s,
         u"SELECT SOCIEDAD, RAZONSOCIAL, FECHAINSQERN, FECHACONSSOC, FECHAVENCSOC, REGPUBCOMERCIO, "
         "FECHAINSRPCOM, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, TIPOLOC, FECHAVENCCAP, CUIT, "
         "INGBRUTOS, IERIC, FECHAINSCIB, NROINSCCONSEJO, FECHAINSCIERIC, AGENCIAAFIP, "
         "CODACTPCPALAFIP, CIERREEJER, OBJETOSOCIAL, CODIGOQERN FROM EMPRESAIND WHERE CODIGO = ?"_s},
        {u"EMPUNIPERSONAL"_s, u"SELECT * FROM EMPUNIPERSONAL WHERE EMPRESA = ?"_s},
        {u"APODERADOS"_s, u"SELECT * FROM APODERADOS WHERE EMPRESA = ? ORDER BY 1, 2"_s},
        {u"BALANCEEMP"_s, u"SELECT * FROM BALANCEEMP WHERE EMPRESA = ? ORDER BY 2"_s},
        {u"ESTPATRIMONIAL"_s, u"SELECT * FROM ESTPATRIMONIAL WHERE EMPRESA = ? ORDER BY 2, 3"_s},
        {u"ESTRESULTADO"_s, u"SELECT * FROM ESTRESULTADO WHERE EMPRESA = ? ORDER BY 2, 3"_s},
        {u"BIENESRAICES"_s,
         u"SELECT B.PROVINCIA, B.VALORCOSTO, B.AFECTADOACT, B.DESTINO, B.NUMEROINSCREGPROP, "
         "B.NOMENCLATURA, B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.COSTOADQ, "
         "BE.OBSERVACIONES, BE.VALORNETOAMORT, BE.EMPRESA, BE.PRENDADO, BE.FECHACIERREBAL "
         "FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
         "WHERE BE.EMPRESA = ? ORDER BY B.ID"_s},
        {u"CUENTABANCARIA"_s,
         u"SELECT C.TIPOCUENTA, C.NUMERO, C.CBU, C.SUCURSAL, C.DENOMINACION FROM CUENTABANCARIA C "
         "JOIN EMPRESAIND E ON E.IDCUENTA = C.ID WHERE E.CODIGO = ?"_s},
        {u"TITULAR"_s, u"SELECT T.ID, T.NOMBRE FROM TITULAR T JOIN EMPRESAIND E ON E.IDCUENTA = T.IDCUENTA "
                       "WHERE E.CODIGO = ? ORDER BY T.ID"_s},
    };
    int tablasConFilas = 0;
    // A failed QCOMPARE only returns from the function it stands in, here the lambda. The loops
    // therefore ask currentTestFailed after each call and stop with QFAIL, which also names the
    // table. The counter goes up only for a comparison that had rows.
    const auto comparar = [&](const QString& sql) {
        const auto esperadas = FilasDelArchivo(origen, sql, empresa);
        QCOMPARE(FilasDelArchivo(destino, sql, empresa), esperadas);
        if (!esperadas.isEmpty())
            ++tablasConFilas;
    };
    for (const auto& [tabla, sql] : consultas) {
        comparar(sql);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"tabla "_s + tabla));
    }
    // The tables above have importers of their own. Those imported row by row are taken from the
    // program's list with its own condition, so one added to the list is compared without touching
    // this test. The order by rowid also checks that the rows are stored in the source's order.
    for (const TablaDatosEmpresa* t : TablasDatosEmpresa()) {
        if (t->importador != Importador::Filas)
            continue;
        comparar(u"SELECT * FROM %1 WHERE %2 ORDER BY rowid"_s.arg(t->nombre, t->condicion));
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"tabla "_s + t->nombre));
    }
    // The fixture fills most tables: a comparison of empty selections would prove nothing.
    QVERIFY2(tablasConFilas >= 25, qPrintable(QString::number(tablasConFilas)));
    // The target held no person: it holds those the company's roles name in the source.
    QCOMPARE(FilasDelArchivo(destino, u"SELECT * FROM PERSONA ORDER BY 1, 2"_s, empresa),
             FilasDelArchivo(
                 origen, u"SELECT * FROM PERSONA WHERE "_s + CondicionPersonasEmpresa() + u" ORDER BY 1, 2"_s,
                 empresa));
    // The item's key in the file is kept, so the next import knows the item.
    QCOMPARE(Filas(destino, u"SELECT IDEMPRESA FROM BIENESRAICES ORDER BY ID"_s),
             Filas(origen,
                   u"SELECT B.ID FROM BIENESRAICES B JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID "
                   "WHERE BE.EMPRESA = ? ORDER BY B.ID"_s,
                   {empresa}));

    // A second import of the same file changes nothing.
    const QStringList despuesDeLaPrimera = Volcado(destino);
    // This time the rows of the file are already stored: whatever a block does with them, keep,
    // overwrite or replace, has to leave the same dump, keys the import assigns included.
    Importar(destino, archivo);
    QCOMPARE(Volcado(destino), despuesDeLaPrimera);
}

void TstImportarDatosEmpresa::lineaCalculadaComoLaDelArchivo()
{
    BaseDePrueba origen;
    Fixture::BalanceConMedioCentavo(origen, Fixture::kJuridica, Fixture::kBalanceUltimo);
    origen.Confirmar();
    QCOMPARE(CodigoControlRepo::Balance(origen.conexion(), Fixture::kJuridica),
             Fixture::kSumaBalanceMedioCentavo);
    QTemporaryDir carpeta;
    ArchivoPrueba archivo;
    archivo.Bytes(
        EscribirDatosEmpresa(origen.conexion(), Fixture::kJuridica, carpeta.filePath(u"DatosEmpresa.txt"_s)));

    BaseDePrueba destino(BaseDePrueba::Contenido::SoloDatosIniciales);
    destino.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, Fixture::kJuridica},
                                     {u"TIPO"_s, u"I"_s},
                                     {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    destino.Insertar(u"EMPRESAIND"_s,
                     {{u"CODIGO"_s, Fixture::kJuridica}, {u"CODIGOQERN"_s, Fixture::kCodigoQernJuridica}});
    destino.Confirmar();
    // The import deletes the company's pending presentations of type A, so the DATOSEMP row below
    // has to go in after it.
    Importar(destino, archivo);
    // A presentation of that balance started on the importing machine: its balance term of the control
    // code is the writer's, not a cent more.
    destino.Insertar(u"DATOSEMP"_s, {{u"TIPOTRAMITE"_s, u"A"_s},
                                     {u"TIPOACT"_s, u"O"_s},
                                     {u"EMPRESA"_s, Fixture::kJuridica},
                                     {u"FECHACIERREEJER"_s, Fixture::kBalanceUltimo}});
    destino.Confirmar();
    // Account 47 is a sum the program works out and is stored with its half cent, 2175000.275.
    // Rounded to cents like the amount of account 9 in rangoDeLaCaja_data it would be 2175000.28,
    // and the control term below would no longer agree with the writer's.
    QCOMPARE(Filas(destino,
                   u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND CUENTA = 47 "
                   u"AND substr(FECHAFINEJER, 1, 10) = '2023-12-31'"_s,
                   {Fixture::kJuridica}),
             QList<QStringList>{{u"2175000.275"_s}});
    QCOMPARE(CodigoControlRepo::Balance(destino.conexion(), Fixture::kJuridica),
             Fixture::kSumaBalanceMedioCentavo);
}

void TstImportarDatosEmpresa::filaPorPosicion()
{
    auto base = BaseConEmpresa();
    base->Insertar(u"INSCREMP"_s, {{u"ORGANISMO"_s, u"X0"_s},
                                   {u"FECHAINS"_s, u"X1"_s},
                                   {u"NOMBREIMP"_s, u"X2"_s},
                                   {u"NROINSC"_s, u"X3"_s},
                                   {u"EMPRESA"_s, kEmpresa}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // A table without a key of its own: the row is its key. An empty field is Null, blanks are kept
    // but for the last field's.
    a.Bloque(u"INSCREMP"_s, {FilaContenedor::Separar(u"A/*//*/C /*/ D "_s)});
    Importar(*base, a);
    QCOMPARE(Filas(*base,
                   u"SELECT ORGANISMO, FECHAINS, NOMBREIMP, NROINSC, EMPRESA FROM INSCREMP ORDER BY rowid"_s),
             (QList<QStringList>{{u"X0"_s, u"X1"_s, u"X2"_s, u"X3"_s, u"5"_s},
                                 {u"A"_s, u"<null>"_s, u"C "_s, u"D"_s, u"5"_s}}));
    // The same file again adds nothing.
    Importar(*base, a);
    QCOMPARE(base->Contar(u"INSCREMP"_s), 2);
}

void TstImportarDatosEmpresa::filasSobreSeleccion_data()
{
    QTest::addColumn<QStringList>("archivo");
    QTest::addColumn<QStringList>("resultado");
    // The block adds what is missing and deletes nothing: S1 is stored but not in the file, and it
    // stays. S2 is found and not added again, so the list grows only by F1.
    QTest::newRow("una fila guardada y una nueva: se agrega la nueva")
        << QStringList{u"S2"_s, u"F1"_s} << QStringList{u"S1"_s, u"S2"_s, u"F1"_s, u"AJENA"_s};
    QTest::newRow("bloque sin filas: nada cambia")
        << QStringList{} << QStringList{u"S1"_s, u"S2"_s, u"AJENA"_s};
}

void TstImportarDatosEmpresa::filasSobreSeleccion()
{
    QFETCH(QStringList, archivo);
    QFETCH(QStringList, resultado);
    auto base = BaseConEmpresa();
    // The other company's row goes in between the two of the company, so its rowid falls in the
    // middle; the query sorts by EMPRESA first and it comes last in the expected lists.
    base->Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, u"S1"_s}, {u"EMPRESA"_s, kEmpresa}});
    base->Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, u"AJENA"_s}, {u"EMPRESA"_s, kOtraEmpresa}});
    base->Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, u"S2"_s}, {u"EMPRESA"_s, kEmpresa}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    QList<QStringList> filas;
    for (const QString& actividad : archivo)
        filas.append({actividad, u"5"_s});
    a.Bloque(u"ACTIVIDADESEMP"_s, filas);
    Importar(*base, a);
    QStringList actividades;
    for (const auto& f : Filas(*base, u"SELECT ACTIVIDAD FROM ACTIVIDADESEMP ORDER BY EMPRESA, rowid"_s))
        actividades.append(f.first());
    QCOMPARE(actividades, resultado);
}

void TstImportarDatosEmpresa::filasPorClave_data()
{
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("esperado");

    // Rows are matched by key, not by the place they hold. The stored specialities are 1 and 2 and
    // the file brings 2 and then 1: the date of 1 changes from 2020-01-01 to 2020-02-02 in its own
    // row, and the order by rowid stays as it was.
    ArchivoPrueba inverso;
    BloqueEmpresa(inverso);
    inverso.Bloque(u"ESPECEMPRESA"_s, {{u"5"_s, u"2"_s, u"01/01/2021"_s}, {u"5"_s, u"1"_s, u"02/02/2020"_s}});
    QTest::newRow("filas en el orden inverso al guardado")
        << inverso << u"SELECT ESPECIALIDAD, FECHAPRES FROM ESPECEMPRESA ORDER BY rowid"_s
        << QStringList{u"1|2020-02-02"_s, u"2|2021-01-01"_s};

    // In this table an empty field is written as Null over what is stored: mail 11 loses its name.
    // Its row comes before that of mail 10, which has a name, so a value carried from one row to
    // the other would show. PERSONA and DIRTECNICO do the opposite and keep what is stored.
    ArchivoPrueba vacios;
    BloqueEmpresa(vacios);
    vacios.Bloque(u"CORREO"_s, {{u"11"_s, u"5"_s, u"b@sur.com.ar"_s, u""_s, u"S"_s},
                                {u"10"_s, u"5"_s, u"a@sur.com.ar"_s, u"ANA"_s, u"N"_s}});
    QTest::newRow("campos vacíos tras reordenar: Null, no el dato de otra fila")
        << vacios << u"SELECT ID, EMAIL, NOMBRE FROM CORREO ORDER BY ID"_s
        << QStringList{u"10|a@sur.com.ar|ANA"_s, u"11|b@sur.com.ar|<null>"_s};

    // A work that comes with another key is, for the import, another work: 5_NUEVA is added with
    // its link and 5_W stays with its own. Nothing stored is renamed or unlinked because the file
    // lacks it.
    ArchivoPrueba renombrada;
    BloqueEmpresa(renombrada);
    renombrada.Bloque(u"OBRA"_s, {{u"5_NUEVA"_s, u"PUENTE"_s}});
    renombrada.Bloque(u"OBRAEMP"_s, {{u"5_NUEVA"_s, u"5"_s}});
    QTest::newRow("obra con otra clave: se agrega y la guardada sigue vinculada")
        << renombrada
        << u"SELECT O.ID, O.DESIGNACION, E.EMPRESA FROM OBRA O LEFT JOIN OBRAEMP E ON E.IDOBRA = O.ID "
           u"ORDER BY O.ID"_s
        << QStringList{u"5_NUEVA|PUENTE|5"_s, u"5_W|RUTA|5"_s, u"6_W|ESCUELA|6"_s};

    // The phone names address 60, which is not stored before the import: it is accepted because
    // the same file brings the address and its link to the company.
    ArchivoPrueba telefono;
    BloqueEmpresa(telefono);
    telefono.Bloque(u"DOMICILIO"_s, {{u"60"_s, u"SAN MARTÍN 10"_s}});
    telefono.Bloque(u"DOMICILIOSEMP"_s, {{u"5"_s, u"60"_s}});
    telefono.Bloque(u"TELEFONODOMICILIO"_s, {{u"4444-1111"_s, u"60"_s, u"1"_s}});
    // OBRAUTE names partner 70 before the block that brings it, so a missing reference can be
    // judged only once the whole file is known, not while its row is read. The work it names, 5_W,
    // is not in the file: being the company's in the database is enough.
    ArchivoPrueba posterior;
    BloqueEmpresa(posterior);
    posterior.Bloque(u"OBRAUTE"_s, {{u"5_W"_s, u"70"_s, u"50"_s}});
    posterior.Bloque(u"EMPRESAUTE"_s, {{u"70"_s, u"SOCIO S.A."_s}});
    QTest::newRow("vínculo a un dato que el archivo trae después")
        << posterior
        << u"SELECT U.IDOBRA, E.RAZONSOCIAL FROM OBRAUTE U JOIN EMPRESAUTE E ON E.ID = U.EMPRESA"_s
        << QStringList{u"5_W|SOCIO S.A."_s};

    QTest::newRow("teléfono de un domicilio del archivo")
        << telefono << u"SELECT TELEFONO, DOMICILIO FROM TELEFONODOMICILIO ORDER BY rowid"_s
        << QStringList{u"4444-1111|60"_s};
}

void TstImportarDatosEmpresa::filasPorClave()
{
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, consulta);
    QFETCH(QStringList, esperado);
    // The database with the second company is used, so a query over a whole table also shows that
    // the other company's rows, such as work 6_W, were left alone.
    auto base = BaseConOtraEmpresa();
    Importar(*base, archivo);
    QCOMPARE(FilasUnidas(*base, consulta), esperado);
    // The same file again changes nothing.
    const QStringList despues = Volcado(*base);
    Importar(*base, archivo);
    QCOMPARE(Volcado(*base), despues);
}

void TstImportarDatosEmpresa::filasSoloDeLaEmpresa()
{
    auto base = BaseConEmpresa();
    base->Insertar(u"CORREO"_s,
                   {{u"ID"_s, 1}, {u"CODEMP"_s, kOtraEmpresa}, {u"EMAIL"_s, u"otra@correo.com"_s}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // The file's company field names another company: the row is written for the identified one.
    a.Bloque(u"CORREO"_s, {{u"2"_s, u"6"_s, u"obras@sur.com.ar"_s}});
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT ID, CODEMP, EMAIL FROM CORREO ORDER BY ID"_s),
             (QList<QStringList>{{u"1"_s, u"6"_s, u"otra@correo.com"_s},
                                 {u"2"_s, u"5"_s, u"obras@sur.com.ar"_s}}));
}

void TstImportarDatosEmpresa::filaLargaEnPiezas()
{
    auto base = BaseConEmpresa();
    QString objeto;
    // The running number makes each stretch of the text different, so a piece lost, repeated or
    // out of order would show in the comparison. Six hundred characters are well past the 253 that
    // one record holds.
    for (int i = 0; objeto.size() < 600; ++i)
        objeto += u"CONSTRUCCIÓN DE OBRAS CIVILES Nº %1, "_s.arg(i);
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"EMPRESAIND"_s, {FilaEmpresaInd({{24, objeto}})});
    QVERIFY(a.Registros() > 7); // the row took several records
    Importar(*base, a);
    QCOMPARE(base->Valor(u"SELECT OBJETOSOCIAL FROM EMPRESAIND WHERE CODIGO = 5"_s).toString(), objeto);
}

void TstImportarDatosEmpresa::estructuraDelArchivo_data()
{
    QTest::addColumn<int>("forma");
    QTest::newRow("registros de encabezado antes del primer bloque") << 0;
    QTest::newRow("marca de inicio con blancos") << 1;
    QTest::newRow("registros vacíos entre filas y antes del fin") << 2;
    QTest::newRow("registros sueltos entre bloques") << 3;
}

void TstImportarDatosEmpresa::estructuraDelArchivo()
{
    QFETCH(int, forma);
    auto base = BaseConEmpresa();
    ArchivoPrueba a;
    // Records before the first start mark are passed over, even one that reads "123" like the
    // registry code: the company comes only from the EMPRESAS block.
    if (forma == 0) {
        a.Codificado(u"*CONTROL*"_s);
        a.Vacio();
        a.Codificado(u"123"_s);
    }
    BloqueEmpresa(a);
    // Between two blocks such records are passed over, an end mark without its start too. After
    // the last block they are not: erroresDejanLaBaseComoEstaba_data has a file refused for a
    // record behind the last end mark.
    if (forma == 3) {
        a.Vacio();
        a.Codificado(u"NO ES UN BLOQUE"_s);
        a.Plano(u"<FIN>"_s);
    }
    // The marks are plain records, while the table's name and the rows are coded ones. Form 1 puts
    // blanks around the start mark, which must still open the block.
    a.Plano(forma == 1 ? u"  <START> "_s : u"<START>"_s);
    a.Codificado(u"ACTIVIDADESEMP"_s);
    a.Fila(u"4520/*/5"_s);
    // An empty record inside a block is no row: it neither ends the block nor adds an activity
    // without data.
    if (forma == 2) {
        a.Vacio();
        a.Vacio();
    }
    a.Fila(u"4100/*/5"_s);
    if (forma == 2)
        a.Vacio();
    a.Plano(u"<FIN>"_s);
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT ACTIVIDAD FROM ACTIVIDADESEMP ORDER BY rowid"_s),
             (QList<QStringList>{{u"4520"_s}, {u"4100"_s}}));
}

void TstImportarDatosEmpresa::codigoConCeros()
{
    auto base = BaseConEmpresa();
    ArchivoPrueba a;
    // The blank and the zeros before 123 do not count when the code is compared. The activity's
    // row gives 0 as its company and is stored for company 5 all the same, since that field of the
    // file is not what decides.
    BloqueEmpresa(a, u" 000123"_s);
    a.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s, u"0"_s}});
    const auto resumen = Importar(*base, a);
    QCOMPARE(resumen.codigoEmpresa, kEmpresa);
    QCOMPARE(resumen.codigoQern, kQern);
    QCOMPARE(base->Valor(u"SELECT EMPRESA FROM ACTIVIDADESEMP"_s).toLongLong(), kEmpresa);
    // The registry code column was not rewritten from the zero-padded field.
    QCOMPARE(base->Valor(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = 5"_s).toString(), kQern);
}

void TstImportarDatosEmpresa::codigoConCerosDosVeces()
{
    auto base = BaseConEmpresa();
    // Here the stored code has the zeros too. The file's third field repeats it padded, yet the
    // column ends up holding 123, and the second import must still find the company with the same
    // file.
    base->conexion().Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = '000000123' WHERE CODIGO = 5"_s);
    base->Confirmar();
    ArchivoPrueba a;
    a.Bloque(u"EMPRESAS"_s, {{u"000000123"_s, u"I"_s, u"000000123"_s}});
    QCOMPARE(Importar(*base, a).codigoEmpresa, kEmpresa);
    QCOMPARE(Importar(*base, a).codigoEmpresa, kEmpresa);
    QCOMPARE(base->Valor(u"SELECT CODIGOQERN FROM EMPRESAS WHERE CODIGO = 5"_s).toString(), kQern);
}

void TstImportarDatosEmpresa::codigoCero_data()
{
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("delArchivo");
    QTest::addColumn<bool>("importado");
    // Dropping zeros must not turn a code of zeros into no code: "000" and "00" both stand for 0
    // and match. A company without a code, on the other hand, is not the company of code 0, and
    // the file is rejected.
    QTest::newRow("código 0") << u"0"_s << u"0"_s << true;
    QTest::newRow("código 0 con ceros") << u"000"_s << u"00"_s << true;
    QTest::newRow("sin código no es el 0") << u""_s << u"0"_s << false;
}

void TstImportarDatosEmpresa::codigoCero()
{
    QFETCH(QString, guardado);
    QFETCH(QString, delArchivo);
    QFETCH(bool, importado);
    auto base = BaseConEmpresa();
    base->conexion().Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = ? WHERE CODIGO = 5"_s, {guardado});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a, delArchivo);
    a.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    // Both outcomes pass through here: an import that ends must be one expected to, and a
    // rejection must carry this text. The count below then tells whether the activity was written.
    try {
        QCOMPARE(Importar(*base, a).codigoEmpresa, kEmpresa);
        QVERIFY(importado);
    } catch (const RechazoImportacion& e) {
        QCOMPARE(e.Mensaje(), u"Debe ingresar el código asignado por el QERN a la empresa."_s);
        QVERIFY(!importado);
    }
    QCOMPARE(base->Contar(u"ACTIVIDADESEMP"_s), importado ? 1 : 0);
}

void TstImportarDatosEmpresa::rechazoSinEmpresa()
{
    auto base = BaseConEmpresa();
    const QStringList antes = Volcado(*base);
    ArchivoPrueba a;
    // No company has code 124. The file is well formed, so this is a rejection with an exception
    // class of its own and the message that asks the user for the code, not the error of a damaged
    // file.
    BloqueEmpresa(a, u"124"_s);
    a.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    try {
        Importar(*base, a);
        QFAIL("sin rechazo");
    } catch (const RechazoImportacion& e) {
        QCOMPARE(e.Mensaje(), u"Debe ingresar el código asignado por el QERN a la empresa."_s);
    }
    QCOMPARE(Volcado(*base), antes);
    QVERIFY(!base->conexion().EnTransaccion());
}

void TstImportarDatosEmpresa::bloquesAntesDeLaEmpresa()
{
    auto base = BaseConEmpresa();
    ArchivoPrueba a;
    // These rows come before the company is known and are dropped, but the summary lists their
    // tables so that the user is told. The same table after the EMPRESAS block is imported, hence
    // activity 2222 and not 1111.
    a.Bloque(u"ACTIVIDADESEMP"_s, {{u"1111"_s}});
    a.Bloque(u"CORREO"_s, {{u"1"_s, u"5"_s, u"a@b.com"_s}});
    BloqueEmpresa(a);
    a.Bloque(u"ACTIVIDADESEMP"_s, {{u"2222"_s}});
    const auto resumen = Importar(*base, a);
    QCOMPARE(resumen.antesDeEmpresa, (QStringList{u"ACTIVIDADESEMP"_s, u"CORREO"_s}));
    QCOMPARE(Filas(*base, u"SELECT ACTIVIDAD FROM ACTIVIDADESEMP"_s), (QList<QStringList>{{u"2222"_s}}));
    QCOMPARE(base->Contar(u"CORREO"_s), 0);
    QVERIFY(TextoResumenImportacion(resumen).contains(
        u"No se importaron, por estar en el archivo antes de los datos de la empresa: ACTIVIDADESEMP, CORREO."_s));
}

void TstImportarDatosEmpresa::presentacionesPendientesBorradas()
{
    auto base = BaseConEmpresa();
    // The import deletes the company's presentations of types A and I. The one of type L stays,
    // and so does the other company's, although it is of type A.
    for (const auto& [empresa, tipo] : QList<QPair<qint64, QString>>{
             {kEmpresa, u"A"_s}, {kEmpresa, u"I"_s}, {kEmpresa, u"L"_s}, {kOtraEmpresa, u"A"_s}})
        base->Insertar(u"DATOSEMP"_s, {{u"EMPRESA"_s, empresa}, {u"TIPOTRAMITE"_s, tipo}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT EMPRESA, TIPOTRAMITE FROM DATOSEMP ORDER BY 1, 2"_s),
             (QList<QStringList>{{u"5"_s, u"L"_s}, {u"6"_s, u"A"_s}}));
}

void TstImportarDatosEmpresa::empresaIndFechasYResto()
{
    auto base = BaseConEmpresa();
    // The file gives an impossible date for FECHACONSSOC and none for the other two, and in this
    // table all three stored dates stay as they are.
    base->conexion().Ejecutar(
        u"UPDATE EMPRESAIND SET FECHACONSSOC = '2001-05-10', FECHAINSRPCOM = '2001-06-01', "
        "FECHAVENCSOC = '2050-01-01' WHERE CODIGO = 5"_s);
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"EMPRESAIND"_s, {FilaEmpresaInd({{4, u"31/02/2005"_s},
                                               {5, u""_s},
                                               {6, u"3"_s},
                                               {13, u"30712345671"_s},
                                               {19, u"NO"_s},
                                               {20, u"USADO"_s},
                                               {23, u"12"_s},
                                               {24, u"OBRAS/*/VIALES/*/Y CIVILES"_s}})});
    Importar(*base, a);
    QCOMPARE(Filas(*base,
                   u"SELECT FECHACONSSOC, FECHAVENCSOC, FECHAINSRPCOM, REGPUBCOMERCIO, CUIT, CIERREEJER, "
                   "OBJETOSOCIAL, RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = 5"_s),
             (QList<QStringList>{{u"2001-05-10"_s, u"2050-01-01"_s, u"2001-06-01"_s, u"3"_s, u"30712345671"_s,
                                  u"12"_s, u"OBRAS/*/VIALES/*/Y CIVILES"_s, u"OBRAS DEL SUR S.A."_s}}));
}

void TstImportarDatosEmpresa::mesDeCierreComoElNumeroLeido_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("guardado");
    // The field is read as a number and stored without what the typing added, so "3,0" and "03"
    // both give 3. The forms that are refused, such as "3,5", "13" or "+5", are among the rows of
    // erroresDejanLaBaseComoEstaba_data.
    QTest::newRow("decimales en cero") << u"3,0"_s << u"3"_s;
    QTest::newRow("cero a la izquierda") << u"03"_s << u"3"_s;
    QTest::newRow("diciembre con decimales") << u"12,0"_s << u"12"_s;
    QTest::newRow("vacío") << QString() << u"<null>"_s;
}

// The closing month is stored as the company window stores it: the number read.
void TstImportarDatosEmpresa::mesDeCierreComoElNumeroLeido()
{
    QFETCH(QString, campo);
    QFETCH(QString, guardado);
    auto base = BaseConEmpresa();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"EMPRESAIND"_s, {FilaEmpresaInd({{23, campo}})});
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT CIERREEJER FROM EMPRESAIND WHERE CODIGO = 5"_s),
             (QList<QStringList>{{guardado}}));
}

void TstImportarDatosEmpresa::empresaBorradaNoRecibeLosDatos()
{
    // "Borrar" keeps the deleted company's EMPRESAS row; a new company is given its registry code.
    auto base = BaseConEmpresa();
    // Borrar takes the company out of EMPRESAIND, as the final query shows, but its EMPRESAS row
    // stays. The import has to return the new company's code and write the name there; a row for
    // the deleted company must not come back in EMPRESAIND.
    EmpresasRegistradas::Borrar(base->conexion(), kEmpresa);
    const qint64 nueva = DatosEmpresaRepo::CrearEmpresa(base->conexion());
    base->Confirmar();
    EmpresasRegistradas::GuardarCodigoQern(base->conexion(), nueva, kQern);
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"EMPRESAIND"_s, {FilaEmpresaInd({{2, u"NUEVA RAZÓN S.A."_s}})});
    QCOMPARE(Importar(*base, a).codigoEmpresa, nueva);
    QCOMPARE(Filas(*base, u"SELECT CODIGO, RAZONSOCIAL, CODIGOQERN FROM EMPRESAIND ORDER BY CODIGO"_s),
             (QList<QStringList>{{QString::number(kOtraEmpresa), u"OTRA S.R.L."_s, u"<null>"_s},
                                 {QString::number(nueva), u"NUEVA RAZÓN S.A."_s, kQern}}));
}

void TstImportarDatosEmpresa::personas()
{
    auto base = BaseConEmpresa();
    // The person is already stored, without an address. The import finds the row by document type
    // and number, takes the new first name, the mark and the CUIL, and leaves the address Null
    // although the file gives one; in clavesRepetidas_data a person being added does take it. The
    // second person of the file is new and goes in with the empty address as Null.
    base->Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                  {u"NUMERODOC"_s, u"20111222"_s},
                                  {u"NOMBRE"_s, u"JUAN"_s},
                                  {u"APELLIDO"_s, u"GOMEZ"_s},
                                  {u"DOMICILIO"_s, QVariant()}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"PERSONA"_s, {{u"DNI"_s, u"20111222"_s, u"JUAN CARLOS"_s, u"GOMEZ"_s, u"SAN MARTÍN 10"_s,
                             u"N"_s, u"20-20111222-3"_s},
                            {u"LE"_s, u"5111222"_s, u"ANA"_s, u"PAZ"_s, u""_s, u"N"_s, u"27-5111222-1"_s}});
    Importar(*base, a);
    QCOMPARE(
        Filas(*base, u"SELECT * FROM PERSONA ORDER BY TIPODOC"_s),
        (QList<QStringList>{
            {u"DNI"_s, u"20111222"_s, u"JUAN CARLOS"_s, u"GOMEZ"_s, u"<null>"_s, u"N"_s, u"20-20111222-3"_s},
            {u"LE"_s, u"5111222"_s, u"ANA"_s, u"PAZ"_s, u"<null>"_s, u"N"_s, u"27-5111222-1"_s}}));
}

void TstImportarDatosEmpresa::compartidosNoSeBorranNiSeCambian()
{
    auto base = BaseConOtraEmpresa();
    base->Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                  {u"NUMERODOC"_s, u"20111222"_s},
                                  {u"NOMBRE"_s, u"JUAN"_s},
                                  {u"APELLIDO"_s, u"GOMEZ"_s},
                                  {u"CUIL"_s, u"20-20111222-3"_s}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // Empty fields leave what is stored; the director of both companies takes the file's title, the
    // other company's director, unchanged by the file, stays as it was.
    a.Bloque(u"DIRTECNICO"_s, {{u"DNI"_s, u"31"_s, u"ANA"_s, u""_s, u"ARQUITECTA E INGENIERA"_s},
                               {u"DNI"_s, u"30"_s, u"LUIS"_s}});
    a.Bloque(u"PERSONA"_s, {{u"DNI"_s, u"20111222"_s, u"JUAN CARLOS"_s, u""_s, u""_s, u"N"_s, u""_s}});
    // Director 31 has an empty surname in the file and keeps the stored one while the title
    // changes. The row of director 30 stops after the first name: the fields it lacks count as
    // empty, so nothing is blanked there either.
    Importar(*base, a);
    QCOMPARE(
        Filas(*base, u"SELECT * FROM DIRTECNICO ORDER BY NUMERODOC"_s),
        (QList<QStringList>{{u"DNI"_s, u"30"_s, u"LUIS"_s, u"AJENO"_s, u"INGENIERO"_s, u"M-1"_s, u"UNLP"_s},
                            {u"DNI"_s, u"31"_s, u"ANA"_s, u"COMPARTIDA"_s, u"ARQUITECTA E INGENIERA"_s,
                             u"M-2"_s, u"UNC"_s}}));
    QCOMPARE(Filas(*base, u"SELECT NOMBRE, APELLIDO, CUIL FROM PERSONA WHERE NUMERODOC = '20111222'"_s),
             (QList<QStringList>{{u"JUAN CARLOS"_s, u"GOMEZ"_s, u"20-20111222-3"_s}}));
}

void TstImportarDatosEmpresa::personaDeOtraEmpresa_data()
{
    QTest::addColumn<QString>("antes");
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("esperado");

    // The natural person's owner (and technical representative) in the legal person's file, with another
    // surname and no address, mark nor CUIL.
    const QString dueno = Fixture::kDueno.numero;
    // Address, mark and CUIL are empty here, while the expected texts still show them: they are
    // what the fixture has stored, and the import must not blank them.
    const QStringList otroApellido = {u"DNI"_s, dueno, u"RAÚL ALBERTO"_s, u"GARCÍA"_s, {}, {}, {}};
    // The file is the legal person's in each case. The person or the director goes in a block of
    // its own, and the members, where a case needs them, in a later one.
    const auto archivo = [&](const QString& tabla, const QStringList& persona,
                             const QList<QStringList>& integrantes = {}) {
        ArchivoPrueba a;
        BloqueEmpresa(a, Fixture::kCodigoQernJuridica);
        a.Bloque(tabla, {persona});
        if (!integrantes.isEmpty())
            a.Bloque(u"INTEGRANTEEMP"_s, integrantes);
        return a;
    };
    const QString persona = u"SELECT NOMBRE, APELLIDO, DOMICILIO, INSCRIBESOC, CUIL FROM PERSONA "
                            u"WHERE TIPODOC = 'DNI' AND NUMERODOC = '%1'"_s.arg(dueno);
    const QString actualizada = u"RAÚL ALBERTO|GARCÍA|CALLE CATAMARCA 233, VALDORA|N|20178445635"_s;
    QTest::newRow("nombrada solo por otra empresa")
        << QString() << archivo(u"PERSONA"_s, otroApellido) << persona << QStringList{actualizada};
    QTest::newRow("nombrada solo por otra empresa, sin cambios")
        << QString() << archivo(u"PERSONA"_s, {u"DNI"_s, dueno, u"RAÚL ALBERTO"_s, u"PEREYRA"_s, {}, {}, {}})
        << persona << QStringList{u"RAÚL ALBERTO|PEREYRA|CALLE CATAMARCA 233, VALDORA|N|20178445635"_s};
    // The statement run before the import makes the file's company name this person too, as an
    // attorney. The result has to be the same as when only the other company does.
    QTest::newRow("nombrada también por la empresa")
        << u"INSERT INTO APODERADOS (TIPODOC, NUMERODOC, EMPRESA) VALUES ('DNI', '%1', %2)"_s.arg(dueno).arg(
               Fixture::kJuridica)
        << archivo(u"PERSONA"_s, otroApellido) << persona << QStringList{actualizada};
    // The member's company field names the other company: the member is the file's company's.
    QTest::newRow("integrante del archivo")
        << QString()
        << archivo(u"PERSONA"_s, otroApellido,
                   {{u"DNI"_s, dueno, QString::number(Fixture::kFisica), u"VOCAL"_s}})
        << u"SELECT P.APELLIDO, I.EMPRESA FROM PERSONA P JOIN INTEGRANTEEMP I ON I.TIPODOC = P.TIPODOC "
           u"AND I.NUMERODOC = P.NUMERODOC WHERE P.NUMERODOC = '%1'"_s.arg(dueno)
        << QStringList{u"GARCÍA|%1"_s.arg(Fixture::kJuridica)};
    // Technical directors have a table of their own with the same rule: the surname is taken from
    // the file, and the empty title keeps the stored one.
    QTest::newRow("director técnico de otra empresa")
        << QString()
        << archivo(u"DIRTECNICO"_s, {u"DNI"_s, dueno, u"RAÚL ALBERTO"_s, u"GARCÍA"_s, {}, u"403"_s})
        << u"SELECT * FROM DIRTECNICO WHERE NUMERODOC = '%1'"_s.arg(dueno)
        << QStringList{
               u"DNI|%1|RAÚL ALBERTO|GARCÍA|MAESTRO MAYOR DE OBRAS|403|ESCUELA INDUSTRIAL Nº 1"_s.arg(dueno)};
}

// A person another company names too takes the file's data, never blanked by an empty field; the rows
// of the other companies stay as they were.
void TstImportarDatosEmpresa::personaDeOtraEmpresa()
{
    QFETCH(QString, antes);
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, consulta);
    QFETCH(QStringList, esperado);
    BaseDePrueba base;
    if (!antes.isEmpty()) {
        base.conexion().Ejecutar(antes);
        base.Confirmar();
    }
    // Collects the role rows of the companies other than the file's, from the tables that name a
    // person, each with its table in front. Called before and after the import, it shows that a
    // change to the shared person did not reach what other companies say of their people.
    const auto deOtras = [&] {
        QStringList r;
        for (const QString& tabla :
             {u"EMPUNIPERSONAL"_s, u"INTEGRANTEEMP"_s, u"APODERADOS"_s, u"REPLEGALEMP"_s, u"CONTADORESEMP"_s,
              u"DIRTECNICOEMP"_s, u"DIRTECNICOEMPESPEC"_s}) {
            for (const auto& f :
                 Filas(base, u"SELECT * FROM %1 WHERE EMPRESA <> ? ORDER BY rowid"_s.arg(tabla),
                       {Fixture::kJuridica}))
                r.append(tabla + u'|' + f.join(u'|'));
        }
        return r;
    };
    const QStringList otras = deOtras();
    // Without this the comparison at the end could hold for want of rows: the person must really
    // be named by another company.
    QVERIFY(!otras.filter(Fixture::kDueno.numero).isEmpty());
    Importar(base, archivo);
    QCOMPARE(FilasUnidas(base, consulta), esperado);
    QCOMPARE(deOtras(), otras);
}

void TstImportarDatosEmpresa::apoderadosRepetidos()
{
    auto base = BaseConEmpresa();
    // Attorney 1 of company 5 is not in the file and is gone afterwards: this block replaces the
    // company's attorneys, unlike the blocks that only add. The same document under company 6
    // stays.
    base->Insertar(u"APODERADOS"_s,
                   {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"1"_s}, {u"EMPRESA"_s, kEmpresa}});
    base->Insertar(u"APODERADOS"_s,
                   {{u"TIPODOC"_s, u"DNI"_s}, {u"NUMERODOC"_s, u"1"_s}, {u"EMPRESA"_s, kOtraEmpresa}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // Seven fields for a table of six columns: the sixth, "X", is stored nowhere and the date
    // comes from the seventh. The row is given twice and must be stored once.
    const QStringList apoderado = {u"DNI"_s, u"2"_s, u"5"_s, u"GENERAL"_s, u"S"_s, u"X"_s, u"30/06/2026"_s};
    a.Bloque(u"APODERADOS"_s, {apoderado, apoderado});
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT * FROM APODERADOS ORDER BY EMPRESA"_s),
             (QList<QStringList>{{u"DNI"_s, u"2"_s, u"5"_s, u"GENERAL"_s, u"S"_s, u"2026-06-30"_s},
                                 {u"DNI"_s, u"1"_s, u"6"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s}}));
}

void TstImportarDatosEmpresa::clavesRepetidas_data()
{
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("esperado");

    const auto archivo = [](const QString& tabla, const QList<QStringList>& filas) {
        ArchivoPrueba a;
        BloqueEmpresa(a);
        a.Bloque(tabla, filas);
        return a;
    };
    QTest::newRow("empresa: la última fila queda")
        << archivo(u"EMPRESAIND"_s,
                   {FilaEmpresaInd({{2, u"PRIMERA S.A."_s}}), FilaEmpresaInd({{2, u"OTRA"_s}})})
        << u"SELECT RAZONSOCIAL FROM EMPRESAIND WHERE CODIGO = 5"_s << QStringList{u"OTRA"_s};
    // A second row with the same code is accepted and adds no company. A second EMPRESAS block
    // with another code makes the file be refused, the case "dos empresas" of
    // erroresDejanLaBaseComoEstaba_data.
    ArchivoPrueba empresas;
    empresas.Bloque(u"EMPRESAS"_s, {{kQern, u"I"_s}, {kQern, u"I"_s, kQern}});
    QTest::newRow("registro de la empresa: ninguna empresa nueva")
        << empresas << u"SELECT CODIGO, TIPO, CODIGOQERN FROM EMPRESAS ORDER BY CODIGO"_s
        << QStringList{u"5|I|123"_s, u"6|U|999"_s};
    // The file's order is not the table's: the second and third fields, DNI 3, end in the last two
    // columns, and the fourth and fifth, DNI 2, in the second and third. The expected text shows
    // both the exchange and that the row with "S" won.
    QTest::newRow("dueño y cónyuge: la última fila queda")
        << archivo(u"EMPUNIPERSONAL"_s, {{u"5"_s, u"DNI"_s, u"1"_s, u"DNI"_s, u"2"_s, u"N"_s},
                                         {u"5"_s, u"DNI"_s, u"3"_s, u"DNI"_s, u"2"_s, u"S"_s}})
        << u"SELECT * FROM EMPUNIPERSONAL"_s << QStringList{u"5|DNI|2|S|DNI|3"_s};
    // The second row must change the account created by the first. Were another one added, the
    // query, which has no condition, would return two.
    QTest::newRow("cuenta bancaria: la última fila queda, sin otra cuenta")
        << archivo(u"CUENTABANCARIA"_s, {{u"1"_s, u"C"_s, u"0011-22"_s}, {u"1"_s, u"A"_s, u"0033-44"_s}})
        << u"SELECT TIPOCUENTA, NUMERO FROM CUENTABANCARIA"_s << QStringList{u"A|0033-44"_s};
    // The second row updates the person the first one added: name and CUIL change, and its empty
    // address keeps the one the first row gave.
    QTest::newRow("persona: la última fila la actualiza")
        << archivo(u"PERSONA"_s, {{u"DNI"_s, u"1"_s, u"ANA"_s, u"PAZ"_s, u"SAN MARTÍN 10"_s, u"N"_s, {}},
                                  {u"DNI"_s, u"1"_s, u"ANA MARÍA"_s, u"PAZ"_s, {}, u"N"_s, u"27-1-1"_s}})
        << u"SELECT NOMBRE, APELLIDO, DOMICILIO, CUIL FROM PERSONA"_s
        << QStringList{u"ANA MARÍA|PAZ|SAN MARTÍN 10|27-1-1"_s};
    // Position 0, the company, is left empty, as the import fills it in. The second balance of the
    // same date leaves position 3 empty, and the result there is Null and not the 5 of the first:
    // the row is replaced whole, not merged.
    QStringList balance(11);
    balance[1] = u"31/12/2023"_s;
    balance[2] = u"100"_s;
    balance[3] = u"5"_s;
    QStringList otroBalance(11);
    otroBalance[1] = u"31/12/2023"_s;
    otroBalance[2] = u"200"_s;
    QTest::newRow("balance: el de la última fila reemplaza al anterior")
        << archivo(u"BALANCEEMP"_s, {balance, otroBalance})
        << u"SELECT FECHACIERREEJER, CAPITALSOCIAL, COSTOADQEQUIPOAFEC FROM BALANCEEMP"_s
        << QStringList{u"2023-12-31|200|<null>"_s};
    QTest::newRow("línea del balance: queda la primera")
        << archivo(u"ESTPATRIMONIAL"_s,
                   {{u"5"_s, u"9"_s, u"31/12/2023"_s, u"1"_s}, {u"5"_s, u"9"_s, u"31/12/2023"_s, u"2"_s}})
        << u"SELECT CUENTA, SALDOHISTORICO FROM ESTPATRIMONIAL"_s << QStringList{u"9|1"_s};
    // An attorney is known by the document and the company; the kind of power is not part of the
    // key, so the second row counts as a repeat and is dropped.
    QTest::newRow("apoderado con otros datos: se agrega una vez, con los primeros")
        << archivo(u"APODERADOS"_s, {{u"DNI"_s, u"2"_s, {}, u"GENERAL"_s, u"S"_s, {}, {}},
                                     {u"DNI"_s, u"2"_s, {}, u"ESPECIAL"_s, u"S"_s, {}, {}}})
        << u"SELECT NUMERODOC, TIPOPODER, EMPRESA FROM APODERADOS"_s << QStringList{u"2|GENERAL|5"_s};
    // Both rows carry item key 41. Once the first is added the second is taken for the same item,
    // and its different DESTINO is not written.
    QTest::newRow("inmueble: se agrega una vez, con la primera fila")
        << archivo(u"BIENESRAICES"_s,
                   {FilaBienRaiz(u"41"_s, u"OFICINA"_s), FilaBienRaiz(u"41"_s, u"GALPÓN"_s)})
        << u"SELECT B.DESTINO, B.IDEMPRESA, BE.EMPRESA FROM BIENESRAICES B "
           u"JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID"_s
        << QStringList{u"OFICINA|41|5"_s};
}

// A file of the registry may repeat a key within a block: each block's importer treats the later row as
// it treats a stored one.
void TstImportarDatosEmpresa::clavesRepetidas()
{
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, consulta);
    QFETCH(QStringList, esperado);
    // The database holds nothing of the company beyond its two own rows, so whatever the later row
    // of a block meets was put there by an earlier one.
    auto base = BaseConEmpresa();
    Importar(*base, archivo);
    QCOMPARE(FilasUnidas(*base, consulta), esperado);
}

// The file's equipment classes that the database lacks are added, so that its items name a class; the
// classes stored keep their names.
void TstImportarDatosEmpresa::filasRepetidasSinClave_data()
{
    // These tables have no key, so equal rows are legitimate and are matched by number: after the
    // import there are as many copies as the larger of the two sides has. None stored and two in
    // the file give two, one and three give three, two and one give two.
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QList<QStringList>>("guardadas"); // the company's rows before the import
    QTest::addColumn<QList<QStringList>>("archivo");
    QTest::addColumn<QStringList>("esperado");

    // INSCREMP keeps its date as the text of the file, 01/02/2010, while in MODIFREGPUBCOM below
    // the date is converted and 03/08/2012 is expected as 2012-08-03.
    const QStringList tasa{u"MUNICIPALIDAD"_s, u"01/02/2010"_s, u"TASA"_s, u"A-1"_s, u"5"_s};
    const QStringList otra{u"MUNICIPALIDAD"_s, u"01/02/2010"_s, u"TASA"_s, u"A-2"_s, u"5"_s};
    const QString kTasa = u"MUNICIPALIDAD|01/02/2010|TASA|A-1"_s;
    const QString kOtra = u"MUNICIPALIDAD|01/02/2010|TASA|A-2"_s;
    QTest::newRow("otra inscripción dos veces")
        << u"INSCREMP"_s << QList<QStringList>{} << QList<QStringList>{tasa, otra, tasa}
        << QStringList{kTasa, kOtra, kTasa};
    QTest::newRow("otra inscripción ya guardada, tres veces en el archivo")
        << u"INSCREMP"_s << QList<QStringList>{tasa} << QList<QStringList>{tasa, tasa, tasa}
        << QStringList{kTasa, kTasa, kTasa};
    QTest::newRow("guardada dos veces, una en el archivo")
        << u"INSCREMP"_s << QList<QStringList>{tasa, tasa} << QList<QStringList>{tasa}
        << QStringList{kTasa, kTasa};

    const QStringList aumento{u"03/08/2012"_s, u"AUMENTO DE CAPITAL"_s, u"11"_s, u"2"_s, u"3"_s, u"1"_s,
                              u"5"_s};
    const QString kAumento = u"2012-08-03|AUMENTO DE CAPITAL|11|2|3|1"_s;
    QTest::newRow("modificación del registro dos veces")
        << u"MODIFREGPUBCOM"_s << QList<QStringList>{} << QList<QStringList>{aumento, aumento}
        << QStringList{kAumento, kAumento};
}

void TstImportarDatosEmpresa::filasRepetidasSinClave()
{
    QFETCH(QString, tabla);
    QFETCH(QList<QStringList>, guardadas);
    QFETCH(QList<QStringList>, archivo);
    QFETCH(QStringList, esperado);
    auto base = BaseConEmpresa();
    // The earlier rows are stored by an import and not with Insertar, so they have exactly the
    // form the import gives them and can be compared with the next file's. The count makes sure
    // that equal rows were all stored.
    if (!guardadas.isEmpty()) {
        ArchivoPrueba previo;
        BloqueEmpresa(previo);
        previo.Bloque(tabla, guardadas);
        Importar(*base, previo);
        QCOMPARE(base->Contar(tabla), qint64(guardadas.size()));
    }
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(tabla, archivo);
    // The order by rowid fixes the order of equal and different rows alike. A data row for a third
    // table would need a query of its own, since any name but INSCREMP takes the second one.
    const QString consulta =
        tabla == u"INSCREMP"_s ? u"SELECT ORGANISMO, FECHAINS, NOMBREIMP, NROINSC FROM INSCREMP "
                                 u"WHERE EMPRESA = 5 ORDER BY rowid"_s
                               : u"SELECT FECHAINSRPCOM, MOTIVO, NUMINSRPCOM, NUMFOLIORPCOM, NUMLIBRORPCOM, "
                                 u"REGPUBCOMERCIO FROM MODIFREGPUBCOM WHERE EMPRESA = 5 ORDER BY rowid"_s;
    Importar(*base, a);
    QCOMPARE(FilasUnidas(*base, consulta), esperado);
    // The same file again: its rows are those stored, nothing is added.
    Importar(*base, a);
    QCOMPARE(FilasUnidas(*base, consulta), esperado);
}

void TstImportarDatosEmpresa::clasesDeEquipo()
{
    auto base = BaseConEmpresa();
    const QString retroexcavadora =
        base->Valor(u"SELECT DESIGNACION FROM TIPOEQUIPO WHERE ID = 1"_s).toString();
    QVERIFY(!retroexcavadora.isEmpty());
    const int clases = base->Contar(u"TIPOEQUIPO"_s);
    QVERIFY(!base->Valor(u"SELECT 1 FROM TIPOEQUIPO WHERE ID = 500"_s).isValid());
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // The import can add to the shipped classes but not rename them: "OTRO NOMBRE" is dropped and
    // 500 goes in. The kind of equipment 80 names class 500 in its last field and the item names
    // 80, so the query below finds the new class only if the three blocks were linked.
    a.Bloque(u"TIPOEQUIPO"_s, {{u"1"_s, u"OTRO NOMBRE"_s}, {u"500"_s, u"PILOTERA"_s}});
    a.Bloque(u"TIPOEQUIPOEMP"_s, {{u"80"_s, u"VIAL"_s, u"S"_s, u"1000"_s, u"OBRADOR"_s, u"500"_s}});
    a.Bloque(u"EQUIPOEMP"_s, {{u"5"_s, u"80"_s, u"S"_s, {}, {}, u"N"_s, u"1"_s}});
    const auto resumen = Importar(*base, a);
    QVERIFY(!TextoResumenImportacion(resumen).contains(u"No se importaron"_s));
    QCOMPARE(Filas(*base, u"SELECT ID, DESIGNACION FROM TIPOEQUIPO WHERE ID IN (1, 500) ORDER BY ID"_s),
             (QList<QStringList>{{u"1"_s, retroexcavadora}, {u"500"_s, u"PILOTERA"_s}}));
    QCOMPARE(base->Contar(u"TIPOEQUIPO"_s), clases + 1);
    QCOMPARE(Filas(*base, u"SELECT T.DESIGNACION FROM EQUIPOEMP E JOIN TIPOEQUIPOEMP TE ON TE.ID = E.EQUIPO "
                          u"JOIN TIPOEQUIPO T ON T.ID = TE.CLASEEQUIPO WHERE E.EMPRESA = 5"_s),
             QList<QStringList>{{u"PILOTERA"_s}});
    // The same file again changes nothing.
    const QStringList despues = Volcado(*base);
    Importar(*base, a);
    QCOMPARE(Volcado(*base), despues);
}

void TstImportarDatosEmpresa::estadoContableExistenteSeConserva()
{
    auto base = BaseConEmpresa();
    base->Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, kEmpresa},
                                         {u"CUENTA"_s, 9},
                                         {u"FECHAFINEJER"_s, u"2023-12-31"_s},
                                         {u"SALDOHISTORICO"_s, 100.0}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"ESTPATRIMONIAL"_s, {{u"5"_s, u"9"_s, u"31/12/2023"_s, u"999,5"_s},
                                   {u"5"_s, u"10"_s, u"31/12/2023"_s, u"1.250,75"_s}});
    a.Bloque(u"ESTRESULTADO"_s, {{u"5"_s, u"60"_s, u"31/12/2023"_s, u"-20,5"_s}});
    Importar(*base, a);
    QCOMPARE(
        Filas(*base, u"SELECT CUENTA, FECHAFINEJER, SALDOHISTORICO FROM ESTPATRIMONIAL ORDER BY CUENTA"_s),
        (QList<QStringList>{{u"9"_s, u"2023-12-31"_s, u"100"_s}, {u"10"_s, u"2023-12-31"_s, u"1250.75"_s}}));
    QCOMPARE(Filas(*base, u"SELECT EMPRESA, CUENTA, SALDOHISTORICO FROM ESTRESULTADO"_s),
             (QList<QStringList>{{u"5"_s, u"60"_s, u"-20.5"_s}}));
}

void TstImportarDatosEmpresa::balanceExistenteSeReemplaza()
{
    auto base = BaseConEmpresa();
    // The balance of that date is replaced whole, in contrast with the lines of the statements,
    // which keep what is stored. The last figure, 30, has an empty field in the file and becomes
    // Null.
    base->Insertar(u"BALANCEEMP"_s, {{u"EMPRESA"_s, kEmpresa},
                                     {u"FECHACIERREEJER"_s, u"2023-12-31"_s},
                                     {u"CAPITALSOCIAL"_s, 10.0},
                                     {u"COSTOADQEQUIPOAFEC"_s, 20.0},
                                     {u"NETOAMORTINMNAFEC"_s, 30.0}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    QStringList fila(11);
    fila[0] = u"5"_s;
    fila[1] = u"31/12/2023"_s;
    fila[2] = u"500000"_s;
    fila[3] = u"1.500,5"_s;
    a.Bloque(u"BALANCEEMP"_s, {fila});
    Importar(*base, a);
    QCOMPARE(Filas(*base, u"SELECT FECHACIERREEJER, CAPITALSOCIAL, COSTOADQEQUIPOAFEC, NETOAMORTINMNAFEC "
                          "FROM BALANCEEMP"_s),
             (QList<QStringList>{{u"2023-12-31"_s, u"500000"_s, u"1500.5"_s, u"<null>"_s}}));
}

void TstImportarDatosEmpresa::bienesRaicesNoSeDuplican()
{
    auto base = BaseConEmpresa();
    // This item has key 40, the same as one in the file, but it is another company's, so it is no
    // match: the key only counts among the company's own items. The two new items take ids 8 and
    // 9, after the 7 in use, and the second import finds them by their keys and adds nothing.
    base->Insertar(u"BIENESRAICES"_s, {{u"ID"_s, 7}, {u"DESTINO"_s, u"AJENO"_s}, {u"IDEMPRESA"_s, 40}});
    base->Insertar(u"BIENESRAICESEMP"_s, {{u"IDBIEN"_s, 7}, {u"EMPRESA"_s, kOtraEmpresa}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    a.Bloque(u"BIENESRAICES"_s, {FilaBienRaiz(u"40"_s, u"GALPÓN"_s), FilaBienRaiz(u"41"_s, u"OFICINA"_s)});
    Importar(*base, a);
    Importar(*base, a);
    QCOMPARE(Filas(*base,
                   u"SELECT B.ID, B.DESTINO, B.VALORCOSTO, B.NOMENCLATURA, B.IDEMPRESA, BE.OBSERVACIONES, "
                   "BE.FECHACIERREBAL, BE.VALORNETOAMORT, BE.PRENDADO FROM BIENESRAICES B "
                   "JOIN BIENESRAICESEMP BE ON BE.IDBIEN = B.ID WHERE BE.EMPRESA = 5 ORDER BY B.ID"_s),
             (QList<QStringList>{{u"8"_s, u"GALPÓN"_s, u"150000.5"_s, u"01-02-003"_s, u"40"_s,
                                  u"SIN GRAVAMEN"_s, u"2023-12-31"_s, u"120000.25"_s, u"N"_s},
                                 {u"9"_s, u"OFICINA"_s, u"150000.5"_s, u"01-02-003"_s, u"41"_s,
                                  u"SIN GRAVAMEN"_s, u"2023-12-31"_s, u"120000.25"_s, u"N"_s}}));
    QCOMPARE(base->Contar(u"BIENESRAICES"_s), 3);
}

void TstImportarDatosEmpresa::cuentaBancariaPropia()
{
    auto base = BaseConEmpresa();
    // Account 1 belongs to company 6 through IDCUENTA in EMPRESAIND; the account's own row names
    // no company. An import that looked it up by the file's id alone would overwrite it.
    base->Insertar(u"CUENTABANCARIA"_s, {{u"ID"_s, 1}, {u"NUMERO"_s, u"AJENA"_s}});
    base->conexion().Ejecutar(u"UPDATE EMPRESAIND SET IDCUENTA = 1 WHERE CODIGO = 6"_s);
    base->Insertar(u"TITULAR"_s, {{u"IDCUENTA"_s, 1}, {u"ID"_s, 1}, {u"NOMBRE"_s, u"TITULAR AJENO"_s}});
    base->Confirmar();
    ArchivoPrueba a;
    BloqueEmpresa(a);
    // The file's account id (1) is another company's here: the company gets an account of its own.
    a.Bloque(u"CUENTABANCARIA"_s,
             {{u"1"_s, u"C"_s, u"0011-22"_s, u"285000"_s, u"CENTRO"_s, u"OBRAS DEL SUR"_s}});
    // The holder stands under account 1 in the file and must follow the account to its new number,
    // 2, instead of joining the other company's holder.
    a.Bloque(u"TITULAR"_s, {{u"1"_s, u"1"_s, u"OBRAS DEL SUR S.A."_s}});
    Importar(*base, a);
    QCOMPARE(base->Valor(u"SELECT IDCUENTA FROM EMPRESAIND WHERE CODIGO = 5"_s).toInt(), 2);
    QCOMPARE(
        Filas(*base, u"SELECT * FROM CUENTABANCARIA ORDER BY ID"_s),
        (QList<QStringList>{{u"1"_s, u"<null>"_s, u"AJENA"_s, u"<null>"_s, u"<null>"_s, u"<null>"_s},
                            {u"2"_s, u"C"_s, u"0011-22"_s, u"285000"_s, u"CENTRO"_s, u"OBRAS DEL SUR"_s}}));
    QCOMPARE(Filas(*base, u"SELECT * FROM TITULAR ORDER BY IDCUENTA"_s),
             (QList<QStringList>{{u"1"_s, u"1"_s, u"TITULAR AJENO"_s},
                                 {u"2"_s, u"1"_s, u"OBRAS DEL SUR S.A."_s}}));
}

void TstImportarDatosEmpresa::erroresDejanLaBaseComoEstaba_data()
{
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("mensaje");

    ArchivoPrueba sinEmpresa;
    sinEmpresa.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    QTest::newRow("sin bloque de la empresa")
        << sinEmpresa << u"El archivo no contiene los datos de la empresa (tabla EMPRESAS)."_s;

    // With false the block gets no end mark. The message names the record where it opened, 5, the
    // first after the four of the company's block.
    ArchivoPrueba truncado;
    BloqueEmpresa(truncado);
    truncado.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}, {u"4100"_s}}, false);
    QTest::newRow("archivo truncado") << truncado
                                      << u"El archivo está dañado: el bloque que empieza en el registro 5 no "
                                         u"termina con \"<FIN>\" antes del "
                                         "final del archivo."_s;

    // CONTADORESEMP is a table of the database, as personaDeOtraEmpresa reads it, but not one the
    // import takes. The activities fill records 5 to 8, so this block starts at 9, and the
    // activity before it must not remain.
    ArchivoPrueba desconocida;
    BloqueEmpresa(desconocida);
    desconocida.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    desconocida.Bloque(u"CONTADORESEMP"_s, {{u"DNI"_s, u"1"_s, u"5"_s}});
    QTest::newRow("tabla desconocida")
        << desconocida
        << u"El archivo contiene la tabla «CONTADORESEMP» (bloque del registro 9), que el sistema no importa."_s;

    ArchivoPrueba minusculas;
    BloqueEmpresa(minusculas);
    minusculas.Bloque(u"actividadesemp"_s, {{u"4520"_s}});
    QTest::newRow("nombre en minúsculas")
        << minusculas
        << u"El archivo contiene la tabla «actividadesemp» (bloque del registro 5), que el sistema no importa."_s;

    // A row may have fewer fields than the table has columns, as those with just the activity do,
    // but not more. The rows stand at records 7 and 8, and the second is the one named.
    ArchivoPrueba campos;
    BloqueEmpresa(campos);
    campos.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s, u"5"_s}, {u"4100"_s, u"5"_s, u"SOBRA"_s}});
    QTest::newRow("fila con más campos que columnas")
        << campos
        << u"El registro 8 del archivo (tabla ACTIVIDADESEMP) tiene 3 campos y la tabla admite 2."_s;

    ArchivoPrueba valor;
    BloqueEmpresa(valor);
    valor.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    valor.Bloque(u"BALANCEEMP"_s, {{u"5"_s, u"31/12/2023"_s, u"MIL"_s, {}, {}, {}, {}, {}, {}, {}, {}}});
    QTest::newRow("valor que no es número") << valor
                                            << u"El registro 11 del archivo (tabla BALANCEEMP): el campo 3 "
                                               u"(«MIL») no es un número para la columna "
                                               "CAPITALSOCIAL."_s;

    // A figure is read as its box reads it: what the box refuses is no number for the column.
    QStringList capital(11);
    capital[1] = u"31/12/2023"_s;
    // Only a field that is exactly "?" is replaced by each text, so the rest of the row stays
    // valid and the field under test is the only cause left for the refusal.
    capital[2] = u"?"_s;
    QStringList integrante = {u"DNI"_s, u"20"_s, u"5"_s, u"SOCIO"_s, {}, {}, u"S"_s, u"?"_s};
    QStringList inmueble = FilaBienRaiz(u"41"_s, u"OFICINA"_s);
    inmueble[6] = u"?"_s;
    // Each entry gives the table, its row, the field's number counted from 1, the wording for a
    // number or a whole number, and the column. With the six texts below it makes eighteen data
    // rows.
    const QList<std::tuple<const char*, QString, QStringList, int, QString, QString>> cifras = {
        {"monto", u"BALANCEEMP"_s, capital, 3, u"un número"_s, u"CAPITALSOCIAL"_s},
        {"plazo", u"INTEGRANTEEMP"_s, integrante, 8, u"un número"_s, u"PLAZO"_s},
        {"año", u"BIENESRAICES"_s, inmueble, 7, u"un número entero"_s, u"ANIOADQ"_s},
    };
    for (const auto& [cifra, tabla, fila, campo, esperado, columna] : cifras) {
        // Exponents, a plus sign, points that do not group thousands, "nan" and a second decimal
        // comma: a general conversion to Double might accept some of them, the box takes none.
        // "1e-400" is so small that a Double would hold it as zero.
        for (const QString& texto : {u"1,5e3"_s, u"+5"_s, u"1e-400"_s, u"1.2.3"_s, u"nan"_s, u"12,5,1"_s}) {
            ArchivoPrueba a;
            BloqueEmpresa(a);
            // replaceInStrings changes the list it is called on, so each text works on a copy and
            // the entry's row keeps its "?" for the next one.
            a.Bloque(tabla, {QStringList(fila).replaceInStrings(QRegularExpression(u"^\\?$"_s), texto)});
            QTest::addRow("%s que la caja rechaza: %s", cifra, qPrintable(texto))
                << a
                << u"El registro 7 del archivo (tabla %1): el campo %2 («%3») no es %4 para la columna %5."_s
                       .arg(tabla)
                       .arg(campo)
                       .arg(texto, esperado, columna);
        }
    }
    ArchivoPrueba fraccion;
    BloqueEmpresa(fraccion);
    inmueble[6] = u"1999,5"_s;
    fraccion.Bloque(u"BIENESRAICES"_s, {inmueble});
    QTest::newRow("año con fracción") << fraccion
                                      << u"El registro 7 del archivo (tabla BIENESRAICES): el campo 7 "
                                         u"(«1999,5») no es un número entero para "
                                         u"la columna ANIOADQ."_s;

    ArchivoPrueba fecha;
    BloqueEmpresa(fecha);
    // In this table a date that does not exist stops the import, while in EMPRESAIND it leaves the
    // stored one.
    fecha.Bloque(u"MODIFREGPUBCOM"_s, {{u"31/02/2020"_s, u"AUMENTO DE CAPITAL"_s}});
    QTest::newRow("fecha imposible")
        << fecha
        << u"El registro 7 del archivo (tabla MODIFREGPUBCOM): el campo 1 («31/02/2020») no es una fecha "
           "(dd/mm/aaaa) para la columna FECHAINSRPCOM."_s;

    // In a table with a key two equal rows of one file are an error; a row equal to a stored one
    // is not, as filasSobreSeleccion shows. The message gives the whole key with the company
    // filled in, which the file's rows did not have.
    ArchivoPrueba clave;
    BloqueEmpresa(clave);
    clave.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}, {u"4520"_s}});
    QTest::newRow("clave repetida")
        << clave
        << u"El registro 8 del archivo (tabla ACTIVIDADESEMP) repite el dato de un registro anterior "
           u"(EMPRESA = 5, ACTIVIDAD = 4520)."_s;

    // Address 50 exists, but it is linked to company 6 alone, and a phone added to it would change
    // the other company's data. The test's database has to hold that company's rows, or this would
    // be just an address that does not exist.
    ArchivoPrueba telefonoAjeno;
    BloqueEmpresa(telefonoAjeno);
    telefonoAjeno.Bloque(u"TELEFONODOMICILIO"_s, {{u"4444-5555"_s, u"50"_s, u"1"_s}});
    QTest::newRow("teléfono en el domicilio de otra empresa")
        << telefonoAjeno
        << u"El registro 7 del archivo (tabla TELEFONODOMICILIO) se refiere a un dato de la tabla DOMICILIO "
           u"que no está en el archivo ni es de esta empresa (DOMICILIO = 50)."_s;

    ArchivoPrueba vinculoAjeno;
    BloqueEmpresa(vinculoAjeno);
    vinculoAjeno.Bloque(u"DOMICILIOSEMP"_s, {{u"5"_s, u"50"_s}});
    QTest::newRow("domicilio de otra empresa vinculado a esta")
        << vinculoAjeno
        << u"El registro 7 del archivo (tabla DOMICILIOSEMP) se refiere a un dato de la tabla DOMICILIO que "
           u"no está en el archivo ni es de esta empresa (IDDOMICILIO = 50)."_s;

    // Here the file brings row 50 itself, and the message is another one: not a reference that
    // fails but a stored row of another company that would be changed.
    ArchivoPrueba domicilioAjeno;
    BloqueEmpresa(domicilioAjeno);
    domicilioAjeno.Bloque(u"DOMICILIO"_s, {{u"50"_s, u"CALLE FALSA 123"_s}});
    QTest::newRow("domicilio de otra empresa")
        << domicilioAjeno
        << u"El registro 7 del archivo (tabla DOMICILIO) modificaría un dato que no es de esta empresa "
           u"(ID = 50)."_s;

    // The company has a certification of the same month, year and amount on 5_W: the row must be
    // refused for naming 6_W and not be taken as a move of the stored one.
    ArchivoPrueba certificacion;
    BloqueEmpresa(certificacion);
    certificacion.Bloque(u"CERTIFICACIONOBRA"_s, {{u"6_W"_s, u"1"_s, u"2020"_s, u"100"_s}});
    QTest::newRow("certificación movida a la obra de otra empresa")
        << certificacion
        << u"El registro 7 del archivo (tabla CERTIFICACIONOBRA) se refiere a un dato de la tabla OBRA que "
           u"no está en el archivo ni es de esta empresa (OBRA = 6_W)."_s;

    ArchivoPrueba obraAjena;
    BloqueEmpresa(obraAjena);
    obraAjena.Bloque(u"OBRA"_s, {{u"6_W"_s, u"OTRO NOMBRE"_s}});
    QTest::newRow("obra de otra empresa renombrada")
        << obraAjena
        << u"El registro 7 del archivo (tabla OBRA) modificaría un dato que no es de esta empresa (ID = 6_W)."_s;

    // NO_EXISTE is in neither the file nor the database; the wording covers this case and that of
    // another company's row alike.
    ArchivoPrueba sinObra;
    BloqueEmpresa(sinObra);
    sinObra.Bloque(u"OBRAEMP"_s, {{u"NO_EXISTE"_s, u"5"_s}});
    QTest::newRow("vínculo a una obra que no existe")
        << sinObra
        << u"El registro 7 del archivo (tabla OBRAEMP) se refiere a un dato de la tabla OBRA que no está en "
           u"el archivo ni es de esta empresa (IDOBRA = NO_EXISTE)."_s;

    ArchivoPrueba largo;
    BloqueEmpresa(largo);
    largo.Bloque(u"BALANCEEMP"_s,
                 {{u"5"_s, u"31/12/2023"_s, QString(300, u'X'), {}, {}, {}, {}, {}, {}, {}, {}}});
    QTest::newRow("campo largo citado en parte")
        << largo
        << u"El registro 7 del archivo (tabla BALANCEEMP): el campo 3 («%1…») no es un número para la "
           u"columna CAPITALSOCIAL."_s.arg(QString(80, u'X'));

    ArchivoPrueba dos;
    BloqueEmpresa(dos);
    BloqueEmpresa(dos, u"999"_s);
    QTest::newRow("dos empresas") << dos
                                  << u"El archivo contiene datos de más de una empresa (registro 7)."_s;

    // The blocks are complete and end at record 8; the record behind them is a table's name
    // without its block. A stray record at the end is taken as the sign of a file cut short.
    ArchivoPrueba cortado;
    BloqueEmpresa(cortado);
    cortado.Bloque(u"ACTIVIDADESEMP"_s, {{u"4520"_s}});
    cortado.Codificado(u"CORREO"_s);
    QTest::newRow("archivo que no termina con el fin de un bloque")
        << cortado
        << u"El archivo está incompleto o dañado: no termina con el \"<FIN>\" de su último bloque "
           u"(registro 8), sino con el registro 9."_s;

    // Values that no window of the program could have stored.
    QStringList millonario(11);
    millonario[1] = u"31/12/2023"_s;
    millonario[2] = u"100000000000000000"_s;
    const QString obra = QString(5002, u'7');
    // Each row lands at record 7 and carries one value out of bounds. Some stand one step past the
    // limit, such as 151 characters where 150 fit and 32768 where 32767 do, so they fix where it
    // lies. The closing month has one message for whatever is not a month from 1 to 12, be it
    // letters, a sign, a part or 13.
    const QList<std::tuple<const char*, QString, QStringList, QString>> fuera = {
        {"importe desmedido", u"BALANCEEMP"_s, millonario,
         u"el campo 3 («100000000000000000») no está entre -9999999999999,99 y 9999999999999,99, lo que "
         u"admite la columna "
         u"CAPITALSOCIAL"_s},
        {"año de cinco cifras",
         u"MODIFREGPUBCOM"_s,
         {u"01/01/10000"_s, u"AUMENTO"_s},
         u"el campo 1 («01/01/10000») no es una fecha (dd/mm/aaaa) para la columna FECHAINSRPCOM"_s},
        {"razón social desmedida", u"EMPRESAIND"_s, FilaEmpresaInd({{2, QString(5000, u'X')}}),
         u"el campo 3 («%1…») tiene 5000 caracteres y la columna RAZONSOCIAL admite 150"_s.arg(
             QString(80, u'X'))},
        {"mes de cierre en letras", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"DICIEM"_s}}),
         u"el campo 24 («DICIEM») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"mes de cierre con signo", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"+5"_s}}),
         u"el campo 24 («+5») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"mes de cierre con puntos", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"1.2.3"_s}}),
         u"el campo 24 («1.2.3») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"mes de cierre con punto decimal", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"12.5"_s}}),
         u"el campo 24 («12.5») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"mes de cierre con fracción", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"3,5"_s}}),
         u"el campo 24 («3,5») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"mes de cierre 13", u"EMPRESAIND"_s, FilaEmpresaInd({{23, u"13"_s}}),
         u"el campo 24 («13») no es un mes de 1 a 12, lo que admite la columna CIERREEJER"_s},
        {"texto más largo que cualquier cuadro", u"EMPRESAIND"_s,
         FilaEmpresaInd({{13, QString(32768, u'3')}}),
         u"el campo 14 («%1…») tiene 32768 caracteres y la columna CUIT admite 32767"_s.arg(
             QString(80, u'3'))},
        {"obra de 5002 caracteres",
         u"OBRA"_s,
         {obra, u"RUTA"_s},
         u"el campo 1 («%1…») tiene 5002 caracteres y la columna ID admite 50"_s.arg(QString(80, u'7'))},
        {"nombre de obra más largo que su cuadro",
         u"OBRA"_s,
         {u"1_000000101012020"_s, QString(151, u'R')},
         u"el campo 2 («%1…») tiene 151 caracteres y la columna DESIGNACION admite 150"_s.arg(
             QString(80, u'R'))},
    };
    for (const auto& [nombre, tabla, fila, texto] : fuera) {
        ArchivoPrueba desmedido;
        BloqueEmpresa(desmedido);
        desmedido.Bloque(tabla, {fila});
        QTest::newRow(nombre) << desmedido
                              << u"El registro 7 del archivo (tabla %1): %2."_s.arg(tabla, texto);
    }

    ArchivoPrueba danado;
    BloqueEmpresa(danado);
    // The length is given because the second byte is zero, where a plain C string would end. These
    // bytes open record 5, and the message reads them as a text of 255 characters, over the 253
    // that a record admits.
    danado.Bytes(QByteArray("\xff\x00", 2));
    QTest::newRow("registro dañado")
        << danado
        << u"El archivo está dañado: el registro 5 indica 255 caracteres y un registro admite 253 como máximo."_s;
}

void TstImportarDatosEmpresa::erroresDejanLaBaseComoEstaba()
{
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, mensaje);
    auto base = BaseConOtraEmpresa();
    // An activity and a pending presentation are stored on purpose: an import that began its work,
    // adding to the first table or deleting the row of the second, and did not undo it would
    // change the dump.
    base->Insertar(u"ACTIVIDADESEMP"_s, {{u"ACTIVIDAD"_s, u"0100"_s}, {u"EMPRESA"_s, kEmpresa}});
    base->Insertar(u"DATOSEMP"_s, {{u"EMPRESA"_s, kEmpresa}, {u"TIPOTRAMITE"_s, u"A"_s}});
    base->Confirmar();
    const QStringList antes = Volcado(*base);
    try {
        Importar(*base, archivo);
        QFAIL("sin error");
    } catch (const ErrorImportacion& e) {
        QCOMPARE(e.Mensaje(), mensaje);
    }
    QCOMPARE(Volcado(*base), antes);
    QVERIFY(!base->conexion().EnTransaccion());
}

void TstImportarDatosEmpresa::valoresDeLasCajas_data()
{
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("esperado");

    const auto archivo = [](const QString& tabla, const QList<QStringList>& filas) {
        ArchivoPrueba a;
        BloqueEmpresa(a);
        a.Bloque(tabla, filas);
        return a;
    };
    QTest::newRow("fechas de 1750 y 2250")
        << archivo(u"EMPRESAIND"_s, {FilaEmpresaInd({{4, u"01/01/1750"_s}, {5, u"31/12/2250"_s}})})
        << u"SELECT FECHACONSSOC, FECHAVENCSOC FROM EMPRESAIND WHERE CODIGO = 5"_s
        << QStringList{u"1750-01-01|2250-12-31"_s};
    // Year 1 keeps its zeros, 0001-01-01, so the stored date has the same length as the others.
    // One year past 9999 is refused in erroresDejanLaBaseComoEstaba_data.
    QTest::newRow("fechas de los años 1 y 9999")
        << archivo(u"MODIFREGPUBCOM"_s, {{u"01/01/0001"_s, u"AUMENTO"_s}, {u"31/12/9999"_s, u"FUSIÓN"_s}})
        << u"SELECT FECHAINSRPCOM, MOTIVO FROM MODIFREGPUBCOM ORDER BY rowid"_s
        << QStringList{u"0001-01-01|AUMENTO"_s, u"9999-12-31|FUSIÓN"_s};
    // Points and hyphens are kept as typed: the number is stored as text and not reduced to its
    // digits.
    QTest::newRow("CUIL del cónyuge como se tipeó")
        << archivo(u"PERSONA"_s,
                   {{u"DNI"_s, u"12345678"_s, u"NORMA"_s, u"SOSA"_s, {}, u"N"_s, u"20-12.345.678-9"_s}})
        << u"SELECT CUIL FROM PERSONA WHERE NUMERODOC = '12345678'"_s << QStringList{u"20-12.345.678-9"_s};
    QTest::newRow("CUIT de la empresa con guiones y puntos")
        << archivo(u"EMPRESAIND"_s, {FilaEmpresaInd({{13, u"30-71.234.567-1"_s}})})
        << u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = 5"_s << QStringList{u"30-71.234.567-1"_s};
    // RAZONSOCIAL in this table takes 200 characters, while the column of the same name in
    // EMPRESAIND admits 150: the limit goes by table and column, not by the name alone. The
    // partner is tied to work 5_W, which is the company's.
    ArchivoPrueba socio;
    BloqueEmpresa(socio);
    socio.Bloque(u"EMPRESAUTE"_s, {{u"70"_s, QString(200, u'S')}});
    socio.Bloque(u"OBRAUTE"_s, {{u"5_W"_s, u"70"_s, u"50"_s}});
    QTest::newRow("socio de una UTE de nombre largo")
        << socio << u"SELECT length(RAZONSOCIAL) FROM EMPRESAUTE WHERE ID = 70"_s << QStringList{u"200"_s};
}

void TstImportarDatosEmpresa::valoresDeLasCajas()
{
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, consulta);
    QFETCH(QStringList, esperado);
    auto base = BaseConOtraEmpresa();
    Importar(*base, archivo);
    QCOMPARE(FilasUnidas(*base, consulta), esperado);
}

void TstImportarDatosEmpresa::rangoDeLaCaja_data()
{
    QTest::addColumn<ArchivoPrueba>("archivo");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("guardado"); // the value stored; empty when the file is refused
    QTest::addColumn<QString>("mensaje");

    // A column: the blocks that carry the value (in the field "?"), where an imported value is read, the
    // values its window takes with what is stored of them (an amount rounded to its cents, halves to
    // even), and those it cannot store and show, refused naming the record, the table, the field and the
    // column with the range, or with more digits than the column keeps, refused the same way.
    struct Clase
    {
        const char* nombre;
        QList<std::pair<QString, QStringList>> bloques;
        QString consulta;
        QList<std::pair<QString, QString>> admitidos;
        // Entries without refused values leave the rest at its defaults: registro, tabla, campo,
        // columna and rango serve only to compose the messages.
        QStringList fuera = {};
        // A value in the block right behind the company's stands at record 7. In a second block it
        // would stand at 11, and the entries that put it there give no refused value.
        int registro = 7;
        QString tabla = {};
        int campo = 0;
        QString columna = {};
        QString rango = {};
        QStringList inexactos = {};
    };
    // Positions are given from 1, as in the messages, and turned into indexes here. The "?" goes
    // in last, so it wins if a value is listed for the same field.
    const auto conCampo = [](int campos, std::initializer_list<std::pair<int, QString>> valores, int campo) {
        QStringList f(campos);
        for (const auto& [i, v] : valores)
            f[i - 1] = v;
        f[campo - 1] = u"?"_s;
        return f;
    };
    // The row ends at the field under test, so the count of fields and the field's number are the
    // same argument.
    const auto obra = [&](int campo) { return conCampo(campo, {{1, u"5_N"_s}, {2, u"PUENTE"_s}}, campo); };
    const auto ampliacion = [&](const QString& tipo, int campo) {
        return conCampo(7, {{1, u"9"_s}, {2, u"5_W"_s}, {3, tipo}, {4, u"01/02/2021"_s}, {7, u"01/2021"_s}},
                        campo);
    };
    const auto ejecucion = [&](int campo) { return conCampo(6, {{1, u"5_W"_s}, {2, u"1"_s}}, campo); };
    const auto inmueble = [](int campo) {
        QStringList f = FilaBienRaiz(u"41"_s, u"OFICINA"_s);
        f[campo - 1] = u"?"_s;
        return f;
    };
    // The kind of equipment carries the value, and the item that follows ties it to the company.
    // In equipo the parts change: the kind is minimal and the item's row has the value.
    const auto tipoEquipo = [&](int campo) {
        return QList<std::pair<QString, QStringList>>{
            {u"TIPOEQUIPOEMP"_s, conCampo(12, {{1, u"80"_s}, {2, u"VIAL"_s}}, campo)},
            {u"EQUIPOEMP"_s, {u"5"_s, u"80"_s, u"S"_s, {}, {}, u"N"_s, u"1"_s}}};
    };
    const auto equipo = [&](int campo) {
        return QList<std::pair<QString, QStringList>>{
            {u"TIPOEQUIPOEMP"_s, {u"80"_s, u"VIAL"_s}},
            {u"EQUIPOEMP"_s,
             conCampo(7, {{1, u"5"_s}, {2, u"80"_s}, {3, u"S"_s}, {6, u"N"_s}, {7, u"1"_s}}, campo)}};
    };
    QStringList balance(11);
    balance[1] = u"31/12/2023"_s;
    // The copy is taken before balance gets its own "?": otherwise both fields would be replaced
    // and the row would not test the capital alone.
    QStringList capital = balance;
    capital[2] = u"?"_s;
    balance[3] = u"?"_s;
    // Thirteen digits and two decimals make fifteen, which a Double gives back exactly when
    // written with fifteen digits, as Texto does.
    const QString kCifra = u"-9999999999999,99 y 9999999999999,99"_s;
    const QString kEntero16 = u"-32768 y 32767"_s;
    // The ends of a signed 64-bit integer. 9223372036854775808, one past the top, is refused,
    // which a reading through a Double could not tell from the top itself.
    const QString kEntero64 = u"-9223372036854775808 y 9223372036854775807"_s;
    // A figure of 39 digits overflows a 64-bit integer. It must still be reported as out of range
    // and not as text that is no number.
    const QString k39Cifras(39, u'9');
    const QString kUte = u"SELECT PORCENTAJE FROM OBRAUTE WHERE IDOBRA = '5_W'"_s;
    const QString kEjecucion = u"SELECT %1 FROM OBRAEJECUCION WHERE OBRA = '5_W'"_s;
    const QString kInmueble = u"SELECT %1 FROM BIENESRAICES WHERE IDEMPRESA = 41"_s;
    const QString kTipoEquipo = u"SELECT %1 FROM TIPOEQUIPOEMP WHERE ID = 80"_s;
    const QString kEquipo = u"SELECT %1 FROM EQUIPOEMP WHERE EQUIPO = 80"_s;
    // Amounts are rounded to cents with halves to the even one: "0,125" gives 0.12, "0,135" gives
    // 0.14 and "1000,005" gives 1000. A term is no amount and keeps its part, as "12,345" does.
    // Account 9 turns "2.175.000,275" into 2175000.28, while account 47, a sum the program works
    // out, keeps 2175000.275. A figure with more digits than the column holds exactly is not cut
    // but refused.
    const QList<Clase> clases{
        {"monto contractual de una obra",
         {{u"OBRA"_s, obra(13)}},
         u"SELECT MONTOCONTRACTUALORIGN FROM OBRA WHERE ID = '5_N'"_s,
         {{u"9999999999999,99"_s, u"9999999999999.99"_s},
          {u"-9999999999999,99"_s, u"-9999999999999.99"_s},
          {u"1.234.567.890.123,425"_s, u"1234567890123.42"_s},
          {u" 1.500,5 "_s, u"1500.5"_s},
          {u"-1"_s, u"-1"_s},
          {u"1000,005"_s, u"1000"_s},
          {u"0,125"_s, u"0.12"_s},
          {u"0,135"_s, u"0.14"_s}},
         {u"10000000000000"_s, u"20000000000000"_s, u"-10000000000000"_s},
         7,
         u"OBRA"_s,
         13,
         u"MONTOCONTRACTUALORIGN"_s,
         kCifra},
        {"plazo de una obra",
         {{u"OBRA"_s, obra(15)}},
         u"SELECT PLAZOSCONTRATO FROM OBRA WHERE ID = '5_N'"_s,
         {{u"-1"_s, u"-1"_s}, {u"100000"_s, u"100000"_s}, {u"12,345"_s, u"12.345"_s}},
         {u"20000000000000"_s},
         7,
         u"OBRA"_s,
         15,
         u"PLAZOSCONTRATO"_s,
         kCifra,
         {u"12,3456789012345678"_s}},
        {"comitente de una obra: un entero sin caja",
         {{u"OBRA"_s, obra(4)}},
         u"SELECT CONTRATANTE FROM OBRA WHERE ID = '5_N'"_s,
         {{u"9223372036854775807"_s, u"9223372036854775807"_s}},
         {u"9223372036854775808"_s, k39Cifras},
         7,
         u"OBRA"_s,
         4,
         u"CONTRATANTE"_s,
         kEntero64},
        {"monto de una deducción",
         {{u"AMPLIACION"_s, ampliacion(u"M"_s, 6)}},
         u"SELECT MONTOAMPL FROM AMPLIACION WHERE IDAMPL = 9"_s,
         {{u"-500000"_s, u"-500000"_s}},
         {u"20000000000000"_s},
         7,
         u"AMPLIACION"_s,
         6,
         u"MONTOAMPL"_s,
         kCifra},
        {"plazo de una ampliación",
         {{u"AMPLIACION"_s, ampliacion(u"P"_s, 5)}},
         u"SELECT PLAZOAMPL FROM AMPLIACION WHERE IDAMPL = 9"_s,
         {{u"-2"_s, u"-2"_s}, {u"100000"_s, u"100000"_s}}},
        {"certificación mensual con notas de crédito",
         {{u"CERTIFICACIONOBRA"_s, {u"5_W"_s, u"3"_s, u"2021"_s, u"?"_s}}},
         u"SELECT MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = '5_W' AND ANIO = 2021"_s,
         {{u"-250000"_s, u"-250000"_s}}},
        {"monto certificado de una obra en ejecución",
         {{u"OBRAEJECUCION"_s, ejecucion(3)}},
         kEjecucion.arg(u"MONTOCERTIFICADO"_s),
         {{u"-1000"_s, u"-1000"_s}}},
        {"tiempo transcurrido de una obra en ejecución",
         {{u"OBRAEJECUCION"_s, ejecucion(4)}},
         kEjecucion.arg(u"PLAZOCERTIFICADO"_s),
         {{u"-1"_s, u"-1"_s}}},
        {"monto restante que calcula el sistema",
         {{u"OBRAEJECUCION"_s, ejecucion(5)}},
         kEjecucion.arg(u"MONTORESTANTE"_s),
         {{u"9999999999999,99"_s, u"9999999999999.99"_s}, {u"-9999999999999,99"_s, u"-9999999999999.99"_s}},
         {u"15000000000000"_s, u"-25000000000000"_s, k39Cifras},
         7,
         u"OBRAEJECUCION"_s,
         5,
         u"MONTORESTANTE"_s,
         kCifra},
        {"parte de un socio de la UTE",
         {{u"EMPRESAUTE"_s, {u"70"_s, u"SOCIO S.A."_s}}, {u"OBRAUTE"_s, {u"5_W"_s, u"70"_s, u"?"_s}}},
         kUte,
         {{u"110"_s, u"110"_s}, {u"-10"_s, u"-10"_s}, {u"0"_s, u"0"_s}}},
        {"importe con signo: cuenta del balance",
         {{u"ESTPATRIMONIAL"_s, {u"5"_s, u"9"_s, u"31/12/2023"_s, u"?"_s}}},
         u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = 5"_s,
         {{u"-9999999999999,99"_s, u"-9999999999999.99"_s}, {u"2.175.000,275"_s, u"2175000.28"_s}},
         {u"50000000000000"_s, u"-10000000000000"_s},
         7,
         u"ESTPATRIMONIAL"_s,
         4,
         u"SALDOHISTORICO"_s,
         kCifra},
        {"suma que calcula el sistema: cuenta de los equipos afectados",
         {{u"ESTPATRIMONIAL"_s, {u"5"_s, u"47"_s, u"31/12/2023"_s, u"?"_s}}},
         u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = 5"_s,
         {{u"9999999999999,99"_s, u"9999999999999.99"_s}, {u"2.175.000,275"_s, u"2175000.275"_s}},
         {u"50000000000000"_s, u"1000000000000001"_s, k39Cifras},
         7,
         u"ESTPATRIMONIAL"_s,
         4,
         u"SALDOHISTORICO"_s,
         kCifra,
         {u"2175000,2750000000000001"_s}},
        {"capital social",
         {{u"BALANCEEMP"_s, capital}},
         u"SELECT CAPITALSOCIAL FROM BALANCEEMP WHERE EMPRESA = 5"_s,
         {{u"-1000"_s, u"-1000"_s}}},
        {"suma que calcula el sistema: costo de los equipos afectados en el balance",
         {{u"BALANCEEMP"_s, balance}},
         u"SELECT COSTOADQEQUIPOAFEC FROM BALANCEEMP WHERE EMPRESA = 5"_s,
         {{u"9999999999999,99"_s, u"9999999999999.99"_s}, {u"-1"_s, u"-1"_s}},
         {u"50000000000000"_s, u"-1000000000000001"_s, u"999.999.999.999.999,99"_s},
         7,
         u"BALANCEEMP"_s,
         4,
         u"COSTOADQEQUIPOAFEC"_s,
         kCifra},
        {"costo de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(4)}},
         kInmueble.arg(u"VALORCOSTO"_s),
         {{u"-1"_s, u"-1"_s}}},
        {"año de adquisición de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(7)}},
         kInmueble.arg(u"ANIOADQ"_s),
         {{u"32767"_s, u"32767"_s}, {u"-1"_s, u"-1"_s}, {u"1.999"_s, u"1999"_s}, {u"2000,0"_s, u"2000"_s}},
         {u"32768"_s, u"99999999999999999999"_s, k39Cifras},
         7,
         u"BIENESRAICES"_s,
         7,
         u"ANIOADQ"_s,
         kEntero16},
        {"año de construcción de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(8)}},
         kInmueble.arg(u"ANIOCONST"_s),
         {{u"-1"_s, u"-1"_s}}},
        {"superficie de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(9)}},
         kInmueble.arg(u"SUPERFICIE"_s),
         {{u"-10"_s, u"-10"_s}, {u"0,125"_s, u"0.125"_s}}},
        {"superficie cubierta de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(10)}},
         kInmueble.arg(u"SUPCUBIERTA"_s),
         {{u"-5"_s, u"-5"_s}}},
        {"valor neto de un inmueble",
         {{u"BIENESRAICES"_s, inmueble(18)}},
         u"SELECT VALORNETOAMORT FROM BIENESRAICESEMP WHERE EMPRESA = 5"_s,
         {{u"-1"_s, u"-1"_s}}},
        {"costo de un equipo", tipoEquipo(4), kTipoEquipo.arg(u"COSTOADQUISICION"_s), {{u"-1"_s, u"-1"_s}}},
        {"año de adquisición de un equipo",
         tipoEquipo(11),
         kTipoEquipo.arg(u"ANIOADQUISICION"_s),
         {{u"20150"_s, u"20150"_s}},
         {u"32768"_s},
         7,
         u"TIPOEQUIPOEMP"_s,
         11,
         u"ANIOADQUISICION"_s,
         kEntero16},
        {"modelo de un equipo",
         tipoEquipo(12),
         kTipoEquipo.arg(u"MODELO"_s),
         {{u"2015000000"_s, u"2015000000"_s}, {u"1,5"_s, u"1.5"_s}},
         {u"1000000000000000"_s},
         7,
         u"TIPOEQUIPOEMP"_s,
         12,
         u"MODELO"_s,
         u"-999999999999999 y 999999999999999"_s},
        {"unidades de un equipo",
         equipo(7),
         kEquipo.arg(u"CANTIDAD"_s),
         {{u"-1"_s, u"-1"_s}, {u"0"_s, u"0"_s}, {u"2,5"_s, u"2.5"_s}}},
        {"valor neto de un equipo", equipo(5), kEquipo.arg(u"VALORNETOAMORT"_s), {{u"-100"_s, u"-100"_s}}},
        {"plazo de un integrante",
         {{u"INTEGRANTEEMP"_s,
           conCampo(8, {{1, u"DNI"_s}, {2, u"20"_s}, {3, u"5"_s}, {4, u"SOCIO"_s}, {7, u"S"_s}}, 8)}},
         u"SELECT PLAZO FROM INTEGRANTEEMP WHERE EMPRESA = 5"_s,
         {{u"-1"_s, u"-1"_s}}},
        {"mes de una certificación",
         {{u"CERTIFICACIONOBRA"_s, {u"5_W"_s, u"?"_s, u"2021"_s, u"100"_s}}},
         u"SELECT MES FROM CERTIFICACIONOBRA WHERE OBRA = '5_W' AND ANIO = 2021"_s,
         {{u"12"_s, u"12"_s}},
         {u"13"_s, u"0"_s},
         7,
         u"CERTIFICACIONOBRA"_s,
         2,
         u"MES"_s,
         u"1 y 12"_s},
    };
    for (const Clase& c : clases) {
        // Each block of the entry is copied with its "?" replaced; a block without one goes in
        // unchanged, such as the partner or the item that the tested row needs.
        const auto archivo = [&](const QString& valor) {
            ArchivoPrueba a;
            BloqueEmpresa(a);
            for (const auto& [tabla, fila] : c.bloques)
                a.Bloque(tabla, {QStringList(fila).replaceInStrings(QRegularExpression(u"^\\?$"_s), valor)});
            return a;
        };
        // An accepted value has its stored form and no message, a refused one its message and no
        // stored form; the test goes by the message.
        for (const auto& [valor, guardado] : c.admitidos)
            QTest::addRow("%s: %s", c.nombre, qPrintable(valor))
                << archivo(valor) << c.consulta << guardado << QString();
        for (const QString& valor : c.fuera)
            QTest::addRow("%s: %s", c.nombre, qPrintable(valor))
                << archivo(valor) << c.consulta << QString()
                << u"El registro %1 del archivo (tabla %2): el campo %3 («%4») no está entre %5, lo que "
                   u"admite "
                   u"la columna %6."_s.arg(c.registro)
                       .arg(c.tabla)
                       .arg(c.campo)
                       .arg(valor, c.rango, c.columna);
        // These are within the range and are refused for their digits, so the message is another
        // one and gives no range.
        for (const QString& valor : c.inexactos)
            QTest::addRow("%s: %s", c.nombre, qPrintable(valor))
                << archivo(valor) << c.consulta << QString()
                << u"El registro %1 del archivo (tabla %2): el campo %3 («%4») tiene más cifras de las que "
                   u"la columna %5 guarda exactamente."_s.arg(c.registro)
                       .arg(c.tabla)
                       .arg(c.campo)
                       .arg(valor, c.columna);
    }
}

void TstImportarDatosEmpresa::rangoDeLaCaja()
{
    QFETCH(ArchivoPrueba, archivo);
    QFETCH(QString, consulta);
    QFETCH(QString, guardado);
    QFETCH(QString, mensaje);
    auto base = BaseConOtraEmpresa();
    const QStringList antes = Volcado(*base);
    try {
        Importar(*base, archivo);
        // With a message expected, getting this far means that the value was taken, and the test
        // fails. The other way round, an error on an accepted value fails in the handler, where
        // its text is compared with an empty message.
        QVERIFY2(mensaje.isEmpty(), "sin error");
        QCOMPARE(Filas(*base, consulta), QList<QStringList>{{guardado}});
    } catch (const ErrorImportacion& e) {
        QCOMPARE(e.Mensaje(), mensaje);
        QCOMPARE(Volcado(*base), antes);
        QVERIFY(!base->conexion().EnTransaccion());
    }
}

// A file past the records the format numbers is not the registry's: refused before it is read.
void TstImportarDatosEmpresa::enteroConParteComoSuCaja_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QVariant>("guardado"); // invalid: refused
    // The years a society's term was extended by: a column of whole numbers whose box takes a part too.
    QTest::newRow("prórroga con parte de un año")
        << u"EMPRESAIND"_s << u"PRORROGAVENCSOC"_s << u"2,5"_s << QVariant(2.5);
    QTest::newRow("prórroga entera") << u"EMPRESAIND"_s << u"PRORROGAVENCSOC"_s << u"3"_s << QVariant(3.0);
    // A year is whole in its box and in the file.
    QTest::newRow("año con parte") << u"BIENESRAICES"_s << u"ANIOADQ"_s << u"2,5"_s << QVariant();
}

// The same text gets what its box gives it: a figure with a part where the box takes one, whatever the
// column's declared type.
void TstImportarDatosEmpresa::enteroConParteComoSuCaja()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(QString, campo);
    QFETCH(QVariant, guardado);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    const CamposDatosEmpresa::Esquema esquema(base.conexion().db(), tabla);
    const std::optional<CamposDatosEmpresa::Convertido> r =
        CamposDatosEmpresa::Convertir(campo, esquema[columna]);
    if (!guardado.isValid()) {
        // A refusal comes in two forms: no result at all, or a result with fuera filled in. Either
        // will do here, while an accepted figure needs a result and an empty fuera.
        QVERIFY(!r || !r->fuera.isEmpty());
        return;
    }
    QVERIFY(r);
    QCOMPARE(r->fuera, QString());
    QCOMPARE(r->valor.toDouble(), guardado.toDouble());
}

void TstImportarDatosEmpresa::archivoFueraDeLimite()
{
    auto base = BaseConEmpresa();
    const QStringList antes = Volcado(*base);
    QTemporaryDir unidadA;
    // The variable makes the temporary folder serve as drive A:, so it has to be set before the
    // import asks for the diskette.
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    const QString ruta = unidadA.filePath(u"DatosEmpresa.txt"_s);
    ArchivoPrueba archivo;
    BloqueEmpresa(archivo);
    QVERIFY(archivo.Guardar(ruta));
    QFile f(ruta);
    // The format allows 32,767 records of 255 bytes, and this makes the file one record longer. It
    // begins with a valid company block, so the refusal has to come from its size.
    QVERIFY(f.resize(qint64(32768) * 255));
    DialogosGuion guion;
    // The script answers the dialogs in order: the request for the diskette is accepted and then
    // the refusal is shown. DialogosGuion has to exist before the import runs, and Pendientes at 0
    // afterwards tells that no expected message was left unshown.
    guion
        .Mensaje({u"Ingrese un diskette en la unidad A:"_s, QString(), Dialogos::Icono::Informacion,
                  Dialogos::Botones::AceptarCancelar})
        .Mensaje({u"El archivo \"%1\" no es un archivo de datos de la empresa: supera los 32.767 registros "
                  u"que admite el formato."_s.arg(ruta),
                  QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar});
    qint64 codigo = 0;
    QVERIFY(!ImportarDatosEmpresa(base->conexion(), codigo));
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(Volcado(*base), antes);
    qunsetenv("VORANE_UNIDAD_A");
}

void TstImportarDatosEmpresa::archivoCortado_data()
{
    QTest::addColumn<qint64>("largo"); // the bytes left of the file
    QTest::addColumn<QString>("mensaje");

    // Records 5 to 104 are empty, then the first block of activities: a row stands at record 107, and
    // record 1177 (bytes 299.880 to 300.134) is one of the empty records before the eleventh block.
    QTest::newRow("entero") << qint64(-1) << QString();
    // 300000 divided by 255 leaves 1176 whole records and 120 bytes of the next, so the cut falls
    // inside an empty record, before the last two blocks; passing over empty records must not hide
    // it.
    QTest::newRow("cortado entre registros vacíos")
        << qint64(300000)
        << u"El archivo está dañado: el registro 1177 está incompleto, el archivo termina antes de su final."_s;
    // Leaves 106 whole records and five bytes of the first row's record. Here the text itself is
    // cut, and the message says so, while above only the rest of the record is missing.
    QTest::newRow("cortado dentro de una fila")
        << qint64(106 * 255 + 5)
        << u"El archivo está dañado: el registro 107 está incompleto, el archivo termina antes del final de "
           u"su texto."_s;
}

// A file cut short is refused as damaged, whatever record the cut falls in, and nothing of it is kept.
void TstImportarDatosEmpresa::archivoCortado()
{
    QFETCH(qint64, largo);
    QFETCH(QString, mensaje);
    auto base = BaseConEmpresa();
    const QStringList antes = Volcado(*base);
    // Twelve blocks, each after a hundred empty records, as the registry's files may stand.
    ArchivoPrueba archivo;
    BloqueEmpresa(archivo);
    for (int b = 0; b < 12; ++b) {
        for (int i = 0; i < 100; ++i)
            archivo.Vacio();
        QList<QStringList> filas;
        // The block's number makes the activities distinct, from 1000 to 12009: the table has a
        // key and a repeated one would be refused.
        for (int i = 0; i < 10; ++i)
            filas.append({QString::number(1000 * (b + 1) + i)});
        archivo.Bloque(u"ACTIVIDADESEMP"_s, filas);
    }
    // Each round adds 113 records: a hundred empty ones, the start mark, the name, ten rows and
    // the end mark, which makes 1360 in all. The cuts in the data rows are worked out from this
    // layout, so the check guards them.
    QCOMPARE(archivo.Registros(), 4 + 12 * 113);
    QTemporaryDir unidadA;
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    const QString ruta = unidadA.filePath(u"DatosEmpresa.txt"_s);
    QVERIFY(archivo.Guardar(ruta));
    if (largo >= 0)
        QVERIFY(QFile(ruta).resize(largo));

    const QString titulo = Dialogos::TituloAplicacion();
    DialogosGuion guion;
    guion.Mensaje({u"Ingrese un diskette en la unidad A:"_s, QString(), Dialogos::Icono::Informacion,
                   Dialogos::Botones::AceptarCancelar});
    // The twelve blocks of one table are added up in the summary, 120 rows. On a failure the text
    // of the error is followed by the notice that nothing was imported, with the critical icon.
    if (mensaje.isEmpty())
        guion.Mensaje({u"Se importaron los datos de la empresa OBRAS DEL SUR S.A. (código QERN 123).\n\n"
                       u"EMPRESAS: 1 fila\nACTIVIDADESEMP: 120 filas"_s,
                       titulo, Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar});
    else
        guion.Mensaje({mensaje + u"\n\nNo se importó ningún dato: la base de datos quedó como estaba."_s,
                       titulo, Dialogos::Icono::Critico, Dialogos::Botones::Aceptar});
    qint64 codigo = 0;
    QCOMPARE(ImportarDatosEmpresa(base->conexion(), codigo), mensaje.isEmpty());
    QCOMPARE(guion.Pendientes(), 0);
    if (mensaje.isEmpty())
        QCOMPARE(base->Contar(u"ACTIVIDADESEMP"_s), 120);
    else
        QCOMPARE(Volcado(*base), antes);
    QVERIFY(!base->conexion().EnTransaccion());
    qunsetenv("VORANE_UNIDAD_A");
}

void TstImportarDatosEmpresa::archivoQueNoEsComun_data()
{
    NoComun::Filas();
}

// A pipe, a folder or a device under the file's name is a file that cannot be read: the import neither
// waits on it nor reads it.
void TstImportarDatosEmpresa::archivoQueNoEsComun()
{
    QFETCH(NoComun::Tipo, tipo);
    auto base = BaseConEmpresa();
    const QStringList antes = Volcado(*base);
    QTemporaryDir unidadA;
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    NoComun archivo(tipo, unidadA.filePath(u"DatosEmpresa.txt"_s));
    // Checks first that the pipe, folder or device could be made: otherwise the file would just be
    // missing, and the same message would appear.
    QVERIFY(archivo.Hecho());
    DialogosGuion guion;
    guion
        .Mensaje({u"Ingrese un diskette en la unidad A:"_s, QString(), Dialogos::Icono::Informacion,
                  Dialogos::Botones::AceptarCancelar})
        .Mensaje({u"No se encuentra el archivo en el diskette o no es posible leerlo.\n\nSe buscó "
                  u"\"DatosEmpresa.txt\" en la carpeta \"%1\"."_s.arg(unidadA.path()),
                  QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar});
    qint64 codigo = 0;
    QVERIFY(!ImportarDatosEmpresa(base->conexion(), codigo));
    QCOMPARE(guion.Pendientes(), 0);
    // The message alone does not tell that the import kept away from it: opening a pipe with
    // nobody writing would leave the program waiting.
    QVERIFY(!archivo.Abierta());
    QCOMPARE(Volcado(*base), antes);
    qunsetenv("VORANE_UNIDAD_A");
}

void TstImportarDatosEmpresa::dialogo_data()
{
    QTest::addColumn<QString>("unidadConArchivo");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<bool>("empresaRegistrada");
    QTest::addColumn<QList<MensajeGuion>>("guion");
    QTest::addColumn<bool>("importado");

    using R = Dialogos::Respuesta;
    using I = Dialogos::Icono;
    using B = Dialogos::Botones;
    const QString titulo = Dialogos::TituloAplicacion();
    const MensajeGuion a{
        {u"Ingrese un diskette en la unidad A:"_s, QString(), I::Informacion, B::AceptarCancelar},
        R::Aceptar};
    const MensajeGuion b{
        {u"Ingrese un diskette en la unidad B:"_s, QString(), I::Informacion, B::AceptarCancelar},
        R::Aceptar};
    const MensajeGuion aNo{a.mensaje, R::Cancelar};
    const MensajeGuion bNo{b.mensaje, R::Cancelar};
    const QString nada = u"No se importó ningún dato: la base de datos quedó como estaba."_s;

    // Drive B: is offered only once A: is refused, and refusing both ends with a notice and no
    // import.
    QTest::newRow("cancela ambas unidades")
        << u"A"_s << u"ACTIVIDADESEMP"_s << true
        << QList<MensajeGuion>{aNo,
                               bNo,
                               {{u"Debe ingresar el diskette para leer el archivo"_s, QString(),
                                 I::Informacion, B::Aceptar}}}
        << false;
    // Drive A: is accepted but the file is in B:. The import reports it and stops; it does not go
    // on to ask for the other drive. "<A>" is changed for the real folder when the test runs,
    // because that folder does not exist yet when these rows are made.
    QTest::newRow("unidad A sin archivo")
        << u"B"_s << u"ACTIVIDADESEMP"_s << true
        << QList<MensajeGuion>{a,
                               {{u"No se encuentra el archivo en el diskette o no es posible leerlo.\n\n"
                                 u"Se buscó \"DatosEmpresa.txt\" en la carpeta \"<A>\"."_s,
                                 QString(), I::Informacion, B::Aceptar}}}
        << false;
    QTest::newRow("unidad B") << u"B"_s << u"ACTIVIDADESEMP"_s << true
                              << QList<MensajeGuion>{aNo,
                                                     b,
                                                     {{u"Se importaron los datos de la empresa OBRAS DEL SUR "
                                                       u"S.A. (código QERN 123).\n\n"
                                                       "EMPRESAS: 1 fila\nACTIVIDADESEMP: 2 filas"_s,
                                                       titulo, I::Informacion, B::Aceptar}}}
                              << true;
    // A rejection is told in two messages, the request for the code without an icon and then the
    // notice that nothing was imported. An error in the file, the next case, puts both texts in
    // one critical message.
    QTest::newRow("empresa sin código del registro")
        << u"A"_s << u"ACTIVIDADESEMP"_s << false
        << QList<MensajeGuion>{a,
                               {{u"Debe ingresar el código asignado por el QERN a la empresa."_s, titulo,
                                 I::Ninguno, B::Aceptar}},
                               {{nada, titulo, I::Informacion, B::Aceptar}}}
        << false;
    QTest::newRow("error en el archivo")
        << u"A"_s << u"ACTIVIDADES"_s << true
        << QList<MensajeGuion>{a,
                               {{u"El archivo contiene la tabla «ACTIVIDADES» "
                                 u"(bloque del registro 5), que el sistema no "
                                 "importa.\n\n"_s +
                                     nada,
                                 titulo, I::Critico, B::Aceptar}}}
        << false;
}

void TstImportarDatosEmpresa::dialogo()
{
    QFETCH(QString, unidadConArchivo);
    QFETCH(QString, tabla);
    QFETCH(bool, empresaRegistrada);
    QFETCH(QList<MensajeGuion>, guion);
    QFETCH(bool, importado);

    auto base = BaseConEmpresa();
    if (!empresaRegistrada) {
        base->conexion().Ejecutar(u"UPDATE EMPRESAS SET CODIGOQERN = NULL WHERE CODIGO = 5"_s);
        base->Confirmar();
    }
    QTemporaryDir unidadA;
    QTemporaryDir unidadB;
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    qputenv("VORANE_UNIDAD_B", unidadB.path().toUtf8());
    ArchivoPrueba archivo;
    BloqueEmpresa(archivo);
    archivo.Bloque(tabla, {{u"4520"_s}, {u"4100"_s}});
    QVERIFY(
        archivo.Guardar((unidadConArchivo == u"A"_s ? unidadA : unidadB).filePath(u"DatosEmpresa.txt"_s)));

    DialogosGuion dialogos;
    // Taken by value, since the text is changed before it goes into the script.
    for (MensajeGuion p : guion) {
        p.mensaje.texto.replace(u"<A>"_s, QDir::toNativeSeparators(unidadA.path()));
        dialogos.Mensaje(p.mensaje, p.respuesta);
    }
    qint64 codigoEmpresaImportada = 0;
    QCOMPARE(ImportarDatosEmpresa(base->conexion(), codigoEmpresaImportada), importado);
    QCOMPARE(dialogos.Pendientes(), 0);
    // The output code keeps the 0 it came in with unless the import ends well.
    QCOMPARE(codigoEmpresaImportada, importado ? kEmpresa : 0);
    QCOMPARE(base->Contar(u"ACTIVIDADESEMP"_s), importado ? 2 : 0);
    qunsetenv("VORANE_UNIDAD_A");
    qunsetenv("VORANE_UNIDAD_B");
}

void TstImportarDatosEmpresa::desdeLaVentanaPrincipal()
{
    auto base = BaseConEmpresa();
    QTemporaryDir unidadA;
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    ArchivoPrueba archivo;
    BloqueEmpresa(archivo);
    archivo.Bloque(u"EMPRESAIND"_s, {FilaEmpresaInd({{2, u"OBRAS DEL NORTE S.A."_s}})});
    QVERIFY(archivo.Guardar(unidadA.filePath(u"DatosEmpresa.txt"_s)));

    FRMInicio inicio;
    QVERIFY(inicio.Iniciar());
    // Looks the label up and reads it at each call, so the check after the import sees the new
    // text.
    const auto razonSocial = [&] { return inicio.findChild<QLabel*>(u"LBLRazonSocial"_s)->text(); };
    QCOMPARE(razonSocial(), u"OBRAS DEL SUR S.A."_s);
    DialogosGuion guion;
    guion
        .Mensaje({u"Ingrese un diskette en la unidad A:"_s, QString(), Dialogos::Icono::Informacion,
                  Dialogos::Botones::AceptarCancelar})
        .Mensaje({u"Se importaron los datos de la empresa OBRAS DEL NORTE S.A. (código QERN 123).\n\n"
                  "EMPRESAS: 1 fila\nEMPRESAIND: 1 fila"_s,
                  Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar});
    // The menu action runs the import and its dialogs before trigger returns, so the script can be
    // checked on the next line.
    inicio.AccionMenu(u"MNUImportar"_s)->trigger();
    QCOMPARE(guion.Pendientes(), 0);
    // The company list was read again.
    QCOMPARE(razonSocial(), u"OBRAS DEL NORTE S.A."_s);
    QVERIFY(!inicio.ConexionPrincipal().EnTransaccion());
    qunsetenv("VORANE_UNIDAD_A");
}

QTEST_MAIN(TstImportarDatosEmpresa)
#include "tst_importardatosempresa.moc"

// A database made by an earlier build of the program, brought to the current schema when it is opened.

#include "ArchivoPrueba.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/MDLTipos.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "shell/copias/ActualizacionBaseDatos.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QDateTime kAhora(QDate(2026, 12, 15), QTime(15, 45, 0));

// The columns that version 2 makes NUMERIC.
const QList<std::pair<QString, QString>> kColumnasVersion1{{u"TIPOEQUIPOEMP"_s, u"MODELO"_s},
                                                           {u"EQUIPOEMP"_s, u"CANTIDAD"_s}};

// Runs statements on the file at ruta on a bare connection of its own, which is closed afterwards.
void ejecutarEn(const QString& ruta, const QStringList& sentencias)
{
    const QString nombre = u"tst-actualizacion"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        for (const QString& sql : sentencias) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(sql), qPrintable(sql + u": "_s + q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

// What each earlier build left in a new database beside its schema: the schema's own text (kept as it was
// in that build), the program's mark and the version.
struct Anterior
{
    QString esquema; // file in esquemas/
    bool marca;      // PRAGMA application_id
    int version;     // PRAGMA user_version
};

// The first builds: INTEGER columns, without the mark, with the version only later; then the mark; then the
// two columns NUMERIC under version 1.
const Anterior kSinMarcaNiVersion{u"version1_enteros.sql"_s, false, 0};
const Anterior kSinMarca{u"version1_enteros.sql"_s, false, 1};
const Anterior kEnteros{u"version1_enteros.sql"_s, true, 1};
const Anterior kNumericos{u"version1_numericos.sql"_s, true, 1};
// Version 2: without the presentation made.
const Anterior kVersion2{u"version2.sql"_s, true, 2};

// The table that version 3 adds, and its columns.
const QString kHecha = u"PRESENTACIONHECHA"_s;
const QStringList kColumnasHecha{u"PRESENTACIONHECHA.EMPRESA INTEGER"_s,
                                 u"PRESENTACIONHECHA.TIPOTRAMITE TEXT"_s, u"PRESENTACIONHECHA.TIPOACT TEXT"_s,
                                 u"PRESENTACIONHECHA.FECHAPRES DATE"_s, u"PRESENTACIONHECHA.CODIGOB TEXT"_s};

// The lines of a state's list that are not of the table version 3 adds.
QStringList sinHecha(QStringList lineas)
{
    lineas.removeIf([](const QString& l) {
        return l.startsWith(kHecha + u'.') || l.startsWith(kHecha + u'|') || l.contains(u'|' + kHecha + u'|');
    });
    return lineas;
}

QString textoEsquema(const QString& archivo)
{
    QFile f(QStringLiteral(VORANE_ESQUEMAS_ANTERIORES) + u'/' + archivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Puts at ruta the database that build made, holding the rows of the database now at ruta (the fixture's
// companies: the columns of every table stand in the same order in every schema), and the statements otras.
// cambio, when given, edits the schema's text first (a database altered with another tool).
void aAnterior(const QString& ruta, const Anterior& anterior, const QStringList& otras = {},
               const std::pair<QString, QString>& cambio = {})
{
    const QString datos = ruta + u".datos"_s;
    QVERIFY(QFile::rename(ruta, datos));
    QString esquema = textoEsquema(anterior.esquema);
    QVERIFY(!esquema.isEmpty());
    if (!cambio.first.isEmpty()) {
        QVERIFY(esquema.contains(cambio.first));
        esquema.replace(cambio.first, cambio.second);
    }
    QStringList sentencias = BaseDatos::DividirSentencias(esquema);
    sentencias << u"ATTACH DATABASE '%1' AS DATOS"_s.arg(datos);
    for (const QString& sentencia : BaseDatos::DividirSentencias(esquema)) {
        static const QRegularExpression tabla(uR"re(^\s*CREATE\s+TABLE\s+"?([^\s"(]+)"?)re"_s,
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = tabla.match(sentencia);
        if (m.hasMatch())
            sentencias << u"INSERT INTO main.\"%1\" SELECT * FROM DATOS.\"%1\""_s.arg(m.captured(1));
    }
    sentencias << u"DETACH DATABASE DATOS"_s
               << u"PRAGMA application_id = %1"_s.arg(anterior.marca ? BaseDatos::kIdAplicacion : 0)
               << u"PRAGMA user_version = %1"_s.arg(anterior.version) << u"PRAGMA journal_mode = WAL"_s
               << otras;
    ejecutarEn(ruta, sentencias);
    QVERIFY(QFile::remove(datos));
}

// An index, a trigger and a view of the two tables, as a database may carry beside the schema's.
const QStringList kObjetosAjenos{
    u"CREATE INDEX EQUIPOEMP_CODIGO ON EQUIPOEMP (CODIGO, CANTIDAD)"_s,
    u"CREATE TABLE BITACORA (EQUIPO INTEGER, CANTIDAD INTEGER)"_s,
    u"CREATE TRIGGER EQUIPOEMP_BITACORA AFTER UPDATE OF CANTIDAD ON EQUIPOEMP BEGIN "
    u"INSERT INTO BITACORA VALUES (NEW.EQUIPO, NEW.CANTIDAD); END"_s,
    u"CREATE VIEW EQUIPOS_MODELOS AS SELECT E.EMPRESA, T.MODELO, E.CANTIDAD FROM EQUIPOEMP E "
    u"JOIN TIPOEQUIPOEMP T ON T.ID = E.EQUIPO"_s};

QString declarado(Conexion& c, const QString& tabla, const QString& columna)
{
    return c.Valor(u"SELECT type FROM pragma_table_info(?) WHERE name = ?"_s, {tabla, columna}).toString();
}

// Every column of every table and view, in order, with its declared type.
QStringList columnas(Conexion& c)
{
    QStringList r;
    QSqlQuery q =
        c.Consulta(u"SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
                   u"WHERE m.type IN ('table', 'view') ORDER BY m.name, p.cid"_s);
    while (q.next())
        r << q.value(0).toString() + u'.' + q.value(1).toString() + u' ' + q.value(2).toString();
    return r;
}

// Every row of every table with its rowid, each value with its storage class.
QStringList filas(Conexion& c)
{
    QStringList r;
    QSqlQuery tablas = c.Consulta(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s);
    while (tablas.next()) {
        const QString tabla = tablas.value(0).toString();
        QSqlQuery q = c.Consulta(u"SELECT rowid, * FROM \"%1\" ORDER BY rowid"_s.arg(tabla));
        while (q.next()) {
            QStringList f{tabla};
            for (int i = 0; i < q.record().count(); ++i)
                f << (q.value(i).isNull()
                          ? u"<null>"_s
                          : QString::fromLatin1(q.value(i).metaType().name()) + u':' + q.value(i).toString());
            r << f.join(u'|');
        }
    }
    return r;
}

// The statements of everything but the two tables.
QStringList objetos(Conexion& c)
{
    QStringList r;
    QSqlQuery q = c.Consulta(u"SELECT type, name, tbl_name, sql FROM sqlite_master "
                             u"WHERE name NOT IN ('TIPOEQUIPOEMP', 'EQUIPOEMP') ORDER BY type, name"_s);
    while (q.next())
        r << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toString()}
                 .join(u'|');
    return r;
}

struct Estado
{
    int version = 0;
    QStringList columnas;
    QStringList filas;
    QStringList objetos;
};

Estado estado(const QString& ruta)
{
    Conexion c(ruta, Conexion::Modo::SoloLectura);
    return {c.Valor(u"PRAGMA user_version"_s).toInt(), columnas(c), filas(c), objetos(c)};
}

QByteArray bytes(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A company data file that gives the legal person's equipment item 80 with 1,5 for its model and 2,5 units.
QByteArray archivoConFracciones()
{
    ArchivoPrueba a;
    a.Bloque(u"EMPRESAS"_s, {{Fixture::kCodigoQernJuridica, u"I"_s}});
    QStringList tipo(12);
    tipo[0] = u"80"_s;
    tipo[1] = u"VIAL"_s;
    tipo[11] = u"1,5"_s;
    a.Bloque(u"TIPOEQUIPOEMP"_s, {tipo});
    a.Bloque(u"EQUIPOEMP"_s,
             {{QString::number(Fixture::kJuridica), u"80"_s, u"S"_s, {}, {}, u"N"_s, u"2,5"_s}});
    return a.Contenido();
}

// A start that stops on the database with this message.
void inicioQueFalla(const QString& mensaje)
{
    DialogosGuion guion;
    guion.Mensaje({mensaje, u"Error!"_s, Dialogos::Icono::Critico});
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(!w.Iniciar());
    QCOMPARE(guion.Pendientes(), 0);
}

// Why the start refuses a database with every table that this version cannot use.
QString motivoNoUsable(const QString& ruta, const QString& causa)
{
    return u"El archivo \"%1\" no es una base de datos que esta versión de VORANE pueda usar: %2. No se ha "
           u"modificado: restaure una copia de seguridad o mueva el archivo a otra carpeta."_s.arg(
               QDir::toNativeSeparators(ruta), causa);
}

// The start's offer to restore a backup over the database refused for motivo.
Dialogos::Mensaje ofertaRestaurar(const QString& motivo)
{
    return {u"No es posible abrir la base de datos del sistema.\n%1\n¿Desea restaurar ahora una copia de "
            u"seguridad?"_s.arg(motivo),
            u"Error!"_s, Dialogos::Icono::Critico, Dialogos::Botones::SiNo, Dialogos::Respuesta::Si};
}

// A start that refuses the database for motivo and offers the restore, which the user declines.
void inicioSinRestaurar(const QString& motivo)
{
    DialogosGuion guion;
    guion.Mensaje(ofertaRestaurar(motivo), Dialogos::Respuesta::No)
        .Mensaje(
            {u"No es posible abrir la base de datos del sistema.\n%1\nEl programa se cerrará."_s.arg(motivo),
             u"Error!"_s, Dialogos::Icono::Critico});
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(!w.Iniciar());
    QCOMPARE(guion.Pendientes(), 0);
}

// Runs statements on the database at ruta and leaves them in its log, as a program killed after its commit
// does: the file itself, and its header, are as they were.
void dejarEnDiario(const QString& ruta, const QStringList& sentencias)
{
    const QString nombre = u"tst-diario"_s;
    const QStringList archivos{ruta, ruta + u"-wal"_s, ruta + u"-shm"_s};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombre);
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& sql :
             QStringList{u"PRAGMA journal_mode = WAL"_s, u"PRAGMA wal_autocheckpoint = 0"_s} + sentencias)
            QVERIFY2(q.exec(sql), qPrintable(sql + u": "_s + q.lastError().text()));
        for (const QString& archivo : archivos)
            QVERIFY(QFile::copy(archivo, archivo + u".guardado"_s));
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    for (const QString& archivo : archivos) {
        QFile::remove(archivo);
        QVERIFY(QFile::rename(archivo + u".guardado"_s, archivo));
    }
}

// A database of the version after the program's: the statement that marks it and the cause it is refused
// with.
QString versionMasNueva()
{
    return u"PRAGMA user_version = %1"_s.arg(BaseDatos::kVersionEsquema + 1);
}

QString causaMasNueva()
{
    return u"es de la versión %1 de la base de datos y el programa usa la versión %2"_s
        .arg(BaseDatos::kVersionEsquema + 1)
        .arg(BaseDatos::kVersionEsquema);
}

} // namespace

Q_DECLARE_METATYPE(Anterior)

class TstActualizacionEsquema : public QObject
{
    Q_OBJECT

private slots:
    void init() { Reloj::FijarAhora(kAhora); }
    void cleanup() { Reloj::FijarAhora({}); }

    void baseAnteriorSeActualizaAlAbrir_data();
    void baseAnteriorSeActualizaAlAbrir();
    void baseDeEstaVersionNoSeToca();
    void baseQueEstaVersionNoUsaSeRechaza_data();
    void baseQueEstaVersionNoUsaSeRechaza();
    void fallaDejaLaBaseComoEstaba_data();
    void fallaDejaLaBaseComoEstaba();
    void fallaRepetidaGuardaUnaCopia();
    void actualizacionInterrumpidaGuardaUnaCopia();
    void copiaDeOtraBaseNoSeNombra();
    void copiaAnteriorRestauradaSeActualiza_data();
    void copiaAnteriorRestauradaSeActualiza();
    void copiaQueNoSeActualizaNoSeRestaura();
    void baseQueEstaVersionNoUsaSeRestaura();
    void restauracionFallidaAlIniciarNoAbreLaBase();
    void restauracionSinLugarAlIniciarNoTocaLaBase();
    void diarioDeLaBaseSeLee_data();
    void diarioDeLaBaseSeLee();
    void copiaSinLugarParaActualizarseNoDejaRestos();
    void presentacionHechaDesdeElCodigoGuardado_data();
    void presentacionHechaDesdeElCodigoGuardado();
};

namespace {

// conObjetos: also a database with objects of its own (a restore refuses their trigger).
void filasDeCadaBuild(bool conObjetos)
{
    QTest::addColumn<Anterior>("anterior");
    QTest::addColumn<QStringList>("otras");
    QTest::newRow("sin marca ni versión") << kSinMarcaNiVersion << QStringList{};
    QTest::newRow("sin marca, versión 1") << kSinMarca << QStringList{};
    QTest::newRow("versión 1, enteros") << kEnteros << QStringList{};
    // A table with the name a rebuilt table takes for a moment is left alone.
    if (conObjetos)
        QTest::newRow("versión 1, enteros, con objetos propios")
            << kEnteros << (kObjetosAjenos + QStringList{u"CREATE TABLE EQUIPOEMP_ANTERIOR (X)"_s});
    QTest::newRow("versión 1, numéricos") << kNumericos << QStringList{};
    QTest::newRow("versión 2") << kVersion2 << QStringList{};
}

} // namespace

void TstActualizacionEsquema::baseAnteriorSeActualizaAlAbrir_data()
{
    filasDeCadaBuild(true);
}

// The program opens a database as each earlier build made it: the two columns become NUMERIC where they
// were not, everything else stays as it was (rows, rowids, column order, the other objects), the database
// takes the program's mark and version, a copy of the old file is kept, and 2,5 is taken.
void TstActualizacionEsquema::baseAnteriorSeActualizaAlAbrir()
{
    QFETCH(Anterior, anterior);
    QFETCH(QStringList, otras);
    BaseDePrueba base;
    // One row more, and a gap in the rowids of the table without a key of its own.
    base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kFisica}, {u"EQUIPO"_s, 1}, {u"CANTIDAD"_s, 7}});
    base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kFisica}, {u"EQUIPO"_s, 2}, {u"CANTIDAD"_s, 3}});
    base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ? AND EQUIPO = 1"_s, {Fixture::kFisica});
    base.Confirmar();
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, anterior, otras);
    const QString tipoAntes = anterior.esquema == kEnteros.esquema ? u"INTEGER"_s : u"NUMERIC"_s;
    {
        Conexion c(ruta);
        QCOMPARE(declarado(c, u"EQUIPOEMP"_s, u"CANTIDAD"_s), tipoAntes);
    }
    const Estado antes = estado(ruta);
    QCOMPARE(antes.version, anterior.version);
    QStringList sentencias; // of the two tables, as they will be: the declared type alone changed
    {
        Conexion c(ruta, Conexion::Modo::SoloLectura);
        for (const auto& [tabla, columna] : kColumnasVersion1)
            sentencias << c.Valor(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {tabla})
                              .toString()
                              .replace(columna + u" INTEGER"_s, columna + u" NUMERIC"_s);
    }

    {
        DialogosGuion guion; // no message
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }

    const Estado despues = estado(ruta);
    QCOMPARE(despues.version, BaseDatos::kVersionEsquema);
    QStringList esperadas = antes.columnas;
    for (const QString& c : {u"TIPOEQUIPOEMP.MODELO"_s, u"EQUIPOEMP.CANTIDAD"_s, u"EQUIPOS_MODELOS.MODELO"_s,
                             u"EQUIPOS_MODELOS.CANTIDAD"_s})
        esperadas.replaceInStrings(c + u" INTEGER"_s, c + u" NUMERIC"_s);
    QCOMPARE(sinHecha(despues.columnas), esperadas);
    QCOMPARE(despues.columnas.filter(QRegularExpression(u"^"_s + kHecha + u"\\."_s)), kColumnasHecha);
    // The fixture's companies stored no control code: they made no presentation.
    QCOMPARE(despues.filas, antes.filas);
    QCOMPARE(sinHecha(despues.objetos), antes.objetos);
    QCOMPARE(BaseDatos::DiferenciasEsquema(ruta),
             otras.isEmpty()
                 ? QString()
                 : u"tiene disparadores (triggers) que el sistema no define: EQUIPOEMP_BITACORA"_s);
    Conexion c(ruta);
    QCOMPARE(c.Valor(u"PRAGMA application_id"_s).toInt(), BaseDatos::kIdAplicacion);
    for (qsizetype i = 0; i < kColumnasVersion1.size(); ++i) {
        const auto& [tabla, columna] = kColumnasVersion1[i];
        QCOMPARE(declarado(c, tabla, columna), u"NUMERIC"_s);
        QCOMPARE(c.Valor(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {tabla}).toString(),
                 sentencias[i]);
    }

    // The copy is the database as it was.
    const QString copia =
        QDir(Rutas::CarpetaBackups())
            .filePath(u"Registro_2026_12_15_154500_version%1.db"_s.arg(qMax(1, anterior.version)));
    QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files), QStringList{QFileInfo(copia).fileName()});
    const Estado guardado = estado(copia);
    QCOMPARE(guardado.version, anterior.version);
    QCOMPARE(guardado.columnas, antes.columnas);
    QCOMPARE(guardado.filas, antes.filas);

    // The key works on the new table, and so does a trigger of the database's own.
    try {
        c.Ejecutar(u"INSERT INTO EQUIPOEMP (EMPRESA, EQUIPO) VALUES (?, ?)"_s, {Fixture::kFisica, 2});
        QFAIL("clave repetida aceptada");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    c.Deshacer();
    if (!otras.isEmpty()) {
        c.Ejecutar(u"UPDATE EQUIPOEMP SET CANTIDAD = 4 WHERE EMPRESA = ? AND EQUIPO = 2"_s,
                   {Fixture::kFisica});
        QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM BITACORA WHERE EQUIPO = 2 AND CANTIDAD = 4"_s).toInt(), 1);
        c.Deshacer();
    }

    // The import takes the fractions now, and stores them as numbers.
    ImportarArchivoDatosEmpresa(c, archivoConFracciones());
    QCOMPARE(c.Valor(u"SELECT typeof(MODELO) || ' ' || MODELO FROM TIPOEQUIPOEMP WHERE ID = 80"_s).toString(),
             u"real 1.5"_s);
    QCOMPARE(c.Valor(u"SELECT typeof(CANTIDAD) || ' ' || CANTIDAD FROM EQUIPOEMP WHERE EMPRESA = ? AND "
                     u"EQUIPO = 80"_s,
                     {Fixture::kJuridica})
                 .toString(),
             u"real 2.5"_s);
}

// A database of the program's version: no copy, no write.
void TstActualizacionEsquema::baseDeEstaVersionNoSeToca()
{
    BaseDePrueba base;
    base.Cerrar();
    const QByteArray antes = bytes(base.ruta());
    const QDateTime hora = QFileInfo(base.ruta()).lastModified();
    QVERIFY(!ActualizarBaseDatos(base.ruta()));
    AsegurarBaseDatos();
    QCOMPARE(bytes(base.ruta()), antes);
    QCOMPARE(QFileInfo(base.ruta()).lastModified(), hora);
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
}

void TstActualizacionEsquema::baseQueEstaVersionNoUsaSeRechaza_data()
{
    QTest::addColumn<QStringList>("sentencias");
    QTest::addColumn<QString>("causa");
    const QString nueva = versionMasNueva();
    const QString ajena = u"PRAGMA application_id = %1"_s.arg(0x41424344);
    const QString causaNueva = causaMasNueva();
    const QString causaAjena = u"no lleva la marca de las bases de datos del sistema"_s;
    QTest::newRow("de una versión más nueva") << QStringList{nueva} << causaNueva;
    QTest::newRow("con la marca de otro programa") << QStringList{ajena} << causaAjena;
    QTest::newRow("de otro programa, más nueva")
        << QStringList{ajena, nueva} << causaAjena + u"; "_s + causaNueva;
    // The first builds left no mark with the version 0 or 1 only.
    QTest::newRow("sin marca, más nueva")
        << QStringList{u"PRAGMA application_id = 0"_s, nueva} << causaAjena + u"; "_s + causaNueva;
}

// A database with every table of the program, made by a newer version or carrying another program's mark, is
// refused at start-up with the cause that the restore gives for it, and the restore is offered; declined, the
// file is left untouched: no write, no copy, nothing beside it.
void TstActualizacionEsquema::baseQueEstaVersionNoUsaSeRechaza()
{
    QFETCH(QStringList, sentencias);
    QFETCH(QString, causa);
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    ejecutarEn(ruta, sentencias);
    const QByteArray antes = bytes(ruta);
    const QDateTime hora = QFileInfo(ruta).lastModified();

    inicioSinRestaurar(motivoNoUsable(ruta, causa));

    QCOMPARE(bytes(ruta), antes);
    QCOMPARE(QFileInfo(ruta).lastModified(), hora);
    QCOMPARE(QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Registro.db"_s});
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
}

namespace {

// A database of version 1 altered with another tool: the units declared as text. The model, changed first,
// is undone with it.
const std::pair<QString, QString> kCantidadTexto{u"CANTIDAD INTEGER"_s, u"CANTIDAD TEXT"_s};

const QString kCausaCantidadTexto =
    u"la columna CANTIDAD de la tabla EQUIPOEMP es de tipo TEXT, y se esperaba INTEGER o NUMERIC."_s;

QString mensajeFalla(const QString& ruta, const QString& copia, const QString& causa)
{
    return u"No es posible abrir la base de datos del sistema.\nLa base de datos \"%1\" es de una versión "
           u"anterior del programa y no se pudo actualizar a la versión %2. No se ha modificado; una copia "
           u"de "
           u"ella quedó en \"%3\".\nCausa: %4\nEl programa se cerrará."_s.arg(
               QDir::toNativeSeparators(ruta), QString::number(BaseDatos::kVersionEsquema),
               QDir::toNativeSeparators(copia), causa);
}

} // namespace

void TstActualizacionEsquema::fallaDejaLaBaseComoEstaba_data()
{
    QTest::addColumn<Anterior>("anterior");
    QTest::addColumn<bool>("cantidadTexto");    // the units declared as text
    QTest::addColumn<bool>("backupsEsArchivo"); // a file stands where the backups folder goes
    QTest::newRow("una columna de otro tipo") << kEnteros << true << false;
    QTest::newRow("una columna de otro tipo, sin marca") << kSinMarcaNiVersion << true << false;
    QTest::newRow("sin lugar para la copia") << kEnteros << false << true;
}

// A step that fails undoes every step: the database is as it was (the first table, changed before the
// failure, too), the user hears why in Spanish, and the program does not go on.
void TstActualizacionEsquema::fallaDejaLaBaseComoEstaba()
{
    QFETCH(Anterior, anterior);
    QFETCH(bool, cantidadTexto);
    QFETCH(bool, backupsEsArchivo);
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, anterior, {}, cantidadTexto ? kCantidadTexto : std::pair<QString, QString>{});
    if (backupsEsArchivo) {
        QFile archivo(Rutas::CarpetaBackups());
        QVERIFY(archivo.open(QIODevice::WriteOnly));
    }
    const Estado antes = estado(ruta);
    const QByteArray crudos = bytes(ruta);
    const QString copia = QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);

    {
        DialogosGuion guion;
        guion.Mensaje(
            {backupsEsArchivo
                 ? u"No es posible abrir la base de datos del sistema.\nLa base de datos \"%1\" es de una "
                   u"versión anterior del programa y debe actualizarse, pero antes no se pudo guardar una "
                   u"copia de ella. No se ha modificado.\nCausa: No se pudo crear la carpeta \"%2\".\nEl "
                   u"programa se cerrará."_s.arg(QDir::toNativeSeparators(ruta),
                                                 QDir::toNativeSeparators(Rutas::CarpetaBackups()))
                 : mensajeFalla(ruta, copia, kCausaCantidadTexto),
             u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }

    QCOMPARE(bytes(ruta), crudos);
    const Estado despues = estado(ruta);
    QCOMPARE(despues.version, anterior.version);
    QCOMPARE(despues.columnas, antes.columnas);
    QCOMPARE(despues.filas, antes.filas);
    QCOMPARE(despues.objetos, antes.objetos);
    QCOMPARE(QFileInfo::exists(copia), !backupsEsArchivo);
}

// Each start on a database that cannot be updated tells the same, and names the one copy kept for it.
void TstActualizacionEsquema::fallaRepetidaGuardaUnaCopia()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, kEnteros, {}, kCantidadTexto);
    const QString primera =
        QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);
    for (const QTime& hora : {QTime(15, 45, 0), QTime(15, 50, 0), QTime(16, 0, 0)}) {
        Reloj::FijarAhora(QDateTime(kAhora.date(), hora));
        inicioQueFalla(mensajeFalla(ruta, primera, kCausaCantidadTexto));
    }
    QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files),
             QStringList{QFileInfo(primera).fileName()});
}

// Each start killed between the copy and the commit of the update leaves the database as it was and one copy
// of it, not one more at every start; the next start updates it and keeps that copy.
void TstActualizacionEsquema::actualizacionInterrumpidaGuardaUnaCopia()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, kEnteros);
    const Estado antes = estado(ruta);
    const QString copia = QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);
    for (int inicio = 0; inicio < 4; ++inicio) {
        QProcess interrumpido;
        interrumpido.start(QString::fromUtf8(VORANE_INTERRUMPIDO),
                           {u"actualizar"_s, kAhora.addSecs(60 * inicio).toString(Qt::ISODate)});
        QVERIFY(interrumpido.waitForFinished(60000));
        QVERIFY2(interrumpido.exitStatus() == QProcess::CrashExit,
                 interrumpido.readAllStandardError().constData());
        QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files),
                 QStringList{QFileInfo(copia).fileName()});
        const Estado despues = estado(ruta);
        QCOMPARE(despues.version, antes.version);
        QCOMPARE(despues.filas, antes.filas);
    }

    {
        DialogosGuion guion; // no message
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
    }
    QCOMPARE(estado(ruta).version, BaseDatos::kVersionEsquema);
    QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files), QStringList{QFileInfo(copia).fileName()});
    const Estado guardado = estado(copia);
    QCOMPARE(guardado.version, antes.version);
    QCOMPARE(guardado.filas, antes.filas);
}

// The backups folder holds the copy of another database that was in this one's place at the same version: the
// failed update keeps a copy of this database and names it, and leaves the other one as it was.
void TstActualizacionEsquema::copiaDeOtraBaseNoSeNombra()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, kEnteros, {}, kCantidadTexto);
    QVERIFY(QDir().mkpath(Rutas::CarpetaBackups()));
    const QString otra = QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_01_090000_version1.db"_s);
    QVERIFY(QFile::copy(ruta, otra));
    ejecutarEn(otra, {u"DELETE FROM EQUIPOEMP"_s});
    const QByteArray bytesOtra = bytes(otra);
    const Estado antes = estado(ruta);
    const QString propia =
        QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);

    inicioQueFalla(mensajeFalla(ruta, propia, kCausaCantidadTexto));
    QCOMPARE(bytes(otra), bytesOtra);
    QCOMPARE(estado(propia).filas, antes.filas);
    QVERIFY(estado(otra).filas != antes.filas);
}

namespace {

QStringList diarios(const QString& ruta)
{
    QStringList r;
    for (const QString& sufijo : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        if (QFileInfo::exists(ruta + sufijo))
            r << ruta + sufijo;
    }
    return r;
}

QString preguntaRestaurar(const QString& copia)
{
    const QString resguardo =
        QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_anterior.db"_s);
    return u"La base de datos actual será reemplazada por la copia \"%1\".\nAntes se guardará la base de "
           u"datos actual en \"%2\".\n¿Desea continuar?"_s.arg(copia, resguardo);
}

} // namespace

void TstActualizacionEsquema::copiaAnteriorRestauradaSeActualiza_data()
{
    filasDeCadaBuild(false);
}

// A backup made by an earlier build is restored, and brought to the program's version before the restore
// says that it succeeded. The chosen file is only read: nothing is written in it or left beside it.
void TstActualizacionEsquema::copiaAnteriorRestauradaSeActualiza()
{
    QFETCH(Anterior, anterior);
    QFETCH(QStringList, otras);
    BaseDePrueba base;
    base.Cerrar();
    const QString copia = QDir(base.home()).filePath(u"anterior.db"_s);
    QVERIFY(QFile::copy(base.ruta(), copia));
    aAnterior(copia, anterior, otras);
    QCOMPARE(diarios(copia), QStringList{});
    const QByteArray crudos = bytes(copia);
    // Read on a duplicate: a read-only connection leaves the journals of a file in WAL mode beside it.
    const QString duplicado = copia + u".leida"_s;
    QVERIFY(QFile::copy(copia, duplicado));
    const Estado guardado = estado(duplicado);
    auto principal = std::make_unique<Conexion>();
    principal->Ejecutar(u"DELETE FROM EQUIPOEMP"_s);
    principal->Confirmar();

    DialogosGuion guion;
    guion.Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje({u"Se ha restaurado la copia de seguridad exitosamente"_s, Dialogos::TituloAplicacion(),
                  Dialogos::Icono::Ninguno});
    QVERIFY(CopiaSeguridad::Restaurar(CopiaSeguridad::Sobre(principal, [] {})));
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(principal);
    principal.reset();

    const Estado restaurado = estado(base.ruta());
    QCOMPARE(restaurado.version, BaseDatos::kVersionEsquema);
    QCOMPARE(restaurado.filas, guardado.filas);
    QCOMPARE(BaseDatos::DiferenciasEsquema(base.ruta()), QString());
    Conexion c(base.ruta(), Conexion::Modo::SoloLectura);
    QCOMPARE(c.Valor(u"PRAGMA application_id"_s).toInt(), BaseDatos::kIdAplicacion);
    for (const auto& [tabla, columna] : kColumnasVersion1)
        QCOMPARE(declarado(c, tabla, columna), u"NUMERIC"_s);
    QCOMPARE(bytes(copia), crudos);
    QCOMPARE(diarios(copia), QStringList{});
}

// A backup that cannot be brought to the program's version is not restored: the user hears why, and the
// database is the one that was in use.
void TstActualizacionEsquema::copiaQueNoSeActualizaNoSeRestaura()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString copia = QDir(base.home()).filePath(u"anterior.db"_s);
    QVERIFY(QFile::copy(base.ruta(), copia));
    aAnterior(copia, kEnteros, {}, kCantidadTexto);
    auto principal = std::make_unique<Conexion>();
    principal->Ejecutar(u"DELETE FROM EQUIPOEMP"_s);
    principal->Confirmar();
    const Estado enUso = estado(base.ruta());

    DialogosGuion guion;
    guion.Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje({u"La copia de seguridad \"%1\" es de una versión anterior del programa y no se pudo "
                  u"actualizar a la versión %2. La base de datos no se ha modificado.\nCausa: %3"_s.arg(
                      copia, QString::number(BaseDatos::kVersionEsquema), kCausaCantidadTexto),
                  Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
        .Mensaje(
            {u"Copia de seguridad cancelada."_s, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    QVERIFY(!CopiaSeguridad::Restaurar(CopiaSeguridad::Sobre(principal, [] {})));
    QCOMPARE(guion.Pendientes(), 0);
    QVERIFY(principal);
    principal.reset();

    const Estado despues = estado(base.ruta());
    QCOMPARE(despues.version, BaseDatos::kVersionEsquema);
    QCOMPARE(despues.filas, enUso.filas);
    QCOMPARE(despues.columnas, enUso.columnas);
    QCOMPARE(diarios(copia), QStringList{});
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()) ||
            QDir(Rutas::CarpetaBackups()).entryList(QDir::Files).isEmpty());
}

// The restore offered at start-up for a database of a newer version puts a backup in its place; the refused
// file is kept whole, with what its log holds.
void TstActualizacionEsquema::baseQueEstaVersionNoUsaSeRestaura()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    const QString copia = QDir(base.home()).filePath(u"buena.db"_s);
    QVERIFY(QFile::copy(ruta, copia));
    const Estado buena = estado(copia);
    const int masNueva = BaseDatos::kVersionEsquema + 1;
    dejarEnDiario(ruta, {versionMasNueva(), u"DELETE FROM EQUIPOEMP"_s});
    const Estado nueva = estado(ruta);
    const QString causa = causaMasNueva();

    DialogosGuion guion;
    guion.Mensaje(ofertaRestaurar(motivoNoUsable(ruta, causa)), Dialogos::Respuesta::Si)
        .Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje({u"Se ha restaurado la copia de seguridad exitosamente"_s, Dialogos::TituloAplicacion(),
                  Dialogos::Icono::Ninguno});
    {
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }
    const Estado restaurada = estado(ruta);
    QCOMPARE(restaurada.version, BaseDatos::kVersionEsquema);
    QCOMPARE(restaurada.filas, buena.filas);
    const Estado guardada =
        estado(QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_anterior.db"_s));
    QCOMPARE(guardada.version, masNueva);
    QCOMPARE(guardada.filas, nueva.filas);
}

// A restore offered at start-up that fails leaves the refused database as it was found, its log beside it:
// the program ends without opening it.
void TstActualizacionEsquema::restauracionFallidaAlIniciarNoAbreLaBase()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    const QString copia = QDir(base.home()).filePath(u"anterior.db"_s);
    QVERIFY(QFile::copy(ruta, copia));
    aAnterior(copia, kEnteros, {}, kCantidadTexto);
    dejarEnDiario(ruta, {versionMasNueva()});
    const QStringList archivos = QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden);
    const QByteArray antes = bytes(ruta);
    const QByteArray diario = bytes(ruta + u"-wal"_s);
    const QString motivo = motivoNoUsable(ruta, causaMasNueva());

    DialogosGuion guion;
    guion.Mensaje(ofertaRestaurar(motivo), Dialogos::Respuesta::Si)
        .Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje({u"La copia de seguridad \"%1\" es de una versión anterior del programa y no se pudo "
                  u"actualizar a la versión %3. La base de datos no se ha modificado.\nCausa: %2"_s.arg(
                      copia, kCausaCantidadTexto, QString::number(BaseDatos::kVersionEsquema)),
                  Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
        .Mensaje({u"Copia de seguridad cancelada."_s, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno})
        .Mensaje(
            {u"No es posible abrir la base de datos del sistema.\n%1\nEl programa se cerrará."_s.arg(motivo),
             u"Error!"_s, Dialogos::Icono::Critico});
    {
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }
    QCOMPARE(bytes(ruta), antes);
    QCOMPARE(bytes(ruta + u"-wal"_s), diario);
    QCOMPARE(QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden), archivos);
}

namespace {

DiscoDePrueba* discoAlResguardar = nullptr;

// The disk runs out of room as the safety copy of the database begins.
int alEjecutar(unsigned, void*, void* sentencia, void* texto)
{
    const QString archivo = QString::fromUtf8(
        sqlite3_db_filename(sqlite3_db_handle(static_cast<sqlite3_stmt*>(sentencia)), "main"));
    if (discoAlResguardar && archivo == Rutas::RutaBaseDatos() &&
        QByteArray(static_cast<const char*>(texto)).startsWith("VACUUM INTO"))
        discoAlResguardar->Llenar();
    return 0;
}

int vigilarResguardo(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, alEjecutar, nullptr);
    return SQLITE_OK;
}

} // namespace

// A restore offered at start-up whose safety copy of the refused database finds the disk full leaves that
// database, its log and its folder as they were found: its log is not folded into it.
void TstActualizacionEsquema::restauracionSinLugarAlIniciarNoTocaLaBase()
{
    DiscoDePrueba disco; // before the connections that the start opens
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    const QString copia = QDir(base.home()).filePath(u"buena.db"_s);
    QVERIFY(QFile::copy(ruta, copia));
    dejarEnDiario(ruta, {versionMasNueva(), u"DELETE FROM EQUIPOEMP"_s});
    const QStringList archivos = QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(archivos, (QStringList{u"Registro.db"_s, u"Registro.db-shm"_s, u"Registro.db-wal"_s}));
    const QByteArray antes = bytes(ruta);
    const QByteArray diario = bytes(ruta + u"-wal"_s);
    const QString motivo = motivoNoUsable(ruta, causaMasNueva());

    DialogosGuion guion;
    guion.Mensaje(ofertaRestaurar(motivo), Dialogos::Respuesta::Si)
        .Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje(
            {u"No se pudo restaurar la copia de seguridad porque el disco está lleno. Libere espacio en el "
             u"disco e intente nuevamente. La base de datos no se ha modificado."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
        .Mensaje({u"Copia de seguridad cancelada."_s, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno})
        .Mensaje(
            {u"No es posible abrir la base de datos del sistema.\n%1\nEl programa se cerrará."_s.arg(motivo),
             u"Error!"_s, Dialogos::Icono::Critico});
    discoAlResguardar = &disco;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(vigilarResguardo));
    {
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(vigilarResguardo));
    discoAlResguardar = nullptr;
    disco.Liberar();
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(bytes(ruta), antes);
    QCOMPARE(bytes(ruta + u"-wal"_s), diario);
    QCOMPARE(QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden), archivos);
    QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void TstActualizacionEsquema::diarioDeLaBaseSeLee_data()
{
    QTest::addColumn<QStringList>("enElArchivo");
    QTest::addColumn<QStringList>("enElDiario");
    QTest::addColumn<QString>("causa");
    QTest::addColumn<bool>("sinIndice"); // the log's "-shm" gone, as a copy of the two files leaves it
    const QString nueva = versionMasNueva();
    const QString causaNueva = causaMasNueva();
    QTest::newRow("versión más nueva en el diario")
        << QStringList{} << QStringList{nueva} << causaNueva << false;
    QTest::newRow("versión más nueva en el diario, sin su índice")
        << QStringList{} << QStringList{nueva} << causaNueva << true;
    QTest::newRow("marca de otro programa en el diario")
        << QStringList{} << QStringList{u"PRAGMA application_id = %1"_s.arg(0x41424344)}
        << u"no lleva la marca de las bases de datos del sistema"_s << false;
    QTest::newRow("versión más nueva en el archivo, filas en el diario")
        << QStringList{nueva} << QStringList{u"UPDATE EMPRESAIND SET RAZONSOCIAL = 'OTRA'"_s} << causaNueva
        << false;
}

// The version and the mark are read with the log that a killed program left beside the database, and a
// refused database is only read: its log is neither folded into it nor removed.
void TstActualizacionEsquema::diarioDeLaBaseSeLee()
{
    QFETCH(QStringList, enElArchivo);
    QFETCH(QStringList, enElDiario);
    QFETCH(QString, causa);
    QFETCH(bool, sinIndice);
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    if (!enElArchivo.isEmpty())
        ejecutarEn(ruta, enElArchivo);
    dejarEnDiario(ruta, enElDiario);
    if (sinIndice)
        QVERIFY(QFile::remove(ruta + u"-shm"_s));
    const QStringList archivos = QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(archivos, sinIndice
                           ? (QStringList{u"Registro.db"_s, u"Registro.db-wal"_s})
                           : (QStringList{u"Registro.db"_s, u"Registro.db-shm"_s, u"Registro.db-wal"_s}));
    const QByteArray antes = bytes(ruta);
    const QByteArray diario = bytes(ruta + u"-wal"_s);
    QVERIFY(!diario.isEmpty());

    inicioSinRestaurar(motivoNoUsable(ruta, causa));
    QCOMPARE(bytes(ruta), antes);
    QCOMPARE(bytes(ruta + u"-wal"_s), diario);
    QCOMPARE(QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden), archivos);
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
}

namespace {

DiscoDePrueba* discoAlActualizar = nullptr;

// The disk runs out of room once the update of a work file is committed to its log: the log cannot be
// folded back into the file.
int alConfirmar(void*, sqlite3* db, const char*, int)
{
    if (discoAlActualizar && QByteArray(sqlite3_db_filename(db, "main")).contains(".vorane-tmp-"))
        discoAlActualizar->Llenar();
    return SQLITE_OK;
}

// SQLite sets its own hook once the connection is open: this one is set at its first statement.
int alAutorizar(void* db, int, const char*, const char*, const char*, const char*)
{
    sqlite3_wal_hook(static_cast<sqlite3*>(db), alConfirmar, nullptr);
    return SQLITE_OK;
}

int vigilarActualizacion(sqlite3* db, char**, const sqlite3_api_routines*)
{
    sqlite3_set_authorizer(db, alAutorizar, db);
    return SQLITE_OK;
}

} // namespace

// A backup of an earlier version whose update, committed, cannot be written back into its work file for want
// of room on the disk is not restored (the file alone would lack the update), and leaves nothing beside the
// database: neither its work file nor that file's logs.
void TstActualizacionEsquema::copiaSinLugarParaActualizarseNoDejaRestos()
{
    DiscoDePrueba disco; // before the connections that the restore opens
    BaseDePrueba base;
    base.Cerrar();
    const QString copia = QDir(base.home()).filePath(u"anterior.db"_s);
    QVERIFY(QFile::copy(base.ruta(), copia));
    aAnterior(copia, kEnteros);
    auto principal = std::make_unique<Conexion>();
    // Another window keeps the database's shared index, which cannot grow while the disk is full.
    Conexion otra;
    const Estado enUso = estado(base.ruta());

    DialogosGuion guion;
    guion.Abrir(copia)
        .Mensaje({preguntaRestaurar(copia), Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion,
                  Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si)
        .Mensaje(
            {u"No se pudo restaurar la copia de seguridad porque el disco está lleno. Libere espacio en el "
             u"disco e intente nuevamente. La base de datos no se ha modificado."_s,
             Dialogos::TituloAplicacion(), Dialogos::Icono::Critico})
        .Mensaje(
            {u"Copia de seguridad cancelada."_s, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    discoAlActualizar = &disco;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(vigilarActualizacion));
    const bool restaurada = CopiaSeguridad::Restaurar(CopiaSeguridad::Sobre(principal, [] {}));
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(vigilarActualizacion));
    discoAlActualizar = nullptr;
    disco.Liberar();
    QVERIFY(!restaurada);
    QCOMPARE(guion.Pendientes(), 0);
    for (const QString& nombre : QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(nombre.startsWith(u"Registro.db"_s), qPrintable(nombre));
    QCOMPARE(estado(base.ruta()).filas, enUso.filas);
}

void TstActualizacionEsquema::presentacionHechaDesdeElCodigoGuardado_data()
{
    QTest::addColumn<QStringList>("otras");  // on the database of version 2, after its rows
    QTest::addColumn<QStringList>("hechas"); // the presentations made after the upgrade
    const QString codigo = MDLTipos::CodificarTexto(u"*30712345671"
                                                    "14042025"
                                                    "3503*"_s);
    const QString sinFecha = MDLTipos::CodificarTexto(u"*30712345671"
                                                      "31022025"
                                                      "3503*"_s);
    const QString codigoFisica = MDLTipos::CodificarTexto(u"*20178445635"
                                                          "02052024"
                                                          "812*"_s);
    // The scrambled code as the bytes of its text: it may hold any character.
    const auto guardar = [](const QString& codigoB, const QString& tramite, int empresa) {
        return u"UPDATE DATOSEMP SET CODIGOB = CAST(X'%1' AS TEXT) WHERE EMPRESA = %2 AND TIPOTRAMITE = '%3'"_s
            .arg(QString::fromLatin1(codigoB.toUtf8().toHex()), QString::number(empresa), tramite);
    };
    const QString guardadaDespues = u"UPDATE DATOSEMP SET FECHAPRES = '2025-05-20' WHERE EMPRESA = 1 AND "
                                    u"TIPOTRAMITE = 'A'"_s;

    QTest::newRow("sin código guardado") << QStringList{} << QStringList{};
    // The date the code carries, not the one a window saved since; the row's kind.
    QTest::newRow("una actualización hecha, otra fecha guardada después")
        << QStringList{guardar(codigo, u"A"_s, Fixture::kJuridica), guardadaDespues}
        << QStringList{u"1|A|O|2025-04-14|"_s + codigo};
    QTest::newRow("cada empresa la suya")
        << QStringList{guardar(codigo, u"A"_s, Fixture::kJuridica),
                       guardar(codigoFisica, u"I"_s, Fixture::kFisica)}
        << QStringList{u"1|A|O|2025-04-14|"_s + codigo, u"2|I|O|2024-05-02|"_s + codigoFisica};
    QTest::newRow("un código sin fecha: la de la fila")
        << QStringList{guardar(sinFecha, u"A"_s, Fixture::kJuridica)}
        << QStringList{u"1|A|O|2024-04-15|"_s + sinFecha};
    QTest::newRow("solo el pedido de certificado lleva código")
        << QStringList{guardar(codigo, u"L"_s, Fixture::kJuridica)} << QStringList{};
    // A database that some build left with the table and its row: both stay as they were.
    QTest::newRow("la presentación hecha ya estaba")
        << QStringList{u"CREATE TABLE PRESENTACIONHECHA (EMPRESA INTEGER NOT NULL PRIMARY KEY, TIPOTRAMITE "
                       u"TEXT, TIPOACT TEXT, FECHAPRES DATE, CODIGOB TEXT)"_s,
                       u"INSERT INTO PRESENTACIONHECHA VALUES (1, 'I', 'O', '2025-01-10', 'X')"_s,
                       guardar(codigo, u"A"_s, Fixture::kJuridica),
                       guardar(codigoFisica, u"I"_s, Fixture::kFisica)}
        << QStringList{u"1|I|O|2025-01-10|X"_s, u"2|I|O|2024-05-02|"_s + codigoFisica};
}

// A database of version 2 keeps the presentation made only in its presentation rows: each company whose row
// holds a control code gets it, on the date the code carries, and nothing else changes.
void TstActualizacionEsquema::presentacionHechaDesdeElCodigoGuardado()
{
    QFETCH(QStringList, otras);
    QFETCH(QStringList, hechas);
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aAnterior(ruta, kVersion2, otras);
    const Estado antes = estado(ruta);
    {
        DialogosGuion guion; // no message
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }

    const Estado despues = estado(ruta);
    QCOMPARE(despues.version, BaseDatos::kVersionEsquema);
    QCOMPARE(sinHecha(despues.filas), sinHecha(antes.filas));
    QCOMPARE(BaseDatos::DiferenciasEsquema(ruta), QString());
    Conexion c(ruta, Conexion::Modo::SoloLectura);
    QStringList leidas;
    QSqlQuery q = c.Consulta(
        u"SELECT EMPRESA, TIPOTRAMITE, TIPOACT, FECHAPRES, CODIGOB FROM PRESENTACIONHECHA ORDER BY EMPRESA"_s);
    while (q.next()) {
        QStringList celdas;
        for (const QString& columna :
             {u"EMPRESA"_s, u"TIPOTRAMITE"_s, u"TIPOACT"_s, u"FECHAPRES"_s, u"CODIGOB"_s})
            celdas << q.value(columna).toString();
        leidas << celdas.join(u'|');
    }
    QCOMPARE(leidas, hechas);
}

QTEST_MAIN(TstActualizacionEsquema)
#include "tst_actualizacionesquema.moc"

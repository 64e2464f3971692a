// A database made by an earlier build of the program, brought to the current schema when it is opened.

#include "ArchivoPrueba.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "shell/copias/ActualizacionBaseDatos.h"
#include "shell/copias/CopiaSeguridad.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/VentanasRegistradas.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

const QDateTime kAhora(QDate(2026, 12, 15), QTime(15, 45, 0));

// The columns of version 1: whole numbers only.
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

// Makes the fixture's database one that the first build left: the two columns declared INTEGER, version 1.
// The stored values are whole numbers, as that build stored them; the statements are changed in place.
void aVersion1(const QString& ruta, const QStringList& otras = {})
{
    QStringList sentencias{u"PRAGMA writable_schema = ON"_s};
    for (const auto& [tabla, columna] : kColumnasVersion1)
        sentencias
            << u"UPDATE sqlite_master SET sql = replace(sql, '%1 NUMERIC', '%1 INTEGER') WHERE name = '%2'"_s
                   .arg(columna, tabla);
    sentencias << u"PRAGMA writable_schema = OFF"_s << u"PRAGMA user_version = 1"_s << otras;
    ejecutarEn(ruta, sentencias);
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

// The statement of tabla in a database made now.
QString sentenciaActual(const QString& tabla)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"nueva.db"_s);
    BaseDatos::CrearDesdeEsquema(ruta);
    Conexion c(ruta, Conexion::Modo::SoloLectura);
    return c.Valor(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {tabla}).toString();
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

} // namespace

class TstActualizacionEsquema : public QObject
{
    Q_OBJECT

private slots:
    void init() { Reloj::FijarAhora(kAhora); }
    void cleanup() { Reloj::FijarAhora({}); }

    void baseAnteriorSeActualizaAlAbrir();
    void baseNoAnteriorNoSeToca_data();
    void baseNoAnteriorNoSeToca();
    void fallaDejaLaBaseComoEstaba_data();
    void fallaDejaLaBaseComoEstaba();
    void copiaAnteriorRestauradaSeActualiza();
};

// The program opens a database of version 1: the two columns become NUMERIC, everything else stays as it
// was (rows, rowids, column order, the other objects), a copy of the old file is kept, and 2,5 is taken.
void TstActualizacionEsquema::baseAnteriorSeActualizaAlAbrir()
{
    BaseDePrueba base;
    // One row more, and a gap in the rowids of the table without a key of its own.
    base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kFisica}, {u"EQUIPO"_s, 1}, {u"CANTIDAD"_s, 7}});
    base.Insertar(u"EQUIPOEMP"_s, {{u"EMPRESA"_s, Fixture::kFisica}, {u"EQUIPO"_s, 2}, {u"CANTIDAD"_s, 3}});
    base.conexion().Ejecutar(u"DELETE FROM EQUIPOEMP WHERE EMPRESA = ? AND EQUIPO = 1"_s, {Fixture::kFisica});
    base.Confirmar();
    base.Cerrar();
    const QString ruta = base.ruta();
    aVersion1(ruta, kObjetosAjenos);
    {
        // The first build's database refuses the fraction.
        Conexion c(ruta);
        QCOMPARE(declarado(c, u"EQUIPOEMP"_s, u"CANTIDAD"_s), u"INTEGER"_s);
        QVERIFY_THROWS_EXCEPTION(ErrorImportacion, ImportarArchivoDatosEmpresa(c, archivoConFracciones()));
    }
    const Estado antes = estado(ruta);
    QCOMPARE(antes.version, 1);

    {
        DialogosGuion guion; // no message
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }

    const Estado despues = estado(ruta);
    QCOMPARE(despues.version, BaseDatos::kVersionEsquema);
    QStringList esperadas = antes.columnas;
    esperadas.replaceInStrings(u"TIPOEQUIPOEMP.MODELO INTEGER"_s, u"TIPOEQUIPOEMP.MODELO NUMERIC"_s);
    esperadas.replaceInStrings(u"EQUIPOEMP.CANTIDAD INTEGER"_s, u"EQUIPOEMP.CANTIDAD NUMERIC"_s);
    esperadas.replaceInStrings(u"EQUIPOS_MODELOS.MODELO INTEGER"_s, u"EQUIPOS_MODELOS.MODELO NUMERIC"_s);
    esperadas.replaceInStrings(u"EQUIPOS_MODELOS.CANTIDAD INTEGER"_s, u"EQUIPOS_MODELOS.CANTIDAD NUMERIC"_s);
    QCOMPARE(despues.columnas, esperadas);
    QCOMPARE(despues.filas, antes.filas);
    QCOMPARE(despues.objetos, antes.objetos);
    QCOMPARE(BaseDatos::DiferenciasEsquema(ruta),
             u"tiene disparadores (triggers) que el sistema no define: EQUIPOEMP_BITACORA"_s);
    Conexion c(ruta);
    for (const auto& [tabla, columna] : kColumnasVersion1) {
        QCOMPARE(declarado(c, tabla, columna), u"NUMERIC"_s);
        QCOMPARE(c.Valor(u"SELECT sql FROM sqlite_master WHERE name = ?"_s, {tabla}).toString(),
                 sentenciaActual(tabla));
    }

    // The copy is the database as it was.
    const QString copia = QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);
    QCOMPARE(QDir(Rutas::CarpetaBackups()).entryList(QDir::Files), QStringList{QFileInfo(copia).fileName()});
    const Estado guardado = estado(copia);
    QCOMPARE(guardado.version, 1);
    QCOMPARE(guardado.columnas, antes.columnas);
    QCOMPARE(guardado.filas, antes.filas);

    // The key and the trigger work on the new table.
    try {
        c.Ejecutar(u"INSERT INTO EQUIPOEMP (EMPRESA, EQUIPO) VALUES (?, ?)"_s, {Fixture::kFisica, 2});
        QFAIL("clave repetida aceptada");
    } catch (const ErrorBaseDatos& e) {
        QVERIFY(e.ClaveDuplicada());
    }
    c.Deshacer();
    c.Ejecutar(u"UPDATE EQUIPOEMP SET CANTIDAD = 4 WHERE EMPRESA = ? AND EQUIPO = 2"_s, {Fixture::kFisica});
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM BITACORA WHERE EQUIPO = 2 AND CANTIDAD = 4"_s).toInt(), 1);
    c.Deshacer();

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

void TstActualizacionEsquema::baseNoAnteriorNoSeToca_data()
{
    QTest::addColumn<QStringList>("sentencias");
    QTest::newRow("de la versión del programa") << QStringList{};
    QTest::newRow("de una versión más nueva")
        << QStringList{u"PRAGMA user_version = %1"_s.arg(BaseDatos::kVersionEsquema + 1)};
    QTest::newRow("sin la marca del programa")
        << QStringList{u"PRAGMA application_id = 0"_s, u"PRAGMA user_version = 1"_s};
}

// A database of the program's version, a newer one, or one without the program's mark: no copy, no write.
void TstActualizacionEsquema::baseNoAnteriorNoSeToca()
{
    QFETCH(QStringList, sentencias);
    BaseDePrueba base;
    base.Cerrar();
    if (!sentencias.isEmpty())
        ejecutarEn(base.ruta(), sentencias);
    const QByteArray antes = bytes(base.ruta());
    const QDateTime hora = QFileInfo(base.ruta()).lastModified();
    QVERIFY(!ActualizarBaseDatos(base.ruta()));
    AsegurarBaseDatos();
    QCOMPARE(bytes(base.ruta()), antes);
    QCOMPARE(QFileInfo(base.ruta()).lastModified(), hora);
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
}

void TstActualizacionEsquema::fallaDejaLaBaseComoEstaba_data()
{
    QTest::addColumn<QStringList>("sentencias"); // on the database of version 1
    QTest::addColumn<bool>("backupsEsArchivo");  // a file stands where the backups folder goes
    QTest::addColumn<QString>("mensaje");        // %1 the database, %2 the copy, %3 the backups folder
    QTest::newRow("un objeto con el nombre que usa el cambio")
        << QStringList{u"CREATE TABLE EQUIPOEMP_ANTERIOR (X)"_s} << false
        << u"La base de datos \"%1\" es de una versión anterior del programa y no se pudo actualizar a la "
           u"versión 2. No se ha modificado; una copia de ella quedó en \"%2\".\nCausa: Error en la base de "
           u"datos: there is already another table or index with this name: EQUIPOEMP_ANTERIOR"_s;
    QTest::newRow("sin lugar para la copia")
        << QStringList{} << true
        << u"La base de datos \"%1\" es de una versión anterior del programa y debe actualizarse, pero antes "
           u"no se pudo guardar una copia de ella. No se ha modificado.\nCausa: No se pudo crear la carpeta "
           u"\"%3\"."_s;
}

// A step that fails undoes every step: the database is as it was (the first table, changed before the
// failure, too), the user hears why, and the program does not go on.
void TstActualizacionEsquema::fallaDejaLaBaseComoEstaba()
{
    QFETCH(QStringList, sentencias);
    QFETCH(bool, backupsEsArchivo);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    base.Cerrar();
    const QString ruta = base.ruta();
    aVersion1(ruta, sentencias);
    if (backupsEsArchivo) {
        QFile archivo(Rutas::CarpetaBackups());
        QVERIFY(archivo.open(QIODevice::WriteOnly));
    }
    const Estado antes = estado(ruta);
    const QByteArray crudos = bytes(ruta);
    const QString copia = QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s);

    {
        DialogosGuion guion;
        mensaje.replace(u"%1"_s, QDir::toNativeSeparators(ruta))
            .replace(u"%2"_s, QDir::toNativeSeparators(copia))
            .replace(u"%3"_s, QDir::toNativeSeparators(Rutas::CarpetaBackups()));
        guion.Mensaje({u"No es posible abrir la base de datos del sistema.\n"_s + mensaje +
                           u"\nEl programa se cerrará."_s,
                       u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }

    QCOMPARE(bytes(ruta), crudos);
    const Estado despues = estado(ruta);
    QCOMPARE(despues.version, 1);
    QCOMPARE(despues.columnas, antes.columnas);
    QCOMPARE(despues.filas, antes.filas);
    QCOMPARE(despues.objetos, antes.objetos);
    QCOMPARE(QFileInfo::exists(copia), !backupsEsArchivo);
}

// A backup made by the first build (such as the copy kept before an update) is restored, and brought to the
// program's version before the main window uses it again.
void TstActualizacionEsquema::copiaAnteriorRestauradaSeActualiza()
{
    BaseDePrueba base;
    base.Cerrar();
    const QString copia = QDir(base.home()).filePath(u"anterior.db"_s);
    QVERIFY(QFile::copy(base.ruta(), copia));
    aVersion1(copia);
    const Estado guardado = estado(copia);
    auto principal = std::make_unique<Conexion>();
    principal->Ejecutar(u"DELETE FROM EQUIPOEMP"_s);
    principal->Confirmar();

    const QString resguardo =
        QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_anterior.db"_s);
    DialogosGuion guion;
    guion.Abrir(copia)
        .Mensaje(
            {u"La base de datos actual será reemplazada por la copia \"%1\".\nAntes se guardará la base de "
             u"datos actual en \"%2\".\n¿Desea continuar?"_s.arg(copia, resguardo),
             Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion, Dialogos::Botones::SiNo,
             Dialogos::Respuesta::No},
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
    Conexion c(base.ruta(), Conexion::Modo::SoloLectura);
    for (const auto& [tabla, columna] : kColumnasVersion1)
        QCOMPARE(declarado(c, tabla, columna), u"NUMERIC"_s);
    QVERIFY(QFileInfo::exists(
        QDir(Rutas::CarpetaBackups()).filePath(u"Registro_2026_12_15_154500_version1.db"_s)));
}

QTEST_MAIN(TstActualizacionEsquema)
#include "tst_actualizacionesquema.moc"

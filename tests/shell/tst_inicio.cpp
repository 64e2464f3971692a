// Start-up, activation and shutdown of the main window.

#include "VentanasFalsas.h"
#include "common/base/Aplicacion.h"
#include "common/base/ArchivoAparte.h"
#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/Reloj.h"
#include "common/base/Rutas.h"
#include "common/ventanas/EtiquetaRecortada.h"
#include "company/FRMDatosSociales.h"
#include "presentation/ArchivoPresentacion.h"
#include "printing/PresentacionHechaRepo.h"
#include "shell/copias/ArchivoBaseDatos.h"
#include "shell/inicio/ArranqueBaseDatos.h"
#include "shell/inicio/FRMAcercaDe.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/InstanciaUnica.h"
#include "support/CabeEnPantalla.h"
#include "support/Conducir.h"
#include "support/DialogosGuion.h"
#include "support/DiscoDePrueba.h"
#include "support/DiscoLleno.h"
#include "support/Fixture.h"
#include "support/NoComun.h"
#include "support/VentanasGuion.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>
#include <cerrno>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Enough persons for the file to have pages past the schema; the fixture's connection is closed.
void llenarYCerrar(BaseDePrueba& base)
{
    // The names alone come to 2000 × 60 = 120,000 characters, so the middle of the file lies well
    // beyond the first pages. The tests that damage the file overwrite a page there. The document
    // numbers run from 20000000 to 20001999 without repeats.
    for (int i = 0; i < 2000; ++i)
        base.Insertar(u"PERSONA"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                     {u"NUMERODOC"_s, QString::number(20000000 + i)},
                                     {u"NOMBRE"_s, QString(60, u'X')}});
    // Commit comes before close: the callers go on to overwrite bytes of the file directly, so the
    // rows must already be stored and no fixture connection may be left working on it.
    base.Confirmar();
    base.Cerrar();
}

// Looks the label up by its object name. The result is used at once, so the name must belong to a
// QLabel inside the window.
QString textoDe(const FRMInicio& w, const QString& etiqueta)
{
    return w.findChild<QLabel*>(etiqueta)->text();
}

// A work of the legal person and one row in every table that refers to a work.
void obraConReferencias(BaseDePrueba& base, const QString& id, const QVariant& designacion)
{
    // An invalid QVariant as designation stores NULL, which is how a caller gets a work that was
    // never saved. The insertions stay uncommitted until the caller confirms them.
    base.Insertar(u"OBRA"_s,
                  {{u"ID"_s, id}, {u"DESIGNACION"_s, designacion}, {u"FECHACONTRATO"_s, QDate(2024, 3, 1)}});
    base.Insertar(u"OBRAEMP"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, Fixture::kJuridica}});
    base.Insertar(u"ESPECOBRA"_s, {{u"OBRA"_s, id}, {u"ESPECIALIDAD"_s, 1}, {u"PORCENTAJE"_s, 100}});
    // The next free number is worked out on the fixture's own connection, so a second call before
    // the commit still sees the first row and gets a different number. On an empty table MAX gives
    // NULL, which toInt turns into 0.
    base.Insertar(u"AMPLIACION"_s,
                  {{u"IDAMPL"_s, base.Valor(u"SELECT MAX(IDAMPL) + 1 FROM AMPLIACION"_s).toInt()},
                   {u"OBRA"_s, id},
                   {u"TIPOAMPL"_s, u"P"_s}});
    base.Insertar(u"FACTURASOBRA"_s, {{u"OBRA"_s, id}, {u"ID"_s, 1}, {u"MONTO"_s, 10.0}});
    base.Insertar(u"CERTIFICACIONOBRA"_s, {{u"OBRA"_s, id}, {u"MES"_s, 3}, {u"ANIO"_s, 2024}});
    base.Insertar(u"OBRAUTE"_s,
                  {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, Fixture::kUtePropia}, {u"PORCENTAJE"_s, 100}});
    base.Insertar(u"OBRATECNICA"_s, {{u"IDOBRA"_s, id}, {u"CALCULO"_s, u"T"_s}});
    base.Insertar(u"OBRAPERPRODUCCION"_s,
                  {{u"EMPRESA"_s, Fixture::kJuridica}, {u"IDPERIODO"_s, 99}, {u"OBRA"_s, id}});
    base.Insertar(u"OBRAEJECUCION"_s, {{u"OBRA"_s, id}, {u"ID"_s, 1}});
    base.Insertar(u"OBRAEMPGRUPO"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, Fixture::kAsociada}});
    base.Insertar(u"OBRAEMPGRMENS"_s, {{u"IDOBRA"_s, id}, {u"EMPRESA"_s, Fixture::kAsociada}});
}

// Rows in all the tables that refer to the work.
qint64 referencias(BaseDePrueba& base, const QString& id)
{
    qint64 total = 0;
    // This list mirrors the insertions of obraConReferencias: eleven tables with one row each, so
    // a freshly made work counts 11. The column is IDOBRA in some tables and OBRA in others. A
    // table added to one function has to be added to the other, and the 11 expected by
    // purgaObrasSinDesignacion changes with it.
    for (const auto& [tabla, columna] : {std::pair{u"OBRAEMP"_s, u"IDOBRA"_s},
                                         {u"ESPECOBRA"_s, u"OBRA"_s},
                                         {u"AMPLIACION"_s, u"OBRA"_s},
                                         {u"FACTURASOBRA"_s, u"OBRA"_s},
                                         {u"CERTIFICACIONOBRA"_s, u"OBRA"_s},
                                         {u"OBRAUTE"_s, u"IDOBRA"_s},
                                         {u"OBRATECNICA"_s, u"IDOBRA"_s},
                                         {u"OBRAPERPRODUCCION"_s, u"OBRA"_s},
                                         {u"OBRAEJECUCION"_s, u"OBRA"_s},
                                         {u"OBRAEMPGRUPO"_s, u"IDOBRA"_s},
                                         {u"OBRAEMPGRMENS"_s, u"IDOBRA"_s}})
        total += base.Contar(tabla, columna + u" = ?"_s, {id});
    return total;
}

// The No in this message is part of what the program is expected to show. The answer the script
// gives is passed separately to guion.Mensaje, so the same question serves both the test that
// stays and the one that leaves.
Dialogos::Mensaje preguntaSalir()
{
    return {u"Desea abandonar el programa"_s, Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion,
            Dialogos::Botones::SiNo, Dialogos::Respuesta::No};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name without the ending. There is no init or cleanup
// slot, so a test that sets environment variables, folder permissions or the clock has to put them
// back itself.
class TestInicio : public QObject
{
    Q_OBJECT

private slots:
    void arranqueSinEmpresas();
    void arranqueConEmpresas();
    void nombreLargo();
    void arranqueCreaLaBaseQueFalta();
    void primerArranqueSinLugarParaLaBase_data();
    void primerArranqueSinLugarParaLaBase();
    void purgaObrasSinDesignacion();
    void baseQueNoSePuedeUsar_data();
    void baseQueNoSePuedeUsar();
    void baseQueNoEsArchivoComun_data();
    void baseQueNoEsArchivoComun();
    void motivoAcceso_data();
    void motivoAcceso();
    void carpetaSoloLectura();
    void baseDanadaOfreceRestaurar();
    void discoLlenoNoEsDano_data();
    void discoLlenoNoEsDano();
    void paginasVerificadasSiCambioElArchivo();
    void unaSolaCopiaEnEjecucion();
    void restosDeEntregasAlArrancar_data();
    void restosDeEntregasAlArrancar();
    void archivoGuardadoSeCompletaAlArrancar();
    void activacion();
    void acercaDe();
    void altaConEnter_data();
    void altaConEnter();
    void abandonarNo();
    void abandonarSi();
};

void TestInicio::arranqueSinEmpresas()
{
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    // Having no companies is a valid start, not a failure: Iniciar still returns true, the list is
    // empty and there is no current company, which leaves the name label blank.
    QVERIFY(w.Iniciar());
    QCOMPARE(w.CantidadEmpresas(), 0);
    QVERIFY(!w.EmpresaActual());
    QCOMPARE(textoDe(w, u"LBLRazonSocial"_s), QString());
    QCOMPARE(w.windowTitle(), u"VORANE"_s);
}

void TestInicio::arranqueConEmpresas()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    // Only the companies the installation registers ('I'), by name; the first is current.
    QCOMPARE(w.CantidadEmpresas(), 2);
    // The grid is read through its model, so the test checks the texts the user gets by row and
    // column: 0 is the name, 1 the CUIT and 2 the QERN code.
    auto* grilla = w.findChild<QTableView*>(u"DGRDEmpresas"_s);
    QCOMPARE(grilla->model()->data(grilla->model()->index(0, 0)).toString(), Fixture::kRazonSocialJuridica);
    QCOMPARE(grilla->model()->data(grilla->model()->index(1, 0)).toString(), Fixture::kRazonSocialFisica);
    QCOMPARE(grilla->model()->data(grilla->model()->index(0, 1)).toString(), Fixture::kCuitJuridica);
    QCOMPARE(grilla->model()->data(grilla->model()->index(0, 2)).toString(), Fixture::kCodigoQernJuridica);
    QCOMPARE(grilla->model()->headerData(0, Qt::Horizontal).toString(), u"Razón Social"_s);
    QCOMPARE(grilla->model()->headerData(1, Qt::Horizontal).toString(), u"CUIT"_s);
    QCOMPARE(grilla->model()->headerData(2, Qt::Horizontal).toString(), u"Código QERN"_s);

    const auto actual = w.EmpresaActual();
    // QVERIFY leaves the test when it fails, so the accesses through actual below never touch an
    // empty optional.
    QVERIFY(actual);
    QCOMPARE(actual->codigo, Fixture::kJuridica);
    // Comparing against an optional makes a missing date fail just as a wrong one does. The date
    // is expected as text, day first.
    QCOMPARE(actual->FechaInsRPCom, std::optional(u"20/04/2005"_s));
    QCOMPARE(textoDe(w, u"LBLRazonSocial"_s), Fixture::kRazonSocialJuridica);

    // Moving the current row changes the name label; past the last row it is empty.
    w.EstablecerFilaActual(1);
    QCOMPARE(textoDe(w, u"LBLRazonSocial"_s), Fixture::kRazonSocialFisica);
    // Row -1 means no current row. The label has to be cleared then, not keep the name of the
    // company shown before.
    w.EstablecerFilaActual(-1);
    QCOMPARE(textoDe(w, u"LBLRazonSocial"_s), QString());
}

// A name wider than the window is cut with "…" and shown whole as the label's tooltip.
void TestInicio::nombreLargo()
{
    BaseDePrueba base;
    const QString largo = u"CONSTRUCTORA Y SERVICIOS INTEGRALES DEL LITORAL PARA OBRAS PÚBLICAS, VIALES, "
                          u"HIDRÁULICAS Y DE ARQUITECTURA SOCIEDAD ANÓNIMA COMERCIAL E INDUSTRIAL"_s;
    // The new name goes in through the fixture's connection, and the commit below is needed
    // because another connection does not see uncommitted changes.
    base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET RAZONSOCIAL = ? WHERE CODIGO = ?"_s,
                             {largo, Fixture::kJuridica});
    base.Confirmar();
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    w.show();
    // What fits in the label depends on its real width, so the test waits for the window to be on
    // screen before it measures anything.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* nombre = w.findChild<EtiquetaRecortada*>(u"LBLRazonSocial"_s);
    QVERIFY(nombre);
    // The list is ordered by name, so the renamed company may no longer be in its old row. The
    // loop moves the current row until the label shows the long name. If no row has it, the
    // comparison below fails.
    for (int fila = 0; fila < w.CantidadEmpresas() && nombre->text() != largo; ++fila)
        w.EstablecerFilaActual(fila);
    QCOMPARE(nombre->text(), largo);
    QCOMPARE(nombre->toolTip(), largo);
    const QString visible = nombre->TextoVisible();
    // chopped(1) takes off the "…", and what remains must be a beginning of the full name:
    // "CONSTRUCTORA Y…" would leave "CONSTRUCTORA Y". A name shown uncut does not end in "…" and
    // fails here.
    QVERIFY2(visible.endsWith(u'…') && largo.startsWith(visible.chopped(1)), qPrintable(visible));
    // The width is measured with the label's own font against the area inside its margins, so the
    // cut text, "…" included, has to fit where it is drawn.
    QVERIFY(nombre->fontMetrics().horizontalAdvance(visible) <= nombre->contentsRect().width());
    // The window keeps its width for it.
    QCOMPARE(FaltasDePantalla(w), QString());
}

void TestInicio::arranqueCreaLaBaseQueFalta()
{
    QTemporaryDir home;
    // The variable decides where Rutas places the database, so it is set before the window starts.
    // It belongs to the whole process and would reach the following tests if it were not removed
    // at the end.
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    {
        // The inner block destroys the window and the script while the folder and the variable are
        // still in place.
        DialogosGuion guion;
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(w.CantidadEmpresas(), 0);
        QVERIFY(QFile::exists(Rutas::RutaBaseDatos()));
    }
    qunsetenv("VORANE_HOME");
}

void TestInicio::primerArranqueSinLugarParaLaBase_data()
{
    QTest::addColumn<bool>("lleno");
    QTest::newRow("disco lleno") << true;
    QTest::newRow("carpeta sin permiso de escritura") << false;
}

// A first start that cannot write the new database says why and what to do, as the later starts do,
// and leaves nothing behind.
void TestInicio::primerArranqueSinLugarParaLaBase()
{
    QFETCH(bool, lleno);
    // Permission bits do not stop root, so this row would not fail as expected. The full-disk row
    // does not depend on them and runs for any user.
    if (!lleno && ::geteuid() == 0)
        QSKIP("root writes anywhere: the folder's permissions cannot be tested");
    QTemporaryDir home;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    // This is the second half of the message, the %2 below. The call to arg belongs only to the
    // permission text, which names the folder. The full-disk text has nothing to fill in.
    const QString causa =
        lleno ? u"el disco está lleno. Libere espacio en ese disco y vuelva a abrir el programa."_s
              : u"no tiene permiso para escribir en la carpeta \"%1\". Pida a quien administra el equipo que "
                u"le "
                u"dé permiso de escritura sobre esa carpeta."_s.arg(home.path());
    // Read and execute let the owner enter and list the folder but not create files in it, which
    // is what a first start needs to do.
    if (!lleno)
        QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        DialogosGuion guion;
        guion.Mensaje(
            {u"No es posible abrir la base de datos del sistema.\nNo se pudo crear la base de datos "
             u"\"%1\": %2\nEl programa se cerrará."_s.arg(Rutas::RutaBaseDatos(), causa),
             u"Error!"_s, Dialogos::Icono::Critico});
        // The limit exists only in the full-disk row, hence the optional. It is declared before
        // the window, so it is destroyed after it and is still in force while the window closes.
        std::optional<DiscoLleno> disco;
        if (lleno)
            disco.emplace(16 * 1024);
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
    }
    // Write permission is given back before the checks and before the temporary folder is removed.
    // In the full-disk row this leaves the owner with the access it already had.
    QFile::setPermissions(home.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!QFileInfo::exists(Rutas::RutaBaseDatos()));
    // Hidden entries are listed too, so a half-written file or a side file under another name
    // would also be noticed. A folder that was never created gives the same empty list.
    QCOMPARE(
        QDir(Rutas::CarpetaBaseDatos()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    qunsetenv("VORANE_HOME");
}

void TestInicio::purgaObrasSinDesignacion()
{
    BaseDePrueba base;
    // Counted before the two works are added. With N works in the fixture there are N + 2 before
    // the start and N + 1 after it, as the purge takes one.
    const qint64 obrasDelFixture = base.Contar(u"OBRA"_s);
    const QString sinGuardar = u"1_000000901032024"_s;
    const QString vacia = u"1_000000902032024"_s;
    obraConReferencias(base, sinGuardar, QVariant());
    obraConReferencias(base, vacia, u""_s);
    base.Confirmar();
    // Checked before the start as well, so that the 11 found afterwards shows that the purge
    // removed none of these rows and not that they were missing from the beginning.
    QCOMPARE(referencias(base, sinGuardar), 11);

    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    // Only the unsaved work's own row is gone, committed; the rows that name it stay.
    QCOMPARE(base.Contar(u"OBRA"_s, u"ID = ?"_s, {sinGuardar}), 0);
    QCOMPARE(referencias(base, sinGuardar), 11);
    // A work with an empty designation was saved: it stays whole, and so do the fixture's works.
    QCOMPARE(base.Contar(u"OBRA"_s, u"ID = ?"_s, {vacia}), 1);
    QCOMPARE(referencias(base, vacia), 11);
    QCOMPARE(base.Contar(u"OBRA"_s), obrasDelFixture + 1);
    // Nothing is left pending on the main connection: another window can write.
    base.Insertar(u"PAIS"_s, {{u"IDPAIS"_s, 99}, {u"NOMBRE"_s, u"URUGUAY"_s}});
    base.Confirmar();
}

void TestInicio::baseQueNoSePuedeUsar_data()
{
    // The column "contenido" matters only when "sqlite" is false, and "version" only when it is
    // true: the test either writes those bytes or creates a real database with that version
    // number.
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("sqlite");
    QTest::addColumn<int>("version");
    QTest::newRow("no es una base de datos") << QByteArray("Esto no es una base de datos.\n") << false << 0;
    QTest::newRow("base de datos ajena") << QByteArray() << true << 0;
    // Other programs number their schemas too: the version alone is not our mark.
    QTest::newRow("ajena con nuestra versión") << QByteArray() << true << int(BaseDatos::kVersionEsquema);
}

void TestInicio::baseQueNoSePuedeUsar()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, sqlite);
    QFETCH(int, version);
    QTemporaryDir home;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    const QString ruta = Rutas::RutaBaseDatos();
    // Neither QFile nor SQLite creates missing folders, so the database's folder has to exist
    // before the file is written.
    QDir().mkpath(Rutas::CarpetaBaseDatos());
    if (sqlite) {
        // The connection has a name of its own, so it does not take the place of the default
        // connection or of one the program opens.
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"ajena"_s);
        db.setDatabaseName(ruta);
        QVERIFY(db.open());
        QSqlQuery(db).exec(u"CREATE TABLE CLIENTES (ID INTEGER)"_s);
        QSqlQuery(db).exec(u"PRAGMA user_version = %1"_s.arg(version));
        db.close();
        // Qt expects no QSqlDatabase copy to be in use when a connection is removed, so the
        // variable is emptied first. The queries above are temporaries and are already gone.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"ajena"_s);
    } else {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    // The whole file is kept to compare it byte by byte after the failed start. That is stricter
    // than looking at its tables: switching a database to write-ahead logging, for one, already
    // changes its header.
    const QByteArray antes = [&] {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        DialogosGuion guion;
        // The three rows expect the same text. A plain text file, another program's database and
        // one that merely shares the version number all lead to this message, which tells the user
        // to move the file and not to restore a copy.
        guion.Mensaje({u"No es posible abrir la base de datos del sistema.\n"
                       "El archivo \"%1\" no es una base de datos del sistema o está dañado. No se ha "
                       "modificado: muévalo a otra carpeta y vuelva a abrir el programa, que creará una base "
                       "de datos nueva.\nEl programa se cerrará."_s.arg(QDir::toNativeSeparators(ruta)),
                       u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
    }
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    qunsetenv("VORANE_HOME");
}

void TestInicio::baseQueNoEsArchivoComun_data()
{
    // The rows come from the support class, which has to declare the column "tipo" that the test
    // fetches.
    NoComun::Filas();
}

// A pipe, a folder or a device in the database's place is no database of ours, and no damaged file: the
// start neither waits on it nor reads it, and tells the user what stands there.
void TestInicio::baseQueNoEsArchivoComun()
{
    QFETCH(NoComun::Tipo, tipo);
    QTemporaryDir home;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    QVERIFY(QDir().mkpath(Rutas::CarpetaBaseDatos()));
    // The two texts end in "muévala" and "muévalo" to agree with what was found, and the message
    // goes on from there with "a otra carpeta".
    const QString queHay =
        tipo == NoComun::Tipo::Carpeta
            ? u"hay una carpeta. No se ha modificado: muévala"_s
            : u"hay algo que no es un archivo común (un dispositivo o una tubería). No se ha modificado: muévalo"_s;
    {
        // The object stands in the database's place for the whole block, since it is declared
        // before the window and outlives it. Opening a pipe that has no writer blocks, so a start
        // that tried to open it could hang here.
        NoComun base(tipo, Rutas::RutaBaseDatos());
        QVERIFY(base.Hecho());
        DialogosGuion guion;
        guion.Mensaje({u"No es posible abrir la base de datos del sistema.\n"
                       "En lugar de la base de datos \"%1\" %2 a otra carpeta y vuelva a abrir el programa, "
                       "que creará una base de datos nueva.\nEl programa se cerrará."_s.arg(
                           Rutas::RutaBaseDatos(), queHay),
                       u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
        // Asked while the window is still alive, so it covers the whole failed start: refusing
        // with the right message is not enough if the start opened the thing first.
        QVERIFY(!base.Abierta());
    }
    qunsetenv("VORANE_HOME");
}

void TestInicio::motivoAcceso_data()
{
    // The three numbers are errno values for reading the file, writing the file and writing its
    // folder. 0 means that the access is allowed.
    QTest::addColumn<int>("lectura");
    QTest::addColumn<int>("escritura");
    QTest::addColumn<int>("carpeta");
    QTest::addColumn<QString>("motivo");
    const QString sinPermiso =
        u"No tiene permiso para usar la base de datos \"/d/Registro.db\". No se ha "
        u"modificado: pida a quien administra el equipo que le dé permiso de lectura y "
        u"escritura sobre ese archivo y su carpeta."_s;
    const QString soloLectura =
        u"La base de datos \"/d/Registro.db\" está en una carpeta o un medio de solo "
        u"lectura (\"/d\"), y el sistema necesita escribir allí. No se ha modificado: "
        u"habilite la escritura en esa carpeta."_s;
    // With the three accesses allowed the reason is an empty text. In the other rows EACCES on the
    // file itself blames its permissions, while EROFS, or a refusal of the folder alone, blames
    // the folder or medium.
    QTest::newRow("todo permitido") << 0 << 0 << 0 << QString();
    QTest::newRow("archivo sin permiso de lectura") << EACCES << EACCES << 0 << sinPermiso;
    QTest::newRow("archivo sin permiso de escritura") << 0 << EACCES << 0 << sinPermiso;
    QTest::newRow("medio de solo lectura") << 0 << EROFS << EROFS << soloLectura;
    QTest::newRow("carpeta sin permiso de escritura") << 0 << 0 << EACCES << soloLectura;
}

void TestInicio::motivoAcceso()
{
    QFETCH(int, lectura);
    QFETCH(int, escritura);
    QFETCH(int, carpeta);
    QFETCH(QString, motivo);
    // The results of the checks are passed in as numbers, so a read-only medium can be tested
    // without mounting one. This test does not create the file it names.
    QCOMPARE(MotivoAcceso(u"/d/Registro.db"_s, lectura, escritura, carpeta), motivo);
}

// A data folder the user cannot write to is not called damaged, and nothing is written there.
void TestInicio::carpetaSoloLectura()
{
    if (::geteuid() == 0)
        QSKIP("root writes anywhere: the folder's permissions cannot be tested");
    BaseDePrueba base;
    // The fixture lets go of the file first. After a clean close the database's side files are
    // gone, so the start would have to create them in a folder that refuses it.
    base.Cerrar();
    const QString carpeta = Rutas::CarpetaBaseDatos();
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        DialogosGuion guion;
        // The reason is taken from MotivoAcceso with only the folder refused, the last row of
        // motivoAcceso_data. That test checks the wording, and this one checks that a real start
        // arrives at the same case.
        guion.Mensaje(
            {u"No es posible abrir la base de datos del sistema.\n%1\nEl programa se cerrará."_s.arg(
                 MotivoAcceso(Rutas::RutaBaseDatos(), 0, 0, EACCES)),
             u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
    }
    // The folder becomes writable again, so the fixture can remove its files.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestInicio::baseDanadaOfreceRestaurar()
{
    BaseDePrueba base;
    const QString copia = QDir(base.home()).filePath(u"buena.db"_s);
    // The copy is made before the extra persons are added and before the damage, so it is a good
    // database that still has the fixture's companies.
    ArchivoBaseDatos::CopiarInstantanea(Rutas::RutaBaseDatos(), copia);
    llenarYCerrar(base);
    {
        QFile f(Rutas::RutaBaseDatos());
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The division rounds the middle down to the start of a 4096-byte page. A file of 413,696
        // bytes has its middle at 206,848, and 206,848 / 4096 gives 50, so writing starts at
        // 204,800. One whole page is spoilt, and the header stays intact, so the file is still
        // recognised as a database.
        f.seek((f.size() / 2 / 4096) * 4096);
        f.write(QByteArray(4096, '\x5A'));
    }
    // The names of the saved files carry the time, so the clock is fixed: 1 March 2006 at 10:30:00
    // becomes "2006_03_01_103000" in the paths expected below.
    Reloj::FijarAhora(QDateTime(QDate(2006, 3, 1), QTime(10, 30, 0)));
    const QString ruta = QDir::toNativeSeparators(Rutas::RutaBaseDatos());
    const QString backups = Rutas::CarpetaBackups();
    const QString titulo = Dialogos::TituloAplicacion();
    DialogosGuion guion;
    // The script follows the order of the dialogs: offer to restore, choice of the file,
    // confirmation, notice about the replaced database and final success. The confirmation
    // announces a name ending in "_anterior.db", but the damaged database is kept under one ending
    // in "_dañado.db", and the notice gives that name.
    guion
        .Mensaje(
            {u"No es posible abrir la base de datos del sistema.\nLa base de datos \"%1\" está dañada. No se "
             u"ha modificado: restaure una copia de seguridad.\n¿Desea restaurar ahora una copia de "
             u"seguridad?"_s.arg(ruta),
             u"Error!"_s, Dialogos::Icono::Critico, Dialogos::Botones::SiNo, Dialogos::Respuesta::Si},
            Dialogos::Respuesta::Si)
        .Abrir(copia)
        .Mensaje(
            {u"La base de datos actual será reemplazada por la copia \"%1\".\nAntes se guardará la base de "
             u"datos actual en \"%2\".\n¿Desea continuar?"_s.arg(
                 copia, backups + u"/Registro_2006_03_01_103000_anterior.db"_s),
             titulo, Dialogos::Icono::Exclamacion, Dialogos::Botones::SiNo, Dialogos::Respuesta::No},
            Dialogos::Respuesta::Si)
        .Mensaje({u"La base de datos reemplazada estaba dañada: se guardó tal como estaba en \"%1\"."_s.arg(
                      backups + u"/Registro_2006_03_01_103000_dañado.db"_s),
                  titulo, Dialogos::Icono::Ninguno})
        .Mensaje(
            {u"Se ha restaurado la copia de seguridad exitosamente"_s, titulo, Dialogos::Icono::Ninguno});
    {
        FRMInicio w(VentanasRegistradas{});
        // The same call that found the damage ends well once the copy is in place: the program
        // goes on without being opened again, and the companies listed come from the copy.
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(w.CantidadEmpresas() > 0);
    }
    // An invalid date releases the clock, so the fixed time does not carry over to the tests that
    // follow.
    Reloj::FijarAhora(QDateTime());
}

void TestInicio::discoLlenoNoEsDano_data()
{
    QTest::addColumn<bool>("otraConexion");
    // After a clean close the shared-memory index is gone: the first read has to write it.
    QTest::newRow("al leer") << false;
    // Another connection holds the index: reading works, the purge's commit fails.
    QTest::newRow("al escribir") << true;
}

// A full disk is said to be full: no restore is offered and nothing is changed.
void TestInicio::discoLlenoNoEsDano()
{
    QFETCH(bool, otraConexion);
    BaseDePrueba base;
    const QString sinGuardar = u"1_000000901032024"_s;
    // The work has no designation, so the start has something to purge and therefore something to
    // write, which is what fails in the second row.
    base.Insertar(u"OBRA"_s, {{u"ID"_s, sinGuardar}, {u"FECHACONTRATO"_s, QDate(2024, 3, 1)}});
    base.Confirmar();
    if (!otraConexion)
        base.Cerrar();
    const QString ruta = Rutas::RutaBaseDatos();
    // Reads the main file afresh at each call, once before the disk is filled and once after the
    // failed start.
    const auto bytes = [&ruta] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray antes = bytes();
    DiscoDePrueba disco;
    // The disk is filled after the fixture has saved its data and the bytes have been read, so
    // that only the start meets the lack of space.
    disco.Llenar();
    {
        DialogosGuion guion;
        guion.Mensaje(
            {u"No es posible abrir la base de datos del sistema.\nEl disco donde está la base de datos "
             u"\"%1\" está lleno. No se ha modificado: libere espacio en ese disco y vuelva a abrir el "
             u"programa.\nEl programa se cerrará."_s.arg(QDir::toNativeSeparators(ruta)),
             u"Error!"_s, Dialogos::Icono::Critico});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(!w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }
    // Space is needed again before the database is opened below, because opening it may have to
    // write the shared-memory index.
    disco.Liberar();
    QCOMPARE(bytes(), antes);
    // A restore begins by saving the current database in the backups folder, so the absence of
    // that folder shows that none was begun.
    QVERIFY(!QFileInfo::exists(Rutas::CarpetaBackups()));
    // The comparison of bytes covers the main file only. A new connection also reads what the
    // write-ahead log holds, so finding the work here shows that the purge was not committed there
    // either.
    Conexion despues;
    QCOMPARE(despues.Valor(u"SELECT COUNT(*) FROM OBRA WHERE ID = ?"_s, {sinGuardar}).toInt(), 1);
}

// The pages are read whole only when the file changed since the last clean start.
void TestInicio::paginasVerificadasSiCambioElArchivo()
{
    BaseDePrueba base;
    llenarYCerrar(base);
    // The first call checks the sound file and leaves it on record as clean. The time is read
    // after this call, because the call itself may write to the file.
    AsegurarBaseDatos();
    const QString ruta = Rutas::RutaBaseDatos();
    const QDateTime hora = QFileInfo(ruta).lastModified();
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek((f.size() / 2 / 4096) * 4096);
        f.write(QByteArray(4096, '\x5A'));
        // The file is closed before its time is set, since writing out the spoilt page would
        // change the time again. It is then reopened because setFileTime needs an open file.
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(hora, QFileDevice::FileModificationTime));
    }
    // Same size and time: the tables are there, the pages are not read.
    AsegurarBaseDatos();
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Only the time moves, by five seconds. The size and the spoilt page are those of the
        // previous call, so the time alone must be enough to have the pages read.
        QVERIFY(f.setFileTime(hora.addSecs(5), QFileDevice::FileModificationTime));
    }
    // The damage has to arrive as an ErrorBaseDatos of the type Danada. Returning normally would
    // mean that the pages were not read, and QFAIL reports it.
    try {
        AsegurarBaseDatos();
        QFAIL("no se vio la página dañada");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.tipo(), ErrorBaseDatos::Tipo::Danada);
    }
}

void TestInicio::unaSolaCopiaEnEjecucion()
{
    QTemporaryDir home;
    qputenv("VORANE_HOME", home.path().toLocal8Bit());
    {
        // The program counts as running for as long as this object lives. Both calls come from one
        // process, so it is the object held here that makes the second one fail.
        const auto primera = TomarInstanciaUnica();
        QVERIFY(primera);
        DialogosGuion guion;
        guion.Mensaje({u"El programa ya se está ejecutando. Use la ventana que está abierta."_s,
                       Dialogos::TituloAplicacion(), Dialogos::Icono::Exclamacion});
        QVERIFY(!TomarInstanciaUnica());
        QCOMPARE(guion.Pendientes(), 0);
        // No database was created nor opened.
        QVERIFY(!QFileInfo::exists(Rutas::RutaBaseDatos()));
    }
    // Once the first copy ends, the next one starts.
    QVERIFY(TomarInstanciaUnica());
    qunsetenv("VORANE_HOME");
}

void TestInicio::restosDeEntregasAlArrancar_data()
{
    // The value also serves as the expected result: the leftovers must still exist exactly when
    // another copy is running.
    QTest::addColumn<bool>("otraCopia");
    QTest::newRow("la única copia") << false;
    QTest::newRow("con otra copia en ejecución") << true;
}

// The start-up removes the temporaries that hand-ins killed before their names left, by their shape: in
// the presentations folder, at the drive's root and in the program's folders of the temporary folder.
// Every other file stays, the file kept after a name that could not be taken among them. While another
// copy of the program runs, whose hand-in may be writing them, they all stay.
void TestInicio::restosDeEntregasAlArrancar()
{
    QFETCH(bool, otraCopia);
    BaseDePrueba base;
    QTemporaryDir unidad;
    QTemporaryDir temporales;
    // The variables point the drive and the temporary folder at empty folders of the test, so the
    // clean-up cannot touch real files. The two folders were created before TMPDIR changed and do
    // not lie inside each other.
    qputenv("VORANE_UNIDAD_A", unidad.path().toLocal8Bit());
    qputenv("TMPDIR", temporales.path().toLocal8Bit());
    const QString carpeta = Rutas::CarpetaPresentaciones();
    // This has the shape QTemporaryDir gives its folders by default: the application's name, a
    // hyphen and six characters.
    const QString aparte =
        QDir(temporales.path()).filePath(QCoreApplication::applicationName() + u"-Ab12Cd"_s);
    QVERIFY(QDir().mkpath(carpeta));
    QVERIFY(QDir().mkpath(aparte));
    const QString nombre = u"30712345671_10042025_AO.txt"_s;
    // The shape of a leftover is a dot, a presentation's file name ending in ".txt", another dot
    // and six letters or digits, as in ".30712345671_10042025_AO.txt.Xy12Zq". A name with "_Reimp"
    // counts too.
    const QStringList restos{QDir(carpeta).filePath(u'.' + nombre + u".Xy12Zq"_s),
                             QDir(carpeta).filePath(u".30712345671_15052024_L.txt.aB3dE5"_s),
                             QDir(unidad.path()).filePath(u'.' + nombre + u".Qw34Er"_s),
                             QDir(unidad.path()).filePath(u".30712345671_15042024_A_Reimp.txt.Zx78Cv"_s),
                             QDir(aparte).filePath(u'.' + nombre + u".Ty56Ui"_s)};
    // These names each miss the shape in one point: a finished name, one without the leading dot,
    // a ".pdf", an ending of five characters instead of six, and a file that is not a
    // presentation.
    const QStringList quedan{QDir(carpeta).filePath(nombre), QDir(carpeta).filePath(nombre + u".Kp90Lm"_s),
                             QDir(carpeta).filePath(u".30712345671_10042025_AO.pdf.Kp90Lm"_s),
                             QDir(carpeta).filePath(u'.' + nombre + u".corto"_s),
                             QDir(unidad.path()).filePath(u".notas.txt.Qw34Er"_s)};
    for (const QString& ruta : restos + quedan) {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("presentación");
    }

    // Declared outside the blocks so that the other process goes on running until the window has
    // started and closed.
    QProcess otra;
    if (otraCopia) {
        otra.start(QString::fromUtf8(VORANE_INTERRUMPIDO), {u"ocupar"_s});
        // The helper answers "listo" when it is ready. Starting the window before that would be a
        // race, and the leftovers might be removed before the helper counts as a running copy.
        QVERIFY(otra.waitForReadyRead(30000));
        QCOMPARE(otra.readAll(), QByteArray("listo\n"));
    }
    {
        DialogosGuion guion;
        FRMInicio w(VentanasRegistradas{});
        // Iniciar succeeds in both rows: refusing a second copy is the work of
        // TomarInstanciaUnica, which is not called here. The other copy only holds back the
        // clean-up.
        QVERIFY(w.Iniciar());
    }
    if (otraCopia) {
        // Closing its input is the signal for the helper to end, and the wait makes sure that it
        // does not live on into the next test.
        otra.closeWriteChannel();
        QVERIFY(otra.waitForFinished(30000));
    }
    qunsetenv("VORANE_UNIDAD_A");
    qunsetenv("TMPDIR");

    for (const QString& ruta : restos)
        QVERIFY2(QFileInfo::exists(ruta) == otraCopia, qPrintable(ruta));
    for (const QString& ruta : quedan)
        QVERIFY2(QFileInfo::exists(ruta), qPrintable(ruta));
    // The program's own temporary folder goes together with the leftover inside it, or stays with
    // it.
    QCOMPARE(QFileInfo::exists(aparte), otraCopia);
}

// A presentation stored whose file had not taken its name when the program stopped: the start-up gives the
// whole file its name, removes the company's older file of its kind and tells the user once, before the
// main window is used.
void TestInicio::archivoGuardadoSeCompletaAlArrancar()
{
    BaseDePrueba base;
    const QString codigo = u"*"_s + Fixture::kCuitJuridica + u"100420251234567*"_s;
    // The stored presentation and the first record of the file written below carry the same code,
    // so the database and the file describe the same hand-in.
    PresentacionHechaRepo::Guardar(base.conexion(), Fixture::kJuridica,
                                   {{u"A"_s, u"O"_s, QDate(2025, 4, 10)}, codigo});
    base.Confirmar();
    const QString carpeta = Rutas::CarpetaPresentaciones();
    QVERIFY(QDir().mkpath(carpeta));
    // The name follows from the stored row: the CUIT, the date 10 April 2025 as "10042025", and
    // "A" and "O" joined as "AO".
    const QString nombre = Fixture::kCuitJuridica + u"_10042025_AO.txt"_s;
    // An earlier file of the same company and the same "AO" kind, dated 1 March 2024. Its content
    // does not matter, only that it is gone after the start.
    const QString anterior = QDir(carpeta).filePath(Fixture::kCuitJuridica + u"_01032024_AO.txt"_s);
    QFile viejo(anterior);
    QVERIFY(viejo.open(QIODevice::WriteOnly));
    viejo.close();
    // The mark at the end is what tells a whole file that only lacks its name from the cut-off
    // temporaries, which the start removes as restosDeEntregasAlArrancar shows.
    const QString temporal =
        QDir(carpeta).filePath(u'.' + nombre + u".Xy12Zq"_s + ArchivoAparte::kMarcaCompleto.toString());
    {
        // The file is written with the program's own class, with records numbered 1 to 4, and
        // finished before the block ends. The bytes read next are therefore the final ones.
        ArchivoPresentacion archivo(temporal);
        archivo.GrabarRegistro(1, codigo);
        archivo.GrabarInicio(2);
        archivo.GrabarRegistro(3, u"EMPRESAS"_s);
        archivo.GrabarFin(4);
        archivo.Terminar();
    }
    QFile escrito(temporal);
    QVERIFY(escrito.open(QIODevice::ReadOnly));
    const QByteArray bytes = escrito.readAll();
    escrito.close();

    const QString ruta = QDir::toNativeSeparators(QDir(carpeta).filePath(nombre));
    {
        DialogosGuion guion;
        // The message gives the final path, not the temporary one: by the time the user reads it,
        // the file already has its name.
        guion.Mensaje(
            {u"La presentación de \"%1\" (archivo \"%2\") quedó guardada, pero el programa se detuvo "
             u"antes de que su archivo tomara su nombre. El archivo completo quedó en \"%3\". Para "
             u"terminar, imprima los formularios, que no llegaron a imprimirse: realice otra vez la "
             u"presentación, con la fecha de hoy o una posterior, y entregue su archivo en lugar de "
             u"este."_s.arg(Fixture::kRazonSocialJuridica, nombre, ruta),
             Dialogos::TituloAplicacion(), Dialogos::Icono::Informacion});
        FRMInicio w(VentanasRegistradas{});
        QVERIFY(w.Iniciar());
        QCOMPARE(guion.Pendientes(), 0);
    }
    // Comparing the whole list, hidden files included, checks three things at once: the new name
    // is there, the temporary is gone and the older file was removed.
    QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden), QStringList{nombre});
    QFile nombrado(QDir(carpeta).filePath(nombre));
    QVERIFY(nombrado.open(QIODevice::ReadOnly));
    // The file must have been renamed as it was, without writing its content again in another
    // form.
    QCOMPARE(nombrado.readAll(), bytes);

    // Told once: the next start-up finds nothing to settle.
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    QCOMPARE(guion.Pendientes(), 0);
}

void TestInicio::activacion()
{
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    auto* nombre = w.findChild<QLabel*>(u"LBLRazonSocial"_s);
    auto* version = w.findChild<QLabel*>(u"LBLVersion"_s);
    auto* grilla = w.findChild<QTableView*>(u"DGRDEmpresas"_s);
    // Run after the start and again after the modal window closes. A failed check inside leaves
    // only this lambda, so the test goes on and may report more failures further down.
    const auto comprobar = [&] {
        QCOMPARE(version->text(), u"Versión 1.0.0.10"_s);
        QCOMPARE(nombre->font().family(), u"Liberation Serif"_s);
        // The font's family is only what was asked for. QFontInfo tells which one is really in
        // use, so the test needs Liberation Serif to be installed.
        QCOMPARE(QFontInfo(nombre->font()).family(), u"Liberation Serif"_s);
        QVERIFY(nombre->font().bold());
        QCOMPARE(nombre->font().pointSize(), 12);
        // 4800, 1515 and 1515 twips at 15 twips a pixel.
        QCOMPARE(grilla->columnWidth(0), 320);
        QCOMPARE(grilla->columnWidth(1), 101);
        QCOMPARE(grilla->columnWidth(2), 101);
    };
    comprobar();

    // Returning from a modal window applies them again.
    version->clear();
    nombre->setFont(QFont());
    grilla->setColumnWidth(0, 50);
    // The handler is set before the menu action is triggered, because a modal window does not
    // return control until something closes it.
    ventanas.Esperar<FRMAcercaDe>([](FRMAcercaDe& d) { d.accept(); });
    w.AccionMenu(u"MNUAcercaDE"_s)->trigger();
    comprobar();
}

void TestInicio::acercaDe()
{
    BaseDePrueba base;
    DialogosGuion guion;
    VentanasGuion ventanas;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    // The checks run while the dialog is open, inside the trigger call below. Escape at the end
    // closes it and lets that call return.
    ventanas.Esperar<FRMAcercaDe>([](FRMAcercaDe& d) {
        QCOMPARE(d.windowTitle(), u"Acerca de VORANE"_s);
        QCOMPARE(d.findChild<QLabel*>(u"LBLTitulo"_s)->text(), u"VORANE"_s);
        QCOMPARE(d.findChild<QLabel*>(u"LBLVersion"_s)->text(), u"Versión 1.0.0.10"_s);
        // One button only: "Aceptar", which answers Enter.
        const auto botones = d.findChildren<QPushButton*>();
        QCOMPARE(botones.size(), 1);
        QCOMPARE(botones.front()->text(), u"Aceptar"_s);
        QVERIFY(botones.front()->isDefault());
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    w.AccionMenu(u"MNUAcercaDE"_s)->trigger();
    // Shows that the dialog was really opened. Otherwise the checks inside the handler would never
    // have run and the test would pass without them.
    QCOMPARE(ventanas.Pendientes(), 0);
}

void TestInicio::altaConEnter_data()
{
    // Keys and modifiers travel as plain integers and are turned back into Qt's types when the key
    // is pressed. The Enter of the numeric pad is a different key from Return and comes with its
    // own modifier.
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("modificadores");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The main window by keyboard alone: Tab reaches "Alta", and Enter presses it as Space does.
void TestInicio::altaConEnter()
{
    QFETCH(int, tecla);
    QFETCH(int, modificadores);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    DialogosGuion guion;
    VentanasGuion ventanas;
    // Built without the empty VentanasRegistradas that the other tests pass, as here the button is
    // expected to open FRMDatosSociales.
    FRMInicio w;
    QVERIFY(w.Iniciar());
    // The window has to be active: otherwise no widget has the focus, and both the Tab steps and
    // the key press below depend on it.
    QVERIFY(MostrarActiva(&w));
    // Besides checking the order, this leaves the focus on the button, and the key is then sent to
    // whichever widget has the focus.
    QCOMPARE(RecorridoTab(5).constLast(), u"CMDNueva"_s);
    ventanas.Esperar<FRMDatosSociales>([](FRMDatosSociales& d) { Pulsar(d.BotonSalir()); });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), Qt::KeyboardModifiers(modificadores));
    QCOMPARE(ventanas.Pendientes(), 0);
    // Exactly one window must have been shown: a key handled both by the button and by the window
    // would open a second one.
    QCOMPARE(ventanas.Mostradas().size(), 1);
    QCOMPARE(guion.Pendientes(), 0);
}

void TestInicio::abandonarNo()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    QVERIFY(MostrarActiva(&w));

    guion.Mensaje(preguntaSalir(), Dialogos::Respuesta::No);
    // close returns false when the window refuses to close, which is what answering No must lead
    // to.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    // The program's formats stay in force and the window goes on working.
    QCOMPARE(QLocale().decimalPoint(), u","_s);
    // 1234.5 with two decimals becomes "1.234,50": a point between thousands and a comma before
    // the decimals. Asking to leave must not undo this setting while the program goes on.
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), u"1.234,50"_s);
    QCOMPARE(w.CantidadEmpresas(), 2);
    // Reading the companies again shows that the refused exit left the database connection open.
    // The count stays at 2, so the list is replaced and not added to.
    w.CargarEmpresas();
    QCOMPARE(w.CantidadEmpresas(), 2);

    // The window is then closed by answering Yes, so that the test does not end with it still open
    // and asking.
    guion.Mensaje(preguntaSalir(), Dialogos::Respuesta::Si);
    QVERIFY(w.close());
}

void TestInicio::abandonarSi()
{
    BaseDePrueba base;
    DialogosGuion guion;
    FRMInicio w(VentanasRegistradas{});
    QVERIFY(w.Iniciar());
    QVERIFY(MostrarActiva(&w));
    // The question is the same as in abandonarNo, with No inside the expected message, but the
    // script answers Yes.
    guion.Mensaje(preguntaSalir(), Dialogos::Respuesta::Si);
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    // The main connection is gone: the database file can be replaced or removed freely.
    base.Cerrar();
    QVERIFY(QFile::remove(base.ruta()));
}

// Supplies the main function, with the application object that the windows need. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestInicio)
#include "tst_inicio.moc"

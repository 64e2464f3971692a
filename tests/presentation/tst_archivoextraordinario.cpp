/*
 * Checks the file made when only some groups of a company's data were corrected: which blocks it
 * holds, where their records fall, how far the progress moves, which works go in and what stops
 * it. A string of letters becomes the set of ticked groups, and that set selects the blocks
 * generar() hands to GenerarArchivo. The result is read back with LeerArchivoContenedor or
 * MapaRegistros and compared with the current data row. A test that writes a file must fill db_
 * first, and all of them share one temporary folder that init() empties before each run.
 */
#include "MapaRegistros.h"
#include "SociedadMinima.h"
#include "presentation/ArchivoExtraordinario.h"
#include "presentation/LectorContenedor.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;
using Fixture::BaseDePrueba;

// Lets the struct travel as a QTest data column, which keeps its values by meta type. The macro
// specialises a Qt template, so it has to stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(DatosCorregidos)

namespace {

// Title of the stop messages, except the missing address one, which carries the application's
// title.
const QString kError = u"Error!"_s;

// Only the presence of a letter counts, not its place: "SDETP" ticks the five groups, "D" gives
// {false, true, false, false, false}.
DatosCorregidos corregidos(const char* letras)
{
    // S social, D representative's statement, E equipment, T technical capacity, P production.
    const QByteArray l(letras);
    // The values fill the struct by position, so reordering its fields would swap groups here
    // without a compile error.
    return {l.contains('S'), l.contains('D'), l.contains('E'), l.contains('T'), l.contains('P')};
}

// Order matters, because the block names are compared as whole lists. The full file places
// DATOSEMP and the two speciality blocks among these; here they come after TITULAR.
const QStringList kSociales{u"EMPRESAS"_s,
                            u"EMPRESAIND"_s,
                            u"PERSONA"_s,
                            u"EMPUNIPERSONAL"_s,
                            u"APODERADOS"_s,
                            u"ACTIVIDADESEMP"_s,
                            u"CORREO"_s,
                            u"CUENTABANCARIA"_s,
                            u"DIRTECNICO"_s,
                            u"DIRTECNICOEMP"_s,
                            u"DOMICILIOREPTEC"_s,
                            u"DIRTECNICOEMPESPEC"_s,
                            u"DOMICILIO"_s,
                            u"INSC_AFIP"_s,
                            u"INSCREMP"_s,
                            u"MODIFREGPUBCOM"_s,
                            u"INTEGRANTEEMP"_s,
                            u"REPLEGAL"_s,
                            u"TELEFONODOMICILIO"_s,
                            u"TITULAR"_s};
// Present whichever group is ticked, so obrasElegidas() leaves these names out of its row counts.
const QStringList kSiempre{u"DATOSEMP"_s, u"ESPECEMPRESA"_s, u"ESPECHABILITADASEMP"_s};
// Added when technical capacity or production is ticked, and only once when both are.
const QStringList kObras{u"OBRA"_s, u"AMPLIACION"_s, u"ESPECOBRA"_s, u"OBRAUTE"_s};
// In this file the production blocks come after OBRATECNICA, while the full file writes
// OBRATECNICA after them.
const QStringList kProduccion{u"FACTURASOBRA"_s, u"CERTIFICACIONOBRA"_s, u"PERIODOPRODUCCION"_s,
                              u"OBRAPERPRODUCCION"_s};

QStringList nombres(const QList<Bloque>& bloques)
{
    QStringList n;
    for (const Bloque& b : bloques)
        n << b.nombre;
    return n;
}

// The legal person of the fixture, presented by its president.
DatosArchivoPresentacion datosJuridica()
{
    // The letter "I" presents him as a member of the company, so his INTEGRANTEEMP row must
    // survive whatever changes a data row makes.
    return {Fixture::kJuridica,
            Fixture::kRazonSocialJuridica,
            Fixture::kCodigoQernJuridica,
            Fixture::kCuitJuridica,
            kCodigo,
            {u"DNI"_s, Fixture::kPresidente.numero, u"I"_s, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s}};
}

} // namespace

// QTest calls init() before and cleanup() after each data row, so rows share no database and no
// file.
class TstArchivoExtraordinario : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QTest finds a table by the test's name plus _data, so the two slots of a pair have to be
    // renamed together.
    void bloquesPorDatosCorregidos_data();
    void bloquesPorDatosCorregidos();
    void mapaDeRegistros_data();
    void mapaDeRegistros();
    void avance_data();
    void avance();
    void obrasElegidas_data();
    void obrasElegidas();
    void detenciones_data();
    void detenciones();

private:
    // The same path serves every row, which is why init() has to clear the folder.
    QString ruta() const { return carpeta_.filePath(u"30712345671_10042025_AE.txt"_s); }
    bool generar(const DatosArchivoPresentacion& datos, const DatosCorregidos& c, int* avance = nullptr);
    // The fixture's companies with these statements applied.
    void baseCon(const QStringList& cambios);

    // Null until a test creates the database. generar() uses it without a check.
    std::unique_ptr<BaseDePrueba> db_;
    QTemporaryDir carpeta_;
};

void TstArchivoExtraordinario::init()
{
    // A failed check in init() makes QTest skip the test function, so nothing is written to a
    // folder that could not be created.
    QVERIFY(carpeta_.isValid());
    // A file left by the previous row would spoil the count of files in detenciones().
    for (const QString& f : QDir(carpeta_.path()).entryList(QDir::Files))
        QFile::remove(carpeta_.filePath(f));
}

void TstArchivoExtraordinario::cleanup()
{
    // Runs even when a failed QCOMPARE or QVERIFY returned early from the test, so the next row
    // starts without the old database.
    db_.reset();
}

// Turns the ticked groups into blocks, writes them to ruta() and returns what GenerarArchivo
// returns. The progress total is handed over on false as well, but not if an exception leaves the
// call.
bool TstArchivoExtraordinario::generar(const DatosArchivoPresentacion& datos, const DatosCorregidos& c,
                                       int* avance)
{
    int total = 0;
    // The callback receives increments, not a running figure, so they are added up here.
    const bool ok =
        GenerarArchivo(db_->conexion(), datos, BloquesExtraordinarios(c), ruta(), [&](int n) { total += n; });
    if (avance)
        *avance = total;
    return ok;
}

void TstArchivoExtraordinario::baseCon(const QStringList& cambios)
{
    db_ = std::make_unique<BaseDePrueba>();
    // The statements run in list order and are confirmed together after the last one.
    for (const QString& sql : cambios)
        db_->conexion().Ejecutar(sql);
    db_->Confirmar();
}

// Each group adds its blocks, in the registry's order; the presentation row and the specialities go in
// every file.
void TstArchivoExtraordinario::bloquesPorDatosCorregidos_data()
{
    // QFETCH looks these column names up as text at run time, so a name or type that differs from
    // the fetch fails only when the test runs.
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QStringList>("bloques");

    // The representative's statement has no block of its own, so this row shows the smallest file:
    // three blocks.
    QTest::newRow("solo la declaración del representante técnico") << corregidos("D") << kSiempre;
    QTest::newRow("datos sociales") << corregidos("S") << kSociales + kSiempre;
    QTest::newRow("capacidad técnica")
        << corregidos("T") << kSiempre + kObras + QStringList{u"OBRATECNICA"_s};
    QTest::newRow("producción") << corregidos("P") << kSiempre + kObras + kProduccion;
    QTest::newRow("equipos") << corregidos("E") << kSiempre + QStringList{u"EQUIPOEMP"_s};
    // With all five groups the list has 20 + 3 + 4 + 1 + 4 + 1 = 33 blocks, the figure behind the
    // totals in avance_data().
    QTest::newRow("todos") << corregidos("SDETP")
                           << kSociales + kSiempre + kObras + QStringList{u"OBRATECNICA"_s} + kProduccion +
                                  QStringList{u"EQUIPOEMP"_s};
}

// Compares the names and their order first, then each block's fields with the block of the same
// name in the full file. The field avances is not compared: INTEGRANTEEMP counts two steps there
// and one here.
void TstArchivoExtraordinario::bloquesPorDatosCorregidos()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QStringList, bloques);
    const QList<Bloque> lista = BloquesExtraordinarios(datos);
    QCOMPARE(nombres(lista), bloques);

    // Each block as in the full file: same writer, rule, place and check; only the works are filtered.
    const QList<Bloque> ordinarios = BloquesOrdinarios(false);
    for (const Bloque& b : lista) {
        // Searching by name is enough because BALANCEEMP, the one name the full file repeats, is
        // not among these blocks.
        const auto o = std::find_if(ordinarios.cbegin(), ordinarios.cend(),
                                    [&](const Bloque& x) { return x.nombre == b.nombre; });
        QVERIFY(o != ordinarios.cend());
        QVERIFY2(b.escritor == o->escritor && b.regla == o->regla && b.falta == o->falta &&
                     b.cuando == o->cuando && b.comprobar == o->comprobar && b.ubicacion == o->ubicacion,
                 qPrintable(b.nombre));
        // The filter on works may only be added at the end of the full file's query, so that query
        // must remain its beginning.
        QVERIFY2(b.consulta.startsWith(o->consulta), qPrintable(b.nombre));
        const bool filtrada =
            QStringList{u"OBRA"_s, u"AMPLIACION"_s, u"OBRAUTE"_s, u"FACTURASOBRA"_s, u"CERTIFICACIONOBRA"_s}
                .contains(b.nombre);
        // Works both ways: these five queries must differ from the full file's, and the others
        // must be identical. ESPECOBRA belongs to the others.
        QCOMPARE(b.consulta != o->consulta, filtrada);
    }
}

// The records from 6 on: the first block right after the header, the record left unwritten after the
// rows of EMPRESAS, EMPRESAIND and EMPUNIPERSONAL, and before APODERADOS for a society.
void TstArchivoExtraordinario::mapaDeRegistros_data()
{
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QStringList>("mapa");

    // "fila" marks a record holding a row, whatever its contents, and vacio a record left
    // unwritten.
    const QString S = u"<START>"_s, F = u"<FIN>"_s, fila = u"fila"_s, vacio = QString();
    // Two specialities are inserted, so ESPECEMPRESA shows two consecutive rows. The map covers
    // the whole file, records 6 to 18.
    QTest::newRow("solo la declaración: DATOSEMP primero")
        << corregidos("D")
        << QStringList{u"INSERT INTO ESPECEMPRESA (EMPRESA, ESPECIALIDAD, FECHAPRES) VALUES "
                       u"(1, 1, '2025-04-10'), (1, 5, '2025-04-10')"_s}
        << QStringList{S,
                       u"DATOSEMP"_s,
                       fila,
                       F,
                       S,
                       u"ESPECEMPRESA"_s,
                       fila,
                       fila,
                       F,
                       S,
                       u"ESPECHABILITADASEMP"_s,
                       fila,
                       F};
    // Without rows the block keeps its marks and its unwritten record, so EMPRESAIND starts at
    // record 10 instead of 11.
    QTest::newRow("bloque EMPRESAS sin filas")
        << corregidos("S") << QStringList{u"DELETE FROM EMPRESAS"_s}
        << QStringList{S, u"EMPRESAS"_s, vacio, F, S, u"EMPRESAIND"_s, fila, vacio, F};
    // PERSONA ends at record 19 and APODERADOS starts two further on, at 21, because no
    // EMPUNIPERSONAL stands between them. The last mark shows that the next block follows
    // APODERADOS with no gap.
    QTest::newRow("sociedad con datos sociales")
        << corregidos("S") << QStringList()
        << QStringList{S, u"EMPRESAS"_s, fila, vacio, F,     S, u"EMPRESAIND"_s, fila, vacio, F,
                       S, u"PERSONA"_s,  fila, F,     vacio, S, u"APODERADOS"_s, fila, F,     S};
    // The inserted row is needed because EMPUNIPERSONAL is a required block for a sole
    // proprietorship. That block ends in its own unwritten record, so no gap appears before
    // APODERADOS.
    QTest::newRow("unipersonal con datos sociales")
        << corregidos("S")
        << QStringList{u"UPDATE EMPRESAIND SET SOCIEDAD = 'N', OBJETOSOCIAL = NULL"_s,
                       u"INSERT INTO EMPUNIPERSONAL (EMPRESA, TIPODOCDUEÑO, NUMERODOCDUEÑO, CASADO) "
                       u"VALUES (1, 'DNI', '20123456', 'N')"_s}
        << QStringList{S,
                       u"EMPRESAS"_s,
                       fila,
                       vacio,
                       F,
                       S,
                       u"EMPRESAIND"_s,
                       fila,
                       vacio,
                       F,
                       S,
                       u"PERSONA"_s,
                       fila,
                       F,
                       S,
                       u"EMPUNIPERSONAL"_s,
                       fila,
                       vacio,
                       F,
                       S,
                       u"APODERADOS"_s,
                       fila,
                       F};
}

void TstArchivoExtraordinario::mapaDeRegistros()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, mapa);

    db_ = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
    cargarSociedadMinima(*db_);
    // The changes come after the minimal company is loaded, since they update or delete its rows.
    for (const QString& sql : cambios)
        db_->conexion().Ejecutar(sql);
    db_->Confirmar();

    // Nothing is scripted because these files must be written without a dialog.
    DialogosGuion guion;
    QVERIFY(generar(datosMinima(), datos));
    // The headers take records 1 to 5, so a map of 13 entries is read from record 6 to record 18.
    QCOMPARE(MapaRegistros(ruta(), 6, 5 + quint32(mapa.size())), mapa);
    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    QCOMPARE(leido.Encabezados, (QStringList{kCodigo, u"DNI/*/20123456/*/R/*/GOMEZ/*/ANA/*/4221234"_s,
                                             QString(), u"OBRAS DEL NORTE S.R.L."_s, u"30715550019"_s}));
    // Records are 255 bytes long and the file ends with the last "<FIN>": when that is record 18,
    // the size is 4590 bytes.
    QCOMPARE(QFile(ruta()).size(), qint64(leido.Bloques.last().RegistroFin) * 255);
}

// One step of 10 per block reached, written or not; a society's EMPUNIPERSONAL takes none, a sole
// proprietorship's members one.
void TstArchivoExtraordinario::avance_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<int>("avance");

    // Three blocks at 10 each. ESPECEMPRESA counts whether or not it has rows.
    QTest::newRow("solo la declaración") << Fixture::kJuridica << corregidos("D") << 30;
    // Of the 33 blocks EMPUNIPERSONAL does not count, which leaves 32 steps.
    QTest::newRow("sociedad, todos") << Fixture::kJuridica << corregidos("SDETP") << 320;
    // All 33 blocks count, INTEGRANTEEMP included although it is not run.
    QTest::newRow("unipersonal, todos") << Fixture::kFisica << corregidos("SDETP") << 330;
}

void TstArchivoExtraordinario::avance()
{
    QFETCH(int, empresa);
    QFETCH(DatosCorregidos, datos);
    QFETCH(int, avance);

    db_ = std::make_unique<BaseDePrueba>();
    DialogosGuion guion;
    DatosArchivoPresentacion d = datosJuridica();
    if (empresa == Fixture::kFisica)
        d = {empresa,
             Fixture::kRazonSocialFisica,
             Fixture::kCodigoQernFisica,
             Fixture::kCuitFisica,
             kCodigo,
             {u"DNI"_s, Fixture::kRepLegalFisica.numero, u"R"_s, u"PEREYRA"_s, u"PAULA"_s}};
    int total = 0;
    QVERIFY(generar(d, datos, &total));
    QCOMPARE(total, avance);
}

// The works blocks hold the works chosen for either capacity, whichever box is ticked; the specialities
// of every work of the company; the invoices and certifications of the production works only.
void TstArchivoExtraordinario::obrasElegidas_data()
{
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QStringList>("filas"); // "BLOQUE=n"

    // Removes the link between works and periods but keeps the period itself, so PERIODOPRODUCCION
    // still has its row.
    const QString sinProduccion = u"DELETE FROM OBRAPERPRODUCCION"_s;
    // Only technical capacity is ticked, yet OBRA has two rows: the technical work and the
    // production one.
    QTest::newRow("capacidad técnica con la obra de producción")
        << corregidos("T") << QStringList()
        << QStringList{u"OBRA=2"_s, u"AMPLIACION=2"_s, u"ESPECOBRA=2"_s, u"OBRAUTE=2"_s, u"OBRATECNICA=1"_s};
    // OBRA drops to one row while AMPLIACION and OBRAUTE keep two, so those rows belong to the
    // technical work. ESPECOBRA keeps two because its query is not filtered.
    QTest::newRow("obra no elegida para ninguna capacidad")
        << corregidos("T") << QStringList{sinProduccion}
        << QStringList{u"OBRA=1"_s, u"AMPLIACION=2"_s, u"ESPECOBRA=2"_s, u"OBRAUTE=2"_s, u"OBRATECNICA=1"_s};
    QTest::newRow("producción: facturas y certificaciones de sus obras")
        << corregidos("P") << QStringList() << QStringList{u"OBRA=2"_s,
                                                           u"AMPLIACION=2"_s,
                                                           u"ESPECOBRA=2"_s,
                                                           u"OBRAUTE=2"_s,
                                                           u"FACTURASOBRA=2"_s,
                                                           u"CERTIFICACIONOBRA=2"_s,
                                                           u"PERIODOPRODUCCION=1"_s,
                                                           u"OBRAPERPRODUCCION=1"_s};
    // With no work chosen the filtered blocks have no rows and drop out of the file. ESPECOBRA
    // still lists the specialities of all the company's works.
    QTest::newRow("producción sin obras elegidas")
        << corregidos("P") << QStringList{sinProduccion, u"DELETE FROM OBRATECNICA"_s}
        << QStringList{u"ESPECOBRA=2"_s, u"PERIODOPRODUCCION=1"_s};
}

void TstArchivoExtraordinario::obrasElegidas()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QStringList, cambios);
    QFETCH(QStringList, filas);

    baseCon(cambios);
    DialogosGuion guion;
    QVERIFY(generar(datosJuridica(), datos));
    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    QStringList obtenidas;
    for (const BloqueLeido& b : leido.Bloques) {
        // Blocks left out of the file add no entry, so an expected list also states which blocks
        // must be absent.
        if (!kSiempre.contains(b.Nombre))
            obtenidas << b.Nombre + u'=' + QString::number(b.Filas.size());
    }
    QCOMPARE(obtenidas, filas);
}

// The checks of a group run only when it is ticked; the balance date and the council's specialities in
// every file. A stopped file leaves nothing behind.
void TstArchivoExtraordinario::detenciones_data()
{
    QTest::addColumn<DatosCorregidos>("datos");
    QTest::addColumn<QStringList>("cambios");
    QTest::addColumn<QString>("mensaje"); // empty: the file is written
    QTest::addColumn<QString>("titulo");

    const QString sinReal =
        u"DELETE FROM DOMICILIOSEMP WHERE IDDOMICILIO = %1"_s.arg(Fixture::kDomicilioRealJuridica);
    const QString sinBalance = u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL"_s;
    const QString noSeIndico =
        u"Imposible generar el archivo. No se ha indicado el balance que se va a presentar."_s;
    QTest::newRow("sin domicilio real, datos sociales")
        << corregidos("S") << QStringList{sinReal}
        << u"Imposible continuar. No ha cargado el domicilio real de la empresa"_s
        << Dialogos::TituloAplicacion();
    // The same missing address does not stop this file, because the DOMICILIO block that checks it
    // is not included.
    QTest::newRow("sin domicilio real, solo equipos")
        << corregidos("E") << QStringList{sinReal} << QString() << QString();
    // The vice-president is the one removed because the president presents the file and has to
    // remain a member.
    QTest::newRow("un solo integrante, datos sociales")
        << corregidos("S")
        << QStringList{u"DELETE FROM INTEGRANTEEMP WHERE NUMERODOC = '%1'"_s.arg(
               Fixture::kVicepresidente.numero)}
        << u"Imposible generar el archivo. \rFalta cargar más integrantes de la sociedad."_s << kError;
    // Two things are missing but one message is expected: EMPRESAIND comes before DATOSEMP, and
    // the first check that fails ends the run.
    QTest::newRow("sin cuenta bancaria ni balance: los datos sociales primero")
        << corregidos("S") << QStringList{u"UPDATE EMPRESAIND SET IDCUENTA = NULL"_s, sinBalance}
        << u"Imposible generar el archivo. Faltan cargar los siguientes Datos:\r- Comunicación de Cuenta "
           u"Bancaria"_s
        << kError;
    QTest::newRow("sin balance indicado, solo la declaración")
        << corregidos("D") << QStringList{sinBalance} << noSeIndico << kError;
    // Shows that this block is required even when only production is ticked.
    QTest::newRow("sin especialidades habilitadas, solo producción")
        << corregidos("P") << QStringList{u"DELETE FROM ESPECHABILITADASEMP"_s}
        << u"Imposible generar el archivo. \rFalta cargar las especialidades en las que el Consejo "
           u"Profesional habilita a la empresa."_s
        << kError;
}

void TstArchivoExtraordinario::detenciones()
{
    QFETCH(DatosCorregidos, datos);
    QFETCH(QStringList, cambios);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);

    baseCon(cambios);
    DialogosGuion guion;
    // A message is scripted only when a stop is expected, so a row with no message must finish
    // without a dialog.
    if (!mensaje.isEmpty())
        guion.Mensaje({mensaje, titulo, Dialogos::Icono::Critico});
    QCOMPARE(generar(datosJuridica(), datos), mensaje.isEmpty());
    // The expected message must really have been shown. A false result alone would not prove which
    // check stopped the file.
    QCOMPARE(guion.Pendientes(), 0);
    // Counts the files in the folder instead of looking for one name, so a leftover under another
    // name is noticed too.
    QCOMPARE(QDir(carpeta_.path()).entryList(QDir::Files).size(), mensaje.isEmpty() ? 1 : 0);
}

// The include below brings in moc's output, needed because the class with Q_OBJECT is defined in a
// .cpp file.
QTEST_MAIN(TstArchivoExtraordinario)
#include "tst_archivoextraordinario.moc"

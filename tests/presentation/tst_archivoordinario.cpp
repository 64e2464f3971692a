/*
 * Checks the full presentation file from its list of blocks to its bytes: order and rules, record
 * positions, headers, progress, and each condition that stops the writing. Most tests build a
 * database in db_, change it with SQL, script the dialogs they expect and call generar(), then
 * read the file back or make sure none was left. Two ways of failing are told apart: a check shows
 * a message and generar() returns false, while a row or figure that cannot be written throws. The
 * database must exist before generar() and the script before the first dialog.
 */
#include "MapaRegistros.h"
#include "SociedadMinima.h"
#include "common/base/Conexion.h"
#include "common/base/Rutas.h"
#include "presentation/ArchivoOrdinario.h"
#include "presentation/ComprobacionesArchivo.h"
#include "presentation/LectorContenedor.h"
#include "presentation/MDLGenArchivoPres.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;
using Fixture::BaseDePrueba;

// Needed to use the presenter as a data column in detenciones_data(). The macro has to stay at
// global scope.
Q_DECLARE_METATYPE(Presentador)

namespace {

// Default title in error() and in the stop table. Only the missing address messages replace it,
// with the application's title.
const QString kError = u"Error!"_s;
// Start of the messages written out in this file. Those built with TextoFalta() get their
// beginning from that function instead.
const QString kImposible = u"Imposible generar el archivo. "_s;
// The script compares whole texts, so this has to match the program's question to the letter.
const QString kPreguntaObras =
    u"No ha registrado obras en ejecución. Si tiene obras en ejecución, presione el botón Cancel"_s;

// Builds a stop message with the critical icon. The title is a parameter because the address
// checks use another one.
Dialogos::Mensaje error(const QString& texto, const QString& titulo = kError)
{
    return {texto, titulo, Dialogos::Icono::Critico};
}

// Unlike the errors, this has no icon and offers two buttons. The answer is not part of it: each
// test passes that to the script separately.
Dialogos::Mensaje preguntaObras()
{
    return {kPreguntaObras, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
            Dialogos::Botones::AceptarCancelar};
}

// The fixture's companies, each presented by one of its people.
DatosArchivoPresentacion datosFixture(int empresa)
{
    // Any code other than kJuridica falls through to the sole proprietorship. The presenters also
    // differ: a member ("I") for the society, a legal representative ("R") for the other.
    if (empresa == Fixture::kJuridica)
        return {empresa,
                Fixture::kRazonSocialJuridica,
                Fixture::kCodigoQernJuridica,
                Fixture::kCuitJuridica,
                kCodigo,
                {u"DNI"_s, Fixture::kPresidente.numero, u"I"_s, u"MARTÍNEZ"_s, u"JORGE ALBERTO"_s}};
    return {empresa,
            Fixture::kRazonSocialFisica,
            QString(),
            Fixture::kCuitFisica,
            u"*20178445635020520241*"_s,
            {u"DNI"_s, Fixture::kRepLegalFisica.numero, u"R"_s, u"PEREYRA"_s, u"PAULA"_s}};
}

// Keeps file order and repeated names, so the two BALANCEEMP blocks show up as two entries.
QStringList nombresDeBloques(const ContenidoContenedor& contenido)
{
    QStringList nombres;
    for (const BloqueLeido& b : contenido.Bloques)
        nombres << b.Nombre;
    return nombres;
}

} // namespace

// Each test creates its own database except ordenDeLosBloques(), which looks only at the list of
// blocks. QTest runs init() and cleanup() around each data row.
class TstArchivoOrdinario : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ordenDeLosBloques();
    void mapaDeRegistros_data();
    void mapaDeRegistros();
    void archivoCompleto_data();
    void archivoCompleto();
    void lineaDelPresentador_data();
    void lineaDelPresentador();
    void detenciones_data();
    void detenciones();
    void obrasEnEjecucion_data();
    void obrasEnEjecucion();
    void estadoDeResultadosOpcional();
    void fallaAlEscribir();
    void cifrasQueNoSonNumero_data();
    void cifrasQueNoSonNumero();

private:
    // One fixed path for all the tests, so a file from an earlier row has to be removed before the
    // next.
    QString ruta() const { return carpeta_.filePath(u"30715550019_15042024_I.txt"_s); }
    // Runs the file; every message must be the script's.
    bool generar(const DatosArchivoPresentacion& datos, int* avance = nullptr);
    // Nothing is left where the file was written.
    void sinRestos();
    // The fixture's companies with these statements applied.
    void baseCon(const QStringList& cambios);

    // Null between tests. It must be filled before generar(), which uses it without a check.
    std::unique_ptr<BaseDePrueba> db_;
    QTemporaryDir carpeta_;
};

void TstArchivoOrdinario::init()
{
    // If the folder could not be created, the failure here makes QTest skip the test function.
    QVERIFY(carpeta_.isValid());
    for (const QString& f : QDir(carpeta_.path()).entryList(QDir::Files))
        QFile::remove(carpeta_.filePath(f));
}

// Called also after a test that ended early on a failed check, so no database passes from one row
// to the next.
void TstArchivoOrdinario::cleanup()
{
    db_.reset();
}

// Adds up the progress increments and returns what GenerarArchivo returns. Exceptions pass through
// untouched, with avance left unset; fallaAlEscribir() and cifrasQueNoSonNumero() rely on that to
// see the writer's error.
bool TstArchivoOrdinario::generar(const DatosArchivoPresentacion& datos, int* avance)
{
    int total = 0;
    const bool ok = GenerarArchivo(db_->conexion(), datos, ruta(), [&](int n) { total += n; });
    if (avance)
        *avance = total;
    return ok;
}

// A failed QCOMPARE returns only from this helper, not from the test that called it, so the
// callers use it as their last check.
void TstArchivoOrdinario::sinRestos()
{
    QCOMPARE(QDir(carpeta_.path()).entryList(QDir::Files), QStringList());
}

void TstArchivoOrdinario::baseCon(const QStringList& cambios)
{
    db_ = std::make_unique<BaseDePrueba>();
    // Statements run in the order given, so a row that depends on another inserted row must come
    // after it.
    for (const QString& sql : cambios)
        db_->conexion().Ejecutar(sql);
    db_->Confirmar();
}

// The blocks in the registry's order, each with its writer, rule, condition, check and place.
void TstArchivoOrdinario::ordenDeLosBloques()
{
    namespace C = ComprobacionesArchivo;
    namespace M = MDLGenArchivoPres;
    // One line of the expected table, filled by position. It has no field for the missing-data
    // text, whose presence is checked against the rule further down.
    struct Esperado
    {
        const char16_t* nombre;
        Escritor escritor;
        Regla regla;
        Cuando cuando;
        Comprobacion comprobar;
        // In the expected maps a block's "<START>" falls at the previous "<FIN>", minus that
        // block's second number, plus its own first number. EMPRESAS {1, 1} ends at record 10, so
        // EMPRESAIND {2, 1} starts at 10 - 1 + 2 = 11. After PERSONA {2, 0}, which ends at 19,
        // BALANCEEMP {2, 0} starts at 21 and record 20 stays unwritten. The second number is also
        // the count of unwritten records before the block's own "<FIN>".
        Ubicacion ubicacion;
        // Progress steps the block is worth, 10 units each in the totals of the other tests.
        // INTEGRANTEEMP is the only one with two.
        int avances;
    };
    // S keeps the block even when it has no rows, R stops the file with a message when there are
    // none, and F leaves the block out.
    constexpr Regla S = Regla::Siempre, R = Regla::Requerida, F = Regla::SiHayFilas;
    constexpr Cuando T = Cuando::Siempre;
    // Position is part of what is tested, so a new block has to be inserted here at its place.
    // BALANCEEMP appears twice with different places: the earlier one leaves a record unwritten
    // before it, the later one follows directly.
    const Esperado esperados[]{
        {u"EMPRESAS", EscribirTabla, S, T, nullptr, {1, 1}, 1},
        {u"EMPRESAIND", EscribirTabla, S, T, C::DatosEmpresa, {2, 1}, 1},
        {u"PERSONA", EscribirTabla, S, T, nullptr, {2, 0}, 1},
        {u"EMPUNIPERSONAL", EscribirTabla, R, Cuando::Unipersonal, C::Conyuge, {1, 1}, 1},
        {u"BALANCEEMP", EscribirTabla, R, T, nullptr, {2, 0}, 1},
        {u"APODERADOS", EscribirTabla, S, T, nullptr, {2, 0}, 1},
        {u"CONTADORESEMP", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"DATOSEMP", EscribirTabla, S, T, C::FechaBalance, {1, 0}, 1},
        {u"ACTIVIDADESEMP", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"BIENESRAICES", EscribirBienesRaices, F, T, nullptr, {1, 0}, 1},
        {u"CORREO", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"CUENTABANCARIA", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"DIRTECNICO", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"DIRTECNICOEMP", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"DOMICILIOREPTEC", M::GrabarDomiciliosRepTec, F, T, nullptr, {1, 0}, 1},
        {u"DIRTECNICOEMPESPEC", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"DOMICILIO", M::GrabarDomicilios, R, T, C::Domicilios, {1, 0}, 1},
        {u"ESPECEMPRESA", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"ESPECHABILITADASEMP", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"BALANCEEMP", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"ESTPATRIMONIAL", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"ESTRESULTADO", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"INSC_AFIP", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"INSCREMP", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"MODIFREGPUBCOM", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"OBRA", M::GrabarObras, F, T, nullptr, {1, 0}, 1},
        {u"AMPLIACION", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"FACTURASOBRA", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"CERTIFICACIONOBRA", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"ESPECOBRA", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"OBRAEJECUCION", EscribirTabla, F, T, C::ObrasEnEjecucion, {1, 0}, 1},
        {u"PERIODOPRODUCCION", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"OBRAPERPRODUCCION", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"OBRATECNICA", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"OBRAUTE", M::GrabarObrasUte, F, T, nullptr, {1, 0}, 1},
        {u"INTEGRANTEEMP", EscribirTabla, R, Cuando::Sociedad, C::Integrantes, {1, 0}, 2},
        {u"REFERENCIAS", M::GrabarReferencias, R, T, nullptr, {1, 0}, 1},
        {u"REPLEGAL", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"TELEFONODOMICILIO", M::GrabarTelefonosDomicilio, F, T, nullptr, {1, 0}, 1},
        {u"EQUIPOEMP", EscribirEquipos, F, T, nullptr, {1, 0}, 1},
        {u"TITULAR", EscribirTabla, R, T, nullptr, {1, 0}, 1},
        {u"DATOSEMPHOLDING", M::GrabarEmpresasGrupo, F, T, nullptr, {1, 0}, 1},
        {u"HOLDING", EscribirTabla, F, T, nullptr, {1, 0}, 1},
        {u"EMPRESASHOLDING", EscribirTabla, F, T, nullptr, {1, 0}, 1},
    };

    const QList<Bloque> bloques = BloquesOrdinarios(false);
    // Must come before the loop, which uses the same index on both lists and would read past the
    // end of the table if there were more blocks.
    QCOMPARE(bloques.size(), qsizetype(std::size(esperados)));
    for (qsizetype i = 0; i < bloques.size(); ++i) {
        const Bloque& b = bloques.at(i);
        const Esperado& e = esperados[i];
        // Names the failing block with its position counted from 1, since several fields are
        // checked and one block name is repeated.
        const QByteArray paso = "paso " + QByteArray::number(i + 1) + ' ' + b.nombre.toUtf8();
        QVERIFY2(b.nombre == QString::fromUtf16(e.nombre), paso.constData());
        QVERIFY2(b.escritor == e.escritor, paso.constData());
        QVERIFY2(b.regla == e.regla, paso.constData());
        QVERIFY2(b.cuando == e.cuando, paso.constData());
        QVERIFY2(b.comprobar == e.comprobar, paso.constData());
        QVERIFY2(b.ubicacion == e.ubicacion, paso.constData());
        QVERIFY2(b.avances == e.avances, paso.constData());
        // Only the members' step counts for a company that does not run it.
        QVERIFY2(b.avanzaSiNoCorre == (b.nombre == u"INTEGRANTEEMP"), paso.constData());
        // Both sides are booleans, so this demands that a required block has a text for missing
        // data and that the others have none.
        QVERIFY2((b.regla == Regla::Requerida) != b.falta.isEmpty(), paso.constData());
    }
    // The results-statement flag leaves a missing income statement out instead of stopping.
    QCOMPARE(BloquesOrdinarios(true).at(21).regla, Regla::SiHayFilas);
}

// The records of the first blocks, with the records left unwritten, for a society and for a sole
// proprietorship; the header records; the blocks of a company with every optional table empty.
void TstArchivoOrdinario::mapaDeRegistros_data()
{
    QTest::addColumn<bool>("sociedad");
    // First record of the map to compare. It lets the second row skip the records that both kinds
    // of company share.
    QTest::addColumn<quint32>("desde");
    QTest::addColumn<QStringList>("mapa");
    QTest::addColumn<QStringList>("bloques");
    QTest::addColumn<int>("avance");

    const QString S = u"<START>"_s, F = u"<FIN>"_s, fila = u"fila"_s, vacio = QString();
    // Blocks both companies write after DATOSEMP. The optional ones in between, such as CORREO,
    // have no rows in the minimal company and are missing from the list.
    const QStringList comunes{u"CUENTABANCARIA"_s, u"DIRTECNICO"_s,          u"DIRTECNICOEMP"_s,
                              u"DOMICILIO"_s,      u"ESPECHABILITADASEMP"_s, u"BALANCEEMP"_s,
                              u"ESTPATRIMONIAL"_s, u"ESTRESULTADO"_s,        u"INSC_AFIP"_s};
    // The map has 28 entries, records 6 to 33. The progress reaches 440 although only 20 blocks
    // are written: 43 of the 44 blocks count, and INTEGRANTEEMP counts twice.
    QTest::newRow("sociedad") << true << 6u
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
                                             vacio,
                                             S,
                                             u"BALANCEEMP"_s,
                                             fila,
                                             F,
                                             vacio,
                                             S,
                                             u"APODERADOS"_s,
                                             fila,
                                             F,
                                             S,
                                             u"CONTADORESEMP"_s,
                                             fila,
                                             F}
                              << QStringList{u"EMPRESAS"_s,   u"EMPRESAIND"_s, u"PERSONA"_s,
                                             u"BALANCEEMP"_s, u"APODERADOS"_s, u"CONTADORESEMP"_s,
                                             u"DATOSEMP"_s} +
                                     comunes +
                                     QStringList{u"INTEGRANTEEMP"_s, u"REFERENCIAS"_s, u"REPLEGAL"_s,
                                                 u"TITULAR"_s}
                              << 440;
    // EMPRESAS and EMPRESAIND fill records 6 to 15 in both cases, so this map starts at 16 with
    // PERSONA. EMPUNIPERSONAL follows PERSONA without a gap, from 20 to 24. Progress is one step
    // more than for the society, because EMPUNIPERSONAL now counts and INTEGRANTEEMP still adds
    // its two.
    QTest::newRow("unipersonal") << false << 16u << QStringList{S,
                                                                u"PERSONA"_s,
                                                                fila,
                                                                F,
                                                                S,
                                                                u"EMPUNIPERSONAL"_s,
                                                                fila,
                                                                vacio,
                                                                F,
                                                                S,
                                                                u"BALANCEEMP"_s,
                                                                fila,
                                                                F,
                                                                vacio,
                                                                S,
                                                                u"APODERADOS"_s}
                                 << QStringList{u"EMPRESAS"_s,       u"EMPRESAIND"_s, u"PERSONA"_s,
                                                u"EMPUNIPERSONAL"_s, u"BALANCEEMP"_s, u"APODERADOS"_s,
                                                u"CONTADORESEMP"_s,  u"DATOSEMP"_s} +
                                        comunes + QStringList{u"REFERENCIAS"_s, u"REPLEGAL"_s, u"TITULAR"_s}
                                 << 450;
}

void TstArchivoOrdinario::mapaDeRegistros()
{
    QFETCH(bool, sociedad);
    QFETCH(quint32, desde);
    QFETCH(QStringList, mapa);
    QFETCH(QStringList, bloques);
    QFETCH(int, avance);

    // Starts from the initial data only, so the optional tables stay empty and the record numbers
    // can be worked out by hand.
    db_ = std::make_unique<BaseDePrueba>(BaseDePrueba::Contenido::SoloDatosIniciales);
    cargarSociedadMinima(*db_);
    if (!sociedad) {
        // This flag is what turns the minimal company into a sole proprietorship: EMPUNIPERSONAL
        // is then run and INTEGRANTEEMP is not.
        db_->conexion().Ejecutar(u"UPDATE EMPRESAIND SET SOCIEDAD = 'N', OBJETOSOCIAL = NULL"_s);
        // Without this row the required EMPUNIPERSONAL block would stop the file. The owner is not
        // married, so no spouse's document is given.
        db_->Insertar(u"EMPUNIPERSONAL"_s, {{u"EMPRESA"_s, kMinima},
                                            {u"TIPODOCDUEÑO"_s, u"DNI"_s},
                                            {u"NUMERODOCDUEÑO"_s, u"20123456"_s},
                                            {u"CASADO"_s, u"N"_s}});
        db_->Confirmar();
    }

    DialogosGuion guion;
    // The minimal company has no works in execution, so the program asks about it. Any answer but
    // Aceptar would end the run without a file.
    guion.Mensaje(preguntaObras(), Dialogos::Respuesta::Aceptar);
    int total = 0;
    QVERIFY(generar(datosMinima(), &total));
    QCOMPARE(total, avance);

    // Both ends are included, hence the minus one: 28 entries from record 6 end at record 33.
    QCOMPARE(MapaRegistros(ruta(), desde, desde + quint32(mapa.size()) - 1), mapa);
    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    // The five headers in order are the control code, the presenter's line, the Qern code, the
    // company's name and its CUIT.
    QCOMPARE(leido.Encabezados, (QStringList{kCodigo, u"DNI/*/20123456/*/R/*/GOMEZ/*/ANA/*/4221234"_s,
                                             QString(), u"OBRAS DEL NORTE S.R.L."_s, u"30715550019"_s}));
    QCOMPARE(nombresDeBloques(leido), bloques);
    // A block's rows take consecutive records; the file ends with the last block's "<FIN>".
    QCOMPARE(QFile(ruta()).size(), qint64(leido.Bloques.last().RegistroFin) * 255);
}

// The fixture's companies, whole: every block their data fill, in order; the balance written twice;
// every person of the database; the progress bar.
void TstArchivoOrdinario::archivoCompleto_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("bloques");
    QTest::addColumn<int>("avance");

    // Kept apart from the next list because EMPUNIPERSONAL goes between them for a sole
    // proprietorship.
    const QStringList inicio{u"EMPRESAS"_s, u"EMPRESAIND"_s, u"PERSONA"_s};
    // BALANCEEMP appears at the start and again after ESPECHABILITADASEMP, which the test uses to
    // compare both copies.
    const QStringList medio{u"BALANCEEMP"_s,    u"APODERADOS"_s,      u"CONTADORESEMP"_s,
                            u"DATOSEMP"_s,      u"ACTIVIDADESEMP"_s,  u"BIENESRAICES"_s,
                            u"CORREO"_s,        u"CUENTABANCARIA"_s,  u"DIRTECNICO"_s,
                            u"DIRTECNICOEMP"_s, u"DOMICILIOREPTEC"_s, u"DIRTECNICOEMPESPEC"_s,
                            u"DOMICILIO"_s,     u"ESPECEMPRESA"_s,    u"ESPECHABILITADASEMP"_s,
                            u"BALANCEEMP"_s,    u"ESTPATRIMONIAL"_s,  u"ESTRESULTADO"_s,
                            u"INSC_AFIP"_s};
    const QStringList grupos{u"DATOSEMPHOLDING"_s, u"HOLDING"_s, u"EMPRESASHOLDING"_s};
    // All the blocks of the full list except EMPUNIPERSONAL, 43 in total. INTEGRANTEEMP adds a
    // second step, so the progress is 44 times 10.
    QTest::newRow("sociedad") << Fixture::kJuridica
                              << inicio + medio +
                                     QStringList{
                                         u"INSCREMP"_s,          u"MODIFREGPUBCOM"_s, u"OBRA"_s,
                                         u"AMPLIACION"_s,        u"FACTURASOBRA"_s,   u"CERTIFICACIONOBRA"_s,
                                         u"ESPECOBRA"_s,         u"OBRAEJECUCION"_s,  u"PERIODOPRODUCCION"_s,
                                         u"OBRAPERPRODUCCION"_s, u"OBRATECNICA"_s,    u"OBRAUTE"_s,
                                         u"INTEGRANTEEMP"_s,     u"REFERENCIAS"_s,    u"REPLEGAL"_s,
                                         u"TELEFONODOMICILIO"_s, u"EQUIPOEMP"_s,      u"TITULAR"_s} +
                                     grupos
                              << 440;
    // This company writes 39 of the 44 blocks: INSCREMP, MODIFREGPUBCOM, OBRATECNICA, OBRAUTE and
    // INTEGRANTEEMP are missing. The progress still reaches 45 steps because blocks left out also
    // count.
    QTest::newRow("unipersonal")
        << Fixture::kFisica
        << inicio + QStringList{u"EMPUNIPERSONAL"_s} + medio +
               QStringList{
                   u"OBRA"_s,        u"AMPLIACION"_s,    u"FACTURASOBRA"_s,      u"CERTIFICACIONOBRA"_s,
                   u"ESPECOBRA"_s,   u"OBRAEJECUCION"_s, u"PERIODOPRODUCCION"_s, u"OBRAPERPRODUCCION"_s,
                   u"REFERENCIAS"_s, u"REPLEGAL"_s,      u"TELEFONODOMICILIO"_s, u"EQUIPOEMP"_s,
                   u"TITULAR"_s} +
               grupos
        << 450;
}

void TstArchivoOrdinario::archivoCompleto()
{
    QFETCH(int, empresa);
    QFETCH(QStringList, bloques);
    QFETCH(int, avance);

    db_ = std::make_unique<BaseDePrueba>();
    // Left without messages: the fixture's companies are complete, so a full file must be written
    // without asking anything.
    DialogosGuion guion;
    const DatosArchivoPresentacion datos = datosFixture(empresa);
    int total = 0;
    QVERIFY(generar(datos, &total));
    QCOMPARE(total, avance);
    // The folder must hold the finished file and no other beside it.
    QCOMPARE(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{QFileInfo(ruta()).fileName()});

    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    QCOMPARE(leido.Encabezados.at(0), datos.codigoControl);
    // Skips header 2, the presenter's line, which lineaDelPresentador() checks by itself.
    QCOMPARE(leido.Encabezados.mid(2), (QStringList{datos.codigoQern, datos.razonSocial, datos.cuit}));
    QCOMPARE(nombresDeBloques(leido), bloques);

    // Takes a position instead of a name, since a search by name could not tell the two BALANCEEMP
    // blocks apart.
    const auto filas = [&](qsizetype i) {
        QList<QStringList> f;
        for (const FilaLeida& fila : leido.Bloques.at(i).Filas)
            f << fila.Campos;
        return f;
    };
    // Positions in the expected list are valid for the file too, because the names were found
    // equal just above.
    const qsizetype primerBalance = bloques.indexOf(u"BALANCEEMP"_s);
    const qsizetype segundoBalance = bloques.lastIndexOf(u"BALANCEEMP"_s);
    QCOMPARE(int(filas(primerBalance).size()), 1);
    QCOMPARE(filas(primerBalance), filas(segundoBalance));
    // The second field holds the closing date, written as day/month/year. This confirms that the
    // one balance written is the one being presented.
    QCOMPARE(filas(primerBalance).first().at(1), u"31/12/2023"_s);
    // Counted without a company condition, unlike DOMICILIO below: the persons of both companies
    // go into the file.
    QCOMPARE(qint64(leido.Bloque(u"PERSONA"_s)->Filas.size()), db_->Contar(u"PERSONA"_s));
    // Blocks whose check walks their rows are written whole.
    QCOMPARE(qint64(leido.Bloque(u"DOMICILIO"_s)->Filas.size()),
             db_->Contar(u"DOMICILIOSEMP"_s, u"EMPRESA = ?"_s, {empresa}));
    // The block is absent for the sole proprietorship, so its rows are counted only when it is
    // found.
    if (const BloqueLeido* integrantes = leido.Bloque(u"INTEGRANTEEMP"_s))
        QCOMPARE(int(integrantes->Filas.size()), 2);
}

// Record 2: the presenter's document, letter and names as the window shows them, then the details of
// the person's role in this company.
void TstArchivoOrdinario::lineaDelPresentador_data()
{
    // The letter of the person's role, which decides what details follow the names.
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("apellido");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("linea");

    // The first name given to the function is JUAN in all these rows, while the president is JORGE
    // ALBERTO elsewhere in the tests. The line must therefore repeat the name it was given and
    // take only the role's details from the database.
    QTest::newRow("integrante")
        << u"I"_s << Fixture::kPresidente.numero << u"MARTÍNEZ"_s << Fixture::kJuridica
        << u"DNI/*/20111222/*/I/*/MARTÍNEZ/*/JUAN/*/ARGENTINA/*/PRESIDENTE/*/01/05/2021/*/3/*/S"_s;
    QTest::newRow("apoderado")
        << u"A"_s << Fixture::kApoderadoJuridica.numero << u"D'ANGELO"_s << Fixture::kJuridica
        << u"DNI/*/25555666/*/A/*/D'ANGELO/*/JUAN/*/GENERAL DE ADMINISTRACIÓN/*/S/*/31/12/2026"_s;
    // The longest kind of line, with seven details after the names. The row on the 253-character
    // limit in detenciones_data() builds on it.
    QTest::newRow("representante técnico")
        << u"T"_s << Fixture::kIngenieroJuridica.numero << u"ROMERO"_s << Fixture::kJuridica
        << u"DNI/*/24123456/*/T/*/ROMERO/*/JUAN/*/INGENIERO CIVIL/*/UNIVERSIDAD NACIONAL DE "
           u"CÓRDOBA/*/1187/*/N/*/"
           u"01/01/2022/*/36/*/S"_s;
    QTest::newRow("representante legal sin teléfono")
        << u"R"_s << Fixture::kRepLegalFisica.numero << u"PEREYRA"_s << Fixture::kFisica
        << u"DNI/*/30555777/*/R/*/PEREYRA/*/JUAN/*/"_s;
    // A letter with no role behind it ends the line at the names, without a closing separator and
    // without stopping.
    QTest::newRow("otra letra") << u"X"_s << Fixture::kPresidente.numero << u"MARTÍNEZ"_s
                                << Fixture::kJuridica << u"DNI/*/20111222/*/X/*/MARTÍNEZ/*/JUAN"_s;
    // The surname corrected by the user goes into the line, and the member's details are still
    // found, because the search does not depend on the surname.
    QTest::newRow("apellido corregido en la ventana")
        << u"I"_s << Fixture::kPresidente.numero << u"MARTINEZ PAZ"_s << Fixture::kJuridica
        << u"DNI/*/20111222/*/I/*/MARTINEZ PAZ/*/JUAN/*/ARGENTINA/*/PRESIDENTE/*/01/05/2021/*/3/*/S"_s;
    // The same attorney in an earlier company with other powers: this company's row counts.
    QTest::newRow("apoderado de dos empresas")
        << u"A"_s << Fixture::kApoderadoFisica.numero << u"HERRERA"_s << Fixture::kFisica
        << u"DNI/*/28111333/*/A/*/HERRERA/*/JUAN/*/ESPECIAL PARA LICITACIONES/*/S/*/"_s;
}

void TstArchivoOrdinario::lineaDelPresentador()
{
    QFETCH(QString, tabla);
    QFETCH(QString, numero);
    QFETCH(QString, apellido);
    QFETCH(int, empresa);
    QFETCH(QString, linea);

    db_ = std::make_unique<BaseDePrueba>();
    // Gives the sole proprietorship's attorney a second row, in the society, with other powers.
    // The last data row expects the details of the company being presented, so a search by
    // document alone could return the wrong ones.
    db_->Insertar(u"APODERADOS"_s, {{u"TIPODOC"_s, u"DNI"_s},
                                    {u"NUMERODOC"_s, Fixture::kApoderadoFisica.numero},
                                    {u"EMPRESA"_s, Fixture::kJuridica},
                                    {u"TIPOPODER"_s, u"GENERAL"_s},
                                    {u"REPRESENTA"_s, u"N"_s},
                                    {u"FECHAVENC"_s, QDate(2025, 1, 31)}});
    db_->Confirmar();
    DialogosGuion guion;
    // The result is optional. The replacement text makes a missing line show up in the comparison
    // as a readable difference.
    QCOMPARE(LineaPresentador(db_->conexion(), empresa, {u"DNI"_s, numero, tabla, apellido, u"JUAN"_s})
                 .value_or(u"(detenida)"_s),
             linea);
}

// Every check that stops the file shows its message, and no file is left.
void TstArchivoOrdinario::detenciones_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QStringList>("cambios");
    // A presenter with no letter keeps the fixture's own. Only rows that need another person fill
    // it in.
    QTest::addColumn<Presentador>("presentador");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("titulo");

    const int J = Fixture::kJuridica, U = Fixture::kFisica;
    // Already quoted for use inside the SQL. It is the closing date of the balance being
    // presented.
    const QString ultimo = u"'2023-12-31'"_s;
    // Adds a row with the common title and the fixture's presenter by default, so most rows state
    // only the change and its message.
    const auto fila = [&](const char* nombre, int empresa, const QStringList& cambios, const QString& mensaje,
                          const QString& titulo = kError, const Presentador& presentador = Presentador()) {
        QTest::newRow(nombre) << empresa << cambios << presentador << mensaje << titulo;
    };

    // All the missing data go into one message, each on its own "- " line. An empty IERIC is
    // reported just like the NULL columns.
    fila("datos de la sociedad", J,
         {u"UPDATE EMPRESAIND SET CUIT = NULL, IERIC = '', OBJETOSOCIAL = NULL WHERE CODIGO = 1"_s},
         u"Imposible generar el archivo. Faltan cargar los siguientes Datos:\r- Nº de Cuit\r- Nº de "
         u"Inscripción "
         u"en el IERIC\r- Objeto Social"_s);
    fila("datos de la unipersonal", U,
         {u"UPDATE EMPRESAIND SET NUMLIBRORPCOM = '', IDCUENTA = NULL WHERE CODIGO = 2"_s},
         u"Imposible generar el archivo. Faltan cargar los siguientes Datos:\r- Nº de Libro de Inscripción "
         u"en el "
         u"Registro Público de Comercio\r- Comunicación de Cuenta Bancaria"_s);
    // EMPRESAIND is not a required block, so its rule would let an empty one through. The stop has
    // to come from the check attached to it.
    fila("sin los datos de la empresa", J, {u"DELETE FROM EMPRESAIND WHERE CODIGO = 1"_s},
         kImposible + u"No se encuentran los datos de la empresa."_s);
    fila("unipersonal sin sus datos", U, {u"DELETE FROM EMPUNIPERSONAL WHERE EMPRESA = 2"_s},
         kImposible + u"Faltan completar los datos de la empresa unipersonal."_s);
    // The spouse's document has two parts, number and type. This row and the next remove one each
    // and expect the same message.
    fila("cónyuge sin número", U, {u"UPDATE EMPUNIPERSONAL SET NUMERODOC = '' WHERE EMPRESA = 2"_s},
         kImposible + u"Faltan completar los datos del cónyuge."_s);
    fila("cónyuge sin tipo de documento", U,
         {u"UPDATE EMPUNIPERSONAL SET TIPODOC = NULL WHERE EMPRESA = 2"_s},
         kImposible + u"Faltan completar los datos del cónyuge."_s);
    fila("balance", J, {u"DELETE FROM BALANCEEMP WHERE EMPRESA = 1 AND FECHACIERREEJER = "_s + ultimo},
         kImposible + u"Falta cargar el balance a presentar."_s);
    // The first BALANCEEMP block comes before DATOSEMP and finds no balance without this date, so
    // its message appears before the date check of DATOSEMP can run.
    fila("balance sin indicar", J, {u"UPDATE DATOSEMP SET FECHACIERREEJER = NULL WHERE EMPRESA = 1"_s},
         kImposible + u"Falta cargar el balance a presentar."_s);
    fila("contadores", J, {u"DELETE FROM CONTADORESEMP WHERE EMPRESA = 1"_s},
         kImposible + u"Falta cargar los datos referidos a los contadores de la empresa."_s);
    fila("cuenta bancaria", J, {u"DELETE FROM CUENTABANCARIA WHERE ID = 1"_s},
         TextoFalta(u"Falta completar la información de la cuenta bancaria."_s));
    fila("representantes técnicos", J, {u"DELETE FROM DIRTECNICOEMP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta cargar el/los representantes técnicos de la empresa."_s));
    // Addresses remain, so the block has rows and it is the check that stops, with the
    // application's title.
    fila("sin domicilio legal", J, {u"DELETE FROM DOMICILIOSEMP WHERE EMPRESA = 1 AND IDDOMICILIO = 1"_s},
         u"Imposible continuar. No ha cargado el domicilio legal de la empresa"_s,
         Dialogos::TituloAplicacion());
    fila("sin domicilio real", J, {u"DELETE FROM DOMICILIOSEMP WHERE EMPRESA = 1 AND IDDOMICILIO = 2"_s},
         u"Imposible continuar. No ha cargado el domicilio real de la empresa"_s,
         Dialogos::TituloAplicacion());
    // With no address at all the required-block rule answers first, with its own text and the
    // common title, and neither the legal nor the real address is mentioned.
    fila("sin domicilios", J, {u"DELETE FROM DOMICILIOSEMP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta cargar el domicilio de la empresa."_s));
    fila("especialidades habilitadas", J, {u"DELETE FROM ESPECHABILITADASEMP WHERE EMPRESA = 1"_s},
         TextoFalta(
             u"Falta cargar las especialidades en las que el Consejo Profesional habilita a la empresa."_s));
    fila("estado patrimonial", J,
         {u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = 1 AND FECHAFINEJER = "_s + ultimo},
         TextoFalta(u"Falta cargar el Estado Patrimonial de la empresa."_s));
    fila("estado de resultados", J,
         {u"DELETE FROM ESTRESULTADO WHERE EMPRESA = 1 AND FECHAFINEJER = "_s + ultimo},
         TextoFalta(u"Falta cargar el Estado de Resultado de la empresa."_s));
    fila("impuestos de la AFIP", J, {u"DELETE FROM INSC_AFIP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta cargar los impuestos registrados en la AFIP."_s));
    // The presenter is changed to the legal representative. The usual one is a member, and with no
    // members left the file would stop at record 2 before reaching this block.
    fila("sin integrantes", J, {u"DELETE FROM INTEGRANTEEMP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta los integrantes de la sociedad."_s), kError,
         {u"DNI"_s, Fixture::kRepLegalJuridica.numero, u"R"_s, u"QUIROGA"_s, u"ANA MARÍA"_s});
    // One member is left, so the block has rows and passes the required rule. The check attached
    // to it asks for more than one. The one left is the president, who is needed as presenter.
    fila("un solo integrante", J,
         {u"DELETE FROM INTEGRANTEEMP WHERE EMPRESA = 1 AND NUMERODOC = '22333444'"_s},
         TextoFalta(u"Falta cargar más integrantes de la sociedad."_s));
    fila("referencias", J, {u"DELETE FROM REFERENCIASEMP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta cargar las referencias de la empresa."_s));
    fila("representantes legales", J, {u"DELETE FROM REPLEGALEMP WHERE EMPRESA = 1"_s},
         TextoFalta(u"Falta cargar el/los representantes legales de la empresa."_s));
    fila("titular de la cuenta", J, {u"DELETE FROM TITULAR WHERE IDCUENTA = 1"_s},
         TextoFalta(u"Falta cargar el titular de la cuenta bancaria de la empresa."_s));

    // The presenter line is record 2: a person without that role in the company, or a line that does
    // not fit in one record.
    fila("presentador sin su rol en la empresa", J, {},
         kImposible + u"No se encuentran los datos de DNI 27777888 como integrante de la empresa. Elija "
                      u"nuevamente la persona que realiza la presentación."_s,
         kError, {u"DNI"_s, Fixture::kRepLegalJuridica.numero, u"I"_s, u"QUIROGA"_s, u"ANA MARÍA"_s});
    // The rest of the line takes 98 characters, separators included. With 156 more for the
    // university it reaches 254, one over the limit, which makes this the shortest line that is
    // refused.
    fila("línea del presentador de más de 253 caracteres", J,
         {u"UPDATE DIRTECNICO SET UNIVERSIDAD = '"_s + QString(156, u'U') +
          u"' WHERE NUMERODOC = '24123456'"_s},
         kImposible +
             u"Los datos de la persona que realiza la presentación ocupan 254 caracteres y el archivo "
             u"admite 253 en ese registro. Abrevie su apellido, su nombre o los datos de su cargo."_s,
         kError, {u"DNI"_s, Fixture::kIngenieroJuridica.numero, u"T"_s, u"ROMERO"_s, u"CARLOS EDUARDO"_s});
}

void TstArchivoOrdinario::detenciones()
{
    QFETCH(int, empresa);
    QFETCH(QStringList, cambios);
    QFETCH(Presentador, presentador);
    QFETCH(QString, mensaje);
    QFETCH(QString, titulo);

    baseCon(cambios);
    DatosArchivoPresentacion datos = datosFixture(empresa);
    // The letter tells whether the row brought its own presenter, since a default one has none.
    if (!presentador.tabla.isEmpty())
        datos.presentador = presentador;

    DialogosGuion guion;
    // Exactly one message is scripted per row, so a second stop or a different text makes the test
    // fail.
    guion.Mensaje(error(mensaje, titulo));
    QVERIFY(!generar(datos));
    // Proves that the message was shown, not merely that the file was refused.
    QCOMPARE(guion.Pendientes(), 0);
    sinRestos();
}

// Works in execution: with their rows, every unfinished work needs its total certification, begun or
// not; without, no work may be under way, and the user confirms there is none.
void TstArchivoOrdinario::obrasEnEjecucion_data()
{
    QTest::addColumn<QStringList>("cambios");
    // Whether the user is asked. When false, an error is expected instead and the next column has
    // no effect.
    QTest::addColumn<bool>("pregunta");
    QTest::addColumn<bool>("aceptar");
    QTest::addColumn<bool>("generado");

    // Removes the only rows of works in execution this company has, so the check moves on to
    // looking for works under way.
    const QString sinFilas =
        u"DELETE FROM OBRAEJECUCION WHERE OBRA = '"_s + Fixture::kObraEnEjecucionJuridica + u"'"_s;
    // A work with no start date does not count as under way, which leaves only the question to the
    // user.
    const QString sinIniciar =
        u"UPDATE OBRA SET FECHAINICIO = NULL WHERE ID = '"_s + Fixture::kObraEnEjecucionJuridica + u"'"_s;
    // The new work has neither a start date nor a certification. It still stops the file, because
    // the company keeps rows in OBRAEJECUCION and then each unfinished work needs its
    // certification.
    QTest::newRow("con filas y una obra sin iniciar sin certificación")
        << QStringList{u"INSERT INTO OBRA (ID, DESIGNACION, TIPOOBRA) VALUES ('1_000000301012024', 'GALPÓN', 'C')"_s,
                       u"INSERT INTO OBRAEMP (IDOBRA, EMPRESA) VALUES ('1_000000301012024', 1)"_s}
        << false << false << false;
    // The work keeps its start date but has lost its rows, so the program reports an error and
    // asks nothing.
    QTest::newRow("sin filas y una obra en curso") << QStringList{sinFilas} << false << false << false;
    QTest::newRow("sin filas ni obras en curso, Cancel")
        << QStringList{sinFilas, sinIniciar} << true << false << false;
    QTest::newRow("sin filas ni obras en curso, OK")
        << QStringList{sinFilas, sinIniciar} << true << true << true;
}

void TstArchivoOrdinario::obrasEnEjecucion()
{
    QFETCH(QStringList, cambios);
    QFETCH(bool, pregunta);
    QFETCH(bool, aceptar);
    QFETCH(bool, generado);

    baseCon(cambios);

    DialogosGuion guion;
    // Each row expects one dialog, the question or the error, so one of them is always scripted.
    if (pregunta)
        guion.Mensaje(preguntaObras(),
                      aceptar ? Dialogos::Respuesta::Aceptar : Dialogos::Respuesta::Cancelar);
    else
        guion.Mensaje(error(
            TextoFalta(u"Falta cargar la certificación total de algunas obras que están en ejecución."_s)));
    QCOMPARE(generar(datosFixture(Fixture::kJuridica)), generado);
    QCOMPARE(guion.Pendientes(), 0);
    // Cancelling counts the same as an error: no file may remain. The checks below need a file to
    // read.
    if (!generado) {
        sinRestos();
        return;
    }
    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    // After the user accepts, the block is left out, and PERIODOPRODUCCION, the next in order,
    // must still be written.
    QVERIFY(!leido.Bloque(u"OBRAEJECUCION"_s));
    QVERIFY(leido.Bloque(u"PERIODOPRODUCCION"_s));
}

// With the results-statement flag, a missing income statement leaves its block out; one that is there
// is written.
void TstArchivoOrdinario::estadoDeResultadosOpcional()
{
    db_ = std::make_unique<BaseDePrueba>();
    DialogosGuion guion;
    DatosArchivoPresentacion datos = datosFixture(Fixture::kJuridica);
    // The flag alone changes the rule of ESTRESULTADO from required to written only if it has
    // rows. The same data are used for both runs.
    datos.resultadosOpcionales = true;

    QVERIFY(generar(datos));
    // First run: the statement is there, so its seven rows are written even though the flag makes
    // them optional.
    QCOMPARE(int(LeerArchivoContenedor(ruta(), 5).Bloque(u"ESTRESULTADO"_s)->Filas.size()), 7);

    db_->conexion().Ejecutar(u"DELETE FROM ESTRESULTADO WHERE EMPRESA = 1 AND FECHAFINEJER = '2023-12-31'"_s);
    db_->Confirmar();
    // Second run to the same path, over the file of the first, so what is read next must come from
    // the new one.
    QVERIFY(generar(datos));
    const ContenidoContenedor leido = LeerArchivoContenedor(ruta(), 5);
    QVERIFY(!leido.Bloque(u"ESTRESULTADO"_s));
    // The block that follows ESTRESULTADO must be there, which shows the writing went on after the
    // gap.
    QVERIFY(leido.Bloque(u"INSC_AFIP"_s));
}

// A row that cannot be written (a work without its client) ends the file with the writer's error for the
// road to report; nothing is left, not even an older file of that name.
void TstArchivoOrdinario::fallaAlEscribir()
{
    baseCon(
        {u"UPDATE OBRA SET CONTRATANTE = NULL WHERE ID = '"_s + Fixture::kObraEnEjecucionJuridica + u"'"_s});
    // Puts a file with known contents at the target path, to find out what a failed run does to
    // it.
    QFile anterior(ruta());
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior");
    anterior.close();

    DialogosGuion guion;
    // The failure has to come out as an exception and not as a message, so nothing is scripted. It
    // happens while the blocks are being written, after the checks of the earlier ones have
    // passed.
    QVERIFY_THROWS_EXCEPTION(ErrorContenedor, generar(datosFixture(Fixture::kJuridica)));
    // The older file of the name stays whole beside nothing of the failed writing.
    QCOMPARE(QDir(carpeta_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(ruta()).fileName()});
    QVERIFY(anterior.open(QIODevice::ReadOnly));
    // The contents are compared as well as the name, since a file cut short or begun again would
    // still be listed.
    QCOMPARE(anterior.readAll(), QByteArray("anterior"));
}

// A stored figure that is no number within its column's range stops the file, whatever the column's
// declared type, with the figure and its record in the user's words; the check that a presentation runs
// before storing anything finds it the same way, and nothing is left.
void TstArchivoOrdinario::cifrasQueNoSonNumero_data()
{
    // One SQL statement that stores the bad figure. The database accepts the text in a numeric
    // column, so the program has to find it on reading.
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QString>("mensaje");

    const QString obra = Fixture::kObraEnEjecucionJuridica;
    // Fills the common message in a single arg() call with three values. They are replaced
    // together, so a "%" inside a stored value such as 40% cannot be taken for a place mark.
    const auto fila = [](const char* nombre, const QString& cambio, const QString& cifra,
                         const QString& registro, const QString& valor) {
        QTest::newRow(nombre)
            << cambio
            << u"El valor %1 guardado para %2 no es un número válido: «%3». Corríjalo antes "
               "de continuar."_s.arg(cifra, registro, valor);
    };
    // A group member's figures within the range of the member's dialog.
    for (const auto& [nombre, columna, cifra] :
         {std::tuple{"participación de una empresa del grupo", u"PARTICIPACION"_s,
                     u"del porcentaje de participación"_s},
          std::tuple{"capital de una empresa del grupo", u"CAPITAL"_s, u"del capital aportado"_s}})
        QTest::newRow(nombre) << u"UPDATE EMPRESASHOLDING SET %1 = 1e20 WHERE EMPRESA = %2"_s.arg(columna)
                                     .arg(Fixture::kAsociada)
                              << u"El valor %1 guardado para la empresa del grupo %2 está fuera de rango: "
                                 u"«100000000000000000000». Debe ser un número de -9.999.999.999.999,99 a "
                                 u"9.999.999.999.999,99. Corríjalo antes de continuar."_s.arg(
                                     cifra, Fixture::kRazonSocialAsociada);
    fila("cantidad de un equipo (NUMERIC)", u"UPDATE EQUIPOEMP SET CANTIDAD = 'abc' WHERE EQUIPO = 1"_s,
         u"de la cantidad"_s, u"el equipo MOTONIVELADORA"_s, u"abc"_s);
    fila("modelo de un equipo (NUMERIC)", u"UPDATE TIPOEQUIPOEMP SET MODELO = 'X200' WHERE ID = 1"_s,
         u"del modelo"_s, u"el equipo MOTONIVELADORA"_s, u"X200"_s);
    // Written out instead of using fila() because the text is another: 40000 is a number, but it
    // is over the upper limit of 32,767.
    QTest::newRow("año de un equipo fuera de su rango (INTEGER)")
        << u"UPDATE TIPOEQUIPOEMP SET ANIOADQUISICION = 40000 WHERE ID = 1"_s
        << u"El valor del año de adquisición guardado para el equipo MOTONIVELADORA está fuera de rango: "
           u"«40000». Debe ser un número entero de -32.768 a 32.767. Corríjalo antes de continuar."_s;
    // Digits followed by a letter are refused as a whole; 1990 must not be taken from the start of
    // the text.
    fila("año de construcción de un inmueble (INTEGER)",
         u"UPDATE BIENESRAICES SET ANIOCONST = '1990a' WHERE ID = 1"_s, u"del año de construcción"_s,
         u"el inmueble C I - S A - M 45 - P 12"_s, u"1990a"_s);
    // The record is named with the month as stored, so the bad value itself appears in
    // "agosto/2023". The row further down for a valid month reads "10/2023".
    fila("mes de una certificación (INTEGER)",
         u"UPDATE CERTIFICACIONOBRA SET MES = 'agosto' WHERE OBRA = '%1' AND MES = 8"_s.arg(obra),
         u"del mes"_s,
         u"la certificación agosto/2023 de la obra ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s,
         u"agosto"_s);
    // Records named as the windows name them, never by their keys.
    const QString pavimentacion = u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s;
    fila("plazo de un integrante",
         u"UPDATE INTEGRANTEEMP SET PLAZO = 'tres' WHERE NUMERODOC = '%1'"_s.arg(Fixture::kPresidente.numero),
         u"del plazo"_s, u"el integrante MARTÍNEZ JORGE ALBERTO (DNI 20111222)"_s, u"tres"_s);
    // A figure with its unit is refused too, even though it starts with a valid number.
    fila("plazo del acta de un representante técnico",
         u"UPDATE DIRTECNICOEMP SET PLAZO = '36 meses' WHERE NUMERODOC = '%1'"_s.arg(
             Fixture::kIngenieroJuridica.numero),
         u"del plazo del acta acuerdo"_s, u"el representante técnico CARLOS EDUARDO ROMERO"_s, u"36 meses"_s);
    // The message names both the company and the work, because a row of this table is one
    // company's share in one work.
    fila("participación de una empresa en la U.T.E.",
         u"UPDATE OBRAUTE SET PORCENTAJE = '40%' WHERE EMPRESA = %1"_s.arg(Fixture::kUteSocio),
         u"del porcentaje de participación en la U.T.E."_s,
         u"la empresa "_s + Fixture::kRazonSocialAsociada + u" en la U.T.E. de la obra "_s + pavimentacion,
         u"40%"_s);
    // Points used to separate thousands make the figure invalid; they are not removed before
    // reading it.
    fila("monto de una ampliación", u"UPDATE AMPLIACION SET MONTOAMPL = '2.150.000' WHERE IDAMPL = 2"_s,
         u"del monto de la ampliación"_s, u"la ampliación del 05/03/2022 de la obra "_s + pavimentacion,
         u"2.150.000"_s);
    // A decimal comma is refused even in a REAL column. The month in the condition limits the
    // change to one certification, so the message can name it.
    fila("monto certificado con la coma decimal (REAL)",
         u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = '1650000,25' WHERE OBRA = '%1' AND MES = 10"_s.arg(obra),
         u"del monto certificado"_s,
         u"la certificación 10/2023 de la obra ESCUELA PROVINCIAL Nº 45, AMPLIACIÓN Y REFACCIÓN"_s,
         u"1650000,25"_s);
}

void TstArchivoOrdinario::cifrasQueNoSonNumero()
{
    QFETCH(QString, cambio);
    QFETCH(QString, mensaje);
    baseCon({cambio});

    // Runs a step and returns the text of its database error, or an empty text if nothing was
    // thrown. Other exceptions are not caught here, so they fail the test instead of passing for a
    // wrong message.
    const auto mensajeDe = [](const std::function<void()>& paso) {
        try {
            paso();
        } catch (const ErrorBaseDatos& e) {
            return e.Mensaje();
        }
        return QString();
    };
    // Runs the check alone over the full list of blocks, with no file involved, as is done before
    // a presentation is stored.
    QCOMPARE(mensajeDe([&] {
                 ComprobarCifrasArchivo(db_->conexion(), Fixture::kJuridica, BloquesOrdinarios(false));
             }),
             mensaje);
    // No dialog is scripted: in this case the text must travel in the exception, and showing it is
    // left to the caller.
    DialogosGuion guion;
    // The result of generar() is ignored, since only the exception matters. If the file were
    // written, mensajeDe() would return an empty text and the comparison would fail.
    QCOMPARE(mensajeDe([&] { generar(datosFixture(Fixture::kJuridica)); }), mensaje);
    sinRestos();
}

// Starts the tests with a core application and no windows, since the dialogs are answered by the
// script. The include below adds moc's output for the class defined in this .cpp file.
QTEST_GUILESS_MAIN(TstArchivoOrdinario)
#include "tst_archivoordinario.moc"

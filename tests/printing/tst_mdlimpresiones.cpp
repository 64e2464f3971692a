// The print procedures of a presentation on stand-in designs of known length: the folio that runs from
// form to form, the page records, the forms printed by condition, the reprints and the work covers.
#include "common/base/Conexion.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"
#include "printing/ReglasVistaPrevia.h"
#include "reports/designs/Catalogo.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/Referencias.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace MDLImpresiones;

namespace {

// How many pages each stand-in runs to (1 when not given), and what each one printed with.
QHash<QString, int> gPaginas;
QStringList gParametros;

// A date value is written day first whatever the locale. A parameter that was not set becomes an
// empty string, which anotar trims from the end.
QString texto(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().toString(u"dd/MM/yyyy"_s) : v.toString();
}

// A design of a given number of pages, one row each, with the full frame (folio and code). Its report
// header notes the design's name and parameter values as the print-out formats it.
class Sustituto : public Formulario
{
public:
    // The page count is read from gPaginas while the object is built, so a test must set it before
    // it calls the print procedure. Five parameters are declared for every design, whether or not
    // its procedure fills them, and anotar drops the unused ones.
    explicit Sustituto(const QString& nombre) : Formulario(nombre, TipoMarco::Completo)
    {
        for (int p = 1; p <= 5; ++p)
            Parametro(u"P%1"_s.arg(p));
        Filas filas({u"N"_s});
        for (int i = 1; i <= gPaginas.value(nombre, 1); ++i)
            filas.Agregar({i});
        EstablecerOrigenDatos(filas);
        EncabezadoInforme(10).AlFormatear(this, &Sustituto::anotar);
        auto& d = Detalle(100);
        d.Campo(u"N"_s, {0, 0, 50, 12}, u"N"_s);
        d.nuevaPaginaDespues = true;
    }

private:
    void anotar()
    {
        QStringList valores{Nombre()};
        for (int p = 1; p <= 5; ++p)
            valores << texto(ParametroPorPosicion(p).ValorActual());
        // Stops at the design's name at the latest, since that is not empty. Only trailing blanks
        // go: a gap between two values stays as an empty field, so positions remain readable.
        while (valores.last().isEmpty())
            valores.removeLast();
        gParametros << valores.join(u'|');
    }
};

const QStringList kDisenos{u"CRForm1"_s,
                           u"CRForm2ASoc"_s,
                           u"CRForm2AUnip"_s,
                           u"CRForm2BSoc"_s,
                           u"CRForm2BUnip"_s,
                           u"CRFormHoldings"_s,
                           u"CRForm3"_s,
                           u"CRForm4A"_s,
                           u"CRForm4B"_s,
                           u"CRForm5"_s,
                           u"EquipoNoBalance"_s,
                           u"CRForm6"_s,
                           u"CRForm7"_s,
                           u"CRForm8A"_s,
                           u"CRForm8B"_s,
                           u"CRForm9"_s,
                           u"CRForm11"_s,
                           u"CRDecJuradaInteg"_s,
                           u"CRDecJuradaDueño"_s,
                           u"CRDecJuradaConyuge"_s,
                           u"CRDecJuradaRepTecTodas"_s,
                           u"CRDecJuradaContador"_s,
                           u"CRDecJurada"_s,
                           u"CRCondicionesGrales"_s,
                           u"CRDocAPresentar"_s,
                           u"CRFacturas"_s,
                           u"CRCaratulasObrasTecnica"_s};

// What went out: each print's design, orientation and the folios on its pages.
struct Impreso
{
    QString diseno;
    // The folio text found on the printed pages, not their position in the document: pages 3 to 5
    // of a form that starts at 5 are noted as 7, 8 and 9.
    QStringList folios;
    QPageLayout::Orientation orientacion;
};

// The run's PDF file, noting each print.
class DestinoRegistrado : public DestinoPdf
{
public:
    using DestinoPdf::DestinoPdf;
    // Notes the print first and then lets the PDF destination do the real work and return its page
    // count. The range is resolved against the document's page count, so pages left out of a
    // reprint add no folio.
    int Imprimir(const Documento& documento, const RangoPaginas& rango) override
    {
        Impreso impreso{documento.nombre, {}, documento.orientacion};
        for (int i : rango.Indices(documento.CantidadPaginas()))
            impreso.folios << documento.paginas[i].TextoDe(QString::fromUtf16(ObjetosMarco::kNumeroPagina));
        impresos << impreso;
        return DestinoPdf::Imprimir(documento, rango);
    }
    QStringList Disenos() const
    {
        QStringList d;
        for (const Impreso& i : impresos)
            d << i.diseno;
        return d;
    }
    QList<Impreso> impresos;
};

// A printer that fails on the first page.
class DestinoRoto : public DestinoImpresion
{
public:
    // Throws before reporting any page, so a caller can write its record only if it does so too
    // early or swallows the error.
    int Imprimir(const Documento&, const RangoPaginas&) override
    {
        throw ErrorSalida(u"La impresora no responde."_s);
    }
};

// A company with no group, no equipment, no works, no people: every condition fails.
constexpr int kEmpresaVacia = 9;
const QString kCodigo = u"*AB12-CD34*"_s;

// Joins both ends of the stored range into one text, such as "1-3", so a single comparison checks
// the two. A form without a record gives "ninguno".
QString registro(Fixture::BaseDePrueba& base, int formulario)
{
    const auto p = PaginasRepo::Leer(base.conexion(), formulario);
    return p ? u"%1-%2"_s.arg(p->inicio).arg(p->final) : u"ninguno"_s;
}

} // namespace

class TstMDLImpresiones : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::BaseDePrueba> base_;
    std::unique_ptr<QTemporaryDir> carpeta_;
    std::unique_ptr<DestinoRegistrado> destino_;

    Conexion& conexion() { return base_->conexion(); }
    // The print procedures take the company's code as text, as the refusal of "1A" further down
    // shows.
    QString empresa(int codigo) const { return QString::number(codigo); }

    // Work W1 under the specialities A and C, W2 under B, in the production period 03/2001 to 02/2006.
    void cargarObrasDeCaratulas(bool conPeriodo)
    {
        // The specialities' ids follow their names here, but the works and their links are
        // inserted out of order. The expected order of the covers must therefore come from
        // sorting, not from the order of insertion.
        const QList<QPair<int, QString>> especialidades{{9001, u"A"_s}, {9002, u"B"_s}, {9003, u"C"_s}};
        for (const auto& [id, nombre] : especialidades)
            base_->Insertar(u"ESPECIALIDAD"_s,
                            {{u"ID"_s, id}, {u"NOMBRE"_s, nombre}, {u"VIGENTE"_s, u"S"_s}});
        for (const QString& obra : {u"W2"_s, u"W1"_s})
            base_->Insertar(u"OBRAPERPRODUCCION"_s,
                            {{u"EMPRESA"_s, kEmpresaVacia}, {u"IDPERIODO"_s, 1}, {u"OBRA"_s, obra}});
        // W1 belongs to two specialities and so gets two covers. Sorted by name, the pairs are
        // A/W1, B/W2 and C/W1, numbered 1, 2 and 3.
        const QList<QPair<QString, int>> especialidadesObra{
            {u"W1"_s, 9003}, {u"W2"_s, 9002}, {u"W1"_s, 9001}};
        for (const auto& [obra, especialidad] : especialidadesObra)
            base_->Insertar(u"ESPECOBRA"_s, {{u"OBRA"_s, obra}, {u"ESPECIALIDAD"_s, especialidad}});
        // Without this row the works still point to period 1, which then does not exist. That is
        // the case in which the covers carry the zero date.
        if (conPeriodo)
            base_->Insertar(u"PERIODOPRODUCCION"_s, {{u"EMPRESA"_s, kEmpresaVacia},
                                                     {u"ID"_s, 1},
                                                     {u"MESINICIO"_s, 3},
                                                     {u"ANIOINICIO"_s, 2001},
                                                     {u"MESFIN"_s, 2},
                                                     {u"ANIOFIN"_s, 2006}});
    }

private slots:
    void initTestCase()
    {
        for (const QString& nombre : kDisenos)
            RegistrarFormulario(nombre, [nombre] { return std::make_unique<Sustituto>(nombre); });
    }

    void init()
    {
        gPaginas.clear();
        gParametros.clear();
        base_ = std::make_unique<Fixture::BaseDePrueba>();
        // The empty company is still registered, as kind S, so procedures that look up its kind
        // find a row. It is the missing groups, equipment, works and people that make the
        // conditions fail.
        base_->Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, kEmpresaVacia}, {u"SOCIEDAD"_s, u"S"_s}});
        // Assigning here also deletes the folder of the previous test. The destination that
        // pointed into it is already gone by then, since cleanup resets it.
        carpeta_ = std::make_unique<QTemporaryDir>();
        destino_ = std::make_unique<DestinoRegistrado>(carpeta_->filePath(u"corrida.pdf"_s));
    }

    void cleanup()
    {
        // The destination goes before its folder: carpeta_ stays until the next init or the end of
        // the test object, so an unfinished run can still tidy up inside it.
        destino_.reset();
        base_.reset();
    }

    void formulario1CuentaDesdeUnoYGuardaSuPrimeraImpresion()
    {
        gPaginas[u"CRForm1"_s] = 3;
        QCOMPARE(
            ImprimirFormulario1(*destino_, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion()),
            qint16(4));
        QCOMPARE(registro(*base_, PaginasRepo::kForm1), u"1-3"_s);
        QCOMPARE(destino_->impresos[0].folios, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        // The date goes in as day/month/year and reaches the design month first between hash
        // signs: 31/05/2006 becomes #05/31/2006#.
        QCOMPARE(gParametros, QStringList{u"CRForm1|1|#05/31/2006#"_s});

        // Printed again, now over two pages: the folios start at 1 again and the record stays.
        gPaginas[u"CRForm1"_s] = 2;
        // The returned folio follows the new length, 1 + 2 = 3, although the stored range keeps
        // the three pages of the first print.
        QCOMPARE(
            ImprimirFormulario1(*destino_, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion()),
            qint16(3));
        QCOMPARE(registro(*base_, PaginasRepo::kForm1), u"1-3"_s);
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 1);
    }

    // Forms 2A and 2B run on from each other; the company kind picks the designs; 2B is landscape.
    void formulario2ImprimeElParSegunElTipoDeEmpresa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("disenos");
        QTest::newRow("sociedad") << Fixture::kJuridica << QStringList{u"CRForm2ASoc"_s, u"CRForm2BSoc"_s};
        QTest::newRow("unipersonal") << Fixture::kFisica << QStringList{u"CRForm2AUnip"_s, u"CRForm2BUnip"_s};
    }
    void formulario2ImprimeElParSegunElTipoDeEmpresa()
    {
        QFETCH(int, codigo);
        QFETCH(QStringList, disenos);
        for (const QString& d : disenos)
            gPaginas[d] = d.startsWith(u"CRForm2A"_s) ? 2 : 3;
        // Starting at 3, form 2A takes two pages (3 and 4) and 2B three (5 to 7), so 8 is the next
        // folio.
        QCOMPARE(ImprimirFormulario2(*destino_, 3, kCodigo, empresa(codigo), u"31/05/2006"_s, conexion()),
                 qint16(8));
        QCOMPARE(destino_->Disenos(), disenos);
        QCOMPARE(destino_->impresos[1].folios, (QStringList{u"5"_s, u"6"_s, u"7"_s}));
        QCOMPARE(destino_->impresos[1].orientacion, QPageLayout::Landscape);
        QCOMPARE(registro(*base_, PaginasRepo::kForm2A), u"3-4"_s);
        QCOMPARE(registro(*base_, PaginasRepo::kForm2B), u"5-7"_s);
    }

    // A form printed alone writes its record whether it existed or not, overwriting an earlier range.
    void unFormularioSoloSobrescribeSuRegistro_data()
    {
        QTest::addColumn<QString>("diseno");
        QTest::addColumn<int>("formulario");
        QTest::addColumn<QString>("parametros");
        using Procedimiento =
            qint16 (*)(DestinoImpresion&, qint16, const QString&, const QString&, Conexion&);
        // A function pointer is not a type that the data table knows, so it travels as void*. The
        // test must cast it back to exactly the signature it had here, which is why the alias is
        // repeated word for word there.
        QTest::addColumn<void*>("procedimiento");
        // Taking the procedure as a typed parameter makes the compiler check its signature before
        // the cast to void* hides it.
        const auto fila = [](const char* nombre, const QString& diseno, int formulario,
                             const QString& parametros, Procedimiento p) {
            QTest::newRow(nombre) << diseno << formulario << parametros << reinterpret_cast<void*>(p);
        };
        fila("formulario 3", u"CRForm3"_s, PaginasRepo::kForm3, u"CRForm3|1"_s, &ImprimirFormulario3);
        fila("grupos", u"CRFormHoldings"_s, PaginasRepo::kHoldings, u"CRFormHoldings|1"_s, &ImprimirHoldings);
        fila("formulario 6", u"CRForm6"_s, PaginasRepo::kForm6, u"CRForm6|1"_s, &ImprimirFormulario6);
        fila("formulario 7", u"CRForm7"_s, PaginasRepo::kForm7, u"CRForm7|1"_s, &ImprimirFormulario7);
        fila("equipo fuera del balance", u"EquipoNoBalance"_s, PaginasRepo::kEquipoNoBalance,
             u"EquipoNoBalance|1"_s, &ImprimirEquipoNoBalance);
    }
    void unFormularioSoloSobrescribeSuRegistro()
    {
        QFETCH(QString, diseno);
        QFETCH(int, formulario);
        QFETCH(QString, parametros);
        QFETCH(void*, procedimiento);
        using Procedimiento =
            qint16 (*)(DestinoImpresion&, qint16, const QString&, const QString&, Conexion&);
        const auto imprimir = reinterpret_cast<Procedimiento>(procedimiento);
        gPaginas[diseno] = 2;
        // Two pages from 7 end at 8 and return 9. The second print, three pages from 12, must
        // replace that range with 12-14 in the same row, so the table still counts one.
        QCOMPARE(imprimir(*destino_, 7, kCodigo, empresa(Fixture::kJuridica), conexion()), qint16(9));
        QCOMPARE(registro(*base_, formulario), u"7-8"_s);
        // Compared before the second print, which adds another entry to the list.
        QCOMPARE(gParametros, QStringList{parametros});
        gPaginas[diseno] = 3;
        QCOMPARE(imprimir(*destino_, 12, kCodigo, empresa(Fixture::kJuridica), conexion()), qint16(15));
        QCOMPARE(registro(*base_, formulario), u"12-14"_s);
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 1);
    }

    // Forms that depend on the company's data: with it they run on, without it the folio passes unchanged
    // and the second form of a pair (or the form) keeps no new record.
    void losFormulariosCondicionales_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QStringList>("disenos");
        // All prints start at folio 10 with one-page designs, so this is 10 plus the number of
        // designs printed.
        QTest::addColumn<int>("siguiente");
        QTest::newRow("grupos, sin grupo") << kEmpresaVacia << u"grupos"_s << QStringList{} << 10;
        QTest::newRow("formulario 4")
            << kEmpresaVacia << u"4"_s << QStringList{u"CRForm4A"_s, u"CRForm4B"_s} << 12;
        QTest::newRow("formulario 5 con equipo fuera")
            << Fixture::kJuridica << u"5"_s << QStringList{u"CRForm5"_s, u"EquipoNoBalance"_s} << 12;
        QTest::newRow("formulario 5 sin equipo fuera")
            << kEmpresaVacia << u"5"_s << QStringList{u"CRForm5"_s} << 11;
        QTest::newRow("equipo fuera, sin equipo") << kEmpresaVacia << u"equipo"_s << QStringList{} << 10;
        QTest::newRow("formulario 8 con obras")
            << Fixture::kJuridica << u"8"_s << QStringList{u"CRForm8A"_s, u"CRForm8B"_s} << 12;
        QTest::newRow("formulario 8 sin obras")
            << kEmpresaVacia << u"8"_s << QStringList{u"CRForm8A"_s} << 11;
    }
    void losFormulariosCondicionales()
    {
        QFETCH(int, codigo);
        QFETCH(QString, procedimiento);
        QFETCH(QStringList, disenos);
        QFETCH(int, siguiente);
        // These two checks guard the data rather than the code: if the fixture company lost its
        // equipment outside the balance or its works, the rows that expect a second design would
        // fail for the wrong reason.
        QCOMPARE(base_->Contar(u"EQUIPOEMP"_s, u"EMPRESA = ? AND ENBALANCE = 'N'"_s, {Fixture::kJuridica}) >
                     0,
                 true);
        QCOMPARE(base_->Contar(u"OBRAPERPRODUCCION"_s, u"EMPRESA = ?"_s, {Fixture::kJuridica}) > 0, true);
        // The five procedures share one signature, so the type of one serves for the map. A name
        // in the data table that is not a key here would yield a null pointer, and the call would
        // crash.
        const QHash<QString, decltype(&ImprimirHoldings)> procedimientos{
            {u"grupos"_s, &ImprimirHoldings},
            {u"4"_s, &ImprimirFormulario4},
            {u"5"_s, &ImprimirFormulario5},
            {u"equipo"_s, &ImprimirEquipoNoBalance},
            {u"8"_s, &ImprimirFormulario8}};
        QCOMPARE(procedimientos[procedimiento](*destino_, 10, kCodigo, empresa(codigo), conexion()),
                 qint16(siguiente));
        QCOMPARE(destino_->Disenos(), disenos);
        // Each printed design leaves one record, so a form that was skipped must not leave a row
        // either.
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), disenos.size());
        // The first of the pair fills folio 10, so the second must carry 11.
        if (disenos.size() == 2)
            QCOMPARE(destino_->impresos[1].folios, QStringList{u"11"_s});
    }

    void formulario9LlevaLaFechaAntesQueLaEmpresa()
    {
        // The date comes before the company both in the call and in the design's parameters. It
        // arrives as 31/05/2006, without the hash signs that forms 1 and 11 use.
        QCOMPARE(ImprimirFormulario9(*destino_, 5, kCodigo, u"31/05/2006"_s, empresa(Fixture::kJuridica),
                                     conexion()),
                 qint16(6));
        QCOMPARE(gParametros, QStringList{u"CRForm9|31/05/2006|1"_s});
        QCOMPARE(registro(*base_, PaginasRepo::kForm9), u"5-5"_s);
    }

    void formulario11NoTomaParteEnLosFolios()
    {
        gPaginas[u"CRForm11"_s] = 2;
        // Two pages are printed, yet 40 comes back unchanged, so whatever follows is numbered as
        // if this form were not there.
        QCOMPARE(ImprimirFormulario11(*destino_, 40, empresa(Fixture::kJuridica), u"31/05/2006"_s, u"DNI"_s,
                                      u"20111222"_s),
                 qint16(40));
        // The document's type is passed before its number but reaches the design after it, both in
        // single quotes.
        QCOMPARE(gParametros, QStringList{u"CRForm11|1|#05/31/2006#|'20111222'|'DNI'"_s});
        QCOMPARE(destino_->impresos.size(), 1);
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 0);
    }

    void lasDeclaracionesDelDuenoCasadoSiguenUnaAOtra()
    {
        // The owner's statement takes folio 20 and the spouse's 21, each with a record of its own,
        // so either can be reprinted later from its own first folio.
        QCOMPARE(ImprimirDecJuradaIntegrantes(*destino_, 20, empresa(Fixture::kFisica), conexion()),
                 qint16(22));
        QCOMPARE(destino_->Disenos(), (QStringList{u"CRDecJuradaDueño"_s, u"CRDecJuradaConyuge"_s}));
        QCOMPARE(registro(*base_, PaginasRepo::kDecJuradaIntegrantes), u"20-20"_s);
        QCOMPARE(registro(*base_, PaginasRepo::kDecJuradaConyuge), u"21-21"_s);
        QCOMPARE(gParametros.first(), u"CRDecJuradaDueño|2"_s);
    }

    // The statements that depend on the company's people, and the kinds that decide the design.
    void lasDeclaracionesSegunLaEmpresa_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("sociedad"); // written over the company's kind when given
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<QStringList>("disenos");
        // The company's kind decides before the marriage flag is looked at: the row that the test
        // adds with CASADO = S must not bring out a spouse's statement.
        QTest::newRow("sociedad, aunque un dueño figure casado")
            << Fixture::kJuridica << QString() << u"integrantes"_s << QStringList{u"CRDecJuradaInteg"_s};
        // A kind that is neither of the known letters still prints the owner's statement, but not
        // the spouse's, even though this company's owner is married.
        QTest::newRow("otra letra: el dueño sin cónyuge")
            << Fixture::kFisica << u"X"_s << u"integrantes"_s << QStringList{u"CRDecJuradaDueño"_s};
        QTest::newRow("representantes técnicos")
            << Fixture::kJuridica << QString() << u"reptec"_s << QStringList{u"CRDecJuradaRepTecTodas"_s};
        QTest::newRow("solo el dueño es representante técnico")
            << Fixture::kFisica << QString() << u"reptec"_s << QStringList{};
        QTest::newRow("contadores") << Fixture::kJuridica << QString() << u"contador"_s
                                    << QStringList{u"CRDecJuradaContador"_s};
        QTest::newRow("sin contador") << kEmpresaVacia << QString() << u"contador"_s << QStringList{};
    }
    void lasDeclaracionesSegunLaEmpresa()
    {
        QFETCH(int, codigo);
        QFETCH(QString, sociedad);
        QFETCH(QString, procedimiento);
        QFETCH(QStringList, disenos);
        // Added for every row of the table, though it matters to the first: it gives the society a
        // married owner that must be ignored.
        base_->Insertar(u"EMPUNIPERSONAL"_s, {{u"EMPRESA"_s, Fixture::kJuridica}, {u"CASADO"_s, u"S"_s}});
        if (!sociedad.isEmpty())
            conexion().Ejecutar(u"UPDATE EMPRESAIND SET SOCIEDAD = ? WHERE CODIGO = ?"_s, {sociedad, codigo});
        const QHash<QString, decltype(&ImprimirDecJuradaRepTec)> procedimientos{
            {u"integrantes"_s, &ImprimirDecJuradaIntegrantes},
            {u"reptec"_s, &ImprimirDecJuradaRepTec},
            {u"contador"_s, &ImprimirDecJuradaContador}};
        // With one-page designs the folio moves on by the number of statements: none leaves 20,
        // one gives 21.
        QCOMPARE(procedimientos[procedimiento](*destino_, 20, empresa(codigo), conexion()),
                 qint16(20 + disenos.size()));
        QCOMPARE(destino_->Disenos(), disenos);
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), disenos.size());
    }

    void losAnexosSeNumeranSinRegistro()
    {
        gPaginas[u"CRCondicionesGrales"_s] = 3;
        // Three pages from 30 give 33, and the next two calls start from what the one before
        // returned. Of the three, the sworn statement alone keeps a record, hence the single row.
        QCOMPARE(ImprimirCondicionesGrales(*destino_, 30), qint16(33));
        QCOMPARE(ImprimirDocAPresentar(*destino_, 33), qint16(34));
        QCOMPARE(ImprimirDecJurada(*destino_, 34, conexion()), qint16(35));
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 1);
        QCOMPARE(registro(*base_, PaginasRepo::kDecJurada), u"34-34"_s);
        QCOMPARE(destino_->impresos[0].folios, (QStringList{u"30"_s, u"31"_s, u"32"_s}));
    }

    // The record is written after the print-out: a printer that fails leaves the earlier range.
    void unaImpresoraQueFallaNoTocaElRegistro()
    {
        // An earlier range of 4-5 is stored so that a record written before the print-out would
        // show up as one starting at 7.
        PaginasRepo::Grabar(conexion(), PaginasRepo::kForm3, 4, 5);
        DestinoRoto roto;
        QVERIFY_THROWS_EXCEPTION(
            ErrorSalida, ImprimirFormulario3(roto, 7, kCodigo, empresa(Fixture::kJuridica), conexion()));
        QCOMPARE(registro(*base_, PaginasRepo::kForm3), u"4-5"_s);
    }

    void unCodigoDeEmpresaQueNoEsNumeroSeRechaza()
    {
        // The code is checked before anything is printed, so the destination stays empty instead
        // of holding a form for no company.
        QVERIFY_THROWS_EXCEPTION(ReglasVistaPrevia::ErrorDatos,
                                 ImprimirFormulario6(*destino_, 7, kCodigo, u"1A"_s, conexion()));
        QCOMPARE(destino_->impresos.size(), 0);
    }

    // Reprints give each page the folio of its first print and write nothing.
    void laReimpresionDaLosFoliosDeLaPrimera_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("folios");
        QTest::newRow("folios 7 a 9") << 7 << 9 << QStringList{u"7"_s, u"8"_s, u"9"_s};
        QTest::newRow("todo el formulario")
            << 5 << -1 << QStringList{u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s};
        QTest::newRow("desde un folio") << 9 << -1 << QStringList{u"9"_s, u"10"_s};
        // A last folio past the end is cut to the form's own: six pages from 5 end at 10, so 9 to
        // 30 prints 9 and 10 without complaint.
        QTest::newRow("más allá del último") << 9 << 30 << QStringList{u"9"_s, u"10"_s};
    }
    void laReimpresionDaLosFoliosDeLaPrimera()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, folios);
        gPaginas[u"CRForm4A"_s] = 6;
        // The 5 is the folio of the form's first print; a and b are the folios wanted now. A
        // wanted 7 is page 3, and it must show 7 again rather than start over.
        ReimprimirFormulario4A(*destino_, kCodigo, empresa(Fixture::kJuridica), conexion(), 5, qint16(a),
                               qint16(b));
        QCOMPARE(destino_->impresos.size(), 1);
        QCOMPARE(destino_->impresos[0].folios, folios);
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 0);
    }

    void laReimpresionEligeElDisenoPorElTipoDeEmpresa()
    {
        // Of the last three numbers, the first is the original starting folio and the other two
        // the range, with -1 for up to the end. The calls differ in company kind so that both
        // designs of a pair are exercised.
        ReimprimirFormulario2A(*destino_, kCodigo, empresa(Fixture::kFisica), u"31/05/2006"_s, conexion(), 3,
                               3, -1);
        ReimprimirFormulario2B(*destino_, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion(),
                               4, 4, -1);
        ReimprimirFormulario9(*destino_, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion(), 9,
                              9, -1);
        ReimprimirDecJuradaIntegrantes(*destino_, empresa(Fixture::kFisica), conexion(), 20, 20, -1);
        QCOMPARE(destino_->Disenos(),
                 (QStringList{u"CRForm2AUnip"_s, u"CRForm2BSoc"_s, u"CRForm9"_s, u"CRDecJuradaDueño"_s}));
        QCOMPARE(destino_->impresos[1].orientacion, QPageLayout::Landscape);
        QCOMPARE(gParametros[2], u"CRForm9|31/05/2006|1"_s);
        QCOMPARE(destino_->impresos[3].folios, QStringList{u"20"_s});
    }

    void unRangoInvertidoNoImprimeYLoDice()
    {
        DialogosGuion guion;
        // The expected message must be scripted before the call that shows it. Pendientes at 0
        // afterwards proves that it did appear.
        guion.Mensaje(
            {u"El último folio pedido (7) es anterior al primero (9): no se imprime ninguna página."_s,
             Dialogos::TituloAplicacion()});
        ReimprimirFormulario6(*destino_, kCodigo, empresa(Fixture::kJuridica), conexion(), 5, 9, 7);
        QCOMPARE(destino_->impresos.size(), 0);
        QCOMPARE(guion.Pendientes(), 0);
    }

    // Covers: one per work and speciality, ordered by the speciality's name, then the work.
    void lasCaratulasSeNumeranPorEspecialidadYObra()
    {
        cargarObrasDeCaratulas(true);
        ImprimirCaratulasObras(*destino_, empresa(kEmpresaVacia), conexion());
        // The values are the work, the cover's number, the first and last day of the period and
        // the company. W1 appears twice, under A as number 1 and under C as number 3.
        QCOMPARE(gParametros, (QStringList{u"CRFacturas|W1|1|01/03/2001|28/02/2006|9"_s,
                                           u"CRFacturas|W2|2|01/03/2001|28/02/2006|9"_s,
                                           u"CRFacturas|W1|3|01/03/2001|28/02/2006|9"_s}));
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 0);
    }

    void sinPeriodoLasCaratulasLlevanLaFechaCero()
    {
        cargarObrasDeCaratulas(false);
        ImprimirCaratulasObras(*destino_, empresa(kEmpresaVacia), conexion());
        // 30/12/1899 is day zero of OLE Automation dates: with no period found, both ends fall
        // back to it and the covers are still printed.
        QCOMPARE(gParametros.first(), u"CRFacturas|W1|1|30/12/1899|30/12/1899|9"_s);
    }

    void lasCaratulasPorNumero_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("caratulas"); // work/number printed, or the message shown
        QTest::newRow("en otro orden") << u"3,1"_s << QStringList{u"W1/3"_s, u"W1/1"_s};
        // A range that runs past the last cover prints what exists and says nothing, unlike a
        // single number that does not exist.
        QTest::newRow("rango que pasa la última") << u"2-4"_s << QStringList{u"W2/2"_s, u"W1/3"_s};
        // A missing number is reported and skipped, and the rest of the list is still printed.
        QTest::newRow("una que no existe")
            << u"1,7,2"_s << QStringList{u"W1/1"_s, u"No existe la carátula de la obra 7"_s, u"W2/2"_s};
        QTest::newRow("más allá de la última")
            << u"5"_s << QStringList{u"No existe la carátula de la obra 5"_s};
        QTest::newRow("dos veces") << u"2,2"_s << QStringList{u"W2/2"_s, u"W2/2"_s};
        QTest::newRow("vacía") << QString() << QStringList{};
        QTest::newRow("rango sin final")
            << u"3-,1"_s << QStringList{u"El número de carátula \"3-\" no es válido."_s, u"W1/1"_s};
        // A blank does not separate items, so "1 2" is refused whole and cover 1 is not printed.
        QTest::newRow("dos números sin coma")
            << u"1 2,2"_s << QStringList{u"El número de carátula \"1 2\" no es válido."_s, u"W2/2"_s};
        QTest::newRow("mayor que 32767")
            << u"40000"_s << QStringList{u"El número de carátula \"40000\" no es válido."_s};
    }
    void lasCaratulasPorNumero()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, caratulas);
        cargarObrasDeCaratulas(true);
        DialogosGuion guion;
        // Entries that start with W are covers and the others are messages. All the messages are
        // scripted before the call, as the reprint shows them while it runs.
        for (const QString& c : caratulas)
            if (!c.startsWith(u'W'))
                guion.Mensaje({c, Dialogos::TituloAplicacion()});
        ReimprimirCaratulasObras(*destino_, empresa(kEmpresaVacia), conexion(), lista);
        QStringList impresas;
        for (const QString& p : std::as_const(gParametros)) {
            // In "CRFacturas|W1|3|..." field 1 is the work and field 2 the number, which gives
            // "W1/3", the form used in the data table.
            const QStringList v = p.split(u'|');
            impresas << v[1] + u'/' + v[2];
        }
        QStringList esperadas;
        for (const QString& c : caratulas)
            if (c.startsWith(u'W'))
                esperadas << c;
        QCOMPARE(impresas, esperadas);
        QCOMPARE(guion.Pendientes(), 0);
    }

    void lasCaratulasDeCapacidadTecnicaLlevanLaEmpresa()
    {
        ImprimirCaratulasObrasTecnica(*destino_, empresa(Fixture::kJuridica), conexion());
        // A single print for the whole company, with its code as the one parameter, in contrast to
        // the numbered covers above.
        QCOMPARE(gParametros, QStringList{u"CRCaratulasObrasTecnica|1"_s});
        QCOMPARE(base_->Contar(u"FORMULARIOS"_s), 0);
    }

    void unPeriodoQueNoFormaFechasSeInforma()
    {
        cargarObrasDeCaratulas(true);
        // The period is loaded valid and then spoilt, so month 13 is the one thing that can stop
        // the covers.
        conexion().Ejecutar(u"UPDATE PERIODOPRODUCCION SET MESFIN = 13 WHERE EMPRESA = ?"_s, {kEmpresaVacia});
        // Caught by hand because the text is compared as well: it must name the field, show the
        // stored value and give the accepted range.
        try {
            ImprimirCaratulasObras(*destino_, empresa(kEmpresaVacia), conexion());
            QFAIL("a period that forms no dates must stop the covers");
        } catch (const ErrorBaseDatos& e) {
            QCOMPARE(e.Mensaje(),
                     u"El valor del mes de finalización guardado para el período de producción está "
                     u"fuera de rango: «13». Debe ser un número entero de 1 a 12. Corríjalo antes de "
                     u"continuar."_s);
        }
        // The dates are worked out before the first cover goes out, so an invalid period leaves no
        // partial set.
        QCOMPARE(destino_->impresos.size(), 0);
    }

    // The whole run into one file: every form's pages, in order.
    void laCorridaQuedaEnUnSoloPdf()
    {
        gPaginas[u"CRForm1"_s] = 2;
        qint16 p =
            ImprimirFormulario1(*destino_, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion());
        p = ImprimirFormulario2(*destino_, p, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s,
                                conexion());
        // The result is dropped because form 11 hands back the folio it was given.
        ImprimirFormulario11(*destino_, p, empresa(Fixture::kJuridica), u"31/05/2006"_s, u"DNI"_s, u"1"_s);
        const QString ruta = carpeta_->filePath(u"corrida.pdf"_s);
        // Until Terminar is called nothing stands under the final name, even with all the forms
        // printed.
        QVERIFY(!QFile::exists(ruta));
        destino_->Terminar();
        // Two pages of form 1, one each of 2A and 2B, and one of form 11 make 5.
        QCOMPARE(Referencias::PaginasPdf(ruta), 5);
    }

    // A printer that prints into a file keeps every form of the run, not only the last.
    void unaImpresoraEnArchivoGuardaTodaLaCorrida()
    {
        const QString ruta = carpeta_->filePath(u"impresora.pdf"_s);
        {
            // The inner block destroys the destination and then the printer before the file is
            // read back.
            QPrinter impresora;
            impresora.setOutputFileName(ruta);
            DestinoImpresora destino(impresora);
            gPaginas[u"CRForm1"_s] = 2;
            const qint16 p = ImprimirFormulario1(destino, kCodigo, empresa(Fixture::kJuridica),
                                                 u"31/05/2006"_s, conexion());
            ImprimirFormulario2(destino, p, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s,
                                conexion());
            destino.Terminar();
        }
        // Two pages of form 1 plus one each of 2A and 2B; a file restarted by each form would hold
        // one page.
        QCOMPARE(Referencias::PaginasPdf(ruta), 4);
    }

    // The chosen file is replaced only by a run that ended well: one that stops half-way (a failure, a
    // kill) leaves the earlier file whole and nothing else in the folder.
    void unaCorridaEnArchivoInterrumpidaDejaElAnterior()
    {
        const QString ruta = carpeta_->filePath(u"impresora.pdf"_s);
        {
            // The block closes the file, so its text is on disk before the run begins.
            QFile anterior(ruta);
            QVERIFY(anterior.open(QIODevice::WriteOnly));
            anterior.write("anterior");
        }
        // One printer serves both the abandoned run and the complete one, so the first must leave
        // it in a state from which the second still ends up in ruta.
        QPrinter impresora;
        impresora.setOutputFileName(ruta);
        {
            DestinoImpresora destino(impresora);
            ImprimirFormulario1(destino, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion());
            // Hidden files are left out of this count, so a temporary with a dot name may exist
            // while the run is open. The check after the run is abandoned includes them and must
            // find none.
            QCOMPARE(QDir(carpeta_->path()).entryList(QDir::Files).size(), 1);
            QFile enCurso(ruta);
            QVERIFY(enCurso.open(QIODevice::ReadOnly));
            QCOMPARE(enCurso.readAll(), QByteArray("anterior"));
        } // abandoned without Terminar
        // destino_ from init is also open on this folder, but it has printed nothing and so must
        // not have left a file there either.
        QCOMPARE(QDir(carpeta_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"impresora.pdf"_s});
        {
            DestinoImpresora destino(impresora);
            ImprimirFormulario1(destino, kCodigo, empresa(Fixture::kJuridica), u"31/05/2006"_s, conexion());
            destino.Terminar();
        }
        QCOMPARE(Referencias::PaginasPdf(ruta), 1);
        QCOMPARE(QDir(carpeta_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"impresora.pdf"_s});
    }

    void unaCorridaSinPaginasNoDejaArchivo()
    {
        // Ending a run in which nothing was printed is an error, not an empty PDF, and the count
        // below includes hidden files to catch a leftover temporary.
        QVERIFY_THROWS_EXCEPTION(ErrorSalida, destino_->Terminar());
        QCOMPARE(QDir(carpeta_->path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }
};

// The tests lay out pages and use a QPrinter, so they need the full application object and not
// just the core one.
QTEST_MAIN(TstMDLImpresiones)
#include "tst_mdlimpresiones.moc"

// A presentation's whole print run on the real designs, for both fixture companies, into one PDF: the
// folios run without a gap from Form 1 to the list of documents, and every form that printed has its
// record.
#include "common/base/Conexion.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"
#include "printing/PresentacionHechaRepo.h"
#include "printing/Reimpresion.h"
#include "reports/designs/Formulario.h"
#include "support/Fixture.h"
#include "support/Referencias.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace MDLImpresiones;

namespace {

// Counts what goes out on the way to the file.
class DestinoContado : public DestinoPdf
{
public:
    using DestinoPdf::DestinoPdf;
    // The base class writes to the PDF first and its returned count is passed on unchanged; the
    // tally per design name is only added on the side.
    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override
    {
        const int n = DestinoPdf::Imprimir(documento, rango);
        paginas[documento.nombre] += n;
        // Cleared on each call, so after a form made of several documents only the folios of the
        // last one remain.
        ultimos.clear();
        // The folio is read from the text on the page, not worked out from the index, so the tests
        // compare what a reader of the paper would see. A page without a numeric folio gives 0.
        for (int i : rango.Indices(documento.CantidadPaginas()))
            ultimos << documento.paginas[i].TextoDe(QString::fromUtf16(ObjetosMarco::kNumeroPagina)).toInt();
        return n;
    }
    QHash<QString, int> paginas;
    QList<int> ultimos; // the folios of the latest print
};

// What each reprinted design shows of the presentation: the dates its pages print and, for Form 1, the
// kind ticked.
class DestinoPresentacion : public DestinoImpresion
{
public:
    // Draws nothing: it reads the texts of the pages in the range and returns their number as the
    // count printed.
    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override
    {
        const QList<int> indices = rango.Indices(documento.CantidadPaginas());
        for (int i : indices) {
            const Reporte::Pagina& pagina = documento.paginas[i];
            // Empty dates are skipped, so a design that shows no date gets no key in the map.
            if (const QString f = pagina.TextoDe(QString::fromUtf16(ObjetosMarco::kFechaPresentacion));
                !f.isEmpty())
                fechas[documento.nombre].insert(f);
            for (const QString& casilla :
                 {u"Inscripcion"_s, u"ActualizacionOrdinaria"_s, u"ActualizacionExtraordinaria"_s}) {
                if (pagina.TextoDe(casilla) == u"X"_s)
                    tramite << casilla;
            }
        }
        return int(indices.size());
    }
    // A set per design: one element means that its dated pages agree.
    QMap<QString, QSet<QString>> fechas;
    // One entry per ticked box and page, so a second tick shows up as an extra entry.
    QStringList tramite;
};

// The society's presentation row as a presentation window's "Guardar" leaves it.
void guardarFila(Conexion& c, const QString& tipoTramite, const QDate& fecha)
{
    // Rows of kind 'L' are left as they are. The change is not committed here; the caller does
    // that.
    c.Ejecutar(u"UPDATE DATOSEMP SET TIPOTRAMITE = ?, TIPOACT = 'O', FECHAPRES = ? WHERE EMPRESA = ? AND "
               u"TIPOTRAMITE <> 'L'"_s,
               {tipoTramite, fecha, Fixture::kJuridica});
}

} // namespace

class TstCorridaImpresion : public QObject
{
    Q_OBJECT

private slots:
    void laCorridaNumeraSinHuecos_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::newRow("sociedad") << Fixture::kJuridica;
        QTest::newRow("unipersonal") << Fixture::kFisica;
    }
    void laCorridaNumeraSinHuecos()
    {
        QFETCH(int, codigo);
        Fixture::BaseDePrueba base;
        Conexion& c = base.conexion();
        // Declared before the destination, so it is destroyed after it and the folder outlives the
        // object that writes into it.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(u"presentacion.pdf"_s);
        DestinoContado destino(ruta);
        const QString empresa = QString::number(codigo);
        const QString codigoControl = u"*AB12-CD34*"_s;
        const QString fecha = u"31/05/2024"_s;

        // The first form takes no folio; from here p carries the next free one, and each call
        // receives it and hands back the one after its own pages.
        qint16 p = ImprimirFormulario1(destino, codigoControl, empresa, fecha, c);
        p = ImprimirFormulario2(destino, p, codigoControl, empresa, fecha, c);
        p = ImprimirHoldings(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario3(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario4(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario5(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario6(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario7(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario8(destino, p, codigoControl, empresa, c);
        // Here the date goes before the company, the reverse of Form 2. Both are strings, so
        // swapping them would still compile.
        p = ImprimirFormulario9(destino, p, codigoControl, fecha, empresa, c);
        p = ImprimirDecJuradaIntegrantes(destino, p, empresa, c);
        p = ImprimirDecJuradaRepTec(destino, p, empresa, c);
        p = ImprimirDecJuradaContador(destino, p, empresa, c);
        p = ImprimirDecJurada(destino, p, c);
        p = ImprimirCondicionesGrales(destino, p);
        p = ImprimirDocAPresentar(destino, p);
        // This form must return the folio it was given: it does not advance the numbering.
        QCOMPARE(ImprimirFormulario11(destino, p, empresa, fecha, u"DNI"_s, u"20111222"_s), p);
        ImprimirCaratulasObrasTecnica(destino, empresa, c);
        ImprimirCaratulasObras(destino, empresa, c);

        // The records, in the order of the run, follow one another without a gap.
        const QList<int> orden{1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 16, 19, 17};
        // Record ids do not follow the print order: 5 comes before 4, 18 before 16 and 19 before
        // 17.
        int siguiente = 1;
        for (int id : orden) {
            const auto r = PaginasRepo::Leer(c, id);
            // A form without a record is passed over and the expected folio stays put. If it had
            // in fact taken folios, the next record would start too high, or the final comparison
            // with p would fail.
            if (!r)
                continue;
            QCOMPARE(r->inicio, siguiente);
            QVERIFY(r->final >= r->inicio);
            siguiente = r->final + 1;
        }
        // These two designs take folios but are not among the records, so their pages are added by
        // hand. If the last record ends at 40 and they print 3 pages, siguiente is 41 and p must
        // be 44.
        const int anexos = destino.paginas[u"CRCondicionesGrales"_s] + destino.paginas[u"CRDocAPresentar"_s];
        QCOMPARE(int(p), siguiente + anexos);
        QVERIFY(destino.paginas[u"CRFacturas"_s] > 0);

        // A reprint of the whole of Form 2B and of Form 4A from its second folio, with the folios recorded.
        const auto folios = [](int desde, int hasta) {
            QList<int> f;
            for (int i = desde; i <= hasta; ++i)
                f << i;
            return f;
        };
        const auto b = PaginasRepo::Leer(c, PaginasRepo::kForm2B);
        // With -1 as the last folio the reprint must reach the end of the form, as the next
        // comparison checks.
        ReimprimirFormulario2B(destino, codigoControl, empresa, fecha, c, qint16(b->inicio),
                               qint16(b->inicio), -1);
        QCOMPARE(destino.ultimos, folios(b->inicio, b->final));
        const auto a4 = PaginasRepo::Leer(c, PaginasRepo::kForm4A);
        // If the form was recorded at folios 7 to 9, this asks for 8 to 9, and the pages must
        // still carry those numbers.
        ReimprimirFormulario4A(destino, codigoControl, empresa, c, qint16(a4->inicio), qint16(a4->inicio + 1),
                               qint16(a4->final));
        QCOMPARE(destino.ultimos, folios(a4->inicio + 1, a4->final));

        destino.Terminar();
        // The sum takes in covers and reprints too, since they went to the same destination. It is
        // compared once the PDF is finished.
        int total = 0;
        for (int n : std::as_const(destino.paginas))
            total += n;
        QCOMPARE(Referencias::PaginasPdf(ruta), total);
        // The PDF lives in a temporary folder that goes with the test, so it is copied out when an
        // artifacts folder is set.
        if (const QString a = Referencias::CarpetaArtefactos(); !a.isEmpty())
            QFile::copy(ruta, a + u"/Corrida%1.pdf"_s.arg(codigo));
    }

    // A presentation made on 14/04/2025, then a window of the other kind saved with another date while
    // the next one is prepared: every form reprinted shows the presentation made, its date and its kind.
    void laReimpresionMuestraLaPresentacionHecha_data()
    {
        // hecha is the kind stored as presented, guardada the kind saved in the row afterwards,
        // and casilla the box that must be ticked, which follows hecha.
        QTest::addColumn<QString>("hecha");
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("casilla");
        QTest::newRow("inscripción hecha, actualización guardada") << u"I"_s << u"A"_s << u"Inscripcion"_s;
        QTest::newRow("actualización hecha, inscripción guardada")
            << u"A"_s << u"I"_s << u"ActualizacionOrdinaria"_s;
    }
    void laReimpresionMuestraLaPresentacionHecha()
    {
        QFETCH(QString, hecha);
        QFETCH(QString, guardada);
        QFETCH(QString, casilla);
        Fixture::BaseDePrueba base;
        Conexion& c = base.conexion();
        const QString empresa = QString::number(Fixture::kJuridica);
        const QString codigo = u"*30712345671"
                               "14042025"
                               "3503*"_s;
        const QString fecha = u"14/04/2025"_s;
        guardarFila(c, hecha, QDate(2025, 4, 14));
        PresentacionHechaRepo::Guardar(c, Fixture::kJuridica, {{hecha, u"O"_s, QDate(2025, 4, 14)}, codigo});
        base.Confirmar();
        {
            // This first run is there for the page records it leaves, which the reprint looks up;
            // what its destination collected is dropped.
            DestinoPresentacion primera;
            qint16 p = ImprimirFormulario1(primera, codigo, empresa, fecha, c);
            p = ImprimirFormulario2(primera, p, codigo, empresa, fecha, c);
            p = ImprimirHoldings(primera, p, codigo, empresa, c);
            p = ImprimirFormulario3(primera, p, codigo, empresa, c);
            p = ImprimirFormulario4(primera, p, codigo, empresa, c);
            p = ImprimirFormulario5(primera, p, codigo, empresa, c);
            p = ImprimirFormulario6(primera, p, codigo, empresa, c);
            p = ImprimirFormulario7(primera, p, codigo, empresa, c);
            p = ImprimirFormulario8(primera, p, codigo, empresa, c);
            ImprimirFormulario9(primera, p, codigo, fecha, empresa, c);
        }
        // Only the row changes; the stored presentation keeps 14/04/2025. A reprint that read the
        // row would show 20/05/2025 and the other kind.
        guardarFila(c, guardada, QDate(2025, 5, 20));
        base.Confirmar();

        // Every folio, as the reprint window prints them with the presentation made's date that the main
        // window hands it.
        DestinoPresentacion destino;
        const auto ultimo = PaginasRepo::Leer(c, PaginasRepo::kForm9);
        QVERIFY(ultimo);
        Reimpresion::PorPaginas(destino, c, {codigo, empresa, fecha}, u"1-%1"_s.arg(ultimo->final));

        // In ascending order, because QMap returns its keys sorted; a design added here must go in
        // its sorted place.
        const QStringList conFecha{u"CRForm1"_s, u"CRForm4A"_s,       u"CRForm4B"_s, u"CRForm5"_s,
                                   u"CRForm6"_s, u"CRForm7"_s,        u"CRForm8A"_s, u"CRForm8B"_s,
                                   u"CRForm9"_s, u"EquipoNoBalance"_s};
        QCOMPARE(destino.fechas.keys(), conFecha);
        for (const QString& diseno : conFecha) {
            const QSet<QString> fechas = destino.fechas.value(diseno);
            // The size is tested first, so begin() is not read on an empty set. endsWith admits a
            // text before the date, in either of its two forms.
            QVERIFY2(fechas.size() == 1 && (fechas.begin()->endsWith(u"14/04/2025"_s) ||
                                            fechas.begin()->endsWith(u"14 de abril de 2025"_s)),
                     qPrintable(diseno + u": "_s + QStringList(fechas.begin(), fechas.end()).join(u", "_s)));
        }
        QCOMPARE(destino.tramite, QStringList{casilla});
    }
};

// The GUI variant of the test main, since Qt needs a GUI application object to work with fonts.
QTEST_MAIN(TstCorridaImpresion)
#include "tst_corridaimpresion.moc"

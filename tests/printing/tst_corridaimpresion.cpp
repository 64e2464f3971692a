// A presentation's whole print run on the real designs, for both fixture companies, into one PDF: the
// folios run without a gap from Form 1 to the list of documents, and every form that printed has its
// record.
#include "common/base/Conexion.h"
#include "printing/MDLImpresiones.h"
#include "printing/PaginasRepo.h"
#include "reports/designs/Formulario.h"
#include "support/Fixture.h"
#include "support/Referencias.h"

#include <QFile>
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
    int Imprimir(const Reporte::Documento& documento, const Reporte::RangoPaginas& rango) override
    {
        const int n = DestinoPdf::Imprimir(documento, rango);
        paginas[documento.nombre] += n;
        ultimos.clear();
        for (int i : rango.Indices(documento.CantidadPaginas()))
            ultimos << documento.paginas[i].TextoDe(QString::fromUtf16(ObjetosMarco::kNumeroPagina)).toInt();
        return n;
    }
    QHash<QString, int> paginas;
    QList<int> ultimos; // the folios of the latest print
};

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
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(u"presentacion.pdf"_s);
        DestinoContado destino(ruta);
        const QString empresa = QString::number(codigo);
        const QString codigoControl = u"*AB12-CD34*"_s;
        const QString fecha = u"31/05/2024"_s;

        qint16 p = ImprimirFormulario1(destino, codigoControl, empresa, fecha, c);
        p = ImprimirFormulario2(destino, p, codigoControl, empresa, fecha, c);
        p = ImprimirHoldings(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario3(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario4(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario5(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario6(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario7(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario8(destino, p, codigoControl, empresa, c);
        p = ImprimirFormulario9(destino, p, codigoControl, fecha, empresa, c);
        p = ImprimirDecJuradaIntegrantes(destino, p, empresa, c);
        p = ImprimirDecJuradaRepTec(destino, p, empresa, c);
        p = ImprimirDecJuradaContador(destino, p, empresa, c);
        p = ImprimirDecJurada(destino, p, c);
        p = ImprimirCondicionesGrales(destino, p);
        p = ImprimirDocAPresentar(destino, p);
        QCOMPARE(ImprimirFormulario11(destino, p, empresa, fecha, u"DNI"_s, u"20111222"_s), p);
        ImprimirCaratulasObrasTecnica(destino, empresa, c);
        ImprimirCaratulasObras(destino, empresa, c);

        // The records, in the order of the run, follow one another without a gap.
        const QList<int> orden{1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 16, 19, 17};
        int siguiente = 1;
        for (int id : orden) {
            const auto r = PaginasRepo::Leer(c, id);
            if (!r)
                continue;
            QCOMPARE(r->inicio, siguiente);
            QVERIFY(r->final >= r->inicio);
            siguiente = r->final + 1;
        }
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
        ReimprimirFormulario2B(destino, codigoControl, empresa, fecha, c, qint16(b->inicio),
                               qint16(b->inicio), -1);
        QCOMPARE(destino.ultimos, folios(b->inicio, b->final));
        const auto a4 = PaginasRepo::Leer(c, PaginasRepo::kForm4A);
        ReimprimirFormulario4A(destino, codigoControl, empresa, c, qint16(a4->inicio), qint16(a4->inicio + 1),
                               qint16(a4->final));
        QCOMPARE(destino.ultimos, folios(a4->inicio + 1, a4->final));

        destino.Terminar();
        int total = 0;
        for (int n : std::as_const(destino.paginas))
            total += n;
        QCOMPARE(Referencias::PaginasPdf(ruta), total);
        if (const QString a = Referencias::CarpetaArtefactos(); !a.isEmpty())
            QFile::copy(ruta, a + u"/Corrida%1.pdf"_s.arg(codigo));
    }
};

QTEST_MAIN(TstCorridaImpresion)
#include "tst_corridaimpresion.moc"

// Print-out of a design: first page number in, range out, next page number back.
#include "printing/ImpresionDiseno.h"
#include "support/Referencias.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

// Four pages of one row each, with the full frame.
class CuatroPaginas : public Formulario
{
public:
    // One row per page: nuevaPaginaDespues breaks after each detail, so the four rows make the
    // four pages that the expected numbers below count on.
    CuatroPaginas() : Formulario(u"CuatroPaginas"_s, TipoMarco::Completo)
    {
        Filas filas({u"N"_s});
        for (int i = 1; i <= 4; ++i)
            filas.Agregar({i});
        EstablecerOrigenDatos(filas);
        auto& d = Detalle(100);
        d.Campo(u"N"_s, {0, 0, 50, 12}, u"N"_s);
        d.nuevaPaginaDespues = true;
    }
};

} // namespace

class TstImpresionDiseno : public QObject
{
    Q_OBJECT

private slots:
    void imprimeDesdeSuPrimeraPagina()
    {
        QTemporaryDir carpeta;
        CuatroPaginas d;
        d.EstablecerCodigo(u"*PRUEBA-01*"_s);
        const QString ruta = carpeta.filePath(u"forma.pdf"_s);
        // The returned number is the first free one after the print: 7 plus four pages gives 11.
        QCOMPARE(ImprimirDisenoPdf(d, ruta, 7), 11);
        QCOMPARE(Referencias::PaginasPdf(ruta), 4);
        // QFile::copy does not overwrite, so an artefact from an earlier run stays in place.
        if (const QString a = Referencias::CarpetaArtefactos(); !a.isEmpty())
            QFile::copy(ruta, a + u"/CuatroPaginas.pdf"_s);
    }

    void reimprimeUnRangoConLosFoliosDelFormulario()
    {
        QTemporaryDir carpeta;
        CuatroPaginas d;
        const QString ruta = carpeta.filePath(u"rango.pdf"_s);
        // The range cuts what goes into the file, not the numbering: two pages come out, yet the
        // result is 12 + 4 = 16.
        QCOMPARE(ImprimirDisenoPdf(d, ruta, 12, {2, 3}), 16);
        QCOMPARE(Referencias::PaginasPdf(ruta), 2);
        const Documento& doc = d.Paginar();
        const QString folio = QString::fromUtf16(ObjetosMarco::kNumeroPagina);
        // The list counts from 0, so index 1 is page 2 and carries folio 12 + 1 = 13.
        QCOMPARE(doc.paginas[1].TextoDe(folio), u"13"_s);
        QCOMPARE(doc.paginas[2].TextoDe(folio), u"14"_s);
    }

    void sinPrimeraPaginaSigueLaDelDiseno()
    {
        QTemporaryDir carpeta;
        CuatroPaginas d;
        d.numero = 1;
        // With no number passed, the design's own is used: 1 + 4 = 5.
        QCOMPARE(ImprimirDisenoPdf(d, carpeta.filePath(u"f.pdf"_s)), 5);
    }
};

QTEST_MAIN(TstImpresionDiseno)
#include "tst_impresiondiseno.moc"

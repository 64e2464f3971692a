/*
 * Checks a paginated design against its golden text, its page count and its PDF, and checks that
 * the body stays off the page footer. The QtTest macros return just from the function they stand
 * in, so a failure here does not stop the calling test: it has to ask currentTestFailed itself.
 */
#include "support/VerificarDiseno.h"

#include "reports/engine/Salida.h"
#include "support/Referencias.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Tools skip non-ASCII file names: "CRDecJuradaDueño" is kept as "CRDecJuradaDueno.txt".
QString nombreArchivo(const QString& nombre)
{
    QString ascii;
    // Decomposing splits "ñ" into "n" and a combining tilde, and the filter drops the tilde. A
    // letter with no decomposition disappears whole.
    for (const QChar c : nombre.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() < 128)
            ascii += c;
    }
    return ascii;
}

} // namespace

void VerificarDiseno(const QString& nombre, const Reporte::Documento& documento, int paginas)
{
    const QString archivo = nombreArchivo(nombre);
    QString diferencia;
    const QString carpetaReferencias = QString::fromUtf8(VORANE_REFERENCIAS_DISENOS);
    // Tested before dump() builds the text, so a missing golden text ends the check at once.
    if (qEnvironmentVariableIntValue("VORANE_REGENERAR_REFERENCIAS") != 1 &&
        !QFile::exists(carpetaReferencias + u'/' + archivo + u".txt"_s)) {
        QFAIL(qPrintable(u"Falta la referencia %1/%2.txt (VORANE_REGENERAR_REFERENCIAS=1 la escribe)"_s.arg(
            carpetaReferencias, archivo)));
    }
    QVERIFY2(Referencias::Comparar(carpetaReferencias, archivo, documento.dump(), &diferencia),
             qPrintable(diferencia));
    QCOMPARE(documento.CantidadPaginas(), paginas);
    QString carpeta = Referencias::CarpetaArtefactos();
    // Lives to the end of the function, because the PDF is read back from this folder before it is
    // removed.
    QTemporaryDir temporal;
    if (carpeta.isEmpty())
        carpeta = temporal.path();
    const QString ruta = carpeta + u'/' + archivo + u".pdf"_s;
    Reporte::EscribirPdf(documento, ruta);
    QCOMPARE(Referencias::PaginasPdf(ruta), paginas);
}

void VerificarPieLibre(const Reporte::Diseno& diseno, const Reporte::Documento& documento)
{
    QSet<QString> delPie;
    if (const Reporte::Seccion* pie = diseno.piePagina()) {
        for (const auto& o : pie->Objetos())
            delPie.insert(o->Nombre());
    }
    const double margen = diseno.TamanoPapel().height() - diseno.margenes.bottom();
    for (qsizetype i = 0; i < documento.paginas.size(); ++i) {
        const Reporte::Pagina& p = documento.paginas[i];
        // The footer's height is taken page by page. With paper 800 high, a bottom margin of 30
        // and a footer of 50, the limit is 720.01; the hundredth absorbs rounding.
        const double tope = margen - p.altoPie + 0.01;
        const auto verificar = [&](const QString& objeto, double abajo, const QString& que) {
            QVERIFY2(delPie.contains(objeto) || abajo <= tope,
                     qPrintable(u"página %1: %2 «%3» baja hasta %4, el pie empieza en %5"_s.arg(i + 1)
                                    .arg(objeto, que)
                                    .arg(abajo)
                                    .arg(tope)));
        };
        for (const Reporte::TextoPagina& t : p.textos) {
            verificar(t.objeto, t.caja.bottom(), t.texto);
            // The QVERIFY2 inside the lambda leaves only the lambda, so the loop has to stop
            // itself.
            if (QTest::currentTestFailed())
                return;
        }
        // A line may be drawn from either end, so its lower end is the larger y.
        for (const Reporte::LineaPagina& l : p.lineas)
            verificar(l.objeto, std::max(l.linea.y1(), l.linea.y2()), {});
        for (const Reporte::CajaPagina& c : p.cajas)
            verificar(c.objeto, c.caja.bottom(), {});
        if (QTest::currentTestFailed())
            return;
    }
}

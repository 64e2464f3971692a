// The control code's barcode as a reader sees it: a page with the full frame, rendered at 200 dpi,
// decoded by zbar.
#include "reports/designs/Formulario.h"
#include "reports/engine/CodigoBarras.h"
#include "support/LecturaPdf.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <zbar.h>

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace zbar;

namespace {

class PaginaConMarco : public Formulario
{
public:
    explicit PaginaConMarco(QPageLayout::Orientation orientacion)
        : Formulario(u"PaginaConMarco"_s, TipoMarco::Completo, orientacion)
    {
        Detalle(20).Texto(u"Cuerpo"_s, {0, 0, 200, 12}, u"Formulario de prueba"_s);
    }
};

// The page rendered in grey levels at dpi dots per inch.
QImage renderizar(const Documento& documento, const QSizeF& papel, int dpi)
{
    const double escala = dpi / 72.0;
    // zbar reads rows without padding: a width that is a multiple of 4.
    const int ancho = (static_cast<int>(papel.width() * escala) + 3) / 4 * 4;
    QImage imagen(ancho, static_cast<int>(papel.height() * escala), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.scale(escala, escala);
    documento.paintPage(0, pintor);
    pintor.end();
    return imagen.convertToFormat(QImage::Format_Grayscale8);
}

// The Code 39 symbols zbar finds in the image, read as full ASCII.
QStringList leerCode39(const QImage& imagen)
{
    QStringList leidos;
    zbar_image_scanner_t* lector = zbar_image_scanner_create();
    zbar_image_scanner_set_config(lector, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(lector, ZBAR_CODE39, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* z = zbar_image_create();
    zbar_image_set_format(z, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(z, static_cast<unsigned>(imagen.width()), static_cast<unsigned>(imagen.height()));
    zbar_image_set_data(z, imagen.constBits(), static_cast<unsigned long>(imagen.sizeInBytes()), nullptr);
    zbar_scan_image(lector, z);
    for (const zbar_symbol_t* s = zbar_image_first_symbol(z); s; s = zbar_symbol_next(s)) {
        if (zbar_symbol_get_type(s) == ZBAR_CODE39)
            leidos << TextoAsciiCompleto(QString::fromLatin1(zbar_symbol_get_data(s)));
    }
    zbar_image_destroy(z);
    zbar_image_scanner_destroy(lector);
    return leidos;
}

} // namespace

class TstCodigoBarras : public QObject
{
    Q_OBJECT

private slots:
    void seLeeA200Ppp_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientacion");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("vertical, código corto") << QPageLayout::Portrait << u"*QERN2026-000123*"_s;
        QTest::newRow("vertical, código largo") << QPageLayout::Portrait << u"*QERN-30712345671-260305-07*"_s;
        QTest::newRow("apaisada, código largo")
            << QPageLayout::Landscape << u"*QERN-30712345671-260305-07*"_s;
        // A corrections' code at its longest: 15 digits and the decimal comma, two symbols in full ASCII.
        QTest::newRow("vertical, corrección más larga")
            << QPageLayout::Portrait << u"*30712345671150520251234567,89012345*"_s;
        QTest::newRow("vertical, registro") << QPageLayout::Portrait << u"*3071234567115052025123456789*"_s;
    }

    void seLeeA200Ppp()
    {
        QFETCH(QPageLayout::Orientation, orientacion);
        QFETCH(QString, codigo);
        PaginaConMarco d(orientacion);
        d.numero = 7;
        d.EstablecerCodigo(codigo);
        const Documento& doc = d.Paginar();
        const QImage imagen = renderizar(doc, d.TamanoPapel(), 200);
        const QString esperado = codigo.mid(1, codigo.size() - 2);
        QCOMPARE(leerCode39(imagen), QStringList{esperado});
        // The narrowest bar is at least 0.25 mm, and ten modules of white stand at each side of the bars,
        // clear of the margin and of the folio box.
        const CodigoPagina* c = doc.paginas[0].CodigoDe(QString::fromUtf16(ObjetosMarco::kCodigoControl));
        QVERIFY(c);
        const Barras barras = BarrasDe(c->simbologia, c->valor);
        const auto [modulo, x0] = TrazadoEn(c->caja, barras);
        QVERIFY2(modulo >= mm(0.25), qPrintable(QString::number(modulo / mm(1), 'f', 3) + u" mm"_s));
        QVERIFY(x0 - 10 * modulo >= d.margenes.left() - 1e-9);
        const auto folio =
            std::find_if(doc.paginas[0].cajas.cbegin(), doc.paginas[0].cajas.cend(), [](const CajaPagina& k) {
                return k.objeto == QString::fromUtf16(ObjetosMarco::kGraficoFolio);
            });
        QVERIFY(folio != doc.paginas[0].cajas.cend());
        QVERIFY(x0 + (barras.modulos + 10) * modulo <= folio->caja.left() - folio->grosor / 2);
    }
};

QTEST_MAIN(TstCodigoBarras)
#include "tst_codigobarras.moc"

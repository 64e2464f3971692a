// An installation without libzip or libzint: the user is told which library is missing, not that the
// template is damaged, and no form goes out without its barcode.
#include "common/documentos/DocumentoDocx.h"
#include "reports/designs/Formulario.h"
#include "reports/engine/Salida.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace Reporte;

namespace {

class PaginaConMarco : public Formulario
{
public:
    PaginaConMarco() : Formulario(u"PaginaConMarco"_s, TipoMarco::Completo)
    {
        Detalle(20).Texto(u"Cuerpo"_s, {0, 0, 200, 12}, u"Formulario de prueba"_s);
    }
};

} // namespace

class TstBibliotecasFaltantes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before either library is first opened: names no installation has.
        qputenv("VORANE_BIBLIOTECA_ZIP", "libvorane-ausente-zip.so.0");
        qputenv("VORANE_BIBLIOTECA_ZINT", "libvorane-ausente-zint.so.0");
    }

    void plantillaSinLibzip()
    {
        DocumentoDocx documento;
        QVERIFY(!documento.Abrir(QStringLiteral(VORANE_PLANTILLA)));
        QCOMPARE(documento.Error(),
                 u"Falta en esta instalación la biblioteca libvorane-ausente-zip.so.0, con la "
                 u"que el programa lee y escribe los documentos."_s);
    }

    void formularioSinLibzint()
    {
        PaginaConMarco sinCodigo;
        QCOMPARE(sinCodigo.Paginar().CantidadPaginas(), 1); // a form without a barcode needs no libzint

        PaginaConMarco d;
        d.EstablecerCodigo(u"*QERN2026-000123*"_s);
        try {
            d.Paginar();
            QFAIL("the form was laid out without its barcode");
        } catch (const ErrorSalida& e) {
            QCOMPARE(e.Mensaje(),
                     u"Falta en esta instalación la biblioteca libvorane-ausente-zint.so.0, con la "
                     u"que el programa dibuja los códigos de barras."_s);
        }
    }
};

QTEST_MAIN(TstBibliotecasFaltantes)
#include "tst_bibliotecasfaltantes.moc"

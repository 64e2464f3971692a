#include "support/VerificarDiseno.h"

#include "reports/engine/Salida.h"
#include "support/Referencias.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Tools skip non-ASCII file names: "CRDecJuradaDueño" is kept as "CRDecJuradaDueno.txt".
QString nombreArchivo(const QString& nombre)
{
    QString ascii;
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
    if (qEnvironmentVariableIntValue("VORANE_REGENERAR_REFERENCIAS") != 1 &&
        !QFile::exists(carpetaReferencias + u'/' + archivo + u".txt"_s)) {
        QFAIL(qPrintable(u"Falta la referencia %1/%2.txt (VORANE_REGENERAR_REFERENCIAS=1 la escribe)"_s.arg(
            carpetaReferencias, archivo)));
    }
    QVERIFY2(Referencias::Comparar(carpetaReferencias, archivo, documento.dump(), &diferencia),
             qPrintable(diferencia));
    QCOMPARE(documento.CantidadPaginas(), paginas);
    QString carpeta = Referencias::CarpetaArtefactos();
    QTemporaryDir temporal;
    if (carpeta.isEmpty())
        carpeta = temporal.path();
    const QString ruta = carpeta + u'/' + archivo + u".pdf"_s;
    Reporte::EscribirPdf(documento, ruta);
    QCOMPARE(Referencias::PaginasPdf(ruta), paginas);
}

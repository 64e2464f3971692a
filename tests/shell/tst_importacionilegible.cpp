/*
 * Checks what the import does when its source stops answering part of the way through. A QBuffer
 * whose reads fail from a given byte feeds the container reader, the reader feeds the import, and
 * each data row expects the exception for an unreadable file, no activity written and the caller's
 * transaction as it was before the call.
 */
#include "ArchivoPrueba.h"
#include "common/base/Conexion.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// A device whose reads fail from a byte on, as a diskette taken out half-way.
class DisqueteRetirado : public QBuffer
{
public:
    DisqueteRetirado(const QByteArray& datos, qint64 falla) : falla_(falla)
    {
        setData(datos);
        // Unbuffered keeps QIODevice from reading ahead, so each request reaches readData with the
        // position it asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* destino, qint64 maximo) override
    {
        if (pos() >= falla_)
            return -1;
        // A request across the limit gets the bytes before it; the next one fails.
        return QBuffer::readData(destino, std::min(maximo, falla_ - pos()));
    }

private:
    qint64 falla_;
};

} // namespace

class TstImportacionIlegible : public QObject
{
    Q_OBJECT

private slots:
    void disqueteRetirado_data();
    void disqueteRetirado();
};

void TstImportacionIlegible::disqueteRetirado_data()
{
    QTest::addColumn<QString>("tabla"); // the second block's table
    QTest::addColumn<bool>("enTransaccion");
    QTest::newRow("archivo sano hasta el corte") << u"ACTIVIDADESEMP"_s << false;
    QTest::newRow("tabla que no se importa antes del corte") << u"ACTIVIDADES"_s << false;
    QTest::newRow("dentro de la transacción de la ventana") << u"ACTIVIDADESEMP"_s << true;
}

void TstImportacionIlegible::disqueteRetirado()
{
    // A file read piece by piece whose medium goes half-way is an unreadable file, told as such even when
    // the import had already met a fault of its rows, with nothing written.
    QFETCH(QString, tabla);
    QFETCH(bool, enTransaccion);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    base.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, 5}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, u"123"_s}});
    base.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, 5}, {u"RAZONSOCIAL"_s, u"SUR S.A."_s}});
    base.Confirmar();
    // Ejecutar leaves a transaction open: the failed import must neither commit this change nor
    // roll it back.
    if (enTransaccion)
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CUIT = '20-1-3' WHERE CODIGO = 5"_s);

    ArchivoPrueba archivo;
    archivo.Bloque(u"EMPRESAS"_s, {{u"123"_s, u"I"_s}});
    QList<QStringList> filas;
    for (int i = 0; i < 3000; ++i)
        filas.append({QString::number(1000 + i)});
    archivo.Bloque(tabla, filas);
    // Each record takes 255 bytes, so 2500 of the 3007 can be read: 4 of the company's block, the
    // start and name of the second, and 2494 of its rows.
    DisqueteRetirado disquete(archivo.Contenido(), qint64(255) * 2500);
    LectorContenedor lector(disquete, archivo.Contenido().size());
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, ImportarArchivoDatosEmpresa(base.conexion(), lector));

    QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s), 0);
    QCOMPARE(base.Valor(u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = 5"_s).toString(),
             enTransaccion ? u"20-1-3"_s : QString());
    QCOMPARE(base.conexion().EnTransaccion(), enTransaccion);
}

QTEST_MAIN(TstImportacionIlegible)
#include "tst_importacionilegible.moc"

#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"
#include "presentation/LectorContenedor.h"

#include <QBuffer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A record as it stands on disk: length, bytes, zeros.
QByteArray comoRegistro(const QByteArray& texto)
{
    QByteArray r(255, '\0');
    r[0] = char(texto.size() & 0xFF);
    r[1] = char(texto.size() >> 8);
    r.replace(2, texto.size(), texto);
    return r;
}

QByteArray codificado(const QString& plano)
{
    QByteArray b = *cp1252::encode(plano);
    for (char& c : b)
        c = char(MDLTipos::CodificarByte(static_cast<unsigned char>(c)));
    return b;
}

// Blocks of many rows, some of them continued over several records and some records empty, so that
// rows and pieces fall across the reader's pieces of the file (1,024 records).
QByteArray Grande()
{
    QByteArray d = comoRegistro(codificado(u"encabezado"_s));
    for (int b = 0; b < 3; ++b) {
        d += comoRegistro("<START>");
        d += comoRegistro(codificado(u"TABLA%1"_s.arg(b)));
        for (int i = 0; i < 900; ++i) {
            if (i % 7 == 3) {
                d += comoRegistro(codificado(QString(244, QChar(u'a' + i % 26)) + u"//SIGUE//"_s));
                d += comoRegistro(codificado(QString(244, u'ñ') + u"//SIGUE//"_s));
            }
            d += comoRegistro(codificado(u"%1/*/fila %2/*/ÁÉÍ"_s.arg(b).arg(i)));
            if (i % 50 == 0)
                d += comoRegistro({});
        }
        d += comoRegistro("<FIN>");
    }
    return d;
}

// Everything a reader gives, or the fault that stopped it, as lines to compare.
QStringList Recorrer(LectorContenedor& lector)
{
    QStringList r = lector.Encabezados();
    try {
        while (lector.SiguienteBloque()) {
            r.append(u"bloque %1 %2"_s.arg(lector.NombreBloque()).arg(lector.RegistroBloque()));
            while (lector.SiguienteFila())
                r.append(u"fila %1 %2"_s.arg(lector.RegistroFila()).arg(lector.Fila()));
            r.append(u"fin %1"_s.arg(lector.RegistroFin()));
        }
        r.append(u"último %1"_s.arg(lector.UltimoRegistro()));
    } catch (const ErrorContenedor& e) {
        r.append(u"error %1 %2"_s.arg(e.Registro()).arg(e.Mensaje()));
    }
    return r;
}

// A device whose reads fail from a byte on, as a medium taken out half-way.
class DispositivoRoto : public QBuffer
{
public:
    DispositivoRoto(const QByteArray& datos, qint64 falla) : falla_(falla)
    {
        setData(datos);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* destino, qint64 maximo) override
    {
        if (pos() >= falla_)
            return -1;
        return QBuffer::readData(destino, std::min(maximo, falla_ - pos()));
    }

private:
    qint64 falla_;
};

} // namespace

class TstLectorFlujo : public QObject
{
    Q_OBJECT

private slots:
    void comoEnMemoria_data();
    void comoEnMemoria();
    void ilegible_data();
    void ilegible();
};

void TstLectorFlujo::comoEnMemoria_data()
{
    QTest::addColumn<QByteArray>("datos");
    const QByteArray grande = Grande();
    QByteArray largo = comoRegistro(codificado(u"1/*/x"_s));
    largo[0] = char(254);
    QTest::newRow("bloques en varias piezas") << grande;
    QTest::newRow("registros vacíos al final") << grande + comoRegistro({}) + comoRegistro({}) + "\0\0\0";
    QTest::newRow("último registro cortado") << grande + comoRegistro(codificado(u"resto"_s)).left(5);
    QTest::newRow("registro dañado al final") << grande + largo + comoRegistro({});
    QTest::newRow("registro dañado en medio") << grande.left(255 * 1500) + largo + grande.mid(255 * 1500);
    QTest::newRow("sin <FIN> en la segunda pieza") << grande.left(255 * 1100);
    QTest::newRow("vacío") << QByteArray();
}

void TstLectorFlujo::comoEnMemoria()
{
    // Read piece by piece, a file gives what the same bytes give in memory: rows, record numbers, the
    // last record that is not empty, and the same fault at the same record.
    QFETCH(QByteArray, datos);
    LectorContenedor enMemoria(datos, 1);
    QBuffer archivo;
    archivo.setData(datos);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    LectorContenedor porPiezas(archivo, datos.size(), 1);
    QCOMPARE(Recorrer(porPiezas), Recorrer(enMemoria));
}

void TstLectorFlujo::ilegible_data()
{
    QTest::addColumn<qint64>("falla");  // the byte from which reads fail; -1: none
    QTest::addColumn<qint64>("tamano"); // the size the reader is told
    QTest::addColumn<bool>("alAbrir");  // the first piece already fails

    const qint64 total = Grande().size();
    QTest::newRow("falla en la primera pieza") << qint64(1000) << total << true;
    QTest::newRow("falla a mitad del archivo") << qint64(255 * 2000 + 17) << total << false;
    QTest::newRow("más corto que su tamaño") << qint64(-1) << total + 255 << false;
    QTest::newRow("más largo que su tamaño") << qint64(-1) << total - 255 << false;
}

void TstLectorFlujo::ilegible()
{
    // A read that fails, or a file whose length is not the one it had, is an unreadable file, whether the
    // reader meets it row by row or when it looks for the last record; never a fault of the data.
    QFETCH(qint64, falla);
    QFETCH(qint64, tamano);
    QFETCH(bool, alAbrir);
    const QByteArray datos = Grande();
    DispositivoRoto archivo(datos, falla < 0 ? datos.size() : falla);
    if (alAbrir) {
        QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, LectorContenedor(archivo, tamano));
        return;
    }
    LectorContenedor lector(archivo, tamano);
    const auto leerTodo = [&] {
        while (lector.SiguienteBloque()) {
        }
    };
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, leerTodo());
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, lector.UltimoRegistro());

    DispositivoRoto otro(datos, falla < 0 ? datos.size() : falla);
    LectorContenedor alFinal(otro, tamano);
    QVERIFY(alFinal.SiguienteBloque());
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, alFinal.UltimoRegistro());
}

QTEST_GUILESS_MAIN(TstLectorFlujo)
#include "tst_lectorflujo.moc"

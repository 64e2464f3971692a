#include "ArchivoPrueba.h"
#include "common/base/Conexion.h"
#include "common/base/ManejadorSqlite.h"
#include "presentation/LectorContenedor.h"
#include "shell/importacion/ErrorImportacion.h"
#include "shell/importacion/ImportarDatosEmpresa.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;

namespace {

// Blocks of many rows, some of them continued over several records and some records empty, so that
// rows and pieces fall across the reader's pieces of the file (1,024 records).
QByteArray Grande()
{
    ArchivoPrueba a;
    a.Codificado(u"encabezado"_s);
    for (int b = 0; b < 3; ++b) {
        a.Plano(u"<START>"_s);
        a.Codificado(u"TABLA%1"_s.arg(b));
        for (int i = 0; i < 900; ++i) {
            if (i % 7 == 3)
                a.Fila(QString(400, QChar(u'a' + i % 26)) + u"/*/"_s + QString(200, u'ñ'));
            a.Fila(u"%1/*/fila %2/*/ÁÉÍ"_s.arg(b).arg(i));
            if (i % 50 == 0)
                a.Vacio();
        }
        a.Plano(u"<FIN>"_s);
    }
    return a.Contenido();
}

// A record whose length passes the 253 characters a record holds.
QByteArray RegistroLargo()
{
    QByteArray r(255, '\0');
    r[0] = char(254);
    return r;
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

// A device whose reads fail from a byte on, as a diskette taken out half-way.
class DisqueteRetirado : public QBuffer
{
public:
    DisqueteRetirado(const QByteArray& datos, qint64 falla) : falla_(falla)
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

// The diskette taken out as the import writes its first row of a table: from then on the file at ruta
// ends after `queda` bytes. A temporary trigger of the connection, which the import runs.
void RetirarAlEscribir(Conexion& conexion, const QString& tabla, const QString& ruta, qint64 queda)
{
    static QByteArray archivo;
    static qint64 largo = 0;
    archivo = QFile::encodeName(ruta);
    largo = queda;
    sqlite3* db = ManejadorSqlite(conexion.db());
    const auto retirar = [](sqlite3_context* contexto, int, sqlite3_value**) {
        if (::truncate(archivo.constData(), largo) != 0)
            sqlite3_result_error(contexto, "truncate", -1);
    };
    QCOMPARE(sqlite3_create_function_v2(db, "retirar_disquete", 0, SQLITE_UTF8, nullptr, retirar, nullptr,
                                        nullptr, nullptr),
             SQLITE_OK);
    const QByteArray disparador = "CREATE TEMP TRIGGER retiro AFTER INSERT ON " + tabla.toUtf8() +
                                  " BEGIN SELECT retirar_disquete(); END";
    QCOMPARE(sqlite3_exec(db, disparador.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

} // namespace

class TstLecturaPorPiezas : public QObject
{
    Q_OBJECT

private slots:
    void comoEnMemoria_data();
    void comoEnMemoria();
    void ilegible_data();
    void ilegible();
    void disqueteRetirado_data();
    void disqueteRetirado();
    void disqueteRetiradoSeAvisaConLaImportacionDeshecha();
};

void TstLecturaPorPiezas::comoEnMemoria_data()
{
    QTest::addColumn<QByteArray>("datos");
    const QByteArray grande = Grande();
    ArchivoPrueba vacios;
    vacios.Vacio();
    vacios.Vacio();
    ArchivoPrueba resto;
    resto.Codificado(u"resto"_s);
    QTest::newRow("bloques en varias piezas") << grande;
    QTest::newRow("registros vacíos al final") << grande + vacios.Contenido() + QByteArray(3, '\0');
    QTest::newRow("último registro cortado") << grande + resto.Contenido().left(5);
    QTest::newRow("registro dañado al final") << grande + RegistroLargo() + vacios.Contenido();
    QTest::newRow("registro dañado en medio")
        << grande.left(255 * 1500) + RegistroLargo() + grande.mid(255 * 1500);
    QTest::newRow("sin <FIN> en la segunda pieza") << grande.left(255 * 1100);
    QTest::newRow("vacío") << QByteArray();
}

void TstLecturaPorPiezas::comoEnMemoria()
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

void TstLecturaPorPiezas::ilegible_data()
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

void TstLecturaPorPiezas::ilegible()
{
    // A read that fails, or a file whose length is not the one it had, is an unreadable file, whether the
    // reader meets it row by row or when it looks for the last record; never a fault of the data.
    QFETCH(qint64, falla);
    QFETCH(qint64, tamano);
    QFETCH(bool, alAbrir);
    const QByteArray datos = Grande();
    DisqueteRetirado archivo(datos, falla < 0 ? datos.size() : falla);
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

    DisqueteRetirado otro(datos, falla < 0 ? datos.size() : falla);
    LectorContenedor alFinal(otro, tamano);
    QVERIFY(alFinal.SiguienteBloque());
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, alFinal.UltimoRegistro());
}

void TstLecturaPorPiezas::disqueteRetirado_data()
{
    QTest::addColumn<QString>("tabla"); // the second block's table
    QTest::addColumn<bool>("enTransaccion");
    QTest::newRow("archivo sano hasta el corte") << u"ACTIVIDADESEMP"_s << false;
    QTest::newRow("tabla que no se importa antes del corte") << u"ACTIVIDADES"_s << false;
    QTest::newRow("dentro de la transacción de la ventana") << u"ACTIVIDADESEMP"_s << true;
}

void TstLecturaPorPiezas::disqueteRetirado()
{
    // A file read piece by piece whose medium goes half-way is an unreadable file, told as such even when
    // the import had already met a fault of its rows, with nothing written.
    QFETCH(QString, tabla);
    QFETCH(bool, enTransaccion);
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    base.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, 5}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, u"123"_s}});
    base.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, 5}, {u"RAZONSOCIAL"_s, u"SUR S.A."_s}});
    base.Confirmar();
    if (enTransaccion)
        base.conexion().Ejecutar(u"UPDATE EMPRESAIND SET CUIT = '20-1-3' WHERE CODIGO = 5"_s);

    ArchivoPrueba archivo;
    archivo.Bloque(u"EMPRESAS"_s, {{u"123"_s, u"I"_s}});
    QList<QStringList> filas;
    for (int i = 0; i < 3000; ++i)
        filas.append({QString::number(1000 + i)});
    archivo.Bloque(tabla, filas);
    DisqueteRetirado disquete(archivo.Contenido(), qint64(255) * 2500);
    LectorContenedor lector(disquete, archivo.Contenido().size());
    QVERIFY_THROWS_EXCEPTION(ArchivoIlegible, ImportarArchivoDatosEmpresa(base.conexion(), lector));

    QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s), 0);
    QCOMPARE(base.Valor(u"SELECT CUIT FROM EMPRESAIND WHERE CODIGO = 5"_s).toString(),
             enTransaccion ? u"20-1-3"_s : QString());
    QCOMPARE(base.conexion().EnTransaccion(), enTransaccion);
}

void TstLecturaPorPiezas::disqueteRetiradoSeAvisaConLaImportacionDeshecha()
{
    // Through the main window's command: the file cannot be read as it is told when it cannot be opened,
    // and, since the import had begun, that nothing of it was kept, as every other failed import says.
    BaseDePrueba base(BaseDePrueba::Contenido::SoloDatosIniciales);
    base.Insertar(u"EMPRESAS"_s, {{u"CODIGO"_s, 5}, {u"TIPO"_s, u"I"_s}, {u"CODIGOQERN"_s, u"123"_s}});
    base.Insertar(u"EMPRESAIND"_s, {{u"CODIGO"_s, 5}, {u"RAZONSOCIAL"_s, u"SUR S.A."_s}});
    base.Confirmar();
    QTemporaryDir unidadA;
    qputenv("VORANE_UNIDAD_A", unidadA.path().toUtf8());
    const QString ruta = unidadA.filePath(u"DatosEmpresa.txt"_s);
    ArchivoPrueba archivo;
    archivo.Bloque(u"EMPRESAS"_s, {{u"123"_s, u"I"_s}});
    QList<QStringList> filas;
    for (int i = 0; i < 3000; ++i)
        filas.append({QString::number(1000 + i)});
    archivo.Bloque(u"ACTIVIDADESEMP"_s, filas);
    QVERIFY(archivo.Guardar(ruta));
    // Past the reader's first piece of the file, which it read before the import began.
    RetirarAlEscribir(base.conexion(), u"ACTIVIDADESEMP"_s, ruta, qint64(255) * 1500);

    DialogosGuion guion;
    guion
        .Mensaje({u"Ingrese un diskette en la unidad A:"_s, QString(), Dialogos::Icono::Informacion,
                  Dialogos::Botones::AceptarCancelar})
        .Mensaje({u"No se encuentra el archivo en el diskette o no es posible leerlo.\n\nSe buscó "
                  u"\"DatosEmpresa.txt\" en la carpeta \"%1\".\n\nNo se importó ningún dato: la base de "
                  u"datos quedó como estaba."_s.arg(unidadA.path()),
                  QString(), Dialogos::Icono::Informacion, Dialogos::Botones::Aceptar});
    qint64 codigo = 0;
    QVERIFY(!ImportarDatosEmpresa(base.conexion(), codigo));
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(QFileInfo(ruta).size(), qint64(255) * 1500); // the import did reach its rows
    QCOMPARE(base.Contar(u"ACTIVIDADESEMP"_s), 0);
    QCOMPARE(base.Contar(u"EMPRESAS"_s), 1);
    QVERIFY(!base.conexion().EnTransaccion());
    qunsetenv("VORANE_UNIDAD_A");
}

QTEST_MAIN(TstLecturaPorPiezas)
#include "tst_lecturaporpiezas.moc"

/*
 * Generates a file from block descriptions and checks the position of each record in it. A data
 * table pairs an Archivo with the expected map: header text, markers, table names, "fila" for a
 * data row and an empty string for an unwritten record. For each table row the test writes the
 * file through a freshly built database, then compares the map, the file size and the progress
 * reported.
 */
#include "MapaRegistros.h"
#include "common/base/Conexion.h"
#include "presentation/GeneradorArchivo.h"
#include "support/Fixture.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneradorArchivo;

Q_DECLARE_METATYPE(GeneradorArchivo::Archivo)

// Where the generator puts headers and blocks, on two tables of its own: UNO with two rows, VACIA empty.
class TstGeneradorArchivo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ubicacionDeLosBloques_data();
    void ubicacionDeLosBloques();

private:
    // Holds a database only between init() and cleanup(); Qt Test calls the _data function before
    // init(), so the table must be built without it.
    std::unique_ptr<Fixture::BaseDePrueba> db_;
};

void TstGeneradorArchivo::init()
{
    db_ = std::make_unique<Fixture::BaseDePrueba>(Fixture::BaseDePrueba::Contenido::SoloDatosIniciales);
    Conexion& c = db_->conexion();
    c.Ejecutar(u"CREATE TABLE UNO (EMPRESA INTEGER, NOMBRE TEXT)"_s);
    c.Ejecutar(u"CREATE TABLE VACIA (EMPRESA INTEGER, NOMBRE TEXT)"_s);
    // The row of company 8 must stay out: if the filter were ignored, a third "fila" would appear
    // in each UNO block.
    c.Ejecutar(u"INSERT INTO UNO VALUES (7, 'A'), (7, 'B'), (8, 'OTRA')"_s);
}

void TstGeneradorArchivo::cleanup()
{
    // Destroys the database before the next init(), whose assignment would otherwise build the new
    // one while the old still exists.
    db_.reset();
}

void TstGeneradorArchivo::ubicacionDeLosBloques_data()
{
    QTest::addColumn<Archivo>("archivo");
    QTest::addColumn<QStringList>("mapa");

    const QString uno = u"SELECT * FROM UNO WHERE EMPRESA = :empresa"_s;
    const QString vacia = u"SELECT * FROM VACIA WHERE EMPRESA = :empresa"_s;
    const QList<QPair<QString, QVariant>> empresa{{u":empresa"_s, 7}};

    // The counter after a block is the record after its rows: a "<FIN>" one further on leaves a record
    // unwritten, a "<START>" two further on another; an empty block left out takes no record.
    Archivo registracion;
    registracion.encabezados = {u"H1"_s, u"H2"_s};
    registracion.parametros = empresa;
    // The location is the advance to "<START>", then the extra advance to "<FIN>". Headers end at
    // 2, so the first block starts at 3, its rows fill 5 and 6, the counter is 7 and "<FIN>" falls
    // on 8. The third starts at 7 + 2 = 9 and leaves the counter at 13, so the last starts at 15
    // and 14 stays empty.
    registracion.bloques = {
        {.nombre = u"UNO"_s, .consulta = uno, .regla = Regla::Siempre, .ubicacion = {1, 1}},
        {.nombre = u"VACIA"_s, .consulta = vacia},
        {.nombre = u"UNO"_s, .consulta = uno, .regla = Regla::Requerida, .ubicacion = {2, 0}},
        {.nombre = u"VACIA"_s, .consulta = vacia, .regla = Regla::Siempre, .ubicacion = {2, 0}}};
    QTest::newRow("tras las filas") << registracion
                                    << QStringList{u"H1"_s,      u"H2"_s,   u"<START>"_s, u"UNO"_s,
                                                   u"fila"_s,    u"fila"_s, u""_s,        u"<FIN>"_s,
                                                   u"<START>"_s, u"UNO"_s,  u"fila"_s,    u"fila"_s,
                                                   u"<FIN>"_s,   u""_s,     u"<START>"_s, u"VACIA"_s,
                                                   u"<FIN>"_s};

    // The counter after a block is its "<FIN>": the next block follows it whatever was left out.
    Archivo licitacion = registracion;
    licitacion.contador = Contador::TrasFin;
    // With "<FIN>" on 8 the counter is 8, and the last block, with the default location, starts at
    // 9.
    licitacion.bloques = {{.nombre = u"UNO"_s, .consulta = uno, .regla = Regla::Siempre, .ubicacion = {1, 1}},
                          {.nombre = u"VACIA"_s, .consulta = vacia},
                          {.nombre = u"UNO"_s, .consulta = uno, .regla = Regla::Siempre}};
    QTest::newRow("tras el fin") << licitacion
                                 << QStringList{u"H1"_s,   u"H2"_s,   u"<START>"_s, u"UNO"_s,     u"fila"_s,
                                                u"fila"_s, u""_s,     u"<FIN>"_s,   u"<START>"_s, u"UNO"_s,
                                                u"fila"_s, u"fila"_s, u"<FIN>"_s};

    Archivo enBloque;
    enBloque.encabezados = {u"*CODIGO*"_s, u"1520"_s};
    // The headers get their own "<START>" and "<FIN>", with no table name between them.
    enBloque.encabezadoEnBloque = true;
    enBloque.parametros = empresa;
    enBloque.bloques = {{.nombre = u"UNO"_s, .consulta = uno}};
    QTest::newRow("encabezado en un bloque")
        << enBloque << QStringList{u"<START>"_s, u"*CODIGO*"_s, u"1520"_s, u"<FIN>"_s, u"<START>"_s,
                                   u"UNO"_s,     u"fila"_s,     u"fila"_s, u"<FIN>"_s};
}

void TstGeneradorArchivo::ubicacionDeLosBloques()
{
    QFETCH(Archivo, archivo);
    QFETCH(QStringList, mapa);

    const QString ruta = db_->home() + u"/archivo.txt"_s;
    int avance = 0;
    QVERIFY(Generar(db_->conexion(), archivo, ruta, [&](int n) { avance += n; }));
    // Reads one record past the end, which must come back empty.
    QCOMPARE(MapaRegistros(ruta, 1, quint32(mapa.size()) + 1), mapa + QStringList{u""_s});
    // Unwritten records take up their 255 bytes too: 17 records make 4335.
    QCOMPARE(QFile(ruta).size(), qint64(mapa.size()) * 255);
    // A block left out still advances the progress by 10, so the first case's four blocks give 40.
    QCOMPARE(avance, int(archivo.bloques.size()) * 10);
}

QTEST_GUILESS_MAIN(TstGeneradorArchivo)
#include "tst_generadorarchivo.moc"

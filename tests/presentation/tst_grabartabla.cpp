/*
 * Checks how query results are written to a presentation file and read back from it. The usual
 * path creates a table in a fresh SQLite database, commits, and hands a query to GrabarTabla,
 * which writes bare rows, or to GrabarBloque, which encloses them in a named block; after Terminar
 * the same path is read again through the container reader or record by record. Both writers take
 * a record number by reference with different meanings: GrabarTabla keeps the next free record in
 * it, GrabarBloque the last one used. Text the file cannot hold must raise ErrorContenedor, and
 * unusable stored figures ErrorBaseDatos.
 */
#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
#include "presentation/FilaContenedor.h"
#include "presentation/LectorContenedor.h"
#include "presentation/MDLGenArchivoPres.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TstGrabarTabla : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textoNumero_data();
    void textoNumero();
    void textoValor_data();
    void textoValor();
    void columnasNulas();
    void consultaVaciaOLeida();
    void encadenadoDeBloques();
    void idaYVueltaDeUnaTabla();
    void idaYVueltaDeLaBaseDePrueba();
    void rechazaDatosQueElArchivoNoGuarda_data();
    void rechazaDatosQueElArchivoNoGuarda();
    void separar();
    void rechazaCifrasQueNoSonNumero_data();
    void rechazaCifrasQueNoSonNumero();
    void mesDeCierreComoElNumeroLeido_data();
    void mesDeCierreComoElNumeroLeido();

private:
    // Valid only after init has made dir_. Since the directory is new for each test, no records of
    // an earlier test can be in the file.
    QString archivo() const { return dir_->filePath(u"20123456789_05032006_I.txt"_s); }
    // The block's rows as the reader gives them back.
    QList<QStringList> filasLeidas(const QString& bloque) const;

    // Declared before db_ so that it is destroyed after it: the connection must be closed before
    // the directory holding its database is removed.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Conexion> db_;
};

// Runs before each test function and each data row, so rows that create the same table do not
// collide. Replacing dir_ also deletes the directory of the previous run.
void TstGrabarTabla::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    const QString ruta = dir_->filePath(u"Registro.db"_s);
    // SQLite takes a zero-length file as an empty database, so the connection opens on a file that
    // exists and has no tables yet.
    QFile vacia(ruta);
    QVERIFY(vacia.open(QIODevice::WriteOnly));
    vacia.close();
    db_ = std::make_unique<Conexion>(ruta);
}

// Closes the connection while its directory still exists. The directory itself stays until the
// next init replaces it or the test object is destroyed.
void TstGrabarTabla::cleanup()
{
    db_.reset();
}

// Reads the file from disk again, so it has to follow Terminar. A missing block and a block
// without rows both give an empty list; a test that must tell them apart looks at Bloques instead.
QList<QStringList> TstGrabarTabla::filasLeidas(const QString& bloque) const
{
    const ContenidoContenedor c = LeerArchivoContenedor(archivo());
    // Points into c, which therefore has to outlive the loop below.
    const BloqueLeido* b = c.Bloque(bloque);
    if (!b)
        return {};
    QList<QStringList> filas;
    for (const FilaLeida& f : b->Filas)
        filas.append(f.Campos);
    return filas;
}

// The written form of a number: decimal comma, no thousands separator, no exponent, no trailing
// zeros and no sign on zero. The binary noise row starts from 0.30000000000000004 and must still
// give "0,3".
void TstGrabarTabla::textoNumero_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("con fracción") << 1500.5 << u"1500,5"_s;
    QTest::newRow("entero en coma flotante") << 2.0 << u"2"_s;
    QTest::newRow("negativo") << -0.25 << u"-0,25"_s;
    QTest::newRow("ruido binario") << 0.1 + 0.2 << u"0,3"_s;
    QTest::newRow("sin separador de miles") << 1234567.891 << u"1234567,891"_s;
    QTest::newRow("pequeño, sin exponente") << 1e-7 << u"0,0000001"_s;
    QTest::newRow("grande, sin exponente") << 1e20 << u"100000000000000000000"_s;
    QTest::newRow("cero") << 0.0 << u"0"_s;
    QTest::newRow("cero negativo") << -0.0 << u"0"_s;
    QTest::newRow("centavos") << 99999999.99 << u"99999999,99"_s;
}

void TstGrabarTabla::textoNumero()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    // Goes through Decimal, as the expected text is made of the decimal digits the double stands
    // for and not of its exact binary value.
    QCOMPARE(FilaContenedor::TextoNumero(Decimal::DeDouble(valor)), texto);
}

// The declared column type decides the text as much as the value does: the string 2006-03-05
// becomes 05/03/2006 in a DATE column and stays as it is in a TEXT column. In the row with 16
// digits the nearest double is 9999999999999.974609375, so rounding the binary value would give
// ,97; the expected ,98 comes from rounding the decimal figure ,975.
void TstGrabarTabla::textoValor_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("texto");
    QTest::newRow("Null") << u"TEXT"_s << QVariant() << QString();
    // Null and empty text share one written form, so the file does not keep the difference between
    // them.
    QTest::newRow("texto vacío") << u"TEXT"_s << QVariant(QString(u""_s)) << QString();
    QTest::newRow("texto tal cual, con salto de línea")
        << u"TEXT"_s << QVariant(u"  Av. Belgrano 1200\r\nPiso 3 "_s) << u"  Av. Belgrano 1200\r\nPiso 3 "_s;
    // Digits in a text column are not a number: the leading zeros must survive.
    QTest::newRow("texto de dígitos") << u"TEXT"_s << QVariant(u"0012"_s) << u"0012"_s;
    QTest::newRow("entero") << u"INTEGER"_s << QVariant(4512) << u"4512"_s;
    QTest::newRow("entero negativo") << u"INTEGER"_s << QVariant(-7) << u"-7"_s;
    QTest::newRow("real con fracción") << u"REAL"_s << QVariant(1500.5) << u"1500,5"_s;
    QTest::newRow("real entero") << u"REAL"_s << QVariant(2.0) << u"2"_s;
    // The mean of ,99 and ,96 stored with 16 digits: the figure it stands for, ,975, rounded once.
    QTest::newRow("real de 16 cifras") << u"REAL"_s << QVariant(9999999999999.975) << u"9999999999999,98"_s;
    QTest::newRow("Null en real") << u"REAL"_s << QVariant() << QString();
    QTest::newRow("fecha") << u"DATE"_s << QVariant(u"2006-03-05"_s) << u"05/03/2006"_s;
    QTest::newRow("fecha con hora") << u"DATETIME"_s << QVariant(u"2006-03-05 14:03:09"_s)
                                    << u"05/03/2006 14:03:09"_s;
    QTest::newRow("fecha con hora ISO")
        << u"DATETIME"_s << QVariant(u"2006-11-02T09:05:07"_s) << u"02/11/2006 09:05:07"_s;
    // Midnight and a date without a time give the same text, so a reader cannot tell one from the
    // other.
    QTest::newRow("medianoche no se escribe")
        << u"DATETIME"_s << QVariant(u"2006-03-05 00:00:00"_s) << u"05/03/2006"_s;
    QTest::newRow("Null en fecha") << u"DATE"_s << QVariant() << QString();
    // Text that does not parse as a date passes through unchanged instead of being dropped or
    // refused.
    QTest::newRow("fecha que no es fecha, tal cual")
        << u"DATE"_s << QVariant(u"a convenir"_s) << u"a convenir"_s;
    QTest::newRow("texto con forma de fecha en columna de texto")
        << u"TEXT"_s << QVariant(u"2006-03-05"_s) << u"2006-03-05"_s;
}

// Sends the value through the whole path, from database to file and back, so the column type is
// taken from a real query.
void TstGrabarTabla::textoValor()
{
    QFETCH(QString, tipo);
    QFETCH(QVariant, guardado);
    QFETCH(QString, texto);
    // A type name cannot be bound as a parameter, so it goes into the SQL text; the value itself
    // is bound below.
    db_->Ejecutar(u"CREATE TABLE VALOR (ID INTEGER, X %1)"_s.arg(tipo));
    db_->Ejecutar(u"INSERT INTO VALOR VALUES (1, ?)"_s, {guardado});
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    // Zero means no record is used yet, so the block starts at record 1.
    quint32 ultimo = 0;
    QSqlQuery q = db_->Consulta(u"select * from VALOR"_s);
    MDLGenArchivoPres::GrabarBloque(q, u"VALOR"_s, a, ultimo);
    a.Terminar();
    QCOMPARE(filasLeidas(u"VALOR"_s), (QList<QStringList>{{u"1"_s, texto}}));
}

// Nulls must keep their places, or the fields after them would shift to the wrong column. Looks at
// the raw records, since the split rows would not show the separators themselves.
void TstGrabarTabla::columnasNulas()
{
    db_->Ejecutar(u"CREATE TABLE T (N INTEGER, A TEXT, B DATE, C INTEGER)"_s);
    db_->Ejecutar(
        u"INSERT INTO T VALUES (1, NULL, NULL, 7), (2, NULL, NULL, NULL), (3, 'x', '2006-03-05', NULL)"_s);
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 r = 1;
    // N only fixes the order of the rows; it is not selected and so does not reach the file.
    QSqlQuery q = db_->Consulta(u"select A, B, C from T order by N"_s);
    // Three short rows take records 1 to 3, and the result is the next free one, 4.
    QCOMPARE(MDLGenArchivoPres::GrabarTabla(q, a, r), 4u);
    a.Terminar();

    QFile f(archivo());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    const LectorRegistros registros(datos);
    QCOMPARE(registros.Texto(1), u"/*//*/7"_s);
    // A row whose values are all Null is its separators, never an empty record.
    QCOMPARE(registros.Texto(2), u"/*//*/"_s);
    // The slashes of a date do not clash with the separator, which needs an asterisk between two
    // slashes. The last separator stands before the Null in C.
    QCOMPARE(registros.Texto(3), u"x/*/05/03/2006/*/"_s);
}

// Queries with nothing left to give must write nothing and leave the record number alone, so that
// the next write lands in the right place.
void TstGrabarTabla::consultaVaciaOLeida()
{
    db_->Ejecutar(u"CREATE TABLE T (A INTEGER, B TEXT)"_s);
    db_->Ejecutar(u"INSERT INTO T VALUES (1, 'uno')"_s);
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 r = 7;
    QSqlQuery vacia = db_->Consulta(u"select * from T where A > ?"_s, {100});
    QCOMPARE(MDLGenArchivoPres::GrabarTabla(vacia, a, r), 7u);
    QCOMPARE(r, 7u);

    // Stepping past the last row leaves the query at its end. The writer has to go on from there
    // and not start over, hence 7 again.
    QSqlQuery leida = db_->Consulta(u"select * from T"_s);
    while (leida.next()) {
    }
    QCOMPARE(MDLGenArchivoPres::GrabarTabla(leida, a, r), 7u);

    // A query on its first row is written from that row, and left at its end.
    QSqlQuery enPrimera = db_->Consulta(u"select * from T"_s);
    QVERIFY(enPrimera.next());
    QCOMPARE(MDLGenArchivoPres::GrabarTabla(enPrimera, a, r), 8u);
    QCOMPARE(enPrimera.at(), int(QSql::AfterLastRow));
    a.Terminar();
    // One row was written, at record 7. Records are placed by number, so the file reaches the end
    // of that record, 7 * 255 = 1785 bytes, though 1 to 6 were not written.
    QFile f(archivo());
    QCOMPARE(f.size(), 7 * 255);
}

// Writes three blocks one after another with a single counter and checks where each begins and
// ends. A block costs three records besides its rows: start mark, name and end mark.
void TstGrabarTabla::encadenadoDeBloques()
{
    db_->Ejecutar(u"CREATE TABLE EMPRESAS (CODIGO INTEGER, RAZONSOCIAL TEXT)"_s);
    db_->Ejecutar(u"CREATE TABLE OBRA (ID INTEGER, EMPRESA INTEGER, DESIGNACION TEXT)"_s);
    db_->Ejecutar(u"INSERT INTO EMPRESAS VALUES (1, 'Constructora del Sur S.A.')"_s);
    db_->Ejecutar(u"INSERT INTO OBRA VALUES (1, 1, 'Escuela N° 12'), (2, 1, ?)"_s, {QString(400, u'D')});
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    // The headers take records 1 to 5 and are written by number, outside the block counter.
    for (quint32 r = 1; r <= 5; ++r)
        a.GrabarRegistro(r, u"encabezado %1"_s.arg(r));
    // The last header record. The first block therefore has its start mark at 6, its name at 7,
    // its row at 8 and its end mark at 9.
    quint32 ultimo = 5;
    QSqlQuery empresas = db_->Consulta(u"select * from EMPRESAS"_s);
    QCOMPARE(MDLGenArchivoPres::GrabarBloque(empresas, u"EMPRESAS"_s, a, ultimo), 9u); // rows at 8
    // No work belongs to company 99. The block must still be written, empty, so that a reader
    // finds its name.
    QSqlQuery nada = db_->Consulta(u"select * from OBRA where EMPRESA = ?"_s, {99});
    QCOMPARE(MDLGenArchivoPres::GrabarBloque(nada, u"REFERENCIAS"_s, a, ultimo), 12u); // 10, 11, "<FIN>" 12
    QSqlQuery obras = db_->Consulta(u"select * from OBRA where EMPRESA = ? order by ID"_s, {1});
    QCOMPARE(MDLGenArchivoPres::GrabarBloque(obras, u"OBRA"_s, a, ultimo), 18u); // rows 15, 16-17
    QCOMPARE(ultimo, 18u);
    a.Terminar();

    // The 5 tells the reader how many header records come before the first block.
    const ContenidoContenedor c = LeerArchivoContenedor(archivo(), 5);
    QCOMPARE(c.Bloques.size(), 3);
    QCOMPARE(c.Bloques[0].Registro, 6u);
    QCOMPARE(c.Bloques[0].RegistroFin, 9u);
    QCOMPARE(c.Bloques[1].Nombre, u"REFERENCIAS"_s);
    QVERIFY(c.Bloques[1].Filas.isEmpty());
    QCOMPARE(c.Bloques[2].Registro, 13u);
    QCOMPARE(c.Bloques[2].Filas.size(), 2);
    // A continued row is known by its first record, and its pieces come back joined as one row.
    QCOMPARE(c.Bloques[2].Filas[1].Registro, 16u);
    QCOMPARE(c.Bloques[2].Filas[1].Campos, (QStringList{u"2"_s, u"1"_s, QString(400, u'D')}));
}

// Compares what is read back with texts built straight from the same query, then checks some of
// them against literals.
void TstGrabarTabla::idaYVueltaDeUnaTabla()
{
    // Every kind of column, accents, Nulls and rows long enough to be continued.
    db_->Ejecutar(u"CREATE TABLE OBRA (ID INTEGER, DESIGNACION TEXT, MONTO REAL, \"AÑO\" INTEGER, "
                  u"FECHAINICIO DATE, ACTUALIZADO DATETIME, UBICACION TEXT)"_s);
    // The remainders spread the special cases over different rows: no amount every fourth row, no
    // start date every third, no location every fifth. The growing run of accented letters, five
    // more per row, makes the later rows too long for one record.
    for (int i = 1; i <= 60; ++i) {
        db_->Ejecutar(
            u"INSERT INTO OBRA VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            {i, QString(u"Pavimentación calle Nº %1 – tramo ñandú "_s.arg(i) + QString(i * 5, u'é')),
             i % 4 == 0 ? QVariant() : QVariant(i * 1234.25), 1990 + i % 20,
             i % 3 == 0 ? QVariant() : QVariant(u"2006-%1-15"_s.arg(i % 12 + 1, 2, 10, QChar(u'0'))),
             u"2007-01-02 %1:00:00"_s.arg(i % 24, 2, 10, QChar(u'0')),
             i % 5 == 0 ? QString() : u"Río Cuarto, Córdoba\n(acceso por ruta 8)"_s});
    }
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 ultimo = 0;
    QSqlQuery q = db_->Consulta(u"select * from OBRA order by ID"_s);
    MDLGenArchivoPres::GrabarBloque(q, u"OBRA"_s, a, ultimo);
    a.Terminar();

    QList<QStringList> esperadas;
    QSqlQuery fuente = db_->Consulta(u"select * from OBRA order by ID"_s);
    const QList<bool> fechas{false, false, false, false, true, true, false};
    // Asked before the query stands on a row, so the answer comes from the columns and not from
    // their values.
    QCOMPARE(MDLGenArchivoPres::ColumnasFecha(fuente), fechas);
    bool continuadas = false;
    while (fuente.next()) {
        QStringList campos;
        for (int i = 0; i < 7; ++i)
            campos.append(FilaContenedor::TextoValor(fuente.value(i), fechas.at(i)));
        // 253 is what a 255-byte record holds after its two length bytes. Without a row above it
        // the test would pass and prove nothing about continued rows.
        continuadas = continuadas || campos.join(u"/*/"_s).size() > 253;
        esperadas.append(campos);
    }
    QVERIFY(continuadas);
    QCOMPARE(filasLeidas(u"OBRA"_s), esperadas);
    // The expected lists come from TextoValor itself, so a wrong format there could agree on both
    // sides; this literal row rules that out. For i = 3 the amount is 3 * 1234.25 = 3702.75, the
    // year 1990 + 3, and the start date Null because 3 % 3 is 0.
    QCOMPARE(esperadas[2],
             (QStringList{u"3"_s, u"Pavimentación calle Nº 3 – tramo ñandú "_s + QString(15, u'é'),
                          u"3702,75"_s, u"1993"_s, QString(), u"02/01/2007 03:00:00"_s,
                          u"Río Cuarto, Córdoba\n(acceso por ruta 8)"_s}));
    QCOMPARE(esperadas[0][5], u"02/01/2007 01:00:00"_s);
    // Index 23 is i = 24, whose hour is 24 % 24 = 0, so the time is left out.
    QCOMPARE(esperadas[23][5], u"02/01/2007"_s); // midnight
}

// The same round trip over the joins on the populated test database. It uses the fixture's
// connection and not db_; only the file path comes from init.
void TstGrabarTabla::idaYVueltaDeLaBaseDePrueba()
{
    Fixture::BaseDePrueba base;
    Conexion& db = base.conexion();
    const QVariantList empresa{Fixture::kJuridica};
    // Whole rows of a table, a table through a join, and all columns of one table followed by a
    // column of another, as the presentation files dump them.
    const QList<QPair<QString, QString>> bloques{
        {u"EMPRESAS"_s, u"select * from EMPRESAS where CODIGO = ?"_s},
        {u"OBRA"_s,
         u"select O.* from OBRA O join OBRAEMP E on E.IDOBRA = O.ID where E.EMPRESA = ? order by O.ID"_s},
        {u"AMPLIACION"_s,
         u"select A.*, M.CODIGOQERN from AMPLIACION A join OBRAEMP E on E.IDOBRA = A.OBRA "
         u"join EMPRESAS M on M.CODIGO = E.EMPRESA where E.EMPRESA = ? order by A.IDAMPL"_s}};
    {
        // The enclosing block ends the life of the writer before the file is copied and read.
        ArchivoPresentacion a(archivo());
        const QStringList encabezados{u"*30712345671010320241234*"_s, u"PRESIDENTE"_s,
                                      Fixture::kCodigoQernJuridica, Fixture::kRazonSocialJuridica,
                                      Fixture::kCuitJuridica};
        for (int i = 0; i < encabezados.size(); ++i)
            a.GrabarRegistro(quint32(i + 1), encabezados.at(i));
        quint32 ultimo = 5;
        for (const auto& [nombre, sql] : bloques) {
            QSqlQuery q = db.Consulta(sql, empresa);
            MDLGenArchivoPres::GrabarBloque(q, nombre, a, ultimo);
        }
        a.Terminar();
    }
    // Opt-in by environment variable: leaves a copy where it outlives the temporary directory.
    if (const QString artefactos = qEnvironmentVariable("VORANE_TEST_ARTIFACTS"); !artefactos.isEmpty()) {
        QDir().mkpath(artefactos);
        const QString copia = QDir(artefactos).filePath(u"contenedor_base_de_prueba.txt"_s);
        // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
        QFile::remove(copia);
        QFile::copy(archivo(), copia);
    }

    const ContenidoContenedor leido = LeerArchivoContenedor(archivo(), 5);
    QCOMPARE(leido.Encabezados.at(3), Fixture::kRazonSocialJuridica);
    QCOMPARE(leido.Bloques.size(), bloques.size());
    for (qsizetype b = 0; b < bloques.size(); ++b) {
        QCOMPARE(leido.Bloques[b].Nombre, bloques[b].first);
        // Runs the same SQL again as the source of the expected rows. The two queries that can
        // give several rows are ordered, otherwise the comparison would depend on chance.
        QSqlQuery q = db.Consulta(bloques[b].second, empresa);
        const QList<bool> fechas = MDLGenArchivoPres::ColumnasFecha(q);
        QList<QStringList> esperadas;
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < fechas.size(); ++i)
                campos.append(FilaContenedor::TextoValor(q.value(i), fechas.at(i)));
            esperadas.append(campos);
        }
        // Two empty lists would compare equal, so a fixture without rows must fail here.
        QVERIFY(!esperadas.isEmpty());
        QList<QStringList> filas;
        for (const FilaLeida& f : leido.Bloques[b].Filas)
            filas.append(f.Campos);
        QCOMPARE(filas, esperadas);
    }

    // Values as the registry reads them.
    const QStringList obra = leido.Bloque(u"OBRA"_s)->Filas[0].Campos;
    QCOMPARE(obra.size(), 17);
    QCOMPARE(obra[0], Fixture::kObraTerminadaJuridica);
    QCOMPARE(obra[1], u"PAVIMENTACIÓN RUTA PROVINCIAL 5, TRAMO VALDORA - LA PUNTILLA"_s);
    QCOMPARE(obra.mid(8, 9), (QStringList{u"20/01/2021"_s, u"15/03/2021"_s, u"01/04/2021"_s, u"30/06/2022"_s,
                                          u"18500000"_s, u"01/2021"_s, u"12"_s, QString(), u"8,5"_s}));
    // The last field is the column taken from EMPRESAS; it must follow the columns of AMPLIACION.
    const QStringList ampliacion = leido.Bloque(u"AMPLIACION"_s)->Filas[1].Campos;
    QCOMPARE(ampliacion,
             (QStringList{u"2"_s, Fixture::kObraTerminadaJuridica, u"M"_s, u"05/03/2022"_s, QString(),
                          u"2150000,5"_s, u"01/2022"_s, Fixture::kCodigoQernJuridica}));
}

void TstGrabarTabla::rechazaDatosQueElArchivoNoGuarda_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("mensaje");
    const QString separa =
        u"El dato \"%1\" (EQUIPO.DESIGNACION) contiene \"/*/\" o termina en \"/*\", y en el "
        u"archivo de presentación \"/*/\" separa los datos. Corríjalo y vuelva a generar el "
        u"archivo."_s;
    QTest::newRow("separador dentro de un dato") << u"Tanque 1/*/2"_s << separa.arg(u"Tanque 1/*/2"_s);
    // "Tanque /*" followed by the separator and "3" would read back as "Tanque " and "*/3".
    QTest::newRow("dato que termina en /*") << u"Tanque /*"_s << separa.arg(u"Tanque /*"_s);
    QTest::newRow("carácter fuera de Windows-1252")
        << u"Grúa 50 t ≥ 10 m"_s
        << u"El dato \"Grúa 50 t ≥ 10 m\" (EQUIPO.DESIGNACION) contiene el carácter \"≥\", que el archivo de "
           u"presentación no puede guardar. Corríjalo y vuelva a generar el archivo."_s;
}

// The bad row stands between two good ones, which shows that writing stops at it and that the row
// before it is kept.
void TstGrabarTabla::rechazaDatosQueElArchivoNoGuarda()
{
    QFETCH(QString, valor);
    QFETCH(QString, mensaje);
    db_->Ejecutar(u"CREATE TABLE EQUIPO (ID INTEGER, DESIGNACION TEXT, CANTIDAD INTEGER)"_s);
    db_->Ejecutar(u"INSERT INTO EQUIPO VALUES (1, 'Retroexcavadora', 1), (2, ?, 3), (3, 'Camión', 2)"_s,
                  {valor});
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 r = 1;
    QSqlQuery q = db_->Consulta(u"select * from EQUIPO order by ID"_s);
    try {
        // The number is advanced by reference row by row, so it still tells how far the writer got
        // when an exception leaves the call.
        MDLGenArchivoPres::GrabarTabla(q, a, r);
        QFAIL("no se rechazó");
    } catch (const ErrorContenedor& e) {
        QCOMPARE(e.Mensaje(), mensaje);
    }
    // The rows before stay; nothing of the refused one was written.
    QCOMPARE(r, 2u);
    a.Terminar();
    // One record of 255 bytes, the first row. Terminar still works after the refusal.
    QFile f(archivo());
    QCOMPARE(f.size(), 255);
}

// Splitting and joining on their own, without a file. Text without a separator is one field, and
// two separators make three fields even when nothing stands between them.
void TstGrabarTabla::separar()
{
    QCOMPARE(FilaContenedor::Separar(u"a"_s), QStringList{u"a"_s});
    QCOMPARE(FilaContenedor::Separar(u"/*//*/"_s), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(FilaContenedor::Unir({u"1"_s, QString(), u"x"_s}), u"1/*//*/x"_s);
    // Joining refuses the separator inside a field, since splitting the result would give one
    // field too many.
    QVERIFY_THROWS_EXCEPTION(ErrorContenedor, FilaContenedor::Unir({u"a/*/b"_s}));
}

// Each row holds the stored amount and the part of the message that depends on it. SQLite keeps
// "inf" as text in a REAL column because it does not look like a number.
void TstGrabarTabla::rechazaCifrasQueNoSonNumero_data()
{
    QTest::addColumn<QVariant>("monto");
    QTest::addColumn<QString>("mostrado");
    const QString rango = u"Debe ser un número de -9.999.999.999.999,99 a 9.999.999.999.999,99."_s;
    QTest::newRow("texto") << QVariant(u"inf"_s) << u"no es un número válido: «inf»."_s;
    // The message shows an exponent here, while the 19-digit figure of the next row is written out
    // in full.
    QTest::newRow("más de 38 cifras") << QVariant(1e300) << u"está fuera de rango: «1e+300». "_s + rango;
    QTest::newRow("fuera del rango del monto")
        << QVariant(9.3e18) << u"está fuera de rango: «9300000000000000000». "_s + rango;
}

// A stored amount that cannot be used must stop the block with an error that names the figure and
// the work, taken from the ID column, instead of reaching the file.
void TstGrabarTabla::rechazaCifrasQueNoSonNumero()
{
    QFETCH(QVariant, monto);
    QFETCH(QString, mostrado);
    db_->Ejecutar(u"CREATE TABLE OBRA (ID TEXT, MONTOCONTRACTUALORIGN REAL)"_s);
    db_->Ejecutar(u"INSERT INTO OBRA VALUES ('1_0000001_01012020', ?)"_s, {monto});
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 ultimo = 0;
    QSqlQuery q = db_->Consulta(u"select * from OBRA"_s);
    try {
        MDLGenArchivoPres::GrabarBloque(q, u"OBRA"_s, a, ultimo);
        QFAIL("the figure was written");
    } catch (const ErrorBaseDatos& e) {
        QCOMPARE(e.Mensaje(), u"El valor del monto contractual guardado para la obra 1_0000001_01012020 "
                              "%1 Corríjalo antes de continuar."_s.arg(mostrado));
    }
}

// An empty mensaje means the value must be written. The number 7 goes into a TEXT column, which
// SQLite stores as the text "7", so it takes the same path as the others.
void TstGrabarTabla::mesDeCierreComoElNumeroLeido_data()
{
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("diciembre de un build anterior") << QVariant(u"12,0"_s) << u"12"_s << QString();
    QTest::newRow("cero a la izquierda") << QVariant(u"03"_s) << u"3"_s << QString();
    QTest::newRow("número") << QVariant(7) << u"7"_s << QString();
    QTest::newRow("vacío") << QVariant(u""_s) << QString() << QString();
    QTest::newRow("nulo") << QVariant() << QString() << QString();
    // A decimal part of zero, as in "12,0", is accepted, but a real fraction is refused and not
    // rounded.
    QTest::newRow("fracción") << QVariant(u"3,5"_s) << QString()
                              << u"El valor del mes de cierre del ejercicio guardado para la empresa 1 no es "
                                 u"un número entero: «3,5». Debe ser un número entero de 1 a 12. "
                                 u"Corríjalo antes de continuar."_s;
}

// The file carries the closing month every window reads: "12", never the "12,0" an earlier build stored.
void TstGrabarTabla::mesDeCierreComoElNumeroLeido()
{
    QFETCH(QVariant, guardado);
    QFETCH(QString, escrito);
    QFETCH(QString, mensaje);
    db_->Ejecutar(u"CREATE TABLE EMPRESAIND (CODIGO INTEGER, CIERREEJER TEXT)"_s);
    db_->Ejecutar(u"INSERT INTO EMPRESAIND VALUES (1, ?)"_s, {guardado});
    db_->Confirmar();

    ArchivoPresentacion a(archivo());
    quint32 ultimo = 0;
    QSqlQuery q = db_->Consulta(u"select * from EMPRESAIND"_s);
    try {
        MDLGenArchivoPres::GrabarBloque(q, u"EMPRESAIND"_s, a, ultimo);
        // Reached when nothing was thrown, so a row that expects a message fails here.
        QVERIFY(mensaje.isEmpty());
    } catch (const ErrorBaseDatos& e) {
        // An exception in a row that expects none fails too, because its message is compared with
        // an empty text.
        QCOMPARE(e.Mensaje(), mensaje);
        return;
    }
    a.Terminar();
    QCOMPARE(filasLeidas(u"EMPRESAIND"_s), (QList<QStringList>{{u"1"_s, escrito}}));
}

// A core application is enough, as nothing here opens a window. The include after it brings in the
// meta-object code that a Q_OBJECT class inside a .cpp file needs.
QTEST_GUILESS_MAIN(TstGrabarTabla)
#include "tst_grabartabla.moc"

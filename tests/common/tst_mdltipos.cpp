/*
 * Checks the text helpers of MDLTipos: filters that rewrite a string, date converters, word
 * counting and picking, insertion in folio order, and a reversible scrambler. The filters share
 * one signature, so a single table of function pointers drives them. The word functions trim the
 * string they are given, which is why the tests hand them copies and check that effect apart. The
 * scrambler is checked first on each byte value and then on whole and split texts.
 */
#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/cp1252.h"

#include <QTest>

using namespace MDLTipos;
using namespace Qt::StringLiterals;

class TstMdlTipos : public QObject
{
    Q_OBJECT

private slots:
    void filtros_data();
    void filtros();
    void fechas_data();
    void fechas();
    void fechaDesdeDDMMAAAA_data();
    void fechaDesdeDDMMAAAA();
    void palabras_data();
    void palabras();
    void palabrasRecortanElTexto();
    void insertarPorFolio();
    void scramblerEsBiyectivo();
    void scramblerTextos_data();
    void scramblerTextos();
};

using Filtro = QString (*)(const QString&);
// Registers the pointer type so that a table column can hold the function to call; the alias gives
// the macro a plain name for it.
Q_DECLARE_METATYPE(Filtro)

void TstMdlTipos::filtros_data()
{
    QTest::addColumn<Filtro>("filtro");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("salida");
    // Its typed parameter turns each function's address into a Filtro, the exact type the column
    // expects, and keeps the column order in one place.
    const auto fila = [](const char* nombre, Filtro f, const QString& a, const QString& b) {
        QTest::newRow(nombre) << f << a << b;
    };
    // An empty text stays empty through each of the listed filters.
    for (Filtro f : {&EscaparComillas, &NumeroASql, &QuitarPuntos, &QuitarPuntosDocumento, &PuntoAComa,
                     &LimpiarFecha, &ExtraerMayusculas})
        fila("vacío", f, QString(), QString());
    fila("comillas sin apóstrofo", &EscaparComillas, u"ABC"_s, u"ABC"_s);
    fila("comillas dobladas", &EscaparComillas, u"D'ANGELO"_s, u"D''ANGELO"_s);
    fila("dos apóstrofos seguidos dan cuatro", &EscaparComillas, u"A''B"_s, u"A''''B"_s);
    // The dots have to go before the comma becomes a point. The other way round, 1.234,5 would
    // turn into 1.234.5 and then lose its decimal mark as well.
    fila("número regional", &NumeroASql, u"1.234,5"_s, u"1234.5"_s);
    fila("número sin separadores", &NumeroASql, u"1234"_s, u"1234"_s);
    fila("miles sin decimales", &NumeroASql, u"1.000"_s, u"1000"_s);
    fila("documento sin puntos", &QuitarPuntosDocumento, u"20.123.456"_s, u"20123456"_s);
    fila("monto sin puntos", &QuitarPuntos, u"1.500.000,25"_s, u"1500000,25"_s);
    fila("punto a coma", &PuntoAComa, u"12.5.1"_s, u"12,5,1"_s);
    fila("fecha intacta", &LimpiarFecha, u"12/05/2006"_s, u"12/05/2006"_s);
    // Dashes are dropped, not turned into slashes, so the result has no separators left.
    fila("fecha con guiones", &LimpiarFecha, u"12-05-2006"_s, u"12052006"_s);
    // Only the first two slashes survive; the digits after a third one join the year.
    fila("tercera barra quitada", &LimpiarFecha, u"1/2/3/4"_s, u"1/2/34"_s);
    fila("fecha con letras", &LimpiarFecha, u"d1d/m2/a2006_"_s, u"1/2/2006"_s);
    // Dots and blanks are kept along with the capitals.
    fila("mayúsculas de un título", &ExtraerMayusculas, u"Ing. Civil"_s, u"I. C"_s);
    // Only unaccented capitals pass: Á, Ñ, Ú and the digit go, while the blank before the 3 stays
    // at the end.
    fila("acentuadas quitadas", &ExtraerMayusculas, u"ÁREA ÑANDÚ 3"_s, u"REA AND "_s);
}

void TstMdlTipos::filtros()
{
    QFETCH(Filtro, filtro);
    QFETCH(QString, entrada);
    QFETCH(QString, salida);
    QCOMPARE(filtro(entrada), salida);
}

void TstMdlTipos::fechas_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("formateada");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("aaaammdd");
    QTest::newRow("completa") << u"05/03/2006"_s << u"05/03/2006"_s << u"03/05/2006"_s << u"2006/03/05"_s;
    QTest::newRow("sin ceros") << u"5/3/2006"_s << u"05/03/2006"_s << u"03/05/2006"_s << u"2006/03/05"_s;
    QTest::newRow("fin de año") << u"31/12/1999"_s << u"31/12/1999"_s << u"12/31/1999"_s << u"1999/12/31"_s;
    QTest::newRow("bisiesto") << u"29/02/2004"_s << u"29/02/2004"_s << u"02/29/2004"_s << u"2004/02/29"_s;
    QTest::newRow("vacía") << QString() << QString() << QString() << QString();
    // For a text that is no real date two of the converters give an empty string, but FechaSql
    // hands it back unchanged. For a real date it puts the month first: 5 March is 03/05/2006.
    QTest::newRow("no es fecha") << u"hola"_s << QString() << u"hola"_s << QString();
    QTest::newRow("día inexistente") << u"31/02/2000"_s << QString() << u"31/02/2000"_s << QString();
    QTest::newRow("mes 13") << u"01/13/2000"_s << QString() << u"01/13/2000"_s << QString();
}

void TstMdlTipos::fechas()
{
    QFETCH(QString, entrada);
    QFETCH(QString, formateada);
    QFETCH(QString, sql);
    QFETCH(QString, aaaammdd);
    QCOMPARE(FormatearFecha(entrada), formateada);
    QCOMPARE(FechaSql(entrada), sql);
    QCOMPARE(FechaAAAAMMDD(entrada), aaaammdd);
}

// Eight digits with no separators, day first; anything shorter, with letters or with an impossible
// day gives a null date.
void TstMdlTipos::fechaDesdeDDMMAAAA_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("fecha");
    QTest::newRow("nombre de archivo") << u"02112006"_s << QDate(2006, 11, 2);
    QTest::newRow("primero de enero") << u"01012000"_s << QDate(2000, 1, 1);
    QTest::newRow("día inválido") << u"32012000"_s << QDate();
    QTest::newRow("letras") << u"ab012000"_s << QDate();
    QTest::newRow("corto") << u"0101"_s << QDate();
}

void TstMdlTipos::fechaDesdeDDMMAAAA()
{
    QFETCH(QString, texto);
    QFETCH(QDate, fecha);
    QCOMPARE(FechaDesdeDDMMAAAA(texto), fecha);
}

void TstMdlTipos::palabras_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("cantidad");
    QTest::addColumn<QString>("segunda");
    QTest::addColumn<QString>("tercera");
    // With no words the count is -1, not 0.
    QTest::newRow("vacío") << QString() << -1 << QString() << QString();
    QTest::newRow("blancos") << u"   "_s << -1 << QString() << QString();
    QTest::newRow("ING. CIVIL") << u"ING. CIVIL"_s << 2 << u"CIVIL"_s << QString();
    // A dot adds to the count even with no blank after it, or with nothing after it as in the next
    // row. Asking for the second word then gives the whole text back.
    QTest::newRow("punto sin blanco") << u"ING.CIVIL"_s << 2 << u"ING.CIVIL"_s << QString();
    QTest::newRow("termina en punto") << u"ARQ."_s << 2 << u"ARQ."_s << QString();
    QTest::newRow("tres palabras") << u" ING. EN  CONSTRUCCIONES "_s << 3 << u"EN"_s << u"CONSTRUCCIONES"_s;
    // The word comes back without its closing dot: SEG, not SEG.
    QTest::newRow("cuatro palabras") << u"LIC. EN SEG. E HIGIENE"_s << 5 << u"EN"_s << u"SEG"_s;
    QTest::newRow("una palabra") << u"ARQUITECTO"_s << 1 << QString() << QString();
}

void TstMdlTipos::palabras()
{
    QFETCH(QString, texto);
    QFETCH(int, cantidad);
    QFETCH(QString, segunda);
    QFETCH(QString, tercera);
    // Each call gets its own copy because the functions change their argument; sharing one would
    // let the first call trim the text for the next.
    QString a = texto, b = texto, c = texto;
    QCOMPARE(ContarPalabras(a), cantidad);
    QCOMPARE(ObtenerPalabra(b, 2), segunda);
    QCOMPARE(ObtenerPalabra(c, 3), tercera);
    QString d = texto;
    // Words are numbered from 1, so asking for word 0 gives nothing in any row.
    QCOMPARE(ObtenerPalabra(d, 0), QString());
}

// Fixes the side effect callers see: both functions take the string by reference and leave it
// without blanks at either end.
void TstMdlTipos::palabrasRecortanElTexto()
{
    QString texto = u"  ING. CIVIL  "_s;
    ContarPalabras(texto);
    QCOMPARE(texto, u"ING. CIVIL"_s);
    QString otro = u" ARQ "_s;
    ObtenerPalabra(otro, 2);
    QCOMPARE(otro, u"ARQ"_s);
}

// The list stays in ascending folio order, and a new entry goes before those with an equal folio.
// After 5, 2 and 9, the second 2 lands first of all.
void TstMdlTipos::insertarPorFolio()
{
    QList<CLSElementoIndice> coleccion;
    InsertarPorFolio({u"cinco"_s, 5}, coleccion);
    InsertarPorFolio({u"dos primero"_s, 2}, coleccion);
    InsertarPorFolio({u"nueve"_s, 9}, coleccion);
    InsertarPorFolio({u"dos segundo"_s, 2}, coleccion);
    QStringList orden;
    for (const auto& e : coleccion)
        orden << e.texto;
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(orden, (QStringList{u"dos segundo"_s, u"dos primero"_s, u"cinco"_s, u"nueve"_s}));
}

// Decoding must undo encoding for all 256 byte values, and the same holds for the characters they
// stand for in cp1252.
void TstMdlTipos::scramblerEsBiyectivo()
{
    QSet<int> imagenes;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        QCOMPARE(int(DecodificarByte(CodificarByte(byte))), b);
        imagenes.insert(CodificarByte(byte));
        const QChar c = cp1252::charOf(byte);
        QCOMPARE(DecodificarCaracter(CodificarCaracter(c)), c);
    }
    // 256 different images mean that no two bytes share a code, so the encoding is a permutation
    // of the byte values.
    QCOMPARE(imagenes.size(), 256);
}

void TstMdlTipos::scramblerTextos_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("vacío") << QString();
    QTest::newRow("registro") << u"30-12345678-9/*/EMPRESA DEL SUR S.A./*/15/03/2005"_s;
    // The dash and the euro sign are in cp1252 but not in Latin-1, so a conversion through Latin-1
    // would lose them.
    QTest::newRow("acentos y eñe") << u"Compañía Constructora Ñandú – «Año» €"_s;
}

void TstMdlTipos::scramblerTextos()
{
    QFETCH(QString, texto);
    const QString cifrado = CodificarTexto(texto);
    // One character gives one character, which is also what lets the split below cut the encoded
    // text at the same place as the plain one.
    QCOMPARE(cifrado.size(), texto.size());
    QCOMPARE(DecodificarTexto(cifrado), texto);
    // No state between characters: pieces decode alone.
    const qsizetype mitad = texto.size() / 2;
    QCOMPARE(DecodificarTexto(cifrado.left(mitad)) + DecodificarTexto(cifrado.mid(mitad)), texto);
    // An empty text encodes to an empty one, so only the others can be expected to change.
    if (!texto.isEmpty())
        QVERIFY(cifrado != texto);
}

QTEST_GUILESS_MAIN(TstMdlTipos)
#include "tst_mdltipos.moc"

/*
 * Runs the rules for the company's data boxes on plain text, without opening a window, and checks
 * both the verdict and the exact message. Tests with a table take one row at a time: the row gives
 * the input and the expected outcome, and an empty message column stands for acceptance. Two tests
 * have no table: one compares the stored and the shown form of dates and extensions, the other
 * moves a whole set of boxes into a row. In that last test the steps build on each other, so their
 * order matters.
 */
#include "company/ReglasEmpresa.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ReglasEmpresa;

class TstReglasEmpresa : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and calls the _data slot first to fill the
    // table of the slot with the same base name, so both names must change together.
    void mesCierre_data();
    void mesCierre();
    void fecha_data();
    void fecha();
    void prorroga_data();
    void prorroga();
    void valoresAlmacenados();
    void cajasAFila();
    void razonSocialNueva_data();
    void razonSocialNueva();
    void duenoConyuge_data();
    void duenoConyuge();
};

namespace {
// Spelled out here so that a changed word, accent or full stop fails the comparison. The two
// format messages end without a full stop, the others with one.
const QString kMesNoValido = u"El mes de cierre del ejercicio comercial no es un mes de 1 a 12."_s;
const QString kMesNoNumero = u"El mes de cierre del ejercicio comercial no es un número válido."_s;
const QString kFormatoCons = u"La fecha de constitución de la sociedad debe tener el formato dd/mm/yyyy"_s;
const QString kNoValidaCons = u"La fecha de constitución de la sociedad no es válida."_s;
const QString kFormatoVenc = u"La fecha de vencimiento de la sociedad debe tener el formato dd/mm/yyyy"_s;
const QString kNoValidaVenc = u"La fecha de vencimiento de la sociedad no es válida."_s;
} // namespace

void TstReglasEmpresa::mesCierre_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("vacío") << QString() << QString();
    QTest::newRow("12") << u"12"_s << QString();
    QTest::newRow("1") << u"1"_s << QString();
    // A fraction is a number but no month, so it gets the range message and must not be rounded
    // into range: 12,4 would give 12, 3,5 would give 4, and 2,5 would give 2 when halves go to the
    // even number.
    QTest::newRow("fracción") << u"12,4"_s << kMesNoValido;
    QTest::newRow("3,5 no es abril") << u"3,5"_s << kMesNoValido;
    QTest::newRow("2,5 no es febrero") << u"2,5"_s << kMesNoValido;
    // The value counts, not its spelling: 3,0 and 03 both pass as month 3.
    QTest::newRow("entero con decimales en cero") << u"3,0"_s << QString();
    QTest::newRow("cero a la izquierda") << u"03"_s << QString();
    // A leading plus makes the text no number at all, although 3 itself is in range.
    QTest::newRow("signo") << u"+3"_s << kMesNoNumero;
    QTest::newRow("0") << u"0"_s << kMesNoValido;
    QTest::newRow("13") << u"13"_s << kMesNoValido;
    QTest::newRow("0,5") << u"0,5"_s << kMesNoValido;
    // A number too large for 16 bits is still a number, so it gets the range message and not the
    // one for unreadable text.
    QTest::newRow("fuera de 16 bits") << u"99999"_s << kMesNoValido;
    QTest::newRow("letra") << u"a"_s << kMesNoNumero;
    QTest::newRow("mes con letra") << u"1a"_s << kMesNoNumero;
}

void TstReglasEmpresa::mesCierre()
{
    QFETCH(QString, texto);
    QFETCH(QString, mensaje);
    const Resultado r = MesCierre(texto);
    // The verdict is derived from the message column, so a refusal without text fails the test,
    // and so does an acceptance that carries one.
    QCOMPARE(r.acepta, mensaje.isEmpty());
    QCOMPARE(r.mensaje, mensaje);
}

void TstReglasEmpresa::fecha_data()
{
    QTest::addColumn<QString>("texto");
    // The enum travels as an int, which needs no meta-type declaration; fecha() casts it back.
    QTest::addColumn<int>("cual");
    // The text once cleaned, compared for refused dates as well as accepted ones.
    QTest::addColumn<QString>("limpia");
    QTest::addColumn<QString>("mensaje");
    const int cons = int(FechaSociedad::Constitucion);
    const int venc = int(FechaSociedad::Vencimiento);
    QTest::newRow("vacía") << QString() << cons << QString() << QString();
    QTest::newRow("completa") << u"01/05/2000"_s << cons << u"01/05/2000"_s << QString();
    // Positions count from 1: the first slash of 1/5/2000 is at 2 instead of 3, and the last one
    // of 01/5/2000 at 5 instead of 6. Both name real days, so the format message is the one
    // expected.
    QTest::newRow("primera barra en 2") << u"1/5/2000"_s << cons << u"1/5/2000"_s << kFormatoCons;
    QTest::newRow("última barra en 5") << u"01/5/2000"_s << cons << u"01/5/2000"_s << kFormatoCons;
    // The slashes are in place here, so the calendar decides and the other message appears.
    QTest::newRow("31 de febrero") << u"31/02/2000"_s << cons << u"31/02/2000"_s << kNoValidaCons;
    QTest::newRow("año de dos cifras") << u"01/05/20"_s << cons << u"01/05/20"_s << QString();
    // Letters, and slashes after the second, are dropped before the date is judged.
    QTest::newRow("letras descartadas") << u"01a/05b/2000"_s << cons << u"01/05/2000"_s << QString();
    QTest::newRow("tercera barra descartada") << u"01/05/2000/"_s << cons << u"01/05/2000"_s << QString();
    // With no slash at all the text is refused as invalid, not as badly formatted.
    QTest::newRow("sin barras") << u"01052000"_s << cons << u"01052000"_s << kNoValidaCons;
    // Cleaning leaves nothing, yet the text is refused, while a box that was empty from the start
    // is accepted.
    QTest::newRow("solo letras") << u"hoy"_s << cons << QString() << kNoValidaCons;
    // The second argument picks the date named in the message.
    QTest::newRow("vencimiento formato") << u"1/5/2000"_s << venc << u"1/5/2000"_s << kFormatoVenc;
    QTest::newRow("vencimiento no válida") << u"30/02/2001"_s << venc << u"30/02/2001"_s << kNoValidaVenc;
}

void TstReglasEmpresa::fecha()
{
    QFETCH(QString, texto);
    QFETCH(int, cual);
    QFETCH(QString, limpia);
    QFETCH(QString, mensaje);
    const ResultadoFecha r = Fecha(texto, FechaSociedad(cual));
    QCOMPARE(r.acepta, mensaje.isEmpty());
    QCOMPARE(r.mensaje, mensaje);
    QCOMPARE(r.limpia, limpia);
}

void TstReglasEmpresa::prorroga_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("vencimiento"); // the society's expiry box
    QTest::addColumn<QString>("mensaje");     // the refusal, "" when the box accepts
    QTest::addColumn<QString>("almacenada");  // the years kept, "" for NULL
    const QString venc = u"15/03/2104"_s;
    const QString noValida = u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s;
    // A number past what the column keeps is told with its ends.
    const QString fueraDeRango =
        u"La prórroga ingresada debe ser un número de -999.999.999.999.999 a 999.999.999.999.999."_s;
    QTest::newRow("vacía") << QString() << venc << QString() << QString();
    QTest::newRow("2") << u"2"_s << venc << QString() << u"2"_s;
    // The comma typed by the user becomes a point in the kept text, and the fraction survives.
    QTest::newRow("decimal no se redondea") << u"2,5"_s << venc << QString() << u"2.5"_s;
    QTest::newRow("1,4 exacto") << u"1,4"_s << venc << QString() << u"1.4"_s;
    // The point groups thousands, so 1.000 is one thousand; 2.5 has no valid group and is refused
    // below.
    QTest::newRow("con miles") << u"1.000"_s << venc << QString() << u"1000"_s;
    QTest::newRow("palabra") << u"dos"_s << venc << noValida << QString();
    // What every number box refuses.
    for (const QString& texto : {u"inf"_s, u"nan"_s, u"+5"_s, u"1,5e3"_s, u"1e-400"_s, u"1.2.3"_s, u"2.5"_s})
        QTest::addRow("%s", qPrintable(texto)) << texto << venc << noValida << QString();
    QTest::newRow("negativa") << u"-1"_s << venc << QString() << u"-1"_s;
    QTest::newRow("fracción negativa") << u"-0,5"_s << venc << QString() << u"-0.5"_s;
    // Any number of years the column keeps whole; forward, the expiry is never later than the capacities'.
    QTest::newRow("más de 16 bits") << u"32768"_s << venc << QString() << u"32768"_s;
    QTest::newRow("tope de la columna") << u"999999999999999"_s << venc << QString() << u"999999999999999"_s;
    // One more than fifteen nines. The next row has no expiry, which shows that the range is
    // checked without one.
    QTest::newRow("pasado el tope de la columna")
        << u"1000000000000000"_s << venc << fueraDeRango << QString();
    QTest::newRow("más de lo que la columna guarda")
        << u"99999999999999999999999"_s << QString() << fueraDeRango << QString();
    // Backwards, 365 days a year, down to the first year: from 15/03/2104, 2104,5 years is 07/08/0001 less
    // 183 days, 2105 years a date of year 0.
    QTest::newRow("hasta el año 1") << u"-2104,5"_s << venc << QString() << u"-2104.5"_s;
    QTest::newRow("antes del año 1") << u"-2105"_s << venc << noValida << QString();
    QTest::newRow("16 bits antes del año 1") << u"-32768"_s << venc << noValida << QString();
    // Without an expiry there is nothing to count back from, so the year 1 limit does not apply.
    // An impossible date such as 31/02/2104 counts as none, but a two-digit year is a usable date
    // and brings the limit back.
    QTest::newRow("sin vencimiento") << u"-32768"_s << QString() << QString() << u"-32768"_s;
    QTest::newRow("vencimiento no válido") << u"-32768"_s << u"31/02/2104"_s << QString() << u"-32768"_s;
    QTest::newRow("vencimiento de dos cifras") << u"-2105"_s << u"15/03/04"_s << noValida << QString();
}

void TstReglasEmpresa::prorroga()
{
    QFETCH(QString, texto);
    QFETCH(QString, vencimiento);
    QFETCH(QString, mensaje);
    QFETCH(QString, almacenada);
    const Resultado r = Prorroga(texto, vencimiento);
    QCOMPARE(r.acepta, mensaje.isEmpty());
    QCOMPARE(r.mensaje, mensaje);
    // The kept value is compared just for accepted texts; a missing value is turned into an empty
    // string to match the table.
    if (r.acepta) {
        const std::optional<Decimal> anios = ProrrogaAlmacenada(texto);
        QCOMPARE(anios ? anios->TextoC() : QString(), almacenada);
    }
}

void TstReglasEmpresa::valoresAlmacenados()
{
    QCOMPARE(FechaAlmacenada(u"01/05/2000"_s), QVariant(u"2000-05-01"_s));
    // A two-digit year is stored with its century: 20 becomes 2020.
    QCOMPARE(FechaAlmacenada(u"01/05/20"_s), QVariant(u"2020-05-01"_s));
    QVERIFY(FechaAlmacenada(QString()).isNull());
    QCOMPARE(FechaMostrada(QVariant(u"2000-05-01"_s)), u"01/05/2000"_s);
    QCOMPARE(FechaMostrada(QVariant()), QString());
    QCOMPARE(ProrrogaMostrada(Decimal(3)), u"3"_s);
    // A value made from a double must show as 1,4, with no binary remainder in its digits.
    QCOMPARE(ProrrogaMostrada(Decimal::DeDouble(1.4)), u"1,4"_s);
    QCOMPARE(ProrrogaMostrada(Decimal::DeDouble(-2104.5)), u"-2104,5"_s);
    QCOMPARE(ProrrogaMostrada(std::nullopt), QString());
}

void TstReglasEmpresa::cajasAFila()
{
    FilaEmpresa fila;
    // A month already in the row is what makes the emptied box end as empty text; the row below
    // starts with NULL and keeps it.
    fila.cierreEjer = u"6"_s;
    CajasEmpresa cajas{u"OBRAS SRL"_s, u"Obras"_s, QString(), u"01/05/20"_s, QString(), u"3"_s};
    QCOMPARE(PasarCajasAFila(cajas, fila).caja, Caja::Ninguna);
    QCOMPARE(fila.razonSocial, QVariant(u"OBRAS SRL"_s));
    QCOMPARE(fila.fechaConsSoc, QVariant(u"2020-05-01"_s));
    QVERIFY(fila.fechaVencSoc.isNull());
    QCOMPARE(fila.prorroga, std::optional<Decimal>(3));
    QCOMPARE(fila.cierreEjer, QVariant(u""_s)); // emptied: empty text, not NULL

    FilaEmpresa nula;
    QCOMPARE(PasarCajasAFila(cajas, nula).caja, Caja::Ninguna);
    QVERIFY(nula.cierreEjer.isNull());

    // The first refusing box stops the move and leaves the row as it was.
    cajas.fechaVencSoc = u"31/02/2000"_s;
    cajas.mesCierre = u"13"_s;
    // Both the expiry and the month are wrong now. The expiry is reported first, and the month
    // once the date is cleared.
    const Rechazo r = PasarCajasAFila(cajas, nula);
    QCOMPARE(r.caja, Caja::FechaVencSoc);
    QCOMPARE(r.mensaje, kNoValidaVenc);
    cajas.fechaVencSoc.clear();
    QCOMPARE(PasarCajasAFila(cajas, nula).mensaje, kMesNoValido);
    cajas.mesCierre.clear();
    cajas.prorroga = u"tres"_s;
    QCOMPARE(PasarCajasAFila(cajas, nula).caja, Caja::Prorroga);
    // The 3 comes from the accepted move into this row; the refusals since then have not touched
    // it.
    QCOMPARE(nula.prorroga, std::optional<Decimal>(3));
}

void TstReglasEmpresa::razonSocialNueva_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("acepta");
    QTest::newRow("vacía") << QString() << false;
    // One blank is refused but two are accepted, so the rule is not a plain trim of the text.
    QTest::newRow("un blanco") << u" "_s << false;
    QTest::newRow("dos blancos") << u"  "_s << true;
    QTest::newRow("nombre") << u"CONSTRUCTORA DEL SUR S.A."_s << true;
}

void TstReglasEmpresa::razonSocialNueva()
{
    QFETCH(QString, texto);
    QFETCH(bool, acepta);
    const Resultado r = RazonSocialNueva(texto);
    QCOMPARE(r.acepta, acepta);
    QCOMPARE(r.mensaje, acepta ? QString() : u"Ingrese la razón social de la empresa"_s);
}

void TstReglasEmpresa::duenoConyuge_data()
{
    QTest::addColumn<QStringList>("dueno");   // type, number, surname, name
    QTest::addColumn<QStringList>("conyuge"); // type, number, surname, name
    QTest::addColumn<bool>("casado");
    QTest::addColumn<QString>("mensaje");
    const QString kDueno = u"Debe ingresar el tipo y número de documento del dueño."_s;
    const QString kConyuge = u"Debe ingresar el nombre y apellido del cónyuge"_s;
    const QString kNombresDueno = u"Debe ingresar el nombre y apellido del dueño"_s;
    const QStringList completo{u"DNI"_s, u"20111222"_s, u"C"_s, u"D"_s};
    // Neither document is complete: the owner lacks the number and the spouse the type. Names are
    // not asked for in that state.
    QTest::newRow("nada completo") << QStringList{u"DNI"_s, QString()}
                                   << QStringList{QString(), u"1"_s, {}, {}} << true << QString();
    QTest::newRow("dueño solo") << completo << QStringList{{}, {}, {}, {}} << true << QString();
    QTest::newRow("dueño sin apellido") << QStringList{u"DNI"_s, u"20111222"_s, QString(), u"D"_s}
                                        << QStringList{{}, {}, {}, {}} << true << kNombresDueno;
    QTest::newRow("dueño sin nombre y cónyuge completo")
        << QStringList{u"LE"_s, u"20111222"_s, u"C"_s, QString()}
        << QStringList{u"DNI"_s, u"5"_s, u"A"_s, u"B"_s} << true << kNombresDueno;
    // A complete spouse needs an owner with both type and number; a missing half gives the same
    // message.
    QTest::newRow("dueño vacío y cónyuge completo")
        << QStringList{QString(), QString()} << QStringList{u"DNI"_s, u"5"_s, u"A"_s, u"B"_s} << true
        << kDueno;
    QTest::newRow("dueño sin número y cónyuge completo")
        << QStringList{u"DNI"_s, QString()} << QStringList{u"DNI"_s, u"5"_s, u"A"_s, u"B"_s} << true
        << kDueno;
    QTest::newRow("dueño sin tipo y cónyuge completo")
        << QStringList{QString(), u"20111222"_s} << QStringList{u"LE"_s, u"5"_s, u"A"_s, u"B"_s} << true
        << kDueno;
    QTest::newRow("cónyuge sin nombre")
        << completo << QStringList{u"DNI"_s, u"5"_s, u"A"_s, QString()} << true << kConyuge;
    QTest::newRow("cónyuge sin apellido")
        << completo << QStringList{u"DNI"_s, u"5"_s, QString(), u"B"_s} << true << kConyuge;
    // A type alone does not make a spouse, so the missing names are accepted.
    QTest::newRow("cónyuge con tipo sin número")
        << completo << QStringList{u"DNI"_s, QString(), QString(), QString()} << true << QString();
    QTest::newRow("ambos completos") << completo << QStringList{u"CI"_s, u"5"_s, u"A"_s, u"B"_s} << true
                                     << QString();
}

void TstReglasEmpresa::duenoConyuge()
{
    QFETCH(QStringList, dueno);
    QFETCH(QStringList, conyuge);
    QFETCH(bool, casado);
    QFETCH(QString, mensaje);
    DuenoConyuge d;
    d.tipoDueno = dueno.at(0);
    d.numeroDueno = dueno.at(1);
    // Some rows give just the owner's type and number; value() yields an empty string past the
    // end, where at() requires the index to exist. The spouse's list must therefore have four
    // entries.
    d.apellidoDueno = dueno.value(2);
    d.nombreDueno = dueno.value(3);
    d.casado = casado;
    d.tipoConyuge = conyuge.at(0);
    d.numeroConyuge = conyuge.at(1);
    d.apellidoConyuge = conyuge.at(2);
    d.nombreConyuge = conyuge.at(3);
    const Resultado r = ComprobarDuenoConyuge(d);
    QCOMPARE(r.mensaje, mensaje);
    QCOMPARE(r.acepta, mensaje.isEmpty());
}

// The rules need no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstReglasEmpresa)
#include "tst_reglasempresa.moc"

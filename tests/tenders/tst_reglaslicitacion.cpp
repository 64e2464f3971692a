#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"
#include "tenders/ReglasLicitacion.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
namespace R = ReglasLicitacion;
using R::UnidadPlazo;

class TstReglasLicitacion : public QObject
{
    Q_OBJECT

private slots:
    void capacidades_data();
    void capacidades();
    void plazoEntero_data();
    void plazoEntero();
    void horaApertura_data();
    void horaApertura();
    void partesHora();
    void tiposDeLicitacion();
    void superaRestante();
    void porcentajeUte_data();
    void porcentajeUte();
    void porcentajesDeLaUteAlCentavo();
};

void TstReglasLicitacion::capacidades_data()
{
    QTest::addColumn<double>("monto");
    QTest::addColumn<double>("porcentaje");
    QTest::addColumn<double>("plazo");
    QTest::addColumn<bool>("enDias");
    QTest::addColumn<bool>("redondear");
    QTest::addColumn<QString>("tecnica");
    QTest::addColumn<QString>("libre");
    QTest::newRow("18 meses, alta sin redondeo")
        << 1000.0 << 25.0 << 18.0 << false << false << u"250"_s << u"166,666666666667"_s;
    QTest::newRow("18 meses, recálculo a 2 decimales")
        << 1000.0 << 25.0 << 18.0 << false << true << u"250"_s << u"166,67"_s;
    QTest::newRow("365 días cuentan como 360")
        << 1000.0 << 25.0 << 365.0 << true << false << u"250"_s << u"250"_s;
    QTest::newRow("364 días no") << 1000.0 << 25.0 << 364.0 << true << false << u"250"_s
                                 << u"247,252747252747"_s;
    QTest::newRow("12,5 meses cuentan 12")
        << 1000.0 << 25.0 << 12.5 << false << false << u"250"_s << u"250"_s;
    QTest::newRow("13,5 meses cuentan 14")
        << 1000.0 << 25.0 << 13.5 << false << false << u"250"_s << u"214,285714285714"_s;
    QTest::newRow("plazo cero: sin capacidad libre")
        << 1000.0 << 25.0 << 0.0 << false << false << u"250"_s << u"0"_s;
}

void TstReglasLicitacion::capacidades()
{
    QFETCH(double, monto);
    QFETCH(double, porcentaje);
    QFETCH(double, plazo);
    QFETCH(bool, enDias);
    QFETCH(bool, redondear);
    QFETCH(QString, tecnica);
    QFETCH(QString, libre);
    const auto c =
        R::Capacidades(monto, porcentaje, plazo, enDias ? UnidadPlazo::Dias : UnidadPlazo::Meses, redondear);
    QCOMPARE(Formato::NumeroPlano(c.tecnica), tecnica);
    QCOMPARE(Formato::NumeroPlano(c.libre), libre);
}

void TstReglasLicitacion::plazoEntero_data()
{
    QTest::addColumn<double>("plazo");
    QTest::addColumn<int>("entero");
    QTest::newRow("12,5 al par de abajo") << 12.5 << 12;
    QTest::newRow("13,5 al par de arriba") << 13.5 << 14;
    QTest::newRow("12,6 al más cercano") << 12.6 << 13;
    QTest::newRow("entero igual") << 365.0 << 365;
    // No term past the int's range reaches the cast: it counts as none.
    QTest::newRow("el mayor int") << 2147483647.0 << 2147483647;
    QTest::newRow("el mayor int y medio") << 2147483647.5 << 0;
    QTest::newRow("1e10") << 1e10 << 0;
    QTest::newRow("el menor int") << -2147483648.0 << -2147483647 - 1;
    QTest::newRow("-1e308") << -1e308 << 0;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TstReglasLicitacion::plazoEntero()
{
    QFETCH(double, plazo);
    QFETCH(int, entero);
    QCOMPARE(R::PlazoEntero(plazo), entero);
}

void TstReglasLicitacion::horaApertura_data()
{
    QTest::addColumn<QString>("hora");
    QTest::addColumn<QString>("minutos");
    QTest::addColumn<QString>("guardada"); // "-" for none: the stored time stays
    QTest::newRow("hora y minutos") << u"10"_s << u"30"_s << u"10:30"_s;
    QTest::newRow("solo la hora") << u"9"_s << QString() << u"9:00"_s;
    QTest::newRow("solo los minutos") << QString() << u"30"_s << u":30"_s;
    QTest::newRow("ninguno") << QString() << QString() << u"-"_s;
}

void TstReglasLicitacion::horaApertura()
{
    QFETCH(QString, hora);
    QFETCH(QString, minutos);
    QFETCH(QString, guardada);
    QCOMPARE(R::HoraApertura(hora, minutos).value_or(u"-"_s), guardada);
}

void TstReglasLicitacion::partesHora()
{
    QCOMPARE(R::PartesHora(u"9:05"_s), std::make_pair(u"9"_s, u"05"_s));
    QCOMPARE(R::PartesHora(u"10:305"_s), std::make_pair(u"10"_s, u"30"_s));
    QCOMPARE(R::PartesHora(u"10"_s), std::make_pair(u"10"_s, QString()));
}

void TstReglasLicitacion::tiposDeLicitacion()
{
    QCOMPARE(R::EtiquetasOfrecidas(), (QStringList{u"Pública"_s, u"Privada"_s, u"Conc."_s, u"Nac."_s}));
    QCOMPARE(R::CodigoTipo(u"Nac."_s), QChar(u'N'));
    QCOMPARE(R::CodigoTipo(u"Compl."_s), QChar()); // labelled but never offered
    QCOMPARE(R::EtiquetaTipo(u'I'), u"N.I."_s);
    QCOMPARE(R::EtiquetaTipo(u'X'), QString());
}

void TstReglasLicitacion::superaRestante()
{
    QVERIFY(R::SuperaRestante(50, 40));
    QVERIFY(!R::SuperaRestante(40, 40));
    QVERIFY(!R::SuperaRestante(-5, 40)); // percentages of 0 or below pass
}

void TstReglasLicitacion::porcentajeUte_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("error"); // empty when the share is taken
    const QString numero = u"El porcentaje ingresado no es un número válido."_s;
    QTest::newRow("entero") << u"40"_s << 40.0 << QString();
    QTest::newRow("con decimales") << u"33,34"_s << 33.34 << QString();
    QTest::newRow("cien") << u"100"_s << 100.0 << QString();
    QTest::newRow("un centésimo") << u"0,01"_s << 0.01 << QString();
    QTest::newRow("cero") << u"0"_s << 0.0 << QString();
    QTest::newRow("negativo") << u"-5"_s << -5.0 << QString();
    QTest::newRow("más de cien") << u"150"_s << 150.0 << QString();
    QTest::newRow("letras") << u"4O"_s << 0.0 << numero;
    QTest::newRow("1e17") << u"1e17"_s << 0.0 << numero;
}

void TstReglasLicitacion::porcentajeUte()
{
    QFETCH(QString, texto);
    QFETCH(double, valor);
    QFETCH(QString, error);
    const auto p = R::LeerPorcentajeUte(texto);
    QCOMPARE(p.valor.has_value(), error.isEmpty());
    QCOMPARE(p.valor.value_or(0), valor);
    QCOMPARE(p.error, error);
}

// Shares compared as the decimals they are, their sums and remainders exact: a remainder above 0 is left to
// assign and stops the presentation, however small; a total past 100 leaves nothing and stops nothing.
void TstReglasLicitacion::porcentajesDeLaUteAlCentavo()
{
    using Formato::DiferenciaExacta;
    using Formato::SumaExacta;
    const double resta = DiferenciaExacta(100, SumaExacta(33.33, 33.33));
    QCOMPARE(resta, 33.34);
    QVERIFY(!R::SuperaRestanteUte(33.34, resta));
    QVERIFY(R::SuperaRestanteUte(33.35, resta));
    QVERIFY(R::SuperaRestanteUte(33.345, resta));
    QVERIFY(!R::SuperaRestanteUte(0.375, DiferenciaExacta(100, 99.625)));
    QVERIFY(!R::SinRestanteUte(0.01));
    QVERIFY(!R::SinRestanteUte(0.005));
    const double cubierto = DiferenciaExacta(100, SumaExacta(SumaExacta(16.4, 47.8), 35.8));
    QCOMPARE(cubierto, 0.0);
    QVERIFY(R::SinRestanteUte(cubierto));
    QVERIFY(R::SinRestanteUte(-20));
    QVERIFY(!R::UteCompleta(DiferenciaExacta(100, 99.99)));
    QVERIFY(!R::UteCompleta(0.005));
    QVERIFY(R::UteCompleta(DiferenciaExacta(100, 100.01)));
    QVERIFY(R::UteCompleta(-50));
    QVERIFY(R::UteCompleta(cubierto));
}

QTEST_GUILESS_MAIN(TstReglasLicitacion)
#include "tst_reglaslicitacion.moc"

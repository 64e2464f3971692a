// Typed lists of folios and covers, the pages a reprint puts out, and the production period's dates.
#include "printing/IntervaloPaginas.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// Checks the list parser at two levels, ObtenerIntervaloPaginas, which cuts raw text off the front
// of a list, and SiguienteItem, which yields converted or rejected items. RangoReimpresion then
// turns folios into page positions, and InicioDeMes and FinDeMes give the period's dates. The
// slots share no state; both parsers shorten the list they are given, so the loops call them again
// on the same variable.
class TstIntervaloPaginas : public QObject
{
    Q_OBJECT

private slots:
    // Each row: the list, then the calls as "first|last|rest" until the callers would stop.
    void parteLaListaItemPorItem_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("llamadas");
        // A last number of -1 marks an item that is not a range. The third field is what stays in
        // the list for the next call.
        QTest::newRow("numeros y rangos")
            << u"1,3,5-12,14"_s
            << QStringList{u"1|-1|3,5-12,14"_s, u"3|-1|5-12,14"_s, u"5|12|14"_s, u"14|-1|"_s};
        // The second hyphen ends the range just as a comma would, so 14 becomes the start of the
        // next item.
        QTest::newRow("rango cortado por otro guion") << u"5-12-14,3"_s << QStringList{u"5|12|14,3"_s};
        QTest::newRow("blanco antes de la coma") << u"1 ,3"_s << QStringList{u"1 |-1|3"_s};
        QTest::newRow("blanco despues de la coma") << u"1, 3"_s << QStringList{u"1|-1|3"_s};
        QTest::newRow("rango y numero tras un blanco") << u"3-5 7"_s << QStringList{u"3|5|7"_s};
        // The blank before the hyphen stays in the first text, while the one after it is skipped
        // before the last number is read.
        QTest::newRow("rango con blancos") << u"5 - 12"_s << QStringList{u"5 |12|"_s};
        // Two commas in a row give an empty first text in the second call, and that call still
        // returns true.
        QTest::newRow("coma doble") << u"1,,3"_s << QStringList{u"1|-1|,3"_s, u"|-1|3"_s};
        QTest::newRow("rango invertido") << u"12-5"_s << QStringList{u"12|5|"_s};
        QTest::newRow("vacia") << QString() << QStringList{u"|-1|"_s};
    }
    void parteLaListaItemPorItem()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, llamadas);
        // The list is an in-out argument: each call must start from the rest that the previous one
        // left.
        for (const QString& esperada : llamadas) {
            QString primero;
            qint16 ultimo = 0;
            QVERIFY(ObtenerIntervaloPaginas(lista, primero, ultimo));
            QCOMPARE(u"%1|%2|%3"_s.arg(primero).arg(ultimo).arg(lista), esperada);
        }
    }

    // A range's last number that does not convert is reported, and the list still moves on.
    void unUltimoNumeroQueNoConvierteSeSenala_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("resto");
        QTest::newRow("nada tras el guion") << u"3-"_s << QString();
        // The text up to the comma, "1 2", is dropped whole, so the next call starts at 4.
        QTest::newRow("blanco dentro del numero") << u"3-1 2,4"_s << u"4"_s;
        QTest::newRow("mas de 16 bits") << u"3-40000,4"_s << u"4"_s;
    }
    void unUltimoNumeroQueNoConvierteSeSenala()
    {
        QFETCH(QString, lista);
        QFETCH(QString, resto);
        QString primero;
        qint16 ultimo = 0;
        QVERIFY(!ObtenerIntervaloPaginas(lista, primero, ultimo));
        QCOMPARE(primero, u"3"_s);
        // A failed range also leaves -1, the value of a lone number, so the return value is what
        // tells the two apart.
        QCOMPARE(ultimo, qint16(-1));
        QCOMPARE(lista, resto);
    }

    // The items as the covers and the reprints read them: converted, or invalid with the text to show.
    void losItemsSeConviertenOSeRechazan_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("validos") << u"2,4-6"_s << QStringList{u"2..-1"_s, u"4..6"_s};
        QTest::newRow("dos numeros sin coma") << u"1 2,3"_s << QStringList{u"!1 2"_s, u"3..-1"_s};
        QTest::newRow("rango sin final") << u"3-"_s << QStringList{u"!3-"_s};
        QTest::newRow("fuera de 16 bits") << u"40000,1"_s << QStringList{u"!40000"_s, u"1..-1"_s};
        // The empty item between the commas reads as the end of the list, so the 3 behind it is
        // not reached.
        QTest::newRow("coma doble se detiene") << u"1,,3"_s << QStringList{u"1..-1"_s};
    }
    void losItemsSeConviertenOSeRechazan()
    {
        QFETCH(QString, lista);
        QFETCH(QStringList, items);
        QStringList vistos;
        // Leaving once the list is empty avoids asking for another item after the last. An empty
        // item at the front ends the loop through fin.
        for (ItemLista item = SiguienteItem(lista); !item.fin; item = SiguienteItem(lista)) {
            vistos << (item.valido ? u"%1..%2"_s.arg(item.desde).arg(item.hasta) : u'!' + item.texto);
            if (lista.isEmpty())
                break;
        }
        QCOMPARE(vistos, items);
    }

    // Wanted folios a..b of a form first printed from folio f: pages a-f+1 .. b-f+1 of its output.
    void losFoliosPedidosSonPaginasDelFormulario_data()
    {
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("desde"); // 0: nothing printed
        QTest::addColumn<int>("hasta");
        // A wanted last folio of -1 means up to the end, which the resulting range writes as hasta
        // 0.
        QTest::newRow("todo el formulario") << 5 << 5 << -1 << 1 << 0;
        // Worked through: 7 - 5 + 1 = 3 and 9 - 5 + 1 = 5.
        QTest::newRow("folios 7 a 9") << 5 << 7 << 9 << 3 << 5;
        QTest::newRow("desde el primero") << 5 << 5 << 9 << 1 << 5;
        QTest::newRow("un folio hasta el final") << 5 << 8 << -1 << 4 << 0;
        QTest::newRow("invertido") << 5 << 9 << 7 << 0 << 0;
        // Folios 2 to 4 of a form that starts at 10 would be pages -7 to -5, so there is no range
        // at all.
        QTest::newRow("antes del formulario") << 10 << 2 << 4 << 0 << 0;
    }
    void losFoliosPedidosSonPaginasDelFormulario()
    {
        QFETCH(int, f);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, desde);
        QFETCH(int, hasta);
        const auto rango = RangoReimpresion(qint16(f), qint16(a), qint16(b));
        QCOMPARE(rango.has_value(), desde != 0);
        if (rango) {
            QCOMPARE(rango->desde, desde);
            QCOMPARE(rango->hasta, hasta);
        }
    }

    void elPeriodoVaDelPrimerAlUltimoDia_data()
    {
        QTest::addColumn<int>("mesInicio");
        QTest::addColumn<int>("anioInicio");
        QTest::addColumn<int>("mesFin");
        QTest::addColumn<int>("anioFin");
        QTest::addColumn<QDate>("desde");
        QTest::addColumn<QDate>("hasta");
        QTest::newRow("febrero comun") << 3 << 2001 << 2 << 2006 << QDate(2001, 3, 1) << QDate(2006, 2, 28);
        QTest::newRow("febrero bisiesto")
            << 3 << 2001 << 2 << 2004 << QDate(2001, 3, 1) << QDate(2004, 2, 29);
        QTest::newRow("mes de 30") << 1 << 2020 << 4 << 2021 << QDate(2020, 1, 1) << QDate(2021, 4, 30);
        // A month outside 1 to 12 gives a null date at both ends instead of rolling over into the
        // next year.
        QTest::newRow("mes 13") << 13 << 2020 << 13 << 2021 << QDate() << QDate();
    }
    void elPeriodoVaDelPrimerAlUltimoDia()
    {
        QFETCH(int, mesInicio);
        QFETCH(int, anioInicio);
        QFETCH(int, mesFin);
        QFETCH(int, anioFin);
        QFETCH(QDate, desde);
        QFETCH(QDate, hasta);
        QCOMPARE(InicioDeMes(mesInicio, anioInicio), desde);
        QCOMPARE(FinDeMes(mesFin, anioFin), hasta);
    }
};

// Strings and dates need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstIntervaloPaginas)
#include "tst_intervalopaginas.moc"

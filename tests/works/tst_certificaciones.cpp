/*
 * Checks the monthly certification of works at two levels: the rules in ReglasCertificacion,
 * called directly with tables of texts, and the windows FRMCertificaciones and FRMObrasSinCert,
 * driven with simulated keys and clicks. A window test prepares its own database, queues the
 * messages it expects in a DialogosGuion and the steps to take in a VentanasGuion, and only then
 * opens the window. The steps run while the opening call waits, so the order matters: what is
 * queued after that call would come too late. Once the window closes, the test checks that the
 * scripts were used up, the window's ModalResult and, where data is at stake, the stored tables or
 * the lists passed in.
 */
#include "common/base/Conexion.h"
#include "common/base/Modal.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaEditable.h"
#include "support/DialogosGuion.h"
#include "support/Fixture.h"
#include "support/VentanasGuion.h"
#include "works/FRMCertificaciones.h"
#include "works/FRMObrasSinCert.h"
#include "works/GrillaFacturas.h"
#include "works/ReglasCertificacion.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;
using Fixture::BaseDePrueba;
using ReglasCertificacion::Periodo;

namespace {

// Belongs to the invoice tests. What selects the grid is the type handed to MostrarDatos, not the
// work: "R" shows MSHFacturas and "C" uses FG2, and one test opens this same work both ways.
const QString kObra = Fixture::kObraTerminadaFisica; // private

// The work as it was before any invoice or monthly amount.
void sinFacturas(Conexion& c)
{
    c.Ejecutar(u"DELETE FROM FACTURASOBRA WHERE OBRA = ?"_s, {kObra});
    c.Ejecutar(u"DELETE FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {kObra});
}

// Sets the three cells directly instead of typing them, so the checks made while typing do not
// step in. That lets a test leave 31/04/2021 in a row and see "Aceptar" itself refuse it.
void factura(GrillaEditable* g, int fila, const QString& numero, const QString& fecha, const QString& monto)
{
    g->EstablecerTexto(fila, 0, numero);
    g->EstablecerTexto(fila, 1, fecha);
    g->EstablecerTexto(fila, 2, monto);
}

// Gives the stored months as texts such as "3/2021 150.5", oldest first, so that a whole table
// compares in one line. The conversions hide odd data: an amount stored as "abc" would read as 0
// and a month stored as 3.5 as 4, so tests about such values query the column itself.
QStringList meses(Conexion& c, const QString& obra)
{
    QSqlQuery q = c.Consulta(u"SELECT MES, ANIO, MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? "
                             "ORDER BY ANIO, MES"_s,
                             {obra});
    QStringList filas;
    while (q.next())
        filas << u"%1/%2 %3"_s.arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toDouble());
    return filas;
}

// Stores an invoice behind the window's back, with its number made from the id (id 2 gives "B-2")
// and its date as ISO text. It leaves CERTIFICACIONOBRA alone and does not confirm; the caller
// does both where needed.
void insertarFactura(Conexion& c, int id, const QDate& fecha, double monto)
{
    c.Ejecutar(u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, ?, ?, ?, ?)"_s,
               {kObra, id, u"B-%1"_s.arg(id), fecha.toString(Qt::ISODate), monto});
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// get the rows of its namesake. The window tests build a BaseDePrueba each, so none relies on what
// an earlier one stored.
class TstCertificaciones : public QObject
{
    Q_OBJECT

private slots:
    void comprobarFactura_data();
    void comprobarFactura();
    void comprobarCertificacion_data();
    void comprobarCertificacion();
    void tecladoDeFacturas();
    void tecladoDeMeses();
    void mesDeLaFilaQueNoSeLee_data();
    void mesDeLaFilaQueNoSeLee();
    void clicEnAceptarComoEnter_data();
    void clicEnAceptarComoEnter();
    void mesesDelPeriodo();
    void facturasReconstruyenLosMeses();
    void mesQueNoCabeNoGuardaNada();
    void soloFacturasDelPeriodo();
    void facturaGuardadaQueNoEsNumero();
    void mesGuardadoQueNoEsNumero_data();
    void mesGuardadoQueNoEsNumero();
    void obrasSinCertificar();
    void obraSinCertificarConElTeclado();
};

// An empty "mensaje" means that the invoice is accepted. The test fixes the contract date at
// 15/06/2020, so the first two rows mark the limit: the 15th passes and the 14th is refused.
void TstCertificaciones::comprobarFactura_data()
{
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("día del contrato") << u"15/06/2020"_s << u"100"_s << QString();
    QTest::newRow("día anterior")
        << u"14/06/2020"_s << u"100"_s
        << u"La fecha de las facturas debe ser igual o posterior a la fecha de contrato de "
           "la obra."_s;
    // June has 30 days. The message must name the invoice, and A-7 is the number that the test
    // passes in.
    QTest::newRow("fecha no válida") << u"31/06/2020"_s << u"100"_s
                                     << u"La fecha de la factura N° A-7 no es válida."_s;
    // The date is a good one here, so the amount alone can cause the refusal: the comma is the
    // decimal sign, and two of them make no number.
    QTest::newRow("monto con puntos")
        << u"20/06/2020"_s << u"1,234,5"_s << u"El monto de la factura N° A-7 no es válido."_s;
}

void TstCertificaciones::comprobarFactura()
{
    QFETCH(QString, fecha);
    QFETCH(QString, monto);
    QFETCH(QString, mensaje);
    // The first three arguments are all texts, so swapping them would still compile. The result is
    // empty when the invoice is accepted, which the next line turns into the empty text of the
    // table.
    const auto m = ReglasCertificacion::ComprobarFactura(fecha, u"A-7"_s, monto, QDate(2020, 6, 15));
    QCOMPARE(m ? m->texto : QString(), mensaje);
    if (m)
        QCOMPARE(m->titulo, Dialogos::TituloAplicacion());
}

// Same convention as for invoices: an empty "mensaje" means accepted. Rows that test one figure
// keep the other two valid, because the message for a bad figure is built from those two.
void TstCertificaciones::comprobarCertificacion_data()
{
    QTest::addColumn<QString>("anio");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("monto");
    QTest::addColumn<QString>("mensaje");
    const QString anterior =
        u"El mes y año de los certificados debe ser igual o posterior a la fecha de contrato de la obra."_s;
    // The contract is dated 15 June, yet June as a whole is accepted: certificates are compared by
    // month and year, without the day.
    QTest::newRow("mes del contrato") << u"2020"_s << u"6"_s << u"1234,5"_s << QString();
    QTest::newRow("mes anterior") << u"2020"_s << u"5"_s << u"10"_s << anterior;
    // "-202" is four characters long, like a good year, so counting characters would not be enough
    // to refuse it.
    QTest::newRow("año negativo")
        << u"-202"_s << u"7"_s << u"10"_s
        << u"El año correspondiente a la certificación del mes 7 con monto 10 no es válido"_s;
    QTest::newRow("año de 5 cifras")
        << u"20201"_s << u"7"_s << u"10"_s
        << u"El año correspondiente a la certificación del mes 7 con monto 10 no es válido"_s;
    // With the next row, this sets the range of months from both sides: 13 and 0 are refused. The
    // message gives the year and the amount, since the month cannot identify the row.
    QTest::newRow("mes 13") << u"2021"_s << u"13"_s << u"10"_s
                            << u"El mes correspondiente a la certificación del año 2021 con monto 10 no es "
                               "válido"_s;
    QTest::newRow("mes 0") << u"2021"_s << u"0"_s << u"10"_s
                           << u"El mes correspondiente a la certificación del año 2021 con monto 10 no es "
                              "válido"_s;
    // A month is read as the import of the company data file reads it: a whole number, so a sign or a
    // fraction is refused and "3,0" is March.
    const QString mesInvalido =
        u"El mes correspondiente a la certificación del año 2021 con monto 10 no es válido"_s;
    QTest::newRow("mes con signo") << u"2021"_s << u"+3"_s << u"10"_s << mesInvalido;
    QTest::newRow("mes con fracción") << u"2021"_s << u"3,5"_s << u"10"_s << mesInvalido;
    QTest::newRow("mes con decimales en cero") << u"2021"_s << u"3,0"_s << u"10"_s << QString();
    QTest::newRow("mes con cero delante") << u"2021"_s << u"03"_s << u"10"_s << QString();
    // Four digits, but the value is 999: the leading zero does not make it a four-digit year.
    QTest::newRow("año de tres cifras")
        << u"0999"_s << u"7"_s << u"10"_s
        << u"El año correspondiente a la certificación del mes 7 con monto 10 no es válido"_s;
    QTest::newRow("año con signo")
        << u"+2021"_s << u"7"_s << u"10"_s
        << u"El año correspondiente a la certificación del mes 7 con monto 10 no es válido"_s;
    // Month and year are both good here, so the message can name the certificate by them, as
    // 3/2021.
    QTest::newRow("monto con puntos")
        << u"2021"_s << u"3"_s << u"1,234,5"_s
        << u"El monto correspondiente a la certificación del 3/2021 no es válido"_s;
}

void TstCertificaciones::comprobarCertificacion()
{
    QFETCH(QString, anio);
    QFETCH(QString, mes);
    QFETCH(QString, monto);
    QFETCH(QString, mensaje);
    // The year goes before the month, the reverse of how the messages write them. Both are texts,
    // so the compiler would not notice a swap.
    const auto m = ReglasCertificacion::ComprobarCertificacion(anio, mes, monto, QDate(2020, 6, 15));
    QCOMPARE(m ? m->texto : QString(), mensaje);
}

// Typing an invoice as a user does: capitals, Enter along the row, a complete last row opens a new one,
// a refused cell keeps the cursor, Esc gives the cell back, and the grid is not left with a bad date.
void TstCertificaciones::tecladoDeFacturas()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    c.Confirmar();
    DialogosGuion guion;
    // The messages are queued in the order the steps cause them: Enter on the empty amount, Enter
    // on 31/04/2021, moving away from "1a", and leaving the grid with 32/01/2021. Adding a refused
    // step to the script below means adding its message at the matching place here.
    guion.Mensaje({u"Debe completar todos los datos solicitados en la fila"_s, Dialogos::TituloAplicacion()})
        .Mensaje({u"La fecha ingresada no es válida."_s, QString(), Dialogos::Icono::Critico})
        .Mensaje(
            {u"El valor ingresado no es un número válido"_s, u"Advertencia!"_s, Dialogos::Icono::Critico})
        .Mensaje({u"La fecha ingresada no es correcta."_s, Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        GrillaFacturas* g = v.MSHFacturas;
        g->setFocus();
        QTest::keyClicks(g, u"0001-a1"_s); // the point of sale's zeros stay
        QCOMPARE(g->Texto(0, 0), u"0001-A1"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QTest::keyClicks(g, u"05/03/2021"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentColumn(), 2);
        // The cursor is already in the last column, so Enter tries to finish the row. With the
        // amount empty it brings the first message, and neither the cursor nor the number of rows
        // changes.
        QTest::keyClick(g, Qt::Key_Return); // no amount yet
        QCOMPARE(g->currentColumn(), 2);
        QCOMPARE(g->CantidadFilas(), 1);
        // The point typed is turned into the decimal comma, so the cell holds "100,5".
        QTest::keyClicks(g, u"100.5"_s);
        QCOMPARE(g->Texto(0, 2), u"100,5"_s);
        QTest::keyClick(g, Qt::Key_Return); // the last row is complete: a new one
        QCOMPARE(g->CantidadFilas(), 2);
        QCOMPARE(g->currentRow(), 1);
        // The cursor goes down to the new row but stays in the amount column; it does not go back
        // to the invoice number.
        QCOMPARE(g->currentColumn(), 2);
        // The new row stands for no stored invoice yet, and its Id is -1.
        QCOMPARE(g->Id(1), -1);
        // A key starts the cell afresh; Esc gives the old text back.
        g->IrACelda(0, 2);
        QTest::keyClicks(g, u"7"_s);
        QCOMPARE(g->Texto(0, 2), u"7"_s);
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(g->Texto(0, 2), u"100,5"_s);
        // Esc was used up by the cell: it must not close the window as well.
        QVERIFY(v.isVisible());
        // A bad date keeps the cursor, and so does an amount that is not a number.
        g->IrACelda(1, 1);
        // April has 30 days, so Enter refuses the date and the column stays at 1.
        QTest::keyClicks(g, u"31/04/2021"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentColumn(), 1);
        // Empties the bad date. While it was there the cursor could not leave the cell, and the
        // move to the amount on the next line would be refused.
        QTest::keyClick(g, Qt::Key_Delete);
        g->IrACelda(1, 2);
        QTest::keyClicks(g, u"1a"_s);
        // Moving by code is checked as Enter is: "1a" is no number, so the cursor stays in column
        // 2 instead of going to column 0.
        g->IrACelda(1, 0);
        QCOMPARE(g->currentColumn(), 2);
        QTest::keyClick(g, Qt::Key_Delete);
        QVERIFY(g->Texto(1, 2).isEmpty());
        // Leaving the grid with a bad date current.
        g->IrACelda(1, 1);
        QTest::keyClicks(g, u"32/01/2021"_s);
        // Moving the focus out of the grid leaves a check pending. ComprobarSalidaPendiente
        // carries it out here and answers false, because the date is refused.
        v.CMDNuevaFactura->setFocus();
        QVERIFY(!ComprobarSalidaPendiente());
        // The bad date is still in the grid: cancelling must work without correcting it first.
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, u"R"_s, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021});
    QCOMPARE(ventanas.Pendientes(), 0);
    // ModalResult is 0 after "Cancelar" and -1 after an "Aceptar" that went through.
    QCOMPARE(v.ModalResult(), 0);
}

// An own-account work: only the amount is typed; Enter goes down the months and from the last to the first;
// Tab and Shift+Tab leave the grid at its ends.
void TstCertificaciones::tecladoDeMeses()
{
    BaseDePrueba base;
    DialogosGuion guion;
    guion.Mensaje(
        {u"El valor ingresado no es un número válido"_s, u"Advertencia!"_s, Dialogos::Icono::Critico});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        GrillaEditable* g = v.FG2;
        // The cursor starts on the amount of the first month, so typing works without moving
        // first.
        QCOMPARE(g->currentColumn(), 2);
        QTest::keyClicks(g, u"x"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 0);
        // Takes away the refused letter before the figure is typed.
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClicks(g, u"1500"_s);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 1);
        // The period has twelve months, in rows 0 to 11, so this is the last one and Enter wraps
        // round to row 0.
        g->IrACelda(11, 2);
        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(g->currentRow(), 0);
        // Tab goes down as Enter does, and leaves the grid from the last month; Shift+Tab from the first.
        g->setFocus(Qt::TabFocusReason);
        // Starts one row above the last to show both uses of Tab: the first goes from row 10 to
        // row 11, and the second finds no month below and moves the focus to "Aceptar".
        g->IrACelda(10, 2);
        QTest::keyClick(g, Qt::Key_Tab);
        QCOMPARE(g->currentRow(), 11);
        QTest::keyClick(g, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v.CMDAceptar);
        g->setFocus(Qt::TabFocusReason);
        g->IrACelda(0, 2);
        QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), v.TXTDesignacion);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    // The period starts in 7/2023, so row 0 is July 2023. That is why the 1500 typed in the first
    // row is looked up below with MES = 7 and ANIO = 2023.
    v.MostrarDatos(base.conexion(), u"GALPÓN"_s, Fixture::kObraEnEjecucionFisica, u"C"_s,
                   {.minic = 7, .mfin = 6, .ainic = 2023, .afin = 2024});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), -1);
    QVERIFY(v.TieneCert());
    QCOMPARE(
        base.conexion()
            .Valor(u"SELECT MONTOCERT FROM CERTIFICACIONOBRA WHERE OBRA = ? AND MES = 7 AND ANIO = 2023"_s,
                   {Fixture::kObraEnEjecucionFisica})
            .toDouble(),
        1500.0);
}

// An amount that is not a number, then a click on "Aceptar": the click does what Enter does, one message
// and the cursor back in the cell (so that Enter tells it again), nothing stored.
void TstCertificaciones::clicEnAceptarComoEnter_data()
{
    // The same steps run on both grids, since each type shows a different one and both have the
    // amount in column 2.
    QTest::addColumn<QString>("tipo");
    QTest::newRow("montos mensuales") << u"C"_s;
    QTest::newRow("facturas") << u"R"_s;
}

void TstCertificaciones::clicEnAceptarComoEnter()
{
    QFETCH(QString, tipo);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    const Dialogos::Mensaje noEsNumero{u"El valor ingresado no es un número válido"_s, u"Advertencia!"_s,
                                       Dialogos::Icono::Critico};
    DialogosGuion guion;
    // The same message is expected twice: once for the click on "Aceptar" and once for the Enter
    // that follows.
    guion.Mensaje(noEsNumero).Mensaje(noEsNumero);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([&guion, tipo](FRMCertificaciones& v) {
        // The cast gives both branches of the conditional one common pointer type.
        GrillaEditable* g = tipo == u"C" ? static_cast<GrillaEditable*>(v.FG2) : v.MSHFacturas;
        g->setFocus(Qt::MouseFocusReason);
        g->IrACelda(0, 2);
        QTest::keyClicks(g, u"abc"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
        // Lets the events left by the click run, so that the focus and the number of messages are
        // checked once things have settled.
        QCoreApplication::processEvents();
        QVERIFY(v.isVisible());
        // The click both takes the focus from the cell and presses the button. Only one message
        // may come out of the two.
        QCOMPARE(guion.Mostrados().size(), 1);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->currentRow(), 0);
        QCOMPARE(g->currentColumn(), 2);
        // The refused text is kept, in the capitals that typing gives it, so the user can correct
        // it.
        QCOMPARE(g->TextoActual(), u"ABC"_s);
        // The key goes to whatever holds the focus, as a real one would, and not straight to the
        // grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(guion.Mostrados().size(), 2);
        QCOMPARE(QApplication::focusWidget(), g);
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, tipo, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), 0);
    // sinFacturas emptied both tables for this work, so a row found here could only have been
    // stored by the window.
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM CERTIFICACIONOBRA WHERE OBRA = ?"_s, {kObra}).toInt(), 0);
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM FACTURASOBRA WHERE OBRA = ?"_s, {kObra}).toInt(), 0);
}

// The two figures go straight into the Periodo, so that the first row of the grid gets a month or
// a year that cannot be accepted: month 1 of year 999, or month 0 of 2023.
void TstCertificaciones::mesDeLaFilaQueNoSeLee_data()
{
    QTest::addColumn<int>("primerMes");
    QTest::addColumn<int>("anio");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("año de tres cifras")
        << 1 << 999 << u"El año correspondiente a la certificación del mes 1 con monto 1500 no es válido"_s;
    QTest::newRow("mes 0") << 0 << 2023
                           << u"El mes correspondiente a la certificación del año 2023 con monto 1500 no es "
                              u"válido"_s;
}

// A month whose row holds no month or year the program reads is refused as the works editor's grid
// refuses it, and nothing is stored, rather than taken for another month.
void TstCertificaciones::mesDeLaFilaQueNoSeLee()
{
    QFETCH(int, primerMes);
    QFETCH(int, anio);
    QFETCH(QString, mensaje);
    BaseDePrueba base;
    const QString obra = Fixture::kObraEnEjecucionFisica;
    // Taken before the window opens; the months must be the same at the end.
    const QStringList antes = meses(base.conexion(), obra);
    DialogosGuion guion;
    guion.Mensaje({mensaje, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([&guion](FRMCertificaciones& v) {
        GrillaEditable* g = v.FG2;
        QCOMPARE(g->currentRow(), 0);
        QTest::keyClicks(g, u"1500"_s);
        // Enter accepts 1500, a good amount. The refusal comes with "Aceptar", which looks at the
        // whole row, and the cursor goes back to row 0.
        QTest::keyClick(g, Qt::Key_Return);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
        QCOMPARE(guion.Pendientes(), 0);
        QVERIFY(v.isVisible());
        QCOMPARE(g->currentRow(), 0);
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(base.conexion(), u"GALPÓN"_s, obra, u"C"_s,
                   {.minic = primerMes, .mfin = 12, .ainic = anio, .afin = anio});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), 0);
    QCOMPARE(meses(base.conexion(), obra), antes);
}

// Both ends of a period count: July to December 2023 and January to June 2024 make 6 + 6 = 12
// months, listed as (month, year) pairs.
void TstCertificaciones::mesesDelPeriodo()
{
    const Periodo julio{.minic = 7, .mfin = 6, .ainic = 2023, .afin = 2024};
    const auto lista = julio.Meses();
    QCOMPARE(lista.size(), 12);
    QCOMPARE(lista.first(), qMakePair(7, 2023));
    QCOMPARE(lista.last(), qMakePair(6, 2024));
    QVERIFY(julio.Contiene(7, 2023) && julio.Contiene(6, 2024));
    // The months just outside each end. Their numbers, 6 and 7, also occur inside the period, so
    // the year must be compared along with the month.
    QVERIFY(!julio.Contiene(6, 2023) && !julio.Contiene(7, 2024));
    const Periodo anual{.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021};
    QCOMPARE(anual.Meses().size(), 12);
    QVERIFY(anual.Contiene(12, 2021) && !anual.Contiene(1, 2022));
}

// The months are the sums of the invoices dated in them: 100 + 50,5 gives 150.5 for March and the
// single invoice of 10 gives April.
void TstCertificaciones::facturasReconstruyenLosMeses()
{
    // A refused row stops "Aceptar" before any invoice is stored; the second "Aceptar" stores each once.
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    c.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"La fecha ingresada no es válida."_s, QString(), Dialogos::Icono::Critico});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        QCOMPARE(v.windowTitle(), u"Certificaciones Mensuales..."_s);
        // With type "R" the invoice grid takes the place of the grid of months.
        QVERIFY(v.MSHFacturas->isVisibleTo(&v) && !v.FG2->isVisibleTo(&v));
        GrillaEditable* g = v.MSHFacturas;
        // A work without invoices starts with one empty row, ready to be filled in.
        QCOMPARE(g->CantidadFilas(), 1);
        factura(g, 0, u"A-1"_s, u"05/03/2021"_s, u"100"_s);
        QTest::mouseClick(v.CMDNuevaFactura, Qt::LeftButton);
        factura(g, 1, u"A-2"_s, u"20/03/2021"_s, u"50,5"_s);
        QTest::mouseClick(v.CMDNuevaFactura, Qt::LeftButton);
        factura(g, 2, u"A-3"_s, u"31/04/2021"_s, u"10"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
        QVERIFY(v.isVisible());
        // Only the date of the refused row is corrected; the other two rows are still there from
        // the first attempt.
        g->EstablecerTexto(2, 1, u"10/04/2021"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, u"R"_s, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), -1);
    QVERIFY(v.TieneCert());
    // Three rows after two clicks on "Aceptar": had the first stored the two good invoices before
    // reaching the bad one, there would be more.
    QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM FACTURASOBRA WHERE OBRA = ?"_s, {kObra}).toInt(), 3);
    QCOMPARE(meses(c, kObra), (QStringList{u"3/2021 150.5"_s, u"4/2021 10"_s}));
}

// A new invoice that takes its month past what an amount can hold, with one stored before it: "Aceptar"
// refuses before anything is written, saying why, and the window keeps the row.
void TstCertificaciones::mesQueNoCabeNoGuardaNada()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    insertarFactura(c, 1, QDate(2021, 5, 10), 1500.25);
    // The month matches its stored invoice, so the starting state is consistent and a rewritten
    // month would show up in the comparison below.
    c.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, 5, 2021, 1500.25)"_s,
               {kObra});
    c.Confirmar();
    DialogosGuion guion;
    // 1.500,25 + 9.999.999.999.999,99 = 10.000.000.001.500,24. The new invoice is exactly the
    // largest amount allowed, so it passes by itself and only the sum of the month goes over.
    guion.Mensaje({u"Las facturas del mes 5/2021 de la obra DEPÓSITO suman 10.000.000.001.500,24, y el monto "
                   "certificado de un mes va de -9.999.999.999.999,99 a 9.999.999.999.999,99. Corríjalas "
                   "antes de continuar."_s,
                   Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([&](FRMCertificaciones& v) {
        QTest::mouseClick(v.CMDNuevaFactura, Qt::LeftButton);
        // Row 0 holds the stored invoice, so the new one is row 1.
        factura(v.MSHFacturas, 1, u"B-2"_s, u"20/05/2021"_s, u"9999999999999,99"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
        QVERIFY(v.isVisible());
        QCOMPARE(v.MSHFacturas->Texto(1, 2), u"9999999999999,99"_s);
        // Checked with the window still open and on the same connection, which would see even a
        // write not yet confirmed.
        QCOMPARE(c.Valor(u"SELECT COUNT(*) FROM FACTURASOBRA WHERE OBRA = ?"_s, {kObra}).toInt(), 1);
        QCOMPARE(meses(c, kObra), QStringList{u"5/2021 1500.25"_s});
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, u"R"_s, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), 0);
}

void TstCertificaciones::soloFacturasDelPeriodo()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    // The four dates lie on either side of the two ends of the period 7/2023 to 6/2024. Ids 2 and
    // 3 fall on its first and last day and are shown; ids 1 and 4 miss it by one day.
    insertarFactura(c, 1, QDate(2023, 6, 30), 1);
    insertarFactura(c, 2, QDate(2023, 7, 1), 2);
    insertarFactura(c, 3, QDate(2024, 6, 30), 3);
    insertarFactura(c, 4, QDate(2024, 7, 1), 4);
    c.Confirmar();
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        GrillaEditable* g = v.MSHFacturas;
        QCOMPARE(g->CantidadFilas(), 2);
        QCOMPARE(g->Texto(0, 1), u"01/07/2023"_s);
        QCOMPARE(g->Texto(1, 1), u"30/06/2024"_s);
        // Changes an amount and then cancels: the stored invoice must keep its 2, and the months
        // must not be rebuilt either.
        g->EstablecerTexto(0, 2, u"99"_s);
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, u"R"_s, {.minic = 7, .mfin = 6, .ainic = 2023, .afin = 2024});
    QCOMPARE(v.ModalResult(), 0);
    QCOMPARE(c.Valor(u"SELECT MONTO FROM FACTURASOBRA WHERE OBRA = ? AND ID = 2"_s, {kObra}).toDouble(), 2.0);
    QVERIFY(meses(c, kObra).isEmpty());
}

// An invoice of another period stored as a text: the months are not rebuilt counting it as 0; the user is
// told which figure it is and nothing is written.
void TstCertificaciones::facturaGuardadaQueNoEsNumero()
{
    BaseDePrueba base;
    Conexion& c = base.conexion();
    sinFacturas(c);
    insertarFactura(c, 1, QDate(2021, 5, 10), 1500.25);
    // Written as plain SQL because insertarFactura takes its amount as a double and could not
    // store "abc".
    c.Ejecutar(
        u"INSERT INTO FACTURASOBRA (OBRA, ID, NUMERO, FECHA, MONTO) VALUES (?, 2, 'B-2', '2019-03-04', 'abc')"_s,
        {kObra});
    // An amount for the month of the unreadable invoice. Rebuilding the months would alter it, so
    // finding 70 at the end shows that they were left alone.
    c.Ejecutar(u"INSERT INTO CERTIFICACIONOBRA (OBRA, MES, ANIO, MONTOCERT) VALUES (?, 3, 2019, 70)"_s,
               {kObra});
    c.Confirmar();
    DialogosGuion guion;
    guion.Mensaje({u"El valor del monto guardado para la factura N° B-2 con fecha 04/03/2019 no es un número "
                   u"válido: «abc». Corríjalo antes de continuar."_s,
                   Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([&](FRMCertificaciones& v) {
        // The 2019 invoice is outside the period and is not shown, yet "Aceptar" must still read
        // it, because the months are rebuilt from the work's invoices of other periods too.
        QCOMPARE(v.MSHFacturas->CantidadFilas(), 1);
        v.MSHFacturas->EstablecerTexto(0, 2, u"1600"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
        QVERIFY(v.isVisible());
        QTest::mouseClick(v.CMDCancelar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"DEPÓSITO"_s, kObra, u"R"_s, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), 0);
    // The 1600 typed in the grid was not stored, although that row was correct.
    QCOMPARE(c.Valor(u"SELECT MONTO FROM FACTURASOBRA WHERE OBRA = ? AND ID = 1"_s, {kObra}).toDouble(),
             1500.25);
    QCOMPARE(c.Valor(u"SELECT MONTO FROM FACTURASOBRA WHERE OBRA = ? AND ID = 2"_s, {kObra}).toString(),
             u"abc"_s);
    // There is no 5/2021 either: the good invoice did not get its month while the other one could
    // not be read.
    QCOMPARE(meses(c, kObra), QStringList{u"3/2019 70"_s});
}

void TstCertificaciones::mesGuardadoQueNoEsNumero_data()
{
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<QString>("mostrado"); // in March's row; empty: the row is no month's
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QStringList>("despues");
    QTest::newRow("monto abc") << u"MONTOCERT"_s << QVariant(u"abc"_s) << u"abc"_s
                               << u"no es un número válido: «abc»."_s
                               << QStringList{u"3/2024 1500"_s, u"4/2024 260000"_s};
    // A number this time, but out of range. It is expected written out in full, 1 and twenty
    // zeros, in the cell and in the message, not in exponent form.
    QTest::newRow("monto 1e20") << u"MONTOCERT"_s << QVariant(1e20) << u"100000000000000000000"_s
                                << u"está fuera de rango: «100000000000000000000». Debe ser un número de "
                                   u"-9.999.999.999.999,99 a 9.999.999.999.999,99."_s
                                << QStringList{u"3/2024 1500"_s, u"4/2024 260000"_s};
    // The month itself is corrected in the works editor: here it is no row's, and it stays as stored.
    QTest::newRow("mes 3,5") << u"MES"_s << QVariant(3.5) << QString() << QString()
                             << QStringList{u"3/2024 1500"_s, u"4/2024 260000"_s};
}

// A month of the period whose amount is stored as no figure opens the window all the same, showing it as
// stored; "Aceptar" refuses it, naming it, until a figure is typed over it. A month stored as no month
// keeps the window open too.
void TstCertificaciones::mesGuardadoQueNoEsNumero()
{
    QFETCH(QString, columna);
    QFETCH(QVariant, guardado);
    QFETCH(QString, mostrado);
    QFETCH(QString, motivo);
    QFETCH(QStringList, despues);
    BaseDePrueba base;
    Conexion& c = base.conexion();
    const QString obra = Fixture::kObraEnEjecucionFisica;
    // Has to come before the next update: once MES holds 3.5, the condition MES = 3 would no
    // longer find the row.
    c.Ejecutar(u"UPDATE CERTIFICACIONOBRA SET MONTOCERT = 1500 WHERE OBRA = ? AND MES = 3"_s, {obra});
    // The column name is put into the text because SQL parameters can stand for values but not for
    // names.
    c.Ejecutar(u"UPDATE CERTIFICACIONOBRA SET %1 = ? WHERE OBRA = ? AND MES = 3"_s.arg(columna),
               {guardado, obra});
    c.Confirmar();
    DialogosGuion guion;
    // The row with month 3,5 has no "motivo": no message is expected, and "Aceptar" goes through
    // at once.
    if (!motivo.isEmpty())
        guion.Mensaje({u"El valor del monto certificado guardado para el mes 3/2024 "_s + motivo +
                           u" Corríjalo antes de continuar."_s,
                       Dialogos::TituloAplicacion()});
    VentanasGuion ventanas;
    ventanas.Esperar<FRMCertificaciones>([&](FRMCertificaciones& v) {
        GrillaEditable* g = v.FG2;
        // The period starts in January, so row 2 is March.
        QCOMPARE(g->Texto(2, 2), mostrado);
        if (!mostrado.isEmpty()) {
            QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
            QVERIFY(v.isVisible());
            QCOMPARE(guion.Pendientes(), 0);
            // The refusal puts the cursor on the month to correct, so the figure can be typed over
            // it without moving.
            QCOMPARE(g->currentRow(), 2);
            QTest::keyClicks(g, u"1500"_s);
            QTest::keyClick(g, Qt::Key_Return);
        }
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
    });
    FRMCertificaciones v;
    v.MostrarDatos(c, u"GALPÓN"_s, obra, u"C"_s, {.minic = 1, .mfin = 12, .ainic = 2024, .afin = 2024});
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    QCOMPARE(v.ModalResult(), -1);
    // meses would read 3.5 as month 4, so the column is read as stored. MES < 4 keeps April out of
    // the query.
    if (mostrado.isEmpty())
        QCOMPARE(c.Valor(u"SELECT MES FROM CERTIFICACIONOBRA WHERE OBRA = ? AND ANIO = 2024 AND MES < 4"_s,
                         {obra}),
                 QVariant(3.5));
    else
        QCOMPARE(meses(c, obra), despues);
}

void TstCertificaciones::obrasSinCertificar()
{
    // The first work gets its invoices; the second is taken out and named when leaving.
    BaseDePrueba base;
    sinFacturas(base.conexion());
    base.Confirmar();
    // The window works on both lists. A work that gets its certificates is marked in the two of
    // them; a work taken out is removed from "periodo" but stays in "sinCert" without the mark.
    QList<CLSTexto> sinCert{{u"DEPÓSITO"_s, kObra, u"R"_s, false},
                            {u"GALPÓN"_s, Fixture::kObraEnEjecucionFisica, u"C"_s, false}};
    QList<CLSTexto> periodo = sinCert;
    const Periodo anual{.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021};
    DialogosGuion guion;
    // Names only the work that was taken out; DEPÓSITO has its certificates by then.
    const QString pregunta =
        u"Las siguientes obras serán eliminadas como antecedente de producción:\rGALPÓN\r"
        "¿Continúa?"_s;
    // The question is expected twice, with No as its default answer. The script answers No first,
    // which keeps the window open, and then Yes, which closes it.
    guion.Mensaje({u"Seleccione una obra del listado"_s, QString(), Dialogos::Icono::Informacion})
        .Mensaje({pregunta, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                  Dialogos::Respuesta::No},
                 Dialogos::Respuesta::No)
        .Mensaje({pregunta, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                  Dialogos::Respuesta::No},
                 Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasSinCert>([](FRMObrasSinCert& v) {
        v.LSTObras->setCurrentRow(1);
        QTest::mouseClick(v.CMDQuitar, Qt::LeftButton);
        QCOMPARE(v.LSTObras->count(), 1);
        // No work is chosen once one is taken out.
        QTest::mouseClick(v.CMDCargarCertificacion, Qt::LeftButton);
        v.LSTObras->setCurrentRow(0);
        // Opens FRMCertificaciones from inside this window, and the second queued script handles
        // it. When that one closes, the steps go on here.
        QTest::mouseClick(v.CMDCargarCertificacion, Qt::LeftButton);
        QTest::mouseClick(v.CMDSalir, Qt::LeftButton);
        QVERIFY(v.isVisible());
        QTest::mouseClick(v.CMDSalir, Qt::LeftButton);
    });
    ventanas.Esperar<FRMCertificaciones>([](FRMCertificaciones& v) {
        QCOMPARE(v.TXTDesignacion->text(), u"DEPÓSITO"_s);
        factura(v.MSHFacturas, 0, u"C-1"_s, u"10/10/2021"_s, u"500"_s);
        QTest::mouseClick(v.CMDAceptar, Qt::LeftButton);
    });
    FRMObrasSinCert v;
    v.CargarObras(sinCert, periodo, anual, base.conexion());
    // CargarObras only hands over the data; the window is shown here, and this call returns once
    // it closes.
    EjecutarModal(v);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(periodo.size(), 1);
    QCOMPARE(periodo[0].id, kObra);
    // The invoice of 500 stored in the second window is what marked the first work as certified.
    QVERIFY(periodo[0].Cert && sinCert[0].Cert && !sinCert[1].Cert);
}

// Goes through taking out a work with keys alone, up to the final "Salir". No script for
// FRMCertificaciones is queued, since no certificate is entered here.
void TstCertificaciones::obraSinCertificarConElTeclado()
{
    // The list takes the focus with its only work chosen: the keys act on it.
    BaseDePrueba base;
    QList<CLSTexto> sinCert{{u"DEPÓSITO"_s, kObra, u"R"_s, false}};
    QList<CLSTexto> periodo = sinCert;
    DialogosGuion guion;
    guion.Mensaje({u"Las siguientes obras serán eliminadas como antecedente de producción:\rDEPÓSITO\r"
                   "¿Continúa?"_s,
                   Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                   Dialogos::Respuesta::No},
                  Dialogos::Respuesta::Si);
    VentanasGuion ventanas;
    ventanas.Esperar<FRMObrasSinCert>([](FRMObrasSinCert& v) {
        v.CMDQuitar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v.CMDQuitar, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), v.LSTObras);
        // With a single work there is nowhere to go down to; the key must still leave that work
        // selected.
        QTest::keyClick(v.LSTObras, Qt::Key_Down);
        QVERIFY(v.LSTObras->item(0)->isSelected());
        QTest::keyClick(v.LSTObras, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), v.CMDQuitar);
        // Enter on the focused button does what a click does, and the list is left empty.
        QTest::keyClick(v.CMDQuitar, Qt::Key_Return);
        QCOMPARE(v.LSTObras->count(), 0);
        QTest::mouseClick(v.CMDSalir, Qt::LeftButton);
    });
    FRMObrasSinCert v;
    v.CargarObras(sinCert, periodo, {.minic = 1, .mfin = 12, .ainic = 2021, .afin = 2021}, base.conexion());
    EjecutarModal(v);
    QCOMPARE(ventanas.Pendientes(), 0);
    QCOMPARE(guion.Pendientes(), 0);
    // The only work was taken out and the question answered with Yes, so none is left for the
    // period.
    QVERIFY(periodo.isEmpty());
}

// Provides main with a QApplication, which the widgets need. The .moc include goes with it because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TstCertificaciones)
#include "tst_certificaciones.moc"

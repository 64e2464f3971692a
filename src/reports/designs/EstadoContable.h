#pragma once

#include "common/base/RangoNumerico.h"
#include "reports/designs/Formulario.h"

#include <QString>

// What Forms 4A and 4B share: the balance a presentation carries (the closing date of the company's
// presentation row other than a certificate to bid), the page heading with the company and that closing
// date, the lists of accounts with their values and totals, and the running total that the form prints
// once (net worth, or the result of the period).
//
// Parameter fields: Empresa; a corrected copy 1 FECHAPRES, 2 Empresa. The main report reads one row, the
// company with its balance.
class EstadoContable : public Formulario
{
public:
    // The total a subreport's field hands over, in whole cents (SUM(CENTAVOS(...))): a null counts as 0.
    static qint64 ValorTotal(const QVariant& valor);
    // An account's amount (column SALDO of the row) as the forms print it, "###,###0.00"; a missing value
    // prints 0,00.
    static QString Importe(const Reporte::Fila& fila, const Formato::Rango& rango);
    // A total in whole cents, printed as an amount.
    static QString Total(qint64 centavos);
    // The closing date of the balance presented, "yyyy-MM-dd": a subquery over :Empresa.
    static QString FechaBalanceSql();

protected:
    EstadoContable(const QString& nombre, bool correccion);

    // The heading on every page: the form's number and title, the company's name and CUIT, the closing
    // date and the presentation date (in a corrected copy the FECHAPRES parameter's, otherwise the
    // presentation row's). Returns the height used.
    double ArmarEncabezado(Reporte::Seccion& encabezado, const QString& numeroFormulario,
                           const QString& titulo);

    // One list of accounts: a band with its title, the captions, a row per account of the kind in use (or
    // holding a value), and its total in the report footer, which it returns: the field prefijo + "Total"
    // over the rows' column TOTAL (the exact sum of the amounts printed, in whole cents), null when no
    // account of the list holds a value.
    struct Cuentas
    {
        QString prefijo;
        QString titulo;
        QString tabla;     // ESTPATRIMONIAL or ESTRESULTADO
        QString condicion; // on CUENTA C
        QString leyendaTotal;
    };
    Reporte::Seccion& ArmarCuentas(Reporte::Informe& sub, const Cuentas& cuentas);

    // A boxed total: the caption and the field prefijo + "Total" over the column TOTAL, in whole cents.
    void ArmarTotal(Reporte::Seccion& seccion, const QString& prefijo, const QString& leyenda, double y);

    // The figure the form prints once, boxed with its caption: the text nombre receives the running total
    // when its section is formatted.
    void ArmarResultado(Reporte::Seccion& seccion, const QString& nombre, const QString& leyenda);

    // The running total in whole cents: 0 when the report header is formatted.
    qint64 total_ = 0;

private:
    bool correccion_;
};

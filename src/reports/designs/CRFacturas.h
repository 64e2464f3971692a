#pragma once

#include "common/base/Decimal.h"
#include "reports/designs/Formulario.h"

// "Carátulas de las obras": the cover sheet of one work of the production period, with the work's
// designation and its invoices of the period month by month (subreport Facturas); each month's amount
// and the total are reduced to the company's share when the work was built by a joint venture
// (subreport ObraEnUte). Outside the folios: no page number, code or draft mark.
//
//     CRFacturas caratula;
//     caratula.numero = 3;                                  // the cover's number
//     caratula.ParametroPorPosicion(1).AgregarValorActual(idObra);
//     ...                                                   // 2 number, 3 and 4 the period, 5 company
//     ImprimirDiseno(caratula, impresora);
//
// Parameter fields: 1 IDObra (text), 2 NumeroCaratula, 3 FechaDesde, 4 FechaHasta (dates), 5 Empresa.
class CRFacturas : public Formulario
{
public:
    CRFacturas();

    // The work's designation, read again on every page; empty when no work has the id.
    void PageHeaderSection1_Format();
    // The company's share of the work, when it has one.
    void ObraEnUte_DetailSection1_Format();
    // An invoice's amount, added to its month's.
    void Facturas_DetailSection1_Format();
    // A month's amount, and that amount times the share, added to the total.
    void Facturas_GroupFooterSection2_Format();
    void Facturas_ReportFooterSection1_Format();

private:
    // The work of the cover, as the messages name it.
    QString obra();

    Decimal participacion_ = 100; // percent, as stored
    Decimal mes_;                 // the exact sum of the month's invoices
    Decimal total_;               // the sum of the company's parts, unrounded
};

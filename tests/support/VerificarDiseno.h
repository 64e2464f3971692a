#pragma once

#include "reports/engine/Diseno.h"
#include "reports/engine/Pagina.h"

#include <QString>

// The check every design test ends with: the page model compared with the design's golden text
// (tests/reports/referencias/<nombre>.txt, non-ASCII letters folded in the file name), the page count, and
// the PDF written (to VORANE_TEST_ARTIFACTS when set) with as many pages. A missing golden text fails
// unless VORANE_REGENERAR_REFERENCIAS=1 asks to write it. Use inside a test function:
//
//     VerificarDiseno(u"CRForm3"_s, d->Paginar(), 2);
//     if (QTest::currentTestFailed()) return;
void VerificarDiseno(const QString& nombre, const Reporte::Documento& documento, int paginas);

// The page's footer stays clear: every text, rule and box of the body (any object that is not the page
// footer's) ends above the footer's top on its page, so that the folio and the control code read.
void VerificarPieLibre(const Reporte::Diseno& diseno, const Reporte::Documento& documento);

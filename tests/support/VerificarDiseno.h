#pragma once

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

#pragma once

#include "printing/DestinoImpresion.h"
#include "reports/designs/Formulario.h"
#include "reports/engine/Salida.h"

#include <QString>
#include <optional>

class QPagedPaintDevice;

// Print-out of one design: the step that every print procedure shares.
//
// primeraPagina, when given, becomes the design's numero (the folio of its first page); the whole form is
// paginated, so every page footer numbers its page, and only the range goes out (a reprint: the pages
// counted from the design's first page). Returns numero afterwards: the folio at which the next form
// begins. Failures of the database (ErrorBaseDatos) or of the output (Reporte::ErrorSalida) reach the caller.
int ImprimirDiseno(Formulario& diseno, QPagedPaintDevice& dispositivo, std::optional<int> primeraPagina = {},
                   const Reporte::RangoPaginas& rango = {});

// The same into a PDF file, written under a temporary name and renamed when complete.
int ImprimirDisenoPdf(Formulario& diseno, const QString& ruta, std::optional<int> primeraPagina = {},
                      const Reporte::RangoPaginas& rango = {});

// The same on the destination of a print run (the run's printer or its PDF file).
int ImprimirDiseno(Formulario& diseno, DestinoImpresion& destino, std::optional<int> primeraPagina = {},
                   const Reporte::RangoPaginas& rango = {});

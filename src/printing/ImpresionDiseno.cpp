/*
 * Paginates one design from an optional first folio, then sends a range of its pages to a device,
 * a PDF file or a run's destination.
 */
#include "printing/ImpresionDiseno.h"

int ImprimirDiseno(Formulario& diseno, QPagedPaintDevice& dispositivo, std::optional<int> primeraPagina,
                   const Reporte::RangoPaginas& rango)
{
    if (primeraPagina)
        diseno.numero = *primeraPagina;
    Reporte::Imprimir(diseno.Paginar(), dispositivo, rango);
    return diseno.numero;
}

int ImprimirDisenoPdf(Formulario& diseno, const QString& ruta, std::optional<int> primeraPagina,
                      const Reporte::RangoPaginas& rango)
{
    if (primeraPagina)
        diseno.numero = *primeraPagina;
    Reporte::EscribirPdf(diseno.Paginar(), ruta, rango);
    return diseno.numero;
}

int ImprimirDiseno(Formulario& diseno, DestinoImpresion& destino, std::optional<int> primeraPagina,
                   const Reporte::RangoPaginas& rango)
{
    if (primeraPagina)
        diseno.numero = *primeraPagina;
    destino.Imprimir(diseno.Paginar(), rango);
    // The range does not affect this: a four-page form begun at folio 5 returns 9 even if one page
    // went out.
    return diseno.numero;
}

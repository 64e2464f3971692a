/*
 * Builds the income statement from two account lists whose totals meet in total_. The handlers on
 * the lists' totals add income and subtract expenses during formatting, and the result stands in
 * the report footer, after both.
 */
#include "reports/designs/Formulario4B.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

Formulario4B::Formulario4B(const QString& nombre, bool correccion) : EstadoContable(nombre, correccion)
{
    const double ancho = AnchoUtil();
    auto& encabezado = EncabezadoPagina(118);
    ArmarEncabezado(encabezado, u"FORMULARIO Nº 4 B"_s, u"Estado de Resultados"_s);

    // The income total adds to the running total, the expense total subtracts.
    Informe& ingresos = Detalle(2).Subinforme(u"Ingresos"_s, {0, 0, ancho, 1});
    // The prefix "Ingresos" gives the total field its name, "IngresosTotal", so the two must
    // change together. Income of 500 and expenses of 300 contribute 200 to total_.
    ArmarCuentas(ingresos, {u"Ingresos"_s, u"INGRESOS"_s, u"ESTRESULTADO"_s, u"C.TIPOCUENTA = 'G'"_s,
                            u"TOTAL INGRESOS"_s})
        .AlFormatear([this, &ingresos] { total_ += ValorTotal(ingresos.Campo(u"IngresosTotal"_s).Valor()); });
    Informe& egresos = Detalle(2).Subinforme(u"Egresos"_s, {0, 0, ancho, 1});
    ArmarCuentas(egresos,
                 {u"Egresos"_s, u"EGRESOS"_s, u"ESTRESULTADO"_s, u"C.TIPOCUENTA = 'E'"_s, u"TOTAL EGRESOS"_s})
        .AlFormatear([this, &egresos] { total_ -= ValorTotal(egresos.Campo(u"EgresosTotal"_s).Valor()); });

    // The result of the period, after both lists.
    ArmarResultado(PieInforme(30), QString::fromUtf16(kResultado), u"RESULTADO DEL EJERCICIO"_s);

    BloqueFirma(PieInforme(100), 14, ancho, u"Representante"_s, u"Firma del representante"_s);
}

/*
 * Builds the list of a company's real estate, one row per property, for the ordinary form and its
 * corrected copy. A single flag picks the header options and decides whether a presentation date
 * is taken as a parameter; query, columns and detail are the same for both. The constructor does
 * all the work: it declares the parameters, sets the query, then lays out header, captions, rows
 * and footer. One column list feeds captions, rows and footer, so the three stay aligned.
 */
#include "reports/designs/FormularioInmuebles.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

OpcionesCabecera cabecera(bool correccion)
{
    // The corrected copy's header neither writes the date itself nor keeps the closing date, so
    // its date comes from FECHAPRES.
    if (correccion)
        return {CabeceraEmpresa::SoloEmpresa, 1, false, false};
    return {CabeceraEmpresa::Presentacion, 1, true, true};
}

} // namespace

FormularioInmuebles::FormularioInmuebles(const QString& nombre, bool correccion)
    : FormularioEmpresa(nombre, cabecera(correccion))
{
    // Empresa is declared first in both variants because the header options give the company code
    // position 1.
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    if (correccion) {
        Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
        Recibe(Dato::Fecha);
    }
    // The window sums repeat the totals on every row: costs of 100.50 and 200.25 give TOTALCOSTO
    // 30075 on both. The second SELECT adds its row only when the company has no property, and
    // must keep the same 15 columns in the same order as the first.
    Consulta(
        u"SELECT X.*, SUM(CENTAVOS(X.VALORCOSTO)) OVER () AS TOTALCOSTO, SUM(CENTAVOS(X.VALORNETOAMORT)) "
        u"OVER () AS TOTALNETO "
        "FROM (SELECT 1 AS HAYBIEN, B.ID, P.NOMBRE AS PROVINCIA, B.DESTINO, B.NUMEROINSCREGPROP, "
        "B.NOMENCLATURA, B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.AFECTADOACT, "
        "BE.PRENDADO, B.VALORCOSTO, BE.VALORNETOAMORT, BE.OBSERVACIONES FROM BIENESRAICESEMP BE "
        "INNER JOIN BIENESRAICES B ON B.ID = BE.IDBIEN LEFT JOIN PROVINCIA P ON P.CODIGOPROV = B.PROVINCIA "
        "WHERE BE.EMPRESA = :Empresa "
        "UNION ALL SELECT 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL WHERE NOT EXISTS (SELECT 1 FROM BIENESRAICESEMP WHERE EMPRESA = :Empresa)) X "
        "ORDER BY X.HAYBIEN DESC, X.ID"_s);

    const double ancho = AnchoUtil();
    // The fractions below add up to 1, so widening one column means narrowing another.
    const auto w = [ancho](double fraccion) { return ancho * fraccion; };
    // The widths of ordinary amounts; wider amounts take their room from the columns of free text (ArmarPie).
    const QList<Columna> columnas{
        {u"Provincia"_s, u"Provincia"_s, w(0.09), u"PROVINCIA"_s},
        {u"Destino"_s, u"Destino"_s, w(0.11), u"DESTINO"_s},
        {u"Inscripcion"_s, u"Inscripción Registro de la Propiedad"_s, w(0.08), u"NUMEROINSCREGPROP"_s},
        {u"Nomenclatura"_s, u"Nomenclatura catastral"_s, w(0.12), u"NOMENCLATURA"_s},
        ColumnaCentrada(u"AnioAdquisicion"_s, u"Año adq."_s, w(0.045), u"ANIOADQ"_s),
        ColumnaCentrada(u"AnioConstruccion"_s, u"Año const."_s, w(0.045), u"ANIOCONST"_s),
        ColumnaImporte(u"Superficie"_s, u"Superficie (m²)"_s, w(0.065), u"SUPERFICIE"_s),
        ColumnaImporte(u"SupCubierta"_s, u"Sup. cubierta (m²)"_s, w(0.065), u"SUPCUBIERTA"_s),
        ColumnaSiNo(u"Afectado"_s, u"Afectado a la actividad"_s, w(0.055), u"AFECTADOACT"_s),
        ColumnaSiNo(u"Prendado"_s, u"Prendado"_s, w(0.05), u"PRENDADO"_s),
        ColumnaImporte(u"Costo"_s, u"Valor de costo ($)"_s, w(0.085), u"VALORCOSTO"_s),
        ColumnaImporte(u"ValorNeto"_s, u"Valor neto de amortización ($)"_s, w(0.085), u"VALORNETOAMORT"_s),
        {u"Observaciones"_s, u"Observaciones"_s, w(0.105), u"OBSERVACIONES"_s}};
    const double altoTitulos = 28;

    auto& encabezado = EncabezadoPagina(142);
    // The height returned is where the captions start, directly under the company header.
    const double y =
        ArmarCabeceraEmpresa(encabezado, u"FORMULARIO Nº 6"_s, u"Bienes Raíces de Propiedad de la Empresa"_s);
    TituloTabla(encabezado, 0, y, altoTitulos, columnas);

    auto& aviso = Detalle(0);
    auto& fila = Detalle(14);
    // The prefix must match the one given to ArmarPie, which finds the row's objects by it.
    FilaTabla(fila, u"Inmueble"_s, 0, 0, 14, columnas);
    // A HAYBIEN of 0 prints the message; a 1 leaves it empty and the property's row prints.
    MarcarSinFilas(aviso, u"HAYBIEN"_s, u"La empresa no posee inmuebles."_s, fila);

    // The totals under the two amount columns, the balance date (Form 6), the signature.
    ArmarPie({columnas,
              u"Inmueble"_s,
              altoTitulos,
              {u"Provincia"_s, u"Destino"_s, u"Inscripcion"_s, u"Nomenclatura"_s, u"Observaciones"_s}});
}

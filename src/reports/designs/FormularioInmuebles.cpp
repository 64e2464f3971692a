#include "reports/designs/FormularioInmuebles.h"

#include "common/base/Formato.h"
#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

QString segunPatron(const QVariant& valor, QStringView patron)
{
    return valor.isNull() ? QString() : Formato::SegunPatron(valor.toDouble(), patron);
}

QString importe(const QVariant& valor)
{
    return segunPatron(valor, u"###,###0.00");
}

OpcionesCabecera cabecera(bool correccion)
{
    if (correccion)
        return {CabeceraEmpresa::SoloEmpresa, 1, false, false};
    return {CabeceraEmpresa::Presentacion, 1, true, true};
}

} // namespace

FormularioInmuebles::FormularioInmuebles(const QString& nombre, bool correccion)
    : FormularioEmpresa(nombre, cabecera(correccion))
{
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    Recibe(Dato::Empresa);
    if (correccion) {
        Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
        Recibe(Dato::Fecha);
    }
    Consulta(u"SELECT X.*, SUM(X.VALORCOSTO) OVER () AS TOTALCOSTO, SUM(X.VALORNETOAMORT) OVER () AS TOTALNETO "
             "FROM (SELECT 1 AS HAYBIEN, B.ID, P.NOMBRE AS PROVINCIA, B.DESTINO, B.NUMEROINSCREGPROP, "
             "B.NOMENCLATURA, B.ANIOADQ, B.ANIOCONST, B.SUPERFICIE, B.SUPCUBIERTA, B.AFECTADOACT, "
             "BE.PRENDADO, B.VALORCOSTO, BE.VALORNETOAMORT, BE.OBSERVACIONES FROM BIENESRAICESEMP BE "
             "INNER JOIN BIENESRAICES B ON B.ID = BE.IDBIEN LEFT JOIN PROVINCIA P ON P.CODIGOPROV = B.PROVINCIA "
             "WHERE BE.EMPRESA = :Empresa "
             "UNION ALL SELECT 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
             "NULL WHERE NOT EXISTS (SELECT 1 FROM BIENESRAICESEMP WHERE EMPRESA = :Empresa)) X "
             "ORDER BY X.HAYBIEN DESC, X.ID"_s);

    const double ancho = AnchoUtil();
    const auto w = [ancho](double fraccion) { return ancho * fraccion; };
    const auto texto = [](const QString& columna) {
        return [columna](const Fila& f) { return f.Texto(columna); };
    };
    const auto superficie = [](const QString& columna) {
        return [columna](const Fila& f) { return segunPatron(f.Valor(columna), u"###,###0.00"); };
    };
    const QList<Columna> columnas{
        {u"Provincia"_s, u"Provincia"_s, w(0.09), u"PROVINCIA"_s},
        {u"Destino"_s, u"Destino"_s, w(0.11), u"DESTINO"_s},
        {u"Inscripcion"_s, u"Inscripción Registro de la Propiedad"_s, w(0.08), u"NUMEROINSCREGPROP"_s},
        {u"Nomenclatura"_s, u"Nomenclatura catastral"_s, w(0.12), u"NOMENCLATURA"_s},
        {u"AnioAdquisicion"_s, u"Año adq."_s, w(0.045), {}, texto(u"ANIOADQ"_s), Alineacion::Centro},
        {u"AnioConstruccion"_s, u"Año const."_s, w(0.045), {}, texto(u"ANIOCONST"_s), Alineacion::Centro},
        {u"Superficie"_s, u"Superficie (m²)"_s, w(0.065), {}, superficie(u"SUPERFICIE"_s), Alineacion::Derecha},
        {u"SupCubierta"_s,
         u"Sup. cubierta (m²)"_s,
         w(0.065),
         {},
         superficie(u"SUPCUBIERTA"_s),
         Alineacion::Derecha},
        {u"Afectado"_s,
         u"Afectado a la actividad"_s,
         w(0.055),
         {},
         [](const Fila& f) { return SiNo(f.Valor(u"AFECTADOACT"_s)); },
         Alineacion::Centro},
        {u"Prendado"_s,
         u"Prendado"_s,
         w(0.05),
         {},
         [](const Fila& f) { return SiNo(f.Valor(u"PRENDADO"_s)); },
         Alineacion::Centro},
        {u"Costo"_s,
         u"Valor de costo ($)"_s,
         w(0.085),
         {},
         [](const Fila& f) { return importe(f.Valor(u"VALORCOSTO"_s)); },
         Alineacion::Derecha},
        {u"ValorNeto"_s,
         u"Valor neto de amortización ($)"_s,
         w(0.085),
         {},
         [](const Fila& f) { return importe(f.Valor(u"VALORNETOAMORT"_s)); },
         Alineacion::Derecha},
        {u"Observaciones"_s, u"Observaciones"_s, w(0.105), u"OBSERVACIONES"_s}};

    auto& encabezado = EncabezadoPagina(142);
    const double y =
        ArmarCabeceraEmpresa(encabezado, u"FORMULARIO Nº 6"_s, u"Bienes Raíces de Propiedad de la Empresa"_s);
    TituloTabla(encabezado, 0, y, 28, columnas);

    auto& aviso = Detalle(0);
    auto& fila = Detalle(14);
    FilaTabla(fila, u"Inmueble"_s, 0, 0, 14, columnas);
    MarcarSinFilas(aviso, u"HAYBIEN"_s, u"La empresa no posee inmuebles."_s, fila);

    // The totals under the two amount columns.
    auto& totales = PieInforme(20);
    const double xCosto = ancho - w(0.275);
    const double anchoImporte = w(0.085);
    Estilo derecha = EstiloValor().Negrita();
    derecha.alineacion = Alineacion::Derecha;
    totales.Caja(u"TotalesCaja"_s, {0, 0, xCosto + 2 * anchoImporte, 16}, 0.8);
    totales.Texto(u"TotalesRotulo"_s, {4, 3, xCosto - 8, 12}, u"TOTALES"_s, EstiloBanda());
    totales.Linea(u"TotalesRegla"_s, {xCosto, 0}, {xCosto, 16}, 0.5);
    totales.Formula(
        u"TotalCosto"_s, {xCosto + 3, 3, anchoImporte - 6, 12},
        [](const Fila& f) { return importe(f.Valor(u"TOTALCOSTO"_s)); }, derecha);
    totales.Linea(u"TotalesRegla2"_s, {xCosto + anchoImporte, 0}, {xCosto + anchoImporte, 16}, 0.5);
    totales.Formula(
        u"TotalValorNeto"_s, {xCosto + anchoImporte + 3, 3, anchoImporte - 6, 12},
        [](const Fila& f) { return importe(f.Valor(u"TOTALNETO"_s)); }, derecha);

    auto& balance = PieInforme(correccion ? 0 : 22);
    if (!correccion)
        ArmarFechaBalance(balance);
    BloqueFirma(PieInforme(100), 14, ancho, u"Representante"_s, u"Firma del representante"_s);
}

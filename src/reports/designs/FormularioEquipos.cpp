#include "reports/designs/FormularioEquipos.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

QString estadoDeUso(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    return c == u"EX"_s   ? u"Excelente"_s
           : c == u"MB"_s ? u"Muy Bueno"_s
           : c == u"BN"_s ? u"Bueno"_s
           : c == u"RG"_s ? u"Regular"_s
                          : codigo;
}

// The company's items of one kind; with the message, a single row with HAYEQUIPO 0 when it has none.
QString consulta(bool enBalance, bool conMensaje)
{
    const QString bandera = enBalance ? u"'S'"_s : u"'N'"_s;
    QString sql =
        u"SELECT X.*, SUM(CENTAVOS(X.COSTOADQUISICION)) OVER () AS TOTALCOSTO, "
        "SUM(CENTAVOS(X.VALORNETOAMORT)) OVER () AS TOTALNETO FROM ("
        "SELECT 1 AS HAYEQUIPO, T.ID, TE.DESIGNACION, T.MARCA, T.TIPO, T.MODELO, T.ANIOADQUISICION, "
        "EE.CANTIDAD, T.POTENCIA, T.CAPACIDAD, T.ESTADOUSO, T.AFECTADOACT, EE.PRENDADO, T.UBICACION, "
        "T.COSTOADQUISICION, EE.VALORNETOAMORT FROM EQUIPOEMP EE "
        "INNER JOIN TIPOEQUIPOEMP T ON T.ID = EE.EQUIPO "
        "LEFT JOIN TIPOEQUIPO TE ON TE.ID = T.CLASEEQUIPO "
        "WHERE EE.EMPRESA = :Empresa AND EE.ENBALANCE = "_s +
        bandera;
    if (conMensaje) {
        sql +=
            u" UNION ALL SELECT 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL WHERE NOT EXISTS (SELECT 1 FROM EQUIPOEMP "
            "WHERE EMPRESA = :Empresa AND ENBALANCE = "_s +
            bandera + u')';
    }
    return sql + u") X ORDER BY X.HAYEQUIPO DESC, X.DESIGNACION, X.MARCA, X.ID"_s;
}

} // namespace

FormularioEquipos::FormularioEquipos(const QString& nombre, const Variante& variante)
    : FormularioEmpresa(nombre, variante.cabecera)
{
    if (variante.correccion && variante.cabecera.posicionEmpresa == 2)
        Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Parametro(u"Empresa"_s, TipoParametro::Numero);
    if (variante.correccion && variante.cabecera.posicionEmpresa == 1)
        Parametro(u"FECHAPRES"_s, TipoParametro::Fecha);
    Recibe(Dato::Empresa);
    if (variante.correccion)
        Recibe(Dato::Fecha);
    Consulta(consulta(variante.enBalance, variante.conMensaje));

    const double ancho = AnchoUtil();
    const auto w = [ancho](double fraccion) { return ancho * fraccion; };
    // The kind is often one long word (RETROEXCAVADORA, MOTOHORMIGONERO): its column holds such a word
    // whole, if smaller, and a word is broken only when it is longer than any class name. The widths are
    // those of ordinary amounts; wider amounts take their room from the columns of free text, the short
    // fixed words ("Muy Bueno", "SI"), the years and counts keeping theirs (ArmarPie).
    const QList<Columna> columnas{
        {u"Designacion"_s, u"Designación"_s, w(0.135), u"DESIGNACION"_s},
        {u"Marca"_s, u"Marca"_s, w(0.09), u"MARCA"_s},
        {u"Tipo"_s, u"Tipo"_s, w(0.095), u"TIPO"_s},
        ColumnaCentrada(u"Modelo"_s, u"Modelo"_s, w(0.05), u"MODELO"_s),
        ColumnaCentrada(u"AnioAdquisicion"_s, u"Año adq."_s, w(0.045), u"ANIOADQUISICION"_s),
        ColumnaCentrada(u"Cantidad"_s, u"Cant."_s, w(0.04), u"CANTIDAD"_s),
        {u"Potencia"_s, u"Pot. HP"_s, w(0.05), u"POTENCIA"_s, {}, Alineacion::Centro},
        {u"Capacidad"_s, u"Capacidad"_s, w(0.055), u"CAPACIDAD"_s},
        {u"EstadoUso"_s,
         u"Estado de uso"_s,
         w(0.07),
         {},
         [](const Fila& f) { return estadoDeUso(f.Texto(u"ESTADOUSO"_s)); }},
        ColumnaSiNo(u"Afectado"_s, u"Afectado a la actividad"_s, w(0.055), u"AFECTADOACT"_s),
        ColumnaSiNo(u"Prendado"_s, u"Prendado"_s, w(0.05), u"PRENDADO"_s),
        {u"Ubicacion"_s, u"Ubicación"_s, w(0.095), u"UBICACION"_s},
        ColumnaImporte(u"Costo"_s, u"Costo según balance ($)"_s, w(0.085), u"COSTOADQUISICION"_s),
        ColumnaImporte(u"ValorNeto"_s, u"Valor neto de amortización ($)"_s, w(0.085), u"VALORNETOAMORT"_s)};
    const double altoTitulos = 28;

    // The header and the list's captions, on every page.
    const QString titulo = variante.enBalance ? u"Equipos de Propiedad de la Empresa (En Balance)"_s
                                              : u"Equipos de Propiedad de la Empresa (Fuera de Balance)"_s;
    auto& encabezado = EncabezadoPagina(142);
    const double y = ArmarCabeceraEmpresa(encabezado, u"FORMULARIO Nº 5"_s, titulo);
    TituloTabla(encabezado, 0, y, altoTitulos, columnas);

    // DetailSection1 tells when there is nothing to declare; DetailSection2 is the item's row.
    auto& aviso = Detalle(0);
    auto& fila = Detalle(14);
    FilaTabla(fila, u"Equipo"_s, 0, 0, 14, columnas);
    // Wide amounts leave the free texts narrow, so a long make takes several lines: the item's row goes
    // whole to the next page rather than leave there a fragment with no amounts.
    fila.mantenerEntera = true;
    if (variante.conMensaje) {
        MarcarSinFilas(aviso, u"HAYEQUIPO"_s,
                       u"La empresa no posee bienes de uso declarados en el balance."_s, fila);
    }

    // The totals under the two amount columns, the balance date (Form 5), the signature.
    ArmarPie({columnas,
              u"Equipo"_s,
              altoTitulos,
              {u"Designacion"_s, u"Marca"_s, u"Potencia"_s, u"Capacidad"_s, u"Ubicacion"_s}});
}

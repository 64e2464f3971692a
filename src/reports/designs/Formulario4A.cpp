/*
 * Builds the balance sheet from account lists by class, a total for each side and the net worth.
 * The constructor gives EstadoContable's builders an SQL condition per class, while each side's
 * total comes from a query of its own. The total rows' handlers add to or subtract from total_ as
 * they are formatted, so both must come before the net worth.
 */
#include "reports/designs/Formulario4A.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace {

// The accounts of the balance sheet of one class; the computed equipment and real-estate accounts
// ("AFECT" in their names) stay out, their sum being the goods in use already.
QString clase(const QString& tipo, const QString& corriente)
{
    // The condition calls the account table C, so the query that receives it must use that alias.
    // Calls pass "A" or "P" for the side and "S" or "N" for current or non-current.
    return u"C.TIPOCUENTA = '"_s + tipo + u"' AND C.CORRIENTE = '"_s + corriente +
           u"' AND C.NOMBRE NOT LIKE '%AFECT%'"_s;
}

// The whole of a side of the balance in one row.
QString total(const QString& tipo)
{
    // A SUM without GROUP BY gives one row even when no account matches, with TOTAL null. The
    // AFECT exclusion repeats the one in clase so that the total covers the same accounts as the
    // lists.
    return u"SELECT SUM(CENTAVOS(V.SALDOHISTORICO)) AS TOTAL FROM ESTPATRIMONIAL V INNER JOIN CUENTA C ON "
           u"C.ID = "
           u"V.CUENTA "
           "WHERE V.EMPRESA = :Empresa AND substr(V.FECHAFINEJER, 1, 10) = "_s +
           EstadoContable::FechaBalanceSql() + u" AND C.TIPOCUENTA = '"_s + tipo +
           u"' AND C.NOMBRE NOT LIKE '%AFECT%'"_s;
}

} // namespace

Formulario4A::Formulario4A(const QString& nombre, bool correccion) : EstadoContable(nombre, correccion)
{
    const double ancho = AnchoUtil();
    auto& encabezado = EncabezadoPagina(118);
    ArmarEncabezado(encabezado, u"FORMULARIO Nº 4 A"_s, u"Estado de Situación Patrimonial"_s);

    const auto patrimonial = [](const QString& prefijo, const QString& titulo, const QString& condicion,
                                const QString& leyenda) {
        return Cuentas{prefijo, titulo, u"ESTPATRIMONIAL"_s, condicion, leyenda};
    };
    auto& activo = Detalle(2);
    ArmarCuentas(activo.Subinforme(u"ActivoCte"_s, {0, 0, ancho, 1}),
                 patrimonial(u"ActivoCte"_s, u"ACTIVO CORRIENTE"_s, clase(u"A"_s, u"S"_s),
                             u"TOTAL ACTIVO CORRIENTE"_s));
    ArmarCuentas(activo.Subinforme(u"ActivoNCte"_s, {0, 1, ancho, 1}),
                 patrimonial(u"ActivoNCte"_s, u"ACTIVO NO CORRIENTE"_s, clase(u"A"_s, u"N"_s),
                             u"TOTAL ACTIVO NO CORRIENTE"_s));

    // The whole of a side in one row: each of its records adds to the running total (assets) or
    // subtracts from it (liabilities).
    const auto lado = [this, ancho](Seccion& seccion, const QString& subinforme, const QString& tipo,
                                    double y, const QString& prefijo, const QString& leyenda, qint64 signo) {
        Informe& sub = seccion.Subinforme(subinforme, {0, y, ancho, 1});
        sub.Consulta(total(tipo));
        sub.EncabezadoInforme(0);
        auto& fila = sub.Detalle(24);
        ArmarTotal(fila, prefijo, leyenda, 0);
        sub.PieInforme(0);
        // The handler runs after the constructor has returned, so prefix and sign are copied; sub
        // refers to the subreport itself. Assets of 1000 and liabilities of 400 contribute 1000 -
        // 400 = 600.
        fila.AlFormatear([this, &sub, prefijo, signo] {
            total_ += signo * ValorTotal(sub.Campo(prefijo + u"Total"_s).Valor());
        });
    };
    lado(Detalle(2), u"TotalActivo"_s, u"A"_s, 0, u"Activo"_s, u"TOTAL ACTIVO"_s, 1);

    // Three subreports share this section at heights 0, 1 and 2, which sets their order: the total
    // comes after both lists.
    auto& pasivo = Detalle(2);
    ArmarCuentas(pasivo.Subinforme(u"PasivoCte"_s, {0, 0, ancho, 1}),
                 patrimonial(u"PasivoCte"_s, u"PASIVO CORRIENTE"_s, clase(u"P"_s, u"S"_s),
                             u"TOTAL PASIVO CORRIENTE"_s));
    ArmarCuentas(pasivo.Subinforme(u"PasivoNoCte"_s, {0, 1, ancho, 1}),
                 patrimonial(u"PasivoNoCte"_s, u"PASIVO NO CORRIENTE"_s, clase(u"P"_s, u"N"_s),
                             u"TOTAL PASIVO NO CORRIENTE"_s));
    lado(pasivo, u"TotalPasivo"_s, u"P"_s, 2, u"Pasivo"_s, u"TOTAL PASIVO"_s, -1);

    // Stands after both totals because total_ is complete only then.
    ArmarResultado(Detalle(30), QString::fromUtf16(kPatrimonioNeto), u"PATRIMONIO NETO"_s);

    BloqueFirma(PieInforme(100), 14, ancho, u"Representante"_s, u"Firma del representante"_s);
}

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
    return u"C.TIPOCUENTA = '"_s + tipo + u"' AND C.CORRIENTE = '"_s + corriente +
           u"' AND C.NOMBRE NOT LIKE '%AFECT%'"_s;
}

// The whole of a side of the balance in one row.
QString total(const QString& tipo)
{
    return u"SELECT SUM(V.SALDOHISTORICO) AS TOTAL FROM ESTPATRIMONIAL V INNER JOIN CUENTA C ON C.ID = V.CUENTA "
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

    // Each record of the asset total adds to the running total; each of the liability total subtracts.
    Informe& totalActivo = Detalle(2).Subinforme(u"TotalActivo"_s, {0, 0, ancho, 1});
    totalActivo.Consulta(total(u"A"_s));
    totalActivo.EncabezadoInforme(0);
    auto& filaActivo = totalActivo.Detalle(24);
    ArmarTotal(filaActivo, u"Activo"_s, u"TOTAL ACTIVO"_s, 0);
    totalActivo.PieInforme(0);
    filaActivo.AlFormatear([this, &totalActivo] { total_ += ValorTotal(totalActivo.Campo(u"ActivoTotal"_s).Valor()); });

    auto& pasivo = Detalle(2);
    ArmarCuentas(pasivo.Subinforme(u"PasivoCte"_s, {0, 0, ancho, 1}),
                 patrimonial(u"PasivoCte"_s, u"PASIVO CORRIENTE"_s, clase(u"P"_s, u"S"_s),
                             u"TOTAL PASIVO CORRIENTE"_s));
    ArmarCuentas(pasivo.Subinforme(u"PasivoNoCte"_s, {0, 1, ancho, 1}),
                 patrimonial(u"PasivoNoCte"_s, u"PASIVO NO CORRIENTE"_s, clase(u"P"_s, u"N"_s),
                             u"TOTAL PASIVO NO CORRIENTE"_s));
    Informe& totalPasivo = pasivo.Subinforme(u"TotalPasivo"_s, {0, 2, ancho, 1});
    totalPasivo.Consulta(total(u"P"_s));
    totalPasivo.EncabezadoInforme(0);
    auto& filaPasivo = totalPasivo.Detalle(24);
    ArmarTotal(filaPasivo, u"Pasivo"_s, u"TOTAL PASIVO"_s, 0);
    totalPasivo.PieInforme(0);
    filaPasivo.AlFormatear([this, &totalPasivo] { total_ -= ValorTotal(totalPasivo.Campo(u"PasivoTotal"_s).Valor()); });

    // The net worth.
    auto& neto = Detalle(30);
    neto.Caja(u"PatrimonioNetoCaja"_s, {0, 4, ancho, 18}, 1.2);
    neto.Texto(u"PatrimonioNetoRotulo"_s, {4, 8, ancho * 0.75 - 8, 12}, u"PATRIMONIO NETO"_s, EstiloBanda());
    neto.Linea(u"PatrimonioNetoRegla"_s, {ancho * 0.75, 4}, {ancho * 0.75, 22}, 0.5);
    Estilo derecha = EstiloValor().Negrita();
    derecha.alineacion = Alineacion::Derecha;
    neto.Texto(QString::fromUtf16(kPatrimonioNeto), {ancho * 0.75 + 3, 8, ancho * 0.25 - 6, 12}, {}, derecha);
    neto.AlFormatear([this] { Texto(QString::fromUtf16(kPatrimonioNeto)).EstablecerTexto(Importe(total_)); });

    BloqueFirma(PieInforme(100), 14, ancho, u"Representante"_s, u"Firma del representante"_s);
}

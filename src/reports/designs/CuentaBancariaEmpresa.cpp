/*
 * Fills two subreports from the account linked to the company's record: one with the account's
 * data, the other with its holders. Each sets its own query, lays out its detail section and adds
 * a note in the report footer for the case without rows. The prefix goes before each field name,
 * which keeps the names distinct when a form holds both.
 */
#include "reports/designs/CuentaBancariaEmpresa.h"

#include "reports/designs/PiezasFormulario.h"

using namespace Qt::StringLiterals;
using namespace Reporte;
using namespace Piezas;

namespace CuentaBancariaEmpresa {

QString TipoDeCuenta(const QVariant& valor)
{
    // Blanks around the letter are dropped before comparing, so "A " still reads as a savings
    // account; NULL gives an empty text.
    const QString tipo = valor.isNull() ? QString() : valor.toString().trimmed();
    if (tipo == u"A"_s)
        return u"CAJA DE AHORRO"_s;
    if (tipo == u"C"_s)
        return u"CUENTA CORRIENTE"_s;
    return tipo;
}

void ArmarCuenta(Informe& sub, const QString& prefijo, double ancho)
{
    // The inner join yields no row when IDCUENTA is NULL or matches no account, and the note below
    // covers that case.
    sub.Consulta(u"SELECT CB.TIPOCUENTA, CB.NUMERO, CB.CBU, CB.SUCURSAL, CB.DENOMINACION FROM EMPRESAIND EI "
                 "INNER JOIN CUENTABANCARIA CB ON EI.IDCUENTA = CB.ID WHERE EI.CODIGO = :Empresa"_s);
    auto& d = sub.Detalle(2 * kAltoCelda + 6);
    Celda(d, prefijo + u"Tipo"_s, {0, 0, ancho * 0.25, kAltoCelda}, u"Tipo de cuenta"_s,
          [](const Fila& f) { return TipoDeCuenta(f.Valor(u"TIPOCUENTA"_s)); });
    Celda(d, prefijo + u"Numero"_s, {ancho * 0.25, 0, ancho * 0.3, kAltoCelda}, u"Número de cuenta"_s,
          u"NUMERO"_s);
    Celda(d, prefijo + u"Cbu"_s, {ancho * 0.55, 0, ancho * 0.45, kAltoCelda}, u"C.B.U."_s, u"CBU"_s);
    Celda(d, prefijo + u"Sucursal"_s, {0, kAltoCelda, ancho * 0.4, kAltoCelda}, u"Sucursal"_s, u"SUCURSAL"_s,
          true);
    Celda(d, prefijo + u"Denominacion"_s, {ancho * 0.4, kAltoCelda, ancho * 0.6, kAltoCelda},
          u"Denominación"_s, u"DENOMINACION"_s, true);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinCuenta"_s, {3, 2, ancho - 6, 0},
                 u"La empresa no tiene registrada una cuenta bancaria."_s);
}

void ArmarTitulares(Informe& sub, const QString& prefijo, double ancho)
{
    // The numbering and the final order both follow T.ID and must change together: holders with
    // ids 4, 9 and 15 print as 1, 2 and 3.
    sub.Consulta(
        u"SELECT ROW_NUMBER() OVER (ORDER BY T.ID) AS ORDEN, T.NOMBRE FROM EMPRESAIND EI "
        "INNER JOIN TITULAR T ON T.IDCUENTA = EI.IDCUENTA WHERE EI.CODIGO = :Empresa ORDER BY T.ID"_s);
    // The name column takes what the 30 of the order column leaves, so the table fills the width
    // exactly.
    const QList<Columna> columnas{{prefijo + u"Orden"_s, u"Nº"_s, 30, u"ORDEN"_s, {}, Alineacion::Centro},
                                  {prefijo + u"Nombre"_s,
                                   u"Titular de la cuenta (apellido y nombre o razón social)"_s, ancho - 30,
                                   u"NOMBRE"_s}};
    TituloTabla(sub.EncabezadoInforme(14), 0, 0, 14, columnas);
    FilaTabla(sub.Detalle(14), prefijo, 0, 0, 14, columnas);
    NotaSinFilas(sub.PieInforme(0), prefijo + u"SinTitulares"_s, {3, 2, ancho - 6, 0},
                 u"No se registran titulares."_s);
}

} // namespace CuentaBancariaEmpresa

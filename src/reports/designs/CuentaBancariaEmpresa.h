#pragma once

#include "reports/engine/Informe.h"

#include <QString>

// The company's bank account and its holders, as Forms 2A and 11 print them: the account that the
// company's record points to (EMPRESAIND.IDCUENTA). The company is the parameter Empresa of the main
// report.
namespace CuentaBancariaEmpresa {

// "CAJA DE AHORRO" for 'A', "CUENTA CORRIENTE" for 'C'; anything else as it is.
QString TipoDeCuenta(const QVariant& valor);

// Fills a subreport with the account: its kind, number and CBU, its branch and denomination, in two
// rows of cells; the fields are named prefijo + "Tipo", "Numero", "Cbu", "Sucursal", "Denominacion".
// Without an account it prints a note (prefijo + "SinCuenta").
void ArmarCuenta(Reporte::Informe& subinforme, const QString& prefijo, double ancho);

// Fills a subreport with the account's holders in a ruled table: their order and names (fields
// prefijo + "Orden", prefijo + "Nombre").
void ArmarTitulares(Reporte::Informe& subinforme, const QString& prefijo, double ancho);

} // namespace CuentaBancariaEmpresa

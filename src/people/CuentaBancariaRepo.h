#pragma once

#include "common/base/Consulta.h"
#include "people/CuentaBancaria.h"

#include <optional>

class Conexion;

// The company's bank account (CUENTABANCARIA, pointed to by EMPRESAIND.IDCUENTA) and its holders
// (TITULAR, numbered within their account), inside the bank-account window's transaction.
//
//     auto cuenta = CuentaBancariaRepo::DeEmpresa(conexion(), CodigoEmpresa());
//     const qint64 id = cuenta ? cuenta->id : CuentaBancariaRepo::Crear(conexion());
//     CuentaBancariaRepo::AgregarTitular(conexion(), id, u"PEREYRA RAÚL"_s);
namespace CuentaBancariaRepo {

// The account the company points to; nothing when it points to none or to a missing row.
std::optional<CuentaBancaria> DeEmpresa(Conexion& conexion, qint64 empresa);
// A new account with only its id (the table's highest plus 1, 1 in an empty table); returns the id.
qint64 Crear(Conexion& conexion);
// Writes type, number, CBU, branch and denomination of the account.
void Guardar(Conexion& conexion, const CuentaBancaria& cuenta);
// Points the company to the account; false when the company has no EMPRESAIND row.
bool Vincular(Conexion& conexion, qint64 empresa, qint64 cuenta);

// The account's holders by name: IDCUENTA, ID, NOMBRE.
Consulta Titulares(qint64 cuenta);
// Adds a holder under the account's highest holder number plus 1 (1 for the first); returns the number.
qint64 AgregarTitular(Conexion& conexion, qint64 cuenta, const QString& nombre);
void ModificarTitular(Conexion& conexion, qint64 cuenta, qint64 id, const QString& nombre);
void QuitarTitular(Conexion& conexion, qint64 cuenta, qint64 id);

} // namespace CuentaBancariaRepo

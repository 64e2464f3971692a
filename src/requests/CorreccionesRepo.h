#pragma once

#include "common/base/Decimal.h"

#include <QDate>
#include <QVariant>
#include <optional>

class Conexion;

// The SQL of the request of corrections besides its file and its forms: the date of the presentation
// corrected, the goods-in-use rule's account 9 (its sums are the presentation road's,
// CaminoPresentacionRepo), the registry code and whether the company has works. The
// presentation row itself is PresentacionRepo's (the company's row whose TIPOTRAMITE is not 'L'). Every
// value bound; nothing commits.
namespace CorreccionesRepo {

// "Guardar": FECHAPRES of the presentation row (by its rowid).
void GuardarFechaPresentacion(Conexion& conexion, qint64 fila, const QDate& fecha);

// Account 9 ("Bienes de Uso") of the balance sheet that closes on the date, read as a stored figure
// (CifraGuardada); nothing when there is no such row or its value is Null.
std::optional<Decimal> CuentaBienesDeUso(Conexion& conexion, qint64 empresa, const QDate& cierre);

// CODIGOQERN of the company's record; Null when it was never entered (or there is no record).
QVariant CodigoQern(Conexion& conexion, qint64 empresa);

// Whether OBRAEMP links any work to the company.
bool TieneObras(Conexion& conexion, qint64 empresa);

} // namespace CorreccionesRepo

#pragma once

#include <QString>
#include <QtGlobal>

using namespace Qt::StringLiterals;

class Conexion;

// The goods in use whose sum a binary sum misses: the presentation and the request of corrections both
// check them against account 9 and must agree. Use:
//
//     Fixture::CargarBienesDeUsoExactos(base.conexion());
//     QCOMPARE(VerificarBienesDeUso(c, Fixture::kJuridica), Decimal::Leer(Fixture::kSumaBienesDeUsoExactos));
namespace Fixture {

// The first of the six small items (EQUIPOEMP.EQUIPO), the others following it.
inline constexpr int kPrimerEquipoChico = 900001;
// Account 9 as the exact sum holds it.
inline const QString kSumaBienesDeUsoExactos = u"9000000000000,24"_s;

// The legal person's equipment in the balance becomes one item of 9.000.000.000.000,00 and six of 0,04,
// its real estate none, and its account 9 the exact 9.000.000.000.000,24; left uncommitted on the
// connection.
void CargarBienesDeUsoExactos(Conexion& c);

} // namespace Fixture

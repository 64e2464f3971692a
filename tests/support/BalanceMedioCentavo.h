#pragma once

#include "common/base/Decimal.h"
#include "support/Fixture.h"

#include <QDate>

// A balance sheet whose control term shows the half cent: line 47 holds 2.175.000,275, the mean that the
// balance window stores for equipment net 1.500.000,19 and cost 2.850.000,36, and line 1 brings the exact
// sum of the company's lines at the closing date to 19.610.501,495. Rounded once, half to even, that
// term is 19.610.501; adding the lines' cents first would give 19.610.502. Use:
//
//     Fixture::BalanceConMedioCentavo(base, Fixture::kJuridica, Fixture::kBalanceUltimo);
//     base.Confirmar();
//     QCOMPARE(CodigoControlRepo::Balance(c, empresa), Fixture::kSumaBalanceMedioCentavo);
namespace Fixture {

inline const Decimal kSumaBalanceMedioCentavo = *Decimal::Leer(u"19610501,495");
inline const Decimal kTerminoBalanceMedioCentavo{19610501};

// Replaces lines 1 and 47 of the company's balance sheet at `cierre` (its other lines stay and count in
// the sum), inside the fixture's transaction.
void BalanceConMedioCentavo(BaseDePrueba& base, qint64 empresa, const QDate& cierre);

} // namespace Fixture

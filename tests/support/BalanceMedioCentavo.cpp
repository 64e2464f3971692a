#include "support/BalanceMedioCentavo.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace Fixture {

void BalanceConMedioCentavo(BaseDePrueba& base, qint64 empresa, const QDate& cierre)
{
    const Decimal linea47 = *Decimal::Leer(u"2175000,275");
    Conexion& c = base.conexion();
    const QVariantList clave{empresa, cierre.toString(Qt::ISODate)};
    c.Ejecutar(u"DELETE FROM ESTPATRIMONIAL WHERE EMPRESA = ? AND substr(FECHAFINEJER, 1, 10) = ? "
               "AND CUENTA IN (1, 47)"_s,
               clave);
    Decimal resto(0);
    QSqlQuery q = c.Consulta(u"SELECT SALDOHISTORICO FROM ESTPATRIMONIAL WHERE EMPRESA = ? "
                             "AND substr(FECHAFINEJER, 1, 10) = ?"_s,
                             clave);
    while (q.next())
        resto += Decimal::DeDouble(q.value(0).toDouble());
    for (const auto& [cuenta, saldo] :
         {std::pair{47, linea47}, std::pair{1, kSumaBalanceMedioCentavo - linea47 - resto}})
        base.Insertar(u"ESTPATRIMONIAL"_s, {{u"EMPRESA"_s, empresa},
                                            {u"CUENTA"_s, cuenta},
                                            {u"FECHAFINEJER"_s, cierre},
                                            {u"SALDOHISTORICO"_s, saldo.ADouble()}});
}

} // namespace Fixture

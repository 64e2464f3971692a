/*
 * Loads a joint-venture partner from its row, the name first because the message for a refused
 * share names the company.
 */
#include "works/CLSUte.h"

#include "common/base/CifraGuardada.h"
#include "common/base/RangosColumnas.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

void CLSUte::CargarDatos(const QSqlRecord& fila)
{
    Nombre = fila.value(u"RAZONSOCIAL"_s).toString();
    Porcentaje =
        CifraGuardada::LeerOCero(fila.value(u"PORCENTAJE"_s), {u"el porcentaje"_s, u"la empresa "_s + Nombre},
                                 RangosColumnas::kPorcentajeUte.rango);
}

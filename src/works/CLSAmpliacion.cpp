/*
 * Loads an extension from its row, keeping next to the usable figures what was read for them, so
 * that a dialog can show a refused value. The date is read first because the messages about the
 * term and the amount name the extension by it.
 */
#include "works/CLSAmpliacion.h"

#include "common/base/CifraGuardada.h"
#include "common/base/FechaGuardada.h"
#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"

#include <QSqlRecord>
#include <QVariant>

using namespace Qt::StringLiterals;

void CLSAmpliacion::CargarDatos(const QSqlRecord& fila, CifraGuardada::Lectura lectura)
{
    FechaGuardada = fila.value(u"FECHAAMPL"_s);
    Fecha = Formato::FechaCorta(LeerFechaGuardada(FechaGuardada));
    const QString registro = u"la ampliación del %1"_s.arg(Fecha);
    plazoLeido = CifraGuardada::LeerSegun(lectura, fila.value(u"PLAZOAMPL"_s), {u"el plazo"_s, registro},
                                          RangosColumnas::kPlazoAmpliacion.rango);
    if (plazoLeido.cifra)
        plazo = *plazoLeido.cifra;
    montoLeido = CifraGuardada::LeerSegun(lectura, fila.value(u"MONTOAMPL"_s), {u"el monto"_s, registro},
                                          RangosColumnas::kMontoAmpliacion.rango);
    if (montoLeido.cifra)
        Monto = *montoLeido.cifra;
    // The base month belongs to the amount, so it is taken even when the amount is refused, and
    // left alone when the column is empty.
    if (montoLeido.cifra || montoLeido.Rechazado())
        FechaBase = fila.value(u"FECHAMONTO"_s).toString();
    Tipo = fila.value(u"TIPOAMPL"_s).toString();
}

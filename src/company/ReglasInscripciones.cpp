/*
 * Checks typed registration data, reading dates through Formato::LeerFecha.
 */
#include "company/ReglasInscripciones.h"

#include "common/base/Formato.h"

namespace ReglasInscripciones {

bool AntesDeConstitucion(const QString& constitucion, const QDate& fecha)
{
    const QDate sociedad = Formato::LeerFecha(constitucion);
    // False when either date is invalid. With a constitution of 10/05/2020, 09/05/2020 gives true
    // and 10/05/2020 false.
    return sociedad.isValid() && fecha.isValid() && sociedad > fecha;
}

bool CuitAceptable(const QString& cuit)
{
    return cuit.isEmpty() || cuit.size() == 11;
}

bool FechaImpuestoAceptable(const QString& fecha)
{
    return Formato::LeerFecha(fecha).isValid();
}

} // namespace ReglasInscripciones

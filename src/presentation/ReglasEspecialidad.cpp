/*
 * Answers the speciality rules by asking PresentacionRepo and catching its ErrorBaseDatos here, so
 * callers get a plain answer and the user a message. For the three functions that return bool, a
 * failed query counts as a rule not met. ComprobarEquipoRequerido keeps that case apart, and
 * TieneEquipoRequerido is built on it.
 */
#include "presentation/ReglasEspecialidad.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "presentation/PresentacionRepo.h"

using namespace Qt::StringLiterals;

namespace {

void problema(const QString& texto)
{
    dialogos().Error(texto, QString());
}

} // namespace

bool TieneHabilitacion(Conexion& conexion, qint64 empresa, int especialidad)
{
    try {
        return PresentacionRepo::HayHabilitacion(conexion, empresa, especialidad);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e);
        return false;
    }
}

bool TieneRepTecnico(Conexion& conexion, qint64 empresa, int especialidad)
{
    try {
        return PresentacionRepo::HayRepTecnico(conexion, empresa, especialidad);
    } catch (const ErrorBaseDatos&) {
        problema(u"Problema al seleccionar los representantes técnicos de la empresa."_s);
        return false;
    }
}

bool TieneEquipoRequerido(Conexion& conexion, qint64 empresa, int especialidad)
{
    // The message has already been shown when the optional comes back empty, so it only has to
    // become false.
    return ComprobarEquipoRequerido(conexion, empresa, especialidad).value_or(false);
}

std::optional<bool> ComprobarEquipoRequerido(Conexion& conexion, qint64 empresa, int especialidad)
{
    try {
        // A speciality that requires no equipment passes at once, whatever the company holds, and
        // the second query is not run.
        if (!PresentacionRepo::RequiereEquipo(conexion, especialidad))
            return true;
    } catch (const ErrorBaseDatos&) {
        problema(u"Problema al seleccionar el equipo requerido por la especialidad."_s);
        return std::nullopt;
    }
    try {
        return !PresentacionRepo::FaltaEquipo(conexion, empresa, especialidad);
    } catch (const ErrorBaseDatos&) {
        problema(u"Problema al realizar SELECT anidado para obtener equipo faltante."_s);
        return std::nullopt;
    }
}

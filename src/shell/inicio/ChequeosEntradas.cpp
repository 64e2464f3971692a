/*
 * Decides whether an entry may go on by looking at the optionals of the company row, and answers
 * with the message to show or with nullopt. For a procedure, orden gives the data to check in the
 * sequence of the road taken, and ChequearTramite stops at the first one that faltante reports. No
 * dialog is shown and nothing is stored here; the caller shows the message.
 */
#include "shell/inicio/ChequeosEntradas.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace ChequeosEntradas {
namespace {

// CodigoMenu and CodigoBarra both test CodigoQERN; they are apart because the two roads word the
// message differently.
enum class Dato
{
    Cuit,
    FechaInscripcion,
    CodigoMenu,
    CodigoBarra
};

std::optional<QString> faltante(Dato dato, const EmpresaLista& e)
{
    switch (dato) {
    case Dato::Cuit:
        if (!e.Cuit)
            return u"Debe ingresar el número de CUIT de la empresa."_s;
        break;
    case Dato::FechaInscripcion:
        if (!e.FechaInsRPCom)
            return u"Falta cargar la fecha de inscripción en el Registro Público de Comercio."_s;
        break;
    case Dato::CodigoMenu:
        if (!e.CodigoQERN)
            return u"Debe ingresar el código asignado a la empresa por el QERN."_s;
        break;
    case Dato::CodigoBarra:
        if (!e.CodigoQERN)
            return u"Ingrese el código asignado por el QERN a la empresa."_s;
        break;
    }
    return std::nullopt;
}

// The order decides which message is seen when several data are missing: with neither CUIT nor
// date, Inscripcion asks for the date from the menu and for the CUIT from the bar. The list of
// each procedure holds Cuit and FechaInscripcion, and FRMInicio::abrirTramite relies on that when
// it dereferences both.
QList<Dato> orden(Tramite tramite, Camino camino)
{
    const bool menu = camino == Camino::Menu;
    switch (tramite) {
    case Tramite::Inscripcion:
        if (menu)
            return {Dato::FechaInscripcion, Dato::Cuit};
        return {Dato::Cuit, Dato::FechaInscripcion};
    case Tramite::ActualizacionOrdinaria:
        if (menu)
            return {Dato::CodigoMenu, Dato::FechaInscripcion, Dato::Cuit};
        return {Dato::CodigoBarra, Dato::Cuit, Dato::FechaInscripcion};
    case Tramite::ActualizacionExtraordinaria:
        if (menu)
            return {Dato::CodigoMenu, Dato::FechaInscripcion, Dato::Cuit};
        return {Dato::Cuit, Dato::CodigoBarra, Dato::FechaInscripcion};
    }
    return {};
}

} // namespace

std::optional<QString> Guarda(int filas, bool hayActual)
{
    // A current row settles the matter whatever the count. The count then only chooses the
    // wording: 0 rows means none registered, otherwise none selected.
    if (hayActual)
        return std::nullopt;
    if (filas == 0)
        return u"Imposible continuar. Aún no ha registrado una empresa."_s;
    return u"Imposible continuar. No ha seleccionado una empresa."_s;
}

std::optional<QString> ChequearTramite(Tramite tramite, Camino camino, const EmpresaLista& empresa)
{
    for (Dato dato : orden(tramite, camino)) {
        if (auto mensaje = faltante(dato, empresa))
            return mensaje;
    }
    return std::nullopt;
}

std::optional<QString> ChequearCuit(const EmpresaLista& empresa)
{
    return faltante(Dato::Cuit, empresa);
}

std::optional<QString> ChequearCuitDeclaracion(const EmpresaLista& empresa)
{
    if (!empresa.Cuit)
        return u"Debe ingresar el número de CUIT."_s;
    return std::nullopt;
}

} // namespace ChequeosEntradas

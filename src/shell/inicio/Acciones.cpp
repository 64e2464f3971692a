/*
 * Maps each clickable item of the main window to the action it starts and to whether the company
 * guard comes first. The origin of the click is part of the lookup, since the same key may occur
 * in the menu and on the toolbar with a different action. Nothing is executed here: callers get a
 * constant line and act on it themselves.
 */
#include "shell/inicio/Acciones.h"

namespace {

using enum Accion;
using enum Origen;

// A line is identified by origin and key together: MNUActOrd gives ActualizacionOrdinariaMenu from
// the menu and ActualizacionOrdinariaBarra from a drop-down entry. The pair must stay unique,
// because the search stops at the first match and a second line would never be reached. The guard
// belongs to the line, not to the action: Importar is unguarded from MNUImportar and guarded from
// MNUActualiza.
constexpr Entrada kEntradas[] = {
    // The menu bar.
    {Menu, u"MNUAlta", Alta, false},
    {Menu, u"MNUModif", Modificacion, false},
    {Menu, u"MNUEliminar", Borrar, false},
    {Menu, u"MNUImportar", Importar, false},
    {Menu, u"MNUInmuebles", Inmuebles, true},
    {Menu, u"MNUEquipo", Equipos, true},
    {Menu, u"MNUBalance", Balances, true},
    {Menu, u"MNURepTec", RepTecnicos, true},
    {Menu, u"MNUEditar", Obras, true},
    {Menu, u"MNUObrasTec", ObrasTecnica, true},
    {Menu, u"MNUObrasProd", ObrasProduccion, true},
    {Menu, u"MNUObrasEjec", ObrasEjecucion, true},
    {Menu, u"MNUInscripcion", InscripcionMenu, true},
    {Menu, u"MNUActOrd", ActualizacionOrdinariaMenu, true},
    {Menu, u"MNUActExt", ActualizacionExtraordinariaMenu, true},
    {Menu, u"MNUCertLicitar", CertificadoLicitar, true},
    {Menu, u"MNUDecObrasEjecucion", DeclaracionObrasSola, true},
    {Menu, u"MNUCapacidades", Capacidades, true},
    {Menu, u"MNUEquipoMin", VerEquipoMinimo, false},
    {Menu, u"MNUBackup", Backup, false},
    {Menu, u"MNURestaurarCopia", RestaurarCopia, false},
    {Menu, u"MNUCopiar", CopiarUltimo, false},
    {Menu, u"MNUInstructivo", VerInstructivo, false},
    {Menu, u"MNUCondGenerales", VerCondiciones, false},
    {Menu, u"MNUDocAPresentar", VerDocumentacion, false},
    {Menu, u"MNUAcercaDE", AcercaDe, false},

    // The window's buttons: the company commands and the four views above the list.
    {Boton, u"CMDNueva", Alta, false},
    {Boton, u"CMDModificar", Modificacion, false},
    {Boton, u"CMDCargarCodigo", CargarCodigo, false},
    {Boton, u"CMDBorrar", Borrar, false},
    {Boton, u"CMDDocAPresentar", VerDocumentacion, false},
    {Boton, u"CMDVerCondicionesGrales", VerCondiciones, false},
    {Boton, u"CMDVerInstructivo", VerInstructivo, false},
    {Boton, u"CMDVerEquipoMinimo", VerEquipoMinimo, false},

    // Toolbar buttons and the faces of the drop-down buttons: always guarded.
    {BarraBoton, u"MNUInm", Ninguna, true},
    {BarraBoton, u"MNUBalance", Balances, true},
    {BarraBoton, u"MNURepTecnico", RepTecnicos, true},
    {BarraBoton, u"MNUObrasEmp", Ninguna, true},
    {BarraBoton, u"MNUSolicitudes", Ninguna, true},
    {BarraBoton, u"MNUCorreciones", Correcciones, true},
    {BarraBoton, u"MNULicitaciones", Ninguna, true},
    {BarraBoton, u"MNUOtrasImpr", Ninguna, true},
    {BarraBoton, u"MNUCapacidades", Capacidades, true},
    {BarraBoton, u"MNUActualiza", Importar, true},
    {BarraBoton, u"MNUNotas", Notas, true},

    // Drop-down entries: guarded, except the two fixed-text views.
    {BarraEntrada, u"MNUInmuebles", Inmuebles, true},
    {BarraEntrada, u"MNUEquipo", Equipos, true},
    {BarraEntrada, u"MNUObras", Obras, true},
    {BarraEntrada, u"MNUObrasTec", ObrasTecnica, true},
    {BarraEntrada, u"MNUObrasProd", ObrasProduccion, true},
    {BarraEntrada, u"MNUObrasEjec", ObrasEjecucion, true},
    {BarraEntrada, u"MNUInscr", InscripcionBarra, true},
    {BarraEntrada, u"MNUActOrd", ActualizacionOrdinariaBarra, true},
    {BarraEntrada, u"MNUActExt", ActualizacionExtraordinariaBarra, true},
    {BarraEntrada, u"MNUReimprimir", Reimprimir, true},
    {BarraEntrada, u"MNUCertLic", CertificadoLicitar, true},
    {BarraEntrada, u"MNUObrasEjecucion", DeclaracionObrasLicitacion, true},
    {BarraEntrada, u"MNUCondiciones", VerCondiciones, false},
    {BarraEntrada, u"MNUDocumentacion", VerDocumentacion, false},
    {BarraEntrada, u"MNUCuentaBancaria", CuentaBancaria, true},
    {BarraEntrada, u"MNUDecObrasEjecucion", DeclaracionObrasSola, true},
};

} // namespace

// The span owns nothing; it looks at the static array, so it stays valid while the program runs.
// Its length comes from the array, so a new line needs no count changed.
std::span<const Entrada> EntradasInicio()
{
    return kEntradas;
}

// Returns a pointer into the table, not a copy; the caller must check it for nullptr before
// reading the action.
const Entrada* BuscarEntrada(Origen origen, const QString& clave)
{
    for (const Entrada& e : kEntradas) {
        // The view measures the literal up to its terminator, so the text is compared and not the
        // pointer.
        if (e.origen == origen && clave == QStringView(e.clave))
            return &e;
    }
    // Not the same as Ninguna: MNUInm as a toolbar button finds a line whose guard still applies,
    // while MNUInm from the menu ends here.
    return nullptr;
}

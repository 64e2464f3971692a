// The dispatch of the main window's menus, toolbars and buttons, and the entries that check and
// prepare a presentation or a request before its window opens.
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/MDLTipos.h"
#include "common/registros/CLSLicitacion.h"
#include "shell/inicio/EmpresasRegistradas.h"
#include "shell/inicio/FRMInicio.h"
#include "shell/inicio/Instructivo.h"

using namespace Qt::StringLiterals;
using ChequeosEntradas::Camino;
using ChequeosEntradas::Tramite;

namespace {

// The three names are passed to the Ver windows, whose entries are dispatched before the company
// test and so work with an empty list.
const QString kFormEquipoMinimo = u"EquipoMinimo"_s;
const QString kFormCondiciones = u"Condiciones"_s;
const QString kFormDocumentacion = u"Documentacion"_s;

// Ordinary use, as opposed to the correction of a presentation already made.
constexpr int kModoOrdinario = 1;
// The works-in-execution window: the plain list, or the sworn statement for a tender or on its own.
constexpr int kListaObras = 0;
// Both declarations go out with the company's Cuit and registry code, while the plain list is
// opened with empty strings in their place.
constexpr int kDeclaracionLicitacion = 1;
constexpr int kDeclaracionSola = 2;

// Tells abrirTramite which set of checks applies. Whatever is not listed here counts as a menu
// entry, so a new toolbar action that is passed through this function must be added to the cases
// or it is checked as Camino::Menu.
Camino caminoDe(Accion accion)
{
    switch (accion) {
    case Accion::InscripcionBarra:
    case Accion::ActualizacionOrdinariaBarra:
    case Accion::ActualizacionExtraordinariaBarra:
        return Camino::Barra;
    default:
        return Camino::Menu;
    }
}

} // namespace

// Takes a click from lookup to window: find the entry, apply its guard, see that its window is
// available, copy the selected company and run the action. The early returns leave before
// AlActivar; once the action has been tried, AlActivar runs whether it succeeded or threw.
void FRMInicio::Ejecutar(Origen origen, const QString& clave)
{
    // A key without an entry for this origin is ignored without a message.
    const Entrada* entrada = BuscarEntrada(origen, clave);
    if (!entrada)
        return;
    // The guard comes before the availability test, so a user without a selected company is told
    // so even when the entry's window is not available.
    if (entrada->guarda) {
        if (auto mensaje = ChequeosEntradas::Guarda(CantidadEmpresas(), EmpresaActual().has_value())) {
            informar(*mensaje);
            return;
        }
    }
    if (!ventanas_.Disponible(entrada->accion))
        return;
    // The selected company as the entry found it: a reload of the list does not change what a window got.
    const std::optional<EmpresaLista> empresa = EmpresaActual();
    // Only exceptions derived from std::exception stop here, for example one thrown while
    // ConexionPrincipal reopens the connection in reimprimir.
    try {
        ejecutarAccion(entrada->accion, empresa);
    } catch (const std::exception& e) {
        // A window that could not work with the database ends here instead of ending the program.
        errorBaseDatos(u"No se pudo completar la operación."_s, e);
    }
    AlActivar();
}

// Works in two passes: the first switch runs the commands that do not use the copied company and
// returns, the second runs those that do. The company commands of the first pass, such as
// Modificacion and Borrar, read the current row themselves. An action named in neither switch does
// nothing.
void FRMInicio::ejecutarAccion(Accion accion, const std::optional<EmpresaLista>& empresa)
{
    // Entries that need no company come first; the guarded ones have one.
    switch (accion) {
    case Accion::Ninguna:
        return;
    case Accion::Alta:
        return Alta();
    case Accion::Modificacion:
        return Modificacion();
    case Accion::Borrar:
        return Borrar();
    case Accion::CargarCodigo:
        return CargarCodigoQern();
    case Accion::AcercaDe:
        return AcercaDe();
    case Accion::Importar:
        // The tools receive this window rather than a company, since they work on its main
        // connection and may close it and open it again through its public methods.
        return ventanas_.Importar(*this);
    case Accion::Backup:
        return ventanas_.Backup(*this);
    case Accion::RestaurarCopia:
        return ventanas_.RestaurarCopia(*this);
    case Accion::CopiarUltimo:
        return ventanas_.CopiarUltimo(*this);
    case Accion::VerEquipoMinimo:
        return ventanas_.VerEquipoMinimo(kFormEquipoMinimo);
    case Accion::VerCondiciones:
        return ventanas_.VerCondiciones(kFormCondiciones);
    case Accion::VerDocumentacion:
        return ventanas_.VerDocumentacion(kFormDocumentacion);
    case Accion::VerInstructivo:
        return Instructivo::Abrir();
    default:
        break;
    }
    // An entry without a guard can arrive here with no row selected. Leaving now keeps the
    // dereference below valid for every case of the second switch.
    if (!empresa)
        return;
    const EmpresaLista& e = *empresa;
    switch (accion) {
    case Accion::Inmuebles:
        return ventanas_.Inmuebles(e.Codigo(), kModoOrdinario);
    case Accion::Equipos:
        return ventanas_.EquiposEmp(e.Codigo(), kModoOrdinario);
    case Accion::Balances:
        return ventanas_.BalancesExistentes(e.Codigo(), kModoOrdinario);
    case Accion::RepTecnicos:
        return ventanas_.RepTecnicos(e.Codigo());
    case Accion::Obras:
        return ventanas_.ObrasEmp(e.Codigo());
    case Accion::ObrasTecnica:
        return ventanas_.ObrasTecnica(e.Codigo(), e.RazonSocial, kModoOrdinario);
    case Accion::ObrasProduccion:
        return ventanas_.ObrasProduccion(e.Codigo(), e.RazonSocial, kModoOrdinario);
    case Accion::ObrasEjecucion:
        return ventanas_.ObrasEjecucion(e.Codigo(), e.RazonSocial, QString(), QString(), kListaObras,
                                        kModoOrdinario);
    case Accion::Capacidades:
        return ventanas_.Capacidades(e.Codigo());
    case Accion::InscripcionMenu:
    case Accion::InscripcionBarra:
        return abrirTramite(Tramite::Inscripcion, caminoDe(accion), e, false);
    case Accion::ActualizacionOrdinariaMenu:
    case Accion::ActualizacionOrdinariaBarra:
        return abrirTramite(Tramite::ActualizacionOrdinaria, caminoDe(accion), e, false);
    case Accion::ActualizacionExtraordinariaMenu:
        // Both extraordinary entries use the same Tramite, but they differ in the checks, Menu or
        // Barra, and in the window: only the toolbar one passes true and so opens
        // PresentacionExtr.
        return abrirTramite(Tramite::ActualizacionExtraordinaria, Camino::Menu, e, false);
    case Accion::ActualizacionExtraordinariaBarra:
        return abrirTramite(Tramite::ActualizacionExtraordinaria, Camino::Barra, e, true);
    case Accion::Reimprimir:
        return reimprimir(e);
    case Accion::CertificadoLicitar:
        return certificadoLicitar(e);
    case Accion::DeclaracionObrasLicitacion:
        return declaracionObras(e, kDeclaracionLicitacion);
    case Accion::DeclaracionObrasSola:
        return declaracionObras(e, kDeclaracionSola);
    case Accion::Correcciones:
        // The check has to stay ahead of the call, which dereferences Cuit.
        if (auto mensaje = ChequeosEntradas::ChequearCuit(e))
            return informar(*mensaje);
        return ventanas_.Correcciones(e.Codigo(), e.CodigoQernOVacio(), *e.Cuit, e.RazonSocial);
    case Accion::Notas:
        if (auto mensaje = ChequeosEntradas::ChequearCuit(e))
            return informar(*mensaje);
        // The company name comes before the registry code here, the reverse of the Correcciones
        // call above.
        return ventanas_.PresentaNota(e.Codigo(), e.RazonSocial, e.CodigoQernOVacio(), *e.Cuit);
    case Accion::CuentaBancaria:
        return ventanas_.PresentaCuenta(e.Codigo(), e.RazonSocial);
    default:
        return;
    }
}

// Checks the request, turns it into two letters and opens one of two windows with them. An
// inscription gives "I" and "O", an ordinary update "A" and "O", an extraordinary update "A" and
// "E".
void FRMInicio::abrirTramite(Tramite tramite, Camino camino, const EmpresaLista& e,
                             bool ventanaExtraordinaria)
{
    // A message ends the request before any window opens. The check must run first because
    // FechaInsRPCom and Cuit are dereferenced below.
    if (auto mensaje = ChequeosEntradas::ChequearTramite(tramite, camino, e))
        return informar(*mensaje);
    const QString tipoTramite = tramite == Tramite::Inscripcion ? u"I"_s : u"A"_s;
    const QString tipoAct = tramite == Tramite::ActualizacionExtraordinaria ? u"E"_s : u"O"_s;
    // Both members are called with the same seven arguments, so choosing the window is the only
    // difference. The reference avoids copying the callable.
    const auto& ventana = ventanaExtraordinaria ? ventanas_.PresentacionExtr : ventanas_.Presentacion;
    ventana(tipoTramite, tipoAct, e.Codigo(), e.RazonSocial, *e.FechaInsRPCom, e.CodigoQernOVacio(), *e.Cuit);
}

// Reads the company's presentation data and hands it to the reprint window together with the
// connection. A failure to open the connection or run the query is left to the catch in Ejecutar.
void FRMInicio::reimprimir(const EmpresaLista& e)
{
    Conexion& conexion = ConexionPrincipal();
    // Rows of type 'L' do not count as a presentation, and by SQL's comparison rules neither does
    // a row whose TIPOTRAMITE is null.
    QSqlQuery q = conexion.Consulta(u"SELECT FECHAPRES, CODIGOB, TIPODOC, NUMERODOC FROM DATOSEMP "
                                    "WHERE EMPRESA = ? AND TIPOTRAMITE <> 'L'"_s,
                                    {e.codigo});
    if (!q.next()) {
        informar(
            u"No es posible reimprimir los datos porque nunca realizó una presentación desde el sistema"_s);
        return;
    }
    // A date that TextoFecha cannot give as text goes on as an empty string and does not stop the
    // reprint.
    const QString fechaPres = EmpresasRegistradas::TextoFecha(q.value(0)).value_or(QString());
    // The control code is stored scrambled; the forms print it plain.
    const QString codigoControl = MDLTipos::DecodificarTexto(q.value(1).toString());
    const QString tipoDoc = q.value(2).toString();
    const QString numeroDoc = q.value(3).toString();
    // The four values are read before this point because a finished query no longer gives them.
    // Finishing releases the statement before the window starts to use the same connection.
    q.finish();
    ventanas_.ReimpPresentacion(e.Codigo(), fechaPres, codigoControl, tipoDoc, numeroDoc, conexion);
}

// Runs in three steps: settle the registry code, let the user choose a tender, then open the
// tender's data window. Only the last two can end the command; without a code it continues with an
// empty one.
void FRMInicio::certificadoLicitar(const EmpresaLista& e)
{
    // The company received is a copy made before the command, so a code stored below does not
    // appear in it. This local carries the new code to the window.
    QString codigoQern = e.CodigoQernOVacio();
    if (!e.CodigoQERN) {
        const auto respuesta =
            dialogos().Mostrar({u"¿El QERN le ha asignado un código a la empresa?"_s, u"Información!"_s,
                                Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo, std::nullopt});
        if (respuesta == Dialogos::Respuesta::Si) {
            const std::optional<QString> codigo = dialogos().Entrada(u"Código QERN:"_s, QString(), QString());
            // A code that could not be stored has been reported; the tender goes on without it.
            if (codigo && !codigo->isEmpty() && guardarCodigoQern(*codigo))
                codigoQern = *codigo;
        }
    }

    // Leaving the tender choice ends the command, but a code stored just above stays in the
    // database.
    const std::optional<LicitacionElegida> elegida = ventanas_.NuevaLicitacion();
    if (!elegida)
        return;
    bool anioValido = false;
    bool numeroValido = false;
    CLSLicitacion licitacion;
    licitacion.Comitente = elegida->Comitente;
    // toShort sets its flag to false for empty text, text that is not a number and values outside
    // the short range: "2024" gives 2024, while "40000" gives 0 and a false flag.
    licitacion.AnioLic = elegida->AnioLic.trimmed().toShort(&anioValido);
    licitacion.NroLic = elegida->NroLic.trimmed().toShort(&numeroValido);
    licitacion.TipoLic = elegida->TipoLic;
    if (!anioValido || !numeroValido) {
        informar(u"Imposible continuar. El año y el número de la licitación deben ser números enteros "
                 "no mayores que 32767."_s);
        return;
    }
    ventanas_.DatosLicitacion(e.Codigo(), e.RazonSocial, codigoQern, licitacion);
    // The list is read again once the tender window returns. The references used here point to the
    // copy held by Ejecutar, so the reload does not touch them.
    CargarEmpresas();
}

// Serves both sworn statements, which differ only in tipoDeclaracion. It has its own Cuit check,
// separate from the one used for corrections and notes, and that check must precede the
// dereference.
void FRMInicio::declaracionObras(const EmpresaLista& e, int tipoDeclaracion)
{
    if (auto mensaje = ChequeosEntradas::ChequearCuitDeclaracion(e))
        return informar(*mensaje);
    ventanas_.ObrasEjecucion(e.Codigo(), e.RazonSocial, *e.Cuit, e.CodigoQernOVacio(), tipoDeclaracion,
                             kModoOrdinario);
}

/*
 * Lists the company's balances by closing date and lets the user add, open or delete them. A
 * deletion is only noted in eliminados_, which the list query receives so that the balance
 * disappears from view; "Guardar" or the next new balance writes it. limpiarPresentada_ goes with
 * that list and records that the user agreed to delete the balance to present. A new date passes
 * the date and closing-month rules, is committed together with the pending deletions and then
 * opens in FRMBalance.
 */
#include "balance/FRMBalancesExistentes.h"

#include "balance/BalanceRepo.h"
#include "balance/FRMBalance.h"
#include "balance/ReglasBalance.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"
#include "common/base/Reloj.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/EntradaEscrita.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kCampoFecha = u"FECHACIERREEJER"_s;

Dialogos::Respuesta avisar(const QString& texto)
{
    return dialogos().Mostrar({texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
}

} // namespace

FRMBalancesExistentes::FRMBalancesExistentes(QWidget* padre) : VentanaLista({}, padre)
{
    setWindowTitle(u"Balances existentes..."_s);
    Grilla()->setObjectName(u"DGRDFechaCierre"_s);
    Grilla()->EstablecerColumnas({{kCampoFecha, u"CIERRE EJERCICIO"_s, 1590}});
    BotonNuevo()->setObjectName(u"CMDNuevo"_s);
    BotonModificar()->setObjectName(u"CMDModificar"_s);
    BotonEliminar()->setObjectName(u"CMDEliminar"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerPreguntarAlSalir(false);
    EstablecerPreguntaEliminar(u"¿Confirma la eliminación del balance seleccionado?"_s,
                               Preguntas::Forma::Advertencia);
    resize(300, 360);
}

bool FRMBalancesExistentes::Abrir(const QString& empresa, int modo)
{
    EstablecerModo(modo);
    if (!VentanaDatos::Abrir(empresa))
        return false;
    // Cargar() reads the month while the base class opens the window, so it can be tested only
    // afterwards; 0 counts as no month entered.
    if (!mesCierre_) {
        avisar(
            u"Imposible continuar. Debe ingresar el mes de cierre de ejercicio en los datos sociales de la "
            u"empresa."_s);
        return false;
    }
    return true;
}

void FRMBalancesExistentes::MostrarFormulario(const QString& empresa, int modo)
{
    if (Abrir(empresa, modo))
        MostrarModal();
}

void FRMBalancesExistentes::Cargar()
{
    mesCierre_ = BalanceRepo::MesCierre(conexion(), CodigoEmpresa());
    Grilla()->Consultar(conexion(), BalanceRepo::Lista(CodigoEmpresa(), eliminados_));
    Grilla()->AplicarAnchos();
}

// Writes the deletions kept so far, with the clearing of the balance to present when it was one of
// them and still is.
void FRMBalancesExistentes::escribirEliminados()
{
    // Opens no savepoint and commits nothing, so each caller decides what the deletions are
    // written with: GuardarDatos() alone, Nuevo() together with the new balance.
    Conexion& c = conexion();
    const QDate presentada = BalanceRepo::FechaPresentada(c, CodigoEmpresa());
    for (const QDate& fecha : std::as_const(eliminados_))
        BalanceRepo::Eliminar(c, CodigoEmpresa(), fecha);
    // The flag tells that the user agreed; the date is looked up again because the balance to
    // present may have changed since then.
    if (limpiarPresentada_ && eliminados_.contains(presentada))
        BalanceRepo::EstablecerFechaPresentada(c, CodigoEmpresa(), {});
}

bool FRMBalancesExistentes::GuardarDatos()
{
    Paso entero(conexion());
    escribirEliminados();
    entero.Confirmar();
    // Forgotten only after the step is confirmed: if a write throws, the deletions are still
    // pending and can be saved again.
    eliminados_.clear();
    limpiarPresentada_ = false;
    return true;
}

void FRMBalancesExistentes::Nuevo()
{
    if (!ComprobarSalidaPendiente())
        return;
    // A date the database did not take is asked again as typed.
    QDate fecha;
    // A date turned down by a rule ends as Descartada with its own message, while the outcome of
    // the writing goes through Segun(). The date is copied to the outer variable because the
    // balance is opened after the question closes.
    const auto escrita = EntradaEscrita::Preguntar(
        this, {u"Fecha: "_s, u"Fecha de cierre de Balance..."_s, u"dd/mm/yyyy"_s}, [&](const QString& texto) {
            const ReglasBalance::FechaNueva nueva = ReglasBalance::LeerFechaNueva(texto, Reloj::Hoy());
            switch (nueva.estado) {
            case ReglasBalance::EstadoFecha::Cancelada:
                return EntradaEscrita::Resultado::Descartada;
            case ReglasBalance::EstadoFecha::NoValida:
                avisar(u"La fecha ingresada no es válida."_s);
                return EntradaEscrita::Resultado::Descartada;
            case ReglasBalance::EstadoFecha::Futura:
                avisar(u"No es posible cargar un balance con fecha posterior a la fecha actual. Si la fecha "
                       u"ingresada es "
                       u"correcta, revise la fecha de su PC."_s);
                return EntradaEscrita::Resultado::Descartada;
            case ReglasBalance::EstadoFecha::Valida:
                break;
            }
            fecha = nueva.fecha;
            bool aceptada = false;
            if (!Intentar([&] { aceptada = fechaAceptada(fecha); }) || !aceptada)
                return EntradaEscrita::Resultado::Descartada;
            return EntradaEscrita::Segun(Escribir(
                                             [&] {
                                                 // Deletions go first so that a date can be reused:
                                                 // with 31/12/2023 deleted in the list and entered
                                                 // again, the old balance has to be gone before
                                                 // Agregar() writes the new one. The commit runs only
                                                 // if both writes succeed.
                                                 escribirEliminados();
                                                 BalanceRepo::Agregar(conexion(), CodigoEmpresa(), fecha);
                                             },
                                             u"No se pudo cargar el nuevo balance."_s) &&
                                         Intentar([&] { conexion().Confirmar(); }));
        });
    if (!escrita)
        return;
    eliminados_.clear();
    limpiarPresentada_ = false;
    // The deletions were committed with the new balance, so nothing is left for "Guardar" to
    // write.
    MarcarModificado(false);
    abrirBalance(fecha);
}

// The closing-month rule, and a date that already has a balance.
bool FRMBalancesExistentes::fechaAceptada(const QDate& fecha)
{
    Conexion& c = conexion();
    const qint64 empresa = CodigoEmpresa();
    ReglasBalance::DatosMesCierre datos{mesCierre_, fecha, {}, {}, {}};
    // The extra data is looked up only when the months differ, such as a date of 30/06/2024 for a
    // company that closes in month 12.
    if (mesCierre_ != fecha.month()) {
        datos.inscripcion = BalanceRepo::FechaInscripcion(c, empresa);
        // Receives the pending deletions too, so that a balance the user has already removed from
        // the list does not count as the previous one.
        datos.anterior = BalanceRepo::BalanceAnterior(c, empresa, fecha, eliminados_);
        if (datos.anterior)
            datos.bienesUsoAnterior = BalanceRepo::BienesUso(c, empresa, *datos.anterior);
    }
    switch (ReglasBalance::ComprobarMesCierre(datos)) {
    case ReglasBalance::MesCierre::SinInscripcion:
        avisar(
            u"Imposible continuar. Debe ingresar la fecha de inscripción en el Registro Público de Comercio."_s);
        return false;
    case ReglasBalance::MesCierre::Rechazada:
        avisar(
            u"El mes de cierre de balance no coincide con el indicado en los datos sociales de la empresa."_s);
        return false;
    case ReglasBalance::MesCierre::Aceptada:
        break;
    }
    // A balance waiting to be deleted does not block its own date, because Nuevo() writes the
    // deletion before adding the new one.
    if (!eliminados_.contains(fecha) && BalanceRepo::Existe(c, empresa, fecha)) {
        avisar(u"Ya existe un balance con fecha de cierre "_s + Formato::FechaCorta(fecha) + u"."_s);
        return false;
    }
    return true;
}

void FRMBalancesExistentes::abrirBalance(const QDate& fecha)
{
    {
        // The inner block destroys the balance window before the list is read again.
        FRMBalance balance(this);
        balance.EstablecerFechaBalance(Formato::FechaCorta(fecha));
        balance.MostrarFormulario(Empresa(), Modo());
    }
    Intentar([&] {
        Cargar();
        Grilla()->IrA(kCampoFecha, fecha.toString(Qt::ISODate));
    });
}

void FRMBalancesExistentes::Modificar()
{
    if (Grilla()->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    abrirBalance(Grilla()->Valor(kCampoFecha).toDate());
}

void FRMBalancesExistentes::Eliminar()
{
    if (Grilla()->FilaActual() < 0 || !ComprobarSalidaPendiente())
        return;
    if (!Preguntas::Afirmativa(Preguntas::Eliminacion(u"¿Confirma la eliminación del balance seleccionado?"_s,
                                                      Preguntas::Forma::Advertencia)))
        return;
    const QDate fecha = Grilla()->Valor(kCampoFecha).toDate();
    QDate presentada;
    // If the date to present can't be read, the method stops here with nothing noted for deletion.
    if (!Intentar([&] { presentada = BalanceRepo::FechaPresentada(conexion(), CodigoEmpresa()); }))
        return;
    // Asked at most once while deletions are pending, with No as the default answer. Declining
    // leaves both the flag and the list of deletions as they were.
    if (!limpiarPresentada_ && presentada.isValid() && presentada == fecha) {
        if (dialogos().Mostrar(
                {u"El balance que va a eliminar es el que va presentar. ¿Continúa de todas formas?"_s,
                 Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo,
                 Dialogos::Respuesta::No}) != Dialogos::Respuesta::Si)
            return;
        limpiarPresentada_ = true;
    }
    // The database is not changed here; the reload leaves the balance out because its date is now
    // in eliminados_.
    eliminados_.append(fecha);
    MarcarModificado();
    Intentar([&] { Cargar(); });
}

void FRMBalancesExistentes::EliminarActual()
{
    // Deletions are kept by the window (Eliminar) and written on "Guardar" or "Nuevo".
}

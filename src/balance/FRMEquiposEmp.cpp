/*
 * Shows a company's equipment on two pages of the same type, told apart by the flag each one hands
 * to the repository's queries. The button handlers receive the page they belong to, work on the
 * window's one connection and reload that page's list and totals. Adding and changing go through a
 * dialog that is given the connection first, then its state, then the write to run. The net value
 * editor opens only with nothing unsaved and after the window's own transaction has been rolled
 * back.
 */
#include "balance/FRMEquiposEmp.h"

#include "balance/CLSEquipos.h"
#include "balance/EquiposRepo.h"
#include "balance/FRMNuevoEquipo.h"
#include "balance/FRMValorNetoAmortEquipo.h"
#include "balance/PestanaEquipos.h"
#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kIdentificador = u"IDENTIFICADOR"_s;

void avisar(const QString& texto)
{
    dialogos().Mostrar({texto, Dialogos::TituloAplicacion()});
}

} // namespace

FRMEquiposEmp::FRMEquiposEmp(QWidget* padre)
    : VentanaDatos(padre), SSEquipos(new QTabWidget(this)),
      PestanaBalance(new PestanaEquipos(PestanaEquipos::EnBalance, SSEquipos)),
      PestanaFueraBalance(new PestanaEquipos(PestanaEquipos::FueraDeBalance, SSEquipos))
{
    setWindowTitle(u"Equipos de la empresa..."_s);
    SSEquipos->setObjectName(u"SSEquipos"_s);
    SSEquipos->addTab(PestanaBalance, u"Equipos en Balance"_s);
    SSEquipos->addTab(PestanaFueraBalance, u"Equipos incorporados después del cierre de Balance"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    // The first page became current while the tabs were being added, before currentChanged is
    // connected below, so its draft form has to be set by hand.
    EstablecerFormularioBorrador(PestanaBalance->FormularioBorrador());
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);

    auto* cuerpo = new QVBoxLayout(this);
    cuerpo->addWidget(SSEquipos);
    cuerpo->addLayout(BotonesVentana());

    // Each lambda captures its own page by value, so one set of methods serves both tabs and a
    // click acts on the page that holds the button.
    for (PestanaEquipos* p : {PestanaBalance, PestanaFueraBalance}) {
        connect(p->CMDNuevoEquipo, &QPushButton::clicked, this, [this, p] { nuevo(p); });
        connect(p->CMDModificarEquipo, &QPushButton::clicked, this, [this, p] { modificar(p); });
        connect(p->CMDEliminarEquipo, &QPushButton::clicked, this, [this, p] { eliminar(p); });
        connect(p->CMDModifValorNeto, &QPushButton::clicked, this, [this, p] { modificarValorNeto(p); });
    }
    // Cargar reads only the current page. The other is filled when the user switches to it and
    // read again at each later switch, which is how an item moved by its flag turns up there.
    // Until Abierta() holds, only the draft form changes and no query runs.
    connect(SSEquipos, &QTabWidget::currentChanged, this, [this] {
        EstablecerFormularioBorrador(actual()->FormularioBorrador());
        if (Abierta())
            recargar(actual());
    });
    resize(1100, 480);
}

void FRMEquiposEmp::MostrarFormulario(const QString& emp, int m)
{
    EstablecerModo(m);
    if (Abrir(emp))
        MostrarModal();
}

PestanaEquipos* FRMEquiposEmp::actual() const
{
    // The cast holds because the constructor adds only PestanaEquipos pages; a tab of another type
    // would break it.
    return static_cast<PestanaEquipos*>(SSEquipos->currentWidget());
}

void FRMEquiposEmp::showEvent(QShowEvent* evento)
{
    // A later switch of tab reloads the list but does not apply widths, so the hidden page's grid
    // gets its own here too.
    PestanaBalance->Grilla->AplicarAnchos();
    PestanaFueraBalance->Grilla->AplicarAnchos();
    VentanaDatos::showEvent(evento);
}

void FRMEquiposEmp::Cargar()
{
    // Tested before the first query, so that a table lacking columns ends in this message and not
    // in a failed statement.
    if (!EquiposRepo::EsquemaValido(conexion()))
        throw ErrorBaseDatos(
            ErrorBaseDatos::Tipo::General,
            u"No es posible continuar. Debe actualizar el sistema con el software provisto por el QERN."_s);
    cargarEquipos(actual());
}

// Has no error handling of its own: Cargar calls it bare at opening, recargar calls it within
// Intentar.
void FRMEquiposEmp::cargarEquipos(PestanaEquipos* pestana, const QVariant& id)
{
    pestana->Grilla->Consultar(conexion(), EquiposRepo::Lista(CodigoEmpresa(), pestana->Bandera()));
    if (id.isValid())
        pestana->Grilla->IrA(kIdentificador, id);
    const auto totales = EquiposRepo::SumarTotales(conexion(), CodigoEmpresa(), pestana->Bandera());
    pestana->TotalCosto->setText(ReglasBienes::TotalLista(totales.costo));
    pestana->TotalValorNetoAmort->setText(ReglasBienes::TotalLista(totales.valorNeto));
    pestana->HabilitarBotones();
}

void FRMEquiposEmp::recargar(PestanaEquipos* pestana, const QVariant& id)
{
    Intentar([&] { cargarEquipos(pestana, id); });
}

void FRMEquiposEmp::nuevo(PestanaEquipos* pestana)
{
    FRMNuevoEquipo d(this);
    d.EstablecerConexion(&conexion());
    if (!Intentar(
            [&] { d.EstablecerEstado(0, CodigoEmpresa(), pestana->tipo() == PestanaEquipos::EnBalance); }))
        return;
    // Receives the new row's key from the write, through a capture by reference, so that the
    // reload can go to it.
    qint64 id = 0;
    d.EstablecerEscritura(
        [&](CLSEquipos& equipo) { id = EquiposRepo::Agregar(conexion(), CodigoEmpresa(), equipo); },
        u"No se pudo cargar el equipo."_s);
    if (EditarEnDialogo(d, 0))
        MarcarModificado();
    // An item stored with the other flag is listed on the other tab: none is current here.
    recargar(pestana, id);
}

void FRMEquiposEmp::modificar(PestanaEquipos* pestana)
{
    if (pestana->Grilla->FilaActual() < 0)
        return;
    CLSEquipos actualizado;
    const QVariant id = pestana->Grilla->Valor(kIdentificador);
    FRMNuevoEquipo d(this);
    d.EstablecerConexion(&conexion());
    // The order matters: EstablecerEstado refills the list of states of use with none chosen, and
    // CargarDatos then selects the stored one. The other way round, that choice would be lost.
    if (!Intentar([&] {
            actualizado.CargarDatos(*pestana->Grilla);
            d.EstablecerEstado(1, CodigoEmpresa(), pestana->tipo() == PestanaEquipos::EnBalance);
            d.CargarDatos(actualizado);
        }))
        return;
    d.EstablecerEscritura(
        [&](CLSEquipos& equipo) {
            EquiposRepo::Modificar(conexion(), CodigoEmpresa(), id.toLongLong(), equipo);
        },
        u"No se pudo actualizar el equipo."_s);
    if (!EditarEnDialogo(d, 1))
        return;
    MarcarModificado();
    recargar(pestana, id);
}

void FRMEquiposEmp::eliminar(PestanaEquipos* pestana)
{
    GrillaConsulta* grilla = pestana->Grilla;
    const int fila = grilla->FilaActual();
    if (fila < 0 || !ComprobarSalidaPendiente())
        return;
    const Dialogos::Mensaje pregunta{u"¿Está seguro de la eliminación del equipo seleccionado?"_s,
                                     u"Advertencia!"_s, Dialogos::Icono::Ninguno,
                                     Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar};
    if (dialogos().Mostrar(pregunta) != Dialogos::Respuesta::Aceptar) {
        recargar(pestana);
        return;
    }
    const QVariant id = grilla->Valor(kIdentificador);
    // The row to show next: the one after the deleted row, else the one before it.
    QVariant siguiente;
    // Worked out while the deleted row is still listed. With three rows and row 2, the last,
    // deleted, there is no row 3 and row 1 follows; with a single row the result is -1, siguiente
    // stays invalid and the reload looks for no item.
    const int otra = fila + 1 < grilla->CantidadFilas() ? fila + 1 : fila - 1;
    if (otra >= 0)
        siguiente = grilla->Modelo()->Valor(otra, kIdentificador);
    if (Escribir([&] { EquiposRepo::Eliminar(conexion(), CodigoEmpresa(), id.toLongLong()); },
                 u"No se pudo eliminar el equipo."_s))
        recargar(pestana, siguiente);
}

void FRMEquiposEmp::modificarValorNeto(PestanaEquipos* pestana)
{
    // This test has to precede the rollback below, which would discard the user's unsaved changes.
    if (Modificado()) {
        avisar(u"Primero debe guardar los datos antes de modificar el Valor Neto de Amortización."_s);
        return;
    }
    // Nothing of the user's is pending: leave the single writer free for the editor's connection.
    if (!Intentar([this] { conexion().Deshacer(); }))
        return;
    FRMValorNetoAmortEquipo editor(this);
    editor.MostrarFormulario(Empresa());
    // The editor wrote on another connection, so list and totals are read again whatever was done
    // in it.
    recargar(pestana);
}

/*
 * Lists a company's real estate on top of the general list window, adding the queries, the record
 * dialog and the totals under the grid. Adding and changing hand the dialog a write on the
 * window's connection, then mark the window as modified and reload. Deleting goes through the
 * base's Eliminar and the EliminarActual override, after which the totals are read again. The net
 * value editor opens only with nothing unsaved and after the window's transaction has been rolled
 * back.
 */
#include "balance/FRMInmuebles.h"

#include "balance/CLSBienes.h"
#include "balance/FRMNuevoInmueble.h"
#include "balance/FRMValorNetoAmortInmuebles.h"
#include "balance/InmueblesRepo.h"
#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/GrillaConsulta.h"
#include "common/ventanas/OrdenTabulacion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Key of a property in the query's rows. It has no entry among the grid's columns, but updates and
// deletions address the row by it and reloads find the row again with it.
const QString kCampoId = u"ID"_s;

// A function, so that the constructor's initialisers can create the boxes already named and
// styled. The parent widget owns the box, and nothing here has to delete it.
QLineEdit* cajaTotal(QWidget* padre, const QString& nombre)
{
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    Aspecto::CajaTotal(caja);
    return caja;
}

} // namespace

FRMInmuebles::FRMInmuebles(QWidget* padre)
    : VentanaLista({u"Nuevo Inmueble"_s, u"Modificar Inmueble"_s, u"Eliminar Inmueble"_s}, padre),
      TXTTotalCostoBal(cajaTotal(this, u"TXTTotalCostoBal"_s)),
      TXTTotalValorNetoAmort(cajaTotal(this, u"TXTTotalValorNetoAmort"_s)),
      CMDModifValorNeto(new QPushButton(u"Modificar Valor Neto de Amortización"_s, this))
{
    setWindowTitle(u"Bienes Raíces de propiedad de la empresa..."_s);
    Grilla()->setObjectName(u"DGRDInmuebles"_s);
    // Each entry gives a field, its heading and a width; showEvent calls AplicarAnchos for the
    // widths.
    Grilla()->EstablecerColumnas({{u"NOMENCLATURA"_s, u"NOMEN. CATAST."_s, 4365},
                                  {u"SUPERFICIE"_s, u"SUP. TERRENO"_s, 1500},
                                  {u"SUPCUBIERTA"_s, u"SUP. CUBIERTA"_s, 1650},
                                  {u"VALORCOSTO"_s, u"VALOR COSTO"_s, 1500},
                                  {u"VALORNETOAMORT"_s, u"VALOR N. AMORT."_s, 1800},
                                  {u"AFECTADOACT"_s, u"AF. ACT."_s, 950},
                                  {u"NUMEROINSCREGPROP"_s, u"Nº INSCRIPCION"_s, 1750},
                                  {u"NOMBREPROVINCIA"_s, u"PROVINCIA"_s, 2200},
                                  {u"ANIOCONST"_s, u"AÑO CONSTR."_s, 1450},
                                  {u"DESTINO"_s, u"DESTINO"_s, 2600},
                                  {u"ANIOADQ"_s, u"AÑO ADQ."_s, 1150},
                                  {u"PRENDADO"_s, u"PRENDADO"_s, 1250},
                                  {u"OBSERVACIONES"_s, u"OBSERVACIONES"_s, 3200}});
    BotonNuevo()->setObjectName(u"CMDNuevoInm"_s);
    BotonModificar()->setObjectName(u"CMDModificarInm"_s);
    BotonEliminar()->setObjectName(u"CMDEliminarInm"_s);
    CMDModifValorNeto->setObjectName(u"CMDModifValorNeto"_s);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then open
    // the editor by accident.
    CMDModifValorNeto->setAutoDefault(false);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"BTNSalir"_s);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    EstablecerFormularioBorrador(u"6"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    EstablecerPreguntaEliminar({u"¿Está seguro de la eliminación del inmueble seleccionado?"_s,
                                u"Advertencia"_s, Dialogos::Icono::Ninguno,
                                Dialogos::Botones::AceptarCancelar, Dialogos::Respuesta::Cancelar});

    auto* totales = new QGridLayout;
    totales->addWidget(new QLabel(u"Total Valor Costo:"_s, this), 0, 1, Qt::AlignRight);
    totales->addWidget(TXTTotalCostoBal, 0, 2);
    totales->addWidget(new QLabel(u"Total Valor Neto de Amortización:"_s, this), 1, 1, Qt::AlignRight);
    totales->addWidget(TXTTotalValorNetoAmort, 1, 2);
    totales->addWidget(CMDModifValorNeto, 1, 0, Qt::AlignLeft);
    totales->setColumnStretch(0, 1);
    // Position 1 counts on the base having placed the grid, and nothing else, ahead of it.
    Cuerpo()->insertLayout(1, totales);
    // The totals, between the grid and its row of buttons, read in their place.
    OrdenTabulacion({Grilla(), TXTTotalCostoBal, CMDModifValorNeto, TXTTotalValorNetoAmort, BotonNuevo(),
                     BotonModificar(), BotonEliminar()});

    connect(CMDModifValorNeto, &QPushButton::clicked, this, &FRMInmuebles::modificarValorNeto);
    resize(1000, 420);
}

void FRMInmuebles::MostrarFormulario(const QString& empresa, int modo)
{
    // Set first, so that the mode is already in force when Abrir runs.
    EstablecerModo(modo);
    if (Abrir(empresa))
        MostrarModal();
}

void FRMInmuebles::showEvent(QShowEvent* evento)
{
    Grilla()->AplicarAnchos();
    VentanaLista::showEvent(evento);
}

void FRMInmuebles::Cargar()
{
    Grilla()->Consultar(conexion(), InmueblesRepo::Lista(CodigoEmpresa()));
    cargarTotales();
}

// The sums come from a query of their own and not from the grid's rows. It runs on the window's
// connection, so it counts the changes still waiting for "Guardar".
void FRMInmuebles::cargarTotales()
{
    const auto totales = InmueblesRepo::SumarTotales(conexion(), CodigoEmpresa());
    TXTTotalCostoBal->setText(ReglasBienes::TotalLista(totales.costo));
    TXTTotalValorNetoAmort->setText(ReglasBienes::TotalLista(totales.valorNeto));
}

void FRMInmuebles::recargar(const QVariant& id)
{
    // One Intentar covers both steps: if the list cannot be read again, the totals keep their
    // previous text and do not run ahead of the rows shown.
    Intentar([&] {
        Grilla()->Recargar(kCampoId, id);
        cargarTotales();
    });
}

void FRMInmuebles::Nuevo()
{
    FRMNuevoInmueble d(this);
    d.EstablecerConexion(&conexion());
    // Without the provinces the form could not be completed, so a failure here ends the operation
    // before the dialog appears.
    if (!Intentar([&] { d.CargarProvincias(); }))
        return;
    qint64 id = 0;
    d.EstablecerEscritura(
        [&](CLSBienes& bien) { id = InmueblesRepo::Agregar(conexion(), CodigoEmpresa(), bien); },
        u"No pudo cargarse el inmueble."_s);
    if (!EditarEnDialogo(d, 0))
        return;
    MarcarModificado();
    recargar(id);
}

void FRMInmuebles::Modificar()
{
    if (Grilla()->FilaActual() < 0)
        return;
    CLSBienes actual;
    FRMNuevoInmueble d(this);
    d.EstablecerConexion(&conexion());
    // A failure in any of the three steps drops the edit before a half-filled dialog can be shown.
    if (!Intentar([&] {
            actual.CargarDatos(*Grilla());
            d.CargarProvincias();
            d.CargarDatos(actual);
        }))
        return;
    // The key comes from actual, the row as read from the grid, and not from the record the dialog
    // hands back. Since actual is captured by reference, it has to live as long as the dialog can
    // write.
    d.EstablecerEscritura(
        [&](CLSBienes& bien) { InmueblesRepo::Modificar(conexion(), CodigoEmpresa(), actual.id, bien); },
        u"No pudo actualizarse los datos del inmueble."_s);
    if (!EditarEnDialogo(d, 1))
        return;
    MarcarModificado();
    recargar(actual.id);
}

// The base's method returns nothing to tell whether the row went, so the totals are read each
// time; after a refused question they simply come out the same.
void FRMInmuebles::Eliminar()
{
    VentanaLista::Eliminar();
    Intentar([this] { cargarTotales(); });
}

// Takes the key of the row current at the moment of the call, so the grid must not move between
// the user's confirmation and this point.
void FRMInmuebles::EliminarActual()
{
    InmueblesRepo::Eliminar(conexion(), CodigoEmpresa(), Grilla()->Valor(kCampoId).toLongLong());
}

void FRMInmuebles::modificarValorNeto()
{
    // Has to come before the rollback, which would lose the additions, changes and deletions not
    // yet saved.
    if (Modificado()) {
        dialogos().Mostrar(
            {u"Primero debe guardar los datos antes de modificar el Valor Neto de Amortización."_s,
             Dialogos::TituloAplicacion()});
        return;
    }
    // Nothing of the user's is pending: leave the single writer free for the editor's connection.
    if (!Intentar([this] { conexion().Deshacer(); }))
        return;
    FRMValorNetoAmortInmuebles editor(this);
    editor.MostrarFormulario(Empresa());
    // The list still holds the rows from before the editor opened, so the key read here is that of
    // the current property, and the reload returns to it with its new net value.
    recargar(Grilla()->Valor(kCampoId));
}

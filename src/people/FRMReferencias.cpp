/*
 * Lists a company's references and adds, changes or deletes them through the dialog and
 * ReferenciasRepo. Nuevo and Modificar both go through editar, which opens the dialog on this
 * window's connection and has the write done as part of accepting; only after that does the list
 * reload on the affected row. Database errors while listing pass through Traducida, which rewords
 * the one for a missing column.
 */
#include "people/FRMReferencias.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/ventanas/GrillaConsulta.h"
#include "people/CLSReferencia.h"
#include "people/FRMNuevaReferencia.h"
#include "people/ReferenciasRepo.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// A database made for an older version lacks a column the list names.
ErrorBaseDatos Traducida(const ErrorBaseDatos& e)
{
    // Recognised by SQLite's own message text. The error keeps its type and detail and only the
    // message shown to the user changes.
    if (e.Detalle().contains(u"no such column"_s))
        return ErrorBaseDatos(
            e.tipo(), u"Debe actualizar la Base de Datos; Elemento = REFERENCIAS. Consulte con el QERN."_s,
            e.Detalle());
    return e;
}

} // namespace

FRMReferencias::FRMReferencias(QWidget* padre)
    : VentanaLista({u"Nueva Referencia"_s, u"Modificar Referencia"_s, u"Eliminar Referencia"_s}, padre)
{
    setWindowTitle(u"Referencias de la empresa..."_s);
    Grilla()->setObjectName(u"DGRDReferencias"_s);
    // ID isn't among these columns, yet the list query has to return it: recargar and
    // EliminarActual find the row by it.
    Grilla()->EstablecerColumnas({{u"NOMBRE"_s, u"NOMBRE"_s, 3400},
                                  {u"DOMICILIO"_s, u"DOMICILIO"_s, 3000},
                                  {u"TIPO"_s, u"TIPO REFERENCIA"_s, 2100},
                                  {u"LOCALIDAD"_s, u"LOCALIDAD"_s, 2000},
                                  {u"CODPOSTAL"_s, u"CP"_s, 800},
                                  {u"PROVINCIA"_s, u"PROVINCIA"_s, 2000}});
    BotonNuevo()->setObjectName(u"CMDNuevaRef"_s);
    BotonModificar()->setObjectName(u"CMDModificarRef"_s);
    BotonEliminar()->setObjectName(u"CMDEliminarRef"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"BTNSalir"_s);
    BotonBorrador()->setObjectName(u"ABTNVisualizar"_s);
    EstablecerFormularioBorrador(u"3"_s);
    BotonBorrador()->setText(u"Visualizar"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlCerrar(false);
    EstablecerPreguntaEliminar(u"¿Está seguro de la eliminación de la Referencia seleccionada?"_s,
                               Preguntas::Forma::Confirmacion);
    resize(940, 360);
}

void FRMReferencias::MostrarFormulario(const QString& empresa)
{
    // When Abrir returns false the window isn't shown at all.
    if (Abrir(empresa))
        MostrarModal();
}

void FRMReferencias::Cargar()
{
    try {
        Grilla()->Consultar(conexion(), ReferenciasRepo::Lista(CodigoEmpresa()));
    } catch (const ErrorBaseDatos& e) {
        // Passed on to the caller, unlike in recargar, which shows the error itself: by then the
        // change is already written and the user's action has succeeded.
        throw Traducida(e);
    }
}

void FRMReferencias::recargar(const QVariant& id)
{
    try {
        Grilla()->Recargar(u"ID"_s, id);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(Traducida(e));
    }
}

bool FRMReferencias::editar(const CLSReferencia* referencia,
                            const std::function<void(const CLSReferencia&)>& escribir,
                            const QString& mensajeFallo)
{
    FRMNuevaReferencia d(this);
    // One writer at a time: the dialog adds its places on this window's connection.
    d.EstablecerConexion(&conexion());
    // The provinces are loaded before the reference, so that its province can be found in the
    // list. If either step fails the dialog never opens.
    if (!Intentar([&] {
            d.CargarProvincias();
            if (referencia)
                d.CargarDatos(*referencia);
        }))
        return false;
    // The write is set before the dialog runs. It holds d and escribir by reference, which is
    // sound because both outlive EditarEnDialogo.
    EscribirAlAceptar(
        d, [&] { escribir(d.Devolverdatos()); }, mensajeFallo);
    return EditarEnDialogo(d, referencia ? 1 : 0);
}

void FRMReferencias::Nuevo()
{
    // Filled by the write inside editar, so it holds the new row's key only once editar has
    // returned true.
    qint64 id = 0;
    if (editar(
            nullptr,
            [&](const CLSReferencia& r) { id = ReferenciasRepo::Agregar(conexion(), CodigoEmpresa(), r); },
            u"No se pudo cargar la nueva referencia."_s))
        recargar(id);
}

void FRMReferencias::Modificar()
{
    if (Grilla()->FilaActual() < 0)
        return;
    // Read from the grid before the dialog opens; its id, not the one in the dialog's record, says
    // which row to update and to reload on.
    CLSReferencia actual;
    actual.CargarDatos(*Grilla());
    if (editar(
            &actual, [&](const CLSReferencia& r) { ReferenciasRepo::Modificar(conexion(), actual.id, r); },
            u"No se pudo modificar los datos de la referencia seleccionada."_s))
        recargar(actual.id);
}

void FRMReferencias::EliminarActual()
{
    ReferenciasRepo::Eliminar(conexion(), CodigoEmpresa(), Grilla()->Valor(u"ID"_s).toLongLong());
}

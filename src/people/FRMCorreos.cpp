/*
 * Lists the company's e-mail addresses and lets the user add, change and delete them. Nuevo and
 * Modificar follow one path: EscribirAlAceptar ties a repository write to the dialog,
 * EditarEnDialogo runs it, and the grid is then reloaded on the row's id. CLSCorreo carries the
 * address and name between grid, dialog and repository.
 */
#include "people/FRMCorreos.h"

#include "common/ventanas/GrillaConsulta.h"
#include "people/CorreosRepo.h"
#include "people/FRMNuevoCorreo.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

FRMCorreos::FRMCorreos(QWidget* padre) : VentanaLista({}, padre)
{
    setWindowTitle(u"Correos Electrónicos de la Empresa..."_s);
    Grilla()->setObjectName(u"DGRDCorreos"_s);
    Grilla()->EstablecerColumnas(
        {{u"EMAIL"_s, u"Email"_s, 4000}, {u"NOMBRE"_s, u"Correspondiente a"_s, 4000}});
    BotonNuevo()->setObjectName(u"CMDNuevo"_s);
    BotonModificar()->setObjectName(u"CMDModificar"_s);
    BotonEliminar()->setObjectName(u"CMDEliminar"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerMarcaPresentacion(true);
    EstablecerPreguntarAlSalir(false);
    EstablecerPreguntaEliminar(u"¿Está seguro de la eliminación del correo seleccionado?"_s,
                               Preguntas::Forma::Confirmacion);
    resize(600, 320);
}

void FRMCorreos::MostrarFormulario(const QString& empresa)
{
    // The window is shown only when Abrir succeeds.
    if (Abrir(empresa))
        MostrarModal();
}

void FRMCorreos::Cargar()
{
    Grilla()->Consultar(conexion(), CorreosRepo::Lista(CodigoEmpresa()));
}

void FRMCorreos::Nuevo()
{
    FRMNuevoCorreo d(this);
    // The write fills this in, so it holds the new row's id by the time the reload looks for it.
    qint64 id = 0;
    // The write must be tied to the dialog before EditarEnDialogo opens it.
    EscribirAlAceptar(
        d, [&] { id = CorreosRepo::Agregar(conexion(), CodigoEmpresa(), d.Devolvercorreo()); },
        u"No se pudo cargar el nuevo email."_s);
    if (EditarEnDialogo(d, 0))
        Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
}

void FRMCorreos::Modificar()
{
    if (Grilla()->FilaActual() < 0)
        return;
    // The id is taken before the dialog opens, and both the write and the reload use this same
    // row.
    const qint64 id = Grilla()->Valor(u"ID"_s).toLongLong();
    FRMNuevoCorreo d(this);
    d.CargarDatos(CLSCorreo{Grilla()->Valor(u"EMAIL"_s).toString(), Grilla()->Valor(u"NOMBRE"_s).toString()});
    EscribirAlAceptar(
        d, [&] { CorreosRepo::Modificar(conexion(), id, d.Devolvercorreo()); },
        u"No se pudo modificar los datos del email seleccionado."_s);
    if (EditarEnDialogo(d, 1))
        Intentar([&] { Grilla()->Recargar(u"ID"_s, id); });
}

void FRMCorreos::EliminarActual()
{
    CorreosRepo::Eliminar(conexion(), Grilla()->Valor(u"ID"_s).toLongLong());
}

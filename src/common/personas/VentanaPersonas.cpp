/*
 * Drives the list window of one role: Nuevo and Modificar go through the role's Editar, which
 * hands its dialog to Registrar, and Registrar writes through RolesRepo and reloads the grid on
 * the person written. The role and its messages are fixed at construction, while the rows come
 * from the subclass's Lista(). That query must return TIPODOC and NUMERODOC, since the current row
 * is identified by them.
 */
#include "common/personas/VentanaPersonas.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/personas/DialogoPersona.h"
#include "common/ventanas/GrillaConsulta.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VentanaPersonas::VentanaPersonas(const RolesRepo::Rol& rol, const Mensajes& mensajes, QWidget* padre)
    : VentanaLista({}, padre), rol_(rol), mensajes_(mensajes)
{
    BotonNuevo()->setObjectName(u"CMDNuevo"_s);
    BotonModificar()->setObjectName(u"CMDModificar"_s);
    BotonEliminar()->setObjectName(u"CMDEliminar"_s);
    BotonGuardar()->setObjectName(u"ABTNGuardar"_s);
    BotonSalir()->setObjectName(u"ABTNSalir"_s);
    EstablecerPreguntarAlSalir(false);
    Grilla()->horizontalHeader()->setStretchLastSection(true);
}

void VentanaPersonas::MostrarFormulario(const QString& empresa)
{
    if (Abrir(empresa))
        MostrarModal();
}

// Inserted at index 0 of the body, so a second call would put its label above the first.
void VentanaPersonas::EstablecerEncabezado(const QString& texto)
{
    auto* encabezado = new QLabel(texto, this);
    encabezado->setObjectName(u"LBLEncabezado"_s);
    encabezado->setWordWrap(true);
    Cuerpo()->insertWidget(0, encabezado);
}

PersonasRepo::Documento VentanaPersonas::DocumentoActual() const
{
    return {Grilla()->Valor(u"TIPODOC"_s).toString(), Grilla()->Valor(u"NUMERODOC"_s).toString()};
}

void VentanaPersonas::Cargar()
{
    Grilla()->Consultar(conexion(), Lista());
}

// Looks for the row by exact document text. When no row matches, the current row stays wherever
// the reload left it.
void VentanaPersonas::recargarEn(const PersonasRepo::Documento& documento)
{
    Intentar([&] {
        Grilla()->Recargar();
        for (int fila = 0; fila < Grilla()->CantidadFilas(); ++fila) {
            if (Grilla()->Modelo()->Valor(fila, u"TIPODOC"_s).toString() == documento.tipo &&
                Grilla()->Modelo()->Valor(fila, u"NUMERODOC"_s).toString() == documento.numero) {
                Grilla()->EstablecerFilaActual(fila);
                return;
            }
        }
    });
}

void VentanaPersonas::Nuevo()
{
    Editar(0);
}

void VentanaPersonas::Modificar()
{
    if (Grilla()->FilaActual() >= 0)
        Editar(1);
}

void VentanaPersonas::Registrar(DialogoPersona& d, int modo, const std::function<Registro()>& registro)
{
    // Taken before the dialog runs, because it is the key of the row to change; a new record has
    // none.
    const PersonasRepo::Documento anterior = modo == 1 ? DocumentoActual() : PersonasRepo::Documento{};
    PersonasRepo::Documento escrito;
    bool duplicada = false;
    EscribirAlAceptar(
        d,
        [&] {
            const Registro r = registro();
            if (modo == 0) {
                duplicada = RolesRepo::Agregar(conexion(), rol_, CodigoEmpresa(), r.persona, r.campos) ==
                            RolesRepo::Alta::Duplicada;
                // Reached for a duplicate too, since Agregar reports that by its result and not by
                // an exception.
                TrasAgregar(r);
            } else {
                RolesRepo::Modificar(conexion(), rol_, CodigoEmpresa(), anterior, r.persona, r.campos);
            }
            // Set last, so it names a person only once the write has gone through.
            escrito = r.persona.documento;
        },
        modo == 0 ? mensajes_.noCargado : mensajes_.noModificado);
    if (!EditarEnDialogo(d, modo))
        return;
    // The reload below still follows a duplicate, and so lands on the row the person already had.
    if (duplicada)
        dialogos().Informar(mensajes_.yaCargado, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
    recargarEn(escrito);
}

void VentanaPersonas::EliminarActual()
{
    RolesRepo::Eliminar(conexion(), rol_, CodigoEmpresa(), DocumentoActual());
}

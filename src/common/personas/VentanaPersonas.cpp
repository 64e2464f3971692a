#include "common/personas/VentanaPersonas.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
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
    const std::optional<Registro> registro = Editar(0);
    if (!registro)
        return;
    try {
        if (RolesRepo::Agregar(conexion(), rol_, CodigoEmpresa(), registro->persona, registro->campos) ==
            RolesRepo::Alta::Duplicada)
            dialogos().Informar(mensajes_.yaCargado, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
        TrasAgregar(*registro);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, mensajes_.noCargado);
    }
    MarcarModificado();
    recargarEn(registro->persona.documento);
}

void VentanaPersonas::Modificar()
{
    if (Grilla()->FilaActual() < 0)
        return;
    const PersonasRepo::Documento anterior = DocumentoActual();
    const std::optional<Registro> registro = Editar(1);
    if (!registro)
        return;
    try {
        RolesRepo::Modificar(conexion(), rol_, CodigoEmpresa(), anterior, registro->persona,
                             registro->campos);
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e, mensajes_.noModificado);
    }
    MarcarModificado();
    recargarEn(registro->persona.documento);
}

void VentanaPersonas::EliminarActual()
{
    RolesRepo::Eliminar(conexion(), rol_, CodigoEmpresa(), DocumentoActual());
}

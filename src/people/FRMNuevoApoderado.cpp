#include "people/FRMNuevoApoderado.h"

#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaMayusculas.h"
#include "common/ventanas/ValorIntacto.h"
#include "people/ApoderadosRepo.h"

#include <QCheckBox>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

FRMNuevoApoderado::FRMNuevoApoderado(QWidget* padre)
    : DialogoPersona(u"Datos del Apoderado..."_s, u"Editar Datos del Apoderado..."_s, padre)
{
    TXTTipoPoder = new CajaMayusculas(Contenido());
    TXTTipoPoder->setObjectName(u"TXTTipoPoder"_s);
    TXTFechaVenc = new CajaFecha(Contenido());
    TXTFechaVenc->setObjectName(u"TXTFechaVenc"_s);
    TXTFechaVenc->EstablecerMensajes(u"La fecha de caducidad del poder no es válida."_s);
    TXTFechaVenc->EstablecerOpciones({.orden = ReglaFecha::Orden::LongitudPrimero});
    TXTFechaVenc->SeleccionarAlEntrar(true);
    TXTFechaVenc->MostrarMascara();
    CHKRepresenta = new QCheckBox(u"Tiene representatividad ante el QERN"_s, Contenido());
    CHKRepresenta->setObjectName(u"CHKRepresenta"_s);

    AgregarFila(u"Alcance del Poder:"_s, TXTTipoPoder);
    AgregarFila(u"Fecha de Caducidad del Poder:"_s, TXTFechaVenc);
    AgregarFila({}, CHKRepresenta);
    TXTFechaVenc->setMaximumWidth(100);
    Requerir(TXTTipoPoder);

    // A stored person brings the scope of the power held in any company. The row's own document, or a
    // person with no power, shows the row's own scope (a new row: none); an edited row keeps it stored.
    Documento()->AlEncontrar([this](const PersonasRepo::Persona&) {
        TXTTipoPoder->setFocus();
        const bool propio = Modo() == 1 && DocumentoIngresado() == apoderado_.Documento();
        const std::optional<QVariant> poder =
            propio ? std::nullopt : ApoderadosRepo::TipoPoder(conexion(), DocumentoIngresado());
        if (!poder)
            TXTTipoPoder->setText(Modo() == 1 ? apoderado_.TipoPoder : QString());
        else if (!poder->isNull())
            TXTTipoPoder->setText(poder->toString());
    });
}

void FRMNuevoApoderado::CargarDatosApoderado(const CLSApoderado& datos)
{
    MostrarPersona(datos.Documento(), datos.Nombre, datos.Apellido);
    TXTTipoPoder->setText(datos.TipoPoder);
    CHKRepresenta->setChecked(datos.Representa == u"S"_s);
    if (datos.FechaVenc.isEmpty())
        TXTFechaVenc->MostrarMascara();
    else
        TXTFechaVenc->setText(datos.FechaVenc);
    apoderado_ = datos;
    EstablecerModo(1);
}

bool FRMNuevoApoderado::Validar()
{
    // A date typed and never left is checked as leaving it would.
    if (!TXTFechaVenc->Comprobar())
        return false;
    return DialogoPersona::Validar();
}

void FRMNuevoApoderado::Aceptado()
{
    CLSApoderado a;
    const PersonasRepo::Documento documento = DocumentoIngresado();
    a.TipoDoc = documento.tipo;
    a.NroDoc = documento.numero;
    a.Apellido = TXTApellido->text();
    a.TipoPoder = TXTTipoPoder->text();
    a.Nombre = TXTNombre->text();
    // A date left as shown keeps its column as stored (NULL, or a date in any shape); one typed is written
    // from its text.
    const std::pair tecleada(TXTFechaVenc->Vacia() ? QString() : TXTFechaVenc->text(), QVariant());
    std::tie(a.FechaVenc, a.FechaGuardada) =
        Modo() == 1 ? ValorIntacto::Valor(TXTFechaVenc, tecleada,
                                          std::pair(apoderado_.FechaVenc, apoderado_.FechaGuardada))
                    : ValorIntacto::ValorNuevo(TXTFechaVenc, tecleada);
    // Left as loaded, the mark keeps what was stored (NULL included).
    a.Representa =
        ValorIntacto::Marca(CHKRepresenta, Modo() == 1 ? std::optional(apoderado_.Representa) : std::nullopt);
    apoderado_ = a;
}

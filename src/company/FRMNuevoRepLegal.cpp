/*
 * Builds and reads the dialog for a legal representative, leaving the document boxes and the
 * look-up of the person to a DocumentoPersona. The constructor hands that helper the name and
 * phone boxes, so a look-up can fill them. Loading and accepting also go through it for the
 * document and the phone, which lets it tell a stored phone from an edited one. representante_
 * holds the record loaded and, after acceptance, the one read from the boxes.
 */
#include "company/FRMNuevoRepLegal.h"

#include "common/base/Dialogos.h"
#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaMayusculas.h"
#include "company/RepresentantesRepo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

FRMNuevoRepLegal::FRMNuevoRepLegal(QWidget* padre)
    : DialogoRegistro(u"Datos del representante legal..."_s, u"Editar Datos Representante Legal..."_s, padre),
      documento_(new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, Contenido()))
{
    // The helper creates these two boxes; the public members are only other pointers to them.
    CBTipoDoc = documento_->Tipo();
    TXTNroDocumento = documento_->Numero();
    TXTApellido = new CajaMayusculas(Contenido());
    TXTApellido->setObjectName(u"TXTApellido"_s);
    TXTNombre = new CajaMayusculas(Contenido());
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTTelefono = new QLineEdit(Contenido());
    TXTTelefono->setObjectName(u"TXTTelefono"_s);
    BotonAceptar()->setObjectName(u"CMDAceptar"_s);
    BotonCancelar()->setObjectName(u"CMDCancelar"_s);
    BotonAceptar()->setDefault(true);

    // Passed as a function because the caller sets the connection after construction: it is
    // fetched when a look-up needs it.
    documento_->EstablecerConexion([this]() -> Conexion& { return conexion(); });
    documento_->EstablecerNombres(TXTNombre, TXTApellido, DocumentoPersona::SinPersona::Conservar);
    // The phone is the person's, shared by every company it represents: a representative's shows, and is
    // kept unless edited.
    documento_->AgregarDato(TXTTelefono,
                            [](Conexion& conexion, const PersonasRepo::Documento& documento,
                               const PersonasRepo::Persona&) -> std::optional<QString> {
                                // Three outcomes are kept apart: no value found gives nullopt, a
                                // NULL phone gives an empty text, and any other gives its text.
                                const auto telefono = RepresentantesRepo::Telefono(conexion, documento);
                                if (!telefono)
                                    return std::nullopt;
                                return telefono->isNull() ? QString() : telefono->toString();
                            });

    auto* g = new QGridLayout(Contenido());
    g->addWidget(new QLabel(u"Tipo Doc.: "_s, Contenido()), 0, 0);
    g->addWidget(CBTipoDoc, 0, 1);
    g->addWidget(new QLabel(u"Nº Documento:"_s, Contenido()), 0, 2);
    g->addWidget(TXTNroDocumento, 0, 3);
    g->addWidget(new QLabel(u"Apellido:"_s, Contenido()), 1, 0);
    g->addWidget(TXTApellido, 1, 1, 1, 3);
    g->addWidget(new QLabel(u"Nombre:"_s, Contenido()), 2, 0);
    g->addWidget(TXTNombre, 2, 1, 1, 3);
    g->addWidget(new QLabel(u"Teléfono:"_s, Contenido()), 3, 0);
    g->addWidget(TXTTelefono, 3, 1, 1, 3);
    TXTApellido->setMinimumWidth(320);
    CBTipoDoc->setMinimumWidth(70);

    // The phone is not registered here, so it may be left empty. Both names carry a check of their
    // own besides being required.
    requeridos_.Agregar(CBTipoDoc);
    requeridos_.Agregar(TXTNroDocumento);
    requeridos_.Agregar(TXTApellido, CuadrosRequeridos::TieneNombre(TXTApellido));
    requeridos_.Agregar(TXTNombre, CuadrosRequeridos::TieneNombre(TXTNombre));
    requeridos_.PintarTodos();
}

void FRMNuevoRepLegal::CargarDatosRepresentanteLegal(const CLSRepLegal& datos)
{
    documento_->Mostrar(datos.Documento());
    TXTApellido->setText(datos.Apellido);
    // Goes through the helper instead of setText, so that Escrito can later return a phone left
    // untouched as it was stored.
    documento_->MostrarDato(TXTTelefono, datos.Telefono);
    TXTNombre->setText(datos.Nombre);
    // Until the dialog is accepted, RetornarRepresentanteLegal gives back this loaded record.
    representante_ = datos;
    EstablecerModo(1);
}

bool FRMNuevoRepLegal::Validar()
{
    return requeridos_.Comprobar({u"Para guardar los datos debe completar todos los cuadros en amarillo."_s,
                                  Dialogos::TituloAplicacion()});
}

void FRMNuevoRepLegal::Aceptado()
{
    CLSRepLegal r;
    // Read once, so type and number come from the same reading of the document boxes.
    const PersonasRepo::Documento documento = documento_->Documento();
    r.TipoDoc = documento.tipo;
    r.NroDoc = documento.numero;
    r.Apellido = TXTApellido->text();
    r.Telefono = documento_->Escrito(TXTTelefono); // a NULL left stays NULL
    r.Nombre = TXTNombre->text();
    representante_ = r;
}

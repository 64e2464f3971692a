/*
 * Lays out the boxes common to every role's dialog and ties them to two helpers: DocumentoPersona
 * owns the document boxes' look-up and fills the names, and requeridos_ holds the condition of
 * each required box. A role's constructor adds its rows and conditions after this one has run.
 * Showing the dialog paints the boxes, and Validar checks the same conditions.
 */
#include "common/personas/DialogoPersona.h"

#include "common/personas/DocumentoPersona.h"
#include "common/ventanas/CajaMayusculas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

DialogoPersona::DialogoPersona(const QString& tituloNuevo, const QString& tituloEdicion, QWidget* padre)
    : DialogoRegistro(tituloNuevo, tituloEdicion, padre),
      documento_(new DocumentoPersona(u"CBTipoDoc"_s, u"TXTNroDocumento"_s, Contenido())),
      rejilla_(new QGridLayout(Contenido()))
{
    CBTipoDoc = documento_->Tipo();
    TXTNroDocumento = documento_->Numero();
    TXTApellido = new CajaMayusculas(Contenido());
    TXTApellido->setObjectName(u"TXTApellido"_s);
    TXTNombre = new CajaMayusculas(Contenido());
    TXTNombre->setObjectName(u"TXTNombre"_s);
    BotonAceptar()->setObjectName(u"CMDAceptar"_s);
    BotonCancelar()->setObjectName(u"CMDCancelar"_s);

    // Without a connection, Buscar takes the dots off the number and looks nobody up.
    documento_->EstablecerConexion([this]() -> Conexion& { return conexion(); });
    documento_->EstablecerNombres(TXTNombre, TXTApellido, DocumentoPersona::SinPersona::Conservar);

    rejilla_->addWidget(new QLabel(u"Tipo Doc.: "_s, Contenido()), 0, 0);
    rejilla_->addWidget(CBTipoDoc, 0, 1);
    rejilla_->addWidget(new QLabel(u"Nº Documento:"_s, Contenido()), 0, 2);
    rejilla_->addWidget(TXTNroDocumento, 0, 3);
    CBTipoDoc->setMinimumWidth(70);
    AgregarFila(u"Apellido:"_s, TXTApellido);
    AgregarFila(u"Nombre:"_s, TXTNombre);
    TXTApellido->setMinimumWidth(340);

    // The index is -1 until a type is chosen, and also when a loaded record's type is not in the
    // list, so that record needs a choice before it passes.
    Requerir(CBTipoDoc, [this] { return CBTipoDoc->currentIndex() >= 0; });
    Requerir(TXTNroDocumento);
    Requerir(TXTApellido, CuadrosRequeridos::TieneNombre(TXTApellido));
    Requerir(TXTNombre, CuadrosRequeridos::TieneNombre(TXTNombre));
}

Dialogos::Mensaje DialogoPersona::FaltanDatos()
{
    return {u"Ingrese todos los datos señalados con amarillo."_s, QString(), Dialogos::Icono::Informacion};
}

void DialogoPersona::AgregarFila(const QString& etiqueta, QWidget* cuadro)
{
    // The document boxes fill row 0, so rowCount gives 1 for the surname, 2 for the names and 3
    // for a role's first box.
    const int fila = rejilla_->rowCount();
    if (qobject_cast<QCheckBox*>(cuadro)) {
        rejilla_->addWidget(cuadro, fila, 1, 1, 3);
        return;
    }
    rejilla_->addWidget(new QLabel(etiqueta, Contenido()), fila, 0);
    rejilla_->addWidget(cuadro, fila, 1, 1, 3);
}

void DialogoPersona::Requerir(QWidget* cuadro, CuadrosRequeridos::Condicion condicion)
{
    requeridos_.Agregar(cuadro, std::move(condicion));
}

PersonasRepo::Documento DialogoPersona::DocumentoIngresado() const
{
    return documento_->Documento();
}

void DialogoPersona::MostrarPersona(const PersonasRepo::Documento& documento, const QString& nombre,
                                    const QString& apellido)
{
    // Mostrar notes this document as the one shown, so leaving the number unchanged runs no
    // look-up that would replace the names set next.
    documento_->Mostrar(documento);
    TXTNombre->setText(nombre);
    TXTApellido->setText(apellido);
}

bool DialogoPersona::Validar()
{
    return requeridos_.Comprobar(FaltanDatos());
}

void DialogoPersona::showEvent(QShowEvent* evento)
{
    DialogoRegistro::showEvent(evento);
    // Painted at each showing, since the boxes may have been filled after construction.
    requeridos_.Pintar();
    CBTipoDoc->setFocus();
}

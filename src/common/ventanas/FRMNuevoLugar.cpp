/*
 * Lays out a single name box inside the base dialog, whose "Aceptar" calls Validar and then, if it
 * passes, Aceptado to build the record.
 */
#include "common/ventanas/FRMNuevoLugar.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/CajaMayusculas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

FRMNuevoLugar::FRMNuevoLugar(QWidget* padre) : DialogoRegistro(QString(), QString(), padre)
{
    TXTNombre = new CajaMayusculas(Contenido());
    TXTNombre->setObjectName(u"TXTNombre"_s);
    TXTNombre->setMinimumWidth(260);
    BotonAceptar()->setDefault(true);
    auto* fila = new QHBoxLayout(Contenido());
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(new QLabel(u"Nombre:"_s, Contenido()));
    fila->addWidget(TXTNombre);
}

void FRMNuevoLugar::CargarDatos(const std::shared_ptr<ClsInfoLoc>& datos)
{
    datos_ = datos;
    // A null record empties the box, and Devolverdatos stays null until one is accepted.
    TXTNombre->setText(datos ? datos->Descripcion : QString());
}

bool FRMNuevoLugar::Validar()
{
    // Trimming serves the test alone: Aceptado stores the text with its outer blanks.
    if (!TXTNombre->text().trimmed().isEmpty())
        return true;
    dialogos().Informar(u"Debe ingresar el nombre."_s, QString());
    TXTNombre->setFocus();
    return false;
}

void FRMNuevoLugar::Aceptado()
{
    // A new record leaves untouched the one given to CargarDatos, which the caller may still
    // share.
    datos_ = std::make_shared<ClsInfoLoc>();
    datos_->Descripcion = TXTNombre->text();
}

/*
 * Takes a name and an address in two plain boxes and hands them back as a record. CargarDatos
 * keeps the record it shows, and Aceptado compares the boxes with it to build the result.
 */
#include "people/FRMNuevoCorreo.h"

#include "common/ventanas/ValorIntacto.h"

#include <QFormLayout>
#include <QLineEdit>

using namespace Qt::StringLiterals;

FRMNuevoCorreo::FRMNuevoCorreo(QWidget* padre)
    : DialogoRegistro(u"Nuevo Correo..."_s, u"Editar Correo..."_s, padre),
      nombre_(new QLineEdit(Contenido())), direccion_(new QLineEdit(Contenido()))
{
    nombre_->setObjectName(u"TXTNombre"_s);
    direccion_->setObjectName(u"TXTDireccion"_s);
    nombre_->setMinimumWidth(320);
    auto* f = new QFormLayout(Contenido());
    f->addRow(u"Apellido y Nombre:"_s, nombre_);
    f->addRow(u"Direccion de email:"_s, direccion_);
    setTabOrder(nombre_, direccion_);
}

void FRMNuevoCorreo::CargarDatos(const CLSCorreo& correo)
{
    // Without this call cargado_ stays empty and Aceptado has no stored text to fall back on,
    // whatever mode the title shows.
    cargado_ = correo;
    direccion_->setText(correo.Direccion);
    nombre_->setText(correo.Nombre);
}

void FRMNuevoCorreo::Aceptado()
{
    // Editing, a box left untouched keeps the stored text: a NULL name stays NULL.
    correo_ = CLSCorreo{ValorIntacto::Texto(direccion_, cargado_, &CLSCorreo::Direccion),
                        ValorIntacto::Texto(nombre_, cargado_, &CLSCorreo::Nombre)};
}

#include "presentation/EncabezadoPresentacion.h"

#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

EncabezadoPresentacion::EncabezadoPresentacion(const QString& encabezado, QWidget* padre)
    : QWidget(padre), LBLEncabezado(new QLabel(encabezado, this)), LBLNombreEmpresa(new QLabel(this)),
      TXTFechaPres(new CajaFecha(this))
{
    QFont titulo = LBLEncabezado->font();
    titulo.setBold(true);
    LBLEncabezado->setFont(titulo);
    LBLNombreEmpresa->setFont(titulo);
    QPalette rojo = LBLNombreEmpresa->palette();
    rojo.setColor(QPalette::WindowText, Aspecto::kTextoCuadro);
    LBLNombreEmpresa->setPalette(rojo);

    TXTFechaPres->setObjectName(u"TXTFechaPres"_s);
    const QString noValida = u"La fecha de presentación ingresada no es válida."_s;
    TXTFechaPres->EstablecerMensajes(
        {noValida, Dialogos::TituloAplicacion()},
        {noValida + u" Formato válido: dd/mm/yyyy"_s, Dialogos::TituloAplicacion()});
    TXTFechaPres->MostrarMascara();
    TXTFechaPres->SeleccionarAlEntrar(true);
    TXTFechaPres->setFixedWidth(90);

    auto* grilla = new QGridLayout(this);
    grilla->setContentsMargins(0, 0, 0, 0);
    grilla->addWidget(LBLEncabezado, 0, 0, 1, 3);
    grilla->addWidget(LBLNombreEmpresa, 1, 0);
    grilla->addWidget(new QLabel(u"Fecha de la presentación:"_s, this), 1, 1, Qt::AlignRight);
    grilla->addWidget(TXTFechaPres, 1, 2);
    grilla->setColumnStretch(0, 1);
}

/*
 * Builds the heading widget by laying out two bold labels and the date box in a three-column grid,
 * and recolours the company name on request.
 */
#include "presentation/EncabezadoPresentacion.h"

#include "common/ventanas/Aspecto.h"
#include "common/ventanas/CajaFecha.h"
#include "common/ventanas/CajaFechaPresentacion.h"

#include <QGridLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

EncabezadoPresentacion::EncabezadoPresentacion(const QString& encabezado, QWidget* padre)
    : QWidget(padre), LBLEncabezado(new QLabel(encabezado, this)), LBLNombreEmpresa(new QLabel(this)),
      TXTFechaPres(NuevaCajaFechaPresentacion(this))
{
    // Both labels get the same bold copy of the heading's font, so they keep matching in size and
    // family.
    QFont titulo = LBLEncabezado->font();
    titulo.setBold(true);
    LBLEncabezado->setFont(titulo);
    LBLNombreEmpresa->setFont(titulo);

    auto* grilla = new QGridLayout(this);
    grilla->setContentsMargins(0, 0, 0, 0);
    grilla->addWidget(LBLEncabezado, 0, 0, 1, 3);
    grilla->addWidget(LBLNombreEmpresa, 1, 0);
    grilla->addWidget(new QLabel(u"Fecha de la presentación:"_s, this), 1, 1, Qt::AlignRight);
    grilla->addWidget(TXTFechaPres, 1, 2);
    // Only column 0 stretches, so any extra width goes to the name and the date stays at the right
    // edge.
    grilla->setColumnStretch(0, 1);
}

void EncabezadoPresentacion::DestacarNombre()
{
    QPalette rojo = LBLNombreEmpresa->palette();
    rojo.setColor(QPalette::WindowText, Aspecto::kTextoCuadro);
    LBLNombreEmpresa->setPalette(rojo);
}

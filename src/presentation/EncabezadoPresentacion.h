#pragma once

#include <QWidget>

class CajaFecha;
class QLabel;

// The top of the windows that hand in a presentation: the heading, the company's name below it and, at
// the right, "Fecha de la presentación:" with its date box (the placeholder "dd/mm/yyyy" when new; a
// date that is not valid, or not written dd/mm/yyyy, is refused with "La fecha de presentación ingresada
// no es válida." and its format variant, OK, no icon, the application's title). Use:
//
//     auto* encabezado = new EncabezadoPresentacion(u"Datos Referentes a la Solicitud de la Empresa:"_s,
//     this); encabezado->LBLNombreEmpresa->setText(razonSocial);
class EncabezadoPresentacion : public QWidget
{
    Q_OBJECT

public:
    EncabezadoPresentacion(const QString& encabezado, QWidget* padre = nullptr);

    QLabel* LBLEncabezado;
    QLabel* LBLNombreEmpresa;
    CajaFecha* TXTFechaPres;
};

#pragma once

#include <QWidget>

class CajaFecha;
class QLabel;

// The top of the windows that hand in a presentation: the heading and the company's name below it, in
// bold, and at the right "Fecha de la presentación:" with the presentation-date box
// (NuevaCajaFechaPresentacion: the placeholder when new, its messages). Use:
//
//     auto* encabezado = new EncabezadoPresentacion(u"Datos Referentes a la Solicitud de la Empresa:"_s,
//                                                   this);
//     encabezado->DestacarNombre();   // the name in dark red, where the window shows it so
//     encabezado->LBLNombreEmpresa->setText(razonSocial);
class EncabezadoPresentacion : public QWidget
{
    Q_OBJECT

public:
    EncabezadoPresentacion(const QString& encabezado, QWidget* padre = nullptr);

    // Writes the company's name in the dark red of the boxes.
    void DestacarNombre();

    QLabel* LBLEncabezado;
    QLabel* LBLNombreEmpresa;
    CajaFecha* TXTFechaPres;
};

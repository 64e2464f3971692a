#pragma once

#include "common/ventanas/VentanaDatos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStyle>
#include <functional>

class CajaFecha;
class CajaMayusculas;
class CuadrosRequeridos;
class EncabezadoPresentacion;
class MarcoPresentador;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The opening of the windows that hand in a presentation: the heading with the company's name and the
// presentation-date box (EncabezadoPresentacion), the group of the person who files it
// (MarcoPresentador), "Guardar" and "Salir", and typing in the date, capacity, surname or names marking
// the window modified. The window adds its own parts and buttons:
//
//     FRMPresentaCuenta::FRMPresentaCuenta(QWidget* padre)
//         : VentanaPresentacion(u"Datos Referentes a la Comunicación ..."_s, padre)
//     {
//         ABTNImprimir = Boton(u"Imprimir"_s, QStyle::SP_DialogApplyButton);
//         Disponer({ABTNVisualizar, ABTNImprimir});
//     }
//
// Its GuardarDatos opens with FechaIngresada or FechaValida: an empty date is refused with "Debe
// ingresar la fecha de presentación de datos." and "Salir" then leaves without saving.
class VentanaPresentacion : public VentanaDatos
{
    Q_OBJECT

public:
    ~VentanaPresentacion() override;

    QLabel* LBLEncabezado;
    QLabel* LBLNombreEmpresa;
    CajaFecha* TXTFechaPres;
    QPushButton* CMDSeleccionar;
    QLineEdit* TXTTipoDoc;
    QLineEdit* TXTDNIInsc;
    CajaMayusculas* TXTCaracterInsc;
    CajaMayusculas* TXTApellidoInsc;
    CajaMayusculas* TXTNombreInsc;
    QPushButton* ABTNGuardar;
    QPushButton* BTNSalir;

protected:
    VentanaPresentacion(const QString& encabezado, QWidget* padre);

    EncabezadoPresentacion* Encabezado() const { return encabezado_; }
    MarcoPresentador* Marco() const { return marco_; }
    // A picture button of the window's row that is never the default button.
    QPushButton* Boton(const QString& texto, QStyle::StandardPixmap imagen);
    // Stacks the heading, the presenter's group, what medio adds and the row of buttons ("Guardar",
    // propios, "Salir"), at its natural size and at least 690 points wide.
    void Disponer(const QList<QPushButton*>& propios, const std::function<void(QVBoxLayout&)>& medio = {});

    // Adds the presenter's boxes and the date box to the window's required boxes. The placeholder counts
    // as a filled date: the window checks the date itself.
    void RequerirPresentador(CuadrosRequeridos& requeridos);

    // False, with the message (AvisarSinFecha), when the date box is empty.
    bool FechaIngresada();
    // The date to save; invalid when the box is empty (FechaIngresada) or holds no valid date (its
    // message shown, the box focused).
    QDate FechaValida();
    // "Debe ingresar la fecha de presentación de datos."
    static void AvisarSinFecha();
    bool SalirTrasGuardadoRechazado() const override { return sinFecha_; }

private:
    EncabezadoPresentacion* encabezado_;
    MarcoPresentador* marco_;
    bool sinFecha_ = false;
};

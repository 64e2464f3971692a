#pragma once

#include "common/ventanas/VentanaLista.h"

#include <QVariant>

class QLineEdit;

// The company's real estate ("Bienes Raíces de propiedad de la empresa..."), the data of Form 6, with the
// totals of cost and net value. Properties added, changed or deleted wait in the window's transaction for
// "Guardar", which marks the presentation data as modified; "Ver Borrador" saves, then previews Form 6
// ("6Reimp" in correction mode); "Salir" discards without asking. The net values of every property are
// retyped in their own editor, which opens only while nothing is unsaved.
//
//     FRMInmuebles ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa, 1);
class FRMInmuebles : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMInmuebles(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa, int modo);

    QLineEdit* TXTTotalCostoBal;
    QLineEdit* TXTTotalValorNetoAmort;
    QPushButton* CMDModifValorNeto;

protected:
    void Cargar() override; // CargarInmuebles
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;
    void EliminarActual() override;
    void showEvent(QShowEvent* evento) override;

private:
    void modificarValorNeto();
    void recargar(const QVariant& id = {});
    void cargarTotales();
};

#pragma once

#include "common/ventanas/VentanaDatos.h"

#include <QVariant>

class PestanaEquipos;
class QTabWidget;

// The company's equipment ("Equipos de la empresa..."), in two tabs: the items of the balance presented
// (Form 5) and those incorporated after its closing, each with its totals of cost and net value. Items
// added, changed or deleted on either tab wait in the window's one transaction for "Guardar", which
// marks the presentation data as modified; "Ver Borrador" saves, then previews the form of the tab
// showing ("5" or "EquipoNoBalance", their "Reimp" copies in correction mode); "Salir" discards without
// asking. The net values of every item are retyped in their own editor, which opens only while nothing
// is unsaved. A database whose EQUIPOEMP lacks the program's columns is refused at opening.
//
//     FRMEquiposEmp ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa, 1);
class FRMEquiposEmp : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMEquiposEmp(QWidget* padre = nullptr);

    // emp: the company's code; m: 1 ordinary use, 2 correction of a presentation already made.
    void MostrarFormulario(const QString& emp, int m);

    QTabWidget* SSEquipos;
    PestanaEquipos* PestanaBalance;
    PestanaEquipos* PestanaFueraBalance;

protected:
    void Cargar() override;
    void showEvent(QShowEvent* evento) override;

private:
    PestanaEquipos* actual() const;
    // Loads a tab (CargarEquipos): its list, positioned on the item of that id when given, and its totals.
    void cargarEquipos(PestanaEquipos* pestana, const QVariant& id = {});
    void recargar(PestanaEquipos* pestana, const QVariant& id = {});
    void nuevo(PestanaEquipos* pestana);
    void modificar(PestanaEquipos* pestana);
    void eliminar(PestanaEquipos* pestana);
    void modificarValorNeto(PestanaEquipos* pestana);
};

#pragma once

#include "common/ventanas/VentanaLista.h"

class QPushButton;
class QRadioButton;

// The register of a company's works ("Obras de la empresa..."), opened from the main window's works
// menu. It lends its connection to the work editor, whose "Aceptar" commits it; a deletion (the work and
// every row that refers to it) is committed at once. "Guardar" marks the presentation data as modified
// after a change; "Salir" leaves without asking.
//
//     FRMObrasEmp ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMObrasEmp : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMObrasEmp(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa);

    QRadioButton* OBVertodas;
    QRadioButton* OBUltimas;
    QRadioButton* OPen10;
    QRadioButton* OPmas10;
    QPushButton* CMDCalificacionObra;

protected:
    void Cargar() override;
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;
    void EliminarActual() override;

private:
    void CargarObras(const QString& id);
    void Calificacion();
    QString vecinaDeActual();
};

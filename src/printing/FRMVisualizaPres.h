#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

// The forms of a presentation as a list ("Formularios a visualizar..."): the user picks one and sees it
// as a draft, with the values its key needs. Use:
//
//     FRMVisualizaPres ventana;
//     ventana.CargarDatos(empresa, u"14/03/2006"_s, u"S"_s); // before the list is shown: the kind names
//     ventana.cargarDatosPersona(tipoDoc, numeroDoc);        // item 13
//     EjecutarModal(ventana);
class FRMVisualizaPres : public QDialog
{
    Q_OBJECT

public:
    explicit FRMVisualizaPres(QWidget* padre = nullptr);

    // Stores the values and fills the list.
    void CargarDatos(const QString& empresa, const QString& fechaPres, const QString& tipoEmpresa);
    void cargarDatosPersona(const QString& tipoDoc, const QString& numeroDoc);

    QLabel* Label1;
    QListWidget* LSTFormularios;
    QPushButton* ABTNVisualizar;
    QPushButton* BTNSalir;

private:
    void cargarLista();
    void visualizar();

    QString empresa_;
    QString fechaPres_;
    QString tipoEmpresa_;
    QString tipoDoc_;
    QString numeroDoc_;
};

#pragma once

#include "common/ventanas/VentanaDatos.h"

#include <QString>

class GrillaConsulta;
class QLabel;
class QPushButton;

// The choice of the person who files a presentation, among those entitled to act for the company (the
// PRESENTADORES view). It reads the database only. One instance serves one choice:
//
//     FRMPersonasTramitan picker(this);
//     picker.MostrarFormulario(empresa);               // modal
//     if (picker.ModalResult())
//         usar(picker.TipoDoc(), picker.NroDoc(), picker.Caracter(), picker.Tabla());
//
// "Continuar" is there only when the company has someone entitled; it takes the grid's current row
// (the first until the user picks another), as do a double click on a row and Enter in the grid, which
// has the focus when the window opens. "Salir" and the close box leave without a choice.
class FRMPersonasTramitan : public VentanaDatos
{
    Q_OBJECT

public:
    explicit FRMPersonasTramitan(QWidget* padre = nullptr);

    // Lists the company's entitled persons and shows the window modally; returns when it has closed.
    void MostrarFormulario(const QString& empresa);

    // ModalResult() is nonzero when a person was chosen with "Continuar"; the fields below are
    // meaningful only then.
    const QString& TipoDoc() const { return tipoDoc_; }
    const QString& NroDoc() const { return nroDoc_; }
    const QString& Caracter() const { return caracter_; }
    const QString& Tabla() const { return tabla_; } // "I", "A", "R" or "T"

    QLabel* Label1;
    GrillaConsulta* DGRDPersonas;
    QPushButton* ABTNGuardar; // "Continuar"
    QPushButton* BTNSalir;

protected:
    void Cargar() override;
    void keyPressEvent(QKeyEvent* evento) override;

private slots:
    void Continuar();

private:
    QString tipoDoc_;
    QString nroDoc_;
    QString caracter_;
    QString tabla_;
};

#pragma once

#include "common/ventanas/CuadrosRequeridos.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Documentación a presentar...": the 18 kinds of document that the paper folder of a presentation may
// hold. The user ticks those in the folder and types the folio on which each begins; "Generar Índice de
// la Carpeta de Documentación" makes the folder's index in folio order (CLSGenIndice) and the window
// stays open to generate again. Nothing is read from or written to the database and nothing is kept
// when it closes. The presentation windows open it from "Armar Índice":
//
//     FRMDocumentacion documentacion(this);
//     documentacion.CargarDatos(codigoQern, cuit);
//     EjecutarModal(documentacion);
class FRMDocumentacion : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kFilas = 18;

    explicit FRMDocumentacion(QWidget* padre = nullptr);

    void CargarDatos(const QString& qern, const QString& cuit);

    // Row 1 to 18, from the top.
    QCheckBox* Casilla(int fila) const { return casillas_.at(fila - 1); }
    QLineEdit* Folio(int fila) const { return folios_.at(fila - 1); }

    QPushButton* CMDGenerarIndice = nullptr;
    QPushButton* BTNSalir = nullptr;

private:
    void Marcar(int fila, bool marcada);
    // Paints every folio box (a ticked row with no valid folio yellow, the others white); true when
    // every ticked row has a valid folio.
    bool ValidarFolios();
    void GenerarIndice();
    void ComponerRotulos();

    QList<QCheckBox*> casillas_;
    QList<QLineEdit*> folios_;
    QLabel* hasta_ = nullptr;
    CuadrosRequeridos requeridos_;
    QString qern_;
    QString cuit_;
};

#pragma once

#include "presentation/VentanaPresentacion.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Nota a presentar...": a free-text note from the company to the registry: who files it, its date, its
// reference and what the company asks. "Generar Nota" makes the note document (CLSGenNota) and opens it;
// "Visualizar Notas" opens one made earlier. The window only reads the database. The main window opens
// it:
//
//     FRMPresentaNota f;
//     f.Mostrar_Formulario(empresa, razonSocial, codigoQern, cuit);   // modal
class FRMPresentaNota : public VentanaPresentacion
{
    Q_OBJECT

public:
    explicit FRMPresentaNota(QWidget* padre = nullptr);
    ~FRMPresentaNota() override;

    void Mostrar_Formulario(const QString& codigo, const QString& nombre, const QString& codigoQern,
                            const QString& cuit);

    // The person on screen was found among those entitled to act for the company.
    bool Habilitado() const { return habilitado_; }

    QLineEdit* TXTReferencia;
    QPlainTextEdit* TXTSolicitud;
    QPushButton* ABTNGenerar;
    QPushButton* ABTNVisualizar;

public slots:
    void Seleccionar();
    void BuscarPersona(); // leaving the number box
    void GenerarNota();
    void VisualizarNotas();

protected:
    void Cargar() override;

private:
    void construir();

    QString nombre_;
    QString codigoQern_;
    QString cuit_;
    bool habilitado_ = false;
};

#pragma once

#include <QGroupBox>

class CajaMayusculas;
class QLineEdit;
class QPushButton;

// The group " Datos de la persona que realiza el trámite " of the windows that hand in a presentation:
// "Seleccionar" (the window connects it to the presenter picker), the document type and number (never
// editable) and the capacity, surname and names (capitals as typed; locked while no presenter is known).
// Use:
//
//     auto* marco = new MarcoPresentador(this);
//     connect(marco->CMDSeleccionar, &QPushButton::clicked, this, &Ventana::Seleccionar);
//     marco->Bloquear(true);
class MarcoPresentador : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoPresentador(QWidget* padre = nullptr);

    // Locks or unlocks the capacity, surname and names.
    void Bloquear(bool bloquear);
    // Empties every box.
    void Limpiar();

    QPushButton* CMDSeleccionar;
    QLineEdit* TXTTipoDoc;
    QLineEdit* TXTDNIInsc;
    CajaMayusculas* TXTCaracterInsc;
    CajaMayusculas* TXTApellidoInsc;
    CajaMayusculas* TXTNombreInsc;
};

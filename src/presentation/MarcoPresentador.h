#pragma once

#include "presentation/PresentacionRepo.h"

#include <QGroupBox>
#include <optional>

class CajaMayusculas;
class Conexion;
class QLineEdit;
class QPushButton;

// The group " Datos de la persona que realiza el trámite " of the windows that hand in a presentation:
// "Seleccionar" (the window connects it to the presenter picker), the document type and number (never
// editable) and the capacity, surname and names (capitals as typed; locked while no presenter is known).
// Use:
//
//     auto* marco = new MarcoPresentador(this);
//     connect(marco->CMDSeleccionar, &QPushButton::clicked, this, &Ventana::Seleccionar);
//     ...
//     if (const auto p = marco->Elegir(conexion(), Empresa()))   // in Seleccionar
//         marco->Mostrar(*p);
class MarcoPresentador : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoPresentador(QWidget* padre = nullptr);

    // Locks or unlocks the capacity, surname and names.
    void Bloquear(bool bloquear);
    // Empties every box and locks them: no presenter is known.
    void Limpiar();
    // Shows the presenter, with its document and capacity, and unlocks the boxes.
    void Mostrar(const PresentacionRepo::Presentador& presentador);
    // The presenter of a presentation row, with the document and capacity the row holds; no presenter
    // empties and locks the boxes (Limpiar).
    void MostrarDeFila(const std::optional<PresentacionRepo::Presentador>& presentador,
                       const QVariant& tipoDoc, const QVariant& numeroDoc, const QVariant& caracter);
    // Shows the presenter and leaves the boxes locked or unlocked as they are.
    void Escribir(const PresentacionRepo::Presentador& presentador);

    // The company's presenter with the document given acting with the capacity given: the document and
    // capacity as given, with the names and table of the person's row in PRESENTADORES (the row with
    // that capacity preferred); empty names and table for a person no longer among the company's
    // presenters. Throws ErrorBaseDatos.
    static PresentacionRepo::Presentador Buscar(Conexion& conexion, qint64 empresa, const QString& tipoDoc,
                                                const QString& numeroDoc, const QString& caracter);

    // The presenter picker for the company (modal): the person and capacity chosen (Buscar), with the
    // table the picker took the person from; nothing when the user left the picker, or when the box just
    // left refused its value (ComprobarSalidaPendiente: its message shown, the focus back in it, the
    // picker not opened). Throws ErrorBaseDatos.
    std::optional<PresentacionRepo::Presentador> Elegir(Conexion& conexion, const QString& empresa);

    QPushButton* CMDSeleccionar;
    QLineEdit* TXTTipoDoc;
    QLineEdit* TXTDNIInsc;
    CajaMayusculas* TXTCaracterInsc;
    CajaMayusculas* TXTApellidoInsc;
    CajaMayusculas* TXTNombreInsc;
};

#pragma once

#include "common/personas/PersonasRepo.h"
#include "company/ReglasEmpresa.h"

#include <QGroupBox>
#include <optional>

class Conexion;
class DocumentoPersona;
class QCheckBox;
class QLineEdit;

// The frame " Datos del Dueño " of a sole owner, with "Casado" and the spouse's frame inside it. Leaving
// either document number, or choosing its type, removes its dots and looks the person up by type and
// number; another spouse found shows its stored CUIL and address (DocumentoPersona's data boxes).
class MarcoDueno : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoDueno(QWidget* padre = nullptr);

    void EstablecerConexion(Conexion* conexion);

    void Mostrar(const ReglasEmpresa::DuenoConyuge& datos);
    ReglasEmpresa::DuenoConyuge Datos() const;
    // The owner and the spouse as stored, taken before another window or another part of the company
    // window may correct or edit them, and followed after it (Seguir).
    struct Guardados
    {
        std::optional<PersonasRepo::Persona> dueno;
        std::optional<PersonasRepo::Persona> conyuge;
    };
    Guardados Personas() const;
    // A document corrected meanwhile shows corrected wherever the frame showed the old one.
    void SeguirDocumento(const PersonasRepo::Documento& anterior, const PersonasRepo::Documento& nuevo);
    // Then every box that still shows what was stored of its person shows the person as stored now; an
    // edited box keeps its edit. Neither counts as an edit of the window. May throw ErrorBaseDatos.
    void Seguir(const Guardados& antes);

    // "Casado" is ticked each time the owner's frame is shown for "Física".
    void MarcarCasado();
    bool Casado() const;

    // The owner's and the spouse's documents as they stand (no type: empty).
    PersonasRepo::Documento DocumentoDueno() const;
    PersonasRepo::Documento DocumentoConyuge() const;

signals:
    void modificado();

private:
    void cambioCasado(bool casado);

    Conexion* conexion_ = nullptr;
    DocumentoPersona* documentoDueno_ = nullptr;
    QLineEdit* apellidoDueno_ = nullptr;
    QLineEdit* nombreDueno_ = nullptr;
    QCheckBox* casado_ = nullptr;
    QGroupBox* conyuge_ = nullptr;
    DocumentoPersona* documentoConyuge_ = nullptr;
    QLineEdit* apellidoConyuge_ = nullptr;
    QLineEdit* nombreConyuge_ = nullptr;
    QLineEdit* cuilConyuge_ = nullptr;
    QLineEdit* domicilioConyuge_ = nullptr;
};

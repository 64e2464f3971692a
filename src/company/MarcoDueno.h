#pragma once

#include "common/personas/PersonasRepo.h"
#include "company/ReglasEmpresa.h"

#include <QGroupBox>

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
    // The stored owner or spouse took a corrected document in another window (`antes` and `despues` as
    // stored): a box that shows the old one shows the new one, with the person's names.
    void SeguirCorreccion(const ReglasEmpresa::DuenoConyuge& antes,
                          const ReglasEmpresa::DuenoConyuge& despues);

    // "Casado" is ticked each time the owner's frame is shown for "Física".
    void MarcarCasado();
    bool Casado() const;

    // The look-ups run when a number is left; a database failure is told to the user.
    void BuscarDueno();
    void BuscarConyuge();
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

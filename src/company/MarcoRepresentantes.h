#pragma once

#include "common/personas/PersonasRepo.h"

#include <QGroupBox>

class CLSRepLegal;
class Conexion;
class GrillaConsulta;
class QPushButton;

// The frame " Representantes legales de la empresa " of the company window: the list of the company's
// representatives with "Nuevo", "Modificar" and "Eliminar". Each change is written at once on the
// window's connection, inside its open transaction, as one step (a failure leaves nothing of it), and
// becomes permanent with the window's "Guardar". Use (the company window):
//
//     representantes_ = new MarcoRepresentantes(this);
//     connect(representantes_, &MarcoRepresentantes::modificado, ...);         // the changed mark
//     connect(representantes_, &MarcoRepresentantes::representanteAEscribir, ...); // take owner, spouse
//     connect(representantes_, &MarcoRepresentantes::representanteEscrito, ...);   // follow them
//     representantes_->Cargar(conexion(), codigo);                             // may throw ErrorBaseDatos
class MarcoRepresentantes : public QGroupBox
{
    Q_OBJECT

public:
    explicit MarcoRepresentantes(QWidget* padre = nullptr);

    // Keeps the connection and the company, and lists the company's representatives.
    void Cargar(Conexion& conexion, qint64 empresa);
    // Lists them again; a database failure is told to the user.
    void CargarRepresentantesLegales();

    GrillaConsulta* Grilla() const { return grilla_; }

signals:
    void modificado();
    // A representative is about to be added or changed (its dialog opens): what the window shows of a
    // person is as stored before the write.
    void representanteAEscribir();
    // A representative was added (nuevo) or changed and is the current row of the list; `anterior` is
    // the document it had when a correction moved the person in every role, else the person's own (a new
    // one, a person edited, another person who took the company's representation).
    void representanteEscrito(const PersonasRepo::Documento& anterior,
                              const PersonasRepo::Documento& documento, bool nuevo);

private:
    void nuevo();
    void modificar();
    void eliminar();
    bool irA(const PersonasRepo::Documento& documento);

    Conexion* conexion_ = nullptr;
    qint64 empresa_ = 0;
    GrillaConsulta* grilla_;
    QPushButton* nuevo_;
    QPushButton* modificar_;
    QPushButton* eliminar_;
};

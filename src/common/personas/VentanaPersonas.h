#pragma once

#include "common/base/Consulta.h"
#include "common/personas/RolesRepo.h"
#include "common/ventanas/VentanaLista.h"

#include <functional>

class DialogoPersona;

// The list window of the persons who hold one role in the company (members, attorneys, accountants):
// its own connection and transaction, the grid of the role's rows joined with their persons, and
// "Nuevo", "Modificar" and "Eliminar" through the role's record dialog; "Guardar" commits, "Salir"
// discards without asking. The window writes the record the dialog builds, on "Aceptar" and before the
// dialog closes, so that a failure (the database busy with another program) leaves the dialog open with
// the user's edit:
//
// - New: the person is added when the document is new (a stored person keeps its data), then the role
//   row; a person already in the role tells the role's duplicate message once the dialog has closed, any
//   other failure its failure message, and nothing of the step stays.
// - Modify: RolesRepo::Modificar on the current row; a failure tells the role's message and undoes it.
// - Delete: the current row of this company only.
// After each the list is reloaded on the person worked on and the window counts as changed. A role in
// short:
//
//     FRMApoderados::FRMApoderados(QWidget* padre)
//         : VentanaPersonas({ApoderadosRepo::Rol(), u"..."_s, u"..."_s, u"..."_s}, padre) { ... }
//     Consulta Lista() const override { return ApoderadosRepo::Lista(CodigoEmpresa()); }
//     void Editar(int modo) override { ... the dialog, on the current row in mode 1, then Registrar }
class VentanaPersonas : public VentanaLista
{
    Q_OBJECT

public:
    struct Mensajes
    {
        QString yaCargado;    // the person already holds the role in the company
        QString noCargado;    // any other failure of an add
        QString noModificado; // any failure of a change
    };

    // What the role's dialog hands the window.
    struct Registro
    {
        PersonasRepo::DatosPersona persona;
        RolesRepo::Campos campos;
    };

    VentanaPersonas(const RolesRepo::Rol& rol, const Mensajes& mensajes, QWidget* padre = nullptr);

    // Shows the company's persons of the role, modally; returns when the window has closed.
    void MostrarFormulario(const QString& empresa);

protected:
    virtual Consulta Lista() const = 0;
    // Shows the role's dialog, new (modo 0) or on the current row (modo 1), through Registrar.
    virtual void Editar(int modo) = 0;
    // Runs the role's dialog d in modo: its "Aceptar" writes the record that registro builds from it, as
    // above, and the list is then reloaded on that person.
    void Registrar(DialogoPersona& d, int modo, const std::function<Registro()>& registro);
    // After an add that leaves the person in the role (added now or already there).
    virtual void TrasAgregar(const Registro&) {}

    // The heading above the grid.
    void EstablecerEncabezado(const QString& texto);

    // The document of the current row.
    PersonasRepo::Documento DocumentoActual() const;

    void Cargar() override;
    void Nuevo() override;
    void Modificar() override;
    void EliminarActual() override;

private:
    void recargarEn(const PersonasRepo::Documento& documento);

    RolesRepo::Rol rol_;
    Mensajes mensajes_;
};

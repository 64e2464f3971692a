#pragma once

#include <QString>
#include <functional>

class Conexion;
class QWidget;

// What a record dialog writes on "Aceptar", on its caller's connection, before it closes: the caller's
// step runs whole or not at all (a savepoint), and a failure (a database busy with another program, a
// stored figure that is no number) is told with the caller's words and the cause, so that the dialog stays
// open with the user's edit to accept again. DialogoRegistro holds one and runs it once the record is
// built (Aceptado); the caller sets it through the dialog:
//
//     FRMNuevoCorreo d(this);
//     d.EstablecerEscritura(conexion(), [&] { CorreosRepo::Agregar(conexion(), empresa, d.Devolvercorreo());
//     },
//                           u"No se pudo cargar el correo."_s);
//     if (EditarEnDialogo(d, 0)) ... written ...
class EscrituraAlAceptar
{
public:
    // mensajeDuplicado, when given, is told instead of mensajeFallo when the database refused an equal key.
    void Establecer(Conexion& conexion, std::function<void()> escribir, const QString& mensajeFallo,
                    const QString& mensajeDuplicado = {});

    // True when written, or when the caller gave nothing to write. Else the failure was told from desde.
    bool Escribir(QWidget* desde) const;
    // Whether the write goes to conexion.
    bool EscribeEn(const Conexion& conexion) const { return conexion_ == &conexion; }

private:
    Conexion* conexion_ = nullptr;
    std::function<void()> escribir_;
    QString mensajeFallo_;
    QString mensajeDuplicado_;
};

#pragma once

#include <QString>
#include <functional>
#include <utility>

class Conexion;
class QWidget;

// What a record dialog of the company's goods writes on "Aceptar", on its caller's connection, before it
// closes: the caller's step runs whole or not at all (a savepoint), and a failure (a database busy with
// another program, a stored figure that is no number) is told with the caller's words and the cause, so
// the dialog stays open with the user's edit to accept again. Use, in the dialog:
//
//     EscrituraAlAceptar<CLSBienes> escritura_;   // set by the caller through the dialog
//     ...in Validar(), once the record is built from the boxes:
//     return escritura_.Escribir(this, conexion(), bien_);
template <typename Registro> class EscrituraAlAceptar
{
public:
    void Establecer(std::function<void(Registro&)> escribir, const QString& mensajeFallo)
    {
        escribir_ = std::move(escribir);
        mensajeFallo_ = mensajeFallo;
    }

    // True when written, or when the caller gave nothing to write.
    bool Escribir(QWidget* desde, Conexion& conexion, Registro& registro) const;

private:
    std::function<void(Registro&)> escribir_;
    QString mensajeFallo_;
};

// Runs paso inside a savepoint of conexion; on a database failure undoes it, tells the user with
// mensajeFallo from desde (AvisarFalla) and returns false.
bool EscribirEnPaso(QWidget* desde, Conexion& conexion, const std::function<void()>& paso,
                    const QString& mensajeFallo);

template <typename Registro>
bool EscrituraAlAceptar<Registro>::Escribir(QWidget* desde, Conexion& conexion, Registro& registro) const
{
    return !escribir_ || EscribirEnPaso(
                             desde, conexion, [&] { escribir_(registro); }, mensajeFallo_);
}

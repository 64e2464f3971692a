/*
 * Replaces the program's dialogs while an object of this class lives: the constructor installs it
 * and the destructor puts the earlier one back, so nested objects must end in reverse order.
 * Messages and file requests are recorded before they are answered.
 */
#pragma once

#include "common/Dialogos.h"

#include <QList>
#include <QQueue>

// Answers the program's dialogs from a script and keeps what they showed.
class GuionDialogos : public Dialogos
{
public:
    GuionDialogos() { anterior_ = EstablecerDialogos(this); }
    ~GuionDialogos() override { EstablecerDialogos(anterior_); }

    QList<Mensaje> mensajes;
    QList<Archivo> archivos;
    QQueue<Respuesta> respuestas;         // for questions; messages with OK alone need none
    QQueue<std::optional<QString>> rutas; // answers of the file dialogs (nothing: cancelled)

    QStringList Textos() const
    {
        QStringList t;
        for (const Mensaje& m : mensajes)
            t << m.texto;
        return t;
    }

    Respuesta Mostrar(const Mensaje& mensaje) override
    {
        mensajes << mensaje;
        if (mensaje.botones == Botones::Aceptar)
            return Respuesta::Aceptar;
        // A question beyond the script is answered Cancelar without any failure, so a test notices
        // it only through mensajes.
        return respuestas.isEmpty() ? Respuesta::Cancelar : respuestas.dequeue();
    }
    std::optional<QString> Entrada(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> AbrirArchivo(const Archivo& archivo) override { return ruta(archivo); }
    std::optional<QString> GuardarArchivo(const Archivo& archivo) override { return ruta(archivo); }
    bool ElegirImpresora(QPrinter&) override { return false; }

private:
    std::optional<QString> ruta(const Archivo& archivo)
    {
        archivos << archivo;
        // Opening and saving share this queue, so the answers must follow the order in which the
        // dialogs appear.
        return rutas.isEmpty() ? std::nullopt : rutas.dequeue();
    }
    Dialogos* anterior_ = nullptr;
};

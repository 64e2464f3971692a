#pragma once

#include "common/Dialogos.h"

#include <QList>

// Answers every message from a script and keeps what was shown.
class DialogosPrueba : public Dialogos
{
public:
    DialogosPrueba() : anterior_(EstablecerDialogos(this)) {}
    ~DialogosPrueba() override { EstablecerDialogos(anterior_); }

    QList<Respuesta> respuestas; // taken in order; Aceptar when the script runs out
    QList<Mensaje> mostrados;

    Respuesta Mostrar(const Mensaje& m) override
    {
        mostrados.append(m);
        return respuestas.isEmpty() ? Respuesta::Aceptar : respuestas.takeFirst();
    }
    std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return {}; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return {}; }
    bool ElegirImpresora(QPrinter&) override { return false; }

private:
    Dialogos* anterior_;
};

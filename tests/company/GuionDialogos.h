/*
 * Swaps itself in as the active Dialogos for its lifetime, records the messages and text prompts
 * it receives, and answers from queues a test fills beforehand. File and printer requests are
 * refused at once.
 */
#pragma once
// Provisional: replaced by the shared scripted dialogs once they land.
#include "common/Dialogos.h"

#include <QList>
#include <QQueue>

class GuionDialogos : public Dialogos
{
public:
    // Keeps the returned instance for the destructor to put back, so nested objects must be
    // destroyed in reverse order of creation.
    GuionDialogos() { anterior_ = EstablecerDialogos(this); }
    ~GuionDialogos() override { EstablecerDialogos(anterior_); }

    QList<Mensaje> mostrados;
    QQueue<Respuesta> respuestas;
    QQueue<std::optional<QString>> entradas;
    QStringList entradasPedidas;

    Respuesta Mostrar(const Mensaje& m) override
    {
        mostrados.append(m);
        if (!respuestas.isEmpty())
            return respuestas.dequeue();
        // With no reply queued, a SiNo question gets Si and other button sets get Aceptar.
        return m.botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
    }
    std::optional<QString> Entrada(const QString& texto, const QString& titulo, const QString&) override
    {
        entradasPedidas.append(texto + u'|' + titulo);
        // An empty queue answers std::nullopt.
        return entradas.isEmpty() ? std::nullopt : entradas.dequeue();
    }
    std::optional<QString> AbrirArchivo(const Archivo&) override { return std::nullopt; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return std::nullopt; }
    bool ElegirImpresora(QPrinter&) override { return false; }

    QStringList textos() const
    {
        QStringList t;
        for (const auto& m : mostrados)
            t.append(m.texto);
        return t;
    }

private:
    Dialogos* anterior_ = nullptr;
};

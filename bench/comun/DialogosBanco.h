#pragma once

#include "common/base/Dialogos.h"

#include <QStringList>

// The benches' user, installed for its lifetime: answers a Yes/No question as told and OK to every other
// message, cancels input and file boxes, prints to a PDF file when given one (else cancels the printer),
// and keeps the texts it was asked.
class DialogosBanco : public Dialogos
{
public:
    explicit DialogosBanco(Respuesta aPreguntas, QString pdf = {});
    ~DialogosBanco() override;
    DialogosBanco(const DialogosBanco&) = delete;
    DialogosBanco& operator=(const DialogosBanco&) = delete;

    QStringList preguntas;

    Respuesta Mostrar(const Mensaje& m) override;
    std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                   const QString& inicial) override;
    std::optional<QString> AbrirArchivo(const Archivo&) override { return {}; }
    std::optional<QString> GuardarArchivo(const Archivo&) override { return {}; }
    std::optional<QString> ElegirCarpeta(const Archivo&) override { return {}; }
    bool ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones, const QString& archivoPdf) override;

private:
    Respuesta aPreguntas_;
    QString pdf_;
    Dialogos* anterior_;
};

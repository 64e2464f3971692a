/*
 * Answers the program's dialog requests with modal Qt windows parented to VentanaActiva(), keeping
 * no state between calls.
 */
#pragma once

#include "common/base/Dialogos.h"

// The real dialogs: QMessageBox, QInputDialog, QFileDialog and QPrintDialog.
class DialogosQt : public Dialogos
{
public:
    Respuesta Mostrar(const Mensaje& mensaje) override;
    // An accepted empty box returns an empty text, which callers can tell from the nothing of a
    // cancelled one.
    std::optional<QString> Entrada(const QString& texto, const QString& titulo,
                                   const QString& inicial) override;
    std::optional<QString> EntradaCifra(const QString& texto, const QString& titulo,
                                        const QString& inicial = {}) override;
    std::optional<QString> AbrirArchivo(const Archivo& archivo) override;
    std::optional<QString> GuardarArchivo(const Archivo& archivo) override;
    std::optional<QString> ElegirCarpeta(const Archivo& archivo) override;
    // Unless opciones is Todas, the page controls are hidden too.
    bool ElegirImpresora(QPrinter& impresora, OpcionesImpresora opciones, const QString& archivoPdf) override;
};

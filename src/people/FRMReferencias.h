#pragma once

#include "common/ventanas/VentanaLista.h"
#include "people/CLSReferencia.h"

#include <optional>

// The company's bank and commercial references ("Referencias de la empresa..."), the data of Form 3,
// opened from the company window's toolbar ("Referencias"). Every reference added, changed or deleted
// waits in the window's transaction for "Guardar", which also marks the presentation data as modified;
// "Visualizar" saves first, then previews Form 3; "Salir" with unsaved changes asks whether to save, while
// closing from the title bar discards them without asking.
//
//     FRMReferencias ventana(padre);
//     ventana.MostrarFormulario(codigoEmpresa);
class FRMReferencias : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMReferencias(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa);

protected:
    void Cargar() override;
    void Nuevo() override;
    void Modificar() override;
    void EliminarActual() override;

private:
    // Shows the reference dialog (with the reference to edit, or none for a new one); the accepted record.
    // The reference dialog, new (no referencia) or on referencia: its "Aceptar" writes through escribir
    // before it closes. True when accepted and written.
    bool editar(const CLSReferencia* referencia, const std::function<void(const CLSReferencia&)>& escribir,
                const QString& mensajeFallo);
    // Runs the list again on the row of that id; a database lacking a column gets the registry's message.
    void recargar(const QVariant& id = {});
};

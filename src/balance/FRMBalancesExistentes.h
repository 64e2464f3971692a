#pragma once

#include "common/ventanas/VentanaLista.h"

#include <QDate>
#include <QList>
#include <optional>

// The company's balances by closing date ("Balances existentes..."), newest first. "Nuevo" asks the closing
// date of a new balance (checked against the closing month of the company's fiscal year), adds it and opens
// it; "Modificar" opens the chosen one; "Eliminar" removes it. Deletions wait, kept by the window, until
// "Guardar" or the next "Nuevo" writes them, so that the balance windows opened meanwhile can write and
// commit on their own connections; "Salir" forgets them. The window does not open while the company has
// no closing month.
//
//     FRMBalancesExistentes f(padre);
//     f.MostrarFormulario(empresa, 1);   // 2 from the request of corrections: the balance drafts are copies
class FRMBalancesExistentes : public VentanaLista
{
    Q_OBJECT

public:
    explicit FRMBalancesExistentes(QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa, int modo);
    // Opens without showing: false when the company has no closing month (the user was told).
    bool Abrir(const QString& empresa, int modo);

    const QList<QDate>& Eliminados() const { return eliminados_; }

protected:
    void Cargar() override;
    bool GuardarDatos() override;
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;
    void EliminarActual() override;

private:
    bool cargarBalances();
    bool fechaAceptada(const QDate& fecha);
    void escribirEliminados();
    void abrirBalance(const QDate& fecha);

    std::optional<int> mesCierre_;
    QList<QDate> eliminados_;
    bool limpiarPresentada_ = false;
};

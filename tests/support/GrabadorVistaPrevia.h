#pragma once

#include "common/ventanas/SolicitudVistaPrevia.h"

#include <QList>
#include <functional>

// Stands in for the preview window while it lives: every draft request is kept, in order, and an optional
// action runs at each (to look at the database as the preview would, on a connection of its own).
class GrabadorVistaPrevia
{
public:
    explicit GrabadorVistaPrevia(std::function<void(const SolicitudVistaPrevia&)> alPedir = {});
    ~GrabadorVistaPrevia();
    GrabadorVistaPrevia(const GrabadorVistaPrevia&) = delete;
    GrabadorVistaPrevia& operator=(const GrabadorVistaPrevia&) = delete;

    const QList<SolicitudVistaPrevia>& Pedidas() const { return pedidas_; }
    // "clave|empresa", or "clave|empresa|tipoEmpresa" when the kind was chosen: for short comparisons.
    QStringList Resumen() const;

private:
    QList<SolicitudVistaPrevia> pedidas_;
    ManejadorVistaPrevia anterior_;
};

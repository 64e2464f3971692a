#pragma once

#include "shell/inicio/FRMInicio.h"

#include <QString>
#include <functional>

class QDialog;

// A bench child's program as a user finds it after start-up: prepared as the program prepares itself,
// its main window shown and painted on the database of VORANE_HOME with a company current, and every
// window the main window opens handed to the bench instead of running modally.
class VentanaPrincipalBanco
{
public:
    using Ventana = std::function<int(QDialog&)>;
    VentanaPrincipalBanco(qint64 empresa, Ventana ventana);
    ~VentanaPrincipalBanco();
    VentanaPrincipalBanco(const VentanaPrincipalBanco&) = delete;
    VentanaPrincipalBanco& operator=(const VentanaPrincipalBanco&) = delete;

    FRMInicio& Principal() { return principal_; }
    // Clicks the main window's item of that origin and key; false when the main window has none.
    bool Abrir(Origen origen, const QString& clave);

private:
    FRMInicio principal_;
    std::function<int(QDialog&)> anterior_;
};

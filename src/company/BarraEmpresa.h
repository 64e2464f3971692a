#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// What a window opened from the company window's toolbar receives.
struct ContextoBarraEmpresa
{
    QString codigo;       // the company code
    QString fechaConsSoc; // the constitution date as shown (legal person), else empty; for "Inscripciones"
    QWidget* padre = nullptr;
};

// Opens the window modally and returns when it has closed.
using AbrirVentanaEmpresa = std::function<void(const ContextoBarraEmpresa&)>;

// The company's other data windows, one slot per toolbar button. They live in other areas: the shell
// fills the slots (shell/registro/RegistroEmpresa.cpp) and hands the struct to the company window. A slot
// left empty is a window not built yet: its button stays disabled.
struct VentanasEmpresa
{
    AbrirVentanaEmpresa Integrantes;    // FRMIntegrantes
    AbrirVentanaEmpresa Apoderados;     // FRMApoderados
    AbrirVentanaEmpresa Contador;       // FRMContador
    AbrirVentanaEmpresa Inscripciones;  // FRMInscripciones
    AbrirVentanaEmpresa Referencias;    // FRMReferencias
    AbrirVentanaEmpresa DatosBancarios; // FRMDatosBancarios
    AbrirVentanaEmpresa Correos;        // FRMCorreos
    AbrirVentanaEmpresa Holdings;       // FRMHoldings
};

// The toolbar "Barra" of the company window: eight buttons, each opening one of the slots above.
struct BotonBarraEmpresa
{
    QString clave;
    QString titulo;
    QString tip;
    bool guardarPrimero = false; // "Guardar" runs first whatever the window holds
    bool soloSociedad = false;   // shown for a legal person only
    AbrirVentanaEmpresa VentanasEmpresa::*ventana = nullptr;
};

// The eight buttons, in toolbar order.
const QList<BotonBarraEmpresa>& BotonesBarraEmpresa();

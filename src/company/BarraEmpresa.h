#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

// The toolbar "Barra" of the company window: eight buttons, each opening one of the company's other data
// windows. Those windows live in other areas, which register how to open them at start-up; a key with
// no registered window stays disabled.
struct BotonBarraEmpresa
{
    QString clave;
    QString titulo;
    QString tip;
    bool guardarPrimero = false; // "Guardar" runs first whatever the window holds
    bool soloSociedad = false;   // shown for a legal person only
};

// The eight buttons, in toolbar order.
const QList<BotonBarraEmpresa>& BotonesBarraEmpresa();

// What a window opened from the toolbar receives.
struct ContextoBarraEmpresa
{
    QString codigo;       // the company code
    QString fechaConsSoc; // the constitution date as shown (legal person), else empty; for "Inscripciones"
    QWidget* padre = nullptr;
};

// Opens the window modally and returns when it has closed.
using AbrirVentanaEmpresa = std::function<void(const ContextoBarraEmpresa&)>;

// Registers the window of a key ("MNUIntegrantes", "MNUInscripciones"...); an empty function removes it.
void RegistrarVentanaEmpresa(const QString& clave, AbrirVentanaEmpresa abrir);
// The registered window of a key; empty when none.
AbrirVentanaEmpresa VentanaEmpresaRegistrada(const QString& clave);

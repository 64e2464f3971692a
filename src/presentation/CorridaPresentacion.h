#pragma once

#include <QList>
#include <QString>
#include <functional>

class Conexion;
class DestinoImpresion;

// The first print run of a presentation: its forms in a fixed order on one destination, one folio
// running through the numbered ones from Form 1 on. A run is data, a list of steps, so that each kind
// of presentation says which forms it prints and how far each one moves its progress bar:
//
//     const DatosCorrida datos{codigo, empresa, u"10/04/2025"_s, u"DNI"_s, u"20111222"_s};
//     CorrerFormularios(destino, conexion, datos, CorridaOrdinaria(), [&](int n) { panel->Avanzar(n); });
//
// Errors of the print procedures (MDLImpresiones.h) reach the caller; the page records of the forms
// printed before stay written, uncommitted, on the connection.
namespace CorridaPresentacion {

enum class Formulario
{
    Formulario1,
    Formulario2,
    Holdings,
    Formulario3,
    Formulario4,
    Formulario5,
    EquipoNoBalance,
    Formulario6,
    Formulario7,
    Formulario8,
    Formulario9,
    DecJuradaIntegrantes,
    DecJuradaRepTec,
    DecJuradaContador,
    DecJurada,
    CondicionesGrales,
    DocAPresentar,
    Formulario11,
    CaratulasObrasTecnica,
    CaratulasObras,
};

struct Paso
{
    Formulario formulario;
    bool imprimir = true; // false: the form's turn passes without printing (the bar still moves)
    int avance = 10;      // what the progress bar moves after the turn
};

struct DatosCorrida
{
    QString codigo;  // the control code, for Forms 1 to 9 and the groups form
    QString empresa; // the company code as text
    QString fecha;   // the presentation date "dd/mm/yyyy"
    QString tipoDoc; // the document of the person who presents, for Form 11
    QString numeroDoc;
};

// The nineteen forms of a registration or ordinary update, 10 steps each of a bar of 200.
QList<Paso> CorridaOrdinaria();
inline constexpr int kMaximoOrdinario = 200;

// Prints the steps in order; Form 1 starts the folio at 1 and each numbered form hands the next one
// its folio. avanzar (may be empty) gets each step's avance after its turn.
void CorrerFormularios(DestinoImpresion& destino, Conexion& conexion, const DatosCorrida& datos,
                       const QList<Paso>& pasos, const std::function<void(int)>& avanzar = {});

} // namespace CorridaPresentacion

#pragma once

#include "common/registros/CLSLicitacion.h"
#include "presentation/DestinoArchivo.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Conexion;

// The sworn statement of works in execution ("Imprimir" of the works-in-execution window), one click:
// the presentation date, the tender it refers to (statement for a tender only), a control code with a
// new random part, the file of kind "IF" written to the first ready diskette drive, A: or B:, or, when
// the user agrees, into the presentations folder, and then Form 9 printed from page 1 with the code.
// Nothing of it is stored in the database. The file is written whole or not at all: a refusal or a
// failure leaves nothing under its name.
//
//     DeclaracionObras::Datos datos{empresa, razonSocial, cuit, codigoQern, modo};
//     DeclaracionObras::Generar(conexion, datos, elegirLicitacion, panel);
namespace DeclaracionObras {

// The statement's modes.
inline constexpr int kParaLicitacion = 1;
inline constexpr int kSola = 2;

struct Datos
{
    qint64 empresa = 0;
    QString razonSocial;
    QString cuit;
    QString codigoQern; // empty when the company has none
    int modo = kSola;
};

// The tender picker (only existing tenders); nothing when the user did not accept one.
using SelectorLicitacion = std::function<std::optional<CLSLicitacion>()>;

// The window's progress panel: shown with a text and the bar's maximum, advanced, hidden.
struct Panel
{
    std::function<void(const QString& texto, int maximo)> mostrar;
    std::function<void(int pasos)> avanzar;
    std::function<void()> ocultar;
};

// Where the file goes: a drive (A or B), or the folder when the drive is null.
using Destino = DestinoArchivo::Destino;

// The presentation date typed by the user: today or later. Nothing when the user cancels or the date
// is refused (the user has been told).
std::optional<QDate> PedirFecha();

// Asks for the diskette and finds where the file goes; nothing when the user gives up or the drive found
// is full (told).
std::optional<Destino> ElegirDestino(const QString& nombreArchivo);

// The whole operation. The stored figures and the file's checks come first, before the date is asked:
// a refusal leaves no file and asks nothing more. Throws ErrorBaseDatos when a stored figure is refused
// or a query of the checks or the code fails before the file.
void Generar(Conexion& conexion, const Datos& datos, const SelectorLicitacion& elegirLicitacion,
             const Panel& panel);

} // namespace DeclaracionObras

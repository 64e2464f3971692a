#pragma once

#include "presentation/DatosCorregidos.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// The steps of an extraordinary update's "Presentación" that differ from the registration and update
// road: the choice of corrected data, the works rules switched by it, the questions on the works and the
// control total they lead to, the file's name and the earlier files it replaces, and the forms printed.
//
//     if (!CaminoExtraordinario::ComprobarSeleccion(corregidos))
//         return;                                   // "Debe seleccionar el dato que va a imprimir"
//     ... required boxes, date, "Guardar", CUIT ...
//     if (!CaminoExtraordinario::AplicarReglasObras(conexion, empresa, fecha, corregidos))
//         return;
//     ... registry code ...
//     const auto total = CaminoExtraordinario::TotalDeControl(conexion, empresa);
//     if (!total)
//         return;                                   // the user answered No
//     ... control code from *total ...
//     const QString nombre = CaminoExtraordinario::NombreArchivo(cuit, fechaPres);
//
// Messages and questions go through Dialogos.
namespace CaminoExtraordinario {

// At least one group ticked; otherwise "Debe seleccionar el dato que va a imprimir" (OK, the
// application's title) and false.
bool ComprobarSeleccion(const DatosCorregidos& corregidos);

// The works rules, only when the technical capacity or the production is ticked, and then those of the
// ticked groups. False when the presentation must stop (the rules have told why).
bool AplicarReglasObras(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion,
                        const DatosCorregidos& corregidos);

// The control total T of an extraordinary update: the technical-capacity works, the production works,
// the balance sheet and the income statement, each rounded (halves to even); neither the extensions nor
// the monthly certifications count. On the way, with questions (Yes/No, "Advertencia..."): a company
// without works is asked "No se han registrado obras. ¿Continúa?"; a company with works is asked about
// the technical capacity when that term is 0 and about the production period when the production works
// add up to exactly 0. Nothing when the user answers No. A failed query throws ErrorBaseDatos.
std::optional<double> TotalDeControl(Conexion& conexion, qint64 empresa);

// CUIT + "_" + the presentation date as ddmmyyyy + "_AE.txt", whatever the presentation row holds.
QString NombreArchivo(const QString& cuit, const QDate& fechaPresentacion);

// Deletes the company's earlier files of a kind from the presentations folder: those named CUIT, then
// anything, "_" + clase, anything and ".txt" ("AE": the extraordinary updates; "A": every update; "I":
// the registrations). The CUIT is taken as it stands, never as a pattern. Returns the names that could
// not be deleted.
QStringList BorrarAnteriores(const QString& carpeta, const QString& cuit, const QString& clase);

// The print run: every turn in order, whether it prints (by the ticked groups; Form 1 always) and how
// far the progress bar (0 to 190) advances after it, printed or not.
enum class Formulario
{
    Formulario1,
    Formulario2,     // 2A and 2B
    EquipoNoBalance, // when the company has equipment outside the balance
    Formulario7,
    Formulario8,             // 8A, and 8B with production works
    DecJuradaRepTec,         // when a technical representative is not the owner
    CaratulasObrasTecnica,   // no page number
    CaratulasObrasProduccion // no page number
};
struct TurnoImpresion
{
    Formulario formulario;
    bool imprime = false;
    int avance = 10;
    friend bool operator==(const TurnoImpresion&, const TurnoImpresion&) = default;
};
QList<TurnoImpresion> TurnosImpresion(const DatosCorregidos& corregidos);
inline constexpr int kMaximoBarraImpresion = 190;

} // namespace CaminoExtraordinario

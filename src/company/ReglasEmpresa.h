#pragma once

#include "common/ventanas/ReglaFecha.h"
#include "company/FilaEmpresa.h"

#include <QString>
#include <QVariant>

// The checks that the company window runs when the focus leaves one of its boxes, and the checks of
// "Guardar" that need no database. Pure functions: the window shows the message and keeps the focus.
namespace ReglasEmpresa {

// A refused value: the message shown with the information icon and an empty title.
struct Resultado
{
    bool acepta = true;
    QString mensaje;
};

enum class FechaSociedad
{
    Constitucion,
    Vencimiento
};

// Closing month: empty, or a number whose nearest whole number lies from 1 to 12.
Resultado MesCierre(const QString& texto);

// Constitution and expiry dates: the text is cleaned (digits and the first two "/") and must be a valid
// day-first date whose first "/" is the third character or later and whose last "/" the sixth or later
// (the date boxes' rule, ReglaFecha, with these options and messages).
ReglaFecha::Opciones OpcionesFecha();
QString MensajeFechaNoValida(FechaSociedad cual);
QString MensajeFechaFormato(FechaSociedad cual);
struct ResultadoFecha
{
    bool acepta = true;
    QString mensaje;
    QString limpia; // the cleaned text, shown in the box accepted or not
};
ResultadoFecha Fecha(const QString& texto, FechaSociedad cual);

// Extension in years: empty, or any number of years ("2,5", "-1", "32768") of at most 15 digits, as the
// column keeps and the box shows it whole; a number past that is refused, never rounded or stored empty.
// With the society's expiry as its box holds it (vencimiento, its text), an extension that takes the
// capacities' expiry before the first year the program writes is refused too.
Resultado Prorroga(const QString& texto, const QString& vencimiento = {});

// The values that the boxes store: an empty box is NULL; a date is stored as ISO text, the extension as its
// number of years. Callers pass texts their rule accepted.
QVariant FechaAlmacenada(const QString& texto);
std::optional<Decimal> ProrrogaAlmacenada(const QString& texto);
// A stored date shown "dd/mm/yyyy" in its box; NULL shows empty.
QString FechaMostrada(const QVariant& almacenada);
// A stored extension shown in its box ("2", "1,4"); NULL shows empty.
QString ProrrogaMostrada(const std::optional<Decimal>& almacenada);

// The texts of the company record's boxes.
struct CajasEmpresa
{
    QString razonSocial;
    QString objetoSocial;
    QString mesCierre;
    QString fechaConsSoc;
    QString fechaVencSoc;
    QString prorroga;
};

enum class Caja
{
    Ninguna,
    FechaConsSoc,
    FechaVencSoc,
    Prorroga,
    MesCierre
};

struct Rechazo
{
    Caja caja = Caja::Ninguna;
    QString mensaje;
};

// Moves the boxes into the working row, each by its rule; stops at the first box whose rule refuses
// (the row is then left as it was). An emptied closing month stores an empty text unless the column
// was NULL; emptied dates and extension store NULL.
Rechazo PasarCajasAFila(const CajasEmpresa& cajas, FilaEmpresa& fila);

// A new company needs a name: empty or a single blank is refused.
Resultado RazonSocialNueva(const QString& texto);

// The owner and spouse of a sole owner as typed in the window.
struct DuenoConyuge
{
    QString tipoDueno;
    QString numeroDueno;
    QString apellidoDueno;
    QString nombreDueno;
    bool casado = true;
    QString tipoConyuge;
    QString numeroConyuge;
    QString apellidoConyuge;
    QString nombreConyuge;
    QString cuilConyuge;
    QString domicilioConyuge;

    bool duenoCompleto() const { return !tipoDueno.isEmpty() && !numeroDueno.isEmpty(); }
    bool conyugeCompleto() const { return !tipoConyuge.isEmpty() && !numeroConyuge.isEmpty(); }
    // Owner and spouse are written only when one of the two documents is complete.
    bool seGuarda() const { return duenoCompleto() || conyugeCompleto(); }
};

// Refuses what would write a person with an incomplete key, or an owner or a spouse without a name (empty
// or only blanks). The
// message is shown without icon under the application's title.
Resultado ComprobarDuenoConyuge(const DuenoConyuge& datos);

} // namespace ReglasEmpresa

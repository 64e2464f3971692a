#pragma once

#include <QDate>
#include <QString>

// The rule of the date boxes: typed "dd/mm/yyyy"; the placeholder "dd/mm/yyyy" counts as empty; any other
// text is cleaned (MDLTipos::LimpiarFecha) and accepted only when it is a valid date, read day first,
// written in exactly 10 characters. Pure functions: the box (CajaFecha) shows the messages.
namespace ReglaFecha {

inline constexpr char16_t kMascara[] = u"dd/mm/yyyy";

enum class Resultado
{
    Vacia,    // empty or the placeholder, let through
    Valida,   // a valid date of exactly 10 characters
    NoValida, // the box's first message: "... no es válida."
    Formato   // the box's second message: "... no es válida. Formato válido: dd/mm/yyyy"
};

// Which fault is told when a text has both (an invalid date of other than 10 characters): most boxes tell
// the invalid date; a few test the length first.
enum class Orden
{
    ValidezPrimero,
    LongitudPrimero
};

// What "written dd/mm/yyyy" means: exactly 10 characters (most boxes), or the day and the month each of
// two characters, whatever the year's (the first "/" at the third character or later, the last at the
// sixth or later: "01/05/20" passes).
enum class Forma
{
    DiezCaracteres,
    DiaYMesDeDosCifras
};

struct Opciones
{
    Orden orden = Orden::ValidezPrimero;
    Forma forma = Forma::DiezCaracteres;
    bool limpiar = true;          // clean the text with LimpiarFecha (and write it back) before testing it
    bool vaciaPermitida = true;   // false: an empty box or the placeholder is an invalid date
    bool mascaraVacia = true;     // false: only an empty box is let through; the placeholder is checked
    bool soloBarrasVacia = false; // a text cleaned to "//" (nothing but separators) empties the box
};

struct Comprobacion
{
    Resultado resultado;
    QString texto; // the text to leave in the box (cleaned when the options say so)
};

bool EsVacia(const QString& texto);
Comprobacion Comprobar(const QString& texto, const Opciones& opciones = {});

} // namespace ReglaFecha

#pragma once

#include <QDate>
#include <QString>

// The rules of the registrations window's boxes that go beyond a date box: the registry inscription
// against the constitution of the society, the CUIT's length and a tax registration's new date. Pure
// functions; the window shows the messages.
namespace ReglasInscripciones {

inline constexpr char16_t kFechaRegistro[] = u"La fecha de inscripción en el registro no es válida.";
inline constexpr char16_t kAntesDeConstitucion[] =
    u"La fecha de inscripción en el registro debe ser mayor o igual a la fecha de constitución de la "
    u"sociedad";
inline constexpr char16_t kFechaIb[] = u"La fecha de inscripción en Ingresos Brutos no es válida.";
inline constexpr char16_t kFechaIeric[] = u"La fecha de inscripción en el IERIC no es válida.";
inline constexpr char16_t kCuit[] =
    u"La Clave Única de Identificación Tributaria no es válida. \rIngrese únicamente los números.";

// True when a society's constitution date ("dd/mm/yyyy"; empty for a sole owner) lies after the date:
// an inscription cannot precede the society. The same day passes.
bool AntesDeConstitucion(const QString& constitucion, const QDate& fecha);

// A CUIT is left empty or written in 11 characters; only the length is checked.
bool CuitAceptable(const QString& cuit);

// A tax registration's new date: any valid date, stored as typed (1/2/03 passes).
bool FechaImpuestoAceptable(const QString& fecha);

} // namespace ReglasInscripciones

#pragma once

#include "common/base/CapacidadLicitacion.h"
#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// The figures and small rules of a tender: the technical and free capacity of each speciality, the
// term as the figures count it, the opening time that "Guardar" stores and the kinds of tender.
// Pure functions: the tender window reads its boxes and rows and shows the messages. Use:
//
//     const auto c = ReglasLicitacion::Capacidades(monto, porcentaje, plazo, UnidadPlazo::Meses,
//                                                  CifrasCapacidad::Guardadas);
//     query.bindValue(u":cap"_s, c.tecnica.ADouble());     // c.libre likewise
//     if (ReglasLicitacion::SuperaRestante(p, restante)) ... "El porcentaje ingresado supera al que resta"
//     const auto p = ReglasLicitacion::LeerPorcentaje(respuesta,
//     RangosColumnas::kPorcentajeEmpresaLic.rango);
namespace ReglasLicitacion {

// The capacity figures (CapacidadLicitacion.h): the same function makes what is stored, shown and printed.
using CapacidadLicitacion::Capacidad;
using CapacidadLicitacion::Capacidades;
using CapacidadLicitacion::CifrasCapacidad;
using CapacidadLicitacion::PlazoEntero;
using CapacidadLicitacion::UnidadPlazo;

// A new or changed share above what the others leave: of a speciality in the budget, of a company in a
// joint venture. Compared as the decimals they are (100 - 66,66 is 33,34).
bool SuperaRestante(const Decimal& porcentaje, const Decimal& restante);

// Nothing left to assign: the remainder 0 or below. The specialities or the companies of a joint venture
// then cover the whole work, and no more can be added.
bool SinRestante(const Decimal& restante);

// A share as its input box holds it ("40", "33,5", "150", "-10"; a typed "." is already a comma there, a
// pasted "1.000" is a thousand as in every box), read by the one reader with the column's range. Nothing
// for a text that is not a number in it.
std::optional<Decimal> LeerPorcentaje(const QString& texto, const Formato::Rango& rango);

// The stored opening time from the hour and minute boxes: hour ":" minutes, hour ":00" when only the
// hour is typed, ":" minutes when only the minutes are; nothing (keep the stored time) when both are empty.
std::optional<QString> HoraApertura(const QString& hora, const QString& minutos);

// The hour and the (at most two) minute characters of a stored time such as "9:05".
std::pair<QString, QString> PartesHora(const QString& hora);

// Kinds of tender: the label of a code (P, R, C, L, I, N), empty for an unknown code; the labels the
// kind list offers, in order; the code of an offered label, or a null QChar.
QString EtiquetaTipo(QChar codigo);
QStringList EtiquetasOfrecidas();
QChar CodigoTipo(const QString& etiqueta);

// A tender's year or number as typed: a whole number that the tender record's 16-bit integer holds, or
// nothing.
std::optional<int> ClaveValida(const QString& texto);

} // namespace ReglasLicitacion

#pragma once

#include "common/base/CapacidadLicitacion.h"
#include "common/base/Decimal.h"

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
namespace ReglasLicitacion {

// The capacity figures (CapacidadLicitacion.h): the same function makes what is stored, shown and printed.
using CapacidadLicitacion::Capacidad;
using CapacidadLicitacion::Capacidades;
using CapacidadLicitacion::CifrasCapacidad;
using CapacidadLicitacion::PlazoEntero;
using CapacidadLicitacion::UnidadPlazo;

// A new or changed percentage above what the other specialities leave.
bool SuperaRestante(const Decimal& porcentaje, const Decimal& restante);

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

// A joint-venture share as typed ("40", "33,5", "150", "-10"): its value, or the message that refuses a
// text that is not a number.
struct PorcentajeUte
{
    std::optional<Decimal> valor;
    QString error;
};
PorcentajeUte LeerPorcentajeUte(const QString& texto);

// The shares of a joint venture, compared as the decimals they are (100 - 66,66 is 33,34): a share above
// what remains; nothing left (the remainder 0 or below); the joint venture complete for its presentation
// (nothing left either).
bool SuperaRestanteUte(const Decimal& porcentaje, const Decimal& restante);
bool SinRestanteUte(const Decimal& restante);
bool UteCompleta(const Decimal& restante);

} // namespace ReglasLicitacion

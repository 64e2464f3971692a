#pragma once

#include "reports/engine/Salida.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// Lists of numbers that the user types to reprint folios or work covers, "1,3,5-12,14", taken apart one
// item at a time, and the arithmetic that turns wanted folios into the pages of a form's own output.
//
//     QString resto = u"1,3,5-12,14"_s;
//     for (ItemLista item = SiguienteItem(resto); !item.fin; item = SiguienteItem(resto)) {
//         if (!item.valido) { ... tell the user item.texto and go on ... }
//         ... item.desde, item.hasta (-1 for a single number) ...
//         if (resto.isEmpty()) break;
//     }

// Takes the first item off the list: its first number as typed (blanks before the separator kept), the
// last number of a range or -1 for a single number; the list keeps the rest. Returns false when the
// range's last number does not convert to a 16-bit number (nothing after the dash, a blank inside it,
// beyond 32767): the last number is then -1 and the list has moved on all the same.
bool ObtenerIntervaloPaginas(QString& lista, QString& primero, qint16& ultimo);

// A number of such a list: the text with its surrounding blanks, a whole number of 16 bits.
std::optional<qint16> NumeroDeLista(const QString& texto);

// One item, converted. fin: the first number is empty, where the callers stop.
struct ItemLista
{
    bool fin = false;
    bool valido = false; // both numbers convert
    QString primero;     // the first number as typed, blanks before the separator kept
    QString texto;       // the whole item, blanks trimmed, for a message
    qint16 desde = 0;
    qint16 hasta = -1; // -1: a single number
};
ItemLista SiguienteItem(QString& lista);

// The pages of a form's output that carry the folios a to b (b -1: to the end of the form) of a form
// whose first folio is f: folio x stands on page x - f + 1. Nothing when no page holds them or the range
// is reversed (b before a).
std::optional<Reporte::RangoPaginas> RangoReimpresion(qint16 f, qint16 a, qint16 b);

// The production period of the covers: the first day of its first month and the last day of its last
// month (31, 30, 29 or 28, the first that makes a date). An invalid date when they do not form one.
QDate InicioDeMes(int mes, int anio);
QDate FinDeMes(int mes, int anio);
// The date the covers get when the company has no production period.
inline const QDate kFechaCero{1899, 12, 30};

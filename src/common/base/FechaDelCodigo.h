#pragma once

#include <QDate>
#include <QString>

// The date a registration's or update's control code carries. The code is "*", the CUIT's 11 characters,
// the presentation date as ddmmyyyy, a number and "*" (presentation/CodigoControl.h builds it); the date is
// the one the presentation was made on. Here, beside the database, so that an upgrade can read it from the
// codes stored before the presentation made had a table of its own.
//
//     const QDate hecha = CodigoControl::FechaDelCodigo(u"*30712345671150420243503*"_s); // 15/04/2024
namespace CodigoControl {

// The date of a plain (unscrambled) code; invalid when the code carries none.
QDate FechaDelCodigo(const QString& codigo);

} // namespace CodigoControl

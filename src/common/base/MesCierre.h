#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

using namespace Qt::StringLiterals;

// The closing month of the company's fiscal year (EMPRESAIND.CIERREEJER): a column of text that keeps the
// month as the number read ("3"), never as it was typed ("3,0", "03"). The company window, the import of
// the company data file and every reader of the stored text read it through Formato::LeerMes, so that a
// month typed, imported, stored and printed is the same; a stored "12,0" of an earlier build is 12. Use:
//
//     const std::optional<int> mes = MesCierre::Leer(TXTFechaCierreEjer->text());   // "3,0" → 3
//     const std::optional<int> mes = MesCierre::Guardado(q.value(u"CIERREEJER"_s), u"la empresa ACME
//     S.A."_s);
namespace MesCierre {

// The month a text stands for (Formato::LeerMes): a whole number from 1 to 12; nothing for a fraction
// ("3,5") or any other text.
std::optional<int> Leer(QStringView texto);

// The month stored for the company named (with its article); nothing for a Null or an empty text. Any
// other value that is no month throws ErrorBaseDatos (Tipo::CifraInvalida) with the stored figure's
// message, which names the month and the company.
std::optional<int> Guardado(const QVariant& valor, const QString& empresa);

} // namespace MesCierre

#pragma once

#include <QString>
#include <QVariantList>

// The persons entitled to file a company's presentations: the rows of the PRESENTADORES view, one
// per person and role, with the letter of the table the person comes from ("I" member, "A" attorney,
// "R" legal representative, "T" technical representative).
namespace PresentadoresRepo {

// The company's rows, identical rows once, in the order the database gives them; bind
// ValoresPresentadores(empresa).
QString ConsultaPresentadores();
QVariantList ValoresPresentadores(const QString& empresa);

} // namespace PresentadoresRepo

#pragma once

#include <QString>

// What remains of a work in execution as its committed total certification holds it, read on a connection
// of its own as another window reads it: the remaining amount with two decimals and the remaining months;
// empty for a work without one. Use:
//
//     QCOMPARE(RestantesCertificados(obra), u"6749999.75 12"_s);
QString RestantesCertificados(const QString& obra);

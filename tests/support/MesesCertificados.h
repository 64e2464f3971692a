#pragma once

#include <QString>
#include <QStringList>

// A work's committed monthly amounts, read on a connection of its own as another window reads them, as
// "month/year amount" with two decimals, in date order. Use:
//
//     QCOMPARE(MesesCertificados(obra), (QStringList{u"8/2023 1200000.00"_s, u"10/2023 1650000.25"_s}));
QStringList MesesCertificados(const QString& obra);

#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

// The company record that the company window edits: the columns of EMPRESAIND it reads when it opens
// and writes back on "Guardar". A NULL column is an invalid QVariant.
struct FilaEmpresa
{
    qint64 codigo = 0;
    QVariant razonSocial;
    std::optional<Decimal> prorroga;         // PRORROGAVENCSOC, years; nothing for NULL or a value refused
    CifraGuardada::ParaEditar prorrogaLeida; // PRORROGAVENCSOC as read, for its box
    QVariant cierreEjer;                     // CIERREEJER: the month read (a number), or the text stored
    QVariant fechaConsSoc;                   // FECHACONSSOC, ISO text
    QVariant fechaVencSoc;                   // FECHAVENCSOC, ISO text
    QString sociedad;                        // 'S' legal person, 'N' sole owner
    QVariant objetoSocial;
    QString tipoLoc; // 'Q' provincial company, 'S' otherwise

    bool esSociedad() const { return sociedad == u'S'; }
};

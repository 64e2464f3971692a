#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"

#include <QString>
#include <optional>

using namespace Qt::StringLiterals;

// A company that belongs to an economic group, as the member dialog returns it and the groups window
// stores it: its data (DATOSEMPHOLDING), its registry code (EMPRESAS) and its share of the group
// (EMPRESASHOLDING). Percentage and capital are figures, nothing for Null.
struct MiembroGrupo
{
    QString RazonSocial;
    QString ActPcpal;
    QString Cuit;
    QString CodigoQERN;
    QString Pais; // the country's name
    qint64 CodigoPais = 0;
    // Province and locality: only for ARGENTINA; elsewhere nothing and the stored codes are kept.
    std::optional<qint64> CodigoProv;
    std::optional<qint64> CodigoLoc;
    QString Provincia; // names, as the members list shows them
    QString Localidad;
    QString Direccion;
    QString Telefono;
    std::optional<Decimal> Participacion;
    std::optional<Decimal> Capital;
    // The share and capital as stored, read for editing (HoldingsRepo): a value refused is kept as stored
    // with why, for the member's dialog to show and refuse until a figure is typed.
    CifraGuardada::ParaEditar participacionLeida;
    CifraGuardada::ParaEditar capitalLeido;
    bool Controla = false;
};

// The one country whose members carry a province and a locality.
inline const QString kPaisConProvincias = u"ARGENTINA"_s;

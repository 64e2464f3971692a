#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// What the works forms (7, 8A, 8B, 9) look up row by row on the design's own connection: the company's
// share of a joint venture, the sums of a work's extensions, the production period and the amount a work
// certified in it. Every value is bound; every figure is read through CifraGuardada, so a stored value that
// is no figure within its column's range throws ErrorBaseDatos naming the figure and the work.
//
//     const auto p = ObrasFormRepo::PorcentajeUte(conexion(), obra, razonSocial); // nullopt: no partner
namespace ObrasFormRepo {

// The percentage of the partner of the work's joint venture whose name is exactly razonSocial (first
// row); nothing when the work has no such partner.
std::optional<Decimal> PorcentajeUte(Conexion& conexion, const QString& obra, const QString& razonSocial);

// The sum of the terms (months) of the work's extensions of term, 'P' and 'A', added exactly; nothing when
// none of them has a term.
std::optional<Decimal> PlazoAmpliaciones(Conexion& conexion, const QString& obra);
// The sum of the amounts of the work's extensions of amount, 'M' and 'A'; nothing likewise.
std::optional<Decimal> MontoAmpliaciones(Conexion& conexion, const QString& obra);

// The company's presentation row of a registration or update (not of a certificate to bid) with the
// company's registry code, CUIT and name; nothing when there is none.
struct DatosCabecera
{
    QVariant razonSocial;
    QVariant codigoQern;
    QVariant cuit;
    QVariant fechaPres;
};
std::optional<DatosCabecera> Cabecera(Conexion& conexion, int empresa);

} // namespace ObrasFormRepo

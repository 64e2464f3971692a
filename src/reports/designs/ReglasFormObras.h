#pragma once

#include "common/base/Decimal.h"

#include <QString>
#include <optional>

// How the works forms (7, 8A, 9 and their corrected copies) write their figures: the company's share of
// a joint venture, a work's term with its extensions, the months of the production period, the row
// numbers of Form 8A and the sums of a work in execution. Plain functions over the figures the designs
// read (CifraGuardada), so that each rule is tested without a report.
namespace ReglasFormObras {

// The share of Forms 7 and 8A: a whole percentage as plain text ("50"), any other with "###.###,##"
// ("33,33", "12,5", ",5"); empty when the company is no partner.
QString ParticipacionForm7(const std::optional<Decimal>& porcentaje);
// The share of Form 9: a whole percentage as plain text, any other with "###,###.00" ("33,33").
QString ParticipacionForm9(const std::optional<Decimal>& porcentaje);

// Form 8A's term: the work's term plus its extensions of term, as plain text ("33", "25,5"); the
// extensions alone when the work has no term; empty when it has neither.
QString PlazoConAmpliaciones(const std::optional<Decimal>& plazo, const std::optional<Decimal>& ampliaciones);

// A month of the production period as "0#/yyyy": "03/2003".
QString MesAnio(int mes, int anio);

// Form 8A numbers its rows from 1; consecutive rows of one work repeat its number, and a work that comes
// back after another takes the next number.
class NumeradorObras
{
public:
    int Numero(const QString& obra);

private:
    int siguiente_ = 1;
    QString anterior_;
};

// The three texts that Form 9 fills on a work's row: the extensions' term, the total term and the
// extensions' amount.
struct TextosObraEjecucion
{
    QString plazoAmpliaciones;
    QString plazoTotal;
    QString montoAmpliaciones;
};
// Form 9: a whole sum plain, any other with "###,###,###,###.00"; the total adds the term to the
// extensions' term as printed; the amount always with the pattern. "0" for a sum that is missing.
TextosObraEjecucion ObraEjecucion(const std::optional<Decimal>& plazo,
                                  const std::optional<Decimal>& plazoAmpl,
                                  const std::optional<Decimal>& montoAmpl);
// Its corrected copy: plain texts throughout.
TextosObraEjecucion ObraEjecucionReimp(const std::optional<Decimal>& plazo,
                                       const std::optional<Decimal>& plazoAmpl,
                                       const std::optional<Decimal>& montoAmpl);

// The tender kind as Form 9's footer prints it; nothing for a kind it does not know.
std::optional<QString> TipoLicitacion(const QString& tipo);

} // namespace ReglasFormObras

#pragma once

#include "common/base/RangoNumerico.h"

#include <QStringView>
#include <span>

// The numbers that each column of the company's data admits and the decimals an amount is kept with:
// the range of the box or grid cell that enters it (what its window refuses, besides what the program
// cannot store and show exactly), or every finite figure for a column the program works out itself. The
// windows set their boxes from here and the import of the company data file refuses a value outside it
// and rounds an amount as its box shows it, so that a value imported is always one its window takes
// again. Use:
//
//     TXTMonto->EstablecerRango(RangosColumnas::kMontoObra.rango);
//     RangosColumnas::Buscar(u"OBRA", u"MONTOCONTRACTUALORIGN")->decimales;   // 2
//     RangosColumnas::Buscar(u"OBRA", u"CALIFICACION");                       // nullptr: no box enters it
namespace RangosColumnas {

// Numbers that are not amounts keep the precision they are typed with.
inline constexpr int kSinRedondeo = -1;

struct Columna
{
    const char* tabla;
    const char* columna;
    Formato::Rango rango;
    int decimales = kSinRedondeo; // an amount: the decimals its box shows, to which it is rounded
};

// An amount in pesos: shown, stored and printed in whole cents.
inline constexpr int kCentavos = 2;

// The company: the years its term was extended by, with a part of a year or none, of at most 15 digits
// (a whole number shows whole); how far back the extended expiry may go is the company window's check
// with the expiry date.
inline constexpr Columna kProrrogaSociedad{"EMPRESAIND", "PRORROGAVENCSOC", Formato::kCantidad};

// Works: the contract and its extensions or deductions, the share of each specialty (printed by the
// forms), the joint venture's shares, the monthly certifications (credit notes make a month negative)
// and the certification of a work in execution. Its remainder, which the program works out from the
// contract, the extensions and the certification, is kept within a typed figure's range, so that it is
// stored and shown exactly (the amount to the cent); a remainder past it is refused before it is stored.
inline constexpr Columna kMontoObra{"OBRA", "MONTOCONTRACTUALORIGN", Formato::kCifra, kCentavos};
inline constexpr Columna kPlazoObra{"OBRA", "PLAZOSCONTRATO", Formato::kPlazo};
inline constexpr Columna kIncidenciaEspecialidad{"ESPECOBRA", "PORCENTAJE", Formato::kPorcentaje};
inline constexpr Columna kMontoAmpliacion{"AMPLIACION", "MONTOAMPL", Formato::kCifra, kCentavos};
inline constexpr Columna kPlazoAmpliacion{"AMPLIACION", "PLAZOAMPL", Formato::kPlazo};
inline constexpr Columna kPorcentajeUte{"OBRAUTE", "PORCENTAJE", Formato::kPorcentaje};
inline constexpr Columna kMontoCertificacion{"CERTIFICACIONOBRA", "MONTOCERT", Formato::kCifra, kCentavos};
inline constexpr Columna kMesCertificacion{"CERTIFICACIONOBRA", "MES", Formato::kMes};
inline constexpr Columna kAnioCertificacion{"CERTIFICACIONOBRA", "ANIO", Formato::kAnio};
inline constexpr Columna kMontoCertificado{"OBRAEJECUCION", "MONTOCERTIFICADO", Formato::kCifra, kCentavos};
inline constexpr Columna kPlazoCertificado{"OBRAEJECUCION", "PLAZOCERTIFICADO", Formato::kPlazo};
inline constexpr Columna kMontoRestante{"OBRAEJECUCION", "MONTORESTANTE", Formato::kCifra, kCentavos};
inline constexpr Columna kTiempoRestante{"OBRAEJECUCION", "TIEMPORESTANTE", Formato::kPlazo};
// The production period: the month and year it begins and ends in, chosen from lists (whole numbers).
inline constexpr Columna kMesInicioProduccion{"PERIODOPRODUCCION", "MESINICIO", Formato::kMes};
inline constexpr Columna kAnioInicioProduccion{"PERIODOPRODUCCION", "ANIOINICIO", Formato::kAnio};
inline constexpr Columna kMesFinProduccion{"PERIODOPRODUCCION", "MESFIN", Formato::kMes};
inline constexpr Columna kAnioFinProduccion{"PERIODOPRODUCCION", "ANIOFIN", Formato::kAnio};

// Balances: the capital and the lines of both statements typed in the balance's grids (the lines that
// the program computes from the goods in use are no grid's).
inline constexpr Columna kCapitalSocial{"BALANCEEMP", "CAPITALSOCIAL", Formato::kCifra, kCentavos};
inline constexpr Columna kSaldoPatrimonial{"ESTPATRIMONIAL", "SALDOHISTORICO", Formato::kImporte, kCentavos};
inline constexpr Columna kSaldoResultado{"ESTRESULTADO", "SALDOHISTORICO", Formato::kImporte, kCentavos};

// The goods in use the newest balance works out from the equipment and real estate: the eight sums of
// costs and net values kept in its header row, and the lines of its balance sheet from account
// kPrimeraCuentaCalculada to kUltimaCuentaCalculada, each the mean of a cost sum and a net-value sum (exact:
// a half cent stays). The bound of a typed amount, so that a sum keeps within the 15 significant digits
// the program writes numbers with and one item its window takes always gives sums the balance keeps; the
// balance refuses to open, storing nothing, on a sum past it. A mean of two sums within it is within it.
// The lines share their column with the typed ones: their readers ask for kSaldoCalculado by account.
inline constexpr Formato::Rango kBienesCalculados = Formato::kImporte;
inline constexpr qint64 kPrimeraCuentaCalculada = 47;
inline constexpr qint64 kUltimaCuentaCalculada = 50;
inline constexpr Columna kSaldoCalculado{"ESTPATRIMONIAL", "SALDOHISTORICO", kBienesCalculados};
inline constexpr Columna kSumaCostoEquipoAfec{"BALANCEEMP", "COSTOADQEQUIPOAFEC", kBienesCalculados,
                                              kCentavos};
inline constexpr Columna kSumaCostoEquipoNoAfec{"BALANCEEMP", "COSTOADQEQUIPONAFECT", kBienesCalculados,
                                                kCentavos};
inline constexpr Columna kSumaCostoInmAfec{"BALANCEEMP", "COSTOADQINMAFEC", kBienesCalculados, kCentavos};
inline constexpr Columna kSumaCostoInmNoAfec{"BALANCEEMP", "COSTOADQINMNAFEC", kBienesCalculados, kCentavos};
inline constexpr Columna kSumaNetoEquipoAfec{"BALANCEEMP", "NETOAMORTEQUIPOAFEC", kBienesCalculados,
                                             kCentavos};
inline constexpr Columna kSumaNetoEquipoNoAfec{"BALANCEEMP", "NETOAMORTEQUIPONAFECT", kBienesCalculados,
                                               kCentavos};
inline constexpr Columna kSumaNetoInmAfec{"BALANCEEMP", "NETOAMORTINMAFEC", kBienesCalculados, kCentavos};
inline constexpr Columna kSumaNetoInmNoAfec{"BALANCEEMP", "NETOAMORTINMNAFEC", kBienesCalculados, kCentavos};

// Equipment and real estate: amounts may be zero or negative, the years are whole numbers of 16 bits
// with no range of their own, models and quantities whole numbers as typed.
inline constexpr Columna kCostoEquipo{"TIPOEQUIPOEMP", "COSTOADQUISICION", Formato::kCifra, kCentavos};
inline constexpr Columna kAnioEquipo{"TIPOEQUIPOEMP", "ANIOADQUISICION", Formato::kEntero16};
inline constexpr Columna kModeloEquipo{"TIPOEQUIPOEMP", "MODELO", Formato::kCantidad};
inline constexpr Columna kCantidadEquipo{"EQUIPOEMP", "CANTIDAD", Formato::kCantidad};
inline constexpr Columna kNetoEquipo{"EQUIPOEMP", "VALORNETOAMORT", Formato::kCifra, kCentavos};
inline constexpr Columna kCostoInmueble{"BIENESRAICES", "VALORCOSTO", Formato::kCifra, kCentavos};
inline constexpr Columna kSuperficieInmueble{"BIENESRAICES", "SUPERFICIE", Formato::kCifra};
inline constexpr Columna kCubiertaInmueble{"BIENESRAICES", "SUPCUBIERTA", Formato::kCifra};
inline constexpr Columna kAnioAdqInmueble{"BIENESRAICES", "ANIOADQ", Formato::kEntero16};
inline constexpr Columna kAnioConstInmueble{"BIENESRAICES", "ANIOCONST", Formato::kEntero16};
inline constexpr Columna kNetoInmueble{"BIENESRAICESEMP", "VALORNETOAMORT", Formato::kCifra, kCentavos};

// Tenders: the budget, the term (a whole number of days or months, or a part of one past the first, as
// typed: a term rounded to none would give no free capacity), the share of each speciality and of each
// company that bids, and the two capacity figures of a speciality that the program works out, amounts kept
// to the cent of either sign up to the free capacity of the largest budget over a term of one day.
inline constexpr Columna kMontoLicitacion{"OBRALICITACION", "MONTOPRES", Formato::kCifra, kCentavos};
inline constexpr Columna kPlazoLicitacion{"OBRALICITACION", "PLAZO", Formato::Rango{1, qint64(2147483647LL)}};
inline constexpr Columna kPorcentajeEspecialidadLic{"ESPECOBRALIC", "PORCENTAJE", Formato::kPorcentaje};
inline constexpr Formato::Rango kCapacidadLicitacion{-3600000000000000LL, 3600000000000000LL};
inline constexpr Columna kCapTecnicaLic{"ESPECOBRALIC", "CAPTECNICA", kCapacidadLicitacion};
inline constexpr Columna kCapLibreLic{"ESPECOBRALIC", "CAPLIBRE", kCapacidadLicitacion};
inline constexpr Columna kPorcentajeEmpresaLic{"EMPLICITACION", "PORCENTAJE", Formato::kPorcentaje};

// Groups: a member's share in the group and the capital it contributed, an amount.
inline constexpr Columna kParticipacionGrupo{"EMPRESASHOLDING", "PARTICIPACION", Formato::kPorcentaje};
inline constexpr Columna kCapitalGrupo{"EMPRESASHOLDING", "CAPITAL", Formato::kCifra, kCentavos};

// People: a member's term in office in years, a technical representative's agreement in months (no
// agreement runs backwards, nor to an end whose year the program cannot write in four digits).
inline constexpr Columna kPlazoIntegrante{"INTEGRANTEEMP", "PLAZO", Formato::kPlazo};
inline constexpr Columna kPlazoRepTecnico{"DIRTECNICOEMP", "PLAZO", Formato::Rango{0, 99999}};

// Every column above but kSaldoCalculado, whose column Buscar gives as kSaldoPatrimonial.
std::span<const Columna> Todas();

// A column above (names as the schema spells them); nullptr for a column that is not above.
const Columna* Buscar(QStringView tabla, QStringView columna);

} // namespace RangosColumnas

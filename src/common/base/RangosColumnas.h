#pragma once

#include "common/base/RangoNumerico.h"

#include <QStringView>
#include <optional>
#include <span>

// The numbers that each column of the company's data admits: the range of the box or grid cell that
// enters it (or, for a column no window enters, of the form that prints it). The windows set their boxes
// from here and the import of the company data file refuses a value outside it, so that a value imported
// is always one its window takes again. Use:
//
//     TXTMonto->EstablecerRango(RangosColumnas::kMontoObra.rango);
//     RangosColumnas::Buscar(u"OBRA", u"MONTOCONTRACTUALORIGN");   // Formato::kCifra
//     RangosColumnas::Buscar(u"OBRA", u"CALIFICACION");            // nothing: no box enters it
namespace RangosColumnas {

struct Columna
{
    const char* tabla;
    const char* columna;
    Formato::Rango rango;
};

// The company: the years its term was extended by (no term is extended backwards, nor by more years
// than the dates worked out from it can hold).
inline constexpr Columna kProrrogaSociedad{"EMPRESAIND", "PRORROGAVENCSOC", Formato::Rango{0, 32767}};

// Works: the contract and its extensions, the share of each specialty (printed by the forms), the joint
// venture's shares, the monthly certifications and the certification of a work in execution (its
// remainder is the signed difference the dialog works out).
inline constexpr Columna kMontoObra{"OBRA", "MONTOCONTRACTUALORIGN", Formato::kCifra};
inline constexpr Columna kPlazoObra{"OBRA", "PLAZOSCONTRATO", Formato::kPlazo};
inline constexpr Columna kIncidenciaEspecialidad{"ESPECOBRA", "PORCENTAJE", Formato::kPorcentaje};
inline constexpr Columna kMontoAmpliacion{"AMPLIACION", "MONTOAMPL", Formato::kCifra};
inline constexpr Columna kPlazoAmpliacion{"AMPLIACION", "PLAZOAMPL", Formato::kPlazo};
inline constexpr Columna kPorcentajeUte{"OBRAUTE", "PORCENTAJE", Formato::kPorcentaje};
inline constexpr Columna kMontoCertificacion{"CERTIFICACIONOBRA", "MONTOCERT", Formato::kCifra};
inline constexpr Columna kMesCertificacion{"CERTIFICACIONOBRA", "MES", Formato::kMes};
inline constexpr Columna kAnioCertificacion{"CERTIFICACIONOBRA", "ANIO", Formato::kAnio};
inline constexpr Columna kMontoCertificado{"OBRAEJECUCION", "MONTOCERTIFICADO", Formato::kCifra};
inline constexpr Columna kPlazoCertificado{"OBRAEJECUCION", "PLAZOCERTIFICADO", Formato::kPlazo};
inline constexpr Columna kMontoRestante{"OBRAEJECUCION", "MONTORESTANTE", Formato::kImporte};

// Balances: the capital and the lines of both statements typed in the balance's grids (the lines that
// the program computes from the goods in use are no grid's).
inline constexpr Columna kCapitalSocial{"BALANCEEMP", "CAPITALSOCIAL", Formato::kCifra};
inline constexpr Columna kSaldoPatrimonial{"ESTPATRIMONIAL", "SALDOHISTORICO", Formato::kImporte};
inline constexpr Columna kSaldoResultado{"ESTRESULTADO", "SALDOHISTORICO", Formato::kImporte};

// Equipment and real estate.
inline constexpr Columna kCostoEquipo{"TIPOEQUIPOEMP", "COSTOADQUISICION", Formato::kCifra};
inline constexpr Columna kAnioEquipo{"TIPOEQUIPOEMP", "ANIOADQUISICION", Formato::kAnio};
inline constexpr Columna kModeloEquipo{"TIPOEQUIPOEMP", "MODELO", Formato::kCantidad};
inline constexpr Columna kCantidadEquipo{"EQUIPOEMP", "CANTIDAD", Formato::kCantidad};
inline constexpr Columna kNetoEquipo{"EQUIPOEMP", "VALORNETOAMORT", Formato::kCifra};
inline constexpr Columna kCostoInmueble{"BIENESRAICES", "VALORCOSTO", Formato::kCifra};
inline constexpr Columna kSuperficieInmueble{"BIENESRAICES", "SUPERFICIE", Formato::kCifra};
inline constexpr Columna kCubiertaInmueble{"BIENESRAICES", "SUPCUBIERTA", Formato::kCifra};
inline constexpr Columna kAnioAdqInmueble{"BIENESRAICES", "ANIOADQ", Formato::kAnio};
inline constexpr Columna kAnioConstInmueble{"BIENESRAICES", "ANIOCONST", Formato::kAnio};
inline constexpr Columna kNetoInmueble{"BIENESRAICESEMP", "VALORNETOAMORT", Formato::kCifra};

// People: a member's term in office in years, a technical representative's agreement in months.
inline constexpr Columna kPlazoIntegrante{"INTEGRANTEEMP", "PLAZO", Formato::kPlazo};
inline constexpr Columna kPlazoRepTecnico{"DIRTECNICOEMP", "PLAZO", Formato::kPlazo};

// Every column above.
std::span<const Columna> Todas();

// The range of a column (names as the schema spells them); nothing for a column that is not above.
std::optional<Formato::Rango> Buscar(QStringView tabla, QStringView columna);

} // namespace RangosColumnas

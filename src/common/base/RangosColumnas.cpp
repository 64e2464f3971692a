/*
 * Gathers the column definitions into one table and looks them up by table and column name. Todas
 * and Buscar both work on that same constant array, so a definition missing from it is neither
 * listed nor found.
 */
#include "common/base/RangosColumnas.h"

#include <QLatin1StringView>
#include <array>

namespace RangosColumnas {
namespace {

// A column newly declared in the header has to be added here too. Each pair of table and column
// may appear once, as Buscar stops at the first match; kSaldoCalculado shares its pair with
// kSaldoPatrimonial and therefore stays out.
constexpr std::array kTodas{kProrrogaSociedad,
                            kMontoObra,
                            kPlazoObra,
                            kIncidenciaEspecialidad,
                            kMontoAmpliacion,
                            kPlazoAmpliacion,
                            kPorcentajeUte,
                            kMontoCertificacion,
                            kMesCertificacion,
                            kAnioCertificacion,
                            kMontoCertificado,
                            kPlazoCertificado,
                            kMontoRestante,
                            kTiempoRestante,
                            kCapitalSocial,
                            kSaldoPatrimonial,
                            kSaldoResultado,
                            kCostoEquipo,
                            kAnioEquipo,
                            kModeloEquipo,
                            kCantidadEquipo,
                            kNetoEquipo,
                            kCostoInmueble,
                            kSuperficieInmueble,
                            kCubiertaInmueble,
                            kAnioAdqInmueble,
                            kAnioConstInmueble,
                            kNetoInmueble,
                            kMontoLicitacion,
                            kPlazoLicitacion,
                            kPorcentajeEspecialidadLic,
                            kCapTecnicaLic,
                            kCapLibreLic,
                            kPorcentajeEmpresaLic,
                            kParticipacionGrupo,
                            kCapitalGrupo,
                            kPlazoIntegrante,
                            kPlazoRepTecnico,
                            kMesInicioProduccion,
                            kAnioInicioProduccion,
                            kMesFinProduccion,
                            kAnioFinProduccion,
                            kSumaCostoEquipoAfec,
                            kSumaCostoEquipoNoAfec,
                            kSumaCostoInmAfec,
                            kSumaCostoInmNoAfec,
                            kSumaNetoEquipoAfec,
                            kSumaNetoEquipoNoAfec,
                            kSumaNetoInmAfec,
                            kSumaNetoInmNoAfec};

} // namespace

std::span<const Columna> Todas()
{
    // The array lives as long as the program, so the span and the pointers Buscar gives never
    // dangle. They refer to the array's copies, not to the header's constants: compare names, not
    // addresses.
    return kTodas;
}

const Columna* Buscar(QStringView tabla, QStringView columna)
{
    for (const Columna& c : kTodas) {
        // Both names are needed: PORCENTAJE alone occurs in four tables. The comparison is
        // case-sensitive, so "obra" does not find "OBRA".
        if (tabla == QLatin1StringView(c.tabla) && columna == QLatin1StringView(c.columna))
            return &c;
    }
    return nullptr;
}

} // namespace RangosColumnas

#pragma once

#include <QStringView>
#include <optional>

// The most characters each text column of the company's data takes where the box that enters it has a
// limit of its own (a box shows no more than its limit of a stored text). The windows set their boxes
// from here and the import of the company data file takes the same, so that a text imported is always one
// its window shows whole. Use:
//
//     TXTNombreObra->setMaxLength(LargosColumnas::kNombreObra.largo);
//     LargosColumnas::Buscar(u"OBRA", u"DESIGNACION");   // 150
//     LargosColumnas::Buscar(u"PERSONA", u"CUIL");       // nothing: its box takes what any box takes
namespace LargosColumnas {

struct Columna
{
    const char* tabla;
    const char* columna;
    int largo;
};

// What a one-line box with no limit of its own takes.
inline constexpr int kCaja = 32767;

// The company: its name and the closing month of its fiscal year.
inline constexpr Columna kRazonSocial{"EMPRESAIND", "RAZONSOCIAL", 150};
inline constexpr Columna kMesCierre{"EMPRESAIND", "CIERREEJER", 5};

// Other registrations: the number, the body and the tax or regime.
inline constexpr Columna kNumeroInscripcion{"INSCREMP", "NROINSC", 50};
inline constexpr Columna kOrganismoInscripcion{"INSCREMP", "ORGANISMO", 100};
inline constexpr Columna kImpuestoInscripcion{"INSCREMP", "NOMBREIMP", 150};

// Works: the name.
inline constexpr Columna kNombreObra{"OBRA", "DESIGNACION", 150};

// The limit of a column (names as the schema spells them); nothing for a column that is not above.
std::optional<int> Buscar(QStringView tabla, QStringView columna);

} // namespace LargosColumnas

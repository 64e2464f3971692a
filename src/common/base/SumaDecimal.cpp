#include "common/base/SumaDecimal.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/ManejadorSqlite.h"

#include <QSqlDatabase>
#include <cstring>
#include <sqlite3.h>

namespace SumaDecimal {
namespace {

// The running sum lives in SQLite's aggregate memory, which is aligned for 8 bytes only: it is copied in
// and out rather than used in place, as a 128-bit integer needs 16.
struct Acumulado
{
    bool alguno = false; // a figure was added: the sum is not null
    Decimal suma;
};

void paso(sqlite3_context* contexto, int, sqlite3_value** valores)
{
    const auto cifra = CifraGuardada::DeArgumento(contexto, valores[0]);
    if (!cifra || !cifra->Valido())
        return;
    void* memoria = sqlite3_aggregate_context(contexto, sizeof(Acumulado));
    if (!memoria) {
        sqlite3_result_error_nomem(contexto);
        return;
    }
    Acumulado a;
    bool empezado = false;
    std::memcpy(&empezado, memoria, sizeof empezado);
    if (empezado)
        std::memcpy(static_cast<void*>(&a), memoria, sizeof a);
    a.alguno = true;
    a.suma += *cifra;
    std::memcpy(memoria, static_cast<const void*>(&a), sizeof a);
}

void final(sqlite3_context* contexto)
{
    void* memoria = sqlite3_aggregate_context(contexto, 0);
    Acumulado a;
    if (memoria)
        std::memcpy(static_cast<void*>(&a), memoria, sizeof a);
    if (!a.alguno) {
        sqlite3_result_null(contexto);
        return;
    }
    if (!a.suma.Valido()) {
        CifraGuardada::FueraDeAlcance(contexto);
        return;
    }
    sqlite3_result_double(contexto, a.suma.ADouble());
}

} // namespace

bool RegistrarFuncion(QSqlDatabase& db)
{
    return RegistrarFuncionSql(db, {.nombre = kFuncionSql, .paso = paso, .final = final});
}

} // namespace SumaDecimal

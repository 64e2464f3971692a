#include "common/base/SumaDecimal.h"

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
    sqlite3_value* v = valores[0];
    const int tipo = sqlite3_value_numeric_type(v);
    if (tipo == SQLITE_NULL)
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
    a.suma +=
        tipo == SQLITE_INTEGER ? Decimal(sqlite3_value_int64(v)) : Decimal::DeDouble(sqlite3_value_double(v));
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
        sqlite3_result_error(contexto, "SUMADECIMAL: suma fuera de alcance", -1);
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

/*
 * Gives Spanish ordering in two forms that must agree: a direct comparison and a byte key for SQL
 * sorting. Both use one shared ICU collator and settle its ties by UTF-16 units. If the collator
 * cannot be opened, both fall back to those units alone, so lists still sort, only not in Spanish
 * order.
 */
#include "common/base/OrdenEspanol.h"

#include "common/base/ManejadorSqlite.h"

#include <QSqlDatabase>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace {

// Argentine Spanish, accents weighed after the letters, case not at all, digits by their value.
class Colador
{
public:
    Colador()
    {
        UErrorCode estado = U_ZERO_ERROR;
        colador_ = ucol_open("es_AR", &estado);
        if (U_FAILURE(estado)) {
            colador_ = nullptr;
            return;
        }
        ucol_setAttribute(colador_, UCOL_NORMALIZATION_MODE, UCOL_ON, &estado);
        // Secondary strength weighs letters and accents but not case, so "Obra" and "OBRA" tie
        // here and are settled by their units.
        ucol_setAttribute(colador_, UCOL_STRENGTH, UCOL_SECONDARY, &estado);
        ucol_setAttribute(colador_, UCOL_NUMERIC_COLLATION, UCOL_ON, &estado);
    }
    ~Colador()
    {
        if (colador_)
            ucol_close(colador_);
    }
    // A copy would close the same collator twice.
    Colador(const Colador&) = delete;
    Colador& operator=(const Colador&) = delete;

    const UCollator* get() const { return colador_; }

private:
    UCollator* colador_ = nullptr;
};

const UCollator* colador()
{
    // Opened on first use and kept until the program ends.
    static const Colador c;
    return c.get();
}

const UChar* unidades(const QString& texto)
{
    static_assert(sizeof(QChar) == sizeof(UChar));
    return reinterpret_cast<const UChar*>(texto.constData());
}

// The collator's key (its closing zero kept, so that a shorter key sorts first), then the text's
// UTF-16 units, big-endian, for texts the collator holds equal.
void escribirClave(const UChar* texto, int largo, QByteArray& clave)
{
    const int medida = 2 * largo;
    int n = 0;
    if (const UCollator* c = colador()) {
        // A first guess at the size. ucol_getSortKey returns the length it needs even when the
        // buffer is too small, so one more call with that length is enough.
        clave.resize(4 * largo + 16);
        n = ucol_getSortKey(c, texto, largo, reinterpret_cast<uint8_t*>(clave.data()), int(clave.size()));
        if (n > clave.size()) {
            clave.resize(n);
            n = ucol_getSortKey(c, texto, largo, reinterpret_cast<uint8_t*>(clave.data()), n);
        }
    }
    // Cuts the unused rest of the buffer and makes room for two bytes per unit after the key.
    clave.resize(n + medida);
    char* p = clave.data() + n;
    // High byte first, so that comparing bytes orders units by value: U+00D1 is written 00 D1 and
    // sorts before U+0100, written 01 00.
    for (int i = 0; i < largo; ++i) {
        *p++ = char(texto[i] >> 8);
        *p++ = char(texto[i] & 0xFF);
    }
}

void funcionClave(sqlite3_context* contexto, int, sqlite3_value** valores)
{
    sqlite3_value* v = valores[0];
    // Numbers, Nulls and blobs go back as they came.
    if (sqlite3_value_type(v) != SQLITE_TEXT) {
        sqlite3_result_value(contexto, v);
        return;
    }
    const auto* texto = static_cast<const UChar*>(sqlite3_value_text16(v));
    // For a value of type text, a null pointer means that SQLite ran out of memory converting it.
    if (!texto) {
        sqlite3_result_error_nomem(contexto);
        return;
    }
    thread_local QByteArray clave;
    // The byte count is asked for after the conversion to UTF-16, and halved to get units.
    escribirClave(texto, sqlite3_value_bytes16(v) / 2, clave);
    // The buffer is reused by the next row on this thread, so SQLite must take its own copy.
    sqlite3_result_blob(contexto, clave.constData(), int(clave.size()), SQLITE_TRANSIENT);
}

} // namespace

int CompararEspanol(const QString& a, const QString& b)
{
    if (const UCollator* c = colador()) {
        const UCollationResult r = ucol_strcoll(c, unidades(a), int(a.size()), unidades(b), int(b.size()));
        if (r != UCOL_EQUAL)
            return r == UCOL_LESS ? -1 : 1;
    }
    return QString::compare(a, b);
}

QByteArray ClaveEspanol(const QString& texto)
{
    QByteArray clave;
    escribirClave(unidades(texto), int(texto.size()), clave);
    return clave;
}

bool RegistrarOrdenEspanol(QSqlDatabase& db)
{
    return RegistrarFuncionSql(db, {.nombre = kOrdenEspanol, .funcion = funcionClave, .utf16 = true});
}

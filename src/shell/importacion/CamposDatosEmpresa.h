#pragma once

#include "common/base/RangoNumerico.h"

#include <QHashFunctions>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <cstring>
#include <optional>

// The fields of a row of the company data file and their conversion into the declared type of the
// column they go to. Values are written as the container writes them: whole numbers in digits,
// fractions with a decimal comma, dates "dd/MM/yyyy".
namespace CamposDatosEmpresa {

// Where the next "/*/" of a row starts, from `desde` on; -1 when there is none. A plain scan: the
// general search is the slow part of splitting a row.
qsizetype Separador(QStringView fila, qsizetype desde);

// The text from the start of field `desde` to the end of the row, separators included; empty when the
// row has fewer fields. The row's own text, not a copy: good while the row is.
QString Resto(const QString& fila, int desde);

// A column or table name quoted for SQL (names with Ñ need it); only the program's own names.
QString Identificador(const QString& nombre);

// A field as a message quotes it: at most 80 characters, then "…".
QString Citar(const QString& campo);

// Blanks trimmed from both ends (blanks only, as the file's fields are compared).
QString Recortar(const QString& texto);
QStringView Recortado(QStringView texto);

// A value that outlives the row it was read from: a text of the row's own (QString::fromRawData) copied.
QVariant Propio(const QVariant& valor);

// A key's values as one text, to match a row of the file with a stored one and with the block's other
// rows: each value as its text (a whole number in digits), followed by a mark that tells a Null apart.
QString Huella(const QVariantList& valores);
// The same appended to a buffer, with no text of its own.
using TextoPila = QVarLengthArray<char16_t, 128>;
void AgregarHuella(TextoPila& destino, const QVariantList& valores);
void AgregarHuella(TextoPila& destino, const QVariant& valor); // one value more of a key
// A value's text as QVariant::toString() gives it (a whole number in digits), appended to a buffer.
void AgregarTexto(TextoPila& destino, const QVariant& valor);

// A key's text with its hash, worked out once: the import's tables of keys hash every row's key, and
// again each time they grow, and the general string hash is the slow part of a row. Seeded per run, as
// Qt's own, so that a file cannot choose its collisions.
struct Clave
{
    QString texto;
    size_t hash = 0;

    explicit Clave(QString t) : texto(std::move(t))
    {
        constexpr quint64 kMezcla = 0x9E3779B97F4A7C15ull;
        quint64 h = quint64(QHashSeed::globalSeed()) ^ (quint64(texto.size()) * kMezcla);
        const auto* p = reinterpret_cast<const ushort*>(texto.constData());
        qsizetype n = texto.size();
        for (; n >= 4; n -= 4, p += 4) {
            quint64 w;
            std::memcpy(&w, p, sizeof w);
            h = (h ^ w) * kMezcla;
            h ^= h >> 32;
        }
        for (; n > 0; --n, ++p)
            h = (h ^ *p) * kMezcla;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        hash = size_t(h);
    }
    bool operator==(const Clave& otra) const { return hash == otra.hash && texto == otra.texto; }
};

// A key over a buffer's text, to look up, not to keep: good while the buffer is and is not changed.
inline Clave ClavePrestada(const TextoPila& texto)
{
    return Clave(QString::fromRawData(reinterpret_cast<const QChar*>(texto.constData()), texto.size()));
}
// The key of these values (their Huella), written into the buffer and borrowed from it.
inline Clave ClavePrestada(TextoPila& huella, const QVariantList& valores)
{
    huella.clear();
    AgregarHuella(huella, valores);
    return ClavePrestada(huella);
}

inline size_t qHash(const Clave& clave, size_t seed = 0) noexcept
{
    return clave.hash ^ seed;
}

// The texts of many keys, copied one after the other into large pieces: a key kept in a table then
// costs no allocation of its own. A key it gives is good while it lives (the table of keys is declared
// after it).
class TextosClaves
{
public:
    // The key with its text copied here (its hash as it was).
    Clave Guardar(const Clave& clave);

private:
    QList<QString> piezas_;
    qsizetype libre_ = 0; // characters left at the end of the last piece
};

enum class Tipo
{
    Texto,
    Entero,
    Real,
    Fecha,
    FechaHora
};

// What a stored value may hold: a text up to its column's length, a number within the range of the box
// that enters it (RangosColumnas) or, in a column that no box enters, an amount of at most 15 digits
// (what a form prints whole), a date of a year from kPrimerAnio to kUltimoAnio.
inline constexpr Formato::Rango kMontoSinCaja{-1000000000000000LL, 1000000000000000LL};
constexpr int kPrimerAnio = Formato::kPrimerAnio; // the years the date boxes take
constexpr int kUltimoAnio = Formato::kUltimoAnio;

struct Columna
{
    QString nombre;
    Tipo tipo = Tipo::Texto;
    qsizetype largo = 0;                     // the most characters a text may have
    Formato::Rango rango = Formato::kFinito; // the numbers a number may be
    int decimales = -1;                      // an amount's, as its box shows it; -1 kept as read
};

// A field converted for its column: the value bound when it is written (an empty field is Null) and,
// for a value that the program's windows could never hold, why not ("tiene 5000 caracteres y la columna
// RAZONSOCIAL admite 150"; empty when it fits).
struct Convertido
{
    QVariant valor;
    QString fuera;
};

// The field as its column stores it: a text as it is; a date "dd/MM/yyyy" (stored yyyy-MM-dd) or a date
// and time; a number read once as its box reads it (Formato::LeerCifra: "1.500,25", never "+5", "1e3",
// "1.2.3" nor "nan"), an amount rounded half to even to the decimals of its box (1.234.567.890.123,427 →
// ,43), a whole number in a column of whole numbers, and then held to the range of the column (a number
// of more whole digits than any figure is out of every range) and, in a column of reals, to what its
// double keeps exactly: 99999999999999999999 would come back as 10^20, and is refused. Nothing when the
// text is not of the column's type.
std::optional<Convertido> Convertir(const QString& campo, const Columna& columna);

// A key's columns and values as a message names them: "EMPRESA = 5, ACTIVIDAD = 4520".
QString TextoClave(const QStringList& columnas, const QVariantList& valores);

// A table's columns in the schema's order, with their declared types.
class Esquema
{
public:
    Esquema() = default;
    Esquema(QSqlDatabase& db, const QString& tabla);

    const QString& Tabla() const { return tabla_; }
    const QList<Columna>& Columnas() const { return columnas_; }
    qsizetype Cantidad() const { return columnas_.size(); }
    // The column of that name; the program names only columns that exist (throws otherwise).
    const Columna& operator[](const QString& nombre) const;
    qsizetype Indice(const QString& nombre) const; // -1 when absent

private:
    QString tabla_;
    QList<Columna> columnas_;
};

// What a column of that type expects, for messages: "un número entero", "una fecha"...
QString Esperado(Tipo tipo);

} // namespace CamposDatosEmpresa

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;
class Conexion;

// A statement prepared on the connection's own SQLite handle, for writes of many rows (the import):
// binding each value by its type straight into SQLite spares the row the driver's generic path. Errors
// are those of the connection (ErrorBaseDatos, through Conexion::Traducir).
class SentenciaSqlite
{
public:
    SentenciaSqlite(Conexion& conexion, const QString& sql);
    ~SentenciaSqlite();
    SentenciaSqlite(const SentenciaSqlite&) = delete;
    SentenciaSqlite& operator=(const SentenciaSqlite&) = delete;

    // Runs the statement with these values (a Null, a whole number, a number or a text each); for a
    // query, true when it gives a row. The statement is ready again at once.
    bool Ejecutar(const QVariantList& valores);
    // A query read row by row: Abrir binds, each Siguiente steps to a row (false at the end), Valor
    // reads a column of it (a Null, a whole number, a number or a text, as stored); Cerrar makes the
    // statement ready again.
    void Abrir(const QVariantList& valores);
    bool Siguiente();
    QVariant Valor(int columna) const;
    // A column as stored, for readers that keep rows their own way: its storage class, and the value
    // of that class (a text's UTF-8 or a blob's bytes stay valid until the next step).
    enum class Clase : quint8
    {
        Nula,
        Entera,
        Real,
        Texto,
        Bytes
    };
    Clase ClaseDe(int columna) const;
    qint64 Entero(int columna) const;
    double Real(int columna) const;
    QByteArrayView Bytes(int columna) const;
    // The names of a query's columns, as Qt's SQLite driver gives them.
    QStringList Columnas() const;
    void Cerrar();
    // The key of the row the last insert added.
    qint64 UltimaClave() const;

private:
    [[noreturn]] void Fallo() const;
    // The text's UTF-8 written at destino (room for utf8_.requiredSpace of it); returns its end.
    char* Utf8(char* destino, const QString& texto);

    Conexion& conexion_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* sentencia_ = nullptr;
    QString sql_;
    QStringEncoder utf8_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    QByteArray textos_;  // the bound texts in UTF-8, read by SQLite in place until the next Abrir
    int parametros_ = 0; // the statement's parameters
};

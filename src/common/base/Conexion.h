#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>
#include <vector>

class Paso;

// A database failure as the user should hear it, with what the code needs to decide.
class ErrorBaseDatos : public std::runtime_error
{
public:
    enum class Tipo
    {
        General,
        ClaveDuplicada,
        Ocupada,
        NoAbre,
        Invalida,     // the file is not a database of ours
        Danada,       // a database of ours with damaged pages: a backup may be restored over it
        DiscoLleno,   // the disk of the database has no room left: nothing is damaged
        FalloDisco,   // the disk failed to read or write: nothing is known to be damaged
        CifraInvalida // a stored figure is no number within its column's range: nothing was written
    };
    ErrorBaseDatos(Tipo tipo, const QString& mensaje, const QString& detalle = {});

    Tipo tipo() const { return tipo_; }
    bool ClaveDuplicada() const { return tipo_ == Tipo::ClaveDuplicada; }
    bool Ocupada() const { return tipo_ == Tipo::Ocupada; }
    // A failure of the disk, not of the database: a restore would not mend it.
    bool DelDisco() const { return tipo_ == Tipo::DiscoLleno || tipo_ == Tipo::FalloDisco; }
    const QString& Mensaje() const { return mensaje_; } // Spanish, for the user
    const QString& Detalle() const { return detalle_; } // the driver's own text
    // Thrown by Conexion::ConfirmarAparte after its commit: the writes set apart are stored, and only the
    // window's other unsaved writes, which could not be written again, are lost.
    bool AparteGuardado() const { return aparteGuardado_; }

private:
    friend class Conexion;
    Tipo tipo_;
    QString mensaje_;
    QString detalle_;
    bool aparteGuardado_ = false;
};

// One window's connection to the database. Reads run in autocommit, so each statement sees what other
// windows committed. The first write begins an immediate transaction that lasts until Confirmar()
// (the window's "Guardar") or Deshacer() ("Salir"); the destructor discards what was not confirmed.
// Every value is bound: no typed or stored text is ever pasted into SQL.
//
// A transaction is whole or nothing. A failed COMMIT rolls it back; SQLite itself rolls it back on
// some failures of a statement (a full disk, an I/O error). Either way the connection notices, holds no
// transaction (no later write runs in autocommit) and reports TransaccionPerdida() until Deshacer() or
// the next successful Confirmar(); a Confirmar() while it is lost commits nothing of what was written
// after the loss.
class Conexion
{
public:
    enum class Modo
    {
        LecturaEscritura,
        SoloLectura
    };

    // Opens Rutas::RutaBaseDatos(); throws ErrorBaseDatos(NoAbre) when it cannot be opened.
    explicit Conexion(Modo modo = Modo::LecturaEscritura);
    explicit Conexion(const QString& ruta, Modo modo = Modo::LecturaEscritura);
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    QSqlDatabase& db() { return db_; }
    const QString& ruta() const { return ruta_; }

    // A read: a prepared, executed query positioned before its first row.
    QSqlQuery Consulta(const QString& sql, const QVariantList& valores = {});

    // The first column of the first row, or an invalid QVariant when there is no row.
    QVariant Valor(const QString& sql, const QVariantList& valores = {});

    // A write inside the window's transaction (begun on the first write). Returns the rows affected.
    int Ejecutar(const QString& sql, const QVariantList& valores = {});

    // The column's maximum plus 1 (1 on an empty selection), read inside the write transaction.
    // tabla, columna and filtro are the program's own texts; the filter's values are bound.
    qint64 SiguienteClave(const QString& tabla, const QString& columna, const QString& filtro = {},
                          const QVariantList& valores = {});

    void IniciarEscritura(); // begins the write transaction if none is open
    bool EnTransaccion() const { return enTransaccion_; }
    // Commits what was written; a no-op without a transaction. On failure nothing of it stays: the
    // transaction is rolled back and the error thrown. Refuses (rolls back, throws) while the
    // transaction is lost, so that what was written after the loss is never saved on its own.
    void Confirmar();
    void Deshacer(); // rolls back what was written; a no-op without a transaction
    // Deshacer() on a road that is failing or closing anyway: a rollback that fails finds the transaction
    // gone already, which is what was wanted, and the failure that led here is the one to tell.
    void DeshacerLoQueQuede() noexcept;
    // True when a failure undid the whole transaction: every write since the last Confirmar() is gone.
    bool TransaccionPerdida() const { return perdida_; }

    // SQLite has one writer: lets another connection write and commit while this one holds writes not yet
    // confirmed. What this one wrote since its last Confirmar() is undone, escritura runs (it writes on
    // its own connection and confirms there), and the same statements are written here again, still to be
    // confirmed or undone. A failure of escritura is thrown once they are back; when they cannot be
    // written again the transaction is lost (TransaccionPerdida) and that failure thrown. Only the writes
    // of Ejecutar, Consulta and a Paso can be written again: after any other write in the transaction (a
    // SentenciaSqlite, a query on db()) it refuses, as busy, and leaves everything as it was. Not for use
    // inside a Paso.
    void CederEscritura(const std::function<void()>& escritura);
    // A window whose part commits its own writes at once while the window's other writes wait for its
    // "Guardar" (or go with "Salir"): commits only the writes made under an EscrituraAparte since the last
    // Confirmar(). The others are undone, the set-apart ones written again and committed, and the others
    // written again after the commit, still to be confirmed or undone; a Paso still open is open again
    // where it began among them, so that undoing it undoes what was written in it, never what was
    // committed. With nothing set apart it commits nothing.
    // When the commit fails, nothing of the set-apart writes stays, neither stored nor pending: the others
    // are written again as they were (the connection not lost) and the failure thrown. When they cannot be
    // written again, before the commit or after it, the transaction is lost (TransaccionPerdida) and the
    // failure thrown; after the commit it says so (ErrorBaseDatos::AparteGuardado). Refuses as
    // CederEscritura does after a write it cannot write again.
    void ConfirmarAparte();
    // True while a Paso of this connection is open.
    bool EnPaso() const { return !pasos_.empty(); }

    // After reading a query's rows: a read that stopped on an error (a damaged page) throws it, so a
    // list is never taken whole when it was cut short.
    static void ComprobarLectura(const QSqlQuery& consulta);

    // Turns a failed query into the error to throw (duplicate key and busy recognised by code).
    static ErrorBaseDatos Traducir(const QSqlError& error, const QString& sql = {});

private:
    friend class Paso;
    friend class EscrituraAparte;
    friend class SentenciaSqlite; // its failures are the connection's too
    void ejecutarSimple(const QString& sql);
    bool enAutocommit();
    // After a failed statement: notices a transaction that SQLite rolled back.
    void comprobarTransaccion();
    // The statements of the transaction, written again after it was undone to let another write.
    struct Escrita
    {
        QString sql;
        QVariantList valores;
        bool aparte = false; // made under an EscrituraAparte
    };
    // Opens the transaction and writes them again; with inicios (one for each open Paso, in order), each
    // Paso's savepoint is set again before the write of that index (after the last one: at the end).
    void reescribir(const std::vector<Escrita>& escritas, const std::vector<std::size_t>& inicios = {});
    // Rolls back what is left of a transaction that a failure ended.
    void terminarFallida() noexcept;
    // Runs the prepared consulta, or sql on it; escribio_ then tells whether it wrote to the database.
    bool ejecutar(QSqlQuery& consulta, const QString& sql = {});
    // SQLite tells each statement that starts on the connection, whoever runs it.
    static int sentenciaIniciada(unsigned tipo, void* conexion, void* sentencia, void* texto);

    QString nombre_;
    QString ruta_;
    QSqlDatabase db_;
    bool enTransaccion_ = false;
    bool perdida_ = false;
    std::vector<Paso*> pasos_; // open, the outermost first
    int apartes_ = 0;
    // Since the transaction began, in order: those that stand (a step undone takes its own with it).
    std::vector<Escrita> escritas_;
    bool escritasCompletas_ = true; // false once a write of the transaction went unrecorded
    bool ejecutando_ = false;       // a statement of ejecutar() is running
    bool escribio_ = false;         // and it writes
};

// A step that must be whole: a savepoint inside the connection's transaction. Without Confirmar()
// the destructor undoes only this step; the window's earlier writes stay pending.
class Paso
{
public:
    explicit Paso(Conexion& conexion);
    ~Paso();
    Paso(const Paso&) = delete;
    Paso& operator=(const Paso&) = delete;
    void Confirmar();

private:
    friend class Conexion; // sets the step again after ConfirmarAparte
    Conexion& conexion_;
    QString nombre_;
    std::size_t inicio_ = 0; // the connection's writes recorded before the step
    bool terminado_ = false;
};

// The writes made on the connection while it lives are set apart, to be committed on their own by
// Conexion::ConfirmarAparte: a part of a window that stores its changes at once, whatever else the
// window holds unsaved.
//
//     {
//         const EscrituraAparte aparte(conexion);
//         EspecialidadesLicRepo::Eliminar(conexion, fila);
//     }
//     conexion.ConfirmarAparte();
//
// Refused as busy, before anything is written, after a write of the transaction that the connection
// cannot write again (see CederEscritura): ConfirmarAparte could not commit these alone.
class EscrituraAparte
{
public:
    explicit EscrituraAparte(Conexion& conexion);
    ~EscrituraAparte() { --conexion_.apartes_; }
    EscrituraAparte(const EscrituraAparte&) = delete;
    EscrituraAparte& operator=(const EscrituraAparte&) = delete;

private:
    Conexion& conexion_;
};

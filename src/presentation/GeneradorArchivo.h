#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class ArchivoPresentacion;
class Conexion;

// The files handed to the registry (registrations and updates, the extraordinary update, the works in
// execution, the certificate to bid, the corrections) are each a header and an ordered list of table
// blocks. Each file is written as data, a list of Bloque, and run by one generator over the container
// writer:
//
//     GeneradorArchivo::Archivo archivo;
//     archivo.encabezados = {codigo, lineaPresentador, codigoQern, razonSocial, cuit};
//     archivo.parametros = {{u":empresa"_s, empresa}};
//     archivo.bloques = {{.nombre = u"EMPRESAS"_s, .consulta = u"select * from EMPRESAS where ..."_s,
//                         .regla = Regla::Siempre, .ubicacion = {1, 1}}, ...};
//     if (!GeneradorArchivo::Generar(conexion, archivo, ruta, avanzar))
//         return false; // a check stopped it, its message shown; nothing is left under `ruta`
//
// For each block, in order: its query runs on the caller's connection with the file's parameters
// bound; the block's rule decides what an empty result does; its check may stop the file (showing its
// own message) or, for the company's record, tell whether the company is a society; its writer writes
// the rows. The progress callback gets each block's steps. The records are built in memory (Construir)
// and then written (Generar), so that a request can refuse a text that the file cannot hold before it asks
// for the diskette, reading the file's data once.
namespace GeneradorArchivo {

// What an empty result does.
enum class Regla
{
    Siempre,    // the block is written without rows
    Requerida,  // the file stops with the block's message
    SiHayFilas, // the block is left out and takes no record numbers
};

// Whether a block runs, by the kind of company (known once the company's record has been checked).
enum class Cuando
{
    Siempre,
    Sociedad,
    Unipersonal,
};

// Where a block goes, with C the record counter before it and m the record after its rows:
// "<START>" at C + inicio, the name at C + inicio + 1, the rows from C + inicio + 2, "<FIN>" at m + fin.
// A "<FIN>" one record further on leaves the record before it unwritten.
struct Ubicacion
{
    int inicio = 1;
    int fin = 0;
    friend bool operator==(const Ubicacion&, const Ubicacion&) = default;
};

// What the counter holds after a block: the record after its rows (registrations and updates, the works
// in execution), or its "<FIN>" record (the certificate to bid: the next block always follows it).
enum class Contador
{
    TrasFilas,
    TrasFin,
};

class Generacion;

// A block's rows: a writer of MDLGenArchivoPres, or one of the adapters below for the writers that need
// no connection. Returns, and leaves in the counter, the record after the last one written.
using Escritor = quint32 (*)(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                             quint32& registro);
quint32 EscribirTabla(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                      quint32& registro);
quint32 EscribirBienesRaices(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                             quint32& registro);
quint32 EscribirEquipos(QSqlQuery& consulta, Conexion& conexion, ArchivoPresentacion& archivo,
                        quint32& registro);

// A check of a block, run before any of its rows is written (a required block without rows has already
// stopped the file); the query stands on its first row, or at its end when it has none, and may be walked.
// False stops the file: the check has shown its message (Detener, Falta) or the user chose to stop.
using Comprobacion = bool (*)(Generacion& generacion, QSqlQuery& consulta);

struct Bloque
{
    QString nombre;   // the block name written in the file
    QString consulta; // SQL with the file's named parameters (":empresa")
    Escritor escritor = EscribirTabla;
    Regla regla = Regla::SiHayFilas;
    QString falta; // the message of a required block without rows, as shown
    Cuando cuando = Cuando::Siempre;
    Comprobacion comprobar = nullptr;
    Ubicacion ubicacion;
    int avances = 1;              // steps of the progress bar once the block is reached
    bool avanzaSiNoCorre = false; // whether a block that does not run for this company still takes them
};

struct Archivo
{
    // Records from 1 on, each scrambled and whole; with encabezadoEnBloque they stand between "<START>"
    // at record 1 and "<FIN>" after them (the works in execution).
    QStringList encabezados;
    bool encabezadoEnBloque = false;
    QList<Bloque> bloques;
    // Named parameters and their values; each query binds those it holds.
    QList<QPair<QString, QVariant>> parametros;
    Contador contador = Contador::TrasFilas;
};

// One run of a file: what a check may read and set.
class Generacion
{
public:
    Generacion(Conexion& conexion, const Archivo& archivo) : conexion_(conexion), archivo_(archivo) {}

    Conexion& conexion() { return conexion_; }
    // The value of a named parameter of the file (invalid when the file has none of that name).
    QVariant Parametro(const QString& nombre) const;
    // Runs a query of the check's own with the file's parameters, positioned before its first row.
    QSqlQuery Consultar(const QString& sql);

    // Set by the check of the company's record.
    void EstablecerSociedad(bool sociedad) { sociedad_ = sociedad; }
    std::optional<bool> Sociedad() const { return sociedad_; }

private:
    Conexion& conexion_;
    const Archivo& archivo_;
    std::optional<bool> sociedad_;
};

// The messages that stop a file: error icon, OK, title "Error!". Detener shows its text as it stands;
// Falta puts "Imposible generar el archivo. " and a carriage return before it.
void Detener(const QString& texto);
void Falta(const QString& texto);
// The short form as shown, for the `falta` of a block.
QString TextoFalta(const QString& texto);

// Reads every stored figure of every block's rows as the file would write it, writing nothing, whatever
// the kind of company: ErrorBaseDatos (Tipo::CifraInvalida) names the first that is no number within its
// range. A presentation runs it before it stores anything for the file, so that a stored text stops it
// with nothing written.
void ComprobarCifras(Conexion& conexion, const Archivo& archivo);

// What the checks of a file found, for the run that builds it after them.
struct Comprobado
{
    std::optional<bool> sociedad; // the kind of company, once the company's record was checked
};

// Runs every block's rule and check in order, as the file would, writing nothing: nothing when one
// stopped the file (its message shown, or the user chose to stop). A request runs it before it asks for
// the diskette or stores anything, so that a refusal leaves no trace. Throws ErrorBaseDatos.
std::optional<Comprobado> Comprobar(Conexion& conexion, const Archivo& archivo);

// The file built in memory, every record as the file holds it, for Generar to write.
struct Construido
{
    QList<QByteArray> piezas; // from record 1 on, whole records of 255 bytes; those left unwritten zeros
    quint32 encabezado = 0;   // the header's records, which Generar writes again from its own Archivo
    int pasos = 0;            // the progress steps its blocks took
};

// Builds every record and row of the file in memory after Comprobar, its checks not run again, with the
// data as they stand: ErrorContenedor names the first text that the file cannot hold. Nothing when a
// required block has no rows (its message shown). `avanzar` (may be empty) gets the steps of each block
// reached. Throws ErrorBaseDatos. A request builds the file before it asks for the diskette, and after
// anything it writes that the file carries, so that the file is read from the database once.
std::optional<Construido> Construir(Conexion& conexion, const Archivo& archivo, const Comprobado& comprobado,
                                    const std::function<void(int pasos)>& avanzar = {});
// Comprobar, then Construir.
std::optional<Construido> Construir(Conexion& conexion, const Archivo& archivo);

// Writes the built file to `ruta` under a temporary name, renamed when complete: the header records of
// `archivo` (which may carry what was not known when the file was built, the control code: the same
// number of records), then the rest as built. `avanzar` (may be empty) gets the blocks' steps once they
// are written. A record that cannot be written (ErrorContenedor) is thrown; nothing is then left under
// `ruta`.
void Generar(const Archivo& archivo, const Construido& construido, const QString& ruta,
             const std::function<void(int pasos)>& avanzar = {});

// Comprobar, Construir and Generar: false when a check stopped the file; nothing is then left under
// `ruta`.
bool Generar(Conexion& conexion, const Archivo& archivo, const QString& ruta,
             const std::function<void(int pasos)>& avanzar = {});

} // namespace GeneradorArchivo

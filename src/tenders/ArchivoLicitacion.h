#pragma once

#include "common/registros/CLSLicitacion.h"
#include "presentation/GeneradorArchivo.h"
#include "presentation/LineaPresentador.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Conexion;

// The file of a request of a certificate to bid ("CUIT_ddmmyyyy_L.txt"): six header records (the control
// code, the presenter line, the registry code, the company name, the CUIT, the tender's opening date),
// then twelve block slots: the request's DATOSEMP row (with one unwritten record before its "<FIN>"), the
// client, the tender, its specialities, the bidding companies (EMPRESASUTE: a names record and their rows;
// EMPLICITACION for a company that bids alone), its technical representatives, and the company's works in
// execution with their extensions, certifications, specialities, certification state and joint-venture
// shares. Each block follows the "<FIN>" of the one before. Use:
//
//     DatosArchivoLicitacion datos{empresa, razonSocial, codigoQern, cuit, licitacion, fecha, presentador};
//     if (!GenerarArchivoLicitacion(conexion, datos, codigo, ruta, avanzar))
//         return; // a check stopped it or the user chose Cancel; the user has been told, no file is left
//
// Before the works-in-execution block the works are checked: a work under way without its total
// certification stops the file; with no work in execution at all the user confirms that there is none.
struct DatosArchivoLicitacion
{
    qint64 empresa = 0;
    QString razonSocial;
    QString codigoQern;
    QString cuit;
    CLSLicitacion licitacion; // key, TipoPres and FechaApertura
    QDate fecha;              // the presentation date
    Presentador presentador;  // as the window shows it (names possibly edited)
};

// Record 2: the presenter line, read for this company; nothing after the message that says why.
std::optional<QString> GrabarDatosPresentante(Conexion& conexion, const DatosArchivoLicitacion& datos);

// The file as data for GeneradorArchivo, with the header records given.
GeneradorArchivo::Archivo ArchivoLicitacion(const DatosArchivoLicitacion& datos, const QString& codigo,
                                            const QString& lineaPresentador);

// Writes the whole file to ruta (temporary name, renamed when complete). False when the presenter line,
// a check or the user stopped it; nothing is then left under ruta. Database and file failures are thrown
// (ErrorBaseDatos, ErrorContenedor), leaving nothing under ruta either. avanzar gets 10 per slot.
bool GenerarArchivoLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
                              const QString& ruta, const std::function<void(int)>& avanzar = {});

// The file's checks as GenerarArchivoLicitacion runs them (the presenter line, the blocks' rules and
// checks), then the file built in memory, writing nothing; nothing when a check stopped it or the user
// chose Cancel (told). ErrorContenedor names a text that the file cannot hold.
std::optional<GeneradorArchivo::Construido> ConstruirArchivoLicitacion(Conexion& conexion,
                                                                       const DatosArchivoLicitacion& datos);
// The built file written to ruta with its control code.
bool GenerarArchivoLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos, const QString& codigo,
                              const GeneradorArchivo::Construido& construido, const QString& ruta,
                              const std::function<void(int)>& avanzar = {});
// Reads every stored figure that the file's blocks hold, writing nothing: ErrorBaseDatos names the first
// that is refused.
void ComprobarCifrasLicitacion(Conexion& conexion, const DatosArchivoLicitacion& datos);

// "CUIT_ddmmyyyy_L.txt".
QString NombreArchivoLicitacion(const QString& cuit, const QDate& fecha);

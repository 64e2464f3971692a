#pragma once

#include "shell/importacion/ImportacionDatosEmpresa.h"

#include <QByteArray>

class Conexion;
class LectorContenedor;

// The most records a company data file holds: the format numbers them with a 16-bit signed number. The
// program refuses a longer file before reading it.
inline constexpr qint64 kRegistrosMaximosDatosEmpresa = 32767;

// Imports the contents of a company data file whole or not at all: one step of the connection,
// committed with the connection's transaction when every block was written; on any error the
// database is left exactly as it was and the error is thrown (ErrorImportacion, RechazoImportacion,
// ErrorBaseDatos).
ResumenImportacion ImportarArchivoDatosEmpresa(Conexion& conexion, const QByteArray& contenido);
// The same over a reader of the file, which the program opens on the file itself (read piece by piece
// as the import goes). A file that cannot be read to its end throws ArchivoIlegible; that, or a damaged
// end of the file, is told before any fault the import met on the way, as if the file had been read
// whole first.
ResumenImportacion ImportarArchivoDatosEmpresa(Conexion& conexion, LectorContenedor& lector);

// The text that tells the user what an import wrote.
QString TextoResumenImportacion(const ResumenImportacion& resumen);

// The main window's "Importar Datos QERN": asks for the diskette (drive A:, then B:), imports its
// "DatosEmpresa.txt" on the main window's connection and tells the user how it went. Returns true
// when data were imported: the caller then reloads its company list. codigoEmpresaImportada is the
// main window's CodigoEmpresaImportada, set to the file's company after an import.
bool ImportarDatosEmpresa(Conexion& conexion, qint64& codigoEmpresaImportada);

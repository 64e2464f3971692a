#pragma once

#include "presentation/GeneradorArchivo.h"
#include "presentation/LineaPresentador.h"

#include <QList>
#include <QString>
#include <functional>

class Conexion;

// The presentation file of a registration ("I") or an update ("AO", and the full "AE" that the main
// window's menu opens): five header records (control code, presenter line, registry code, company name,
// CUIT) and the company's data in 44 table blocks, checked on the way for what the registry requires.
//
// The presentation road calls it once the control code is stored, with the file's path in the
// presentations folder:
//
//     DatosArchivoPresentacion datos{empresa, razonSocial, codigoQern, cuit, codigo, presentador, marca};
//     const auto avanzar = [&](int n) { barra->setValue(barra->value() + n); };
//     if (!GenerarArchivo(conexion, datos, carpeta + u'/' + nombre, avanzar))
//         return; // a check stopped it (its message shown) or the user cancelled; no file was left
//
// The checks' messages and the question about works in execution go through Dialogos.
struct DatosArchivoPresentacion
{
    qint64 empresa = 0;
    QString razonSocial;
    QString codigoQern; // empty for a registration
    QString cuit;
    QString codigoControl; // plain
    Presentador presentador;
    // Set by the capacity expiry for a balance within the first fiscal year: a missing income statement
    // then leaves its block out instead of stopping the file.
    bool resultadosOpcionales = false;
};

// Writes the file to `ruta` under a temporary name, renamed when complete. True when the whole file is
// written. False when a check stopped it or the user chose Cancel at the works-in-execution question;
// nothing is then left under `ruta`. `avanzar` gets 10 for each step of a progress bar of 0 to 500 (440
// for a whole society, 450 for a whole sole proprietorship). A failed query (ErrorBaseDatos) or a
// failure of the disk or of a value the file cannot hold (ErrorContenedor) is thrown for the road to
// report; nothing is left under `ruta` either.
bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos, const QString& ruta,
                    const std::function<void(int)>& avanzar = {});

// The same file with other blocks after the header: the extraordinary update's choice
// (BloquesExtraordinarios).
bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos,
                    const QList<GeneradorArchivo::Bloque>& bloques, const QString& ruta,
                    const std::function<void(int)>& avanzar = {});

// The file's checks before it is written, as GenerarArchivo runs them: the presenter's line and the
// blocks' rules and checks, writing nothing. Nothing when one stopped the file (its message shown, or the
// user chose Cancel).
std::optional<GeneradorArchivo::Comprobado> ComprobarArchivo(Conexion& conexion,
                                                             const DatosArchivoPresentacion& datos,
                                                             const QList<GeneradorArchivo::Bloque>& bloques);

// The file built in memory after ComprobarArchivo, its checks not run again (GeneradorArchivo::Construir).
std::optional<GeneradorArchivo::Construido> ConstruirArchivo(Conexion& conexion,
                                                             const DatosArchivoPresentacion& datos,
                                                             const QList<GeneradorArchivo::Bloque>& bloques,
                                                             const GeneradorArchivo::Comprobado& comprobado,
                                                             const std::function<void(int)>& avanzar = {});

// The built file written to `ruta` with the header of `datos` (GeneradorArchivo::Generar); false when the
// presenter's line is refused (told).
bool GenerarArchivo(Conexion& conexion, const DatosArchivoPresentacion& datos,
                    const QList<GeneradorArchivo::Bloque>& bloques,
                    const GeneradorArchivo::Construido& construido, const QString& ruta);

// Reads every stored figure that these blocks of the company's file hold (GeneradorArchivo::ComprobarCifras),
// writing nothing. Throws ErrorBaseDatos naming the first that is no number.
void ComprobarCifrasArchivo(Conexion& conexion, qint64 empresa,
                            const QList<GeneradorArchivo::Bloque>& bloques);

// The 44 blocks of the file, in order (BloquesOrdinarios.cpp). The results-statement flag makes the
// ESTRESULTADO block optional.
QList<GeneradorArchivo::Bloque> BloquesOrdinarios(bool resultadosOpcionales);

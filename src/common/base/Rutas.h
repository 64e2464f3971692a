#pragma once

#include <QString>

// Where the program keeps its files. The data root is $VORANE_HOME when set, else
// ~/.local/share/vorane; the documents root is $VORANE_HOME/Meridal when set, else ~/Meridal.
namespace Rutas {

QString RaizDatos();
QString RutaBaseDatos();    // <data root>/Base de Datos/Registro.db
QString CarpetaBaseDatos(); // <data root>/Base de Datos
QString CarpetaBackups();   // <data root>/Base de Datos/Backups
QString RutaTitulos();      // <data root>/Base de Datos/TitulosRepTec.txt

QString RaizDocumentos();
QString CarpetaPresentaciones(); // <documents root>/Presentaciones
// The PDF that a print run proposes for the forms of a presentation file: in the presentations folder,
// the file's name with ".pdf" for its extension ("20123456786_10042025_I.txt" → …/Presentaciones/
// 20123456786_10042025_I.pdf).
QString PdfPresentacion(const QString& nombreArchivo);
QString CarpetaNotas(); // <documents root>/Notas A QERN

// Read-only resources shipped with the program: next to the executable in the build tree
// (resources/), else under the install prefix's share/vorane.
QString RutaRecursos();
QString RutaPlantillas(); // <resources>/Plantillas

} // namespace Rutas

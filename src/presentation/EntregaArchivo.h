#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <memory>

class QTemporaryDir;

// A presentation file handed in: written whole under a temporary name, and copied to the diskette under a
// temporary name, before the presentation is stored; given its names only once it is. A road that stops
// before then leaves nothing of the file anywhere: what was not named goes with the object. The older
// files of the names stay until the named ones replace them.
//
//     EntregaArchivo entrega(nombre, carpeta, unidad);
//     if (!entrega.Preparar([&](const QString& ruta) { return GeneradorArchivo::Generar(..., ruta); }))
//         return;                 // refused (told): nothing is stored, nothing is left
//     conexion.Confirmar();       // the presentation is made
//     entrega.Nombrar();          // then the files take their names
//
// The drive goes through Unidades.
class EntregaArchivo
{
public:
    // nombre: the file's name. carpeta: the folder of the hard disk that keeps the file (the presentations
    // folder), or empty when only the diskette keeps it (it is then written in a temporary folder).
    // unidad: the drive that gets a copy, 'A' or 'B'; null for none.
    EntregaArchivo(const QString& nombre, const QString& carpeta, QChar unidad);
    ~EntregaArchivo();
    EntregaArchivo(const EntregaArchivo&) = delete;
    EntregaArchivo& operator=(const EntregaArchivo&) = delete;

    // `escribir` writes the whole file at the path it gets (false: it stopped, the user told); the file is
    // then copied to the drive's root under a temporary name. Returns what `escribir` returned. Throws
    // ErrorContenedor when no temporary can be made, Unidades::Error when the copy fails, and what
    // `escribir` throws (an ErrorContenedor naming the file in the folder, or by its name alone, where it
    // named the temporary); nothing of the file is then left, on the hard disk or on the drive.
    bool Preparar(const std::function<bool(const QString& ruta)>& escribir);

    // After Preparar: the file in the folder, then the copy on the drive, take their names, each replacing
    // a file of that name. Throws ErrorContenedor (the folder) or Unidades::Error (the drive).
    void Nombrar();

private:
    void descartar() noexcept;

    QString nombre_;
    QString carpeta_;
    QChar unidad_;
    std::unique_ptr<QTemporaryDir> aparte_;
    QString temporal_;      // the file under its temporary name, on the hard disk
    QString copiaTemporal_; // its copy under a temporary name, on the drive
};

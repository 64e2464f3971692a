#pragma once

#include <QChar>
#include <QString>
#include <functional>

// A presentation file handed in: written whole under a temporary name in the presentations folder, and
// copied to the diskette under a temporary name, before the presentation is stored; given its names only
// once it is. A road that stops before then leaves nothing of the file anywhere: what was not named goes
// with the object. Once the presentation is stored nothing of the file is thrown away: a name that cannot
// be taken leaves the complete file where Nombrar says. The older files of the names stay until the named
// ones replace them, and so do the copies of earlier files kept aside and what the user was told of them.
// Both copies are flushed and marked complete (".<name>.XXXXXX.completo") before the commit: a run stopped
// between the commit and the names leaves them for the start-up to name, and one stopped before the commit
// leaves temporaries that it removes (RestosEntrega).
//
//     EntregaArchivo entrega(nombre, carpeta, unidad);
//     if (!entrega.Preparar([&](const QString& ruta) { return GeneradorArchivo::Generar(..., ruta); }))
//         return;                 // refused (told): nothing is stored, nothing is left
//     conexion.Confirmar();       // the presentation is made
//     const auto nombrado = entrega.Nombrar();  // then the files take their names
//     if (!nombrado.aviso.isEmpty()) {
//         avisar(nombrado.aviso);  // stored; where the file is and how to finish
//         entrega.Avisado();       // a copy left marked is no stop for the start-up
//     }
//
// The drive goes through Unidades.
class EntregaArchivo
{
public:
    // What became of the file once the presentation is stored.
    struct Nombrado
    {
        bool enCarpeta = false; // the file has its name in the presentations folder
        QString aviso;          // empty when every copy took its name; else what the user is told
    };

    // nombre: the file's name. carpeta: the folder of the hard disk that keeps the file (the presentations
    // folder), or empty when only the diskette keeps it (it is then written aside in the presentations
    // folder, and kept there under its name only when the copy cannot be named). unidad: the drive that
    // gets a copy, 'A' or 'B'; null for none. copiaDesdeInicio: the main window's copy to diskette finds
    // the file in the folder (a registration or update file), which the user is told to use to finish.
    EntregaArchivo(const QString& nombre, const QString& carpeta, QChar unidad,
                   bool copiaDesdeInicio = false);
    ~EntregaArchivo();
    EntregaArchivo(const EntregaArchivo&) = delete;
    EntregaArchivo& operator=(const EntregaArchivo&) = delete;

    // Checks that each final name can be taken (ErrorContenedor naming the file and what holds its name)
    // and probes the diskette (Unidades::Error); then `escribir` writes the whole file at the path it gets
    // (false: it stopped, the user told), and the file is copied to the drive's root under a temporary
    // name. Returns what `escribir` returned. Throws ErrorContenedor when the folder or a temporary cannot
    // be made, Unidades::Error when the copy fails, and what `escribir` throws (an ErrorContenedor naming
    // the file in the folder, or by its name alone, where it named the temporary); nothing of the file is
    // then left, on the hard disk or on the drive.
    bool Preparar(const std::function<bool(const QString& ruta)>& escribir);

    // After Preparar and the commit: the file in the folder, then the copy on the drive, take their names,
    // each replacing a file of that name. A copy on the drive that cannot be named is removed (the hard
    // disk keeps the file); the file of the hard disk is kept, under its name or beside it. Once the file
    // has its name where it is kept (the folder, or the diskette that alone keeps it), the copies of earlier
    // files of the name kept in the presentations folder go, and what the user was told of them
    // (ArchivosAvisados). Never throws.
    Nombrado Nombrar();
    // After the user saw Nombrado::aviso: a copy that stayed under its marked temporary name (a folder or
    // a diskette that took no rename) is one the user knows of, which the start-up names without telling
    // of a stop (ArchivosAvisados).
    void Avisado() const;

    // Why the folder of the hard disk refused the name (an errno), in its own words: the drive's speak of
    // the diskette.
    static QString CausaEnCarpeta(int numero);
    // How the user gives a complete file kept beside its name the name `nombre` that the folder refused
    // for that cause: a name something holds is freed first.
    static QString ComoDarNombre(int numero, const QString& nombre);

private:
    void descartar() noexcept;
    QString aviso(const QString& enDisco, int fallaCarpeta, int fallaUnidad, bool enUnidad) const;

    QString nombre_;
    QString carpeta_;
    QString trabajo_; // where the file is written: carpeta_, or the presentations folder
    QChar unidad_;
    bool copiaDesdeInicio_;
    QString temporal_;      // the file under its temporary name, on the hard disk
    QString copiaTemporal_; // its copy under a temporary name, on the drive
    QString codigo_;        // the control code the file opens with
};

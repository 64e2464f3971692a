#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// The diskette drives A: and B:. Here they are the first two mounted removable volumes, in the order
// of their mount points; $VORANE_UNIDAD_A and $VORANE_UNIDAD_B name folders that take the place of
// either drive (for tests), and on a machine without removable media the folder chosen once for a
// drive plays it (setting "Unidades/A" or "Unidades/B").
class Unidades
{
public:
    // The three failures the user is told about by name; anything else is Otra.
    enum class Falla
    {
        NoPreparada,  // no readable, writable medium in the drive
        Llena,        // no room for the file
        NoDisponible, // the drive is gone
        Otra
    };

    class Error : public std::runtime_error
    {
    public:
        Error(Falla falla, const QString& archivo, const QString& detalle);
        Falla falla() const { return falla_; }
        const QString& archivo() const { return archivo_; }
        const QString& detalle() const { return detalle_; }

    private:
        Falla falla_;
        QString archivo_;
        QString detalle_;
    };

    struct Estado
    {
        QString raiz; // the folder where the drive's medium is mounted; empty when there is none
        bool existe = false;
        bool extraible = false;
        bool lista = false; // a medium is inserted and can be read
        qint64 libre = 0;   // bytes available to the user
    };

    virtual ~Unidades() = default;

    // letra: 'A' or 'B'.
    virtual Estado Consultar(QChar letra) const;

    // The folder to read the drive's files from; empty when it holds no readable medium. When there is
    // neither a medium nor a folder set for the drive, asks once for the folder that plays it and
    // remembers it; empty when the user cancels.
    QString CarpetaParaLeer(QChar letra) const;

    // The state of a drive that holds a medium ready to be read and written. Throws Error naming archivo
    // (NoDisponible, NoPreparada) when it does not.
    Estado Preparada(QChar letra, const QString& archivo) const;

    // Creates in the folder raiz the hidden file ".<nombre>.XXXXXX", where a file of that name is
    // written before it takes its name. Returns its open descriptor and sets ruta to its path; -1 with
    // errno set when it cannot be created.
    static int CrearTemporal(const QString& raiz, const QString& nombre, QByteArray& ruta);

    // Copies archivo to the root of the drive under its own name, replacing a file of that name. The
    // copy is written under a temporary name, flushed to the medium and then renamed, so the drive never
    // holds half a file under the final name. Throws Error.
    void Copiar(const QString& archivo, QChar letra) const;
    // The first half of Copiar: the whole copy, to be named `nombre`, written and flushed under a
    // temporary name at the drive's root, whose path it returns. Throws Error, leaving nothing there.
    QString CopiarAparte(const QString& archivo, QChar letra, const QString& nombre) const;
    // The second half: the copy at temporal takes the name `nombre` in its folder, replacing a file of
    // that name. Throws Error naming archivo (the file copied), the copy removed.
    static void DarNombreCopia(const QString& temporal, const QString& nombre, const QString& archivo);

    // Tells the user about a failed copy: the messages of the three named failures, and a plain one
    // naming the file for any other.
    static void InformarFalla(const Error& error);

    // The failure an errno of a write to removable media stands for.
    static Falla FallaDeErrno(int numero);
    // What an errno of the drive means, as a sentence for the user ("El diskette está protegido contra
    // escritura."): the detail of an Error.
    static QString DescripcionFalla(int numero);

protected:
    // The mount points of the removable volumes, sorted.
    virtual QStringList Montajes() const;
};

// The service in force: the system's drives by default; tests may install another.
Unidades& unidades();
// Installs a service (not owned); nullptr goes back to the system's. Returns the previous one.
Unidades* EstablecerUnidades(Unidades* servicio);

namespace UnidadesSistema {

// The mount points of removable volumes listed in a mount table (the text of /proc/mounts), one per
// device, sorted. esExtraible tells whether a device (a path under /dev) is removable.
QStringList MontajesExtraibles(const QByteArray& tablaMontajes,
                               const std::function<bool(const QString& dispositivo)>& esExtraible);

// Whether the block device is on removable media, by /sys/block/<disk>/removable.
bool DispositivoExtraible(const QString& dispositivo);

} // namespace UnidadesSistema

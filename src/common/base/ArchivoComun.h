#pragma once

#include <QFile>
#include <QString>

// A file that the program reads from outside (the company data file of a diskette, a backup to restore,
// the titles file, a template, the database itself): only a regular file is opened. Whatever else a user
// may leave under its name is refused as a file that cannot be read, and never waits: a named pipe would
// hold an opening for reading until someone writes to it, a device may never end, a folder is no file.
// It is looked at before it is opened, and opened without waiting and looked at again, so that nothing
// put in its place meanwhile is read either. A file that SQLite opens is checked with EsComun first.
//
//     ArchivoComun archivo(ruta);
//     if (!archivo.open(QIODevice::ReadOnly))
//         ... the file's own "cannot be read" message; archivo.errorString() says why ...
class ArchivoComun : public QFile
{
public:
    explicit ArchivoComun(const QString& ruta);

    // ReadOnly, or ReadWrite (the file made when there is none), with Unbuffered if wanted. False when
    // it cannot be opened or is not a regular file (a link to one is): errorString() then says why, in
    // Spanish for the latter (NoEsComun()).
    bool open(OpenMode modo) override;
    // After an open that failed: whether the system refused it for want of permission.
    bool SinPermiso() const { return sinPermiso_; }
    // The name it was made with, also while it is open.
    QString fileName() const override;
    void close() override;

    // Whether ruta names a regular file, or a link to one.
    static bool EsComun(const QString& ruta);
    // Why a folder, a device or a pipe is not read: "no es un archivo común".
    static QString NoEsComun();

private:
    QString ruta_;
    bool sinPermiso_ = false;
};

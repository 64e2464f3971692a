#pragma once

#include <QMetaType>
#include <QString>
#include <atomic>
#include <thread>

// Something that is not a regular file, put under a file's name where a reader of the program expects
// one: a named pipe, a folder or a device (a link to /dev/null). A pipe comes with a thread that keeps
// opening its writing end: a reader that opens it for reading, which would wait for ever for a writer,
// finds one at once and reads its end, so that a test of a reader that forgets to refuse it fails
// instead of hanging; Abierta() tells that it was opened. Use, in a test with a table of the three:
//
//     void X::noComun_data() { NoComun::Filas(); }
//     void X::noComun()
//     {
//         QFETCH(NoComun::Tipo, tipo);
//         NoComun archivo(tipo, ruta);   // after the folder that holds it, so that it goes first
//         QVERIFY(archivo.Hecho());
//         ... the reader gives that file's "cannot be read" message; nothing was read ...
//         QVERIFY(!archivo.Abierta());
//     }
class NoComun
{
public:
    enum class Tipo
    {
        Tuberia,
        Carpeta,
        Dispositivo
    };

    NoComun(Tipo tipo, const QString& ruta);
    ~NoComun();
    NoComun(const NoComun&) = delete;
    NoComun& operator=(const NoComun&) = delete;

    bool Hecho() const { return hecho_; }
    // Whether something opened the pipe for reading: a reader that refuses it never does.
    bool Abierta() const { return abierta_; }

    // The column "tipo" and a row for each kind.
    static void Filas();

private:
    QString ruta_;
    bool hecho_ = false;
    std::atomic<bool> parar_{false};
    std::atomic<bool> terminado_{false};
    std::atomic<bool> abierta_{false};
    std::thread escritor_;
};

Q_DECLARE_METATYPE(NoComun::Tipo)

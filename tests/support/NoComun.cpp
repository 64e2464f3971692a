/*
 * Creates a folder, a link or a named pipe at a path and, for the pipe, runs a thread that opens
 * the writing end again and again. The destructor stops that thread through the atomic flags they
 * share; what was created stays on disk.
 */
#include "support/NoComun.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

NoComun::NoComun(Tipo tipo, const QString& ruta) : ruta_(ruta)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    switch (tipo) {
    case Tipo::Carpeta:
        hecho_ = QDir().mkpath(ruta);
        return;
    case Tipo::Dispositivo:
        hecho_ = QFile::link(u"/dev/null"_s, ruta);
        return;
    case Tipo::Tuberia:
        hecho_ = ::mkfifo(nombre.constData(), 0600) == 0;
        break;
    }
    if (!hecho_)
        return;
    escritor_ = std::thread([this, nombre] {
        while (!parar_) {
            // Blocks until somebody opens the reading end; the close below then gives that reader
            // an end of file.
            const int fd = ::open(nombre.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                // Once parar_ is set the reader may be the destructor itself, which must not
                // count.
                if (!parar_)
                    abierta_ = true;
                ::close(fd);
            }
        }
        terminado_ = true;
    });
}

NoComun::~NoComun()
{
    if (!escritor_.joinable())
        return;
    parar_ = true;
    // The writer waits in its opening for a reader: this one lets it go, as often as it takes.
    const QByteArray nombre = QFile::encodeName(ruta_);
    // Repeated because the thread may pass its check of parar_ and block again; O_NONBLOCK lets
    // this opening return without a writer.
    while (!terminado_) {
        const int fd = ::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (fd >= 0)
            ::close(fd);
    }
    escritor_.join();
}

void NoComun::Filas()
{
    QTest::addColumn<NoComun::Tipo>("tipo");
    QTest::newRow("tubería") << Tipo::Tuberia;
    QTest::newRow("carpeta") << Tipo::Carpeta;
    QTest::newRow("dispositivo") << Tipo::Dispositivo;
}

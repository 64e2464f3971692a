#pragma once

// The main window's first paint, told to whoever starts the program with VORANE_AVISO_PINTURA naming a
// file (the start-up bench, which also starts its own bare programs through this header: it needs
// nothing but Qt Widgets). Without the variable the program only shows its window.
//
// The line written, once the pass of events that painted the window has returned (every child painted
// in it): "pintada WIDTH HEIGHT CONSTRUCTORS MAIN PAINT CPU", the monotonic clock in nanoseconds when the
// program's own static constructors began (every shared library loaded, relocated and initialised), when
// main began and at the paint, and the CPU time the process had spent by then.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace PrimeraPintura {

// The monotonic clock, in nanoseconds.
inline qint64 Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The CPU time of the whole process (every thread), in nanoseconds.
inline qint64 Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The first of the program's own static constructors to run.
inline qint64 constructores = 0;
[[gnu::constructor(101)]] inline void MarcarConstructores()
{
    constructores = Ahora();
}

// Sees a paint event of the window or of any of its children.
class Filtro : public QObject
{
public:
    bool pintada = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            pintada = true;
        return QObject::eventFilter(objeto, evento);
    }
};

// Shows the window and returns once the pass of events that painted it has returned.
inline void MostrarPintada(QWidget& ventana)
{
    Filtro filtro;
    ventana.installEventFilter(&filtro);
    ventana.show();
    while (!filtro.pintada || !ventana.windowHandle() || !ventana.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ventana.removeEventFilter(&filtro);
}

// Shows the main window; under VORANE_AVISO_PINTURA, waits for its first paint and tells it. inicioMain:
// Ahora() taken first thing in main.
inline void Mostrar(QWidget& ventana, qint64 inicioMain)
{
    const QByteArray archivo = qgetenv("VORANE_AVISO_PINTURA");
    if (archivo.isEmpty()) {
        ventana.show();
        return;
    }
    MostrarPintada(ventana);
    const qint64 pintura = Ahora();
    const qint64 cpu = Cpu();
    if (FILE* f = std::fopen(archivo.constData(), "a")) {
        std::fprintf(f, "pintada %d %d %lld %lld %lld %lld\n", ventana.width(), ventana.height(),
                     constructores, inicioMain, pintura, cpu);
        std::fclose(f);
    }
}

} // namespace PrimeraPintura

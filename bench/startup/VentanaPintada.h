#pragma once

// The child side of the start-up bench, shared by the program's start-up and the bare window: shows the
// window and reports on standard output, as soon as it has been painted for the first time,
// "pintada WIDTH HEIGHT CONSTRUCTORES MAIN PINTURA": the monotonic clock, in nanoseconds, when the
// program's own static constructors began (every shared library loaded, relocated and initialised), when
// main began (those constructors done) and at the paint. Header only, so that the bare window's program
// links nothing but Qt Widgets.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace VentanaPintada {

inline qint64 Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The first of the program's own constructors to run.
inline qint64 constructores = 0;
[[gnu::constructor(101)]] inline void MarcarConstructores()
{
    constructores = Ahora();
}

// Sees the window's first paint event; the whole window is painted in the same pass.
class Pintura : public QObject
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

// main: the time it began, taken first thing.
inline int Mostrar(QWidget& ventana, qint64 inicioMain)
{
    Pintura pintura;
    ventana.installEventFilter(&pintura);
    ventana.show();
    // The pass that painted the window returns before the report: every child was painted in it.
    while (!pintura.pintada || !ventana.windowHandle() || !ventana.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ventana.removeEventFilter(&pintura);
    std::printf("pintada %d %d %lld %lld %lld\n", ventana.width(), ventana.height(), constructores,
                inicioMain, Ahora());
    std::fflush(stdout);
    return 0;
}

} // namespace VentanaPintada

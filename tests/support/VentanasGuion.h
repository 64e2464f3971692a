#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QWidget;

// Shows a window and waits until it is the active one (offscreen too), so that focus and keys reach it.
bool MostrarActiva(QWidget* ventana);

// The scripted runner of modal windows (EjecutarModal). While it lives, each window the program shows
// modally must be the next step of its script: it is shown (not modally), the step's action drives it
// with QTest (type, click "Aceptar"...), and the runner returns the window's result. A window of another
// class, one beyond the script, one the action leaves open, and steps left unused fail the test.
// A test program linked with this file never opens a real modal window: outside a script any modal
// window fails the test and is answered as cancelled. Use:
//
//     VentanasGuion ventanas;
//     ventanas.Esperar<FRMNuevoLugar>([](FRMNuevoLugar& d) {
//         QTest::keyClicks(d.TXTNombre, u"rosario"_s);
//         QTest::mouseClick(d.BotonAceptar(), Qt::LeftButton);
//     });
class VentanasGuion
{
public:
    VentanasGuion();
    ~VentanasGuion();
    VentanasGuion(const VentanasGuion&) = delete;
    VentanasGuion& operator=(const VentanasGuion&) = delete;

    template <class T> VentanasGuion& Esperar(std::function<void(T&)> accion)
    {
        pasos_.append([accion = std::move(accion)](QDialog& d) {
            T* propia = dynamic_cast<T*>(&d);
            if (propia)
                accion(*propia);
            return propia != nullptr;
        });
        return *this;
    }

    int Pendientes() const { return int(pasos_.size()); }
    // The captions of the windows shown, in order.
    const QStringList& Mostradas() const { return mostradas_; }

private:
    int correr(QDialog& ventana);

    QList<std::function<bool(QDialog&)>> pasos_;
    QStringList mostradas_;
    std::function<int(QDialog&)> anterior_;
};

#pragma once

#include "common/base/Dialogos.h"
#include "common/ventanas/Aspecto.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLineEdit;

// The required boxes of a dialog, checked all at once: every failing box is painted in the info
// background (yellow) and every passing one white, and one message tells the user. Use:
//
//     requeridos.Agregar(TXTNombre);                       // not empty
//     requeridos.Agregar(TXTFecha);                        // a CajaFecha: neither empty nor "dd/mm/yyyy"
//     requeridos.Agregar(CBTipo, [this] { return CBTipo->currentIndex() >= 0; });
//     requeridos.Agregar(TXTApellido, CuadrosRequeridos::TieneNombre(TXTApellido)); // not only blanks
//     ...
//     if (!requeridos.Comprobar(u"Ingrese todos los datos señalados con amarillo."_s)) return false;
class CuadrosRequeridos
{
public:
    using Condicion = std::function<bool()>;

    // A box and its condition; without one, the box must hold some text (see TieneTexto).
    void Agregar(QWidget* cuadro, Condicion completo = {});

    // Paints every box and returns true when all pass.
    bool Pintar();
    // Pintar, and when some box fails shows the message (OK, information icon, empty title).
    bool Comprobar(const QString& mensaje);
    bool Comprobar(const Dialogos::Mensaje& mensaje);

    // Paints every box yellow: dialogs that show their required boxes so from the start.
    void PintarTodos();
    // The colour of a passing box (white unless the window says otherwise).
    void EstablecerColorCompleto(const QColor& color) { completo_ = color; }

    // The default condition: a line edit with text (a date box neither empty nor the placeholder), a
    // combo box with a chosen or typed text, a text edit with text.
    static bool TieneTexto(const QWidget* cuadro);
    // A name: some text besides blanks.
    static Condicion TieneNombre(const QLineEdit* cuadro);

private:
    struct Cuadro
    {
        QPointer<QWidget> widget;
        Condicion completo;
    };
    QList<Cuadro> cuadros_;
    QColor completo_ = Aspecto::kCompleto;
};

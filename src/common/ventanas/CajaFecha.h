#pragma once

#include "common/base/Dialogos.h"
#include "common/ventanas/ReglaFecha.h"

#include <QDate>
#include <QLineEdit>
#include <functional>

// A date box. When the user leaves it, the text is cleaned and checked by ReglaFecha; a refused text
// shows the box's message and keeps the focus in the box (ComprobarAlSalir). Use:
//
//     fecha = new CajaFecha(this);
//     fecha->EstablecerMensajes(u"La fecha de inicio no es válida."_s);   // information icon, empty title
//     fecha->MostrarMascara();                                            // shows "dd/mm/yyyy" when new
//     ... fecha->Vacia(), fecha->Fecha(), fecha->EstablecerFecha(d)
class CajaFecha : public QLineEdit
{
    Q_OBJECT

public:
    explicit CajaFecha(QWidget* padre = nullptr);

    // The box's two messages: a date that is not valid, and a valid one not written dd/mm/yyyy.
    void EstablecerMensajes(const Dialogos::Mensaje& noValida, const Dialogos::Mensaje& formato);
    // The usual form: the second text is the first followed by " Formato válido: dd/mm/yyyy"; both with
    // the OK button, the information icon and an empty title.
    void EstablecerMensajes(const QString& noValida);
    void EstablecerOpciones(const ReglaFecha::Opciones& opciones);

    // The window's own rule after a valid date (compare it with other dates...): shows its message and
    // returns false to keep the focus.
    void EstablecerComprobacionAdicional(std::function<bool()> comprobacion);

    void MostrarMascara();               // puts the placeholder "dd/mm/yyyy" in the box
    void MascaraAlEntrar(bool mostrar);  // an empty box shows the placeholder when entered
    void SeleccionarAlEntrar(bool todo); // entering the box selects its whole text (also by mouse)

    bool Vacia() const;                       // empty or the placeholder
    QDate Fecha() const;                      // the date read day first; invalid when there is none
    void EstablecerFecha(const QDate& fecha); // dd/MM/yyyy, or empty for an invalid date

    // What leaving the box runs: clean, check, message. False when refused.
    bool Comprobar();

protected:
    void focusInEvent(QFocusEvent* evento) override;

private:
    Dialogos::Mensaje noValida_;
    Dialogos::Mensaje formato_;
    ReglaFecha::Opciones opciones_;
    std::function<bool()> adicional_;
    bool mascaraAlEntrar_ = false;
    bool seleccionarAlEntrar_ = false;
};

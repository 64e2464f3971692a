/*
 * Ties a line edit to the date rules of ReglaFecha. The constructor registers Comprobar to run
 * when the box is left; it puts the cleaned text back, then shows one of the two stored messages
 * or passes a valid date on to the window's own rule. The placeholder counts as empty, so a box
 * showing it gives no date.
 */
#include "common/ventanas/CajaFecha.h"

#include "common/base/Formato.h"
#include "common/ventanas/ComprobacionSalida.h"
#include "common/ventanas/ValorIntacto.h"

#include <QFocusEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

CajaFecha::CajaFecha(QWidget* padre) : QLineEdit(padre)
{
    EstablecerMensajes(u"La fecha ingresada no es válida."_s);
    ComprobarAlSalir(this, [this] { return Comprobar(); });
}

void CajaFecha::EstablecerMensajes(const Dialogos::Mensaje& noValida, const Dialogos::Mensaje& formato)
{
    noValida_ = noValida;
    formato_ = formato;
}

void CajaFecha::EstablecerMensajes(const QString& noValida)
{
    EstablecerMensajes(
        {noValida, QString(), Dialogos::Icono::Informacion},
        {noValida + u" Formato válido: dd/mm/yyyy"_s, QString(), Dialogos::Icono::Informacion});
}

void CajaFecha::EstablecerOpciones(const ReglaFecha::Opciones& opciones)
{
    opciones_ = opciones;
}

void CajaFecha::EstablecerComprobacionAdicional(std::function<bool()> comprobacion)
{
    adicional_ = std::move(comprobacion);
}

void CajaFecha::MostrarMascara()
{
    setText(QString::fromUtf16(ReglaFecha::kMascara));
}

void CajaFecha::MascaraAlEntrar(bool mostrar)
{
    mascaraAlEntrar_ = mostrar;
}

void CajaFecha::SeleccionarAlEntrar(bool todo)
{
    seleccionarAlEntrar_ = todo;
}

bool CajaFecha::Vacia() const
{
    return ReglaFecha::EsVacia(text());
}

QDate CajaFecha::Fecha() const
{
    // Emptiness is tested first, so the placeholder yields an invalid QDate without being parsed.
    return Vacia() ? QDate() : Formato::LeerFecha(text());
}

void CajaFecha::EstablecerFecha(const QDate& fecha)
{
    setText(fecha.isValid() ? Formato::FechaCorta(fecha) : QString());
}

bool CajaFecha::Comprobar()
{
    const ReglaFecha::Comprobacion c = ReglaFecha::Comprobar(text(), opciones_);
    if (c.texto != text()) {
        // The date as the rule writes it is still what the user typed, or still the stored one.
        ValorIntacto::Reescribir(this, c.texto);
    }
    switch (c.resultado) {
    // An empty box is accepted without calling adicional_, so that rule never runs for a missing
    // date.
    case ReglaFecha::Resultado::Vacia:
        return true;
    case ReglaFecha::Resultado::NoValida:
        dialogos().Mostrar(noValida_);
        return false;
    case ReglaFecha::Resultado::Formato:
        dialogos().Mostrar(formato_);
        return false;
    case ReglaFecha::Resultado::Valida:
        break;
    }
    // Reached only with a valid date whose cleaned text is already in the box, so the window's
    // rule can read it with Fecha().
    return adicional_ ? adicional_() : true;
}

void CajaFecha::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    // A plain setText would clear the modified flag, hence the call to Reescribir.
    if (mascaraAlEntrar_ && text().isEmpty())
        ValorIntacto::Reescribir(this, QString::fromUtf16(ReglaFecha::kMascara));
    // A click places the cursor after the focus arrives: select once the click is done.
    if (seleccionarAlEntrar_ || (mascaraAlEntrar_ && text() == QStringView(ReglaFecha::kMascara)))
        QTimer::singleShot(0, this, [this] {
            // The focus may have moved on before the timer fires, and selecting then would mark a
            // box the user has left.
            if (hasFocus())
                selectAll();
        });
}

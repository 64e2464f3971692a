/*
 * Holds a list of boxes with their conditions, and at each check evaluates them, colours the boxes
 * by the result and shows one message if any failed. Both Comprobar overloads go through Pintar,
 * which falls back on TieneTexto for a box added without a condition. No result is kept, so the
 * colours follow the boxes' contents as of the last call.
 */
#include "common/ventanas/CuadrosRequeridos.h"

#include "common/ventanas/CajaFecha.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void CuadrosRequeridos::Agregar(QWidget* cuadro, Condicion completo)
{
    cuadros_.append({cuadro, std::move(completo)});
}

bool CuadrosRequeridos::Pintar()
{
    bool todos = true;
    for (const Cuadro& c : std::as_const(cuadros_)) {
        // A box destroyed since it was added reads as null here and does not count as failing.
        if (!c.widget)
            continue;
        const bool lleno = c.completo ? c.completo() : TieneTexto(c.widget);
        Aspecto::PintarFondo(c.widget, lleno ? completo_ : Aspecto::kRequerido);
        // The condition has already run by now, so a failing box does not keep the later ones from
        // being painted.
        todos = todos && lleno;
    }
    return todos;
}

bool CuadrosRequeridos::Comprobar(const QString& mensaje)
{
    return Comprobar(Dialogos::Mensaje{mensaje, QString(), Dialogos::Icono::Informacion});
}

bool CuadrosRequeridos::Comprobar(const Dialogos::Mensaje& mensaje)
{
    if (Pintar())
        return true;
    dialogos().Mostrar(mensaje);
    return false;
}

void CuadrosRequeridos::PintarTodos()
{
    for (const Cuadro& c : std::as_const(cuadros_)) {
        if (c.widget)
            Aspecto::PintarFondo(c.widget, Aspecto::kRequerido);
    }
}

bool CuadrosRequeridos::TieneTexto(const QWidget* cuadro)
{
    if (auto* fecha = qobject_cast<const CajaFecha*>(cuadro))
        return !fecha->Vacia();
    if (auto* linea = qobject_cast<const QLineEdit*>(cuadro))
        return !linea->text().isEmpty();
    // At index -1 an editable combo passes on its typed text, while a fixed one fails.
    if (auto* combo = qobject_cast<const QComboBox*>(cuadro))
        return !combo->currentText().isEmpty() && (combo->isEditable() || combo->currentIndex() >= 0);
    if (auto* texto = qobject_cast<const QPlainTextEdit*>(cuadro))
        return !texto->toPlainText().isEmpty();
    if (auto* texto = qobject_cast<const QTextEdit*>(cuadro))
        return !texto->toPlainText().isEmpty();
    // Other kinds of widget pass, so they need a condition of their own.
    return true;
}

CuadrosRequeridos::Condicion CuadrosRequeridos::TieneNombre(const QLineEdit* cuadro)
{
    // Holds the bare pointer: Pintar skips the condition once the box it was added with is gone.
    return [cuadro] { return !cuadro->text().trimmed().isEmpty(); };
}

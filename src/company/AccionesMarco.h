#pragma once

#include <QString>
#include <functional>

class Conexion;
class QPushButton;
class QWidget;

// What the buttons of the registrations window's frames share.

// A row button of a frame: its caption is also its tip; Enter does not press it.
QPushButton* BotonMarco(const QString& nombre, const QString& texto, QWidget* padre);

// "¿Confirma la eliminación del dato seleccionado?" (Yes/No, "Advertencia!"): true on Yes.
bool ConfirmarEliminacionDato();

// A write of one of the registrations window's frames, run at once inside the window's transaction as a
// whole step: a database failure writes nothing of it and tells the user in the frame's words (the
// duplicate's own words when the database refused an equal key and the frame has them), from the frame
// desde (a lost transaction closes its window). A write that follows a record dialog is the dialog's
// own (DialogoRegistro::EstablecerEscritura), so that a failure keeps the user's edit. Use:
//
//     if (EscribirEnMarco(this, *conexion_, [&] { AfipEmpresaRepo::EliminarActividad(...); },
//                         u"No pudo eliminarse la actividad secundaria."_s))
//         ... remove the entry, emit modificado()
bool EscribirEnMarco(QWidget* desde, Conexion& conexion, std::function<void()> paso, const QString& fallo,
                     const QString& duplicado = {});

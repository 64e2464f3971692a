#pragma once

#include "common/base/Dialogos.h"

#include <QString>
#include <functional>
#include <optional>

class Conexion;
class DialogoRegistro;
class DialogosGuion;

// Another program holding the database while a record dialog is accepted, as a user meets it: "Aceptar"
// with the database busy must keep the dialog open with the edit, and "Aceptar" once it is free must
// write and close. Use, inside the dialog's step of a VentanasGuion:
//
//     guion.Mensaje(MensajeBaseOcupada(u"No se pudo cargar el nuevo email."_s));
//     ...
//     Escribir(d.CajaNombre(), u"Ana"_s);
//     AceptarConBaseOcupada(d, [&] { QCOMPARE(d.CajaNombre()->text(), u"Ana"_s); });

// The window's words, then the cause of a busy database, as AvisarError tells them.
Dialogos::Mensaje MensajeBaseOcupada(const QString& mensajeVentana);

// Clicks "Aceptar" while another connection holds the write lock (the dialog must stay open, and
// conservada checks the edit is still shown), then again once the lock is gone (the dialog must close).
void AceptarConBaseOcupada(DialogoRegistro& dialogo, const std::function<void()>& conservada = {});

// Scripts an input box that writes, met while otroPrograma holds the database: tecleado is typed, the
// failure (mensaje) told, and the box asked again; that second asking records the text it shows in
// mostrado, frees the database and accepts the text as shown.
void IngresoConBaseOcupada(DialogosGuion& guion, const QString& texto, const QString& titulo,
                           const QString& tecleado, const Dialogos::Mensaje& mensaje,
                           std::optional<Conexion>& otroPrograma, QString& mostrado);

#pragma once

#include "common/base/Dialogos.h"

#include <QDate>
#include <QString>
#include <optional>

// The rules of a work that need no window: its id, the checks of the work editor's boxes and the
// required data before a work is saved. Pure functions, tested without widgets. Use:
//
//     const QString id = ReglasObra::ComponerId(7, 1, QDate(2003, 2, 1));   // "7_000000101022003"
//     if (auto m = ReglasObra::ValidarDatos(datos)) { dialogos().Mostrar(*m); return false; }
namespace ReglasObra {

// The work id: the company code, "_", the sequence padded to 7 digits and the contract date ddmmyyyy.
QString ComponerId(qint64 empresa, int secuencia, const QDate& contrato);
// The sequence inside a work id of that company; nothing when the id is not one of its ids (another
// company whose code starts with the same digits, or a malformed id).
std::optional<int> SecuenciaDeId(const QString& id, qint64 empresa);
// The greatest sequence the work ids have may reach; the next work is refused beyond it.
inline constexpr int kSecuenciaMaxima = 32767;

// The type of work as the combo shows it and as stored ('P', 'R', 'S', 'C').
QString LetraTipo(const QString& texto);
QString TextoTipo(const QString& letra);

// The amount date "mm/yyyy": its month read as every month is (Formato::LeerMes) and left with two digits,
// so that "3/2004" and "3,0/2004" become "03/2004". Empty and the placeholder pass.
struct FechaMonto
{
    QString texto;                          // the text to leave in the box
    std::optional<Dialogos::Mensaje> error; // the refusal, when refused
};
inline constexpr char16_t kMascaraMonto[] = u"mm/yyyy";
FechaMonto ComprobarFechaMonto(const QString& texto);

// What "Aceptar" of the work editor requires, as the boxes hold it.
struct DatosEditor
{
    QString nombre;
    QString tipo; // the chosen item's text, empty when none
    QString plazo;
    QString monto;
    QString fechaMonto;
    QString especialidad;
    QString pais;
    QString provincia;
    QString localidad;
    QString comitente;
};
// The first missing datum, in the editor's order, as the message to show; nothing when complete.
std::optional<Dialogos::Mensaje> ValidarDatos(const DatosEditor& datos);

} // namespace ReglasObra

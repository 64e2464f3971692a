#pragma once

#include "common/registros/CLSLicitacion.h"
#include "reports/engine/Datos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class Formulario;

// What the preview window does to a design once it has one, by what the design declares: the parameters
// it fills, the draft switches it calls, and the form that follows on paper when the window is closed.
namespace ReglasVistaPrevia {

// The values the caller stored in the window (its setters).
struct Datos
{
    QString empresa;                         // company code, text of a whole number
    QString fecha;                           // presentation date "mm/dd/yyyy", or empty
    QString tipoEmpresa;                     // "S" legal person, any other letter a natural person
    QString tipoDoc;                         // a person's document type
    QString numeroDoc;                       // and number
    QString fechaBalance;                    // "dd/mm/yyyy" as typed, or empty
    QString obra;                            // a work id
    std::optional<Reporte::Filas> equipo;    // the rows of "EquipoFaltante"
    std::optional<CLSLicitacion> licitacion; // the tender of Forms 10 and the Form 9 that follows
};

// A stored value that cannot be handed to the design, in Spanish for the user.
class ErrorDatos : public std::runtime_error
{
public:
    explicit ErrorDatos(const QString& mensaje) : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje)
    {
    }
    const QString& Mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// CargarFecha: a date typed "dd/mm/yyyy" stored as "mm/dd/yyyy"; a text that is not a date stays as it
// is; an empty text stays empty.
QString FechaGuardada(const QString& fecha);

// The load step: logon, the values of each kind the design declares (Formulario::Recibe), its draft
// switches, A4 paper. Throws ErrorDatos for a value that cannot be handed (a company code or a tender's
// client that is not a whole number, an invalid date, a declared kind the caller did not give), and the
// engine's errors for a parameter or subreport the design lacks.
void Preparar(Formulario& diseno, const Datos& datos);

// The subreports of a key are opened by name: a name the design lacks throws.
void AbrirSubinformes(Formulario& diseno, const QStringList& subinformes);

// A form shown after another in its tender mode: its mode and the stored tender.
void PrepararModoLicitacion(Formulario& diseno, const Datos& datos);

// The form that follows on paper when the window showing diseno is closed: what the design declares,
// with the caption and subreports of the following design's registration.
struct Siguiente
{
    QString diseno;
    QString titulo;
    QStringList subinformes;
    bool licitacion = false;
};
std::optional<Siguiente> AlCerrar(const Formulario& diseno);

} // namespace ReglasVistaPrevia

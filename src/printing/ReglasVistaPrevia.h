#pragma once

#include "common/registros/CLSLicitacion.h"
#include "reports/engine/Datos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class Formulario;

// What the preview window does to a design once it has one, by the design's name: the parameters it
// fills, the draft switches it calls, and the form that follows on paper when the window is closed.
namespace ReglasVistaPrevia {

// The values the caller stored in the window (its setters).
struct Datos
{
    QString empresa;                         // company code, text of a whole number
    QString fecha;                           // presentation date "mm/dd/yyyy", or empty
    QString tipoEmpresa;                     // "S" legal person, any other letter a natural person
    QString tipoDoc;                         // a person's document type
    QString numeroDoc;                       // and number
    QString fechaBalance;                    // kept; no design reads it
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

// The groups of the load step.
bool EsEstatico(const QString& diseno);
bool FechaComoFecha(const QString& diseno);
bool FechaComoTexto(const QString& diseno);
bool DeLicitacion(const QString& diseno);
bool DePersona(const QString& diseno);
bool DePersonaEntreApostrofes(const QString& diseno);
bool DeObra(const QString& diseno);

// The draft switches that the preview calls on a design.
bool LlevaNoMostrarFolio(const QString& diseno);
bool LlevaNoMostrarBorradorYFolio(const QString& diseno);
bool LlevaNoMostrarFechaPres(const QString& diseno);

// The load step: logon, parameters by group, draft switches, A4 paper. Throws ErrorDatos for a company
// code that is not a whole number, and the engine's errors for a parameter or subreport the design lacks.
void Preparar(Formulario& diseno, const Datos& datos);

// The subreports of a key are opened by name: a name the design lacks throws.
void AbrirSubinformes(Formulario& diseno, const QStringList& subinformes);

// The three Form 10 designs give the company code to two of their subreports.
void PrepararSubinformesForm10(Formulario& diseno, const Datos& datos);

// Form 9 after a Form 10: its tender mode and the stored tender.
void PrepararForm9Licitacion(Formulario& diseno, const Datos& datos);

// The form that follows on paper when the window showing diseno is closed.
struct Siguiente
{
    QString diseno;
    QString titulo;
    QStringList subinformes;
    bool licitacion = false; // Form 9 in its tender mode
};
std::optional<Siguiente> AlCerrar(const QString& diseno, bool existenObras);

// Form 2B, legal person after CRForm2ASoc (or kind "S"), natural person otherwise.
Siguiente Formulario2B(bool sociedad);

} // namespace ReglasVistaPrevia

/*
 * Fills a design with the values stored in the preview window and works out which form follows it.
 * The design declares what it receives, and Preparar walks that list, turning each kind into typed
 * values and putting them in the fields named for it, in the main report or a subreport. Text that
 * cannot be converted stops the load with ErrorDatos. AlCerrar depends on state that the design
 * gains while it is formatted, so it belongs after the preview has been shown.
 */
#include "printing/ReglasVistaPrevia.h"

#include "common/base/Formato.h"
#include "common/base/Rutas.h"
#include "printing/ClavesFormularios.h"
#include "reports/designs/Formulario.h"

using namespace Qt::StringLiterals;

namespace ReglasVistaPrevia {
namespace {

// The current values are cleared first, so that loading the same design again replaces the value
// instead of adding a second one.
void unico(Reporte::CampoParametro& campo, const QVariant& valor)
{
    campo.BorrarValorActual();
    campo.AgregarValorActual(valor);
}

// An empty subreport name means the main design. A position above 0 wins over the name; otherwise
// the field is looked up by name.
Reporte::CampoParametro& campo(Formulario& diseno, const CampoDestino& destino)
{
    Reporte::Informe& informe =
        destino.subinforme.isEmpty() ? diseno : diseno.AbrirSubinforme(destino.subinforme);
    return destino.posicion > 0 ? informe.ParametroPorPosicion(destino.posicion)
                                : informe.ParametroPorNombre(destino.nombre);
}

// Outer blanks are accepted, so " 12 " gives 12, but an empty text fails like any other
// non-number. The message must hold %1 for the offending text.
int entero(const QString& texto, const QString& mensaje)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorDatos(mensaje.arg(texto));
    return n;
}

QDate fecha(const QString& texto, const QString& formato)
{
    const QDate dia = QDate::fromString(texto, formato);
    if (!dia.isValid())
        throw ErrorDatos(u"La fecha \"%1\" no es válida."_s.arg(texto));
    return dia;
}

// The values of a kind, in the order of its fields; nothing when the caller gave none.
QVariantList valores(Dato dato, const Datos& datos)
{
    // The position in each list is the field it goes to: the document type comes before the
    // number, and the tender gives number, year, client and type.
    switch (dato) {
    case Dato::Empresa:
        return {entero(datos.empresa, u"El código de empresa \"%1\" no es un número."_s)};
    case Dato::Fecha:
        // Parameters are typed values: the stored month-first text read back as the day given.
        if (datos.fecha.isEmpty())
            return {};
        return {fecha(datos.fecha, u"MM/dd/yyyy"_s)};
    case Dato::FechaBalance:
        if (datos.fechaBalance.isEmpty())
            return {};
        return {fecha(datos.fechaBalance, u"dd/MM/yyyy"_s)};
    case Dato::Persona:
        return {datos.tipoDoc, datos.numeroDoc};
    case Dato::Obra:
        return {datos.obra};
    case Dato::Licitacion:
        if (!datos.licitacion)
            return {};
        return {
            datos.licitacion->NroLic, datos.licitacion->AnioLic,
            entero(datos.licitacion->Comitente, u"El comitente \"%1\" de la licitación no es un número."_s),
            datos.licitacion->TipoLic};
    // These kinds give no parameter values; Preparar hands over the equipment rows by itself.
    case Dato::Modo:
    case Dato::Equipo:
        break;
    }
    return {};
}

} // namespace

// "14/03/2006" becomes "03/14/2006", the month-first form that Preparar parses later. A text that
// is not a date passes unchanged and makes Preparar throw if the design takes the date.
QString FechaGuardada(const QString& fecha)
{
    if (fecha.isEmpty())
        return fecha;
    const QDate d = Formato::LeerFecha(fecha);
    return d.isValid() ? d.toString(u"MM/dd/yyyy"_s) : fecha;
}

void Preparar(Formulario& diseno, const Datos& datos)
{
    // A design that reads the equipment takes its rows from the caller, so it is not pointed at
    // the database.
    if (!diseno.Lee(Dato::Equipo))
        diseno.EstablecerBaseDatos(Rutas::RutaBaseDatos());
    for (const Formulario::Recibido& r : diseno.Recibidos()) {
        if (r.dato == Dato::Equipo) {
            if (datos.equipo)
                diseno.EstablecerOrigenDatos(*datos.equipo);
            continue;
        }
        // A single value is repeated in every field of its kind; with several, field i takes value
        // i, and a field past the end gets an empty QVariant.
        const QVariantList v = valores(r.dato, datos);
        if (v.isEmpty())
            continue;
        // A kind of one value may go to several fields (a subreport's copy of the company code).
        for (int i = 0; i < r.campos.size(); ++i)
            unico(campo(diseno, r.campos[i]), v.size() == 1 ? v[0] : v.value(i));
    }
    const InterruptoresVista& interruptores = diseno.Interruptores();
    if (interruptores.noMostrarFolio)
        diseno.NoMostrarFolio();
    if (interruptores.noMostrarBorradorYFolio)
        diseno.NoMostrarBorradorYFolio();
    if (interruptores.noMostrarFechaPres)
        diseno.NoMostrarFechaPres();
    diseno.EstablecerPapel(QPageSize::A4);
}

void AbrirSubinformes(Formulario& diseno, const QStringList& subinformes)
{
    for (const QString& s : subinformes)
        diseno.AbrirSubinforme(s);
}

// The mode is set even when no tender is stored; only the tender's data depend on there being one.
void PrepararModoLicitacion(Formulario& diseno, const Datos& datos)
{
    diseno.modo = u"Licitacion"_s;
    if (datos.licitacion)
        diseno.EstablecerDatosLicitacion(*datos.licitacion);
}

std::optional<Siguiente> AlCerrar(const Formulario& diseno)
{
    const std::optional<FormularioSiguiente> siguiente = diseno.Siguiente();
    if (!siguiente)
        return std::nullopt;
    // Form 8B follows Form 8A only when 8A listed works, as its last row formatted tells.
    if (siguiente->soloConObras && !diseno.ExistenObras)
        return std::nullopt;
    // The caption and subreports come from the registration of the following design, not from the
    // one being closed.
    const ClaveFormulario fila = FilaDeDiseno(siguiente->diseno);
    return Siguiente{siguiente->diseno, fila.titulo, fila.subinformes, siguiente->licitacion};
}

} // namespace ReglasVistaPrevia

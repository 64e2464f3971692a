/*
 * Works out the expiry of a capacity, its cap by a society's term, the heading text and the row
 * changes for specialities, from the arguments alone. Vencimiento picks a year and a month
 * separately and lets UltimoDia turn them into a date; TopeSociedad can then only bring that date
 * forward.
 */
#include "presentation/ReglasPresentacion.h"

#include "common/base/Formato.h"
#include "common/base/ProrrogaSociedad.h"
#include "common/base/RangoNumerico.h"

using namespace Qt::StringLiterals;

namespace ReglasPresentacion {

QString Encabezado(const QString& tipoTramite, const QString& tipoAct)
{
    if (tipoTramite == u"I"_s)
        return u"Datos referentes a la Solicitud de Inscripción de la Empresa:"_s;
    if (tipoAct == u"O"_s)
        return u"Datos referentes a la Solicitud de Actualización Ordinaria de la Empresa:"_s;
    return u"Datos referentes a la Solicitud de Actualización Extraordinaria de la Empresa:"_s;
}

QDate UltimoDia(int anio, int mes)
{
    // A month outside 1 to 12 gives a null date.
    const QDate primero(anio, mes, 1);
    return primero.isValid() ? QDate(anio, mes, primero.daysInMonth()) : QDate();
}

namespace {

// A date as day, month and year: the leap-day alignment may name 29 February of a common year.
struct DiaMesAnio
{
    int dia;
    int mes;
    int anio;

    QDate fecha() const { return QDate(anio, mes, dia); }
};

int mesModulo(int mes)
{
    // December comes out as 0 and is put back: 6 + 6 = 12 gives 12, while 12 + 18 = 30 gives 6.
    const int m = mes % 12;
    return m == 0 ? 12 : m;
}

} // namespace

ResultadoVencimiento Vencimiento(const QDate& inscripcion, int mesCierre, const QDate& balance)
{
    ResultadoVencimiento r;
    // End of the first fiscal year: the closing month of the inscription's year, or of the next one.
    QDate fin = UltimoDia(inscripcion.year(), mesCierre);
    // An inscription on the closing day itself still belongs to the year ending that day.
    if (inscripcion > fin)
        fin = UltimoDia(inscripcion.year() + 1, mesCierre);
    int anio = fin.year();
    int mes = mesCierre;

    DiaMesAnio e1{fin.day(), fin.month(), fin.year()};
    // Closings on 28 and 29 February count as the same regular day, whichever of the two years is
    // leap.
    if (e1.mes == 2 && balance.month() == 2) {
        if (e1.dia == 28 && balance.day() == 29)
            e1.dia = 29;
        else if (e1.dia == 29 && balance.day() == 28)
            e1.dia = 28;
    }

    const auto dentroDelPrimerEjercicio = [&](const QDate& cierre) {
        return inscripcion < balance && balance < cierre.addDays(180);
    };
    if (balance.day() != e1.dia || balance.month() != e1.mes) {
        // Irregular closing: E1 was not touched by the alignment, so it is a valid date.
        const QDate limite = e1.fecha().addDays(180);
        // Closing month 12 and E1 31/12/2020: 180 days later is 29/06/2021, so the expiry is
        // 30/06/2021. Otherwise year and month stay those of E1.
        if (dentroDelPrimerEjercicio(e1.fecha())) {
            r.estadoResultados = true;
            anio = limite.year();
            mes = mesModulo(mesCierre + 6);
        }
    } else {
        // 29 February of a common year goes back to 28, since an invalid date would make the
        // comparison below false.
        if (!e1.fecha().isValid())
            e1.dia = 28;
        r.estadoResultados = dentroDelPrimerEjercicio(e1.fecha());
        // The days give only the year: a balance of 31/12/2020 plus 540 days falls in June 2022,
        // and month 12 + 18 gives 6, so 30/06/2022.
        anio = balance.addDays(540).year();
        mes = mesModulo(mesCierre + 18);
    }
    r.fecha = UltimoDia(anio, mes);
    return r;
}

QDate TopeSociedad(const QDate& fecha, const QDate& vencimientoSociedad, const Decimal& prorrogaAnios)
{
    if (prorrogaAnios == 0)
        return fecha > vencimientoSociedad ? vencimientoSociedad : fecha;
    const QDate prorrogada = ProrrogaSociedad::Prorrogado(vencimientoSociedad, prorrogaAnios);
    return prorrogada < fecha ? prorrogada : fecha;
}

CambiosEspecialidades Cambios(const Especialidades& guardadas, const Especialidades& actuales)
{
    CambiosEspecialidades c;
    for (auto it = guardadas.cbegin(); it != guardadas.cend(); ++it) {
        // A speciality whose date changed enters both lists, so deletions by key must run before
        // the additions.
        if (!actuales.contains(it.key()) || actuales.value(it.key()) != it.value())
            c.borrar.append(it.key());
    }
    for (auto it = actuales.cbegin(); it != actuales.cend(); ++it) {
        if (!guardadas.contains(it.key()) || guardadas.value(it.key()) != it.value())
            c.agregar.insert(it.key(), it.value());
    }
    return c;
}

} // namespace ReglasPresentacion

/*
 * Decides whether a typed closing date can open a new balance, and reads and writes the amounts of
 * the balance. LeerFechaNueva classifies the text first; its date then goes, with the company's
 * data, to ComprobarMesCierre, which relies on PrimerCierreRegular for the first fiscal year. The
 * functions keep no state, and today's date is passed in.
 */
#include "balance/ReglasBalance.h"

#include "common/base/Centavos.h"
#include "common/base/Formato.h"
#include "common/ventanas/ReglaFecha.h"

using namespace Qt::StringLiterals;

namespace ReglasBalance {

FechaNueva LeerFechaNueva(const QString& texto, const QDate& hoy)
{
    if (texto.trimmed().isEmpty() || texto == QStringView(ReglaFecha::kMascara))
        return {EstadoFecha::Cancelada, {}};
    const QDate fecha = Formato::LeerFecha(texto.trimmed());
    if (!fecha.isValid())
        return {EstadoFecha::NoValida, {}};
    if (fecha > hoy)
        return {EstadoFecha::Futura, fecha};
    return {EstadoFecha::Valida, fecha};
}

namespace {

// Tries the days downwards until one exists: February 2023 fails at 31, 30 and 29 and gives the
// 28th. A month outside 1 to 12 gives an invalid date.
QDate ultimoDia(int anio, int mes)
{
    for (int dia : {31, 30, 29, 28}) {
        const QDate d(anio, mes, dia);
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

QDate PrimerCierreRegular(int mesCierre, const QDate& inscripcion)
{
    const QDate cierre = ultimoDia(inscripcion.year(), mesCierre);
    // Closing month 6 with an inscription on 15/08/2020: 30/06/2020 comes before it, so the result
    // is 30/06/2021. A closing on the inscription day itself stays in that year.
    if (cierre.isValid() && cierre < inscripcion)
        return ultimoDia(inscripcion.year() + 1, mesCierre);
    return cierre;
}

MesCierre ComprobarMesCierre(const DatosMesCierre& d)
{
    if (d.mesCierre == d.fecha.month())
        return MesCierre::Aceptada;
    if (!d.inscripcion.isValid())
        return MesCierre::SinInscripcion;
    if (d.mesCierre) {
        const QDate primero = PrimerCierreRegular(*d.mesCierre, d.inscripcion);
        // A short first year may close in another month: with month 12 and inscription 10/03/2020,
        // 30/06/2020 is accepted, while 30/06/2021 goes on to the checks below.
        if (d.fecha < primero && d.fecha > d.inscripcion)
            return MesCierre::Aceptada;
    }
    if (!d.anterior)
        return MesCierre::Rechazada;
    // A value that was not stored passes just as zero does.
    if (d.bienesUsoAnterior && d.bienesUsoAnterior->Signo() != 0)
        return MesCierre::Rechazada;
    return MesCierre::Aceptada;
}

std::optional<Decimal> LeerImporte(const QString& texto, const Formato::Rango& rango)
{
    return Formato::LeerCifra(texto, rango, ::Centavos::kDecimales);
}

bool CuentaCalculada(qint64 cuenta)
{
    return cuenta >= RangosColumnas::kPrimeraCuentaCalculada &&
           cuenta <= RangosColumnas::kUltimaCuentaCalculada;
}

QString SumaExcedida(const QString& suma, const QString& bienes, qint64 centavos)
{
    const Formato::Rango& rango = RangosColumnas::kBienesCalculados;
    if (rango.Contiene(Decimal::DeCentavos(centavos)))
        return {};
    return u"No es posible abrir el balance: la suma de %1 es %2, y el balance guarda sumas de %3 a %4. "
           u"Corrija %5 de la empresa."_s.arg(suma, ::Centavos::Texto(centavos), Importe(rango.minimo),
                                              Importe(rango.maximo), bienes);
}

QString Importe(const Decimal& valor)
{
    return Formato::Numero(valor, ::Centavos::kDecimales);
}

} // namespace ReglasBalance

#include "balance/ReglasBalance.h"

#include "common/base/Centavos.h"
#include "common/base/Formato.h"
#include "common/ventanas/ReglaFecha.h"

#include <QRegularExpression>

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
    if (cierre.isValid() && cierre < inscripcion)
        return ultimoDia(inscripcion.year() + 1, mesCierre);
    return cierre;
}

MesCierre ComprobarMesCierre(const DatosMesCierre& d)
{
    bool numero = false;
    const int mes = d.mesCierre.trimmed().toInt(&numero);
    if (numero && mes == d.fecha.month())
        return MesCierre::Aceptada;
    if (!d.inscripcion.isValid())
        return MesCierre::SinInscripcion;
    if (numero && mes >= 1 && mes <= 12) {
        const QDate primero = PrimerCierreRegular(mes, d.inscripcion);
        if (d.fecha < primero && d.fecha > d.inscripcion)
            return MesCierre::Aceptada;
    }
    if (!d.anterior)
        return MesCierre::Rechazada;
    if (d.bienesUsoAnterior && *d.bienesUsoAnterior != 0.0)
        return MesCierre::Rechazada;
    return MesCierre::Aceptada;
}

std::optional<double> LeerNumero(const QString& texto, Formato::Rango rango)
{
    // Digits with thousands dots, one decimal comma and a leading minus: nothing else is an amount.
    static const QRegularExpression forma(u"^-?[0-9.]*,?[0-9]*$"_s);
    const QString limpio = texto.trimmed();
    if (!limpio.contains(QRegularExpression(u"[0-9]"_s)) || !forma.match(limpio).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valor = Formato::LeerNumero(texto, rango, &ok);
    if (!ok)
        return std::nullopt;
    return valor;
}

std::optional<double> LeerImporte(const QString& texto, Formato::Rango rango)
{
    if (!ReglasBalance::LeerNumero(texto, rango))
        return std::nullopt;
    return Formato::LeerRedondeado(texto, ::Centavos::kDecimales, rango);
}

bool CuentaCalculada(qint64 cuenta)
{
    return cuenta >= 47 && cuenta <= 50;
}

QString Importe(double valor)
{
    return Formato::Numero(valor, 2);
}

double Centavos(double valor)
{
    return ::Centavos::Redondear(valor);
}

} // namespace ReglasBalance

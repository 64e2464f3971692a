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
    return cuenta >= 47 && cuenta <= 50;
}

QString Importe(const Decimal& valor)
{
    return Formato::Numero(valor, ::Centavos::kDecimales);
}

} // namespace ReglasBalance

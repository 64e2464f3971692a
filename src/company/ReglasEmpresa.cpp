#include "company/ReglasEmpresa.h"

#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/ProrrogaSociedad.h"
#include "common/base/RangosColumnas.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ReglasEmpresa {
namespace {

Resultado rechazo(const QString& mensaje)
{
    return {false, mensaje};
}

QString nombreFecha(FechaSociedad cual)
{
    return cual == FechaSociedad::Constitucion ? u"constitución"_s : u"vencimiento"_s;
}

} // namespace

Resultado MesCierre(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    bool numero = false;
    const double valor = Formato::LeerNumero(texto, &numero);
    if (!numero)
        return rechazo(u"El mes de cierre del ejercicio comercial no es un número válido."_s);
    const double mes = Formato::RedondearPar(valor, 0);
    if (!std::isfinite(mes) || mes < 1 || mes > 12)
        return rechazo(u"El mes de cierre del ejercicio comercial no es un número de mes válido."_s);
    return {};
}

ReglaFecha::Opciones OpcionesFecha()
{
    ReglaFecha::Opciones o;
    o.forma = ReglaFecha::Forma::DiaYMesDeDosCifras;
    return o;
}

QString MensajeFechaNoValida(FechaSociedad cual)
{
    return u"La fecha de "_s + nombreFecha(cual) + u" de la sociedad no es válida."_s;
}

QString MensajeFechaFormato(FechaSociedad cual)
{
    return u"La fecha de "_s + nombreFecha(cual) + u" de la sociedad debe tener el formato dd/mm/yyyy"_s;
}

ResultadoFecha Fecha(const QString& texto, FechaSociedad cual)
{
    if (texto.isEmpty())
        return {};
    const ReglaFecha::Comprobacion c = ReglaFecha::Comprobar(texto, OpcionesFecha());
    ResultadoFecha r;
    r.limpia = c.texto;
    if (c.resultado == ReglaFecha::Resultado::Formato) {
        r.acepta = false;
        r.mensaje = MensajeFechaFormato(cual);
    } else if (c.resultado == ReglaFecha::Resultado::NoValida) {
        r.acepta = false;
        r.mensaje = MensajeFechaNoValida(cual);
    }
    return r;
}

Resultado Prorroga(const QString& texto, const QString& vencimiento)
{
    if (texto.isEmpty())
        return {};
    bool numero = false;
    // Any number of years, a fraction or a negative too, within what the column keeps; a number past
    // that, or one that would take the expiry worked out from it before year 1, is refused rather than
    // lost.
    const double anios = Formato::LeerNumero(texto, RangosColumnas::kProrrogaSociedad.rango, &numero);
    const QDate fecha = vencimiento.isEmpty() || !Fecha(vencimiento, FechaSociedad::Vencimiento).acepta
                            ? QDate()
                            : Formato::LeerFecha(MDLTipos::LimpiarFecha(vencimiento));
    if (!numero || !ProrrogaSociedad::Admitida(fecha, Decimal::DeDouble(anios)))
        return rechazo(u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s);
    return {};
}

QVariant FechaAlmacenada(const QString& texto)
{
    if (texto.isEmpty())
        return QVariant();
    const QDate fecha = Formato::LeerFecha(MDLTipos::LimpiarFecha(texto));
    return fecha.isValid() ? QVariant(fecha.toString(Qt::ISODate)) : QVariant();
}

QVariant ProrrogaAlmacenada(const QString& texto)
{
    if (!Prorroga(texto).acepta || texto.isEmpty())
        return QVariant();
    const double valor = Formato::LeerNumero(texto);
    return MDLTipos::EsEntero(valor) ? QVariant(static_cast<qint64>(valor)) : QVariant(valor);
}

QString FechaMostrada(const QVariant& almacenada)
{
    if (almacenada.isNull())
        return QString();
    const QString texto = almacenada.toString();
    const QDate fecha = QDate::fromString(texto.left(10), Qt::ISODate);
    return fecha.isValid() ? Formato::FechaCorta(fecha) : texto;
}

QString ProrrogaMostrada(const QVariant& almacenada)
{
    if (almacenada.isNull())
        return QString();
    bool numero = false;
    const double valor = almacenada.toDouble(&numero);
    // A whole number shows without decimals when an integer holds it.
    const auto entero =
        numero && MDLTipos::EsEntero(valor)
            ? Formato::Entero(valor, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
            : std::nullopt;
    if (!entero)
        return MDLTipos::PuntoAComa(almacenada.toString());
    return QString::number(*entero);
}

Rechazo PasarCajasAFila(const CajasEmpresa& cajas, FilaEmpresa& fila)
{
    const auto cons = Fecha(cajas.fechaConsSoc, FechaSociedad::Constitucion);
    if (!cons.acepta)
        return {Caja::FechaConsSoc, cons.mensaje};
    const auto venc = Fecha(cajas.fechaVencSoc, FechaSociedad::Vencimiento);
    if (!venc.acepta)
        return {Caja::FechaVencSoc, venc.mensaje};
    const auto prorroga = Prorroga(cajas.prorroga, cajas.fechaVencSoc);
    if (!prorroga.acepta)
        return {Caja::Prorroga, prorroga.mensaje};
    const auto mes = MesCierre(cajas.mesCierre);
    if (!mes.acepta)
        return {Caja::MesCierre, mes.mensaje};

    fila.razonSocial = cajas.razonSocial.isNull() ? u""_s : cajas.razonSocial;
    fila.objetoSocial = cajas.objetoSocial.isNull() ? u""_s : cajas.objetoSocial;
    fila.fechaConsSoc = FechaAlmacenada(cajas.fechaConsSoc);
    fila.fechaVencSoc = FechaAlmacenada(cajas.fechaVencSoc);
    fila.prorroga = ProrrogaAlmacenada(cajas.prorroga);
    if (!cajas.mesCierre.isEmpty())
        fila.cierreEjer = cajas.mesCierre;
    else if (!fila.cierreEjer.isNull())
        fila.cierreEjer = u""_s;
    return {};
}

Resultado RazonSocialNueva(const QString& texto)
{
    if (texto.isEmpty() || texto == u" "_s)
        return rechazo(u"Ingrese la razón social de la empresa"_s);
    return {};
}

Resultado ComprobarDuenoConyuge(const DuenoConyuge& datos)
{
    if (!datos.seGuarda())
        return {};
    // Either half of the owner's document missing would create a person with an empty key part.
    if (!datos.duenoCompleto())
        return rechazo(u"Debe ingresar el tipo y número de documento del dueño."_s);
    if (datos.casado && datos.conyugeCompleto() &&
        (datos.nombreConyuge.isEmpty() || datos.apellidoConyuge.isEmpty()))
        return rechazo(u"Debe ingresar el nombre y apellido del cónyuge"_s);
    return {};
}

} // namespace ReglasEmpresa

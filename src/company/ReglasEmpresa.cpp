/*
 * Judges the texts of the company window's boxes and converts them to and from the values of the
 * company row. Each check returns an acceptance with a message, and an empty date, extension or
 * month is accepted. PasarCajasAFila joins the two halves: it runs the checks in a fixed order and
 * fills the row once they have all passed. The closing functions cover the name of a new company
 * and the owner and spouse.
 */
#include "company/ReglasEmpresa.h"

#include "common/base/Formato.h"
#include "common/base/MDLTipos.h"
#include "common/base/MesCierre.h"
#include "common/base/ProrrogaSociedad.h"
#include "common/base/RangosColumnas.h"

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

// The extension read once into anios; refused when it is no number of years the column keeps, or when
// it would take the expiry worked out from it (vencimiento, the box's text) before year 1.
Resultado leerProrroga(const QString& texto, const QString& vencimiento, std::optional<Decimal>& anios)
{
    // Emptied first, so a refused or empty text cannot leave an earlier number behind; accepted
    // with no value means that NULL is stored.
    anios.reset();
    if (texto.isEmpty())
        return {};
    const QString noValida = u"Debe expresar la prórroga en cantidad de años. Ingrese un número válido."_s;
    anios = ProrrogaAlmacenada(texto);
    if (!anios) {
        // A number past what the column keeps is told with its ends.
        const QString noEsNumero = u"La prórroga ingresada no es un número válido."_s;
        const QString mensaje =
            Formato::MensajeCifra(noEsNumero, texto, RangosColumnas::kProrrogaSociedad.rango);
        // Getting the same text back means MensajeCifra had no range to tell, so the wording that
        // asks for years is shown in its place.
        return rechazo(mensaje == noEsNumero ? noValida : mensaje);
    }
    // An empty or refused expiry goes on as an invalid QDate; the error in that text is reported
    // by its own box's rule, not under the extension.
    const QDate fecha = vencimiento.isEmpty() || !Fecha(vencimiento, FechaSociedad::Vencimiento).acepta
                            ? QDate()
                            : Formato::LeerFecha(MDLTipos::LimpiarFecha(vencimiento));
    if (!ProrrogaSociedad::Admitida(fecha, *anios))
        return rechazo(noValida);
    return {};
}

} // namespace

// Two steps give two messages: "abc" is told it is no number, "13" that it is no month. The
// leading :: names the global MesCierre, not this function.
Resultado MesCierre(const QString& texto)
{
    if (texto.isEmpty())
        return {};
    if (!Formato::LeerCifra(texto))
        return rechazo(u"El mes de cierre del ejercicio comercial no es un número válido."_s);
    if (!::MesCierre::Leer(texto))
        return rechazo(u"El mes de cierre del ejercicio comercial no es un mes de 1 a 12."_s);
    return {};
}

ReglaFecha::Opciones OpcionesFecha()
{
    ReglaFecha::Opciones o;
    // By the positions this form demands, "01/02/2020" passes with its bars third and sixth, while
    // "1/02/2020" is refused.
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
    // Filled before the verdict, so a refused date also returns its cleaned text.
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

// Drops the number read; PasarCajasAFila calls leerProrroga directly to keep it and avoid a second
// reading.
Resultado Prorroga(const QString& texto, const QString& vencimiento)
{
    std::optional<Decimal> anios;
    return leerProrroga(texto, vencimiento, anios);
}

// "05/03/2021" becomes "2021-03-05". A text that is no date becomes NULL without a message, which
// is why it must be checked first.
QVariant FechaAlmacenada(const QString& texto)
{
    if (texto.isEmpty())
        return QVariant();
    const QDate fecha = Formato::LeerFecha(MDLTipos::LimpiarFecha(texto));
    return fecha.isValid() ? QVariant(fecha.toString(Qt::ISODate)) : QVariant();
}

// No value stands for any unreadable or out-of-range text; leerProrroga handles the empty one
// beforehand, so there it means a refusal.
std::optional<Decimal> ProrrogaAlmacenada(const QString& texto)
{
    return Formato::LeerCifra(texto, RangosColumnas::kProrrogaSociedad.rango);
}

QString FechaMostrada(const QVariant& almacenada)
{
    if (almacenada.isNull())
        return QString();
    const QString texto = almacenada.toString();
    // The first ten characters drop a time part: "2021-03-05T00:00:00" is read as "2021-03-05".
    // Text that is no date is shown as stored, so the user still sees it.
    const QDate fecha = QDate::fromString(texto.left(10), Qt::ISODate);
    return fecha.isValid() ? Formato::FechaCorta(fecha) : texto;
}

QString ProrrogaMostrada(const std::optional<Decimal>& almacenada)
{
    return almacenada ? Formato::NumeroPlano(*almacenada) : QString();
}

// Reports one box at a time: with both the expiry and the month wrong, the result names
// FechaVencSoc. The expiry goes before the extension because leerProrroga depends on it.
Rechazo PasarCajasAFila(const CajasEmpresa& cajas, FilaEmpresa& fila)
{
    const auto cons = Fecha(cajas.fechaConsSoc, FechaSociedad::Constitucion);
    if (!cons.acepta)
        return {Caja::FechaConsSoc, cons.mensaje};
    const auto venc = Fecha(cajas.fechaVencSoc, FechaSociedad::Vencimiento);
    if (!venc.acepta)
        return {Caja::FechaVencSoc, venc.mensaje};
    std::optional<Decimal> anios;
    const auto prorroga = leerProrroga(cajas.prorroga, cajas.fechaVencSoc, anios);
    if (!prorroga.acepta)
        return {Caja::Prorroga, prorroga.mensaje};
    // An accepted month that is not empty is one ::MesCierre::Leer can read, which is what allows
    // its result to be dereferenced below.
    const auto mes = MesCierre(cajas.mesCierre);
    if (!mes.acepta)
        return {Caja::MesCierre, mes.mensaje};

    // First write to the row; a refusal added after this point would leave it half changed. Null
    // texts become empty ones.
    fila.razonSocial = cajas.razonSocial.isNull() ? u""_s : cajas.razonSocial;
    fila.objetoSocial = cajas.objetoSocial.isNull() ? u""_s : cajas.objetoSocial;
    fila.fechaConsSoc = FechaAlmacenada(cajas.fechaConsSoc);
    fila.fechaVencSoc = FechaAlmacenada(cajas.fechaVencSoc);
    fila.prorroga = anios;
    // The month read, never its text: "3,0" and "03" are stored as 3.
    if (!cajas.mesCierre.isEmpty())
        fila.cierreEjer = qint64(*::MesCierre::Leer(cajas.mesCierre));
    else if (!fila.cierreEjer.isNull())
        fila.cierreEjer = u""_s;
    // The default Rechazo, with Caja::Ninguna, means success.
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
    // With neither document complete nothing is to be written, so names typed alone are accepted.
    // A complete spouse with half an owner's document gets past this test and is refused by the
    // next.
    if (!datos.seGuarda())
        return {};
    // Either half of the owner's document missing would create a person with an empty key part.
    if (!datos.duenoCompleto())
        return rechazo(u"Debe ingresar el tipo y número de documento del dueño."_s);
    // A name of blanks is no name.
    const auto vacio = [](const QString& texto) { return texto.trimmed().isEmpty(); };
    if (vacio(datos.nombreDueno) || vacio(datos.apellidoDueno))
        return rechazo(u"Debe ingresar el nombre y apellido del dueño"_s);
    // The spouse's names are required just when casado is set and both parts of the spouse's
    // document are present.
    if (datos.casado && datos.conyugeCompleto() &&
        (vacio(datos.nombreConyuge) || vacio(datos.apellidoConyuge)))
        return rechazo(u"Debe ingresar el nombre y apellido del cónyuge"_s);
    return {};
}

} // namespace ReglasEmpresa

/*
 * Holds the format of work ids, the letters of the work types and the checks on what the work
 * editor contains. ComponerId and SecuenciaDeId are the two directions of one format, as LetraTipo
 * and TextoTipo are of one code, so each pair has to change together. The checks hand back a
 * message for the caller to show, or none when the data pass.
 */
#include "works/ReglasObra.h"

#include "common/base/RangoNumerico.h"

using namespace Qt::StringLiterals;

namespace ReglasObra {

namespace {

Dialogos::Mensaje info(const QString& texto)
{
    return {texto, QString(), Dialogos::Icono::Informacion};
}

Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

// Plain 0 to 9 only, and an empty text does not count as digits. This keeps out signs and spaces,
// which a number conversion might let through.
bool soloDigitos(QStringView texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// Company 7, sequence 12 and a contract of 5 March 2024 give "7_000001205032024". The date must be
// valid: an invalid one turns into an empty text and the id loses its last eight digits, which
// SecuenciaDeId counts on.
QString ComponerId(qint64 empresa, int secuencia, const QDate& contrato)
{
    return QString::number(empresa) + u'_' + u"%1"_s.arg(secuencia, 7, 10, QChar(u'0')) +
           contrato.toString(u"ddMMyyyy"_s);
}

std::optional<int> SecuenciaDeId(const QString& id, qint64 empresa)
{
    const QString prefijo = QString::number(empresa) + u'_';
    if (!id.startsWith(prefijo))
        return std::nullopt;
    const QStringView resto = QStringView(id).mid(prefijo.size());
    // 7 digits of sequence and 8 of date; older ids may carry a shorter sequence.
    if (resto.size() <= 8 || !soloDigitos(resto))
        return std::nullopt;
    // The last eight digits are dropped as the date, without checking that they form one:
    // "000001205032024" leaves "0000012", which is 12. As only digits get this far, the conversion
    // fails just for a number too large for an int.
    bool ok = false;
    const int secuencia = resto.left(resto.size() - 8).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return secuencia;
}

QString LetraTipo(const QString& texto)
{
    if (texto == u"Pública")
        return u"P"_s;
    if (texto == u"Privada")
        return u"R"_s;
    if (texto == u"Subcontratada")
        return u"S"_s;
    // Any other text, an empty one included, is stored as own account.
    return u"C"_s;
}

// Undoes LetraTipo for its four letters. An unknown letter reads as "Cuenta Propia", and would
// become "C" if that text were converted back.
QString TextoTipo(const QString& letra)
{
    if (letra == u"P")
        return u"Pública"_s;
    if (letra == u"R")
        return u"Privada"_s;
    if (letra == u"S")
        return u"Subcontratada"_s;
    return u"Cuenta Propia"_s;
}

// Returns the text to leave in the field together with the message, if any. "3/2024" comes back as
// "03/2024" and passes; "3/24" comes back as "03/24" with a message. An empty text or the
// untouched mask passes here, since requiring the date is up to ValidarDatos.
FechaMonto ComprobarFechaMonto(const QString& texto)
{
    if (texto.isEmpty() || texto == QStringView(kMascaraMonto))
        return {texto, std::nullopt};
    const qsizetype barra = texto.indexOf(u'/');
    if (barra < 0)
        return {texto, simple(u"Debe ingresar la fecha base con el formato mm/yyyy."_s)};
    const QString mes = texto.left(barra);
    const QString anio = texto.mid(barra + 1);
    // As every month is read: "3", "03" and "3,0" are March, written back with two digits.
    const std::optional<int> numeroMes = Formato::LeerMes(mes);
    if (!numeroMes)
        return {texto, simple(Formato::MensajeCifra(u"El mes ingresado no es un número válido."_s, mes,
                                                    Formato::kMes))};
    if (!soloDigitos(anio))
        return {texto, simple(u"El año ingresado no es un número válido."_s)};
    const QString limpio = u"%1/"_s.arg(*numeroMes, 2, 10, QChar(u'0')) + anio;
    if (anio.size() < 4)
        return {limpio, simple(u"Debe ingresar el año completo."_s)};
    return {limpio, std::nullopt};
}

// Reports one omission at a time, in the order of these tests. Term and amount are only required
// to be filled in; whether they are numbers is not looked at here.
std::optional<Dialogos::Mensaje> ValidarDatos(const DatosEditor& d)
{
    if (d.nombre.isEmpty())
        return info(u"Debe ingresar el nombre de la obra."_s);
    if (d.tipo.isEmpty())
        return info(u"Debe seleccionar el tipo de obra a realizar."_s);
    if (d.plazo.isEmpty())
        return info(u"Debe ingresar el plazo de realización de la obra."_s);
    if (d.monto.isEmpty())
        return info(u"Debe ingresar el monto contractual de la obra."_s);
    if (d.fechaMonto.isEmpty() || d.fechaMonto == QStringView(kMascaraMonto))
        return info(u"Debe ingresar la fecha a la que se refiere el monto contractual."_s);
    if (d.especialidad.isEmpty())
        return simple(u"Debe indicar la especialidad de la obra."_s);
    if (d.pais.isEmpty())
        return info(u"Debe seleccionar el país en el que se realiza la obra."_s);
    // Province and locality are demanded for this exact country name only; a work elsewhere passes
    // without them.
    if (d.pais == u"ARGENTINA") {
        if (d.provincia.isEmpty())
            return info(u"Debe ingresar la provincia en la que se realiza la obra."_s);
        if (d.localidad.isEmpty())
            return info(u"Debe ingresar la localidad en la que se realiza la obra."_s);
    }
    // A work on own account is the one type that may have no client.
    if (d.comitente.isEmpty() && d.tipo != u"Cuenta Propia")
        return info(u"Debe seleccionar el comitente de la obra."_s);
    return std::nullopt;
}

} // namespace ReglasObra

#include "tenders/ReglasLicitacion.h"

#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ReglasLicitacion {

namespace {

struct Tipo
{
    QChar codigo;
    QString etiqueta;
    bool ofrecido;
};

const Tipo kTipos[] = {
    {u'P', u"Pública"_s, true}, {u'R', u"Privada"_s, true}, {u'C', u"Conc."_s, true},
    {u'L', u"Compl."_s, false}, {u'I', u"N.I."_s, false},   {u'N', u"Nac."_s, true},
};

} // namespace

int PlazoEntero(double plazo)
{
    // To nearest, halves to even. A term no box admits (past the int's range, or NaN) counts as none.
    return int(
        Formato::Entero(plazo, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0));
}

double ValorGuardado(double valor)
{
    return Formato::LeerNumero(Formato::NumeroPlano(valor));
}

Capacidad Capacidades(double presupuesto, double porcentaje, double plazo, UnidadPlazo unidad, bool redondear)
{
    Capacidad c;
    c.tecnica = presupuesto * porcentaje / 100;
    int t = PlazoEntero(plazo);
    if (t == 0) {
        c.libre = 0;
    } else if (unidad == UnidadPlazo::Dias) {
        if (t == 365)
            t = 360;
        c.libre = c.tecnica / t * 30 * 12;
    } else {
        c.libre = c.tecnica / t * 12;
    }
    if (redondear)
        c.libre = Formato::RedondearPar(c.libre, 2);
    c.tecnica = ValorGuardado(c.tecnica);
    c.libre = ValorGuardado(c.libre);
    return c;
}

bool SuperaRestante(double porcentaje, double restante)
{
    return porcentaje > restante;
}

std::optional<QString> HoraApertura(const QString& hora, const QString& minutos)
{
    if (!minutos.isEmpty())
        return hora + u':' + minutos;
    if (!hora.isEmpty())
        return hora + u":00"_s;
    return std::nullopt;
}

std::pair<QString, QString> PartesHora(const QString& hora)
{
    const qsizetype dos = hora.indexOf(u':');
    if (dos < 0)
        return {hora, QString()};
    return {hora.left(dos), hora.mid(dos + 1, 2)};
}

QString EtiquetaTipo(QChar codigo)
{
    for (const Tipo& t : kTipos)
        if (t.codigo == codigo)
            return t.etiqueta;
    return {};
}

QStringList EtiquetasOfrecidas()
{
    QStringList lista;
    for (const Tipo& t : kTipos)
        if (t.ofrecido)
            lista << t.etiqueta;
    return lista;
}

QChar CodigoTipo(const QString& etiqueta)
{
    for (const Tipo& t : kTipos)
        if (t.ofrecido && t.etiqueta == etiqueta)
            return t.codigo;
    return {};
}

std::optional<int> ClaveValida(const QString& texto)
{
    bool ok = false;
    const double valor = Formato::LeerNumero(texto.trimmed(), Formato::kEntero16, &ok);
    if (!ok || valor != std::floor(valor))
        return std::nullopt;
    return static_cast<int>(valor);
}

PorcentajeUte LeerPorcentajeUte(const QString& texto)
{
    bool ok = false;
    const double valor = Formato::LeerNumero(texto.trimmed(), Formato::kPorcentaje, &ok);
    if (!ok)
        return {std::nullopt, u"El porcentaje ingresado no es un número válido."_s};
    return {valor, {}};
}

namespace {
constexpr double kTotal = 100; // %
}

bool SuperaRestanteUte(double porcentaje, double restante)
{
    return Formato::Supera(porcentaje, restante, kTotal);
}

bool SinRestanteUte(double restante)
{
    return !Formato::Supera(restante, 0, kTotal);
}

bool UteCompleta(double restante)
{
    return SinRestanteUte(restante);
}

} // namespace ReglasLicitacion

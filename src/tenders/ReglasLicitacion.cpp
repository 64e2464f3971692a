#include "tenders/ReglasLicitacion.h"

#include "common/base/Conexion.h"
#include "common/base/Decimal.h"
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

namespace {
// The significant digits a figure the Part keeps unrounded is stored with.
constexpr int kCifrasGuardadas = 15;
} // namespace

int PlazoEntero(double plazo)
{
    // To nearest on its decimal digits, halves to even. A term no box admits (past the int's range, or
    // NaN) counts as none.
    const auto entero = Decimal::DeDouble(plazo).Unidades();
    if (!entero || *entero < std::numeric_limits<int>::min() || *entero > std::numeric_limits<int>::max())
        return 0;
    return int(*entero);
}

double ValorGuardado(double valor)
{
    return Formato::LeerNumero(Formato::NumeroPlano(valor));
}

Capacidad Capacidades(double presupuesto, double porcentaje, double plazo, UnidadPlazo unidad, bool redondear)
{
    // Exact: the budget in cents, the share as typed, one rounding of each figure at the end.
    const Decimal monto = Decimal::DeDouble(presupuesto).Redondeado(2);
    const Decimal tecnica = monto * Decimal::DeDouble(porcentaje) * Decimal::DeCentavos(1);
    int t = PlazoEntero(plazo);
    Decimal libre;
    if (t != 0) {
        if (unidad == UnidadPlazo::Dias && t == 365)
            t = 360;
        const Decimal anual = tecnica * (unidad == UnidadPlazo::Dias ? 30 * 12 : 12);
        libre = redondear ? anual.Dividido(t, 2) : anual.DivididoCifras(t, kCifrasGuardadas);
    }
    if (!tecnica.Valido() || !libre.Valido())
        throw ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                             u"La capacidad de la especialidad excede lo que el programa puede calcular."_s);
    return {tecnica.RedondeadoCifras(kCifrasGuardadas).ADouble(),
            redondear ? libre.ADouble() : libre.RedondeadoCifras(kCifrasGuardadas).ADouble()};
}

bool SuperaRestante(double porcentaje, double restante)
{
    return Formato::Supera(porcentaje, restante);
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

bool SuperaRestanteUte(double porcentaje, double restante)
{
    return Formato::Supera(porcentaje, restante);
}

bool SinRestanteUte(double restante)
{
    return !Formato::Supera(restante, 0);
}

bool UteCompleta(double restante)
{
    return SinRestanteUte(restante);
}

} // namespace ReglasLicitacion

/*
 * Tests a share against what is left and converts between the text of a tender's boxes and its
 * stored values: opening time, kind code and whole-number key. The kind functions all read one
 * table, kTipos; the others work from their arguments alone.
 */
#include "tenders/ReglasLicitacion.h"

#include "common/base/RangoNumerico.h"

using namespace Qt::StringLiterals;

namespace ReglasLicitacion {

namespace {

struct Tipo
{
    QChar codigo;
    QString etiqueta;
    // When false, the stored code still gets its label, but the list and the reverse lookup leave
    // it out.
    bool ofrecido;
};

const Tipo kTipos[] = {
    {u'P', u"Pública"_s, true}, {u'R', u"Privada"_s, true}, {u'C', u"Conc."_s, true},
    {u'L', u"Compl."_s, false}, {u'I', u"N.I."_s, false},   {u'N', u"Nac."_s, true},
};

} // namespace

bool SuperaRestante(const Decimal& porcentaje, const Decimal& restante)
{
    // Strict, so a share equal to the remainder fits: 33,34 passes when 33,34 is left.
    return porcentaje > restante;
}

bool SinRestante(const Decimal& restante)
{
    return restante <= 0;
}

std::optional<Decimal> LeerPorcentaje(const QString& texto, const Formato::Rango& rango)
{
    return Formato::LeerCifra(texto.trimmed(), rango);
}

std::optional<QString> HoraApertura(const QString& hora, const QString& minutos)
{
    // Nothing is padded: "9" and "5" give "9:5".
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
    // "12:30:00" gives "12" and "30"; "9:" gives empty minutes.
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
    const auto cifra = Formato::LeerCifra(texto.trimmed(), Formato::kEntero16);
    if (!cifra)
        return std::nullopt;
    const auto entero = Formato::Entero(*cifra, -32768, 32767);
    if (!entero)
        return std::nullopt;
    // The bounds above make this narrowing lossless.
    return int(*entero);
}

} // namespace ReglasLicitacion

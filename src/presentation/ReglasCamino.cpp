/*
 * Compares sums of fixed assets with an account and deals in presentation file names, keeping no
 * state and touching no disk. SumaCortada prepares amounts of the kind BienesDeUsoCoinciden
 * compares. TipoArchivo builds the kind that NombreArchivo puts in a name, Hecha splits it again,
 * and EsArchivoDeTipo recognises such names.
 */
#include "presentation/ReglasCamino.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ReglasCamino {

Decimal SumaCortada(const std::optional<Decimal>& suma)
{
    if (!suma)
        return Decimal(0);
    constexpr int kMilesimos = 1000;
    // Piso rounds downwards, so the sign comes off first: -7,9999 becomes 7999,9, then 7999, and
    // returns as -7,999 instead of -8.
    const Decimal milesimos = (suma->Signo() < 0 ? -*suma : *suma) * kMilesimos;
    const Decimal cortada = milesimos.Piso().Dividido(kMilesimos, 3);
    return suma->Signo() < 0 ? -cortada : cortada;
}

bool BienesDeUsoCoinciden(const Decimal& cuentaBienesDeUso, const Decimal& total)
{
    if (cuentaBienesDeUso.Redondeado(2) == total.Redondeado(2))
        return true;
    constexpr int kDiezMilesimos = 10000;
    const Decimal diferencia = cuentaBienesDeUso - total;
    const Decimal magnitud = diferencia.Signo() < 0 ? -diferencia : diferencia;
    // 100,00501 and 100,00499 round to different cents, yet their difference of 0,00002 gives 0,2
    // here, so they agree; a whole account amount gets no such allowance.
    return !cuentaBienesDeUso.EsEntero() && diferencia.Signo() != 0 && magnitud * kDiezMilesimos < Decimal(1);
}

bool CuitValido(const QString& cuit)
{
    static const QRegularExpression once(u"^\\d{11}$"_s);
    return once.match(cuit).hasMatch();
}

QString NombreArchivo(const QString& cuit, const QDate& fecha, const QString& tipo)
{
    return cuit + u'_' + fecha.toString(u"ddMMyyyy"_s) + u'_' + tipo + u".txt"_s;
}

QString TipoArchivo(const QString& tipoTramite, const QString& tipoAct)
{
    return tipoTramite == u"A"_s ? tipoTramite + tipoAct : tipoTramite;
}

PresentacionHecha Hecha(const QString& tipoArchivo, const QDate& fecha)
{
    const bool actualizacion = tipoArchivo.startsWith(u'A');
    return {actualizacion ? u"A"_s : u"I"_s, actualizacion ? tipoArchivo.mid(1) : u"O"_s, fecha};
}

bool EsArchivoDeTipo(const QString& nombre, const QString& cuit, const QStringList& tipos)
{
    // Without kinds the pattern would hold an empty group and match a name that has none. The CUIT
    // goes into the pattern unescaped, so it must be checked first.
    if (!CuitValido(cuit) || tipos.isEmpty())
        return false;
    QStringList alternativas;
    for (const QString& t : tipos)
        alternativas.append(QRegularExpression::escape(t));
    const QRegularExpression patron(u"^"_s + cuit + u"_\\d{8}_("_s + alternativas.join(u'|') + u")\\.txt$"_s,
                                    QRegularExpression::CaseInsensitiveOption);
    return patron.match(nombre).hasMatch();
}

} // namespace ReglasCamino

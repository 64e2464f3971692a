#include "presentation/ReglasCamino.h"

#include "common/base/Formato.h"
#include "presentation/FilaContenedor.h"

#include <QRegularExpression>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasCamino {

double SumaCortada(const QVariant& suma)
{
    if (suma.isNull() || !suma.isValid())
        return 0;
    QString texto = FilaContenedor::TextoNumero(suma.toDouble());
    const qsizetype coma = texto.indexOf(Formato::kDecimal);
    if (coma >= 0)
        texto.truncate(coma + 4);
    return Formato::LeerNumero(texto);
}

bool BienesDeUsoCoinciden(double cuentaBienesDeUso, double total)
{
    if (Formato::RedondearPar(cuentaBienesDeUso, 2) == Formato::RedondearPar(total, 2))
        return true;
    const bool conFraccion = FilaContenedor::TextoNumero(cuentaBienesDeUso).contains(Formato::kDecimal);
    return conFraccion && std::abs(cuentaBienesDeUso - total) < kToleranciaBienesDeUso;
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

bool EsArchivoDeTipo(const QString& nombre, const QString& cuit, const QStringList& tipos)
{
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

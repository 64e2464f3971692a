#include "balance/ReglasBienes.h"

#include "balance/ReglasBalance.h"
#include "common/base/Formato.h"

#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasBienes {

namespace {

const QStringList kEstadosUso{u"EX"_s, u"MB"_s, u"BN"_s, u"RG"_s};

} // namespace

QString TotalLista(const QVariant& suma)
{
    if (suma.isNull() || !suma.isValid())
        return QString();
    const double valor = suma.toDouble();
    if (valor == 0.0)
        return u"0"_s;
    QString texto = Formato::Numero(valor, 2);
    // The pattern has no digit before the comma: a total under one shows only its decimals.
    if (texto.startsWith(u"0,"_s))
        texto.remove(0, 1);
    else if (texto.startsWith(u"-0,"_s))
        texto.remove(1, 1);
    return texto;
}

std::optional<double> LeerNumero(const QString& texto, Formato::Rango rango)
{
    return ReglasBalance::LeerImporte(texto, rango);
}

QString TextoRegional(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return QString();
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    if (!ok)
        return valor.toString();
    return QString::number(numero, 'f', QLocale::FloatingPointShortest).replace(u'.', Formato::kDecimal);
}

QVariant ValorNumerico(const QString& texto)
{
    const auto numero = LeerNumero(texto);
    if (!numero)
        return QVariant();
    double entero = 0;
    if (std::modf(*numero, &entero) == 0.0 && std::abs(entero) < 9.0e15)
        return QVariant(static_cast<qint64>(entero));
    return QVariant(*numero);
}

QString CodigoEstadoUso(int posicion)
{
    return posicion >= 0 && posicion < kEstadosUso.size() ? kEstadosUso.at(posicion) : QString();
}

int PosicionEstadoUso(const QString& codigo)
{
    return int(kEstadosUso.indexOf(codigo));
}

} // namespace ReglasBienes

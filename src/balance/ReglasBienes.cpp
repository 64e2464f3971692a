#include "balance/ReglasBienes.h"

#include "balance/ReglasBalance.h"
#include "common/base/Centavos.h"
#include "common/base/Formato.h"

#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReglasBienes {

namespace {

const QStringList kEstadosUso{u"EX"_s, u"MB"_s, u"BN"_s, u"RG"_s};

} // namespace

std::optional<qint64> Suma(const QVariant& suma)
{
    if (suma.isNull() || !suma.isValid())
        return std::nullopt;
    return Centavos::DeSuma(suma);
}

QString TotalLista(std::optional<qint64> centavos)
{
    if (!centavos)
        return QString();
    if (*centavos == 0)
        return u"0"_s;
    // The pattern has no digit before the comma: a total under one shows only its decimals.
    return Centavos::TextoSinCeroEntero(*centavos);
}

std::optional<double> LeerNumero(const QString& texto, Formato::Rango rango)
{
    return ReglasBalance::LeerNumero(texto, rango);
}

std::optional<double> LeerImporte(const QString& texto, Formato::Rango rango)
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
    return Formato::NumeroPlano(numero);
}

QVariant ValorNumerico(const QString& texto)
{
    return Valor(LeerNumero(texto));
}

QVariant ValorImporte(const QString& texto)
{
    return Valor(LeerImporte(texto));
}

QVariant Valor(std::optional<double> numero)
{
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

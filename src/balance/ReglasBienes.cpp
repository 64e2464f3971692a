/*
 * Converts the figures and codes of equipment and real estate between their typed, shown, stored
 * and bound forms. The functions are independent of each other and keep no state; an absent figure
 * travels through them as an empty optional, not as zero.
 */
#include "balance/ReglasBienes.h"

#include "common/base/Centavos.h"
#include "common/base/Conexion.h"
#include "common/base/Formato.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ReglasBienes {

namespace {

// The index here is the position in the list, so reordering the codes changes what a selected
// position means.
const QStringList kEstadosUso{u"EX"_s, u"MB"_s, u"BN"_s, u"RG"_s};

} // namespace

QString TotalLista(const std::optional<Decimal>& total)
{
    if (!total)
        return QString();
    // Zero is answered apart, since the pattern below would leave it without a digit before the
    // comma.
    if (total->Signo() == 0)
        return u"0"_s;
    // The pattern has no digit before the comma: a total under one shows only its decimals.
    return Centavos::TextoSinCeroEntero(Centavos::De(*total));
}

std::optional<Decimal> LeerImporte(const QString& texto, const Formato::Rango& rango)
{
    return Formato::LeerCifra(texto, rango, Centavos::kDecimales);
}

std::optional<Decimal> LeerAnio(const QString& texto, const Formato::Rango& rango)
{
    return Formato::LeerCifra(texto, rango, 0);
}

std::optional<Decimal> LeerParaEditar(const QVariant& valor, const CifraGuardada::Nombre& nombre,
                                      const Formato::Rango& rango, const QString& columna,
                                      QMap<QString, QString>& rechazadas)
{
    const auto leida = CifraGuardada::LeerParaEditar(valor, nombre, rango);
    // Entries are added but not removed here: a column that reads well leaves an earlier entry for
    // it in place.
    if (leida.Rechazado())
        rechazadas.insert(columna, leida.mensaje);
    return leida.cifra;
}

QString TextoRegional(const std::optional<Decimal>& valor)
{
    return valor ? Formato::NumeroPlano(*valor) : QString();
}

// 1500 is bound as an integer and 2,5 as a double; a whole number outside the limits below also
// goes as a double.
QVariant Valor(const std::optional<Decimal>& numero)
{
    if (!numero)
        return QVariant();
    // Whole numbers that a double holds exactly are bound as integers.
    if (const auto entero = Formato::Entero(*numero, -9007199254740992LL, 9007199254740992LL))
        return QVariant(*entero);
    return QVariant(numero->ADouble());
}

QString CodigoEstadoUso(int posicion)
{
    return posicion >= 0 && posicion < kEstadosUso.size() ? kEstadosUso.at(posicion) : QString();
}

int PosicionEstadoUso(const QString& codigo)
{
    // The match is exact, case included: "ex" gives -1.
    return int(kEstadosUso.indexOf(codigo));
}

} // namespace ReglasBienes

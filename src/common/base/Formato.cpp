#include "common/base/Formato.h"

#include <QRegularExpression>
#include <cmath>

namespace Formato {

QLocale Regional()
{
    static const QLocale locale(QLocale::Spanish, QLocale::Argentina);
    return locale;
}

void ImponerFormatos()
{
    QLocale regional = Regional();
    regional.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(regional);
}

QString FechaCorta(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FechaLarga(const QDate& fecha)
{
    return Regional().toString(fecha, QStringLiteral("dddd, d' de 'MMMM' de 'yyyy"));
}

QString Hora(const QTime& hora)
{
    return hora.toString(QStringLiteral("HH:mm:ss"));
}

QString FechaHora(const QDateTime& momento)
{
    return FechaCorta(momento.date()) + u' ' + Hora(momento.time());
}

QDate LeerFecha(const QString& texto)
{
    static const QRegularExpression patron(
        QStringLiteral("^\\s*(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})\\s*$"));
    const auto m = patron.match(texto);
    if (!m.hasMatch())
        return QDate();
    int anio = m.captured(4).toInt();
    if (m.captured(4).size() == 2)
        anio += anio < 30 ? 2000 : 1900; // two-digit years: 1930 to 2029
    return QDate(anio, m.captured(3).toInt(), m.captured(1).toInt());
}

double RedondearPar(double valor, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    const double x = valor * escala;
    // Values that are a half only by binary noise (2.675 * 100) are treated as the decimal text says.
    const double redondeado = std::nearbyint(x); // FE_TONEAREST: half to even
    const double distancia = std::fabs(x - std::trunc(x));
    if (std::fabs(distancia - 0.5) < 1e-9 * std::max(1.0, std::fabs(x))) {
        const double base = std::trunc(x);
        const double arriba = base + (x < 0 ? -1.0 : 1.0);
        return (std::fmod(std::fabs(base), 2.0) == 0.0 ? base : arriba) / escala;
    }
    return redondeado / escala;
}

QString Numero(double valor, int decimales, bool miles)
{
    const double r = RedondearPar(valor, decimales);
    QString digitos = QString::number(std::fabs(r), 'f', decimales);
    QString entero = digitos.section(u'.', 0, 0);
    const QString fraccion = decimales > 0 ? digitos.section(u'.', 1, 1) : QString();
    if (miles) {
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3)
            entero.insert(i, kMiles);
    }
    QString texto = (r < 0 ? QStringLiteral("-") : QString()) + entero;
    if (decimales > 0)
        texto += kDecimal + fraccion;
    return texto;
}

QString EnteroODosDecimales(double valor)
{
    return Numero(valor, valor != std::round(valor) ? 2 : 0);
}

QString NumeroSinCeroEntero(double valor)
{
    QString texto = Numero(valor, 2);
    // "0,50" → ",50"; "-0,50" → "-,50".
    const qsizetype cero = texto.startsWith(u'-') ? 1 : 0;
    if (texto.mid(cero, 2) == QStringLiteral("0,"))
        texto.remove(cero, 1);
    return texto;
}

double LeerNumero(const QString& texto, bool* ok)
{
    QString limpio = texto.trimmed();
    limpio.remove(kMiles);
    limpio.replace(kDecimal, u'.');
    bool bien = false;
    const double valor = limpio.toDouble(&bien);
    if (ok)
        *ok = bien;
    return bien ? valor : 0.0;
}

} // namespace Formato

/*
 * Checks invoice and certification rows as typed, and derives the monthly amounts of an invoiced
 * work. The checks return the message of the first failure, or nothing when the row passes, and
 * leave showing it to the caller. For an invoiced work the path is TrasGuardar, which merges
 * stored invoices and edited rows, then SumasMensuales, then ComprobarSumas, which puts each sum
 * through the same check as a typed month. No function here touches the database, so all of it can
 * run before anything is written.
 */
#include "works/ReglasCertificacion.h"

#include "common/base/Formato.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaMensualFacturas.h"

#include <QMap>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ReglasCertificacion {

namespace {

Dialogos::Mensaje simple(const QString& texto)
{
    return {texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno};
}

bool numerico(const QString& texto, const Formato::Rango& rango)
{
    return Formato::LeerCifra(texto, rango).has_value();
}

// Three filters in turn: digits only, then the column's range, then a whole number from 0 to 9999.
// An empty text gets through the digit loop and is left for LeerCifra to judge.
std::optional<int> entero(const QString& texto, const RangosColumnas::Columna& columna)
{
    // A sign or a decimal comma is no way to type a year, even where it reads as one.
    for (QChar c : texto)
        if (!c.isDigit())
            return std::nullopt;
    const auto cifra = Formato::LeerCifra(texto, columna.rango);
    if (!cifra)
        return std::nullopt;
    const auto valor = Formato::Entero(*cifra, 0, 9999);
    return valor ? std::optional<int>(int(*valor)) : std::nullopt;
}

} // namespace

std::optional<Decimal> MontoTecleado(const QString& texto)
{
    return Formato::LeerCifra(texto, Formato::kCifra, RangosColumnas::kCentavos);
}

std::optional<int> MesTecleado(const QString& texto)
{
    // As the company data file's month is read: "3,0" and "03" are March, "3,5" and "+3" no month.
    return Formato::LeerMes(texto);
}

std::optional<int> AnioTecleado(const QString& texto)
{
    return entero(texto, RangosColumnas::kAnioCertificacion);
}

// Relies on the period being twelve months long, as no year between the two ends is considered.
// From 7/2023 to 6/2024, August 2023 passes by the first half and June 2024 by the second, while
// July 2024 fails both.
bool Periodo::Contiene(int mes, int anio) const
{
    return (anio == ainic && mes >= minic) || (anio == afin && mes <= mfin);
}

QList<QPair<int, int>> Periodo::Meses() const
{
    QList<QPair<int, int>> meses;
    for (int m = minic; m <= 12; ++m)
        meses.append({m, ainic});
    // A period within one year is already complete after the first loop; running this one too
    // would list its months twice. From 7/2023 to 6/2024 the loops give 7 to 12 of 2023, then 1 to
    // 6 of 2024.
    if (ainic != afin)
        for (int m = 1; m <= mfin; ++m)
            meses.append({m, afin});
    return meses;
}

// The number is used only to name the invoice in the messages and is not checked itself.
std::optional<Dialogos::Mensaje> ComprobarFactura(const QString& fecha, const QString& numero,
                                                  const QString& monto, const QDate& contrato)
{
    const QDate d = Formato::LeerFecha(fecha);
    if (!d.isValid())
        return simple(u"La fecha de la factura N° "_s + numero + u" no es válida."_s);
    if (!numerico(monto, Formato::kCifra))
        return simple(u"El monto de la factura N° "_s + numero + u" no es válido."_s);
    // Invoices dated on the contract day itself pass. Without a valid contract date the comparison
    // is skipped.
    if (contrato.isValid() && d < contrato)
        return simple(
            u"La fecha de las facturas debe ser igual o posterior a la fecha de contrato de la obra."_s);
    return std::nullopt;
}

std::optional<Dialogos::Mensaje> ComprobarCertificacion(const QString& anio, const QString& mes,
                                                        const QString& monto, const QDate& contrato)
{
    const auto a = AnioTecleado(anio);
    // The length test turns away a year padded with zeros, such as "02024", whatever number it
    // reads as.
    if (!a || anio.size() > 4)
        return simple(u"El año correspondiente a la certificación del mes "_s + mes + u" con monto "_s +
                      monto + u" no es válido"_s);
    const auto m = MesTecleado(mes);
    if (!m)
        return simple(u"El mes correspondiente a la certificación del año "_s + anio + u" con monto "_s +
                      monto + u" no es válido"_s);
    if (!numerico(monto, RangosColumnas::kMontoCertificacion.rango))
        return simple(u"El monto correspondiente a la certificación del "_s + mes + u"/"_s + anio +
                      u" no es válido"_s);
    // Both sides are taken to the first of their month, since a certificate has no day. With a
    // contract of 20/05/2024, month 5/2024 passes and 4/2024 is refused.
    if (contrato.isValid() && QDate(*a, *m, 1) < QDate(contrato.year(), contrato.month(), 1))
        return simple(
            u"El mes y año de los certificados debe ser igual o posterior a la fecha de contrato de la obra."_s);
    return std::nullopt;
}

// With invoices 1 and 2 stored and rows of ids 2 and -1, the result is stored 1, then both rows.
// Keeping stored 2 as well would count its amount twice in the monthly sums.
QList<Factura> TrasGuardar(const QList<Factura>& guardadas, const QList<Factura>& filas)
{
    QList<Factura> facturas;
    for (const Factura& g : guardadas)
        if (std::none_of(filas.cbegin(), filas.cend(), [&g](const Factura& f) { return f.id == g.id; }))
            facturas.append(g);
    return facturas + filas;
}

// The key puts the year first so that the map's own order is chronological: 12/2023 comes before
// 1/2024. A month without invoices gets no entry, not a zero.
QList<Mes> SumasMensuales(const QList<Factura>& facturas)
{
    QMap<QPair<int, int>, Decimal> porMes; // (year, month): the sum of its amounts
    for (const Factura& f : facturas)
        porMes[{f.fecha.year(), f.fecha.month()}] += f.monto;
    QList<Mes> meses;
    for (auto it = porMes.cbegin(); it != porMes.cend(); ++it)
        meses.append({.mes = it.key().second, .anio = it.key().first, .monto = it.value()});
    return meses;
}

std::optional<Dialogos::Mensaje> ComprobarSumas(const QList<Mes>& meses, const QString& obra,
                                                const QDate& contrato)
{
    for (const Mes& m : meses) {
        // Asked first, so that a sum out of range gets this message and not the general one of
        // ComprobarCertificacion, which would also refuse the amount.
        if (const auto rechazo = SumaMensualFacturas::Rechazo(m.mes, m.anio, obra, m.monto))
            return simple(*rechazo);
        if (auto error = ComprobarCertificacion(QString::number(m.anio), QString::number(m.mes),
                                                Formato::NumeroPlano(m.monto), contrato))
            return error;
    }
    return std::nullopt;
}

} // namespace ReglasCertificacion

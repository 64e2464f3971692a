/*
 * Works out validity dates and title checks from the arguments alone, with no stored state.
 * FinValidez gives a first end of validity, TopeSociedad may bring it forward, and ActaNoCubre
 * compares the result with the end that FinActa gives. Both end dates take their year from a count
 * of days and their month from modular arithmetic, then pass through DiaValido to land on a real
 * day.
 */
#include "capacities/ReglasCapacidades.h"

#include "common/base/MDLTipos.h"
#include "common/base/ProrrogaSociedad.h"
#include "common/base/RangoNumerico.h"
#include "common/base/RangosColumnas.h"

namespace ReglasCapacidades {

QDate DiaValido(int dia, int mes, int anio)
{
    // Day 28 already counts as a month end, so 28/02 carried to August becomes 31/08. A month such
    // as 0 matches no day and gives a null date.
    if (dia < 28)
        return QDate(anio, mes, dia);
    for (int d = 31; d >= 28; --d)
        if (QDate::isValid(anio, mes, d))
            return QDate(anio, mes, d);
    return {};
}

namespace {

// Six months after the month of `base` (the month of base + 18, modulo 12).
int SeisMesesDespues(int mes)
{
    // June gives 24 % 12 = 0, which stands for December.
    const int m = (mes + 18) % 12;
    return m == 0 ? 12 : m;
}

} // namespace

QDate FinValidez(const QDate& cierreEjercicio, const QDate& inscripcion, int mesCierre, const QDate& hoy)
{
    QDate base;
    int anio = 0;
    if (inscripcion.isValid() && inscripcion.year() == hoy.year()) {
        base = DiaValido(31, mesCierre, hoy.year());
        anio = base.addDays(180).year();
    } else {
        // A close on 31/12/2023 plus 540 days falls on 23/06/2025, so the year is 2025; month 12
        // becomes 6, and day 31 settles on 30/06/2025.
        base = cierreEjercicio;
        anio = base.addDays(540).year();
    }
    if (!base.isValid())
        return {};
    return DiaValido(base.day(), SeisMesesDespues(base.month()), anio);
}

QDate TopeSociedad(const QDate& fin, const QDate& vencimiento, const std::optional<Decimal>& prorroga)
{
    if (!fin.isValid() || !vencimiento.isValid() || fin <= vencimiento)
        return fin;
    if (!prorroga || prorroga->Signo() == 0)
        return vencimiento;
    // An expiry of 31/12/2024 with one year more reaches 31/12/2025: an end of 30/06/2026 is cut
    // to that date, while one of 30/06/2025 stays.
    const QDate prorrogada = ProrrogaSociedad::Prorrogado(vencimiento, *prorroga);
    return prorrogada < fin ? prorrogada : fin;
}

std::optional<QDate> FinActa(const QDate& inicio, const Decimal& meses)
{
    if (!inicio.isValid() || !meses.Valido())
        return std::nullopt;
    // Rounded half to even, as the registry's program did. Checked before any conversion to an integer.
    const std::optional<qint64> redondeado =
        Formato::Entero((meses + inicio.month()).Redondeado(0), 1, 1000000);
    if (!redondeado)
        return std::nullopt;
    // Within a million months the days fit in 64 bits.
    const qint64 dias = (meses * 30).Piso().Unidades().value_or(0);
    const int anio = inicio.addDays(dias).year();
    // From 15/03/2024, 12 months give (3 + 12) % 12 = 3 and 360 days reach 10/03/2025, so the end
    // is 15/03/2025. Nine months give 0, which is December.
    int mes = int(*redondeado % 12);
    if (mes == 0)
        mes = 12;
    const QDate fin = DiaValido(inicio.day(), mes, anio);
    if (!fin.isValid())
        return std::nullopt;
    return fin;
}

std::optional<QString> RechazoPlazoActa(const QString& texto)
{
    if (texto.isEmpty())
        return std::nullopt;
    const Formato::Rango& rango = RangosColumnas::kPlazoRepTecnico.rango;
    const std::optional<Decimal> meses = Formato::LeerCifra(texto, rango);
    // January has the lowest month number, so a term that still leaves a month of at least 1 here
    // does so from any start month.
    if (meses && FinActa(QDate(2000, 1, 1), *meses))
        return std::nullopt;
    return Formato::MensajeCifra(u"El plazo de vigencia del acta acuerdo no es un número válido."_s, texto,
                                 rango);
}

bool ActaNoCubre(const QDate& finActa, const QDate& finValidez)
{
    // When either date is missing the answer is false, so no gap is reported.
    return finActa.isValid() && finValidez.isValid() && finActa < finValidez;
}

int TituloParecido(const QStringList& lista, const QString& titulo)
{
    QString t = titulo;
    const int palabras = MDLTipos::ContarPalabras(t);
    if (palabras <= 1 || t.left(2).toUpper() != u"IN"_s)
        return -1;
    const QString segunda = MDLTipos::ObtenerPalabra(t, 2);
    int primera = -1;
    for (int i = 0; i < lista.size(); ++i)
        if (lista.at(i).contains(segunda)) {
            primera = i;
            break;
        }
    if (primera < 0 || palabras == 2)
        return primera;
    const QString tercera = MDLTipos::ObtenerPalabra(t, 3);
    // From three words on, one entry must hold both the second and the third; a match on the
    // second alone is not enough. No entry before primera holds the second word, so the search
    // resumes there.
    for (int i = primera; i < lista.size(); ++i)
        if (lista.at(i).contains(segunda) && lista.at(i).contains(tercera))
            return i;
    return -1;
}

std::optional<QString> RechazoTitulo(const QString& titulo, int n)
{
    const QString mayusculas = titulo.toUpper();
    if (mayusculas.contains(u"MAESTRO"_s))
        return u"El representante Técnico N° %1 no puede ser Maestro Mayor de Obras"_s.arg(n);
    if (mayusculas.contains(u"TÉCNICO"_s))
        return u"El representante Técnico N° %1 no puede ser Técnico"_s.arg(n);
    return std::nullopt;
}

bool TituloNoEsDeGrado(const QString& titulo)
{
    return titulo.contains(u"MAESTRO"_s) || titulo.toUpper().contains(u"TÉCNICO"_s);
}

} // namespace ReglasCapacidades

/*
 * Checks a company's works against the presentation date and rebuilds monthly certifications from
 * invoices. ValidarObras reads the date, creates a ReglasObras and lets aplicarReglas call its
 * rules in the order PasosObras asks for. The rules read and write through ReglasObrasRepo and
 * leave their changes pending. ValidarObras undoes them when a rule stops the presentation or the
 * database fails, and leaves them for its caller when all goes well.
 */
#include "presentation/ReglasObras.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "presentation/ReglasObrasRepo.h"

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// Months counted from year 0, so that a start and a limit compare as whole dates on day 1.
int mesAbsoluto(int anio, int mes)
{
    // January of a year follows December of the one before: 2019 and 12 give 24239, 2020 and 1
    // give 24240.
    return anio * 12 + (mes - 1);
}

} // namespace

ReglasObras::ReglasObras(Conexion& conexion, qint64 empresa, const QDate& fecha, MesFallido mesFallido)
    : conexion_(conexion), empresa_(empresa), fecha_(fecha), mesFallido_(mesFallido)
{
}

bool ReglasObras::PeriodoProduccion()
{
    const auto inicio = ReglasObrasRepo::InicioPeriodoProduccion(conexion_, empresa_);
    // For a presentation in April 2025 the limit is April 2020, 24243: a start in that month
    // passes and one in March 2020, 24242, does not. A company with no period recorded passes too.
    if (!inicio || mesAbsoluto(inicio->anio, inicio->mes) >= mesAbsoluto(fecha_.year() - 5, fecha_.month()))
        return true;
    avisar(u"El inicio del período de producción es anterior a cinco años anteriores a la fecha de "
           "presentación."_s);
    return false;
}

bool ReglasObras::ObrasAntiguas()
{
    // Built on day 1, so the day of the presentation does not count: any date in April 2025 gives
    // 2015-04-01, and a work that ended on 2015-03-31 is taken out.
    const QDate limite(fecha_.year() - 10, fecha_.month(), 1);
    const auto obras = ReglasObrasRepo::ObrasTecnicasFinalizadasAntes(conexion_, empresa_, limite);
    if (obras.isEmpty())
        return true;
    QString lista = u"\n"_s;
    {
        // All the works leave the selection together: if one deletion throws, the step ends
        // unconfirmed and is undone. It closes before the question, so it is not held open while
        // the user decides.
        Paso paso(conexion_);
        for (const auto& obra : obras) {
            ReglasObrasRepo::QuitarObraTecnica(conexion_, obra.id);
            lista += u"\n- "_s + obra.designacion;
        }
        paso.Confirmar();
    }
    // The works are already out of the selection, still uncommitted, when this is asked. Answering
    // No does not put them back here; the caller has to undo the transaction.
    return dialogos().Mostrar({u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD "
                               "TÉCNICA por haber \nsido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la "
                               "fecha de presentación."_s +
                                   lista + u"\n\nCONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
                               Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno,
                               Dialogos::Botones::SiNo}) == Dialogos::Respuesta::Si;
}

bool ReglasObras::CuatroObrasPorEspecialidad()
{
    // Nothing is removed here, unlike in ObrasAntiguas: the user must choose which works to drop,
    // so the rule can only stop.
    const QStringList especialidades = ReglasObrasRepo::EspecialidadesExcedidas(conexion_, empresa_);
    if (especialidades.isEmpty())
        return true;
    QString lista;
    for (const QString& nombre : especialidades)
        lista += u"-  "_s + nombre + u'\n';
    avisar(u"En las siguientes especialidades para el cálculo de la CAPACIDAD TECNICA se ha seleccionado "
           "más de cuatro obras \n"_s +
           lista + u" Quite las sobrantes para poder continuar."_s);
    return false;
}

bool ReglasObras::FechasDeFinalizacion()
{
    // These works escape ObrasAntiguas, whose date comparison cannot match a missing end date, so
    // this rule is the one that catches them.
    const auto obras = ReglasObrasRepo::ObrasTecnicasSinFinalizacion(conexion_, empresa_);
    if (obras.isEmpty())
        return true;
    QString lista;
    for (const auto& obra : obras)
        lista += u"-  "_s + obra.designacion + u'\n';
    avisar(u"La/s siguiente/s obra/s declaradas para el cálculo de la CAPACIDAD TECNICA no tiene/n "
           "registrada la fecha de finalización\n"_s +
           lista + u" Cargue la fecha real de finalización de la obra o quítela de la selección."_s);
    return false;
}

QList<QPair<QString, QList<ReglasObrasRepo::MontoMensual>>> ReglasObras::MesesDeFacturas()
{
    QList<QPair<QString, QList<ReglasObrasRepo::MontoMensual>>> obras;
    for (const auto& obra : ReglasObrasRepo::ObrasProduccion(conexion_, empresa_)) {
        // Own-account works are left out before their invoices are read, so a bad amount in one of
        // them does not stop the rebuild.
        if (obra.tipo != u"C"_s)
            obras.append({obra.id, ReglasObrasRepo::FacturasPorMes(conexion_, obra)});
    }
    return obras;
}

bool ReglasObras::RehacerCertificaciones()
{
    // Every month is read and checked before any work's months are written, so that one that cannot be
    // stored leaves them all as they were.
    const auto obras = MesesDeFacturas();
    for (const auto& [obra, meses] : obras) {
        if (!rehacerObra(obra, meses) && mesFallido_ == MesFallido::Detiene)
            return false;
    }
    return true;
}

// Replaces the months of one work inside its own step. It returns false only under
// MesFallido::Detiene; with SeSalta a month that fails is reported and the rest go on.
bool ReglasObras::rehacerObra(const QString& obra, const QList<ReglasObrasRepo::MontoMensual>& meses)
{
    Paso paso(conexion_);
    for (const auto& mes : meses) {
        // The old row goes first so that the month ends with one amount instead of two. Only
        // months present in meses are touched.
        ReglasObrasRepo::BorrarCertificacion(conexion_, obra, mes.anio, mes.mes);
        if (!AgregarCertificacionMensual(conexion_, obra, mes.anio, mes.mes, mes.monto) &&
            mesFallido_ == MesFallido::Detiene)
            return false; // the step undoes the work's rows
    }
    paso.Confirmar();
    return true;
}

namespace {

// The rules in the window's order (PasosObras): the running result, which only the production period sets
// to false, or false at the first rule that stops.
bool aplicarReglas(ReglasObras& reglas, const PasosObras& pasos)
{
    bool resultado = true;
    if (pasos.extraordinaria) {
        if (pasos.produccion) {
            resultado = reglas.PeriodoProduccion();
            // The rebuild runs even when the period rule has just failed, so its own problems are
            // also told; the false result is carried on to the end.
            if (!reglas.RehacerCertificaciones())
                return false;
        }
        if (!pasos.capacidadTecnica)
            return resultado;
    } else {
        resultado = reglas.PeriodoProduccion();
    }
    // Once the period rule has failed the presentation will not go on, so no work is taken out and
    // no question asked. The two rules below still run and show their messages.
    if (resultado && !reglas.ObrasAntiguas())
        return false;
    if (!reglas.CuatroObrasPorEspecialidad() || !reglas.FechasDeFinalizacion())
        return false;
    // An ordinary presentation rebuilds last, after the rules on chosen works; an extraordinary
    // one did it above, and only if production was ticked.
    if (!pasos.extraordinaria && !reglas.RehacerCertificaciones())
        return false;
    return resultado;
}

} // namespace

bool ValidarObras(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion,
                  const PasosObras& pasos)
{
    const QDate fecha = Formato::LeerFecha(fechaPresentacion);
    if (!fecha.isValid())
        return false;
    ReglasObras reglas(conexion, empresa, fecha, ReglasObras::MesFallido::Detiene);
    // A presentation that stops here keeps no rebuilt month and no work taken out of the selection: they
    // would stand for a presentation that was not made.
    try {
        if (aplicarReglas(reglas, pasos))
            return true;
    } catch (const ErrorBaseDatos& e) {
        // Undone before the message is shown, so that no pending change waits while the user reads
        // it.
        conexion.DeshacerLoQueQuede();
        AvisarError(e);
        return false;
    }
    conexion.DeshacerLoQueQuede();
    return false;
}

bool AgregarCertificacionMensual(Conexion& conexion, const QString& obra, std::optional<int> anio,
                                 std::optional<int> mes, const Decimal& monto)
{
    try {
        ReglasObrasRepo::InsertarCertificacion(conexion, obra, anio, mes, monto);
        return true;
    } catch (const ErrorBaseDatos&) {
        // A missing month or year leaves its side of the bar empty: 4 and 2025 give "4/2025", no
        // month gives "/2025".
        avisar(u"No se pudo cargar el monto certificado mensual de la obra correspondiente a "_s +
               (mes ? QString::number(*mes) : QString()) + u'/' +
               (anio ? QString::number(*anio) : QString()));
        return false;
    }
}

#include "requests/ValidacionCapacidades.h"

#include "common/base/AvisoError.h"
#include "common/base/Conexion.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "presentation/ReglasObras.h"
#include "presentation/ReglasObrasRepo.h"

using namespace Qt::StringLiterals;

namespace {

void avisar(const QString& texto)
{
    dialogos().Informar(texto, Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno);
}

// Months counted from year 0: a period's start and a limit compare as dates on day 1.
int mesAbsoluto(int anio, int mes)
{
    return anio * 12 + (mes - 1);
}

class Validacion
{
public:
    Validacion(Conexion& conexion, qint64 empresa, const QDate& fecha)
        : conexion_(conexion), empresa_(empresa), fecha_(fecha)
    {
    }

    // True when the period starts on or after the five-year limit (or there is no period).
    bool PeriodoProduccion()
    {
        const auto inicio = ReglasObrasRepo::InicioPeriodoProduccion(conexion_, empresa_);
        if (!inicio ||
            mesAbsoluto(inicio->anio, inicio->mes) >= mesAbsoluto(fecha_.year() - 5, fecha_.month()))
            return true;
        avisar(u"El inicio del período de producción es anterior a cinco años anteriores a la fecha de "
               u"presentación."_s);
        return false;
    }

    // Takes the old works out of the selection, then asks whether to go on; false on No. The removal is
    // one step inside the window's transaction, left there whatever the answer.
    bool ObrasAntiguas()
    {
        const QDate limite(fecha_.year() - 10, fecha_.month(), 1);
        const auto obras = ReglasObrasRepo::ObrasTecnicasFinalizadasAntes(conexion_, empresa_, limite);
        if (obras.isEmpty())
            return true;
        QString lista = u"\n"_s;
        {
            Paso paso(conexion_);
            for (const auto& obra : obras) {
                ReglasObrasRepo::QuitarObraTecnica(conexion_, obra.id);
                lista += u"\n- "_s + obra.designacion;
            }
            paso.Confirmar();
        }
        return dialogos().Mostrar(
                   {u"SE HA QUITADO LA SELECCIÓN de las siguientes obras para la CAPACIDAD TÉCNICA por haber "
                    u"\n"
                    u"sido FINALIZADAS ANTES DE LOS 10 AÑOS ANTERIORES a la fecha de presentación."_s +
                        lista + u"\n\nCONTINÚA LA GENERACIÓN DE LA PRESENTACIÓN?"_s,
                    Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno, Dialogos::Botones::SiNo}) ==
               Dialogos::Respuesta::Si;
    }

    bool CuatroObrasPorEspecialidad()
    {
        const QStringList especialidades = ReglasObrasRepo::EspecialidadesExcedidas(conexion_, empresa_);
        if (especialidades.isEmpty())
            return true;
        QString lista;
        for (const QString& nombre : especialidades)
            lista += u"-  "_s + nombre + u'\n';
        avisar(u"En las siguientes especialidades para el cálculo de la CAPACIDAD TECNICA se ha seleccionado "
               u"más de cuatro obras \n"_s +
               lista + u" Quite las sobrantes para poder continuar."_s);
        return false;
    }

    bool FechasDeFinalizacion()
    {
        const auto obras = ReglasObrasRepo::ObrasTecnicasSinFinalizacion(conexion_, empresa_);
        if (obras.isEmpty())
            return true;
        QString lista;
        for (const auto& obra : obras)
            lista += u"-  "_s + obra.designacion + u'\n';
        avisar(u"La/s siguiente/s obra/s declaradas para el cálculo de la CAPACIDAD TECNICA no tiene/n "
               u"registrada la fecha de finalización\n"_s +
               lista + u" Cargue la fecha real de finalización de la obra o quítela de la selección."_s);
        return false;
    }

    // Each production work's months replaced by its invoices' monthly sums. A month that cannot be
    // stored is told and skipped; the rest of the work and the other works go on.
    void RehacerCertificaciones()
    {
        for (const auto& obra : ReglasObrasRepo::ObrasProduccion(conexion_, empresa_)) {
            if (obra.tipo == u"C")
                continue;
            Paso paso(conexion_);
            ReglasObrasRepo::BorrarCertificaciones(conexion_, obra.id);
            for (const auto& mes : ReglasObrasRepo::FacturasPorMes(conexion_, obra.id))
                AgregarCertificacionMensual(conexion_, obra.id, mes.anio, mes.mes, mes.monto);
            paso.Confirmar();
        }
    }

private:
    Conexion& conexion_;
    qint64 empresa_;
    QDate fecha_;
};

} // namespace

bool ValidarCapacidades(Conexion& conexion, qint64 empresa, const QString& fechaPresentacion, bool produccion,
                        bool capacidadTecnica)
{
    const QDate fecha = Formato::LeerFecha(fechaPresentacion);
    if (!fecha.isValid())
        return false;
    Validacion validacion(conexion, empresa, fecha);
    try {
        const bool periodo = !produccion || validacion.PeriodoProduccion();
        if (capacidadTecnica) {
            if (periodo && !validacion.ObrasAntiguas())
                return false;
            if (!validacion.CuatroObrasPorEspecialidad() || !validacion.FechasDeFinalizacion())
                return false;
        }
        validacion.RehacerCertificaciones();
        return periodo;
    } catch (const ErrorBaseDatos& e) {
        AvisarError(e); // the failed step left nothing; earlier steps stay pending in the window
        return false;
    }
}

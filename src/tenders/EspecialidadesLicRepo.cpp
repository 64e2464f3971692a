#include "tenders/EspecialidadesLicRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace EspecialidadesLicRepo {

namespace {

const QString kClave =
    u"EOL.COMITENTELIC = ? AND EOL.NROLIC = ? AND EOL.\"AÑOLIC\" = ? AND EOL.TIPOLIC = ?"_s;

QVariantList clave(const CLSLicitacion& l)
{
    return {l.Comitente.toInt(), l.NroLic, l.AnioLic, l.TipoLic};
}

QString deLaLicitacion(const CLSLicitacion& l)
{
    return u"la licitación %1/%2"_s.arg(l.NroLic).arg(l.AnioLic);
}

} // namespace

QList<std::pair<int, QString>> Vigentes(Conexion& conexion)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT NOMBRE, ID FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE), ID"_s);
    QList<std::pair<int, QString>> r;
    while (q.next())
        r.append({q.value(u"ID"_s).toInt(), q.value(u"NOMBRE"_s).toString()});
    Conexion::ComprobarLectura(q);
    return r;
}

QList<Fila> Cargar(Conexion& conexion, const CLSLicitacion& licitacion)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT EOL.ROWID AS FILA, EOL.ESPECIALIDAD, EOL.PORCENTAJE, EOL.CAPTECNICA, EOL.CAPLIBRE, "
        "E.NOMBRE, O.MONTOPRES, O.PLAZO, O.MEDIDAPLAZO FROM ESPECOBRALIC EOL INNER JOIN ESPECIALIDAD E "
        "ON EOL.ESPECIALIDAD = E.ID LEFT JOIN OBRALICITACION O ON O.\"AÑO\" = EOL.\"AÑOLIC\" "
        "AND O.NUMERO = EOL.NROLIC AND O.COMITENTE = EOL.COMITENTELIC AND O.TIPOLIC = EOL.TIPOLIC WHERE "_s +
            kClave + u" ORDER BY E.ID, EOL.ROWID"_s,
        clave(licitacion));
    const QString tender = deLaLicitacion(licitacion);
    QList<Fila> filas;
    while (q.next()) {
        Fila f;
        f.fila = q.value(u"FILA"_s).toLongLong();
        f.especialidad = q.value(u"ESPECIALIDAD"_s).toInt();
        f.nombre = q.value(u"NOMBRE"_s).toString();
        const QString registro = u"la especialidad %1 de %2"_s.arg(f.nombre, tender);
        f.porcentaje = CifraGuardada::Leer(q.value(u"PORCENTAJE"_s), {u"el porcentaje"_s, registro},
                                           Formato::kPorcentaje);
        const CapacidadLicitacion::Entradas entradas{
            CifraGuardada::Leer(q.value(u"MONTOPRES"_s), {u"el monto del presupuesto"_s, tender},
                                Formato::kImporte),
            f.porcentaje, CifraGuardada::Leer(q.value(u"PLAZO"_s), {u"el plazo"_s, tender}),
            CapacidadLicitacion::UnidadDe(q.value(u"MEDIDAPLAZO"_s).toString())};
        f.capacidad = CapacidadLicitacion::Mostrada(
            entradas, CifraGuardada::Leer(q.value(u"CAPTECNICA"_s), {u"la capacidad técnica"_s, registro}),
            CifraGuardada::Leer(q.value(u"CAPLIBRE"_s), {u"la capacidad libre"_s, registro}));
        filas.append(f);
    }
    Conexion::ComprobarLectura(q);
    return filas;
}

Decimal PorcentajeCubierto(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return CifraGuardada::LeerOCero(
        conexion.Valor(u"SELECT SUMADECIMAL(EOL.PORCENTAJE) FROM ESPECOBRALIC EOL WHERE "_s + kClave,
                       clave(licitacion)),
        {u"la suma de los porcentajes"_s, u"las especialidades de "_s + deLaLicitacion(licitacion)});
}

void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, int especialidad, const Decimal& porcentaje,
             const ReglasLicitacion::Capacidad& capacidad)
{
    conexion.Ejecutar(u"INSERT INTO ESPECOBRALIC (COMITENTELIC, NROLIC, \"AÑOLIC\", TIPOLIC, ESPECIALIDAD, "
                      "PORCENTAJE, CAPTECNICA, CAPLIBRE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      clave(licitacion) + QVariantList{especialidad, porcentaje.ADouble(),
                                                       capacidad.tecnica.ADouble(),
                                                       capacidad.libre.ADouble()});
}

void Modificar(Conexion& conexion, qint64 fila, const Decimal& porcentaje,
               const ReglasLicitacion::Capacidad& capacidad)
{
    conexion.Ejecutar(
        u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ?, PORCENTAJE = ? WHERE ROWID = ?"_s,
        {capacidad.tecnica.ADouble(), capacidad.libre.ADouble(), porcentaje.ADouble(), fila});
}

void Eliminar(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM ESPECOBRALIC WHERE ROWID = ?"_s, {fila});
}

void GuardarPresupuestoYPlazo(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                              const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad)
{
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET MONTOPRES = ?, PLAZO = ?, MEDIDAPLAZO = ? WHERE "
                      "\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
                      {presupuesto.ADouble(), plazo.ADouble(),
                       unidad == ReglasLicitacion::UnidadPlazo::Dias ? u"D"_s : u"M"_s, licitacion.AnioLic,
                       licitacion.NroLic, licitacion.Comitente.toInt(), licitacion.TipoLic});
}

bool Recalcular(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad)
{
    const QList<Fila> filas = Cargar(conexion, licitacion);
    if (filas.isEmpty())
        return false;
    Paso paso(conexion);
    GuardarPresupuestoYPlazo(conexion, licitacion, presupuesto, plazo, unidad);
    for (const Fila& f : filas) {
        // A share never entered counts as none.
        const auto c = ReglasLicitacion::Capacidades(presupuesto, f.porcentaje.value_or(Decimal(0)), plazo,
                                                     unidad, ReglasLicitacion::CifrasCapacidad::Recalculadas);
        conexion.Ejecutar(u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ? WHERE ROWID = ?"_s,
                          {c.tecnica.ADouble(), c.libre.ADouble(), f.fila});
    }
    paso.Confirmar();
    return true;
}

} // namespace EspecialidadesLicRepo

#include "tenders/EspecialidadesLicRepo.h"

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
        "E.NOMBRE FROM ESPECOBRALIC EOL INNER JOIN ESPECIALIDAD E "
        "ON EOL.ESPECIALIDAD = E.ID WHERE "_s +
            kClave + u" ORDER BY E.ID, EOL.ROWID"_s,
        clave(licitacion));
    QList<Fila> filas;
    while (q.next()) {
        Fila f;
        f.fila = q.value(u"FILA"_s).toLongLong();
        f.especialidad = q.value(u"ESPECIALIDAD"_s).toInt();
        f.nombre = q.value(u"NOMBRE"_s).toString();
        f.porcentaje = q.value(u"PORCENTAJE"_s).toDouble();
        f.capTecnica = q.value(u"CAPTECNICA"_s).toDouble();
        f.capLibre = q.value(u"CAPLIBRE"_s).toDouble();
        filas.append(f);
    }
    Conexion::ComprobarLectura(q);
    return filas;
}

double PorcentajeCubierto(Conexion& conexion, const CLSLicitacion& licitacion)
{
    return conexion
        .Valor(u"SELECT SUMADECIMAL(EOL.PORCENTAJE) FROM ESPECOBRALIC EOL WHERE "_s + kClave,
               clave(licitacion))
        .toDouble();
}

void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, int especialidad, double porcentaje,
             const ReglasLicitacion::Capacidad& capacidad)
{
    conexion.Ejecutar(u"INSERT INTO ESPECOBRALIC (COMITENTELIC, NROLIC, \"AÑOLIC\", TIPOLIC, ESPECIALIDAD, "
                      "PORCENTAJE, CAPTECNICA, CAPLIBRE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      clave(licitacion) + QVariantList{especialidad,
                                                       ReglasLicitacion::ValorGuardado(porcentaje),
                                                       capacidad.tecnica, capacidad.libre});
}

void Modificar(Conexion& conexion, qint64 fila, double porcentaje,
               const ReglasLicitacion::Capacidad& capacidad)
{
    conexion.Ejecutar(
        u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ?, PORCENTAJE = ? WHERE ROWID = ?"_s,
        {capacidad.tecnica, capacidad.libre, ReglasLicitacion::ValorGuardado(porcentaje), fila});
}

void Eliminar(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM ESPECOBRALIC WHERE ROWID = ?"_s, {fila});
}

void GuardarPresupuestoYPlazo(Conexion& conexion, const CLSLicitacion& licitacion, double presupuesto,
                              double plazo, ReglasLicitacion::UnidadPlazo unidad)
{
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET MONTOPRES = ?, PLAZO = ?, MEDIDAPLAZO = ? WHERE "
                      "\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
                      {presupuesto, plazo, unidad == ReglasLicitacion::UnidadPlazo::Dias ? u"D"_s : u"M"_s,
                       licitacion.AnioLic, licitacion.NroLic, licitacion.Comitente.toInt(),
                       licitacion.TipoLic});
}

bool Recalcular(Conexion& conexion, const CLSLicitacion& licitacion, double presupuesto, double plazo,
                ReglasLicitacion::UnidadPlazo unidad)
{
    const QList<Fila> filas = Cargar(conexion, licitacion);
    if (filas.isEmpty())
        return false;
    Paso paso(conexion);
    GuardarPresupuestoYPlazo(conexion, licitacion, presupuesto, plazo, unidad);
    for (const Fila& f : filas) {
        const auto c = ReglasLicitacion::Capacidades(presupuesto, f.porcentaje, plazo, unidad, true);
        conexion.Ejecutar(u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ? WHERE ROWID = ?"_s,
                          {c.tecnica, c.libre, f.fila});
    }
    paso.Confirmar();
    return true;
}

} // namespace EspecialidadesLicRepo

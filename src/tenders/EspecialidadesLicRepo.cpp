/*
 * Reads and writes a tender's speciality rows in ESPECOBRALIC, and keeps their capacity figures in
 * step with the budget, term and unit held in OBRALICITACION. Recalcular and
 * GuardarPresupuestoYPlazo share one path: recalculadas loads the rows through Cargar and works
 * out and checks the figures, then guardar writes the tender row and the rows inside a Paso.
 * Agregar and Modificar store figures the caller has already worked out, so
 * GuardarPresupuestoYPlazo has to run before them with the same budget, term and unit. Nothing is
 * kept between calls: the state is in the database, reached through the connection passed in.
 */
#include "tenders/EspecialidadesLicRepo.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"
#include "common/base/SumaGuardada.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace EspecialidadesLicRepo {

namespace {

// A query that uses this condition must give ESPECOBRALIC the alias EOL and bind the values of
// clave() in this order.
const QString kClave =
    u"EOL.COMITENTELIC = ? AND EOL.NROLIC = ? AND EOL.\"AÑOLIC\" = ? AND EOL.TIPOLIC = ?"_s;

// Agregar also binds this list to the first four columns of its INSERT, so a new order here has to
// be carried over to both that statement and kClave.
QVariantList clave(const CLSLicitacion& l)
{
    return {l.Comitente.toInt(), l.NroLic, l.AnioLic, l.TipoLic};
}

QString deLaLicitacion(const CLSLicitacion& l)
{
    return u"la licitación %1/%2"_s.arg(l.NroLic).arg(l.AnioLic);
}

// The letter is both written to MEDIDAPLAZO and compared with it in GuardarPresupuestoYPlazo, so
// the two uses must keep the same spelling.
QString medida(ReglasLicitacion::UnidadPlazo unidad)
{
    return unidad == ReglasLicitacion::UnidadPlazo::Dias ? u"D"_s : u"M"_s;
}

// The tender row's key, in the order of its columns AÑO, NUMERO, COMITENTE, TIPOLIC.
QVariantList claveFila(const CLSLicitacion& l)
{
    // Same four values as clave() in another order: for tender 3/2025 this list starts 2025, 3,
    // while clave() gives the client, 3, 2025. The placeholders are positional, so one list cannot
    // stand in for the other.
    return {l.AnioLic, l.NroLic, l.Comitente.toInt(), l.TipoLic};
}

// Every row's figures from the budget, term and unit, each checked before anything is written.
QList<std::pair<qint64, ReglasLicitacion::Capacidad>>
recalculadas(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
             const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad)
{
    QList<std::pair<qint64, ReglasLicitacion::Capacidad>> nuevas;
    for (const Fila& f : Cargar(conexion, licitacion)) {
        // A share never entered counts as none.
        const auto c = ReglasLicitacion::Capacidades(presupuesto, f.porcentaje.value_or(Decimal(0)), plazo,
                                                     unidad, ReglasLicitacion::CifrasCapacidad::Recalculadas);
        CapacidadLicitacion::ComprobarGuardable(c, Registro(f.nombre, licitacion));
        nuevas.append({f.fila, c});
    }
    return nuevas;
}

// The budget, term and unit in the tender row, and the rows' figures worked out from them.
void guardar(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
             const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad,
             const QList<std::pair<qint64, ReglasLicitacion::Capacidad>>& nuevas)
{
    // The three new values come first and the key after them, following the placeholders from SET
    // to WHERE.
    conexion.Ejecutar(u"UPDATE OBRALICITACION SET MONTOPRES = ?, PLAZO = ?, MEDIDAPLAZO = ? WHERE "
                      "\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
                      QVariantList{presupuesto.ADouble(), plazo.ADouble(), medida(unidad)} +
                          claveFila(licitacion));
    // With an empty list only the tender row is written, which is what the first speciality of a
    // tender needs. The share is left alone, since only the capacities depend on the budget and
    // term.
    for (const auto& [fila, c] : nuevas)
        conexion.Ejecutar(u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ? WHERE ROWID = ?"_s,
                          {c.tecnica.ADouble(), c.libre.ADouble(), fila});
}

} // namespace

QList<std::pair<int, QString>> Vigentes(Conexion& conexion)
{
    // The id breaks ties between equal names, so the order of the list does not vary.
    QSqlQuery q = conexion.Consulta(
        u"SELECT NOMBRE, ID FROM ESPECIALIDAD WHERE VIGENTE = 'S' ORDER BY ESPANOL(NOMBRE), ID"_s);
    QList<std::pair<int, QString>> r;
    while (q.next())
        r.append({q.value(u"ID"_s).toInt(), q.value(u"NOMBRE"_s).toString()});
    // next() returns false both at the end of the rows and on a failed read, so the check has to
    // follow the loop before the list is taken as complete.
    Conexion::ComprobarLectura(q);
    return r;
}

QList<Fila> Cargar(Conexion& conexion, const CLSLicitacion& licitacion)
{
    // The left join keeps the speciality rows even when the tender row is not found; budget, term
    // and unit are then Null. ROWID as second sort key gives a speciality listed twice a fixed
    // order.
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
        // The tender's own budget and term are checked where they are read for themselves.
        const auto leida = CapacidadLicitacion::LeerFila([&q](const QString& c) { return q.value(c); },
                                                         tender, Registro(f.nombre, licitacion),
                                                         CapacidadLicitacion::CifrasLicitacion::Opcionales);
        // A Null share stays empty here so that it can be told from a typed 0; recalculadas is
        // where it turns into 0.
        f.porcentaje = leida.entradas.porcentaje;
        f.capacidad = leida.mostrada;
        filas.append(f);
    }
    Conexion::ComprobarLectura(q);
    return filas;
}

Decimal PorcentajeCubierto(Conexion& conexion, const CLSLicitacion& licitacion)
{
    // Each share travels with a text naming its row, worded as Registro does. That text's
    // placeholder stands in the SELECT list, ahead of the WHERE, so its value is bound before the
    // key. Shares of 40 and 35 give 75.
    return SumaGuardada::Sumar(
               conexion,
               {u"SELECT EOL.PORCENTAJE AS CIFRA, 'la especialidad ' || E.NOMBRE || ' de ' || ? "
                "AS REGISTRO FROM ESPECOBRALIC EOL LEFT JOIN ESPECIALIDAD E "
                "ON E.ID = EOL.ESPECIALIDAD WHERE "_s +
                    kClave,
                QVariantList{deLaLicitacion(licitacion)} + clave(licitacion)},
               u"el porcentaje"_s, RangosColumnas::kPorcentajeEspecialidadLic.rango)
        .value_or(Decimal(0));
}

QString Registro(const QString& nombre, const CLSLicitacion& licitacion)
{
    return u"la especialidad %1 de %2"_s.arg(nombre, deLaLicitacion(licitacion));
}

void Agregar(Conexion& conexion, const CLSLicitacion& licitacion, int especialidad, const QString& nombre,
             const Decimal& porcentaje, const ReglasLicitacion::Capacidad& capacidad)
{
    CapacidadLicitacion::ComprobarGuardable(capacidad, Registro(nombre, licitacion));
    conexion.Ejecutar(u"INSERT INTO ESPECOBRALIC (COMITENTELIC, NROLIC, \"AÑOLIC\", TIPOLIC, ESPECIALIDAD, "
                      "PORCENTAJE, CAPTECNICA, CAPLIBRE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                      clave(licitacion) + QVariantList{especialidad, porcentaje.ADouble(),
                                                       capacidad.tecnica.ADouble(),
                                                       capacidad.libre.ADouble()});
}

// Of `fila` only the row id and the name are used, the name just for the message; the new share
// and figures come from the other arguments, and the speciality itself does not change.
void Modificar(Conexion& conexion, const CLSLicitacion& licitacion, const Fila& fila,
               const Decimal& porcentaje, const ReglasLicitacion::Capacidad& capacidad)
{
    CapacidadLicitacion::ComprobarGuardable(capacidad, Registro(fila.nombre, licitacion));
    conexion.Ejecutar(
        u"UPDATE ESPECOBRALIC SET CAPTECNICA = ?, CAPLIBRE = ?, PORCENTAJE = ? WHERE ROWID = ?"_s,
        {capacidad.tecnica.ADouble(), capacidad.libre.ADouble(), porcentaje.ADouble(), fila.fila});
}

// The remaining rows need no new figures, because each row's capacity comes from its own share and
// the tender's budget and term.
void Eliminar(Conexion& conexion, qint64 fila)
{
    conexion.Ejecutar(u"DELETE FROM ESPECOBRALIC WHERE ROWID = ?"_s, {fila});
}

void GuardarPresupuestoYPlazo(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                              const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad,
                              std::optional<qint64> cambiada)
{
    // The figures already stored are those of this budget, term and unit: only the written row changes.
    // The stored ones are read as figures, as the window reads them; a Null or a value refused differs.
    QSqlQuery q = conexion.Consulta(u"SELECT MONTOPRES, PLAZO, MEDIDAPLAZO FROM OBRALICITACION WHERE "
                                    "\"AÑO\" = ? AND NUMERO = ? AND COMITENTE = ? AND TIPOLIC = ?"_s,
                                    claveFila(licitacion));
    // Stays false when the tender row is not found, so the work goes on as for a changed budget.
    bool iguales = false;
    if (q.next()) {
        const QString registro = deLaLicitacion(licitacion);
        const auto monto =
            CifraGuardada::LeerParaEditar(q.value(u"MONTOPRES"_s), {u"el monto del presupuesto"_s, registro},
                                          RangosColumnas::kMontoLicitacion.rango);
        const auto termino = CifraGuardada::LeerParaEditar(q.value(u"PLAZO"_s), {u"el plazo"_s, registro},
                                                           RangosColumnas::kPlazoLicitacion.rango);
        // All three must match: 12 months stored against 12 days given differs by the unit alone
        // and leads to a recomputation.
        iguales = monto.cifra == presupuesto && termino.cifra == plazo &&
                  q.value(u"MEDIDAPLAZO"_s).toString() == medida(unidad);
    }
    // Must come before `iguales` is used: a failed read also leaves it false and would pass for a
    // tender with other figures.
    Conexion::ComprobarLectura(q);
    if (iguales)
        return;
    QList<std::pair<qint64, ReglasLicitacion::Capacidad>> nuevas =
        recalculadas(conexion, licitacion, presupuesto, plazo, unidad);
    // The changed row gets its figures from Modificar, with its new share; here they come from the
    // old one. With rows 7, 8 and 9 and `cambiada` 8, rows 7 and 9 remain. An empty `cambiada`
    // equals no id, so the whole list stays.
    nuevas.removeIf([&](const auto& n) { return n.first == cambiada; });
    // Opened only once the figures are worked out and checked, so a refused one throws before the
    // step begins. A throw inside guardar skips Confirmar.
    Paso paso(conexion);
    guardar(conexion, licitacion, presupuesto, plazo, unidad, nuevas);
    paso.Confirmar();
}

// Makes no comparison with what is stored: the rows are rewritten even for an unchanged budget and
// term.
bool Recalcular(Conexion& conexion, const CLSLicitacion& licitacion, const Decimal& presupuesto,
                const Decimal& plazo, ReglasLicitacion::UnidadPlazo unidad)
{
    const auto nuevas = recalculadas(conexion, licitacion, presupuesto, plazo, unidad);
    // Here the tender row is left untouched too, unlike in GuardarPresupuestoYPlazo. The false
    // tells the caller that the budget and term are still its own to store, as aplicarPlazo does
    // by keeping the term in fila_.
    if (nuevas.isEmpty())
        return false;
    Paso paso(conexion);
    guardar(conexion, licitacion, presupuesto, plazo, unidad, nuevas);
    paso.Confirmar();
    return true;
}

} // namespace EspecialidadesLicRepo

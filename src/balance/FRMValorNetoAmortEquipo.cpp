/*
 * Supplies the equipment rows of the net value editor and writes back the value edited. The base
 * window receives the texts and the permitted range in the constructor; LeerFilas gives it the
 * rows, each with a key, and Actualizar takes such a key with the new value. Both work on the
 * company given by CodigoEmpresa().
 */
#include "balance/FRMValorNetoAmortEquipo.h"

#include "balance/EquiposRepo.h"
#include "balance/ReglasBalance.h"
#include "balance/ReglasBienes.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

// The four headings stand for the three texts of each row in LeerFilas plus its net value, in that
// order.
FRMValorNetoAmortEquipo::FRMValorNetoAmortEquipo(QWidget* padre)
    : VentanaValorNeto(
          {u"Valor Neto de Amortización del Equipo..."_s,
           u"MSFGRDEquipo"_s,
           {u"  CANTIDAD "_s,
            u"EQUIPO                                                                                                    "_s,
            u"COSTO DE ADQUISICION     "_s, u"VALOR NETO DE AMORTIZACION"_s},
           u"No es posible modificar el valor neto de amortización del equipo "_s,
           RangosColumnas::kNetoEquipo.rango},
          padre)
{
}

QList<FilaValorNeto> FRMValorNetoAmortEquipo::LeerFilas()
{
    const Consulta consulta = EquiposRepo::ValoresNetos(CodigoEmpresa());
    QSqlQuery q = conexion().Consulta(consulta.sql, consulta.valores);
    QList<FilaValorNeto> filas;
    while (q.next()) {
        // Names the item by its designation in what is told about any of its three figures.
        const QString registro = u"el equipo "_s + q.value(u"DESIGNACION"_s).toString();
        const auto costo = CifraGuardada::LeerParaEditar(q.value(u"COSTOADQUISICION"_s),
                                                         {u"el costo de adquisición"_s, registro},
                                                         RangosColumnas::kCostoEquipo.rango);
        const auto neto = CifraGuardada::LeerParaEditar(q.value(u"VALORNETOAMORT"_s),
                                                        {u"el valor neto de amortización"_s, registro},
                                                        RangosColumnas::kNetoEquipo.rango);
        const auto cantidad = CifraGuardada::LeerParaEditar(
            q.value(u"CANTIDAD"_s), {u"la cantidad"_s, registro}, RangosColumnas::kCantidadEquipo.rango);
        // The EQUIPO key travels with the row so that Actualizar can find the item again.
        filas.append({q.value(u"EQUIPO"_s).toLongLong(),
                      {cantidad.Texto(), q.value(u"DESIGNACION"_s).toString(), TextoImporte(costo)},
                      neto});
    }
    // next() also returns false when reading fails, so without this check a list cut short would
    // pass for a complete one.
    Conexion::ComprobarLectura(q);
    return filas;
}

// The company goes along with the key, so the update is addressed to this company's item.
void FRMValorNetoAmortEquipo::Actualizar(qint64 clave, const Decimal& valor)
{
    EquiposRepo::ActualizarValorNeto(conexion(), CodigoEmpresa(), clave, valor);
}

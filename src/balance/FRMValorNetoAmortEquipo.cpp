#include "balance/FRMValorNetoAmortEquipo.h"

#include "balance/EquiposRepo.h"
#include "balance/ReglasBalance.h"
#include "balance/ReglasBienes.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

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
        const QVariant costo = q.value(u"COSTOADQUISICION"_s);
        filas.append(
            {q.value(u"EQUIPO"_s).toLongLong(),
             {ReglasBienes::TextoRegional(q.value(u"CANTIDAD"_s)), q.value(u"DESIGNACION"_s).toString(),
              costo.isNull() ? QString() : ReglasBalance::Importe(costo.toDouble())},
             q.value(u"VALORNETOAMORT"_s)});
    }
    Conexion::ComprobarLectura(q);
    return filas;
}

void FRMValorNetoAmortEquipo::Actualizar(qint64 clave, double valor)
{
    EquiposRepo::ActualizarValorNeto(conexion(), CodigoEmpresa(), clave, valor);
}

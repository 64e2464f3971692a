/*
 * Supplies the property rows of the net value editor and stores the value edited. The constructor
 * hands the base window its texts and the range of the net value column, LeerFilas turns the query
 * of InmueblesRepo into rows, and Actualizar sends a changed value back through the same
 * repository.
 */
#include "balance/FRMValorNetoAmortInmuebles.h"

#include "balance/InmueblesRepo.h"
#include "balance/ReglasBalance.h"
#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/RangosColumnas.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

// The first three headings match the texts of a row, cadastral designation, province and cost; the
// fourth is for the net value, which LeerFilas passes apart from them.
FRMValorNetoAmortInmuebles::FRMValorNetoAmortInmuebles(QWidget* padre)
    : VentanaValorNeto({u"Valor Neto de Amortización de los Inmuebles..."_s,
                        u"MSFGRDInmueble"_s,
                        {u"  NOMENCLATURA CATASTRAL                  "_s,
                         u"UBICACION                                                              "_s,
                         u"COSTO DE ADQUISICION"_s, u"V.N. DE AMORTIZACION"_s},
                        u"No es posible modificar el valor neto de amortización del inmueble "_s,
                        RangosColumnas::kNetoInmueble.rango},
                       padre)
{
}

QList<FilaValorNeto> FRMValorNetoAmortInmuebles::LeerFilas()
{
    const Consulta consulta = InmueblesRepo::ValoresNetos(CodigoEmpresa());
    QSqlQuery q = conexion().Consulta(consulta.sql, consulta.valores);
    QList<FilaValorNeto> filas;
    while (q.next()) {
        // Identifies the property by its cadastral designation in what is told about its figures.
        const QString registro = u"el inmueble "_s + q.value(u"NOMENCLATURA"_s).toString();
        const auto costo =
            CifraGuardada::LeerParaEditar(q.value(u"VALORCOSTO"_s), {u"el valor de costo"_s, registro},
                                          RangosColumnas::kCostoInmueble.rango);
        const auto neto = CifraGuardada::LeerParaEditar(q.value(u"VALORNETOAMORT"_s),
                                                        {u"el valor neto de amortización"_s, registro},
                                                        RangosColumnas::kNetoInmueble.rango);
        // IDBIEN is the key that comes back to Actualizar as clave.
        filas.append({q.value(u"IDBIEN"_s).toLongLong(),
                      {q.value(u"NOMENCLATURA"_s).toString(), q.value(u"NOMBREPROV"_s).toString(),
                       TextoImporte(costo)},
                      neto});
    }
    // A failed read ends the loop just as the last row does; this tells them apart before the rows
    // are returned.
    Conexion::ComprobarLectura(q);
    return filas;
}

void FRMValorNetoAmortInmuebles::Actualizar(qint64 clave, const Decimal& valor)
{
    InmueblesRepo::ActualizarValorNeto(conexion(), CodigoEmpresa(), clave, valor);
}

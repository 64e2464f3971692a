/*
 * Deletes a work with one DELETE for each table and column pair of a fixed list, then the OBRA row
 * itself, inside a single step.
 */
#include "works/EliminacionObra.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace {

struct Referencia
{
    const char16_t* tabla;
    const char16_t* columna;
};

// Every table that holds a work id.
constexpr Referencia kReferencias[] = {
    {u"OBRAEMP", u"IDOBRA"},      {u"ESPECOBRA", u"OBRA"},         {u"AMPLIACION", u"OBRA"},
    {u"FACTURASOBRA", u"OBRA"},   {u"CERTIFICACIONOBRA", u"OBRA"}, {u"OBRAUTE", u"IDOBRA"},
    {u"OBRATECNICA", u"IDOBRA"},  {u"OBRAPERPRODUCCION", u"OBRA"}, {u"OBRAEJECUCION", u"OBRA"},
    {u"OBRAEMPGRUPO", u"IDOBRA"}, {u"OBRAEMPGRMENS", u"IDOBRA"},
};

} // namespace

void EliminarObra(Conexion& conexion, const QString& id)
{
    // A DELETE that throws skips Confirmar, and the step takes back the ones before it. The names
    // are set into the SQL text because a table or column cannot be a bound value.
    Paso paso(conexion);
    for (const Referencia& r : kReferencias)
        conexion.Ejecutar(
            u"DELETE FROM %1 WHERE %2 = ?"_s.arg(QString::fromUtf16(r.tabla), QString::fromUtf16(r.columna)),
            {id});
    conexion.Ejecutar(u"DELETE FROM OBRA WHERE ID = ?"_s, {id});
    paso.Confirmar();
}

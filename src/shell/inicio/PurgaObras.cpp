#include "shell/inicio/PurgaObras.h"

#include "common/base/Conexion.h"
#include "shell/inicio/EscrituraInmediata.h"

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

int EliminarObrasSinDesignacion(Conexion& conexion)
{
    // Most start-ups find nothing to delete: no write transaction is opened for them.
    const int pendientes = conexion.Valor(u"SELECT COUNT(*) FROM OBRA WHERE DESIGNACION IS NULL"_s).toInt();
    if (pendientes == 0)
        return 0;
    int borradas = 0;
    EscribirYConfirmar(conexion, [&] {
        for (const Referencia& r : kReferencias) {
            conexion.Ejecutar(
                u"DELETE FROM %1 WHERE %2 IN (SELECT ID FROM OBRA WHERE DESIGNACION IS NULL)"_s.arg(
                    QString::fromUtf16(r.tabla), QString::fromUtf16(r.columna)));
        }
        borradas = conexion.Ejecutar(u"DELETE FROM OBRA WHERE DESIGNACION IS NULL"_s);
    });
    return borradas;
}

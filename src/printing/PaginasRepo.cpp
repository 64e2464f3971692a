#include "printing/PaginasRepo.h"

#include "common/base/Conexion.h"

using namespace Qt::StringLiterals;

namespace PaginasRepo {

std::optional<Paginas> Leer(Conexion& conexion, int formulario)
{
    QSqlQuery q = conexion.Consulta(
        u"SELECT PAGINAINICIO, PAGINAFINAL FROM FORMULARIOS WHERE FORMULARIO = ?"_s, {formulario});
    if (!q.next())
        return std::nullopt;
    return Paginas{q.value(u"PAGINAINICIO"_s).toInt(), q.value(u"PAGINAFINAL"_s).toInt()};
}

void Grabar(Conexion& conexion, int formulario, int inicio, int final)
{
    if (conexion.Ejecutar(u"UPDATE FORMULARIOS SET PAGINAINICIO = ?, PAGINAFINAL = ? WHERE FORMULARIO = ?"_s,
                          {inicio, final, formulario}) == 0)
        conexion.Ejecutar(
            u"INSERT INTO FORMULARIOS (FORMULARIO, PAGINAINICIO, PAGINAFINAL) VALUES (?, ?, ?)"_s,
            {formulario, inicio, final});
}

void GrabarSiFalta(Conexion& conexion, int formulario, int inicio, int final)
{
    if (!Leer(conexion, formulario))
        conexion.Ejecutar(
            u"INSERT INTO FORMULARIOS (FORMULARIO, PAGINAINICIO, PAGINAFINAL) VALUES (?, ?, ?)"_s,
            {formulario, inicio, final});
}

} // namespace PaginasRepo

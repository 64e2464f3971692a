/*
 * Keeps one page range per form in FORMULARIOS and looks it up by form, by page or by a span of
 * starting pages. The range includes both ends. Grabar replaces a stored range, while
 * GrabarSiFalta leaves it alone. Neither commits; that is left to the caller.
 */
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

namespace {

// The inner braces fill the page range of the record; a null column reads as 0.
Registro registro(const QSqlQuery& q)
{
    return {q.value(u"FORMULARIO"_s).toInt(),
            {q.value(u"PAGINAINICIO"_s).toInt(), q.value(u"PAGINAFINAL"_s).toInt()}};
}

} // namespace

// A form recorded from 4 to 6 is found for 4, 5 and 6; a page that no range covers gives nullopt.
std::optional<Registro> DePagina(Conexion& conexion, int pagina)
{
    QSqlQuery q = conexion.Consulta(u"SELECT FORMULARIO, PAGINAINICIO, PAGINAFINAL FROM FORMULARIOS "
                                    "WHERE PAGINAINICIO <= ? AND PAGINAFINAL >= ?"_s,
                                    {pagina, pagina});
    if (!q.next())
        return std::nullopt;
    return registro(q);
}

// The lower bound is left out and the upper one included: with desde 4 and hasta 6, forms starting
// at 5 or 6 are returned, except excluido.
QList<Registro> QueEmpiezanEntre(Conexion& conexion, int desde, int hasta, int excluido)
{
    QSqlQuery q = conexion.Consulta(u"SELECT FORMULARIO, PAGINAINICIO, PAGINAFINAL FROM FORMULARIOS "
                                    "WHERE FORMULARIO <> ? AND PAGINAINICIO > ? AND PAGINAINICIO <= ? "
                                    "ORDER BY PAGINAINICIO, FORMULARIO"_s,
                                    {excluido, desde, hasta});
    QList<Registro> registros;
    while (q.next())
        registros << registro(q);
    return registros;
}

void Grabar(Conexion& conexion, int formulario, int inicio, int final)
{
    // An update that touches no row means the form has no record yet, so it is inserted. The bound
    // values follow each statement's own order, with the form last here and first in the insert.
    if (conexion.Ejecutar(u"UPDATE FORMULARIOS SET PAGINAINICIO = ?, PAGINAFINAL = ? WHERE FORMULARIO = ?"_s,
                          {inicio, final, formulario}) == 0)
        conexion.Ejecutar(
            u"INSERT INTO FORMULARIOS (FORMULARIO, PAGINAINICIO, PAGINAFINAL) VALUES (?, ?, ?)"_s,
            {formulario, inicio, final});
}

void GrabarSiFalta(Conexion& conexion, int formulario, int inicio, int final)
{
    // With 1 to 3 stored, a call with 1 and 5 changes nothing. Form 1 relies on this when it is
    // printed again.
    if (!Leer(conexion, formulario))
        conexion.Ejecutar(
            u"INSERT INTO FORMULARIOS (FORMULARIO, PAGINAINICIO, PAGINAFINAL) VALUES (?, ?, ?)"_s,
            {formulario, inicio, final});
}

} // namespace PaginasRepo

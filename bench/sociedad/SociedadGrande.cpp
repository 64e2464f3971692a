/*
 * Grows a small test database by copying, inside SQLite, the rows of two model works and of the
 * tables that refer to them. Each copy gets a new work id computed in the statement from a
 * counter, and the same counter gives the same id in every table, which is what ties a copied
 * invoice to its copied work. Works in execution are copied first, if asked for, then the finished
 * ones, then some of the latter are entered in the production period. A single commit closes it
 * all.
 */
#include "SociedadGrande.h"

#include "Fixture.h"
#include "common/base/Conexion.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace SociedadGrande {
namespace {

// The names come from the schema, so a copy carries every listed column without this code naming
// them.
QStringList columnas(Conexion& c, const QString& tabla)
{
    QSqlQuery q = c.Consulta(u"SELECT name FROM pragma_table_info(?)"_s, {tabla});
    QStringList r;
    while (q.next())
        r << q.value(0).toString();
    return r;
}

// Copies the rows of the table that belong to the work, n times, each copy under the work id of i (the
// work's own date after the number, so that copies of different works never meet).
void clonar(Conexion& c, const QString& tabla, const QString& columnaObra, const QString& obra, int n,
            const QHash<QString, QString>& otras = {})
{
    // A piece of SQL, not a value. right(8) keeps the model's date as ddMMyyyy, and the counter
    // starts at 1001: copy 1 is 1_0001001 followed by that date.
    const QString id = u"printf('1_%07d"_s + obra.right(8) + u"', 1000 + n.i)"_s;
    const QStringList cols = columnas(c, tabla);
    QStringList valores;
    for (const QString& col : cols) {
        // One SQL expression per column, in the order of cols: the new id, the replacement given
        // in otras, or the model's own value.
        if (col == columnaObra)
            valores << id;
        else if (otras.contains(col))
            valores << otras.value(col);
        else
            valores << u"T."_s + col;
    }
    // The counter runs from 1 to n and is crossed with the model's rows: 4 invoices and n = 1000
    // insert 4000. It yields 1 before testing the limit, so n must be at least 1. The new rows
    // carry other ids, and the WHERE does not pick them up.
    c.Ejecutar(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO "_s +
                   tabla + u" ("_s + cols.join(u", "_s) + u") SELECT "_s + valores.join(u", "_s) +
                   u" FROM "_s + tabla + u" AS T, n WHERE T."_s + columnaObra + u" = ?"_s,
               {n, obra});
}

} // namespace

void Agrandar(Conexion& c, int escala, int enEjecucionPorEscala)
{
    const QString enEjecucion = Fixture::kObraEnEjecucionJuridica;
    // Skipped at zero, since clonar would still make one copy.
    if (const int m = enEjecucionPorEscala * escala; m > 0) {
        clonar(c, u"OBRA"_s, u"ID"_s, enEjecucion, m, {{u"DESIGNACION"_s, u"T.DESIGNACION || ' ' || n.i"_s}});
        for (const QString& tabla : {u"OBRAEMP"_s, u"OBRAUTE"_s})
            clonar(c, tabla, u"IDOBRA"_s, enEjecucion, m);
        for (const QString& tabla :
             {u"ESPECOBRA"_s, u"FACTURASOBRA"_s, u"CERTIFICACIONOBRA"_s, u"OBRAEJECUCION"_s})
            clonar(c, tabla, u"OBRA"_s, enEjecucion, m);
        // The shift by 20000 keeps these extension ids off those of the finished works below: copy
        // 1 adds 200010 here, while there copy 10000 adds 100000. The factor 10 leaves room for
        // model ids that differ by less than ten.
        clonar(c, u"AMPLIACION"_s, u"OBRA"_s, enEjecucion, m,
               {{u"IDAMPL"_s, u"T.IDAMPL + 10 * (n.i + 20000)"_s}});
    }

    const QString obra = Fixture::kObraTerminadaJuridica;
    const int n = kObrasPorEscala * escala;
    clonar(c, u"OBRA"_s, u"ID"_s, obra, n, {{u"DESIGNACION"_s, u"T.DESIGNACION || ' ' || n.i"_s}});
    clonar(c, u"OBRAEMP"_s, u"IDOBRA"_s, obra, n);
    clonar(c, u"ESPECOBRA"_s, u"OBRA"_s, obra, n);
    clonar(c, u"OBRAUTE"_s, u"IDOBRA"_s, obra, n);
    clonar(c, u"AMPLIACION"_s, u"OBRA"_s, obra, n, {{u"IDAMPL"_s, u"T.IDAMPL + 10 * n.i"_s}});
    clonar(c, u"FACTURASOBRA"_s, u"OBRA"_s, obra, n);
    clonar(c, u"CERTIFICACIONOBRA"_s, u"OBRA"_s, obra, n);
    // Builds the same ids as the finished copies, so the rows refer to the first of them: at scale
    // 10, to 100 of the 10000. This needs kProduccionPorEscala to stay no greater than
    // kObrasPorEscala.
    c.Ejecutar(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO OBRAPERPRODUCCION (EMPRESA, IDPERIODO, OBRA) "
               "SELECT ?, 1, printf('1_%07d"_s +
                   obra.right(8) + u"', 1000 + n.i) FROM n"_s,
               {kProduccionPorEscala * escala, Fixture::kJuridica});
    c.Confirmar();
}

} // namespace SociedadGrande

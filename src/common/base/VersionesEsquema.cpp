#include "common/base/VersionesEsquema.h"

#include "common/base/BaseDatos.h"
#include "common/base/Conexion.h"
#include "common/base/FechaDelCodigo.h"
#include "common/base/MDLTipos.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace VersionesEsquema {
namespace {

// Version 2: the equipment model and its units are kept as typed, 2,5 as well as 2. The builds between the
// change of db/schema.sql and this step made their databases with both columns NUMERIC under version 1.
void version2(Conexion& c)
{
    CambiarTipos(c, u"TIPOEQUIPOEMP"_s, {{u"MODELO"_s, u"INTEGER"_s, u"NUMERIC"_s}});
    CambiarTipos(c, u"EQUIPOEMP"_s, {{u"CANTIDAD"_s, u"INTEGER"_s, u"NUMERIC"_s}});
}

// Version 3: the presentation made, apart from the presentation row that the windows save while they
// prepare the next one. Each company whose presentation row holds a control code gets the presentation
// that code was stored with: the code as stored, the date it carries (the row's date where it carries
// none) and the row's kind. The kind is the one record of a kind the database has: it is the presentation's
// unless a window of the other kind was saved after it, which nothing stored tells apart. A company that
// already has its row keeps it.
void version3(Conexion& c)
{
    c.Ejecutar(u"CREATE TABLE IF NOT EXISTS PRESENTACIONHECHA (EMPRESA INTEGER NOT NULL PRIMARY KEY, "
               u"TIPOTRAMITE TEXT, TIPOACT TEXT, FECHAPRES DATE, CODIGOB TEXT)"_s);
    struct Hecha
    {
        QVariant empresa, tipoTramite, tipoAct, fecha, codigo;
    };
    QList<Hecha> hechas;
    {
        // The presentation row as the program reads it: the company's first that is not a tender's.
        QSqlQuery q =
            c.Consulta(u"SELECT D.EMPRESA, D.TIPOTRAMITE, D.TIPOACT, D.FECHAPRES, D.CODIGOB FROM DATOSEMP D "
                       u"WHERE D.rowid = (SELECT MIN(rowid) FROM DATOSEMP WHERE EMPRESA = D.EMPRESA AND "
                       u"TIPOTRAMITE <> 'L') "
                       u"AND D.CODIGOB IS NOT NULL AND D.CODIGOB <> '' "
                       u"AND NOT EXISTS (SELECT 1 FROM PRESENTACIONHECHA P WHERE P.EMPRESA = D.EMPRESA) "
                       u"ORDER BY D.EMPRESA"_s);
        while (q.next()) {
            const QVariant codigo = q.value(u"CODIGOB"_s);
            const QDate fecha = CodigoControl::FechaDelCodigo(MDLTipos::DecodificarTexto(codigo.toString()));
            hechas.append({q.value(u"EMPRESA"_s), q.value(u"TIPOTRAMITE"_s), q.value(u"TIPOACT"_s),
                           fecha.isValid() ? QVariant(fecha.toString(Qt::ISODate)) : q.value(u"FECHAPRES"_s),
                           codigo});
        }
        Conexion::ComprobarLectura(q);
    }
    for (const Hecha& h : std::as_const(hechas))
        c.Ejecutar(u"INSERT INTO PRESENTACIONHECHA (EMPRESA, TIPOTRAMITE, TIPOACT, FECHAPRES, CODIGOB) "
                   u"VALUES (?, ?, ?, ?, ?)"_s,
                   {h.empresa, h.tipoTramite, h.tipoAct, h.fecha, h.codigo});
}

struct Escalon
{
    int hasta; // the version the database has after it
    void (*aplicar)(Conexion&);
};

constexpr Escalon kEscalones[] = {{2, version2}, {3, version3}};
static_assert(std::size(kEscalones) > 0 && std::end(kEscalones)[-1].hasta == BaseDatos::kVersionEsquema,
              "each version of the schema needs its step");

QString citar(const QString& nombre)
{
    return u'"' + QString(nombre).replace(u'"', u"\"\""_s) + u'"';
}

ErrorBaseDatos forma(const QString& texto)
{
    return ErrorBaseDatos(ErrorBaseDatos::Tipo::General, texto);
}

// The driver's own words are English: the user is told the cause in Spanish, and they stay in the detail. A
// busy database and a full or failing disk already have their Spanish message.
ErrorBaseDatos enEspanol(const ErrorBaseDatos& e, const QString& tabla)
{
    if (e.Ocupada() || e.DelDisco() || e.Detalle().isEmpty())
        return e;
    if (e.ClaveDuplicada())
        return ErrorBaseDatos(ErrorBaseDatos::Tipo::General,
                              u"la tabla %1 tiene filas con la clave repetida."_s.arg(tabla), e.Detalle());
    return ErrorBaseDatos(
        ErrorBaseDatos::Tipo::General,
        u"la base de datos no admitió rehacer la tabla %1 con sus tipos nuevos."_s.arg(tabla), e.Detalle());
}

// A name for the table while it is built again that no object of the database has.
QString nombreLibre(Conexion& c, const QString& tabla)
{
    QString nombre = tabla + u"_ANTERIOR"_s;
    for (int n = 2;
         c.Valor(u"SELECT COUNT(*) FROM sqlite_master WHERE name = ? COLLATE NOCASE"_s, {nombre}).toInt() > 0;
         ++n)
        nombre = tabla + u"_ANTERIOR"_s + QString::number(n);
    return nombre;
}

struct Columna
{
    QString nombre;
    QString tipo;
};

QList<Columna> columnas(Conexion& c, const QString& tabla)
{
    QList<Columna> r;
    QSqlQuery q = c.Consulta(u"SELECT name, type FROM pragma_table_info(?) ORDER BY cid"_s, {tabla});
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString()});
    Conexion::ComprobarLectura(q);
    return r;
}

// The table's CREATE statement as stored, with each column's declared type changed where it stands:
// the rest of the text (keys, defaults, comments) is kept as it was.
QString conTiposCambiados(QString sql, const QString& tabla, const QList<CambioTipo>& cambios)
{
    for (const CambioTipo& cambio : cambios) {
        const QString nombre = QRegularExpression::escape(cambio.columna);
        const QRegularExpression columna(
            uR"re((?<![\w"])(?:"%1"|%1)(\s+)%2(?!\w))re"_s.arg(nombre,
                                                               QRegularExpression::escape(cambio.antes)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        QRegularExpressionMatchIterator it = columna.globalMatch(sql);
        if (!it.hasNext())
            throw forma(u"no se encontró la columna %1 en la tabla %2."_s.arg(cambio.columna, tabla));
        const QRegularExpressionMatch m = it.next();
        if (it.hasNext())
            throw forma(u"la columna %1 aparece más de una vez en la tabla %2."_s.arg(cambio.columna, tabla));
        const qsizetype inicioTipo = m.capturedEnd(1);
        sql.replace(inicioTipo, m.capturedEnd(0) - inicioTipo, cambio.despues);
    }
    return sql;
}

void reconstruir(Conexion& c, const QString& tabla, const QString& nueva, const QList<Columna>& antes,
                 const QList<CambioTipo>& cambios)
{
    // The table's indexes go with it; triggers and views name it, and SQLite checks every one of them when
    // a table is renamed: all are made again, in the order they were made, from their own statements.
    struct Objeto
    {
        QString tipo;
        QString nombre;
        QString sql;
    };
    QList<Objeto> objetos;
    {
        QSqlQuery q = c.Consulta(u"SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                 u"(type IN ('trigger', 'view') OR (type = 'index' AND tbl_name = ? COLLATE "
                                 u"NOCASE)) ORDER BY rowid"_s,
                                 {tabla});
        while (q.next())
            objetos.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        Conexion::ComprobarLectura(q);
    }
    for (const Objeto& o : std::as_const(objetos)) {
        if (o.tipo == u"trigger"_s)
            c.Ejecutar(u"DROP TRIGGER %1"_s.arg(citar(o.nombre)));
        else if (o.tipo == u"view"_s)
            c.Ejecutar(u"DROP VIEW %1"_s.arg(citar(o.nombre)));
    }

    const qint64 filas = c.Valor(u"SELECT COUNT(*) FROM %1"_s.arg(citar(tabla))).toLongLong();
    const QString anterior = nombreLibre(c, tabla);
    c.Ejecutar(u"ALTER TABLE %1 RENAME TO %2"_s.arg(citar(tabla), citar(anterior)));
    c.Ejecutar(nueva);
    QStringList nombres;
    for (const Columna& col : antes)
        nombres << citar(col.nombre);
    const QString lista = nombres.join(u", "_s);
    // The rowid too: rows keep their order, and the key of a table without one of its own.
    c.Ejecutar(
        u"INSERT INTO %1 (rowid, %2) SELECT rowid, %2 FROM %3"_s.arg(citar(tabla), lista, citar(anterior)));
    c.Ejecutar(u"DROP TABLE %1"_s.arg(citar(anterior)));
    for (const Objeto& o : std::as_const(objetos))
        c.Ejecutar(o.sql);

    const QList<Columna> despues = columnas(c, tabla);
    bool igual = despues.size() == antes.size();
    for (qsizetype i = 0; igual && i < antes.size(); ++i) {
        const auto cambio = std::find_if(cambios.begin(), cambios.end(), [&](const CambioTipo& ca) {
            return ca.columna.compare(antes[i].nombre, Qt::CaseInsensitive) == 0;
        });
        igual = despues[i].nombre == antes[i].nombre &&
                despues[i].tipo.compare(cambio == cambios.end() ? antes[i].tipo : cambio->despues,
                                        Qt::CaseInsensitive) == 0;
    }
    if (!igual || c.Valor(u"SELECT COUNT(*) FROM %1"_s.arg(citar(tabla))).toLongLong() != filas)
        throw forma(u"la tabla %1 no quedó como se esperaba."_s.arg(tabla));
}

} // namespace

int Version(Conexion& conexion)
{
    return BaseDatos::LeerIdentidad(conexion.db()).VersionEsquema();
}

bool PorActualizar(int version)
{
    return version >= 1 && version < BaseDatos::kVersionEsquema;
}

void Actualizar(Conexion& conexion)
{
    const int desde = Version(conexion);
    if (!PorActualizar(desde))
        return;
    conexion.IniciarEscritura();
    for (const Escalon& e : kEscalones) {
        if (e.hasta <= desde)
            continue;
        e.aplicar(conexion);
        conexion.Ejecutar(u"PRAGMA user_version = %1"_s.arg(e.hasta));
    }
    conexion.Ejecutar(u"PRAGMA application_id = %1"_s.arg(BaseDatos::kIdAplicacion));
}

void CambiarTipos(Conexion& c, const QString& tabla, const QList<CambioTipo>& cambios)
{
    const QString sql =
        c.Valor(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s, {tabla})
            .toString();
    if (sql.isEmpty())
        throw forma(u"no se encontró la tabla %1."_s.arg(tabla));
    const QList<Columna> antes = columnas(c, tabla);
    QList<CambioTipo> pendientes;
    for (const CambioTipo& cambio : cambios) {
        const auto columna = std::find_if(antes.begin(), antes.end(), [&](const Columna& col) {
            return col.nombre.compare(cambio.columna, Qt::CaseInsensitive) == 0;
        });
        if (columna == antes.end())
            throw forma(u"no se encontró la columna %1 en la tabla %2."_s.arg(cambio.columna, tabla));
        if (columna->tipo.compare(cambio.despues, Qt::CaseInsensitive) == 0)
            continue;
        if (columna->tipo.compare(cambio.antes, Qt::CaseInsensitive) != 0)
            throw forma(u"la columna %1 de la tabla %2 es de tipo %3, y se esperaba %4 o %5."_s.arg(
                cambio.columna, tabla, columna->tipo.isEmpty() ? u"(sin tipo)"_s : columna->tipo,
                cambio.antes, cambio.despues));
        pendientes.append(cambio);
    }
    if (pendientes.isEmpty())
        return;
    try {
        reconstruir(c, tabla, conTiposCambiados(sql, tabla, pendientes), antes, pendientes);
    } catch (const ErrorBaseDatos& e) {
        throw enEspanol(e, tabla);
    }
}

} // namespace VersionesEsquema

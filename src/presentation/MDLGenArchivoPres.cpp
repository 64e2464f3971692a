/*
 * Turns the rows of a query into rows of a presentation file, or only checks that their stored
 * figures can be read. Both paths first classify the query's columns from the schema of their
 * tables, then walk the rows and read each figure through the same function, so the check refuses
 * what the writing would refuse. The words that name a bad figure's record are built from the
 * current row, so the query must still stand on that row when they are asked for. Record numbers
 * pass through a reference that each writer advances.
 */
#include "presentation/MDLGenArchivoPres.h"

#include "common/base/CifraGuardada.h"
#include "common/base/Conexion.h"
#include "common/base/LargosColumnas.h"
#include "common/base/MesCierre.h"
#include "common/base/RangosColumnas.h"
#include "presentation/FilaContenedor.h"
#include "presentation/GrabarFilas.h"
#include "presentation/NombresCifrasArchivo.h"
#include "presentation/NombresRepo.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

using namespace Qt::StringLiterals;

namespace MDLGenArchivoPres {
namespace {

// Declared types of a table's columns, by column name in capitals.
QHash<QString, QString> tiposDeclarados(const QSqlQuery& consulta, const QString& tabla)
{
    // Names are stored in capitals and looked up in capitals, so a query that spells a column in
    // another case than the schema still finds its type.
    QHash<QString, QString> tipos;
    // A second query on the caller's own driver reads the schema through the same connection and
    // leaves the caller's query on its row.
    QSqlQuery pragma(consulta.driver()->createResult());
    pragma.prepare(u"select name, type from pragma_table_info(?)"_s);
    pragma.addBindValue(tabla);
    if (!pragma.exec())
        throw Conexion::Traducir(pragma.lastError(), pragma.lastQuery());
    while (pragma.next())
        tipos.insert(pragma.value(0).toString().toUpper(), pragma.value(1).toString().toUpper());
    Conexion::ComprobarLectura(pragma);
    return tipos;
}

// next() returns false both at the end of the rows and on a failed read. Without this check after
// a loop, a failure would pass for a complete result.
void comprobarLectura(const QSqlQuery& consulta)
{
    if (consulta.lastError().isValid())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
}

} // namespace

QList<ColumnaArchivo> ColumnasArchivo(const QSqlQuery& consulta)
{
    const QSqlRecord campos = consulta.record();
    // Caches the types by table, so a join of two tables with twenty columns reads the schema
    // twice and not twenty times.
    QHash<QString, QHash<QString, QString>> porTabla;
    QList<ColumnaArchivo> columnas;
    columnas.reserve(campos.count());
    for (int i = 0; i < campos.count(); ++i) {
        const QSqlField campo = campos.field(i);
        const QString tabla = campo.tableName();
        if (tabla.isEmpty()) {
            // An expression keeps the defaults: no date, no figure, no closing month. Its value is
            // therefore written as plain text.
            columnas.append({campo.name()});
            continue;
        }
        auto it = porTabla.find(tabla);
        if (it == porTabla.end())
            it = porTabla.insert(tabla, tiposDeclarados(consulta, tabla));
        const QString tipo = it->value(campo.name().toUpper());
        // The prefix test covers both DATE and DATETIME.
        ColumnaArchivo columna{tabla + u'.' + campo.name(), tipo.startsWith(u"DATE")};
        columna.tabla = tabla;
        columna.columna = campo.name();
        // A figure is known by its range whatever its declared type: counts, models and years are
        // INTEGER or NUMERIC columns.
        if (const RangosColumnas::Columna* rango = RangosColumnas::Buscar(tabla, campo.name()))
            columna.cifra = rango->rango;
        else if (tipo == u"REAL"_s || tipo == u"NUMERIC"_s)
            columna.cifra = Formato::kFinito;
        if (columna.cifra)
            columna.nombreCifra = NombresCifrasArchivo::Cifra(tabla, campo.name());
        columna.mesCierre =
            tabla.compare(QLatin1StringView(LargosColumnas::kMesCierre.tabla), Qt::CaseInsensitive) == 0 &&
            campo.name().compare(QLatin1StringView(LargosColumnas::kMesCierre.columna),
                                 Qt::CaseInsensitive) == 0;
        columnas.append(columna);
    }
    return columnas;
}

QList<bool> ColumnasFecha(const QSqlQuery& consulta)
{
    QList<bool> fechas;
    for (const ColumnaArchivo& c : ColumnasArchivo(consulta))
        fechas.append(c.fecha);
    return fechas;
}

// Requires columna.cifra to be set, since it is dereferenced without a test. The second read
// repeats the failed one with the figure and its record named, so the error that leaves here
// carries the user's words.
std::optional<Decimal> LeerCifra(const QVariant& valor, const ColumnaArchivo& columna,
                                 const std::function<QString()>& registro)
{
    // The record is named only for the message: naming it costs more than reading the figure.
    try {
        return CifraGuardada::Leer(valor, {}, *columna.cifra);
    } catch (const ErrorBaseDatos&) {
        return CifraGuardada::Leer(valor, {columna.nombreCifra, registro()}, *columna.cifra);
    }
}

void AgregarColumna(QString& fila, const QVariant& valor, const ColumnaArchivo& columna,
                    const std::function<QString()>& registro)
{
    // Remembers where this value begins, so that the check at the end sees only the new text and
    // not the fields and separators already in the row.
    const qsizetype inicio = fila.size();
    // The closing month is tested before the figures because it has its own reader. For it and for
    // figures, a value read as nothing appends nothing, and the field stays empty between its
    // separators.
    if (columna.mesCierre) {
        if (const std::optional<int> mes = MesCierre::Guardado(valor, registro()))
            fila += QString::number(*mes);
        return;
    }
    if (columna.cifra) {
        if (const auto cifra = LeerCifra(valor, columna, registro))
            fila += FilaContenedor::TextoNumero(*cifra);
        return;
    }
    FilaContenedor::AgregarValor(fila, valor, columna.fecha);
    FilaContenedor::ComprobarDato(QStringView(fila).sliced(inicio), columna.dato);
}

QString NombreRegistro(const QSqlQuery& consulta, const QList<ColumnaArchivo>& columnas, qsizetype i)
{
    if (columnas.isEmpty())
        return {};
    const QString& tabla = columnas.at(i).tabla;
    // A column of the figure's own table first: a join may hold another of the same name.
    const auto lector = [&](QStringView nombre) {
        // Holds the first column of that name from another table, used only when the figure's own
        // table has none. In a join where another table's ID comes before OBRA.ID, a figure of
        // OBRA is still named by OBRA.ID. With no match at all the key is an empty string.
        qsizetype otra = -1;
        for (qsizetype j = 0; j < columnas.size(); ++j) {
            if (columnas.at(j).columna.compare(nombre, Qt::CaseInsensitive) != 0)
                continue;
            if (columnas.at(j).tabla == tabla) {
                otra = j;
                break;
            }
            if (otra < 0)
                otra = j;
        }
        return otra < 0 ? QString()
                        : FilaContenedor::TextoValor(consulta.value(int(otra)), columnas.at(otra).fecha);
    };
    // The name only words the message: a look-up that fails leaves the key, never hides the refusal.
    const auto buscar = [&consulta](NombresCifrasArchivo::Nombrado que, const QStringList& clave) {
        try {
            return NombresRepo::NombreDe(consulta, que, clave);
        } catch (const ErrorBaseDatos&) {
            return QString();
        }
    };
    return NombresCifrasArchivo::Registro(tabla, lector, columnas.first().columna, buscar);
}

// Stops at the first bad value by letting its exception out. The values read are discarded.
void ComprobarCifras(QSqlQuery& consulta)
{
    if (!IrAPrimeraFila(consulta))
        return;
    const QList<ColumnaArchivo> columnas = ColumnasArchivo(consulta);
    // IrAPrimeraFila has already placed the query on a row, so the body must run before next() or
    // that row would be skipped.
    do {
        for (qsizetype i = 0; i < columnas.size(); ++i) {
            const ColumnaArchivo& columna = columnas.at(i);
            if (columna.cifra)
                LeerCifra(consulta.value(int(i)), columna,
                          [&] { return NombreRegistro(consulta, columnas, i); });
            else if (columna.mesCierre)
                MesCierre::Guardado(consulta.value(int(i)), NombreRegistro(consulta, columnas, i));
        }
    } while (consulta.next());
    comprobarLectura(consulta);
}

quint32 GrabarTabla(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro)
{
    if (!IrAPrimeraFila(consulta))
        return registro;

    const QList<ColumnaArchivo> columnas = ColumnasArchivo(consulta);
    const auto n = columnas.size();

    // The row is completed in memory before GrabarFila sees it, so a value refused halfway leaves
    // none of its row in the file.
    QString fila;
    do {
        fila.resize(0); // keeps the capacity, unlike clear()
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0)
                fila += Contenedor::kSeparador;
            const ColumnaArchivo& columna = columnas.at(i);
            AgregarColumna(fila, consulta.value(int(i)), columna,
                           [&] { return NombreRegistro(consulta, columnas, i); });
        }
        // The returned number is the next free record, which may be more than one further on when
        // a long row is continued.
        registro = archivo.GrabarFila(registro, fila);
    } while (consulta.next());
    comprobarLectura(consulta);
    return registro;
}

quint32 GrabarBloque(QSqlQuery& consulta, const QString& nombre, ArchivoPresentacion& archivo,
                     quint32& ultimo)
{
    // With ultimo at 10, the start mark takes 11, the name 12 and the rows begin at 13. Two rows
    // of one record each leave registro at 15, where the end mark goes, and ultimo becomes 15.
    // With no rows the end mark takes 13.
    quint32 registro = archivo.IniciarBloque(ultimo, nombre);
    GrabarTabla(consulta, archivo, registro);
    archivo.GrabarFin(registro);
    ultimo = registro;
    return ultimo;
}

} // namespace MDLGenArchivoPres

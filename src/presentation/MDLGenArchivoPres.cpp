#include "presentation/MDLGenArchivoPres.h"

#include "common/base/Conexion.h"
#include "presentation/FilaContenedor.h"
#include "presentation/GrabarFilas.h"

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
    QHash<QString, QString> tipos;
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

void comprobarLectura(const QSqlQuery& consulta)
{
    if (consulta.lastError().isValid())
        throw Conexion::Traducir(consulta.lastError(), consulta.lastQuery());
}

} // namespace

QList<bool> ColumnasFecha(const QSqlQuery& consulta)
{
    const QSqlRecord columnas = consulta.record();
    QHash<QString, QHash<QString, QString>> porTabla;
    QList<bool> fechas;
    fechas.reserve(columnas.count());
    for (int i = 0; i < columnas.count(); ++i) {
        const QSqlField campo = columnas.field(i);
        const QString tabla = campo.tableName();
        if (tabla.isEmpty()) {
            fechas.append(false);
            continue;
        }
        auto it = porTabla.find(tabla);
        if (it == porTabla.end())
            it = porTabla.insert(tabla, tiposDeclarados(consulta, tabla));
        fechas.append(it->value(campo.name().toUpper()).startsWith(u"DATE"));
    }
    return fechas;
}

quint32 GrabarTabla(QSqlQuery& consulta, ArchivoPresentacion& archivo, quint32& registro)
{
    if (!IrAPrimeraFila(consulta))
        return registro;

    const QSqlRecord columnas = consulta.record();
    const int n = columnas.count();
    const QList<bool> fechas = ColumnasFecha(consulta);
    QStringList nombres;
    for (int i = 0; i < n; ++i) {
        const QSqlField campo = columnas.field(i);
        nombres.append(campo.tableName().isEmpty() ? campo.name() : campo.tableName() + u'.' + campo.name());
    }

    QString fila;
    do {
        fila.resize(0); // keeps the capacity, unlike clear()
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                fila += Contenedor::kSeparador;
            const qsizetype inicio = fila.size();
            FilaContenedor::AgregarValor(fila, consulta.value(i), fechas.at(i));
            FilaContenedor::ComprobarDato(QStringView(fila).sliced(inicio), nombres.at(i));
        }
        registro = archivo.GrabarFila(registro, fila);
    } while (consulta.next());
    comprobarLectura(consulta);
    return registro;
}

quint32 GrabarBloque(QSqlQuery& consulta, const QString& nombre, ArchivoPresentacion& archivo,
                     quint32& ultimo)
{
    quint32 registro = archivo.IniciarBloque(ultimo, nombre);
    GrabarTabla(consulta, archivo, registro);
    archivo.GrabarFin(registro);
    ultimo = registro;
    return ultimo;
}

} // namespace MDLGenArchivoPres

/*
 * Keeps a report's rows in memory and reads them by column name. Filas is filled from a query or
 * row by row, and Fila looks up one of its rows through the lower-case name index.
 */
#include "reports/engine/Datos.h"

#include "common/base/Conexion.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Reporte {

Filas::Filas(const QStringList& columnas) : columnas_(columnas)
{
    // Of two columns whose names differ only in case, the later one takes the index entry.
    for (int i = 0; i < columnas_.size(); ++i)
        indice_.insert(columnas_[i].toLower(), i);
}

Filas Filas::DeConsulta(QSqlQuery& consulta)
{
    const QSqlRecord registro = consulta.record();
    QStringList columnas;
    for (int i = 0; i < registro.count(); ++i)
        columnas.append(registro.fieldName(i));
    Filas filas(columnas);
    const int n = registro.count();
    while (consulta.next()) {
        QVariantList fila;
        fila.reserve(n);
        for (int i = 0; i < n; ++i)
            fila.append(consulta.value(i));
        filas.filas_.append(std::move(fila));
    }
    // next() returns false both at the end and on a failed read, so the query is checked after the
    // loop.
    Conexion::ComprobarLectura(consulta);
    return filas;
}

void Filas::Agregar(const QVariantList& fila)
{
    QVariantList completa = fila;
    // Short rows are filled with nulls, so that an index from Columna() exists in every row.
    while (completa.size() < columnas_.size())
        completa.append(QVariant());
    filas_.append(std::move(completa));
}

int Filas::Columna(const QString& nombre) const
{
    return indice_.value(nombre.toLower(), -1);
}

QVariant Fila::Valor(const QString& columna) const
{
    const int c = filas_ ? filas_->Columna(columna) : -1;
    if (c < 0) {
        throw std::logic_error(u"El informe no tiene la columna \"%1\"."_s.arg(columna).toStdString());
    }
    return Existe() ? filas_->Valor(indice_, c) : QVariant();
}

QString Fila::Texto(const QString& columna) const
{
    const QVariant v = Valor(columna);
    return v.isNull() ? QString() : v.toString();
}

} // namespace Reporte

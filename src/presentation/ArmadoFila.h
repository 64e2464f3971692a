#pragma once

#include "common/base/Decimal.h"
#include "presentation/MDLGenArchivoPres.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <optional>

// The row that a writer of a presentation block builds, field by field, from the current row of the
// caller's query: columns are read by name (the schema's, in capitals; the first column of a name
// counts, whatever else the query holds), each value as the container writes it (dates by the column's
// declared type, figures read as stored figures), and looked-up names are added between them. Every
// field is checked before the row is written, as GrabarTabla checks its values.
//
//     ArmadoFila f(consulta);                          // on each row of the query:
//     f.Iniciar();
//     f.Campos({u"ID"_s, u"DESIGNACION"_s});
//     f.Agregar(nombreLocalidad, u"LOCALIDAD.NOMBRE"_s);
//     registro = archivo.GrabarFila(registro, f.Fila());
class ArmadoFila
{
public:
    explicit ArmadoFila(const QSqlQuery& consulta);

    // A column of the current row. The query lacking the column is a fault of the caller's query:
    // std::logic_error naming it.
    QVariant Valor(const QString& columna) const;
    bool Nulo(const QString& columna) const { return Valor(columna).isNull(); }
    // The column as its field shows it (also to name the row in a message).
    QString Texto(const QString& columna) const;
    // A figure column of the current row read as Campo reads it (within the column's range, the row named
    // the same way in the message of a value that is no number); nothing for a Null. For a writer that
    // works a field out of stored figures. A column that holds no figure is a fault of the caller's query:
    // std::logic_error naming it.
    std::optional<Decimal> Cifra(const QString& columna) const;

    // Starts the next row.
    void Iniciar();
    // A column of the current row as the next field.
    void Campo(const QString& columna);
    // Several columns, in order.
    void Campos(std::initializer_list<QString> columnas);
    // A value from elsewhere (a looked-up name, a column of a looked-up row); `dato` names it in the
    // message when the file cannot hold it ("LOCALIDAD.NOMBRE").
    void Agregar(const QVariant& valor, const QString& dato);
    // A figure worked out by the writer, as the file writes figures; an empty field for none.
    void AgregarCifra(const std::optional<Decimal>& cifra);
    void Vacio();

    const QString& Fila() const { return fila_; }

private:
    int indice(const QString& columna) const;
    void separar();

    const QSqlQuery& consulta_;
    QHash<QString, int> indices_;
    QList<MDLGenArchivoPres::ColumnaArchivo> columnas_;
    QString fila_;
    int campos_ = 0;
};

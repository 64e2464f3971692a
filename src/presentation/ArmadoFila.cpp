/*
 * Turns the current row of a query into one line of separated fields. The constructor reads the
 * query's columns once into an index of names and a list of descriptions; both follow the query's
 * positions, so one number finds a value and its description. The adding methods then append to a
 * single string reused from row to row, which is why each row must begin with Iniciar.
 */
#include "presentation/ArmadoFila.h"

#include "presentation/ContenedorPresentacion.h"
#include "presentation/FilaContenedor.h"
#include "presentation/MDLGenArchivoPres.h"

#include <QSqlField>
#include <QSqlRecord>
#include <stdexcept>

using namespace Qt::StringLiterals;

// Keeps a reference to the query, not a copy: the query must outlive this object and keep the same
// columns.
ArmadoFila::ArmadoFila(const QSqlQuery& consulta)
    : consulta_(consulta), columnas_(MDLGenArchivoPres::ColumnasArchivo(consulta))
{
    const QSqlRecord columnas = consulta.record();
    for (int i = columnas.count() - 1; i >= 0; --i) { // backwards, so that the first of a name stays
        const QSqlField campo = columnas.field(i);
        indices_.insert(campo.name().toUpper(), i);
    }
}

int ArmadoFila::indice(const QString& columna) const
{
    // A name already in capitals is found at once; an upper-case copy is made only when that
    // fails.
    const auto it = indices_.constFind(columna);
    if (it != indices_.constEnd())
        return *it;
    const int i = indices_.value(columna.toUpper(), -1);
    if (i < 0)
        throw std::logic_error("presentation writer: the query has no column " + columna.toStdString());
    return i;
}

QVariant ArmadoFila::Valor(const QString& columna) const
{
    return consulta_.value(indice(columna));
}

QString ArmadoFila::Texto(const QString& columna) const
{
    const int i = indice(columna);
    return FilaContenedor::TextoValor(consulta_.value(i), columnas_.at(i).fecha);
}

std::optional<Decimal> ArmadoFila::Cifra(const QString& columna) const
{
    const int i = indice(columna);
    const MDLGenArchivoPres::ColumnaArchivo& c = columnas_.at(i);
    if (!c.cifra)
        throw std::logic_error("presentation writer: the column " + columna.toStdString() +
                               " holds no figure");
    return MDLGenArchivoPres::LeerCifra(
        consulta_.value(i), c, [&] { return MDLGenArchivoPres::NombreRegistro(consulta_, columnas_, i); });
}

void ArmadoFila::Iniciar()
{
    fila_.resize(0); // keeps the capacity for the next row
    campos_ = 0;
}

void ArmadoFila::separar()
{
    // Counts fields instead of testing the row for emptiness, since the first field may be empty:
    // an empty field and then "X" give the separator and "X".
    if (campos_++ > 0)
        fila_ += Contenedor::kSeparador;
}

void ArmadoFila::Campo(const QString& columna)
{
    // Found first, so that a missing column throws before the row is touched.
    const int i = indice(columna);
    separar();
    const MDLGenArchivoPres::ColumnaArchivo& c = columnas_.at(i);
    MDLGenArchivoPres::AgregarColumna(fila_, consulta_.value(i), c, [&] {
        return MDLGenArchivoPres::NombreRegistro(consulta_, columnas_, i);
    });
}

void ArmadoFila::Campos(std::initializer_list<QString> columnas)
{
    for (const QString& c : columnas)
        Campo(c);
}

void ArmadoFila::Agregar(const QVariant& valor, const QString& dato)
{
    separar();
    // Taken after the separator, so that the check sees only the text of this field.
    const qsizetype inicio = fila_.size();
    FilaContenedor::AgregarValor(fila_, valor);
    FilaContenedor::ComprobarDato(QStringView(fila_).sliced(inicio), dato);
}

void ArmadoFila::AgregarCifra(const std::optional<Decimal>& cifra)
{
    separar();
    if (cifra)
        fila_ += FilaContenedor::TextoNumero(*cifra);
}

void ArmadoFila::Vacio()
{
    separar();
}

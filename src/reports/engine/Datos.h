#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace Reporte {

// A row set: the rows a report reads, from its query or handed by its caller (a data source given as
// rows instead of the database). Column names are compared without regard to letter case.
class Filas
{
public:
    Filas() = default;
    explicit Filas(const QStringList& columnas);

    // Reads every row of an executed query.
    static Filas DeConsulta(QSqlQuery& consulta);

    void Agregar(const QVariantList& fila);

    const QStringList& Columnas() const { return columnas_; }
    int Cantidad() const { return static_cast<int>(filas_.size()); }
    int Columna(const QString& nombre) const; // -1 when there is none
    const QVariant& Valor(int fila, int columna) const { return filas_[fila][columna]; }

private:
    QStringList columnas_;
    QHash<QString, int> indice_;
    QList<QVariantList> filas_;
};

// The current row of a report as its handlers and fields read it. Past the rows (a report without rows)
// every known column reads null; a column the rows do not have is a fault of the design and throws.
class Fila
{
public:
    Fila() = default;
    Fila(const Filas* filas, int indice) : filas_(filas), indice_(indice) {}

    bool Existe() const { return filas_ && indice_ >= 0 && indice_ < filas_->Cantidad(); }
    int Indice() const { return indice_; }
    bool TieneColumna(const QString& columna) const { return filas_ && filas_->Columna(columna) >= 0; }
    QVariant Valor(const QString& columna) const;
    // The value as text; null counts as the empty text.
    QString Texto(const QString& columna) const;

private:
    const Filas* filas_ = nullptr;
    int indice_ = -1;
};

} // namespace Reporte

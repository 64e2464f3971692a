#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

class Conexion;

// The rows of a query, read whole on a window's connection, for a read-only grid. Fields are found by
// name without regard to case. The shown columns are chosen by field name; every field stays readable,
// typed as Qt's SQLite driver types it (a Null as a null text, whole numbers as qlonglong, blobs as
// bytes). Display: ISO dates ("2006-03-05") as dd/mm/yyyy, real numbers with the decimal comma.
//
// The rows are kept as stored, each cell a small fixed record and every text's UTF-8 in one buffer, and
// made into values only when read: a list of 10,000 works is a few megabytes in a handful of blocks.
class ModeloConsulta : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Runs the query and replaces the rows (ErrorBaseDatos on failure: the old rows stay).
    void Cargar(Conexion& conexion, const QString& sql, const QVariantList& valores = {});
    void Vaciar();

    // The columns to show, by field name and caption; with none, every field under its own name.
    void EstablecerColumnas(const QStringList& campos, const QStringList& titulos);

    QStringList Campos() const { return campos_; }
    int IndiceCampo(const QString& campo) const; // -1 when the query has no such field
    QVariant Valor(int fila, const QString& campo) const;
    int BuscarFila(const QString& campo, const QVariant& valor) const; // first row holding it, or -1
    QString CampoDeColumna(int columna) const;

    // Stable sort on the column's field: Nulls first, numbers by value, texts in the program's Spanish
    // order (CompararEspanol).
    void sort(int columna, Qt::SortOrder orden = Qt::AscendingOrder) override;
    void OrdenarPorCampo(const QString& campo, Qt::SortOrder orden);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    static QString TextoValor(const QVariant& valor);
    // The row whose real number (an amount) in the column shows the longest text, so that its grid can
    // show it whole; -1 when the column holds none.
    int FilaRealMasLargo(int columna) const;

private:
    // One cell: its storage class and its whole number, its real number's bits, or where its bytes lie
    // in textos_.
    struct Celda
    {
        qint64 valor = 0;
        qint32 largo = 0;
        quint8 clase = 0;
    };

    void rehacerColumnas();
    QVariant valor(qsizetype fila, int campo) const;
    const Celda& celda(qsizetype fila, int campo) const { return celdas_[fila * campos_.size() + campo]; }

    QStringList campos_;
    qsizetype filas_ = 0;
    QList<Celda> celdas_; // row after row, one cell per field
    QByteArray textos_;
    QStringList camposVisibles_;
    QStringList titulos_;
    QList<int> columnas_; // field index of each shown column
};

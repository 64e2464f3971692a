#pragma once

#include "common/base/Consulta.h"
#include "common/ventanas/ModeloConsulta.h"

#include <QList>
#include <QTableView>

class Conexion;

// A grid column: the query's field, its caption, and its width in twips (0 keeps the default width).
struct ColumnaGrilla
{
    QString campo;
    QString titulo;
    int anchoTwips = 0;
};

// A read-only grid over a query on the window's connection: one current row (the row the window's
// buttons act on), columns given with captions and widths in twips, optional sorting by clicking a
// column's caption, and a reload that finds a row again by its key. The arrows move within the grid; Tab
// and Shift+Tab leave it for the window's next and previous control, as from any other control. Use:
//
//     grilla->EstablecerColumnas({{u"TIPODOC"_s, u"TIPO DOC"_s, 885}, {u"NUMERODOC"_s, u"Nº DOC."_s, 1260}});
//     grilla->Consultar(conexion(), u"SELECT ... WHERE EMPRESA = ?"_s, {empresa});
//     ... grilla->Valor(u"NUMERODOC"_s)            // a field of the current row
//     grilla->Recargar(u"ID"_s, nuevoId);           // after a write: same query, positioned on the row
class GrillaConsulta : public QTableView
{
    Q_OBJECT

public:
    explicit GrillaConsulta(QWidget* padre = nullptr);

    static int TwipsAPixeles(int twips) { return (twips + 7) / 15; } // 15 twips per pixel at 96 dpi

    void EstablecerColumnas(const QList<ColumnaGrilla>& columnas);
    // Sets the widths again (windows that set them each time they are activated).
    void AplicarAnchos();
    // These columns widen to their longest value, so that no two rows read alike for a cut.
    void MostrarEnteros(const QStringList& campos);

    // Runs the query and shows its rows; the first row becomes current.
    void Consultar(Conexion& conexion, const QString& sql, const QVariantList& valores = {});
    void Consultar(Conexion& conexion, const Consulta& consulta)
    {
        Consultar(conexion, consulta.sql, consulta.valores);
    }
    // Runs the last query again, keeping the sort. With a key, the row holding it becomes current (no
    // row when none does); without, the first row.
    void Recargar(const QString& campo = {}, const QVariant& clave = {});
    // Runs the last query again and shows its rows in the query's own order, as a list opened anew. The
    // last sort is remembered, so that the next click on its column goes on from it.
    void RecargarEnOrdenDeConsulta(const QString& campo = {}, const QVariant& clave = {});
    void Vaciar();

    ModeloConsulta* Modelo() const { return modelo_; }
    bool HayFilas() const { return modelo_->rowCount() > 0; }
    int CantidadFilas() const { return modelo_->rowCount(); }
    int FilaActual() const; // -1 without a current row
    void EstablecerFilaActual(int fila);
    QVariant Valor(const QString& campo) const; // a field of the current row (invalid without one)
    bool IrA(const QString& campo, const QVariant& clave);

    // Sorting by column: the first click on a column sorts it ascending, the next click on the same
    // column descending, and so on. The sort survives reloads.
    void PermitirOrdenar(bool permitir);
    void OrdenarPorColumna(int columna);

signals:
    // The current row changed (also to none).
    void FilaCambiada(int fila);

private:
    void aplicarOrden();
    void cargar(bool ordenar, const QString& campo, const QVariant& clave);

    ModeloConsulta* modelo_;
    QList<ColumnaGrilla> columnas_;
    QStringList enteros_;
    Conexion* conexion_ = nullptr;
    QString sql_;
    QVariantList valores_;
    QString campoOrden_;
    bool ascendente_ = false;
};

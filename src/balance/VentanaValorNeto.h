#pragma once

#include "common/base/CifraGuardada.h"
#include "common/base/Decimal.h"
#include "common/base/RangoNumerico.h"
#include "common/ventanas/VentanaDatos.h"

#include <QList>
#include <QStringList>
#include <optional>

class GrillaEditable;

// The net-value editors: one grid with a row per equipment item or property of the company, whose last
// column (the net value after amortisation) is retyped in place, and "Guardar", which writes every row
// edited at once (or none, naming the row that could not be written) and commits on the editor's own
// connection. "Salir" discards what was not saved, without asking. A subclass says what it lists and how
// a row is written:
//
//     class FRMValorNetoAmortEquipo : public VentanaValorNeto {
//         QList<FilaValorNeto> LeerFilas() override;           // on conexion()
//         void Actualizar(qint64 clave, const Decimal& valor) override;
//     };
//     FRMValorNetoAmortEquipo editor(this);
//     editor.MostrarFormulario(empresa);
struct FilaValorNeto
{
    qint64 clave = 0;                    // the row's key in the table updated
    QStringList textos;                  // columns 0 to 2
    CifraGuardada::ParaEditar valorNeto; // the stored net value; one refused shows as stored
};

struct DescripcionValorNeto
{
    QString titulo;
    QString nombreGrilla;
    QStringList columnas; // the four captions
    QString mensajeFallo; // followed by the text of column 1 of the row
    Formato::Rango rango; // the net values the column updated takes
};

class VentanaValorNeto : public VentanaDatos
{
    Q_OBJECT

public:
    static constexpr int kColumnaValor = 3;

    VentanaValorNeto(const DescripcionValorNeto& descripcion, QWidget* padre = nullptr);

    void MostrarFormulario(const QString& empresa);

    GrillaEditable* Grilla() const { return grilla_; }

protected:
    virtual QList<FilaValorNeto> LeerFilas() = 0;
    virtual void Actualizar(qint64 clave, const Decimal& valor) = 0;

    // An amount of a row as the grid shows it: grouped, to the cent, or as stored when it was refused.
    static QString TextoImporte(const CifraGuardada::ParaEditar& importe);

    void Cargar() override; // CargarGrilla
    bool GuardarDatos() override;

private:
    void teclaSoltada(int tecla);
    void celdaDejada(int fila, int columna);
    bool alSalir();
    void enter();
    // The net value a cell holds, read as an amount of the column's range.
    std::optional<Decimal> importe(const QString& texto) const;
    void avisarNoNumero();

    DescripcionValorNeto descripcion_;
    GrillaEditable* grilla_;
    QList<qint64> claves_;
    Decimal aceptado_;
    int pendiente_ = -1;
    bool cargando_ = false;
};

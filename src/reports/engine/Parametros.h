#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace Reporte {

enum class TipoParametro
{
    Numero,
    Texto,
    Fecha
};

// A parameter field of a report: named, at a fixed position, with current values and a default.
class CampoParametro
{
public:
    CampoParametro(QString nombre, TipoParametro tipo) : nombre_(std::move(nombre)), tipo_(tipo) {}

    const QString& Nombre() const { return nombre_; }
    TipoParametro Tipo() const { return tipo_; }

    void BorrarValorActual() { valores_.clear(); }
    void AgregarValorActual(const QVariant& valor) { valores_.append(valor); }
    void EstablecerValorPredeterminado(const QVariant& valor) { predeterminado_ = valor; }
    // A subreport's parameter may take its value from its main report at each run.
    void Vincular(std::function<QVariant()> vinculo) { vinculo_ = std::move(vinculo); }

    bool TieneValorActual() const { return !valores_.isEmpty(); }
    bool Vinculado() const { return static_cast<bool>(vinculo_); }
    const QVariantList& ValoresActuales() const { return valores_; }
    // The first current value, else the linked one, else the default (null when none).
    QVariant ValorActual() const;

private:
    QString nombre_;
    TipoParametro tipo_;
    QVariantList valores_;
    QVariant predeterminado_;
    std::function<QVariant()> vinculo_;
};

// The parameter fields of one report, in their fixed order.
class Parametros
{
public:
    CampoParametro& Agregar(const QString& nombre, TipoParametro tipo);

    int Cantidad() const { return static_cast<int>(campos_.size()); }
    // Positions count from 1. Both throw on a field the report does not have (a fault of the caller).
    CampoParametro& PorPosicion(int posicion);
    CampoParametro& PorNombre(const QString& nombre); // without regard to letter case
    CampoParametro* Buscar(const QString& nombre);
    const CampoParametro* Buscar(const QString& nombre) const;

private:
    std::vector<std::unique_ptr<CampoParametro>> campos_;
};

} // namespace Reporte

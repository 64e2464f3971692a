#pragma once

#include "common/ventanas/GrillaEditable.h"
#include "works/CertificacionesRepo.h"

// The invoices of a work typed in place: number (in capitals), date and amount. Each row carries the id of
// the stored invoice it shows (-1: none yet), so storing it again updates that invoice. A date that is not
// a date or an amount that is not a number keeps the cursor in its cell; Enter goes along the row and on
// to the next, and after a complete last row appends a new one. Use:
//
//     auto* g = new GrillaFacturas(true, this);        // true: the refusals tell why
//     for (const auto& f : CertificacionesRepo::Facturas(conexion, obra)) g->AgregarFactura(f);
//     ... g->PonerId(fila, CertificacionesRepo::GuardarFactura(conexion, obra, g->Id(fila), ...))
// The amount a cell of a grid of invoices or monthly amounts holds, as it is stored: one typed is read to
// the cent (ReglasCertificacion::MontoTecleado); a stored one shown and not typed in keeps every decimal
// it was stored with. 0 for a text that is no amount.
Decimal MontoDeCelda(const GrillaEditable& grilla, int fila, int columna);

class GrillaFacturas : public GrillaEditable
{
    Q_OBJECT

public:
    static constexpr int kNumero = 0, kFecha = 1, kMonto = 2;

    GrillaFacturas(bool avisar, QWidget* padre = nullptr);

    // A row showing the stored invoice.
    int AgregarFactura(const CertificacionesRepo::Factura& factura);
    // An empty row with no stored invoice.
    int AgregarVacia();

    qint32 Id(int fila) const;
    void PonerId(int fila, qint32 id);

    // The date typed in the row (invalid when it is not a date).
    QDate Fecha(int fila) const;

    // The rows with an amount, as the invoices they store (rows already checked).
    QList<CertificacionesRepo::Factura> Facturas() const;

private:
    bool celdaValida(int fila, int columna) const;

    bool avisar_;
};

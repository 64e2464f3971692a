/*
 * Keeps invoices as rows of text, with the stored id hidden in the number cell's user data. Rows
 * enter through AgregarFactura, AgregarVacia or the base grid's own appending, and each route
 * assigns an id, -1 meaning not stored. Facturas turns the text back into records and relies on
 * celdaValida having screened what was typed, since it reports no error itself.
 */
#include "works/GrillaFacturas.h"

#include "common/base/Centavos.h"
#include "common/base/Dialogos.h"
#include "common/base/Formato.h"
#include "common/base/RangoNumerico.h"

using namespace Qt::StringLiterals;

Decimal MontoDeCelda(const GrillaEditable& grilla, int fila, int columna)
{
    const QString texto = grilla.Texto(fila, columna);
    // The reading depends on whether the cell was typed in, so saving a row for a change of its
    // number or date does not also round its stored amount.
    const auto monto = grilla.CeldaModificada(fila, columna) ? ReglasCertificacion::MontoTecleado(texto)
                                                             : Formato::LeerCifra(texto);
    return monto.value_or(Decimal(0));
}

GrillaFacturas::GrillaFacturas(bool avisar, QWidget* padre)
    : GrillaEditable({u"Número"_s, u"Fecha"_s, u"Monto Fact. "_s}, padre), avisar_(avisar)
{
    setObjectName(u"MSHFacturas"_s);
    EstablecerColumnaEditable(kNumero, Qt::AlignLeft | Qt::AlignVCenter);
    EstablecerColumnaEditable(kFecha, Qt::AlignCenter);
    EstablecerColumnaEditable(kMonto);
    EstablecerDecimales(kMonto, Centavos::kDecimales);
    EstablecerMayusculas(true);
    ReemplazarAlEscribir();
    EstablecerComprobacionCelda([this](int fila, int columna) { return celdaValida(fila, columna); });
    AvanzarConEnter(Avance::PorFilas, {u"Debe completar todos los datos solicitados en la fila"_s,
                                       Dialogos::TituloAplicacion(), Dialogos::Icono::Ninguno});
    // Rows the grid appends by itself, as Enter does after the last one, do not pass through
    // AgregarVacia and get their -1 here.
    connect(this, &GrillaEditable::FilaAgregada, this, [this](int fila) { PonerId(fila, -1); });
    connect(this, &GrillaEditable::TeclaSoltada, this, [this](int tecla) {
        // Without a current row there is no cell to empty.
        if ((tecla == Qt::Key_Delete || tecla == Qt::Key_Clear) && currentRow() >= 0)
            EstablecerTextoActual(QString());
    });
}

int GrillaFacturas::AgregarFactura(const CertificacionesRepo::Factura& f)
{
    const int fila = AgregarFila({f.numero, Formato::FechaCorta(f.fecha), Formato::NumeroPlano(f.monto)});
    // The id is set once the row exists, so it prevails over a -1 set by the FilaAgregada handler.
    PonerId(fila, f.id);
    return fila;
}

int GrillaFacturas::AgregarVacia()
{
    const int fila = AgregarFila({});
    PonerId(fila, -1);
    return fila;
}

qint32 GrillaFacturas::Id(int fila) const
{
    const QTableWidgetItem* celda = item(fila, kNumero);
    // The validity test matters because an unset value would convert to 0 and not to the -1 that
    // stands for no stored invoice.
    return celda && celda->data(Qt::UserRole).isValid() ? celda->data(Qt::UserRole).toInt() : -1;
}

void GrillaFacturas::PonerId(int fila, qint32 id)
{
    // The id needs a cell item to live in, so a row lacking one first gets an empty text.
    if (!item(fila, kNumero))
        EstablecerTexto(fila, kNumero, QString());
    if (QTableWidgetItem* celda = item(fila, kNumero))
        celda->setData(Qt::UserRole, id);
}

QDate GrillaFacturas::Fecha(int fila) const
{
    return Formato::LeerFecha(Texto(fila, kFecha));
}

QList<CertificacionesRepo::Factura> GrillaFacturas::Facturas() const
{
    QList<CertificacionesRepo::Factura> facturas;
    for (int fila = 0; fila < CantidadFilas(); ++fila) {
        const QString monto = Texto(fila, kMonto);
        // The amount decides whether a row counts: one with number and date but no amount is left
        // out, and so is a blank row.
        if (!monto.isEmpty())
            facturas.append({.id = Id(fila),
                             .numero = Texto(fila, kNumero),
                             .fecha = Fecha(fila),
                             .monto = MontoDeCelda(*this, fila, kMonto)});
    }
    return facturas;
}

bool GrillaFacturas::celdaValida(int fila, int columna) const
{
    const QString texto = Texto(fila, columna);
    // An empty cell passes, so the user can move about a half-filled row; completeness is demanded
    // by Enter instead.
    if (texto.isEmpty())
        return true;
    if (columna == kMonto) {
        const bool ok = ReglasCertificacion::MontoTecleado(texto).has_value();
        // Silencing the messages does not relax the check: the cell is refused either way.
        if (!ok && avisar_)
            dialogos().Error(u"El valor ingresado no es un número válido"_s, u"Advertencia!"_s);
        return ok;
    }
    // The number column has no rule of its own and falls through to acceptance.
    if (columna == kFecha && !Fecha(fila).isValid()) {
        if (avisar_)
            dialogos().Error(u"La fecha ingresada no es válida."_s, QString());
        return false;
    }
    return true;
}

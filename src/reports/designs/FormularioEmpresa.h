#pragma once

#include "common/base/Decimal.h"
#include "reports/designs/Formulario.h"
#include "reports/designs/PiezasFormulario.h"

#include <QString>
#include <QStringList>

// The frame of the forms that open every page with the company header: the company's registry code,
// CUIT and name, the place and date of presentation and the authority heading, read by the design from
// the database on its own connection each time a page begins (Forms 5 and 6, the equipment outside the
// balance and their corrected copies). Those forms also tell, in their detail, when the company has
// nothing to declare, and Forms 5 and 6 print at their end the closing date of the balance presented.
//
//     CRForm6::CRForm6() : FormularioEmpresa(u"CRForm6"_s, {.cabecera = CabeceraEmpresa::Presentacion, ...})
//     {
//         auto& encabezado = EncabezadoPagina(...);
//         const double y = ArmarCabeceraEmpresa(encabezado, u"FORMULARIO Nº 6"_s, u"Bienes Raíces..."_s);
//         ...
//         MarcarSinFilas(Detalle(0), u"HAYBIEN"_s, u"La empresa no posee inmuebles."_s);
//     }

// Which rows the company header reads.
enum class CabeceraEmpresa
{
    Presentacion,          // the company and its presentation rows other than the certificate to bid
    PresentacionSinFiltro, // the company joined to every presentation row (no row without one)
    SoloEmpresa            // the company record alone
};

struct OpcionesCabecera
{
    CabeceraEmpresa cabecera = CabeceraEmpresa::Presentacion;
    int posicionEmpresa = 1;         // the parameter field that holds the company code
    bool escribeFecha = true;        // the header writes the presentation date ("VALDORÁ, ...")
    bool guardaFechaBalance = false; // keeps the balance's closing date for the report footer
};

class FormularioEmpresa : public Formulario
{
public:
    // What the header read on its last page: the closing date of the balance presented, as stored
    // (empty when the header found no row).
    const QString& FechaBalanceGuardada() const { return fechaBalance_; }

    // The objects of the header and of the balance date, by role.
    static constexpr char16_t kCodigoQern[] = u"CodigoQern";
    static constexpr char16_t kCuit[] = u"Cuit";
    static constexpr char16_t kRazonSocial[] = u"RazonSocial";
    static constexpr char16_t kFechaBalance[] = u"FechaBalance";
    static constexpr char16_t kSinFilas[] = u"SinFilas";

    // An amount as the lists print it, "###,###0.00".
    static QString Importe(const Decimal& valor);
    // A total in whole cents (SUM(CENTAVOS(...))) printed as an amount; a null prints nothing.
    static QString Total(const QVariant& centavos);

    // The place and date the header writes: "VALDORÁ, 05 de marzo de 2004".
    static QString LugarYFecha(const QDate& fecha);

protected:
    FormularioEmpresa(QString nombre, OpcionesCabecera opciones,
                      QPageLayout::Orientation orientacion = QPageLayout::Landscape);

    // Lays the header out at the top of the page header: the form's heading, the registry code, CUIT and
    // name cells, and the place and date of presentation. In a corrected copy whose header does not write
    // the date, the date is the FECHAPRES parameter's. Returns the height used.
    double ArmarCabeceraEmpresa(Reporte::Seccion& encabezado, const QString& numeroFormulario,
                                const QString& titulo);

    // The detail section that tells when the company declared nothing: its handler reads the tested
    // column of the current row and writes the message for an empty text or a zero (a null is not
    // empty), the empty text otherwise. The row's own section (fila) is left out for an empty record.
    void MarcarSinFilas(Reporte::Seccion& seccion, const QString& columnaProbada, const QString& mensaje,
                        Reporte::Seccion& fila);

    // Columns of the lists: a column of the rows as it is, centred (a figure of the goods, such as a year,
    // read as a figure and printed whole); an 'S'/'N' flag as SI/NO, centred; an amount, at the right.
    // Every figure is read through CifraGuardada under its column's name and range.
    static Piezas::Columna ColumnaCentrada(const QString& nombre, const QString& titulo, double ancho,
                                           const QString& columna);
    static Piezas::Columna ColumnaSiNo(const QString& nombre, const QString& titulo, double ancho,
                                       const QString& columna);
    static Piezas::Columna ColumnaImporte(const QString& nombre, const QString& titulo, double ancho,
                                          const QString& columna);

    // A form's list: its columns at the widths of ordinary amounts, the prefix of its row's objects
    // (FilaTabla), the height of its captions (TituloTabla), and the columns of free text, which give
    // room to wider amounts. The columns of amounts are named Costo and ValorNeto.
    struct Lista
    {
        QList<Piezas::Columna> columnas;
        QString prefijo;
        double altoTitulos = 0.0;
        QStringList cedenAncho;
    };

    // The end of the list: the totals of cost and net value (TotalCosto, TotalValorNeto over the rows'
    // TOTALCOSTO and TOTALNETO, sums in whole cents) under the two columns of amounts, then, when the
    // header keeps it, the balance date ("Fecha de cierre del balance presentado:" and the kept date as
    // "dd/mm/yyyy"; the text keeps its content when nothing was kept), then the signature. Report footers 1
    // to 3. Once the rows are loaded, the columns of amounts and their totals widen to the widest amount
    // and total of the form when it does not fit them (up to "-999.999.999.999.999,99" on one line), the
    // free-text columns giving the room without breaking a word of their captions or values.
    void ArmarPie(const Lista& lista);

private:
    void PageHeaderSection1_Format();
    void ajustarLista(const Lista& lista, const Reporte::Filas& filas);
    void ubicarTotales(double xCosto, double anchoImporte);

    OpcionesCabecera opciones_;
    QString fechaBalance_;
};

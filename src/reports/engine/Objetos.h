#pragma once

#include "reports/engine/Estilo.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace Reporte {

class Fila;
class Informe;

// A report object, placed in its section (points from the section's top-left corner) and known by a
// name unique in its report. Handlers may hide and show it; the state lasts until changed again.
class Objeto
{
public:
    Objeto(Informe& informe, QString nombre, const QRectF& caja);
    virtual ~Objeto() = default;
    Objeto(const Objeto&) = delete;
    Objeto& operator=(const Objeto&) = delete;

    const QString& Nombre() const { return nombre_; }
    bool Oculto() const { return oculto_; }
    void Ocultar(bool si = true) { oculto_ = si; }
    void Mostrar() { oculto_ = false; }
    // An object above a subreport of its section that prints again at the top of each page on which that
    // subreport continues (a band's title over a table), above the subreport's own repeated headers.
    Objeto& RepetirAlContinuar(bool si = true)
    {
        repite_ = si;
        return *this;
    }
    bool RepiteAlContinuar() const { return repite_; }

    QRectF caja;

protected:
    Informe& informe_;

private:
    QString nombre_;
    bool oculto_ = false;
    bool repite_ = false;
};

// A text the design may write, hide or re-font. Lines that do not fit its box are dropped, unless it
// grows (Crece), in which case its section grows and the objects below it move down.
class ObjetoTexto : public Objeto
{
public:
    ObjetoTexto(Informe& informe, QString nombre, const QRectF& caja, QString texto, const Estilo& estilo);

    virtual QString Texto() const { return texto_; }
    void EstablecerTexto(const QString& texto) { texto_ = texto; }

    const Estilo& estilo() const { return estilo_; }
    void EstablecerEstilo(const Estilo& estilo) { estilo_ = estilo; }
    // The font by name, as the forms name fonts: kFuenteCode39 prints the text as a Code 39 barcode
    // (its "*" start and stop characters dropped), any other name chooses the serif or sans family.
    void EstablecerFuente(const QString& nombre);
    const QString& NombreFuente() const { return fuente_; }
    bool EsCodigoBarras() const { return codigo_; }

    ObjetoTexto& Crece(bool si = true)
    {
        crece_ = si;
        return *this;
    }
    bool crece() const { return crece_; }

private:
    QString texto_;
    Estilo estilo_;
    QString fuente_;
    bool codigo_ = false;
    bool crece_ = false;
};

// A field: shows a value of the report's current row, a column or a formula over the row, turned into
// text by its format (null shows as the empty text).
class ObjetoCampo : public ObjetoTexto
{
public:
    using Formula = std::function<QVariant(const Fila&)>;
    using Formato = std::function<QString(const QVariant&)>;

    ObjetoCampo(Informe& informe, QString nombre, const QRectF& caja, QString columna, Formula formula,
                const Estilo& estilo);

    // The value the field shows for the current row.
    QVariant Valor() const;
    QString Texto() const override;

    ObjetoCampo& ConFormato(Formato formato)
    {
        formato_ = std::move(formato);
        return *this;
    }

private:
    QString columna_;
    Formula formula_;
    Formato formato_;
};

// A line or a box. A graphic that reaches the bottom (HastaElFinal) follows its section when it grows:
// the vertical rules of a table row. A graphic that grows with its row (CreceConFila) stretches by as
// much as the objects within its height grow, wherever they stand across the section, and moves what
// lies below it: the boxes of a row of cells keep one height when one of their values takes more lines.
class ObjetoGrafico : public Objeto
{
public:
    enum class Forma
    {
        Linea,
        Caja
    };
    ObjetoGrafico(Informe& informe, QString nombre, const QRectF& caja, Forma forma, double grosor);

    Forma forma() const { return forma_; }
    double grosor() const { return grosor_; }
    ObjetoGrafico& HastaElFinal(bool si = true)
    {
        hastaElFinal_ = si;
        return *this;
    }
    bool hastaElFinal() const { return hastaElFinal_; }
    ObjetoGrafico& CreceConFila(bool si = true)
    {
        creceConFila_ = si;
        return *this;
    }
    bool creceConFila() const { return creceConFila_; }

private:
    Forma forma_;
    double grosor_;
    bool hastaElFinal_ = false;
    bool creceConFila_ = false;
};

// A subreport placed in a section: run whole each time its section is formatted; its bands stack
// from the object's top, and the section grows to hold them.
class ObjetoSubinforme : public Objeto
{
public:
    ObjetoSubinforme(Informe& informe, QString nombre, const QRectF& caja);
    ~ObjetoSubinforme() override;
    Informe& subinforme() { return *sub_; }

private:
    std::unique_ptr<Informe> sub_;
};

} // namespace Reporte

/*
 * Builds the objects of a report and works out what a field shows. A field stores no value: it
 * asks its report for the current row each time, so the report must be on the right row before
 * Valor or Texto is called.
 */
#include "reports/engine/Objetos.h"

#include "reports/engine/Informe.h"

namespace Reporte {

Objeto::Objeto(Informe& informe, QString nombre, const QRectF& caja_)
    : caja(caja_), informe_(informe), nombre_(std::move(nombre))
{
}

ObjetoTexto::ObjetoTexto(Informe& informe, QString nombre, const QRectF& caja_, QString texto,
                         const Estilo& estilo)
    : Objeto(informe, std::move(nombre), caja_), texto_(std::move(texto)), estilo_(estilo)
{
}

void ObjetoTexto::EstablecerFuente(const QString& nombre)
{
    fuente_ = nombre;
    // A barcode name leaves the style's family as it was; any other name clears the barcode flag
    // and sets the family.
    codigo_ = nombre.compare(QString::fromUtf16(kFuenteCode39), Qt::CaseInsensitive) == 0;
    if (!codigo_)
        estilo_.familia = FamiliaDeNombre(nombre);
}

ObjetoCampo::ObjetoCampo(Informe& informe, QString nombre, const QRectF& caja_, QString columna,
                         Formula formula, const Estilo& estilo)
    : ObjetoTexto(informe, std::move(nombre), caja_, {}, estilo), columna_(std::move(columna)),
      formula_(std::move(formula))
{
}

QVariant ObjetoCampo::Valor() const
{
    // A formula wins over the column, which is then not read.
    if (formula_)
        return formula_(informe_.FilaActual());
    return informe_.FilaActual().Valor(columna_);
}

QString ObjetoCampo::Texto() const
{
    const QVariant v = Valor();
    // A format also receives null values and decides their text; the empty text for null applies
    // only without one.
    if (formato_)
        return formato_(v);
    return v.isNull() ? QString() : v.toString();
}

ObjetoGrafico::ObjetoGrafico(Informe& informe, QString nombre, const QRectF& caja_, Forma forma,
                             double grosor)
    : Objeto(informe, std::move(nombre), caja_), forma_(forma), grosor_(grosor)
{
}

// The name is copied into the base, not moved, because the subreport built next takes the same
// name.
ObjetoSubinforme::ObjetoSubinforme(Informe& informe, QString nombre, const QRectF& caja_)
    : Objeto(informe, nombre, caja_), sub_(std::make_unique<Informe>(nombre, &informe))
{
}

// Defined here because unique_ptr needs the complete Informe to delete it, and the header only
// declares that class.
ObjetoSubinforme::~ObjetoSubinforme() = default;

} // namespace Reporte

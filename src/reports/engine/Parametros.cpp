/*
 * Stores a report's parameter fields and finds them by 1-based position or by name without regard
 * to case; both the duplicate check and the name lookup go through Buscar.
 */
#include "reports/engine/Parametros.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace Reporte {

QVariant CampoParametro::ValorActual() const
{
    // A value set directly hides the link, and the link hides the default even when it returns a
    // null QVariant.
    if (!valores_.isEmpty())
        return valores_.first();
    if (vinculo_)
        return vinculo_();
    return predeterminado_;
}

CampoParametro& Parametros::Agregar(const QString& nombre, TipoParametro tipo)
{
    // Names that differ only in case clash too: after "Desde", adding "DESDE" throws.
    if (Buscar(nombre))
        throw std::logic_error(u"Parámetro repetido: %1"_s.arg(nombre).toStdString());
    campos_.push_back(std::make_unique<CampoParametro>(nombre, tipo));
    return *campos_.back();
}

CampoParametro& Parametros::PorPosicion(int posicion)
{
    if (posicion < 1 || posicion > Cantidad()) {
        throw std::out_of_range(u"El informe no tiene el parámetro %1."_s.arg(posicion).toStdString());
    }
    // Position 1 is campos_[0].
    return *campos_[static_cast<size_t>(posicion - 1)];
}

CampoParametro& Parametros::PorNombre(const QString& nombre)
{
    if (CampoParametro* c = Buscar(nombre))
        return *c;
    throw std::out_of_range(u"El informe no tiene el parámetro \"%1\"."_s.arg(nombre).toStdString());
}

CampoParametro* Parametros::Buscar(const QString& nombre)
{
    for (auto& c : campos_) {
        if (c->Nombre().compare(nombre, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

const CampoParametro* Parametros::Buscar(const QString& nombre) const
{
    return const_cast<Parametros*>(this)->Buscar(nombre);
}

} // namespace Reporte

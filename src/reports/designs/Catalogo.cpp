/*
 * Keeps one list of designs for the whole program, filled by the registrations at start-up and
 * searched by exact name to describe or build a design.
 */
#include "reports/designs/Catalogo.h"

#include <utility>
#include <vector>

namespace {

std::vector<DisenoRegistrado>& registrados()
{
    // Created at first use, so registrations running during static initialisation find it ready
    // whatever their order.
    static std::vector<DisenoRegistrado> lista;
    return lista;
}

} // namespace

void RegistrarFormulario(const QString& nombre, FabricaDiseno fabrica, std::optional<ClaveDiseno> clave)
{
    auto& lista = registrados();
    for (DisenoRegistrado& d : lista) {
        if (d.nombre == nombre) {
            d.fabrica = std::move(fabrica);
            if (clave)
                d.clave = std::move(clave);
            return;
        }
    }
    lista.push_back({nombre, std::move(fabrica), std::move(clave)});
}

const DisenoRegistrado* BuscarDiseno(const QString& nombre)
{
    for (const DisenoRegistrado& d : registrados()) {
        if (d.nombre == nombre)
            return &d;
    }
    // A pointer returned above goes stale if a later registration makes the vector grow.
    return nullptr;
}

std::unique_ptr<Formulario> CrearFormulario(const QString& nombre)
{
    const DisenoRegistrado* d = BuscarDiseno(nombre);
    return d ? d->fabrica() : nullptr;
}

const std::vector<DisenoRegistrado>& DisenosRegistrados()
{
    return registrados();
}

/*
 * Gathers the registered designs that answer a form key into one row, and picks from that row what
 * suits the company's kind. The row has a legal person's set and a natural person's set of design,
 * caption and subreports. BuscarClave fills them, and the three functions at the end choose
 * between them by the same test.
 */
#include "printing/ClavesFormularios.h"

#include "reports/designs/Catalogo.h"

#include <map>
#include <utility>

using namespace Qt::StringLiterals;

const ClaveFormulario* BuscarClave(const QString& clave)
{
    ClaveFormulario fila{clave, {}, {}, {}, {}, {}, {}};
    bool hay = false;
    // The scan does not stop at the first match, because the other kind's design may come later.
    // Of two designs with the same key and kind, the later one stays.
    for (const DisenoRegistrado& d : DisenosRegistrados()) {
        if (!d.clave || d.clave->clave.isEmpty() || d.clave->clave != clave)
            continue;
        hay = true;
        if (d.clave->persona == PersonaClave::Fisica) {
            fila.disenoFisica = d.nombre;
            fila.tituloFisica = d.clave->titulo;
            fila.subinformesFisica = d.clave->subinformes;
        } else {
            fila.diseno = d.nombre;
            fila.titulo = d.clave->titulo;
            fila.subinformes = d.clave->subinformes;
        }
    }
    if (!hay)
        return nullptr;
    // A key answered only by a natural person's design is that design for every kind.
    if (fila.diseno.isEmpty()) {
        // After the swap disenoFisica is empty, so fisica() is false and each company kind gets
        // this design.
        std::swap(fila.diseno, fila.disenoFisica);
        std::swap(fila.titulo, fila.tituloFisica);
        std::swap(fila.subinformes, fila.subinformesFisica);
    }
    // std::map does not move its elements on insertion, so rows handed out for other keys keep
    // their addresses.
    static std::map<QString, ClaveFormulario> filas;
    ClaveFormulario& guardada = filas[clave];
    guardada = std::move(fila);
    return &guardada;
}

ClaveFormulario FilaDeDiseno(const QString& diseno)
{
    ClaveFormulario fila{{}, diseno, {}, {}, {}, {}, {}};
    if (const DisenoRegistrado* d = BuscarDiseno(diseno); d && d->clave) {
        fila.clave = d->clave->clave;
        fila.titulo = d->clave->titulo;
        fila.subinformes = d->clave->subinformes;
    }
    return fila;
}

namespace {

bool fisica(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    // Without a natural person's design the kind has no effect.
    return !clave.disenoFisica.isEmpty() && tipoEmpresa != u"S"_s;
}

} // namespace

QString DisenoDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return fisica(clave, tipoEmpresa) ? clave.disenoFisica : clave.diseno;
}

QString TituloDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    return fisica(clave, tipoEmpresa) && !clave.tituloFisica.isEmpty() ? clave.tituloFisica : clave.titulo;
}

QStringList SubinformesDeClave(const ClaveFormulario& clave, const QString& tipoEmpresa)
{
    // An empty natural person's list falls back to the legal person's, as the caption does.
    return fisica(clave, tipoEmpresa) && !clave.subinformesFisica.isEmpty() ? clave.subinformesFisica
                                                                            : clave.subinformes;
}

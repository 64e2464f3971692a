// The fixture's society grown for the benchmarks: a thousand finished works per scale like its own, each
// with its invoices, extensions and certifications, a few of them in its production period, and, where a
// bench asks, works in execution like its own, each with its certification.
#pragma once

class Conexion;

namespace SociedadGrande {

constexpr int kObrasPorEscala = 1000; // each with 4 invoices, 2 extensions and 3 certifications
constexpr int kProduccionPorEscala = 10;

// Grows the society on the connection and commits it.
void Agrandar(Conexion& c, int escala, int enEjecucionPorEscala = 0);

} // namespace SociedadGrande

/*
 * Works out again what remains of a work in execution and stores it. Recalcular reads the
 * certification row, sets its certified figures against the contract and extensions gathered by
 * Actuales, checks the result and only then writes. The row it returns is adjusted in memory, not
 * read a second time.
 */
#include "works/RestanteEjecucion.h"

#include "works/AmpliacionesRepo.h"

namespace RestanteEjecucion {

ReglasEjecucion::Cifras Actuales(Conexion& conexion, const QString& obra)
{
    QList<CLSAmpliacion> ampliaciones;
    for (const AmpliacionesRepo::Fila& f : AmpliacionesRepo::DeLaObra(conexion, obra))
        ampliaciones.append(f.ampliacion);
    const ObrasEjecucionRepo::Contrato contrato = ObrasEjecucionRepo::LeerContrato(conexion, obra);
    return ReglasEjecucion::Actual(contrato.monto, contrato.plazo, ampliaciones);
}

std::optional<ObrasEjecucionRepo::FilaCertificacion> Recalcular(Conexion& conexion, const QString& obra)
{
    auto fila = ObrasEjecucionRepo::Certificacion(conexion, obra, CifraGuardada::Lectura::ParaEditar);
    if (!fila || fila->montoCertificadoLeido.Rechazado() || fila->plazoCertificadoLeido.Rechazado())
        return std::nullopt;
    const auto resto =
        ReglasEjecucion::Restante(Actuales(conexion, obra), fila->montoCertificado, fila->plazoCertificado);
    ReglasEjecucion::ComprobarRestante(resto, ObrasEjecucionRepo::LeerContrato(conexion, obra).designacion);
    // Only a remainder that disagrees is written: the certified figures, and a remainder that already
    // agrees, keep their cells as stored.
    const auto nuevo = [](const std::optional<Decimal>& leido, const Decimal& cifra) {
        // An empty `leido` equals no figure, so a cell read as none gets the new one; a stored 500
        // against a result of 500 gives nullopt.
        return leido == cifra ? std::nullopt : std::optional(cifra);
    };
    ObrasEjecucionRepo::ModificarRestante(conexion, obra, fila->id,
                                          nuevo(fila->montoRestanteLeido, resto.monto),
                                          nuevo(fila->tiempoRestanteLeido, resto.plazo));
    // The row in hand takes the new remainder as both its figure and its reading, and drops the
    // stored texts kept from before.
    fila->montoRestante = resto.monto;
    fila->tiempoRestante = resto.plazo;
    fila->montoRestanteLeido = resto.monto;
    fila->tiempoRestanteLeido = resto.plazo;
    fila->montoRestanteGuardado.clear();
    fila->tiempoRestanteGuardado.clear();
    return fila;
}

} // namespace RestanteEjecucion
